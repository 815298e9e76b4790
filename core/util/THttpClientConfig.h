#pragma once
// One way of speaking HTTP for every web-service client of the system:
// compressed answers, keep-alive, redirects followed (never from HTTPS down
// to HTTP), no cookies kept or sent, TLS 1.2 or newer with the system's
// certificate checks always on, and the installation's proxy.
//
// Clients call ConfiguraHttpNetClient once on their QNetworkAccessManager and
// ConfiguraHttpClient on every request they build (Qt keeps headers and TLS
// options per request). THttpRequisicao does both for simple calls.

#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;
class QSslConfiguration;

// The proxy of the installation. The proxy file is read by the configuration
// code, which hands its values over with THttpClientConfig::SetProxy.
struct TProxyConfig
{
    bool Ativo = false;
    QString Host;
    int Porta = 0;
    QString Usuario;
    QString Senha;
};

class THttpClientConfig
{
public:
    THttpClientConfig() = delete;

    // Cookie handling off, redirects on, the proxy set and the certificate
    // handler attached. Calling it again on the same client changes nothing.
    static void ConfiguraHttpNetClient(QNetworkAccessManager *pClient);
    // Per-request part: Accept-Encoding and Connection headers (each once),
    // cookies neither loaded nor saved, TLS 1.2+ with peer verification.
    static void ConfiguraHttpClient(QNetworkRequest &pRequest);

    static QSslConfiguration ConfiguracaoTLS();

    // Process-wide proxy used by every client configured from now on.
    static void SetProxy(const TProxyConfig &pProxy);
    static TProxyConfig Proxy();
};

// Sits on a configured client (as its child) and answers the client's TLS
// errors: the certificate stays refused and the request fails with Qt's
// network error, which each web-service client reports in its own words.
class THttpClientConfigValidade
{
public:
    static constexpr const char *NomeObjeto = "THttpClientConfigValidade";
};
