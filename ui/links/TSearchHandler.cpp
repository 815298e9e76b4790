#include "ui/links/TSearchHandler.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/links/T_ButtonMemoLink.h"
#include "ui/lookup/catalogue/TPF_Consulta.h"

void TSearchHandler::OnSearchIconClick(QObject *Sender, QObject *pComponent)
{
    const TObservacaoTipo tipo = T_LinkSearchMemoDB::GetType(pComponent);
    const QString texto =
        TPF_Consulta::Observacao(QStringLiteral("TIPO = ") + QString::number(int(tipo)), false);
    if (texto.trimmed().isEmpty())
        return;
    EscreverMemo(Sender, texto);
}

void TSearchHandler::EscreverMemo(QObject *pMemo, const QString &pTexto)
{
    if (auto *db = dynamic_cast<TDBMemo *>(pMemo)) {
        TField *campo = db->Field();
        TDataSet *ds = campo ? campo->DataSet() : nullptr;
        if (!ds)
            return;
        if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
            ds->Edit();
        campo->SetAsString(pTexto);
        return;
    }
    if (auto *memo = dynamic_cast<TMemo *>(pMemo))
        memo->SetText(pTexto);
}

void TSearchHandler::Instalar()
{
    if (!GOnSearchIconClick)
        GOnSearchIconClick = &TSearchHandler::OnSearchIconClick;
}

void TSearchHandler::Remover()
{
    GOnSearchIconClick = nullptr;
}
