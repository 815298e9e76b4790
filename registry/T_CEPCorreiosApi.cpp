#include "registry/T_CEPCorreiosApi.h"
#include "core/types/Exceptions.h"
#include "core/util/THttpRequisicao.h"
#include "core/util/TPF_String.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

QString Configuracao(const char *nome)
{
    return qEnvironmentVariable(nome).trimmed();
}

QUrl Endereco(const QString &caminho)
{
    QString host = Configuracao("KELVOR_CORREIOS_URL");
    if (host.isEmpty())
        host = QStringLiteral("https://api.correios.com.br/");
    if (!host.endsWith(u'/'))
        host += u'/';
    return QUrl(host + caminho);
}

// The transport failure without anything of the request: the headers carry
// the credential or the token.
[[noreturn]] void FalhaDeRede(const THttpResposta &r)
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não foi possível acessar o serviço de CEP dos Correios: ") +
                                         r.Erro);
}

QByteArray JsonTexto(const QString &s)
{
    // An array of one string, written compactly, without its brackets.
    return QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QJsonObject Raiz(const QByteArray &corpo)
{
    const QJsonDocument doc = QJsonDocument::fromJson(corpo);
    return doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

QString T_CEPCorreiosApi::getBearerToken()
{
    const QString contrato = Configuracao("KELVOR_CORREIOS_CONTRATO");
    const QString credencial = Configuracao("KELVOR_CORREIOS_CREDENCIAL");
    if (contrato.isEmpty() || credencial.isEmpty())
        return QString();
    // {"numero": "<contract>"}, one blank after the colon, the number a JSON string.
    const QByteArray json = "{\"numero\": " + JsonTexto(contrato) + "}";
    const THttpResposta r = THttpRequisicao::Post(Endereco(QStringLiteral("token/v1/autentica/contrato")), json,
                                                  "application/json", THttpRequisicao::TimeoutPadraoMs,
                                                  {{"Authorization", "Basic " + credencial.toUtf8()}});
    if (r.ErroDeRede)
        FalhaDeRede(r);
    if (r.Status != 201)
        return QString();
    return Raiz(r.Corpo).value(QStringLiteral("token")).toString();
}

TEndereco T_CEPCorreiosApi::RetornaEndereco(const QString &pCEP)
{
    TEndereco result;
    const QString token = getBearerToken();
    const THttpResposta r = THttpRequisicao::Executar(
        "GET", Endereco(QStringLiteral("cep/v2/enderecos/") + QString::fromLatin1(QUrl::toPercentEncoding(pCEP))),
        QByteArray(), QByteArray(), THttpRequisicao::TimeoutPadraoMs,
        {{"Accept", "*/*"}, {"Authorization", "Bearer " + token.toUtf8()}});
    if (r.ErroDeRede)
        FalhaDeRede(r);
    if (r.Status != 200) {
        result.Endereco.clear();
        return result;
    }
    const QJsonObject raiz = Raiz(r.Corpo);
    auto texto = [&](const char *membro) { return raiz.value(QLatin1String(membro)).toString().toUpper(); };
    result.Tipo = texto("tipoLogradouro");
    result.Endereco = texto("nomeLogradouro");
    result.Bairro = texto("bairro");
    result.Cidade = TPF_String::SemAcento(raiz.value(QLatin1String("localidade")).toString()).toUpper();
    result.UF = texto("uf");
    return result;
}
