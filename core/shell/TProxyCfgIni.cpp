#include "core/shell/TProxyCfgIni.h"

#include "core/types/Constante.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/TIniFile.h"
#include "core/util/THttpClientConfig.h"
#include "core/util/TPF_Criptografia.h"

#include <QDir>
#include <QFile>

namespace {

const QString kSecaoProxy = QStringLiteral("PROXY_CONFIGS");
const QString kPrefixoProtegido = QStringLiteral("AES256:");

QString &chaveProxy()
{
    static QString chave;
    return chave;
}

QString chaveProxyEfetiva()
{
    return chaveProxy().isEmpty() ? ConstanteEmbutidaA() : chaveProxy();
}

} // namespace

QString TProxyCfgIni::ArquivoProxy()
{
    return PathSistema() + QStringLiteral("proxyConfig.ini");
}

void TProxyCfgIni::SetChave(const QString &pChave)
{
    chaveProxy() = pChave;
}

QString TProxyCfgIni::ProtegerSenha(const QString &pSenha)
{
    if (pSenha.isEmpty())
        return QString();
    return kPrefixoProtegido + TPF_Criptografia::CriptografarAES256(pSenha, chaveProxyEfetiva());
}

QString TProxyCfgIni::LerSenha(const QString &pArmazenada)
{
    if (!pArmazenada.startsWith(kPrefixoProtegido))
        return pArmazenada; // written in clear by an earlier installation
    // A value that no longer opens (another key) gives no password rather
    // than the protected text.
    return TPF_Criptografia::DescriptografarAES256Silencioso(pArmazenada.mid(kPrefixoProtegido.size()),
                                                             chaveProxyEfetiva());
}

TProxyConfigs TProxyCfgIni::RetornaConfigsProxy()
{
    TProxyConfigs r;
    const QString arquivo = ArquivoProxy();
    if (!QFile::exists(arquivo)) {
        QDir().mkpath(PathSistema());
        TIniFile ini(arquivo, TIniFile::TAcesso::SomenteDono);
        ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_HOST"), QString());
        ini.WriteInteger(kSecaoProxy, QStringLiteral("PROXY_PORT"), 0);
        ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_USER"), QString());
        ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_PASS"), QString());
        ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_UTILIZA"), QStringLiteral("N"));
        return r;
    }
    TIniFile ini(arquivo);
    r.Proxy_Host = ini.ReadString(kSecaoProxy, QStringLiteral("PROXY_HOST"), QString());
    r.Proxy_port = ini.ReadInteger(kSecaoProxy, QStringLiteral("PROXY_PORT"), 0);
    r.Proxy_user = ini.ReadString(kSecaoProxy, QStringLiteral("PROXY_USER"), QString());
    r.Proxy_pass = LerSenha(ini.ReadString(kSecaoProxy, QStringLiteral("PROXY_PASS"), QString()));
    r.Proxy_Utiliza = ini.ReadString(kSecaoProxy, QStringLiteral("PROXY_UTILIZA"), QStringLiteral("N"))
                      == QStringLiteral("S");
    return r;
}

void TProxyCfgIni::GravaConfigsProxy(const QString &pHost, int pPort, const QString &pUser, const QString &pPass,
                                     bool pProxyUtiliza)
{
    QDir().mkpath(PathSistema());
    // It holds the proxy password: readable by its owner only.
    TIniFile ini(ArquivoProxy(), TIniFile::TAcesso::SomenteDono);
    ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_HOST"), pHost);
    ini.WriteInteger(kSecaoProxy, QStringLiteral("PROXY_PORT"), pPort);
    ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_USER"), pUser);
    ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_PASS"), ProtegerSenha(pPass));
    ini.WriteString(kSecaoProxy, QStringLiteral("PROXY_UTILIZA"), pProxyUtiliza ? QStringLiteral("S") : QStringLiteral("N"));
}

TProxyConfigs TProxyCfgIni::AplicarProxy()
{
    const TProxyConfigs lido = RetornaConfigsProxy();
    TProxyConfig proxy;
    proxy.Ativo = lido.Proxy_Utiliza;
    proxy.Host = lido.Proxy_Host;
    proxy.Porta = lido.Proxy_port;
    proxy.Usuario = lido.Proxy_user;
    proxy.Senha = lido.Proxy_pass;
    THttpClientConfig::SetProxy(proxy);
    return lido;
}
