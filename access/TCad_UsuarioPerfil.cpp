#include "access/TCad_UsuarioPerfil.h"

void TCad_UsuarioPerfil::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({QStringLiteral("ID")});
    auto &def = DefTabela();
    def.TableName = QStringLiteral("SYS_USUARIO_PERFIL");
    def.Generator = QStringLiteral("GEN_SYS_USUARIO_PERFIL");
    def.GeneratorField = QStringLiteral("ID");
    def.SQL_Select = QStringLiteral("SELECT * FROM SYS_USUARIO_PERFIL WHERE ID = :ID");
}
