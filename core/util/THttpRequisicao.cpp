#include "core/util/THttpRequisicao.h"

#include "core/util/THttpClientConfig.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

THttpResposta THttpRequisicao::Executar(const QByteArray &pMetodo, const QUrl &pUrl,
                                        const QByteArray &pCorpo, const QByteArray &pContentType,
                                        int pTimeoutMs, const Cabecalhos &pCabecalhos)
{
    QNetworkAccessManager client;
    THttpClientConfig::ConfiguraHttpNetClient(&client);

    QNetworkRequest request(pUrl);
    THttpClientConfig::ConfiguraHttpClient(request);
    if (!pContentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, pContentType);
    for (const auto &h : pCabecalhos)
        request.setRawHeader(h.first, h.second);
    if (pTimeoutMs > 0)
        request.setTransferTimeout(pTimeoutMs);

    QBuffer body;
    body.setData(pCorpo);
    body.open(QIODevice::ReadOnly);
    QNetworkReply *reply = pCorpo.isEmpty() && pMetodo == "GET"
                               ? client.get(request)
                               : client.sendCustomRequest(request, pMetodo, &body);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    THttpResposta resposta;
    resposta.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    resposta.Corpo = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        resposta.Erro = reply->errorString();
        // An HTTP error status still carries a real answer; anything else
        // (refused, TLS failure, timeout) does not.
        resposta.ErroDeRede = resposta.Status == 0;
    }
    delete reply;
    return resposta;
}

THttpResposta THttpRequisicao::Get(const QUrl &pUrl, int pTimeoutMs)
{
    return Executar("GET", pUrl, QByteArray(), QByteArray(), pTimeoutMs);
}

THttpResposta THttpRequisicao::Post(const QUrl &pUrl, const QByteArray &pCorpo,
                                    const QByteArray &pContentType, int pTimeoutMs,
                                    const Cabecalhos &pCabecalhos)
{
    return Executar("POST", pUrl, pCorpo, pContentType, pTimeoutMs, pCabecalhos);
}
