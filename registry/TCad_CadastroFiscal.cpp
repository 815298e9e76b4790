#include "registry/TCad_CadastroFiscal.h"
#include "core/data/TAbsDtSet.h"

void TCad_CadastroFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({QStringLiteral("ID")});
    auto &def = DefTabela();
    def.TableName = QStringLiteral("CADASTRO_FISCAL");
    def.Generator = QStringLiteral("GEN_CADASTRO_FISCAL");
    def.GeneratorField = QStringLiteral("ID");
    def.FieldKeyMaster = QStringLiteral("ID");
    def.FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    def.SQL_Select = QStringLiteral("select * from CADASTRO_FISCAL where FK_CADASTRO = :FK_CADASTRO");
}

void TCad_CadastroFiscal::CriaCamposExtras(TAbsDtSet &pDtSet)
{
    TBaseSistema::CriaCamposExtras(pDtSet);
    if (!pDtSet.FieldDefs().Find(QStringLiteral("LKP_CNAE_CODIGO")))
        pDtSet.FieldDefs().Add(QStringLiteral("LKP_CNAE_CODIGO"), TFieldType::ftString, 10);
}
