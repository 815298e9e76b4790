#include "registry/TCad_Usuario.h"

void TCad_Usuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({QStringLiteral("ID")});
    auto &def = DefTabela();
    def.TableName = QStringLiteral("SYS_USUARIO");
    def.Generator = QStringLiteral("GEN_SYS_USUARIO");
    def.GeneratorField = QStringLiteral("ID");
    def.SQL_Select = QStringLiteral("select * from SYS_USUARIO where ID = :ID");
}
