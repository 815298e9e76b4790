#include "ui/links/TSearchHandler.h"

#include "ui/TPF_Interface.h"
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
    TPF_Interface::SetValue(pMemo, pTexto);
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
