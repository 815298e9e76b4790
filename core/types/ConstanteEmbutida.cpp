#include "core/types/ConstanteEmbutida.h"

namespace {
QString settingOr(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}
} // namespace

QString ConstanteEmbutidaA()
{
    return settingOr("KELVOR_CHAVE_AES", "K3lv0r#Qu1ll0n$Srv!Fb@Aes256Key0");
}

QString ConstanteEmbutidaB()
{
    return settingOr("KELVOR_CHAVE_AES_ANTIGA", "Kv#Fb2010!");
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
