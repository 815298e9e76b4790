#include "ui/mainwindow/TfspTaskbarTabMgr.h"

#include <QWidget>

#include <algorithm>

// --- tab ---------------------------------------------------------------------

TfspTaskbarTab::TfspTaskbarTab(TfspTaskbarTabMgr *ATabMgr, QObject *ATabData, const QString &ACaption)
    : FManager(ATabMgr), FTabData(ATabData)
{
    SetCaption(ACaption);
    // A tab made while the manager is active registers itself, at the end.
    if (FManager && FManager->Active()) {
        FManager->Backend()->RegisterTab(this);
        FManager->Backend()->SetTabOrder(this, nullptr);
    }
}

TfspTaskbarTab::~TfspTaskbarTab()
{
    if (FManager && FManager->Active())
        FManager->Backend()->UnregisterTab(this);
}

void TfspTaskbarTab::Activate()
{
    if (FManager && FManager->Active() && FManager->Backend()->Disponivel())
        FManager->Backend()->SetTabActive(this);
}

void TfspTaskbarTab::InvalidatePreview()
{
    FCachedThumb = QImage();
    FCachedLive = QImage();
    if (FManager)
        FManager->Backend()->InvalidateIconicBitmaps(this);
}

void TfspTaskbarTab::SetThumbTooltip(const QString &pTexto)
{
    if (pTexto == FThumbTooltip)
        return;
    FThumbTooltip = pTexto;
    if (FManager && FManager->Active() && FManager->Backend()->Disponivel())
        FManager->Backend()->SetThumbnailTooltip(this, pTexto);
}

int TfspTaskbarTab::Index() const
{
    return FManager ? FManager->IndexOf(this) : -1;
}

void TfspTaskbarTab::SetIndex(int pIndex)
{
    if (FManager)
        FManager->MoveTab(Index(), pIndex);
}

void TfspTaskbarTab::PedidoAtivacao()
{
    if (FManager && FManager->FOnActivateTab)
        FManager->FOnActivateTab(FManager, this);
}

void TfspTaskbarTab::PedidoFechamento()
{
    // The tab stays until its owner removes it.
    if (FManager && FManager->FOnCloseTab)
        FManager->FOnCloseTab(FManager, this);
}

namespace {

bool cacheValido(const QImage &pCache, const QDateTime &pFeito, const QDateTime &pAgora, int pSegundos)
{
    return !pCache.isNull() && pSegundos > 0 && pFeito.secsTo(pAgora) < pSegundos;
}

} // namespace

int TfspTaskbarTab::SendIconicThumbnail(int pWidth, int pHeight)
{
    if (!FManager || !FManager->FOnNeedIconicBitmap)
        return -1;
    const QDateTime agora = FManager->Agora();
    if (!(cacheValido(FCachedThumb, FCachedThumbTime, agora, FManager->FPreviewCacheSeconds) &&
          FCachedSize == QSize(pWidth, pHeight))) {
        FCachedThumb = QImage();
        QImage novo;
        FManager->FOnNeedIconicBitmap(FManager, this, pWidth, pHeight, novo);
        if (!novo.isNull()) {
            FCachedThumb = novo;
            FCachedSize = QSize(pWidth, pHeight);
            FCachedThumbTime = agora;
        }
    }
    if (FCachedThumb.isNull())
        return -1;
    return FManager->Backend()->SetIconicThumbnail(this, FCachedThumb) ? 0 : -1;
}

int TfspTaskbarTab::SendIconicLivePreview()
{
    if (!FManager || !FManager->FOnNeedIconicLivePreview)
        return -1;
    const QDateTime agora = FManager->Agora();
    if (!cacheValido(FCachedLive, FCachedLiveTime, agora, FManager->FPreviewCacheSeconds)) {
        FCachedLive = QImage();
        QImage novo;
        QPoint origem(0, 0);
        FManager->FOnNeedIconicLivePreview(FManager, this, novo, origem);
        if (!novo.isNull()) {
            FCachedLive = novo;
            FCachedLiveOrigin = origem;
            FCachedLiveTime = agora;
        }
    }
    if (FCachedLive.isNull())
        return -1;
    return FManager->Backend()->SetIconicLivePreview(this, FCachedLive, FCachedLiveOrigin) ? 0 : -1;
}

// --- manager -----------------------------------------------------------------

std::unique_ptr<ITaskbarBackend> TfspTaskbarTabMgr::BackendPadrao()
{
    // Only Windows has per-window taskbar tabs; no backend for it is built yet.
    return std::make_unique<TTaskbarSemLista>();
}

TfspTaskbarTabMgr::TfspTaskbarTabMgr(QWidget *AOwner, std::unique_ptr<ITaskbarBackend> pBackend)
    : QObject(AOwner), FMainForm(AOwner), FBackend(pBackend ? std::move(pBackend) : BackendPadrao())
{
    if (!AOwner || !AOwner->isWindow())
        throw EfspTbrInvalidOwner();
}

TfspTaskbarTabMgr::~TfspTaskbarTabMgr()
{
    SetActive(false);
    FTaskbarTabs.clear();
}

void TfspTaskbarTabMgr::SetActive(bool Value)
{
    if (Value == FActive)
        return;
    // Without the taskbar list nothing can be registered: the manager stays
    // inactive and the tabs are kept only here.
    if (Value && !FBackend->Disponivel())
        return;
    FActive = Value;
    for (const auto &tab : FTaskbarTabs) {
        if (Value) {
            FBackend->RegisterTab(tab.get());
            FBackend->SetTabOrder(tab.get(), nullptr);
        } else {
            FBackend->UnregisterTab(tab.get());
        }
    }
}

TfspTaskbarTab *TfspTaskbarTabMgr::AddTab(QObject *TabData, const QString &Caption)
{
    FTaskbarTabs.push_back(std::make_unique<TfspTaskbarTab>(this, TabData, Caption));
    return FTaskbarTabs.back().get();
}

void TfspTaskbarTabMgr::RemoveTab(TfspTaskbarTab *Tab)
{
    const auto it = std::find_if(FTaskbarTabs.begin(), FTaskbarTabs.end(),
                                 [Tab](const std::unique_ptr<TfspTaskbarTab> &t) { return t.get() == Tab; });
    if (it != FTaskbarTabs.end())
        FTaskbarTabs.erase(it);
}

TfspTaskbarTab *TfspTaskbarTabMgr::GetTaskbarTabIndex(int I) const
{
    return I >= 0 && I < TabCount() ? FTaskbarTabs[size_t(I)].get() : nullptr;
}

int TfspTaskbarTabMgr::IndexOf(const TfspTaskbarTab *Tab) const
{
    for (int i = 0; i < TabCount(); ++i)
        if (FTaskbarTabs[size_t(i)].get() == Tab)
            return i;
    return -1;
}

void TfspTaskbarTabMgr::MoveTab(int CurrentIndex, int NewIndex)
{
    const int n = TabCount();
    if (CurrentIndex == NewIndex || CurrentIndex < 0 || NewIndex < 0 || CurrentIndex >= n || NewIndex >= n)
        return;
    TfspTaskbarTab *antes = nullptr;
    if (NewIndex < CurrentIndex)
        antes = GetTaskbarTabIndex(NewIndex);
    else if (NewIndex < n - 1)
        antes = GetTaskbarTabIndex(NewIndex + 1);
    if (FActive && FBackend->Disponivel())
        FBackend->SetTabOrder(GetTaskbarTabIndex(CurrentIndex), antes);
    auto movido = std::move(FTaskbarTabs[size_t(CurrentIndex)]);
    FTaskbarTabs.erase(FTaskbarTabs.begin() + CurrentIndex);
    FTaskbarTabs.insert(FTaskbarTabs.begin() + NewIndex, std::move(movido));
}

void TfspTaskbarTabMgr::ActivateTab(int TabIndex)
{
    if (TfspTaskbarTab *tab = GetTaskbarTabIndex(TabIndex))
        tab->Activate();
}

void TfspTaskbarTabMgr::InvalidateAllPreviews()
{
    for (const auto &tab : FTaskbarTabs)
        tab->InvalidatePreview();
}

TfspTaskbarTab *TfspTaskbarTabMgr::TabDaCaption(const QString &pCaption) const
{
    const QString caption = pCaption.trimmed();
    for (const auto &tab : FTaskbarTabs)
        if (tab->Caption().trimmed() == caption)
            return tab.get();
    return nullptr;
}

void TfspTaskbarTabMgr::Minimizado()
{
    if (FMainForm)
        FMainForm->showMinimized();
    if (FOnMinimize)
        FOnMinimize();
}

void TfspTaskbarTabMgr::Restaurado()
{
    if (FMainForm)
        FMainForm->showNormal();
    if (FOnRestore)
        FOnRestore();
}
