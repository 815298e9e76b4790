#include "registry/TCad_CadastroEnderecoFiscal.h"

void TCad_CadastroEnderecoFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({QStringLiteral("ID")});
    auto &def = DefTabela();
    def.TableName = QStringLiteral("NOTA_FISCAL_ENDERECO");
    def.Generator = QStringLiteral("GEN_NOTA_FISCAL_ENDERECO");
    def.GeneratorField = QStringLiteral("ID");
    def.SQL_Select = QStringLiteral("select * from NOTA_FISCAL_ENDERECO where ID = :ID");
}
