#pragma once
// Feeds a touch list view from a dataset: one row per record, each shown by
// a frame the caller designs, whose named controls receive the display
// texts of chosen fields (field i feeds control i). It follows the dataset
// through its change notifications, counts and caches rows, puts the
// dataset back where it was after each of its own reads, loads a query's
// rows page by page as the user nears the end, marks the selected row with
// a coloured bar, and lets the caller finish each row in two bind events.
// A dataset being edited is never moved: its changes wait for the post or
// the cancel. Main thread only.

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TDataSetObserver.h"
#include "platform/fmx/TKelvorFMXListView.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class TField;

enum class TListViewExDataCacheMode : int
{
    dcmNone = 0,     // every row read from the dataset when shown
    dcmLazyRows = 1, // rows read page by page into the cache
    dcmFull = 2,     // every row read into the cache at once
};

// The frame of a row: a name that marks frames of this kind and how to make one.
struct TListViewExFrameClass
{
    QString Nome;
    std::function<QWidget *(QWidget *pPai)> Criar;
    explicit operator bool() const { return bool(Criar); }
};

struct TListViewExDataSetPosition
{
    TBookmark Bookmark = 0;
    int RecNo = -1;
    bool WasEof = false;
};

// The controls of a frame that receive the texts, found once by name.
class TFrameBindingCache : public QObject
{
public:
    enum class TKind
    {
        fbtkUnknown,
        fbtkTextView,
        fbtkLabel,
        fbtkCustomEdit,
        fbtkMemo,
    };
    static constexpr const char *Nome = "PF_ListViewBindingCache";

    explicit TFrameBindingCache(QObject *pFrame);
    // The frame's cache, made on first use.
    static TFrameBindingCache *De(QObject *pFrame);

    void Configure(const QString &ABindingKey, int ACount);
    void SetTarget(int AIndex, QObject *AComponent);
    QObject *ComponentAt(int AIndex) const;
    TKind KindAt(int AIndex) const;
    bool IsResolved(int AIndex) const;

    static QString BuildBindingKey(const QStringList &ANames);
    static TKind KindOf(const QObject *AComponent);
    static void SetComponentText(QObject *AComponent, TKind AKind, const QString &AText);

private:
    QString FBindingKey;
    std::vector<QPointer<QObject>> FComponents;
    std::vector<TKind> FKinds;
    std::vector<bool> FResolved;
};

class TAdapterListViewExDataSet : public TListAdapterBase,
                                  public IKelvorIncrementalListAdapter,
                                  private TDataSetObserver
{
public:
    using TBindEvent = std::function<void(QObject *Sender, TDataSet *ADataSet, QWidget *AFrame, int AIndex)>;
    using TCachedBindEvent = std::function<void(QObject *Sender, const QStringList &AFieldNames,
                                                const QStringList &AValues, QWidget *AFrame, int AIndex)>;

    // Raises "Classe do frame nao informada para o adapter." without a frame class.
    TAdapterListViewExDataSet(TDataSet *ADataSet, const TListViewExFrameClass &AFrameClass,
                              const QStringList &AFieldNames, const QStringList &AComponentNames, qreal AItemHeight);
    ~TAdapterListViewExDataSet() override;

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *ADataSet);

    int GetCount() override;
    int ItemDefaultHeight() override;
    QWidget *GetView(int pIndice, QWidget *pReciclada, QWidget *pPai) override;
    bool NeedsMoreItems(int ALastVisibleIndex) override;
    void LoadMoreItems() override;

    // Moves the dataset to row AIndex and leaves it there.
    bool SelectItem(int AIndex);
    int SelectedIndex() const { return FSelectedIndex; }
    // An index outside the rows clears the selection.
    void SetSelectedIndex(int AIndex);
    void RefreshItem(int AIndex);
    // The frame of a visible row, nullptr otherwise.
    QWidget *VisibleFrame(int AIndex) const;
    void BeginDataPause();
    void EndDataPause(bool ARefresh = true);
    void Clear() override;

    TListViewExDataCacheMode DataCacheMode() const { return FDataCacheMode; }
    void SetDataCacheMode(TListViewExDataCacheMode AMode);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int ASize);
    int PrefetchPercent() const { return FPrefetchPercent; }
    void SetPrefetchPercent(int APercent);
    int LoadedCount() const { return FLoadedCount; }
    bool EndReached() const { return FEndReached; }

    TBindEvent OnBindView;
    TCachedBindEvent OnBindCachedView;

    // The frame inside a row view.
    QWidget *FrameDaView(QWidget *pView) const;

private:
    void DataSetEvent(TDataSet &dataSet, const TDataEventInfo &info) override;
    void EscolherModo();
    bool Cacheado() const { return FDataCacheMode != TListViewExDataCacheMode::dcmNone; }
    bool EmEdicao() const;
    bool Utilizavel() const;
    void SinalizarMudanca();
    void ResetarCaches(bool pCampos);
    TListViewExDataSetPosition SalvarPosicao();
    void RestaurarPosicao(const TListViewExDataSetPosition &pPosicao);
    bool MoverPara(int i);
    void ResolverCampos();
    QStringList ValoresAtuais();
    void LerLinha(int i);
    bool LerProximaPagina();
    void LerTudo();
    void VincularFrame(QWidget *pFrame, int i);
    void LimparFrame(QWidget *pFrame);
    void AplicarValores(QWidget *pFrame, const QStringList &pValores);
    void AtualizarBarra(QWidget *pView, int i);
    TAlphaColor CorSelecao() const;
    QObject *Emissor() const;

    TDataSet *FDataSet = nullptr;
    TListViewExFrameClass FFrameClass;
    QStringList FFieldNames;
    QStringList FComponentNames;
    QString FComponentCacheKey;
    qreal FItemHeight;
    int FAlturaFrame = 0;

    bool FCacheModeExplicit = false;
    TListViewExDataCacheMode FDataCacheMode = TListViewExDataCacheMode::dcmNone;
    int FCountCache = 0;
    bool FCountCacheValid = false;
    bool FDataChangedPending = false;
    int FDataPauseCount = 0;
    int FInternalDataSetNavigationCount = 0;
    std::vector<TField *> FFields;
    TDataSet *FFieldsCacheDataSet = nullptr;
    bool FFieldsCacheValid = false;
    bool FEndReached = false;
    int FLoadedCount = 0;
    bool FLoadingPage = false;
    int FPageSize = 100;
    int FPrefetchPercent = 70;
    std::vector<QStringList> FRows;
    int FSelectedIndex = -1;
};
