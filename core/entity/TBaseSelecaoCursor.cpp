#include "core/entity/TBaseSelecaoCursor.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsLoader.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "core/data/TPF_DataBase.h"
#include "core/data/TAbsDtSrc.h"
#include "core/entity/TSQLPaginacao.h"

#include <memory>

namespace {

TBaseSelecaoPaginada::TFabricaAvisoPagina &FabricaAvisoSelecao()
{
    static TBaseSelecaoPaginada::TFabricaAvisoPagina fabrica;
    return fabrica;
}

} // namespace

TBaseSelecaoCursor::TBaseSelecaoCursor(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FDtSet = new TDtSetTemp(this);
    FDtSrc = new TAbsDtSrc(this);
}

TBaseSelecaoCursor::~TBaseSelecaoCursor() = default;

void TBaseSelecaoCursor::AfterConstruction()
{
    FSelecionadoCount = 0;
    FEmptyDtSetBeforeLoad = true;
    FDtSrc->SetDataSet(FDtSet);
    FDtSet->FieldDefs().Add(QString::fromLatin1(CampoSelecionado), TFieldType::ftBoolean);
    FDtSet->CreateDataSet();
    TField *sel = FDtSet->FieldByName(QString::fromLatin1(CampoSelecionado));
    sel->OnChange = [this](TField &f) { SelecionadoOnChange(f); };
    // A new row starts unticked without counting as an untick.
    TDataSetNotifyEvent anterior = FDtSet->OnNewRecord;
    FDtSet->OnNewRecord = [this, sel, anterior](TDataSet &ds) {
        TField::TFieldNotifyEvent handler = std::move(sel->OnChange);
        sel->OnChange = nullptr;
        sel->SetAsBoolean(false);
        sel->OnChange = std::move(handler);
        if (anterior)
            anterior(ds);
    };
    FDtSet->BeforeDelete = [this](TDataSet &) {
        if (RegistroSelecionado())
            MarcaDesmarca();
    };
}

TField *TBaseSelecaoCursor::Campo(const QString &pFieldName)
{
    return FDtSet->FindField(pFieldName);
}

void TBaseSelecaoCursor::AvisaContagem(int pOld, int pNew)
{
    if (OnCountChange)
        OnCountChange(this, pOld, pNew);
}

void TBaseSelecaoCursor::SetSelecionadoCount(int pCount)
{
    const int antes = FSelecionadoCount;
    FSelecionadoCount = pCount;
    AvisaContagem(antes, pCount);
}

void TBaseSelecaoCursor::SelecionadoOnChange(TField &Sender)
{
    if (!Sender.IsNull() && Sender.AsBoolean())
        SetSelecionadoCount(FSelecionadoCount + 1);
    else if (FSelecionadoCount >= 1)
        SetSelecionadoCount(FSelecionadoCount - 1);
    else
        AvisaContagem(0, 0);
}

void TBaseSelecaoCursor::Abrir()
{
    Fechar();
}

void TBaseSelecaoCursor::LoadFromDB()
{
    FDtSet->ClearIndex();
    const QString sql = RetornaSQL();
    if (FEmptyDtSetBeforeLoad)
        Fechar();
    TAbsLoader::LoadToDtSetPreparado(sql, *FDtSet, Transaction());
    AvisaContagem(FSelecionadoCount, FSelecionadoCount);
}

void TBaseSelecaoCursor::Fechar()
{
    FDtSet->ClearIndex();
    FSelecionadoCount = 0;
    FDtSet->EmptyDataSet();
    LimpaFiltro();
    AvisaContagem(0, 0);
}

void TBaseSelecaoCursor::MarcaDesmarca()
{
    if (FDtSet->IsEmpty())
        return;
    TField *sel = FDtSet->FieldByName(QString::fromLatin1(CampoSelecionado));
    const bool atual = !sel->IsNull() && sel->AsBoolean();
    FDtSet->Edit();
    sel->SetAsBoolean(!atual);
    FDtSet->Post();
}

void TBaseSelecaoCursor::MarcaDesmarcaTodos(bool pEnabled)
{
    TField *sel = FDtSet->FieldByName(QString::fromLatin1(CampoSelecionado));
    FDtSet->DisableControls();
    try {
        for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
            if ((!sel->IsNull() && sel->AsBoolean()) != pEnabled)
                MarcaDesmarca();
    } catch (...) {
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->EnableControls();
}

bool TBaseSelecaoCursor::RegistroSelecionado() const
{
    if (FDtSet->IsEmpty())
        return false;
    TField *sel = FDtSet->FieldByName(QString::fromLatin1(CampoSelecionado));
    return !sel->IsNull() && sel->AsBoolean();
}

void TBaseSelecaoCursor::Filtrar(TBaseSelecaoFiltrar pFiltro)
{
    FDtSet->SetFiltered(false);
    QString texto;
    if (pFiltro == TBaseSelecaoFiltrar::BsSelFltr_Selecionados)
        texto = QStringLiteral("Selecionado = 'true'");
    else if (pFiltro == TBaseSelecaoFiltrar::BsSelFltr_NaoSelecionados)
        texto = QStringLiteral("Selecionado = 'false'");
    FDtSet->SetFilter(texto);
    if (!texto.isEmpty())
        FDtSet->SetFiltered(true);
}

// ---- paged selection

void TBaseSelecaoPaginada::SetFabricaAvisoPagina(TFabricaAvisoPagina pFabrica)
{
    FabricaAvisoSelecao() = std::move(pFabrica);
}

TBaseSelecaoPaginada::TBaseSelecaoPaginada(QObject *AOwner, TAbsDataBase *pBase) : TBaseSelecaoCursor(AOwner, pBase)
{
    FQuery = new TAbsQuery(this);
    FPaginacaoAtiva = AOwner && AOwner->isWidgetType();
    FDtSet->AddAfterScrollListener([this](TDataSet &ds) { VerificaProximaPagina(ds); });
}

TBaseSelecaoPaginada::~TBaseSelecaoPaginada()
{
    try {
        FQuery->Close();
    } catch (...) {
    }
}

void TBaseSelecaoPaginada::AfterConstruction()
{
    TBaseSelecaoCursor::AfterConstruction();
    if (Owner() && Owner()->isWidgetType() && FabricaAvisoSelecao())
        FabricaAvisoSelecao()(*this, Owner());
}

void TBaseSelecaoPaginada::SelecionadoOnChange(TField &Sender)
{
    // While a page arrives only rows that come ticked count.
    if (FPaginacaoCarregando && (Sender.IsNull() || !Sender.AsBoolean()))
        return;
    TBaseSelecaoCursor::SelecionadoOnChange(Sender);
}

QString TBaseSelecaoPaginada::SQLPaginado(const QString &pSQL, int pFirst, int pSkip)
{
    return TSQLPaginacao::SQLPaginado(pSQL, pFirst, pSkip);
}

QString TBaseSelecaoPaginada::SQLContagem(const QString &pSQL)
{
    return TSQLPaginacao::SQLContagemSubSelect(pSQL);
}

void TBaseSelecaoPaginada::ExecutaAntes(const QString &pSQL)
{
    const QString s = pSQL.trimmed();
    const int abre = s.indexOf(QStringLiteral("/*<executar_antes>"), 0, Qt::CaseInsensitive);
    const int fecha = s.indexOf(QString::fromLatin1(TSQLPaginacao::MarcadorFim), 0, Qt::CaseInsensitive);
    if (abre < 0 || fecha < abre)
        return;
    const int inicio = abre + int(qstrlen("/*<executar_antes>"));
    const QString pre = s.mid(inicio, fecha - inicio);
    if (!pre.trimmed().isEmpty())
        DataBase()->ExecuteSQL(Transaction(), pre);
}

void TBaseSelecaoPaginada::AnexaRegistros(int &pCount)
{
    pCount = 0;
    TBookmark marca = 0;
    if (FDtSet->Active() && !FDtSet->IsEmpty())
        marca = FDtSet->GetBookmark();
    FDtSet->DisableControls();
    FDtSet->SetStatus(TDtSetStatus::DtSetSt_Loading);
    auto fim = [&]() {
        // Back to browsing first: switching its row filter on moves to the
        // first row, which must not undo the return to the user's row.
        FDtSet->SetStatus(TDtSetStatus::DtSetSt_Browsing);
        if (marca && FDtSet->BookmarkValid(marca))
            FDtSet->GotoBookmark(marca);
        else if (!FDtSet->IsEmpty())
            FDtSet->First();
        FDtSet->EnableControls();
    };
    try {
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
            FDtSet->Append();
            TPF_DataBase::SendDtSetToDtSet(*FQuery, *FDtSet);
            FDtSet->Post();
            ++pCount;
        }
    } catch (...) {
        try {
            if (FDtSet->State() == TDataSetState::dsInsert)
                FDtSet->Cancel();
            fim();
        } catch (...) {
        }
        throw;
    }
    fim();
}

bool TBaseSelecaoPaginada::AtualizaPaginacao(int pCount)
{
    FPaginacaoOffset += pCount;
    FPaginacaoUltimaPagina = pCount < FPaginacaoTamanho;
    return FPaginacaoUltimaPagina;
}

void TBaseSelecaoPaginada::CarregaProximaPagina()
{
    if (!PodeCarregarPagina())
        return;
    FPaginacaoCarregando = true;
    auto fim = [this]() {
        FPaginacaoCarregando = false;
        if (OnAfterCarregarProximaPagina)
            OnAfterCarregarProximaPagina(this);
    };
    try {
        Transaction()->EmTransacao([this]() {
            if (OnBeforeCarregarProximaPagina)
                OnBeforeCarregarProximaPagina(this);
            if (FPaginacaoOffset == 0)
                ExecutaAntes(FSQLPaginacaoBase);
            FQuery->Close();
            FQuery->SQL().SetText(SQLPaginado(FSQLPaginacaoBase, FPaginacaoTamanho, FPaginacaoOffset));
            FQuery->Open();
            int n = 0;
            AnexaRegistros(n);
            AtualizaPaginacao(n);
        });
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TBaseSelecaoPaginada::CarregaTodos()
{
    FPaginacaoCarregando = true;
    try {
        Transaction()->EmTransacao([this]() {
            ExecutaAntes(FSQLPaginacaoBase);
            FQuery->Close();
            FQuery->SQL().SetText(FSQLPaginacaoBase);
            FQuery->Open();
            int n = 0;
            AnexaRegistros(n);
            FPaginacaoOffset = n;
            FPaginacaoUltimaPagina = true;
        });
    } catch (...) {
        FPaginacaoCarregando = false;
        throw;
    }
    FPaginacaoCarregando = false;
}

void TBaseSelecaoPaginada::VerificaProximaPagina(TDataSet &DataSet)
{
    if (PodeCarregarPagina() && !FPercorrendo && PertoDoFim(DataSet))
        CarregaProximaPagina();
}

void TBaseSelecaoPaginada::CarregarTodasPaginas()
{
    while (FPaginacaoAtiva && !FPaginacaoUltimaPagina) {
        const int antes = FPaginacaoOffset;
        CarregaProximaPagina();
        if (FPaginacaoOffset == antes && !FPaginacaoUltimaPagina)
            break; // nothing moved: never spin
    }
}

void TBaseSelecaoPaginada::LoadFromDB()
{
    const QString sql = RetornaSQL();
    if (FEmptyDtSetBeforeLoad)
        Fechar();
    FDtSet->ClearIndex();
    ReiniciaPaginacao(sql);
    if (FPaginacaoAtiva)
        CarregaProximaPagina();
    else
        CarregaTodos();
    if (OnAfterFirstOpen)
        OnAfterFirstOpen(this);
    AvisaContagem(FSelecionadoCount, FSelecionadoCount);
}

void TBaseSelecaoPaginada::Fechar()
{
    FPaginacaoCarregando = true;
    try {
        TBaseSelecaoCursor::Fechar();
    } catch (...) {
        FPaginacaoCarregando = false;
        throw;
    }
    FPaginacaoCarregando = false;
    FQuery->Close();
    FQuery->SQL().Clear();
    FSQLPaginacaoBase.clear();
    FPaginacaoOffset = 0;
    FPaginacaoUltimaPagina = false;
}

void TBaseSelecaoPaginada::MarcaDesmarcaTodos(bool pEnabled)
{
    if (pEnabled)
        CarregarTodasPaginas();
    // Walking the rows must not read more pages: the walk covers what is
    // loaded (everything, when ticking).
    FPercorrendo = true;
    try {
        TBaseSelecaoCursor::MarcaDesmarcaTodos(pEnabled);
    } catch (...) {
        FPercorrendo = false;
        throw;
    }
    FPercorrendo = false;
}

int TBaseSelecaoPaginada::QuantidadeRegistros()
{
    QString sql = FSQLPaginacaoBase;
    if (sql.trimmed().isEmpty())
        sql = FQuery->SQL().Text();
    if (sql.trimmed().isEmpty())
        sql = RetornaSQL();
    return ContaRegistros(Transaction(), SQLContagem(sql));
}
