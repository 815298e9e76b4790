#pragma once
// One taskbar tab per open screen of the main window, with its thumbnail and
// live preview answered from the screen itself.
//
// The manager keeps the tabs in taskbar order whatever the platform offers;
// what actually shows on the taskbar goes through a backend. On a desktop
// without per-window taskbar tabs (Linux, X11 and Wayland alike) the backend
// has no taskbar list: the manager never becomes active, tabs are still
// created, ordered, moved and removed, and thumbnail and preview requests
// fail. Everything runs on the main thread.

#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QWidget;
class TfspTaskbarTab;
class TfspTaskbarTabMgr;

// The manager's owner is not a window.
class EfspTbrInvalidOwner : public std::runtime_error
{
public:
    EfspTbrInvalidOwner() : std::runtime_error("This component must be placed on TCustomForm or its descendant") {}
};

// What the desktop offers for taskbar tabs. The calls return false where the
// desktop refused or cannot do it.
class ITaskbarBackend
{
public:
    virtual ~ITaskbarBackend() = default;
    // The taskbar list exists (tabs can be registered at all).
    virtual bool Disponivel() const = 0;
    virtual bool RegisterTab(TfspTaskbarTab *pTab) = 0;
    virtual bool UnregisterTab(TfspTaskbarTab *pTab) = 0;
    // Puts the tab before pAntes, or at the end when pAntes is null.
    virtual bool SetTabOrder(TfspTaskbarTab *pTab, TfspTaskbarTab *pAntes) = 0;
    virtual bool SetTabActive(TfspTaskbarTab *pTab) = 0;
    virtual bool SetThumbnailTooltip(TfspTaskbarTab *pTab, const QString &pTexto) = 0;
    virtual bool SetIconicThumbnail(TfspTaskbarTab *pTab, const QImage &pImagem) = 0;
    virtual bool SetIconicLivePreview(TfspTaskbarTab *pTab, const QImage &pImagem, const QPoint &pOrigem) = 0;
    virtual void InvalidateIconicBitmaps(TfspTaskbarTab *) {}
};

// The backend of a desktop without per-window taskbar tabs.
class TTaskbarSemLista : public ITaskbarBackend
{
public:
    bool Disponivel() const override { return false; }
    bool RegisterTab(TfspTaskbarTab *) override { return false; }
    bool UnregisterTab(TfspTaskbarTab *) override { return false; }
    bool SetTabOrder(TfspTaskbarTab *, TfspTaskbarTab *) override { return false; }
    bool SetTabActive(TfspTaskbarTab *) override { return false; }
    bool SetThumbnailTooltip(TfspTaskbarTab *, const QString &) override { return false; }
    bool SetIconicThumbnail(TfspTaskbarTab *, const QImage &) override { return false; }
    bool SetIconicLivePreview(TfspTaskbarTab *, const QImage &, const QPoint &) override { return false; }
};

class TfspTaskbarTab
{
public:
    TfspTaskbarTab(TfspTaskbarTabMgr *ATabMgr, QObject *ATabData, const QString &ACaption);
    ~TfspTaskbarTab();
    TfspTaskbarTab(const TfspTaskbarTab &) = delete;
    TfspTaskbarTab &operator=(const TfspTaskbarTab &) = delete;

    // 0 when the desktop took the picture, -1 otherwise.
    virtual int SendIconicThumbnail(int pWidth, int pHeight);
    virtual int SendIconicLivePreview();

    void Activate();
    void InvalidatePreview();

    // The screen the tab stands for (null once it is gone).
    QObject *TabData() const { return FTabData; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &pCaption) { FCaption = pCaption.left(255); }
    QString ThumbTooltip() const { return FThumbTooltip; }
    void SetThumbTooltip(const QString &pTexto);
    int Index() const;
    void SetIndex(int pIndex);
    QIcon IconHandle() const { return FIcone; }
    void SetIconHandle(const QIcon &pIcone) { FIcone = pIcone; }
    TfspTaskbarTabMgr *Manager() const { return FManager; }

    // What the desktop reports about the tab's button.
    void PedidoAtivacao();
    void PedidoFechamento();

    bool TemThumbCache() const { return !FCachedThumb.isNull(); }
    bool TemLiveCache() const { return !FCachedLive.isNull(); }

private:
    TfspTaskbarTabMgr *FManager = nullptr;
    QPointer<QObject> FTabData;
    QString FCaption;
    QString FThumbTooltip;
    QIcon FIcone;
    QImage FCachedThumb;
    QDateTime FCachedThumbTime;
    QSize FCachedSize;
    QImage FCachedLive;
    QDateTime FCachedLiveTime;
    QPoint FCachedLiveOrigin;
};

class TfspTaskbarTabMgr : public QObject
{
public:
    using TOnNeedIconicBitmap = std::function<void(TfspTaskbarTabMgr *, TfspTaskbarTab *, int pWidth, int pHeight,
                                                   QImage &pBitmap)>;
    using TOnNeedIconicLivePreview =
        std::function<void(TfspTaskbarTabMgr *, TfspTaskbarTab *, QImage &pBitmap, QPoint &pOrigem)>;
    using TOnTab = std::function<void(TfspTaskbarTabMgr *, TfspTaskbarTab *)>;

    // Raises EfspTbrInvalidOwner unless AOwner is a window. Without a backend
    // the desktop's own is used.
    explicit TfspTaskbarTabMgr(QWidget *AOwner, std::unique_ptr<ITaskbarBackend> pBackend = {});
    ~TfspTaskbarTabMgr() override;

    bool Active() const { return FActive; }
    void SetActive(bool Value);

    TfspTaskbarTab *AddTab(QObject *TabData, const QString &Caption);
    void RemoveTab(TfspTaskbarTab *Tab);
    TfspTaskbarTab *GetTaskbarTabIndex(int I) const;
    int TabCount() const { return int(FTaskbarTabs.size()); }
    int IndexOf(const TfspTaskbarTab *Tab) const;
    void MoveTab(int CurrentIndex, int NewIndex);
    void ActivateTab(int TabIndex);
    void InvalidateAllPreviews();
    // The first tab of that caption, both trimmed (null when none).
    TfspTaskbarTab *TabDaCaption(const QString &pCaption) const;

    // The main window was minimised or restored from its system menu.
    void Minimizado();
    void Restaurado();

    ITaskbarBackend *Backend() const { return FBackend.get(); }
    QWidget *MainForm() const { return FMainForm; }

    int FPreviewCacheSeconds = 120;
    TOnNeedIconicBitmap FOnNeedIconicBitmap;
    TOnNeedIconicLivePreview FOnNeedIconicLivePreview;
    std::function<void()> FOnMinimize;
    std::function<void()> FOnRestore;
    TOnTab FOnActivateTab;
    TOnTab FOnCloseTab;
    // The clock of the preview caches (tests move it).
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTimeUtc(); };

    // The backend of this desktop.
    static std::unique_ptr<ITaskbarBackend> BackendPadrao();

private:
    QPointer<QWidget> FMainForm;
    std::unique_ptr<ITaskbarBackend> FBackend;
    std::vector<std::unique_ptr<TfspTaskbarTab>> FTaskbarTabs;
    bool FActive = false;
};
