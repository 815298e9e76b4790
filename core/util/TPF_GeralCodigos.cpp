#include "core/util/TPF_GeralCodigos.h"

#include "core/types/Exceptions.h"
#include "core/types/Registros.h"
#include "core/util/TPF_Numeric.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QUrl>

#include <atomic>

namespace {

bool codigosAsciiLetraOuDigito(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

QChar codigosTrocaCaractere(QChar c)
{
    static const QString pontuacao = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    if (c == QLatin1Char(' ') || codigosAsciiLetraOuDigito(c) || pontuacao.contains(c))
        return c;
    static const QString de = QStringLiteral("ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ");
    static const QString para = QStringLiteral("AAAAACEEEEIIIINOOOOOUUUU");
    const qsizetype i = de.indexOf(c);
    return i >= 0 ? para.at(i) : QLatin1Char(' ');
}

QString codigosFormatar(const QString &texto, int largura, bool aDireita, QChar preenche, bool sempreFinal)
{
    if (!codigosAsciiLetraOuDigito(preenche))
        preenche = QLatin1Char(' ');
    QString t = texto.toUpper().trimmed();
    for (QChar &c : t)
        c = codigosTrocaCaractere(c);
    const int w = std::max(0, largura);
    const int n = static_cast<int>(t.size());
    const QString enchimento(std::max(0, w - n), preenche);
    QString r;
    if (aDireita && !sempreFinal)
        r = t.left(w) + enchimento;
    else if (aDireita)
        r = t.right(w) + enchimento;
    else
        r = enchimento + t.right(w);
    return r.toUpper();
}

QString codigosLink(const QString &ci, const QString &pedido, const QString &caminho)
{
    const QByteArray bytes = QStringEncoder("windows-1252").encode(TPF_GeralCodigos::ChaveAcompanhamento(ci, pedido));
    const QByteArray base64 = bytes.toBase64();
    return TPF_GeralCodigos::EnderecoAcompanhamento() + caminho + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(base64)));
}

} // namespace

QString TPF_GeralCodigos::Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita,
                                   QChar CaracterAcrescentar)
{
    return codigosFormatar(Texto, TamanhoDesejado, AcrescentarADireita, CaracterAcrescentar, false);
}

QString TPF_GeralCodigos::GetCampoFormatado(const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita,
                                            QChar pCharAcres)
{
    return codigosFormatar(pTexto, pTamanhoDesejado, pAcresDireita, pCharAcres, true);
}

QString TPF_GeralCodigos::ChaveAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return Formatar(pCIEmpresa.mid(20, 4) + pCIEmpresa.mid(0, 4), 8, false, QLatin1Char('0'))
           + Formatar(pPedidoID, 12, false, QLatin1Char('0'));
}

QString TPF_GeralCodigos::GerarLinkAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return codigosLink(pCIEmpresa, pPedidoID, QStringLiteral("/?key="));
}

QString TPF_GeralCodigos::GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return codigosLink(pCIEmpresa, pPedidoID, QStringLiteral("/os/?key="));
}

QString TPF_GeralCodigos::EnderecoAcompanhamento()
{
    const QString nome = QString::fromLatin1(kSettingEnderecoAcompanhamento);
    QString endereco = qEnvironmentVariable(kSettingEnderecoAcompanhamento).trimmed();
    if (endereco.isEmpty())
        throw TExceptionErroInterno(
            QStringLiteral("Não foi configurado o endereço da página de acompanhamento de pedidos (%1)!").arg(nome));
    const QUrl url(endereco, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("https") && esquema != QLatin1String("http"))
        || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        throw TExceptionErroInterno(
            QStringLiteral("O endereço da página de acompanhamento de pedidos (%1) não é um endereço http ou https válido: \"%2\".")
                .arg(nome, endereco));
    while (endereco.endsWith(QLatin1Char('/')))
        endereco.chop(1);
    return endereco;
}

int TPF_GeralCodigos::GetIndexOf(const QString &pValue, const TArrayOfString &pArray)
{
    return static_cast<int>(pArray.indexOf(pValue));
}

int TPF_GeralCodigos::GetIndexOf(int pValue, const TArrayOfInteger &pArray)
{
    return static_cast<int>(pArray.indexOf(pValue));
}

bool TPF_GeralCodigos::Contains(int pValue, const TArrayOfInteger &pArray)
{
    return GetIndexOf(pValue, pArray) != -1;
}

int TPF_GeralCodigos::GetIDOf(const QString &pNomeValue, const QList<TRegistro> &pArray)
{
    for (const TRegistro &r : pArray)
        if (r.Nome == pNomeValue)
            return r.ID;
    return -1;
}

int TPF_GeralCodigos::GetIDOf(const QString &pNomeValue, const QList<TRecordInformacoesVeiculos> &pArray)
{
    for (qsizetype i = 0; i < pArray.size(); ++i)
        if (pArray.at(i).CODIGO == pNomeValue)
            return static_cast<int>(i);
    return -1;
}

QString TPF_GeralCodigos::GetNomeOf(int pIDValue, const QList<TRegistro> &pArray)
{
    for (const TRegistro &r : pArray)
        if (r.ID == pIDValue)
            return r.Nome;
    return QString();
}

void TPF_GeralCodigos::SeparaArray(const TArrayOfString &pChaveEntrada, QList<TArrayOfString> &pChaveSaida,
                                   const QString &pSeparador1, const QString &pSeparador2,
                                   const QString &pSeparador3)
{
    pChaveSaida.clear();
    TArrayOfString grupo;
    auto separador = [&](const QString &termo) {
        for (const QString *s : {&pSeparador1, &pSeparador2, &pSeparador3})
            if (!s->isEmpty() && termo.compare(*s, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const QString &entrada : pChaveEntrada) {
        const QString termo = entrada.trimmed();
        if (termo.isEmpty())
            continue;
        if (separador(termo)) {
            if (!grupo.isEmpty())
                pChaveSaida.append(grupo);
            grupo.clear();
        } else {
            grupo.append(termo);
        }
    }
    if (!grupo.isEmpty())
        pChaveSaida.append(grupo);
}

QString TPF_GeralCodigos::GerarToken()
{
    QString token;
    for (int i = 0; i < 5; ++i) {
        const int r = static_cast<int>(TPF_Numeric::GetRandom(34, 0));
        token += r <= 9 ? QChar('0' + r) : QChar(r + 88);
    }
    return token;
}

quint32 TPF_GeralCodigos::GetUniqueCardinal()
{
    // A process-wide counter that starts from the clock (the local wall time
    // read as if it were UTC, in milliseconds, in the high bits, and a random
    // low part): numbers differ from one run to the next, and within the
    // process no two calls get the same one until 2^32 of them were made,
    // whatever the thread and however close together the calls come.
    static std::atomic<quint32> proximo = [] {
        const QDateTime agora = QDateTime::currentDateTime();
        const qint64 s = QDateTime(agora.date(), agora.time(), Qt::UTC).toSecsSinceEpoch();
        const quint32 tempo = static_cast<quint32>((s * 1000 + agora.time().msec()) % (1LL << 20));
        return (tempo << 10) | QRandomGenerator::global()->bounded(1024u);
    }();
    return proximo.fetch_add(1, std::memory_order_relaxed);
}

QString TPF_GeralCodigos::GerarEan13(const QString &pCodigo)
{
    int s = 0;
    for (int i = 0; i < 12 && i < pCodigo.size(); ++i)
        s += (pCodigo.at(i).unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    const int u = s % 10;
    return pCodigo + QString::number(u == 0 ? 0 : 10 - u);
}
