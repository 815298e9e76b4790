#include "core/types/ConstanteEmbutida.h"

#include "core/types/Exceptions.h"

#include <QStringEncoder>

namespace {
QString settingOr(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

// A key is used as the 8-bit text the ciphers take: one that is not exactly
// the size the cipher expects would be cut or padded with zeros and used
// silently, so it is refused, naming the setting (never its value).
QString chaveDoTamanho(const char *name, const char *fallback, qsizetype bytes)
{
    const QString chave = settingOr(name, fallback);
    QStringEncoder ansi("windows-1252");
    const qsizetype tamanho = ansi.isValid() ? QByteArray(ansi(chave)).size() : chave.toLatin1().size();
    if (tamanho != bytes)
        throw TExceptionErroInterno(
            QStringLiteral("A configuração %1 deve ter exatamente %2 caracteres; a informada tem %3.")
                .arg(QString::fromLatin1(name))
                .arg(bytes)
                .arg(tamanho));
    return chave;
}
} // namespace

QString ConstanteEmbutidaA()
{
    return chaveDoTamanho("KELVOR_CHAVE_AES", "K3lv0r#Qu1ll0n$Srv!Fb@Aes256Key0", 32);
}

QString ConstanteEmbutidaB()
{
    return chaveDoTamanho("KELVOR_CHAVE_AES_ANTIGA", "Kv#Fb2010!", 10);
}

QString ConstanteEmbutidaC()
{
    return settingOr("KELVOR_SENHA_ALTERNATIVA", "kelvor@fb");
}

QString ConstanteEmbutidaD()
{
    return settingOr("KELVOR_SENHA_PADRAO", "masterkey");
}

QString ConstanteEmbutidaE()
{
    // Codes already stored were hashed with this salt, so changing it
    // invalidates every access code of the installations that share a base.
    return settingOr("KELVOR_SALT_CODIGO", "Kv#C0d!g0@Acess0");
}
