#include "core/shell/TOtr_SysScriptLog.h"

#include "core/data/TAbsDtSet.h"
#include "core/entity/TBaseSistemaDinamica.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"

#include <QDateTime>

TOtr_SysScriptLog::TOtr_SysScriptLog(QObject *AOwner, TAbsDataBase *pBase) : TBaseSistema(AOwner, pBase)
{
}

void TOtr_SysScriptLog::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("SYS_SCRIPT");
    DefTabela().Generator = QStringLiteral("GEN_SYS_SCRIPT_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().SQL_Select = QStringLiteral("SELECT * FROM SYS_SCRIPT WHERE ID = :ID");
}

void TOtr_SysScriptLog::CreateAfter()
{
    TBaseSistema::CreateAfter();
    auto anterior = DtSet()->OnNewRecord;
    DtSet()->OnNewRecord = [this, anterior](TDataSet &ds) {
        if (anterior)
            anterior(ds);
        const TDadosGerais *dg = TDadosGerais::Instance();
        const TUsuarioVO *usuario = dg ? dg->UsuarioAtual() : nullptr;
        ds.FieldByName(QStringLiteral("FK_USUARIO"))
            ->SetValue(usuario && usuario->ID != 0 ? QVariant(usuario->ID) : QVariant());
        ds.FieldByName(QStringLiteral("DATA_HORA"))
            ->SetValue(Relogio ? Relogio() : QDateTime::currentDateTime());
    };
}
