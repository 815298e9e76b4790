#include "core/config/TCfg_ParametroImpresso.h"

#include "core/data/TAbsDtSet.h"
#include "platform/dataset/TField.h"

TCfg_ParametroImpresso::TCfg_ParametroImpresso(QObject *AOwner, TAbsDataBase *pBase) : TBaseSistema(AOwner, pBase)
{
}

void TCfg_ParametroImpresso::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("PARAMETROS_IMPRESSO");
    DefTabela().Generator = QStringLiteral("GEN_PARAMETROS_IMPRESSO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().SQL_Select = QStringLiteral("SELECT * FROM PARAMETROS_IMPRESSO WHERE FK_EMPRESA = :FK_EMPRESA");
}

void TCfg_ParametroImpresso::CarregarEmpresa(int pEmpresaId)
{
    LoadFromDB({pEmpresaId});
}

bool TCfg_ParametroImpresso::EmEdicao() const
{
    const TDataSetState estado = DtSet()->State();
    return estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert;
}

void TCfg_ParametroImpresso::EditarEmpresa(int pEmpresaId)
{
    if (EmEdicao())
        return;
    if (DtSet()->IsEmpty()) {
        Incluir();
        Campo(QStringLiteral("FK_EMPRESA"))->SetValue(pEmpresaId);
    } else {
        Editar();
    }
}
