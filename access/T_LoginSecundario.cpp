#include "access/T_LoginSecundario.h"

std::function<int(const QString &, const QString &)> T_LoginSecundario::ExecutarUsuario;
std::function<bool(const QString &, const QString &, const QString &, const QString &)>
    T_LoginSecundario::ExecutarCredenciais;
std::function<int(const TSysModulo &, const QString &, const QString &)> T_LoginSecundario::ExecutarModulo;

int T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuario)
{
    return ExecutarUsuario ? ExecutarUsuario(pCaption, pUsuario) : 0;
}

bool T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuarioRequerido,
                                const QString &pSenhaRequerida, const QString &pCodigoRequerido)
{
    return ExecutarCredenciais && ExecutarCredenciais(pCaption, pUsuarioRequerido, pSenhaRequerida, pCodigoRequerido);
}

int T_LoginSecundario::Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)
{
    return ExecutarModulo ? ExecutarModulo(pModulo, pCaption, pUsuario) : 0;
}
