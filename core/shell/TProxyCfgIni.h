#pragma once
// The HTTP proxy of this machine's fiscal web-service clients, in
// "proxyConfig.ini" of the product folder, section [PROXY_CONFIGS].
//
// The password is stored protected (AES-256 under the key that also opens
// the start-up file's passwords, marked by a prefix); a value written in
// clear by earlier installations is still read as it is.

#include <QString>

struct TProxyConfigs
{
    QString Proxy_Host;
    qint32 Proxy_port = 0;
    QString Proxy_user;
    QString Proxy_pass;
    bool Proxy_Utiliza = false;
};

class TProxyCfgIni
{
public:
    TProxyCfgIni() = delete;

    // The settings with the password in clear; a missing file is created
    // with empty values and PROXY_UTILIZA "N".
    static TProxyConfigs RetornaConfigsProxy();
    static void GravaConfigsProxy(const QString &pHost, int pPort, const QString &pUser, const QString &pPass,
                                  bool pProxyUtiliza);

    // Reads the file and hands its proxy to the shared HTTP set-up, so every
    // web-service client configured from then on goes through it; returns
    // what was read.
    static TProxyConfigs AplicarProxy();

    static QString ArquivoProxy();
    // The stored form of a password and back.
    static QString ProtegerSenha(const QString &pSenha);
    static QString LerSenha(const QString &pArmazenada);
    // The key of the protection (default: the start-up file's AES key).
    static void SetChave(const QString &pChave);
};
