#include "ui/lookup/TCsvEncodingHelper.h"

#include "core/types/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr qsizetype kAmostra = 4096;
constexpr qsizetype kBlocoEscrita = 1 << 18; // characters
constexpr char16_t kSeparadorSaida = u';';

[[noreturn]] void rejeitar(const QString &pMotivo)
{
    throw TExceptionValidacao(QStringLiteral("Arquivo CSV inválido:") + QLatin1Char('\r') + pMotivo);
}

[[noreturn]] void erroArquivo(const QFile &pArquivo)
{
    throw Exception(pArquivo.fileName() + QStringLiteral(": ") + pArquivo.errorString());
}

bool pontuaUm(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u',' || u == u'.' || u == u';' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
           (u >= u'a' && u <= u'z');
}

// Only the accented letters of Portuguese headers count: a text decoded
// with the wrong code page shows other letters (Ã, Â, ©) in their place.
bool pontuaDois(QChar c)
{
    static const QString acentuadas = QStringLiteral("ÁÉÍÓÚáãçéíóõú");
    return acentuadas.contains(c);
}

// The score of a decoding; -1 when this system cannot decode it at all.
int pontuacao(QStringDecoder &&pDecoder, const QByteArray &pBytes)
{
    if (!pDecoder.isValid())
        return -1;
    // Stateful decoding: a character cut at the end of the sample is held
    // back, not counted as undecodable.
    const QString texto = pDecoder.decode(pBytes);
    int pontos = 0;
    for (const QChar c : texto) {
        if (c == QChar::ReplacementCharacter)
            pontos -= 10;
        else if (pontuaUm(c))
            pontos += 1;
        else if (pontuaDois(c))
            pontos += 2;
    }
    return pontos;
}

QStringDecoder decodificador(TCsvEncodingHelper::Codificacao pCodificacao)
{
    using C = TCsvEncodingHelper::Codificacao;
    switch (pCodificacao) {
    case C::Utf8:
        return QStringDecoder(QStringConverter::Utf8);
    case C::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE);
    case C::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE);
    case C::Windows1252:
        return QStringDecoder("windows-1252");
    case C::Iso88591:
        break;
    }
    return QStringDecoder(QStringConverter::Latin1);
}

// The copy, encoded and written in blocks; Descarregar before a rejection
// leaves the lines already accepted in the file.
class Saida
{
public:
    explicit Saida(const QString &pNome) : FArquivo(pNome)
    {
        if (!FArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            erroArquivo(FArquivo);
        if (FArquivo.write("\xEF\xBB\xBF", 3) != 3)
            erroArquivo(FArquivo);
        FBuffer.reserve(kBlocoEscrita + 4096);
    }
    void Escrever(QStringView pLinha)
    {
        FBuffer.append(pLinha);
        FBuffer.append(u"\r\n");
        if (FBuffer.size() >= kBlocoEscrita)
            Descarregar();
    }
    void Descarregar()
    {
        const QByteArray bytes = FCodificador.encode(FBuffer);
        if (FArquivo.write(bytes) != bytes.size())
            erroArquivo(FArquivo);
        FBuffer.clear();
    }

private:
    QFile FArquivo;
    QStringEncoder FCodificador{QStringConverter::Utf8};
    QString FBuffer;
};

// Walks the decoded text one record at a time. A record is one line, read
// with the quoting rules: a separator inside quotes is part of the value, a
// doubled quote inside quotes is one quote character, and the other quotes
// are dropped. The normalised record joins the values with ";".
class Leitor
{
public:
    Leitor(const QString &pTexto, QChar pSeparador) : FTexto(pTexto), FSeparador(pSeparador) {}

    bool Fim() const { return FPos >= FTexto.size(); }
    // The number of the line the last record began on (from 1).
    int Linha() const { return FLinha; }

    // The next record, normalised (valid until the next call); rejects what
    // the copy cannot carry. A line that needs no change is handed out as
    // it stands.
    QStringView Proximo(int &pCampos)
    {
        ++FLinha;
        pCampos = 1;
        const qsizetype n = FTexto.size();
        const QChar *t = FTexto.constData();
        const qsizetype inicio = FPos;
        const bool trocaSeparador = FSeparador != QChar(kSeparadorSaida);
        bool aspas = false, alterada = false;
        qsizetype trecho = inicio; // start of the text not yet copied
        FNormalizada.clear();
        const auto copiar = [&](qsizetype ate) {
            FNormalizada.append(QStringView(t + trecho, ate - trecho));
        };
        qsizetype i = inicio;
        for (; i < n; ++i) {
            const QChar c = t[i];
            if (c == u'"') {
                copiar(i);
                alterada = true;
                if (aspas && i + 1 < n && t[i + 1] == u'"')
                    trecho = ++i; // the second quote of the pair stays
                else {
                    aspas = !aspas;
                    trecho = i + 1;
                }
            } else if (c == u'\r' || c == u'\n') {
                if (aspas)
                    rejeitar(QStringLiteral("Erro na linha %1: um valor entre aspas contém quebra de linha, que o "
                                            "arquivo convertido não comporta.")
                                 .arg(FLinha));
                break;
            } else if (c == FSeparador && !aspas) {
                ++pCampos;
                if (trocaSeparador) {
                    copiar(i);
                    FNormalizada.append(kSeparadorSaida);
                    trecho = i + 1;
                    alterada = true;
                }
            } else if (c == kSeparadorSaida) {
                // A ";" inside a value would become a field boundary of the
                // copy and move every later column.
                rejeitar(QStringLiteral("Erro na linha %1: um valor contém \";\", que o arquivo convertido usaria "
                                        "como separador de campos.")
                             .arg(FLinha));
            }
        }
        const qsizetype fim = i;
        // CR, LF or CR LF ends the line.
        if (i < n && t[i++] == u'\r' && i < n && t[i] == u'\n')
            ++i;
        FPos = i;
        if (!alterada)
            return QStringView(t + inicio, fim - inicio);
        copiar(fim);
        return FNormalizada;
    }

    // The first physical line as it stands, for the separator detection.
    static QString PrimeiraLinha(const QString &pTexto)
    {
        qsizetype fim = 0;
        while (fim < pTexto.size() && pTexto.at(fim) != u'\r' && pTexto.at(fim) != u'\n')
            ++fim;
        return pTexto.left(fim);
    }

private:
    const QString &FTexto;
    const QChar FSeparador;
    QString FNormalizada;
    qsizetype FPos = 0;
    int FLinha = 0;
};

} // namespace

TCsvEncodingHelper::Codificacao TCsvEncodingHelper::DetectarCodificacao(const QByteArray &pInicio)
{
    if (pInicio.isEmpty() || pInicio.startsWith("\xEF\xBB\xBF"))
        return Codificacao::Utf8;
    if (pInicio.startsWith("\xFF\xFE"))
        return Codificacao::Utf16LE;
    if (pInicio.startsWith("\xFE\xFF"))
        return Codificacao::Utf16BE;
    const QByteArray amostra = pInicio.left(kAmostra);
    const int utf8 = pontuacao(decodificador(Codificacao::Utf8), amostra);
    const int w1252 = pontuacao(decodificador(Codificacao::Windows1252), amostra);
    const int latin1 = pontuacao(decodificador(Codificacao::Iso88591), amostra);
    if (utf8 >= w1252 && utf8 >= latin1)
        return Codificacao::Utf8;
    return w1252 >= latin1 ? Codificacao::Windows1252 : Codificacao::Iso88591;
}

QChar TCsvEncodingHelper::DetectarSeparador(const QString &pLinha)
{
    // The most frequent of the four; on a tie the one listed first. (Each
    // compared only with the one before it, a single stray tab or pipe in a
    // header of semicolons would win.)
    QChar separador = u';';
    qsizetype maior = pLinha.count(separador);
    for (const QChar candidato : {QChar(u','), QChar(u'|'), QChar(u'\t')}) {
        const qsizetype n = pLinha.count(candidato);
        if (n > maior) {
            separador = candidato;
            maior = n;
        }
    }
    return separador;
}

QString TCsvEncodingHelper::NomeProcessado(const QString &AFileName)
{
    const QFileInfo info(AFileName);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + QStringLiteral(".processado.csv"));
}

QString TCsvEncodingHelper::ProcessFile(const QString &AFileName, const QStringList &ExpectedFields)
{
    QFile entrada(AFileName);
    if (!entrada.open(QIODevice::ReadOnly))
        erroArquivo(entrada);
    const QByteArray bytes = entrada.readAll();
    entrada.close();

    const QString nome = NomeProcessado(AFileName);
    Saida saida(nome);
    // The decoders drop the byte-order mark of their own encoding.
    const QString texto = decodificador(DetectarCodificacao(bytes.left(kAmostra))).decode(bytes);
    Leitor leitor(texto, DetectarSeparador(Leitor::PrimeiraLinha(texto)));
    try {
        int camposCabecalho = 0;
        while (!leitor.Fim()) {
            int campos = 0;
            QStringView linha = leitor.Proximo(campos);
            if (leitor.Linha() == 1) {
                if (linha.trimmed().isEmpty())
                    rejeitar(QStringLiteral("Cabeçalho vazio."));
                for (const QString &campo : ExpectedFields)
                    if (!linha.contains(campo, Qt::CaseInsensitive))
                        rejeitar(QStringLiteral("Campo obrigatório não encontrado no cabeçalho: ") + campo);
                camposCabecalho = campos;
            } else {
                if (linha.trimmed().isEmpty())
                    continue;
                // Spreadsheets often end every data line with a separator.
                if (campos == camposCabecalho + 1 && linha.endsWith(kSeparadorSaida)) {
                    linha.chop(1);
                    --campos;
                }
                if (campos != camposCabecalho)
                    rejeitar(QStringLiteral("Erro na linha %1: quantidade de campos inválida (esperado %2, encontrado %3).")
                                 .arg(leitor.Linha())
                                 .arg(camposCabecalho)
                                 .arg(campos));
            }
            saida.Escrever(linha);
        }
        if (leitor.Linha() == 0)
            rejeitar(QStringLiteral("O arquivo está vazio."));
    } catch (...) {
        saida.Descarregar();
        throw;
    }
    saida.Descarregar();
    return nome;
}
