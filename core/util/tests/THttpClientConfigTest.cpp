#include "core/util/THttpClientConfig.h"
#include "core/util/THttpRequisicao.h"
#include "tests/support/FakeHttpServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

namespace {

// Runs one GET on a client the test keeps, so several calls share the client.
QByteArray getWith(QNetworkAccessManager &client, const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    THttpClientConfig::ConfiguraHttpClient(request);
    QNetworkReply *reply = client.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

} // namespace

TEST(THttpClientConfig, FollowsRedirectWithoutShowingTheIntermediateAnswer)
{
    FakeHttpServer server;
    server.On("GET", "/antigo", [](const FakeHttpRequest &) { return FakeHttpResponse::Redirect("/novo"); });
    server.On("GET", "/novo", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "destino"); });

    const THttpResposta r = THttpRequisicao::Get(QUrl(server.Url("/antigo")));

    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Status, 200);
    EXPECT_EQ(r.Corpo, "destino");
    // One hop: the old address (Qt's transport may send it again on a fresh
    // connection when loopback drops the first one under load), then the new
    // one, once.
    const auto pedidos = server.Requests();
    ASSERT_GE(pedidos.size(), 2);
    EXPECT_EQ(pedidos.last().Path, "/novo");
    for (qsizetype i = 0; i + 1 < pedidos.size(); ++i)
        EXPECT_EQ(pedidos.at(i).Path, "/antigo") << "request " << i;
}

TEST(THttpClientConfig, CookieSetByServerIsNotSentBack)
{
    FakeHttpServer server;
    server.On("GET", "/login", [](const FakeHttpRequest &) {
        FakeHttpResponse r = FakeHttpResponse::Text(200, "ok");
        r.Headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sessao=abc123; Path=/")));
        return r;
    });
    server.On("GET", "/dados", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "dados"); });

    QNetworkAccessManager client;
    THttpClientConfig::ConfiguraHttpNetClient(&client);
    EXPECT_EQ(getWith(client, server.Url("/login")), "ok");
    EXPECT_EQ(getWith(client, server.Url("/dados")), "dados");

    ASSERT_EQ(server.RequestCount(), 2);
    EXPECT_EQ(server.Requests().at(1).HeaderCount("Cookie"), 0);
}

TEST(THttpClientConfig, ConfiguringTwiceLeavesOneHandlerAndOneConnectionHeader)
{
    FakeHttpServer server;
    server.On("GET", "/x", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "x"); });

    QNetworkAccessManager client;
    THttpClientConfig::ConfiguraHttpNetClient(&client);
    THttpClientConfig::ConfiguraHttpNetClient(&client);
    EXPECT_EQ(client.findChildren<QObject *>(QString::fromLatin1(THttpClientConfigValidade::NomeObjeto)).size(), 1);

    QNetworkRequest request{QUrl(server.Url("/x"))};
    THttpClientConfig::ConfiguraHttpClient(request);
    THttpClientConfig::ConfiguraHttpClient(request);
    QNetworkReply *reply = client.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    delete reply;

    ASSERT_EQ(server.RequestCount(), 1);
    const FakeHttpRequest sent = server.Requests().first();
    EXPECT_EQ(sent.HeaderCount("Connection"), 1);
    EXPECT_EQ(sent.Header("Connection").toLower(), "keep-alive");
    EXPECT_TRUE(sent.Header("Accept-Encoding").contains("gzip"));
    EXPECT_TRUE(sent.Header("Accept-Encoding").contains("deflate"));
}

TEST(THttpClientConfig, SelfSignedCertificateIsRefused)
{
    FakeHttpServer server(/*tls=*/true);
    server.On("GET", "/segredo", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "vazou"); });

    const THttpResposta r = THttpRequisicao::Get(QUrl(server.Url("/segredo")));

    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.ErroDeRede);
    EXPECT_FALSE(r.Erro.isEmpty());
    EXPECT_TRUE(r.Corpo.isEmpty());
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST(THttpClientConfig, HttpErrorStatusIsAnAnswerNotANetworkFailure)
{
    FakeHttpServer server;
    server.On("POST", "/falha", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(500, "quebrou"); });

    const THttpResposta r = THttpRequisicao::Post(QUrl(server.Url("/falha")), "{}");

    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.ErroDeRede);
    EXPECT_EQ(r.Status, 500);
    EXPECT_EQ(r.Corpo, "quebrou");
}

TEST(THttpClientConfig, RequestsGoThroughTheInstallationProxy)
{
    // The fake plays the proxy: an HTTP proxy receives the absolute address.
    FakeHttpServer proxy;
    proxy.On("GET", "http://servico.invalido/consulta",
             [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "via proxy"); });

    TProxyConfig config;
    config.Ativo = true;
    config.Host = "127.0.0.1";
    config.Porta = proxy.Port();
    THttpClientConfig::SetProxy(config);
    const THttpResposta r = THttpRequisicao::Get(QUrl("http://servico.invalido/consulta"));
    THttpClientConfig::SetProxy(TProxyConfig());

    EXPECT_EQ(r.Corpo, "via proxy");
    ASSERT_EQ(proxy.RequestCount(), 1);
    EXPECT_EQ(proxy.Requests().first().Path, "http://servico.invalido/consulta");
}
