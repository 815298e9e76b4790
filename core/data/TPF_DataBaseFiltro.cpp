// The condition builders of search and report filters. Every value that
// comes from the user is written as a literal (dates quoted, texts with their
// apostrophes doubled, numbers as numbers), so the filter text can only add
// the one condition it was asked for.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_String.h"
#include "platform/dataset/TDataSet.h"

#include <memory>

namespace {

// Firebird compares IN lists of at most this many values.
constexpr int MaxValoresIn = 1500;

QString Operador(TNumericoFiltro tipo)
{
    switch (tipo) {
    case TNumericoFiltro::Maior:
        return QStringLiteral(" > ");
    case TNumericoFiltro::MaiorOuIgual:
        return QStringLiteral(" >= ");
    case TNumericoFiltro::Igual:
        return QStringLiteral(" = ");
    case TNumericoFiltro::MenorOuIgual:
        return QStringLiteral(" <= ");
    case TNumericoFiltro::Menor:
        return QStringLiteral(" < ");
    case TNumericoFiltro::Diferente:
        return QStringLiteral(" <> ");
    }
    return QStringLiteral(" = ");
}

QString LiteralData(const QDate &d)
{
    return u'\'' + d.toString(QStringLiteral("MM/dd/yyyy")) + u'\'';
}

QString LiteralDataHora(const QDateTime &d)
{
    return u'\'' + d.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) + u'\'';
}

QString LiteralTexto(const QString &s)
{
    return TPF_DataBase::LiteralTexto(s);
}

QString ListaIn(const QString &campo, const QList<int> &valores, int de, int ate)
{
    QString lista;
    lista.reserve((ate - de + 1) * 8);
    for (int i = de; i <= ate; ++i) {
        if (i > de)
            lista += u',';
        lista += QString::number(valores.at(i));
    }
    return campo + QStringLiteral(" in (") + lista + u')';
}

// An empty selection selects nothing; "in ()" would not even parse.
const QString CondicaoNuncaVerdadeira = QStringLiteral("1 = 0");

QString Sequencia(TDataSet &ds, const QString &campo, bool aspasEmTexto, bool doPrimeiro)
{
    if (doPrimeiro)
        ds.First();
    QStringList valores;
    TField *f = ds.FieldByName(campo);
    const bool texto = aspasEmTexto && IsStringType(f->DataType());
    while (!ds.Eof()) {
        valores.append(texto ? LiteralTexto(f->AsString()) : f->AsString());
        ds.Next();
    }
    if (valores.isEmpty())
        return QString();
    return u'(' + valores.join(QStringLiteral(", ")) + u')';
}

} // namespace

void TPF_DataBase::FiltraData(QString &pFiltro, const QString &pFieldDate, const QDate &pData,
                              TNumericoFiltro pTipoFiltro)
{
    Filtro(pFiltro, pFieldDate + Operador(pTipoFiltro) + LiteralData(pData), true);
}

void TPF_DataBase::FiltraData(QString &pFiltro, const QString &pFieldDate, const QDate &pDtInicial,
                              const QDate &pDtFinal)
{
    Filtro(pFiltro, pFieldDate + QStringLiteral(" between ") + LiteralData(pDtInicial) + QStringLiteral(" and ") +
                        LiteralData(pDtFinal),
           true);
}

void TPF_DataBase::FiltraDataHora(QString &pFiltro, const QString &pFieldDate, const QDateTime &pData,
                                  TNumericoFiltro pTipoFiltro)
{
    Filtro(pFiltro, pFieldDate + Operador(pTipoFiltro) + LiteralDataHora(pData), true);
}

void TPF_DataBase::FiltraDataHora(QString &pFiltro, const QString &pFieldDate, const QDateTime &pDtInicial,
                                  const QDateTime &pDtFinal)
{
    Filtro(pFiltro, pFieldDate + QStringLiteral(" between ") + LiteralDataHora(pDtInicial) +
                        QStringLiteral(" and ") + LiteralDataHora(pDtFinal),
           true);
}

void TPF_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, const QString &pNumero,
                             TNumericoFiltro pTipoFiltro, bool pAnd)
{
    // The text is an expression written by the program (a number or another
    // column of the statement), never a user's typing.
    Filtro(pFiltro, pFieldNro + Operador(pTipoFiltro) + pNumero, pAnd);
}

void TPF_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNumero,
                             TNumericoFiltro pTipoFiltro, bool pAnd)
{
    Filtro(pFiltro, pFieldNro + Operador(pTipoFiltro) + FloatToDBStr(pNumero), pAnd);
}

void TPF_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNroInicial, double pNroFinal)
{
    Filtro(pFiltro, pFieldNro + QStringLiteral(" between ") + FloatToDBStr(pNroInicial) + QStringLiteral(" and ") +
                        FloatToDBStr(pNroFinal),
           true);
}

void TPF_DataBase::FiltraNros(QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger &pValues, bool pAnd)
{
    const int n = int(pValues.size());
    if (n == 0) {
        Filtro(pFiltro, CondicaoNuncaVerdadeira, pAnd);
        return;
    }
    if (n <= MaxValoresIn) {
        Filtro(pFiltro, ListaIn(pFieldNro, pValues, 0, n - 1), pAnd);
        return;
    }
    QString grupo;
    for (int de = 0; de < n; de += MaxValoresIn)
        Filtro(grupo, ListaIn(pFieldNro, pValues, de, qMin(n, de + MaxValoresIn) - 1), false);
    Filtro(pFiltro, grupo, pAnd);
}

void TPF_DataBase::FiltraNros(QString &pFiltro, const QString &pFieldNro, const QList<int> *pValues, bool pAnd)
{
    const QList<int> vazia;
    const QList<int> &valores = pValues ? *pValues : vazia;
    if (valores.size() > MaxValoresIn)
        throw TExceptionValidacao(QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    if (valores.isEmpty()) {
        Filtro(pFiltro, CondicaoNuncaVerdadeira, pAnd);
        return;
    }
    Filtro(pFiltro, ListaIn(pFieldNro, valores, 0, int(valores.size()) - 1), pAnd);
}

QString TPF_DataBase::LiteralTexto(const QString &pTexto)
{
    QString r = pTexto;
    r.replace(u'\'', QStringLiteral("''"));
    return u'\'' + r + u'\'';
}

void TPF_DataBase::FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr, bool pAnd)
{
    Filtro(pFiltro, pFieldStr + QStringLiteral(" = ") + LiteralTexto(pStr), pAnd);
}

void TPF_DataBase::FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                             TStringFiltro pTipoFiltro, bool pAnd)
{
    QString padrao;
    switch (pTipoFiltro) {
    case TStringFiltro::Contem:
        padrao = u'%' + pStr + u'%';
        break;
    case TStringFiltro::IgualA:
        padrao = pStr;
        break;
    case TStringFiltro::IniciaCom:
        padrao = pStr + u'%';
        break;
    case TStringFiltro::TerminaCom:
        padrao = u'%' + pStr;
        break;
    }
    Filtro(pFiltro, pFieldStr + QStringLiteral(" LIKE ") + LiteralTexto(padrao), pAnd);
}

void TPF_DataBase::FiltraStrParam(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                                  const QString &pParam, bool pAnd)
{
    if (pStr.isEmpty())
        return;
    const QChar sep = pParam.isEmpty() ? QChar() : pParam.at(0);
    auto emite = [&](QString peca) {
        peca.remove(u',');
        Filtro(pFiltro, pFieldStr + QStringLiteral(" LIKE ") + LiteralTexto(u'%' + peca.trimmed() + u'%'), pAnd);
    };
    QString peca;
    for (int i = 0; i < pStr.size(); ++i) {
        const QChar c = pStr.at(i);
        if (!sep.isNull() && c == sep) {
            emite(peca);
            peca.clear();
        } else {
            peca += c;
        }
    }
    if (!(pStr.endsWith(sep) && !sep.isNull()))
        emite(peca);
}

void TPF_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico)
{
    FiltroGenerico(pFiltro, pFiltroGenerico, {QStringLiteral("ID"), QStringLiteral("DESCRICAO")},
                   {TStringFiltro::IgualA, TStringFiltro::Contem});
}

void TPF_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico, const QStringList &pValues,
                                  const QList<TStringFiltro> &pTipoFiltro)
{
    if (pValues.size() != pTipoFiltro.size())
        throw TExceptionErroInterno(
            QStringLiteral("FiltroGenerico: a lista de campos e a de tipos de filtro devem ter o mesmo tamanho."));
    if (!pFiltro.isEmpty())
        pFiltro = u'(' + pFiltro + u')';
    // Accents and symbols become the one-character wildcard, so "pão" finds
    // the row whatever its accents.
    const QString busca = TPF_String::SubstituiCaracteresEspeciais(pFiltroGenerico, u'_');
    QString grupo;
    for (int j = 0; j < pValues.size(); ++j)
        FiltraStr(grupo, QStringLiteral("CAST(") + pValues.at(j) + QStringLiteral(" AS VARCHAR(2000))"), busca,
                  pTipoFiltro.at(j), false);
    Filtro(pFiltro, u'(' + grupo + u')', true);
}

QString TPF_DataBase::FloatToDBStr(double pValue)
{
    QString s = QString::number(pValue, 'g', 15);
    const int e = s.indexOf(u'e');
    if (e < 0)
        return s;
    // "1.5e+20" -> "1.5E20", "1e-06" -> "1E-6": the form Firebird and the
    // rest of the system write.
    const QString mantissa = s.left(e);
    QString exp = s.mid(e + 1);
    bool negativo = exp.startsWith(u'-');
    if (exp.startsWith(u'+') || negativo)
        exp.remove(0, 1);
    while (exp.size() > 1 && exp.startsWith(u'0'))
        exp.remove(0, 1);
    return mantissa + u'E' + (negativo ? QStringLiteral("-") : QString()) + exp;
}

QString TPF_DataBase::RetornaSeqNumero(TDataSet &pDtSet, const QString &pFieldPK)
{
    return Sequencia(pDtSet, pFieldPK, true, true);
}

QString TPF_DataBase::RetornaSeqNumero(TAbsSQL &pDtSet, const QString &pField)
{
    return Sequencia(pDtSet, pField, false, false);
}

QString TPF_DataBase::RetornaSeqNumero(const QString &pSQL, const QString &pField)
{
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> trans(new TAbsTransaction(nullptr));
    trans->SetAbsDataBase(db);
    TAbsSQL *sql = trans->GetNewAbsSQL(); // owned by the transaction
    trans->StartTransaction();
    try {
        sql->SQL().SetText(pSQL);
        sql->ExecQuery();
        const QString r = Sequencia(*sql, pField, false, false);
        sql->Close();
        trans->Commit();
        return r;
    } catch (...) {
        try {
            trans->Rollback();
        } catch (...) {
        }
        throw;
    }
}
