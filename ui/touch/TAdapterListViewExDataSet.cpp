#include "ui/touch/TAdapterListViewExDataSet.h"

#include "core/data/TAbsQuery.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/dataset/TFieldType.h"
#include "platform/dataset/DataSetExceptions.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace {
constexpr int kAlturaPadrao = 44;
constexpr TAlphaColor kCorSelecaoPadrao = 0xFF1E42A9;
const char *const kPropriedadeFrame = "PF_FrameClass";
const QString kNomeBarra = QStringLiteral("PF_ListViewSelectionBar");

// A scope that counts the adapter's own navigation.
struct TNavegacaoPropria
{
    int &Contador;
    explicit TNavegacaoPropria(int &c) : Contador(c) { ++Contador; }
    ~TNavegacaoPropria() { --Contador; }
};
} // namespace

// TFrameBindingCache ------------------------------------------------------------------

TFrameBindingCache::TFrameBindingCache(QObject *pFrame) : QObject(pFrame)
{
    setObjectName(QLatin1String(Nome));
}

TFrameBindingCache *TFrameBindingCache::De(QObject *pFrame)
{
    if (!pFrame)
        return nullptr;
    auto *c = dynamic_cast<TFrameBindingCache *>(
        pFrame->findChild<QObject *>(QLatin1String(Nome), Qt::FindDirectChildrenOnly));
    return c ? c : new TFrameBindingCache(pFrame);
}

void TFrameBindingCache::Configure(const QString &ABindingKey, int ACount)
{
    if (ABindingKey == FBindingKey && int(FComponents.size()) == ACount)
        return;
    FComponents.assign(ACount, nullptr);
    FKinds.assign(ACount, TKind::fbtkUnknown);
    FResolved.assign(ACount, false);
    FBindingKey = ABindingKey;
}

void TFrameBindingCache::SetTarget(int AIndex, QObject *AComponent)
{
    if (AIndex < 0 || AIndex >= int(FComponents.size()))
        return;
    FComponents[AIndex] = AComponent;
    FResolved[AIndex] = true;
    FKinds[AIndex] = KindOf(AComponent);
}

QObject *TFrameBindingCache::ComponentAt(int AIndex) const
{
    return AIndex >= 0 && AIndex < int(FComponents.size()) ? FComponents[AIndex].data() : nullptr;
}

TFrameBindingCache::TKind TFrameBindingCache::KindAt(int AIndex) const
{
    return AIndex >= 0 && AIndex < int(FKinds.size()) && FComponents[AIndex] ? FKinds[AIndex] : TKind::fbtkUnknown;
}

bool TFrameBindingCache::IsResolved(int AIndex) const
{
    // A watched control that was destroyed leaves its slot unresolved.
    return AIndex >= 0 && AIndex < int(FResolved.size()) && FResolved[AIndex]
           && (FComponents[AIndex] || FKinds[AIndex] == TKind::fbtkUnknown);
}

QString TFrameBindingCache::BuildBindingKey(const QStringList &ANames)
{
    QString chave = QString::number(ANames.size()) + QLatin1Char('|');
    for (const QString &n : ANames)
        chave += QString::number(n.size()) + QLatin1Char(':') + n + QLatin1Char('|');
    return chave;
}

TFrameBindingCache::TKind TFrameBindingCache::KindOf(const QObject *AComponent)
{
    if (dynamic_cast<const TTextView *>(AComponent))
        return TKind::fbtkTextView;
    if (qobject_cast<const QLabel *>(AComponent))
        return TKind::fbtkLabel;
    if (qobject_cast<const QLineEdit *>(AComponent))
        return TKind::fbtkCustomEdit;
    if (qobject_cast<const QPlainTextEdit *>(AComponent))
        return TKind::fbtkMemo;
    return TKind::fbtkUnknown;
}

void TFrameBindingCache::SetComponentText(QObject *AComponent, TKind AKind, const QString &AText)
{
    switch (AKind) {
    case TKind::fbtkTextView:
        static_cast<TTextView *>(AComponent)->SetText(AText);
        break;
    case TKind::fbtkLabel:
        if (auto *l = static_cast<QLabel *>(AComponent); l->text() != AText)
            l->setText(AText);
        break;
    case TKind::fbtkCustomEdit:
        if (auto *e = static_cast<QLineEdit *>(AComponent); e->text() != AText)
            e->setText(AText);
        break;
    case TKind::fbtkMemo:
        if (auto *m = static_cast<QPlainTextEdit *>(AComponent); m->toPlainText() != AText)
            m->setPlainText(AText);
        break;
    case TKind::fbtkUnknown:
        break;
    }
}

// TAdapterListViewExDataSet ---------------------------------------------------------------

TAdapterListViewExDataSet::TAdapterListViewExDataSet(TDataSet *ADataSet, const TListViewExFrameClass &AFrameClass,
                                                     const QStringList &AFieldNames,
                                                     const QStringList &AComponentNames, qreal AItemHeight)
    : FFrameClass(AFrameClass),
      FFieldNames(AFieldNames),
      FComponentNames(AComponentNames),
      FComponentCacheKey(TFrameBindingCache::BuildBindingKey(AComponentNames)),
      FItemHeight(AItemHeight)
{
    if (!AFrameClass)
        throw Exception(QStringLiteral("Classe do frame nao informada para o adapter."));
    SetDataSet(ADataSet);
}

TAdapterListViewExDataSet::~TAdapterListViewExDataSet()
{
    ResetarCaches(true);
    if (FDataSet)
        FDataSet->RemoveObserver(this);
}

void TAdapterListViewExDataSet::SetDataSet(TDataSet *ADataSet)
{
    if (FDataSet)
        FDataSet->RemoveObserver(this);
    FDataSet = ADataSet;
    if (FDataSet)
        FDataSet->AddObserver(this);
    EscolherModo();
    ResetarCaches(true);
    FSelectedIndex = -1;
    SinalizarMudanca();
}

void TAdapterListViewExDataSet::EscolherModo()
{
    if (!FCacheModeExplicit)
        FDataCacheMode = dynamic_cast<TAbsQuery *>(FDataSet) ? TListViewExDataCacheMode::dcmLazyRows
                                                             : TListViewExDataCacheMode::dcmNone;
}

QObject *TAdapterListViewExDataSet::Emissor() const
{
    return ListView();
}

bool TAdapterListViewExDataSet::EmEdicao() const
{
    return FDataSet
           && (FDataSet->State() == TDataSetState::dsEdit || FDataSet->State() == TDataSetState::dsInsert);
}

bool TAdapterListViewExDataSet::Utilizavel() const
{
    return FDataSet && FDataSet->Active() && !EmEdicao();
}

void TAdapterListViewExDataSet::DataSetEvent(TDataSet &, const TDataEventInfo &info)
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    switch (info.Event) {
    case TDataEvent::Destroying:
        FDataSet = nullptr;
        ResetarCaches(true);
        return;
    case TDataEvent::ActiveChanged:
        EscolherModo();
        ResetarCaches(true);
        SinalizarMudanca();
        return;
    case TDataEvent::LayoutChange:
    case TDataEvent::FocusControl:
        return;
    default:
        if (dynamic_cast<TAbsQuery *>(FDataSet) && Cacheado())
            return;
        ResetarCaches(false);
        SinalizarMudanca();
    }
}

void TAdapterListViewExDataSet::SinalizarMudanca()
{
    if (FInternalDataSetNavigationCount > 0)
        return;
    if (FDataPauseCount > 0 || EmEdicao()) {
        FDataChangedPending = true;
        return;
    }
    FDataChangedPending = false;
    NotifyDataChanged();
}

void TAdapterListViewExDataSet::BeginDataPause()
{
    ++FDataPauseCount;
}

void TAdapterListViewExDataSet::EndDataPause(bool ARefresh)
{
    FDataPauseCount = qMax(0, FDataPauseCount - 1);
    if (FDataPauseCount == 0 && FDataChangedPending) {
        FDataChangedPending = false;
        if (ARefresh)
            SinalizarMudanca();
    }
}

void TAdapterListViewExDataSet::ResetarCaches(bool pCampos)
{
    FRows.clear();
    FLoadedCount = 0;
    FEndReached = false;
    FLoadingPage = false;
    FCountCacheValid = false;
    FSelectedIndex = -1;
    FDataChangedPending = false;
    if (pCampos) {
        FFields.clear();
        FFieldsCacheDataSet = nullptr;
        FFieldsCacheValid = false;
    }
}

void TAdapterListViewExDataSet::Clear()
{
    FSelectedIndex = -1;
    ResetarCaches(true);
    TListAdapterBase::Clear();
}

void TAdapterListViewExDataSet::SetDataCacheMode(TListViewExDataCacheMode AMode)
{
    FCacheModeExplicit = true;
    if (AMode == FDataCacheMode)
        return;
    FDataCacheMode = AMode;
    ResetarCaches(false);
    SinalizarMudanca();
}

void TAdapterListViewExDataSet::SetPageSize(int ASize)
{
    ASize = qMax(1, ASize);
    if (ASize == FPageSize)
        return;
    FPageSize = ASize;
    ResetarCaches(false);
    SinalizarMudanca();
}

void TAdapterListViewExDataSet::SetPrefetchPercent(int APercent)
{
    FPrefetchPercent = qBound(1, APercent, 99);
}

// Position ----------------------------------------------------------------------------------

TListViewExDataSetPosition TAdapterListViewExDataSet::SalvarPosicao()
{
    ++FInternalDataSetNavigationCount;
    TListViewExDataSetPosition p;
    if (FDataSet && FDataSet->Active() && !FDataSet->IsEmpty()) {
        p.WasEof = FDataSet->Eof();
        p.RecNo = FDataSet->RecNo();
        if (!p.WasEof)
            p.Bookmark = FDataSet->GetBookmark();
    }
    if (FDataSet)
        FDataSet->DisableControls();
    return p;
}

void TAdapterListViewExDataSet::RestaurarPosicao(const TListViewExDataSetPosition &pPosicao)
{
    struct Fim
    {
        TAdapterListViewExDataSet *a;
        ~Fim()
        {
            if (a->FDataSet)
                a->FDataSet->EnableControls();
            --a->FInternalDataSetNavigationCount;
        }
    } fim{this};
    if (!FDataSet || !FDataSet->Active())
        return;
    if (!pPosicao.WasEof) {
        if (pPosicao.Bookmark != 0 && FDataSet->BookmarkValid(pPosicao.Bookmark))
            FDataSet->GotoBookmark(pPosicao.Bookmark);
    } else if (!Cacheado()) {
        FDataSet->Last();
        FDataSet->Next();
    } else if (pPosicao.RecNo > 0) {
        FDataSet->SetRecNo(pPosicao.RecNo);
        if (!FDataSet->Eof())
            FDataSet->Next();
    }
}

bool TAdapterListViewExDataSet::MoverPara(int i)
{
    if (!FDataSet || !FDataSet->Active() || FDataSet->IsEmpty() || i < 0)
        return false;
    if (Cacheado() && i >= FLoadedCount)
        return false;
    if (!Cacheado() && FCountCacheValid && FCountCache < i + 1)
        return false;
    FDataSet->SetRecNo(i + 1);
    return FDataSet->RecNo() == i + 1 && !FDataSet->Eof();
}

// Counting and reading ------------------------------------------------------------------------

int TAdapterListViewExDataSet::GetCount()
{
    switch (FDataCacheMode) {
    case TListViewExDataCacheMode::dcmLazyRows:
        if (!FCountCacheValid)
            LerProximaPagina();
        return FLoadedCount;
    case TListViewExDataCacheMode::dcmFull:
        if (!FCountCacheValid)
            LerTudo();
        return FLoadedCount;
    case TListViewExDataCacheMode::dcmNone:
        break;
    }
    if (FCountCacheValid)
        return FCountCache;
    if (!FDataSet || !FDataSet->Active() || FDataSet->IsEmpty())
        FCountCache = 0;
    else if (dynamic_cast<TMemTable *>(FDataSet) || EmEdicao())
        FCountCache = FDataSet->RecordCount(); // counted without moving the cursor
    else {
        const TListViewExDataSetPosition p = SalvarPosicao();
        try {
            FDataSet->Last();
            FCountCache = FDataSet->RecordCount();
        } catch (...) {
            RestaurarPosicao(p);
            throw;
        }
        RestaurarPosicao(p);
    }
    FCountCacheValid = true;
    return FCountCache;
}

void TAdapterListViewExDataSet::ResolverCampos()
{
    if (FFieldsCacheValid && FFieldsCacheDataSet == FDataSet && int(FFields.size()) == FFieldNames.size())
        return;
    FFields.clear();
    for (const QString &nome : FFieldNames)
        FFields.push_back(nome.trimmed().isEmpty() || !FDataSet ? nullptr : FDataSet->FindField(nome.trimmed()));
    FFieldsCacheDataSet = FDataSet;
    FFieldsCacheValid = true;
}

QStringList TAdapterListViewExDataSet::ValoresAtuais()
{
    ResolverCampos();
    QStringList valores;
    for (TField *f : FFields)
        valores << (f && !f->IsNull() ? f->DisplayText() : QString());
    return valores;
}

void TAdapterListViewExDataSet::LerLinha(int i)
{
    if (int(FRows.size()) <= i)
        FRows.resize(i + 1);
    FRows[i] = ValoresAtuais();
}

bool TAdapterListViewExDataSet::LerProximaPagina()
{
    if (FDataCacheMode != TListViewExDataCacheMode::dcmLazyRows || FEndReached || FLoadingPage || !Utilizavel())
        return false;
    FLoadingPage = true;
    const int antes = FLoadedCount;
    const TListViewExDataSetPosition p = SalvarPosicao();
    try {
        if (FLoadedCount > 0) {
            const int alvo = FLoadedCount + 1;
            FDataSet->SetRecNo(alvo);
            if (FDataSet->Eof() || FDataSet->RecNo() != alvo)
                throw EDatabaseError(QStringLiteral("Nao foi possivel posicionar no registro %1.").arg(alvo));
        } else {
            FDataSet->First();
        }
        for (int n = 0; n < FPageSize && !FDataSet->Eof(); ++n) {
            LerLinha(FLoadedCount);
            ++FLoadedCount;
            FDataSet->Next();
        }
        FEndReached = FDataSet->Eof();
        FCountCache = FLoadedCount;
        FCountCacheValid = true;
    } catch (...) {
        RestaurarPosicao(p);
        FLoadingPage = false;
        throw;
    }
    RestaurarPosicao(p);
    FLoadingPage = false;
    return FLoadedCount > antes;
}

void TAdapterListViewExDataSet::LerTudo()
{
    if (!Utilizavel())
        return;
    FRows.clear();
    FLoadedCount = 0;
    FLoadingPage = true;
    const TListViewExDataSetPosition p = SalvarPosicao();
    try {
        for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next()) {
            if (int(FRows.capacity()) <= FLoadedCount)
                FRows.reserve(FRows.capacity() + FPageSize);
            LerLinha(FLoadedCount++);
        }
        FRows.resize(FLoadedCount);
        FEndReached = true;
        FCountCache = FLoadedCount;
        FCountCacheValid = true;
    } catch (...) {
        RestaurarPosicao(p);
        FLoadingPage = false;
        throw;
    }
    RestaurarPosicao(p);
    FLoadingPage = false;
}

bool TAdapterListViewExDataSet::NeedsMoreItems(int ALastVisibleIndex)
{
    if (FDataCacheMode != TListViewExDataCacheMode::dcmLazyRows || FEndReached || FLoadingPage || FLoadedCount == 0)
        return false;
    const int margem = qMax(1, FPageSize * (100 - FPrefetchPercent) / 100);
    return ALastVisibleIndex >= FLoadedCount - margem;
}

void TAdapterListViewExDataSet::LoadMoreItems()
{
    if (LerProximaPagina())
        SinalizarMudanca();
}

// Selection ----------------------------------------------------------------------------------

bool TAdapterListViewExDataSet::SelectItem(int AIndex)
{
    if (!Utilizavel() || FDataSet->IsEmpty() || AIndex < 0 || AIndex >= GetCount())
        return false;
    TNavegacaoPropria nav(FInternalDataSetNavigationCount);
    return MoverPara(AIndex);
}

void TAdapterListViewExDataSet::SetSelectedIndex(int AIndex)
{
    FSelectedIndex = AIndex >= 0 && AIndex < GetCount() ? AIndex : -1;
    SinalizarMudanca();
}

TAlphaColor TAdapterListViewExDataSet::CorSelecao() const
{
    const TAlphaColor c = TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo"));
    return c != 0 ? c : kCorSelecaoPadrao;
}

// Views and frames ----------------------------------------------------------------------------

int TAdapterListViewExDataSet::ItemDefaultHeight()
{
    if (FItemHeight > 0)
        return qRound(FItemHeight);
    if (FAlturaFrame == 0) {
        // The list lays its rows out before it asks for the first one: a
        // frame made once tells their height.
        const std::unique_ptr<QWidget> amostra(FFrameClass.Criar(nullptr));
        FAlturaFrame = amostra && amostra->testAttribute(Qt::WA_Resized) && amostra->height() > 0 ? amostra->height()
                                                                                                  : -1;
    }
    return FAlturaFrame > 0 ? FAlturaFrame : kAlturaPadrao;
}

QWidget *TAdapterListViewExDataSet::FrameDaView(QWidget *pView) const
{
    if (!pView)
        return nullptr;
    for (QWidget *w : pView->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->property(kPropriedadeFrame).toString() == FFrameClass.Nome)
            return w;
    return nullptr;
}

QWidget *TAdapterListViewExDataSet::GetView(int pIndice, QWidget *pReciclada, QWidget *pPai)
{
    QWidget *view = dynamic_cast<TViewGroup *>(pReciclada);
    if (!view) {
        auto *grupo = new TViewGroup(pPai);
        grupo->setFocusPolicy(Qt::NoFocus);
        auto *layout = new QVBoxLayout(grupo);
        layout->setContentsMargins(0, 0, 0, 0);
        QWidget *frame = FFrameClass.Criar(grupo);
        frame->setProperty(kPropriedadeFrame, FFrameClass.Nome);
        frame->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(frame);
        grupo->resize(pPai ? pPai->width() : frame->width(), ItemDefaultHeight());
        auto *barra = new TRectangle(grupo);
        barra->setObjectName(kNomeBarra);
        barra->setAttribute(Qt::WA_TransparentForMouseEvents);
        barra->hide();
        TPF_InterfaceFMX::SetupInterfacePDV(grupo);
        view = grupo;
    }
    VincularFrame(FrameDaView(view), pIndice);
    AtualizarBarra(view, pIndice);
    return view;
}

void TAdapterListViewExDataSet::AtualizarBarra(QWidget *pView, int i)
{
    auto *barra = dynamic_cast<TRectangle *>(pView->findChild<QObject *>(kNomeBarra, Qt::FindDirectChildrenOnly));
    if (!barra)
        return;
    barra->SetFundo(CorSelecao());
    barra->setGeometry(0, 0, 4, qMax(pView->height(), ItemDefaultHeight()));
    barra->setVisible(i == FSelectedIndex && i >= 0);
    if (barra->isVisibleTo(pView))
        barra->raise();
}

void TAdapterListViewExDataSet::LimparFrame(QWidget *pFrame)
{
    AplicarValores(pFrame, QStringList());
}

void TAdapterListViewExDataSet::AplicarValores(QWidget *pFrame, const QStringList &pValores)
{
    TFrameBindingCache *cache = TFrameBindingCache::De(pFrame);
    cache->Configure(FComponentCacheKey, int(FComponentNames.size()));
    ResolverCampos();
    for (int i = 0; i < FComponentNames.size(); ++i) {
        if (!cache->IsResolved(i)) {
            const QString nome = FComponentNames.at(i).trimmed();
            QObject *alvo = nullptr;
            if (!nome.isEmpty()) {
                alvo = pFrame->findChild<QObject *>(nome, Qt::FindDirectChildrenOnly);
                if (!alvo && pFrame->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                    alvo = pFrame;
                if (!alvo)
                    for (QWidget *w : pFrame->findChildren<QWidget *>())
                        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0) {
                            alvo = w;
                            break;
                        }
            }
            cache->SetTarget(i, alvo);
        }
        QObject *alvo = cache->ComponentAt(i);
        if (!alvo)
            continue;
        const TFrameBindingCache::TKind tipo = cache->KindAt(i);
        TField *campo = i < int(FFields.size()) ? FFields[i] : nullptr;
        if (campo && IsNumericType(campo->DataType()) && !pValores.isEmpty()) {
            if (tipo == TFrameBindingCache::TKind::fbtkTextView)
                static_cast<TTextView *>(alvo)->SetGravidade(Qt::AlignRight | Qt::AlignVCenter);
            else if (tipo == TFrameBindingCache::TKind::fbtkLabel)
                static_cast<QLabel *>(alvo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        TFrameBindingCache::SetComponentText(alvo, tipo, i < pValores.size() ? pValores.at(i) : QString());
    }
}

void TAdapterListViewExDataSet::VincularFrame(QWidget *pFrame, int i)
{
    if (!pFrame)
        return;
    if (!Utilizavel() || i < 0 || i >= GetCount()) {
        LimparFrame(pFrame);
        return;
    }
    if (Cacheado()) {
        if (i >= FLoadedCount || i >= int(FRows.size())) {
            LimparFrame(pFrame);
            return;
        }
        const QStringList valores = FRows[i];
        AplicarValores(pFrame, valores);
        if (OnBindCachedView)
            OnBindCachedView(Emissor(), FFieldNames, valores, pFrame, i);
        if (OnBindView) {
            const TListViewExDataSetPosition p = SalvarPosicao();
            try {
                if (MoverPara(i))
                    OnBindView(Emissor(), FDataSet, pFrame, i);
            } catch (...) {
                RestaurarPosicao(p);
                throw;
            }
            RestaurarPosicao(p);
        }
        return;
    }
    const TListViewExDataSetPosition p = SalvarPosicao();
    try {
        if (MoverPara(i)) {
            const QStringList valores = ValoresAtuais();
            AplicarValores(pFrame, valores);
            if (OnBindCachedView)
                OnBindCachedView(Emissor(), FFieldNames, valores, pFrame, i);
            if (OnBindView)
                OnBindView(Emissor(), FDataSet, pFrame, i);
        } else {
            LimparFrame(pFrame);
        }
    } catch (...) {
        RestaurarPosicao(p);
        throw;
    }
    RestaurarPosicao(p);
}

void TAdapterListViewExDataSet::RefreshItem(int AIndex)
{
    if (QWidget *frame = VisibleFrame(AIndex))
        VincularFrame(frame, AIndex);
}

QWidget *TAdapterListViewExDataSet::VisibleFrame(int AIndex) const
{
    return ListView() ? FrameDaView(ListView()->ItemView(AIndex)) : nullptr;
}
