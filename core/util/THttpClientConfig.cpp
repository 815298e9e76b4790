#include "core/util/THttpClientConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>

#include <mutex>

namespace {

// A jar that never keeps a cookie, so none is ever sent back.
class THttpCookieJarVazio : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

std::mutex gHttpProxyMutex;
TProxyConfig gHttpProxy;

} // namespace

void THttpClientConfig::ConfiguraHttpNetClient(QNetworkAccessManager *pClient)
{
    if (!pClient)
        return;
    const TProxyConfig proxy = Proxy();
    if (proxy.Ativo && !proxy.Host.trimmed().isEmpty())
        pClient->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.Host.trimmed(),
                                        quint16(proxy.Porta), proxy.Usuario, proxy.Senha));
    else
        pClient->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    if (pClient->findChild<QObject *>(QString::fromLatin1(THttpClientConfigValidade::NomeObjeto),
                                      Qt::FindDirectChildrenOnly))
        return;  // already configured: one handler, one jar

    auto *validade = new QObject(pClient);
    validade->setObjectName(QString::fromLatin1(THttpClientConfigValidade::NomeObjeto));
    // TLS errors are left unanswered on purpose: never ignoreSslErrors(), so
    // a certificate that fails the system's checks fails the request.
    QObject::connect(pClient, &QNetworkAccessManager::sslErrors, validade,
                     [](QNetworkReply *, const QList<QSslError> &) {});

    pClient->setCookieJar(new THttpCookieJarVazio(pClient));
    pClient->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QSslConfiguration THttpClientConfig::ConfiguracaoTLS()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return conf;
}

void THttpClientConfig::ConfiguraHttpClient(QNetworkRequest &pRequest)
{
    // Accept-Encoding is left to Qt: it then asks for gzip and deflate itself
    // and also inflates the answer, which it will not do once the header is
    // set by hand.
    pRequest.setRawHeader("Connection", "Keep-Alive");
    pRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    pRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    pRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pRequest.setSslConfiguration(ConfiguracaoTLS());
}

void THttpClientConfig::SetProxy(const TProxyConfig &pProxy)
{
    std::lock_guard lock(gHttpProxyMutex);
    gHttpProxy = pProxy;
}

TProxyConfig THttpClientConfig::Proxy()
{
    std::lock_guard lock(gHttpProxyMutex);
    return gHttpProxy;
}
