#include "core/util/TPF_AnsiString.h"

#include "core/types/TipoComum.h"
#include "core/util/TPF_String.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool ansiEmBranco(const QByteArray &s)
{
    for (const char c : s)
        if (c != ' ')
            return false;
    return true;
}

QByteArray ansiSequencia(const TArrayOfInteger &a, qsizetype inicio, qsizetype fim)
{
    if (a.isEmpty() || fim < inicio)
        return QByteArray();
    inicio = std::max<qsizetype>(0, inicio);
    fim = std::min<qsizetype>(a.size() - 1, fim);
    QByteArray r("(");
    for (qsizetype i = inicio; i <= fim; ++i) {
        if (i > inicio)
            r += ',';
        r += QByteArray::number(a.at(i));
    }
    return r + ')';
}

} // namespace

QByteArray TPF_AnsiString::GetNumber(const QByteArray &pStr)
{
    QByteArray r;
    for (const char c : pStr)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

QByteArray TPF_AnsiString::DropCharacter(const QList<char> &pCharacter, const QByteArray &pAnsiString)
{
    QByteArray r;
    for (const char c : pAnsiString)
        if (!pCharacter.contains(c))
            r += c;
    return r;
}

QByteArray TPF_AnsiString::ChangeCharacter(char pOldChar, char pNewChar, const QByteArray &pAnsiString)
{
    QByteArray r = pAnsiString;
    r.replace(pOldChar, pNewChar);
    return r;
}

QByteArray TPF_AnsiString::AddCharacter(char pCharacter, const QByteArray &pAnsiString, int pSize, TLeftRight pPosition)
{
    if (pAnsiString.size() > pSize)
        return pAnsiString.left(std::max(0, pSize));
    const QByteArray enche(pSize - pAnsiString.size(), pCharacter);
    return pPosition == TLeftRight::taLeftJustify ? enche + pAnsiString : pAnsiString + enche;
}

QByteArray TPF_AnsiString::Alinhar(int pTam, char pCharacter, const QByteArray &pStr, TAlinhamento pAlign)
{
    const int tam = std::max(0, pTam);
    switch (pAlign) {
    case TAlinhamento::alnDireita: {
        const QByteArray t = pStr.left(tam);
        return QByteArray(tam - t.size(), pCharacter) + t;
    }
    case TAlinhamento::alnEsquerda: {
        const QByteArray t = pStr.left(tam);
        return t + QByteArray(tam - t.size(), pCharacter);
    }
    case TAlinhamento::alnCentralizado: {
        const qsizetype f = tam - pStr.size();
        if (f <= 0)
            return pStr;
        QByteArray r = QByteArray(f / 2, pCharacter) + pStr;
        return r + QByteArray(tam - r.size(), pCharacter);
    }
    }
    return pStr;
}

QByteArray TPF_AnsiString::DecimalCharacterToDot(const QByteArray &pNro)
{
    QByteArray r = pNro;
    r.replace(',', '.');
    return r;
}

QByteArray TPF_AnsiString::DecimalCharacterToDot(double pNro)
{
    return TPF_String::DecimalCharacterToDot(pNro).toLatin1();
}

QByteArray TPF_AnsiString::SemAcento(const QByteArray &str)
{
    // Byte by byte through the code page, so every byte stays one byte.
    const QString texto = QStringDecoder("windows-1252").decode(str);
    QByteArray r = QStringEncoder("windows-1252").encode(TPF_String::SemAcento(texto));
    return r.size() == str.size() ? r : str;
}

QByteArray TPF_AnsiString::RetornaSeqNumero(const TArrayOfInteger &pArray)
{
    return ansiSequencia(pArray, 0, pArray.size() - 1);
}

QByteArray TPF_AnsiString::RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim)
{
    return ansiSequencia(pArray, pInicio, pFim);
}

QByteArray TPF_AnsiString::RetornaSeqNumero(const QStringList *pList)
{
    if (!pList || pList->isEmpty())
        return QByteArray();
    return '(' + QStringEncoder("windows-1252").encode(pList->join(QLatin1Char(','))) + ')';
}

QByteArray TPF_AnsiString::ArrayOfStrToStr(const QList<QByteArray> &pStr, char pQuebraLinha)
{
    QByteArray r;
    for (const QByteArray &s : pStr) {
        if (!r.isEmpty())
            r += pQuebraLinha;
        r += s;
    }
    return r;
}

bool TPF_AnsiString::StrIn(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings, bool pTodos)
{
    if (pAnsiStrings.isEmpty())
        return false;
    for (const QByteArray &s : pAnsiStrings) {
        const bool igual = s == pAnsiString;
        if (pTodos && !igual)
            return false;
        if (!pTodos && igual)
            return true;
    }
    return pTodos;
}

int TPF_AnsiString::StrLin(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings)
{
    return static_cast<int>(pAnsiStrings.indexOf(pAnsiString));
}

bool TPF_AnsiString::StrInStr(const QByteArray &pAnsiStringIn, const QByteArray &pAnsiString)
{
    if (ansiEmBranco(pAnsiStringIn) || ansiEmBranco(pAnsiString))
        return false;
    // Slides while the rest is not blank: a match inside trailing blanks is not
    // found, as the stored layouts have always been read.
    QByteArray resto = pAnsiString;
    while (!ansiEmBranco(resto) && resto.size() >= pAnsiStringIn.size()) {
        if (resto.startsWith(pAnsiStringIn))
            return true;
        resto.remove(0, 1);
    }
    return false;
}

QByteArray TPF_AnsiString::PathComDelimitador(const QByteArray &pValue)
{
    QByteArray r = pValue.trimmed();
    if (!r.isEmpty() && !r.endsWith('\\'))
        r += '\\';
    return r;
}
