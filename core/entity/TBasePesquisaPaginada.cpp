#include "core/entity/TBasePesquisaPaginada.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/data/TAbsDtSrc.h"
#include "core/entity/TSQLPaginacao.h"

#include <memory>

namespace {

TBasePesquisaPaginada::TFabricaAvisoPagina &FabricaAviso()
{
    static TBasePesquisaPaginada::TFabricaAvisoPagina fabrica;
    return fabrica;
}

} // namespace

void TBasePesquisaPaginada::SetFabricaAvisoPagina(TFabricaAvisoPagina pFabrica)
{
    FabricaAviso() = std::move(pFabrica);
}

TBasePesquisaPaginada::TBasePesquisaPaginada(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaCursor(AOwner, pBase)
{
    FDtSetPaginado = new TAbsDataSetPaginado(this);
    FDtSetPaginado->AddAfterScrollListener([this](TDataSet &ds) { VerificaProximaPagina(ds); });
    FPaginacaoAtiva = AOwner && AOwner->isWidgetType();
}

TBasePesquisaPaginada::~TBasePesquisaPaginada() = default;

void TBasePesquisaPaginada::AfterConstruction()
{
    TBasePesquisaCursor::AfterConstruction();
    FDtSrc->SetDataSet(FDtSetPaginado);
    if (Owner() && Owner()->isWidgetType() && FabricaAviso())
        FabricaAviso()(*this, Owner());
}

TField *TBasePesquisaPaginada::Campo(const QString &pFieldName)
{
    return FDtSetPaginado->FieldByName(pFieldName);
}

QString TBasePesquisaPaginada::SQLPaginado(const QString &pSQL, int pFirst, int pSkip)
{
    return TSQLPaginacao::SQLPaginado(pSQL, pFirst, pSkip);
}

QString TBasePesquisaPaginada::SQLContagem(const QString &pSQL)
{
    return TSQLPaginacao::SQLContagem(pSQL);
}

void TBasePesquisaPaginada::ExecutaAntes(const QString &pSQL)
{
    ExecutaPreStatement(pSQL);
}

void TBasePesquisaPaginada::CriaDtSetPaginado()
{
    FDtSetPaginado->Close();
    FDtSetPaginado->FieldDefs().Clear();
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        TField *f = FQuery->Fields(i);
        FDtSetPaginado->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
    }
    FDtSetPaginado->CreateDataSet();
    FDtSrc->SetDataSet(FDtSetPaginado);
}

void TBasePesquisaPaginada::MapeiaCampos()
{
    // The memory table's columns are the query's, by name and type: matched
    // once per page instead of once per row.
    FMapaCampos.clear();
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        TField *origem = FQuery->Fields(i);
        if (TField *destino = FDtSetPaginado->FindField(origem->FieldName()))
            FMapaCampos.append(qMakePair(origem, destino));
    }
}

void TBasePesquisaPaginada::CopiaLinha()
{
    FDtSetPaginado->Append();
    for (const auto &[origem, destino] : FMapaCampos)
        destino->SetValue(origem->Value());
    FDtSetPaginado->Post();
}

int TBasePesquisaPaginada::CarregaPagina()
{
    const int linha = FDtSetPaginado->Active() ? FDtSetPaginado->RecNo() : 0;
    FQuery->Close();
    FQuery->SQL().SetText(SQLPaginado(FSQLPaginacaoBase, FPaginacaoTamanho, FPaginacaoOffset));
    FQuery->Open();
    if (!FDtSetPaginado->Active())
        CriaDtSetPaginado();
    return CopiaResultado([this, linha](int lidas) {
        FPaginacaoOffset += lidas;
        FPaginacaoUltimaPagina = lidas < FPaginacaoTamanho;
        const int total = FDtSetPaginado->RecordCount();
        if (linha > 0 && linha <= total)
            FDtSetPaginado->SetRecNo(linha);
        else if (total > 0)
            FDtSetPaginado->First();
    });
}

int TBasePesquisaPaginada::CopiaResultado(const std::function<void(int pLidas)> &pPosiciona)
{
    MapeiaCampos();
    int lidas = 0;
    FDtSetPaginado->BeginLoading();
    FDtSetPaginado->DisableControls();
    try {
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
            ++lidas;
            if (!OnFiltroDinamico || OnFiltroDinamico(*FQuery))
                CopiaLinha();
        }
        pPosiciona(lidas);
    } catch (...) {
        FDtSetPaginado->EnableControls();
        FDtSetPaginado->EndLoading();
        throw;
    }
    FDtSetPaginado->EnableControls();
    FDtSetPaginado->EndLoading();
    return lidas;
}

void TBasePesquisaPaginada::CarregaProximaPagina()
{
    if (!PodeCarregarPagina())
        return;
    FPaginacaoCarregando = true;
    try {
        Transaction()->EmTransacao([this]() {
            if (OnBeforeCarregarProximaPagina)
                OnBeforeCarregarProximaPagina(this);
            FRecontagem = FDtSetPaginado->Active() ? FDtSetPaginado->RecordCount() : 0;
            CarregaPagina();
            while (!FPaginacaoUltimaPagina && (FDtSetPaginado->Filtered() || OnFiltroDinamico) &&
                   double(FPaginacaoTamanho) / 2.0 >= double(FDtSetPaginado->RecordCount() - FRecontagem))
                CarregaPagina();
        });
    } catch (...) {
        FPaginacaoCarregando = false;
        if (OnAfterCarregarProximaPagina)
            OnAfterCarregarProximaPagina(this);
        throw;
    }
    FPaginacaoCarregando = false;
    if (OnAfterCarregarProximaPagina)
        OnAfterCarregarProximaPagina(this);
}

void TBasePesquisaPaginada::VerificaProximaPagina(TDataSet &DataSet)
{
    if (PodeCarregarPagina() && PertoDoFim(DataSet))
        CarregaProximaPagina();
}

void TBasePesquisaPaginada::CarregaTodos()
{
    Transaction()->EmTransacao([this]() {
        FQuery->Close();
        FQuery->SQL().SetText(FSQLPaginacaoBase);
        FQuery->Open();
        CriaDtSetPaginado();
        CopiaResultado([this](int lidas) {
            FPaginacaoOffset = lidas;
            FPaginacaoUltimaPagina = true;
            FDtSetPaginado->First();
        });
    });
}

void TBasePesquisaPaginada::AbreCom(const QString &pSQL)
{
    SetInLoading(true);
    FQuery->DisableControls();
    FDtSetPaginado->DisableControls();
    auto fim = [this]() {
        LimpaFiltro();
        FDtSrc->SetDataSet(FDtSetPaginado);
        FQuery->EnableControls();
        FDtSetPaginado->EnableControls();
        SetInLoading(false);
    };
    try {
        Fechar(false);
        Transaction()->StartTransaction();
        try {
            ReiniciaPaginacao(pSQL);
            // Once per search, not once per page.
            ExecutaAntes(FSQLPaginacaoBase);
            if (FPaginacaoAtiva)
                CarregaProximaPagina();
            else
                CarregaTodos();
            AfterOpenDtSet();
            if (OnAfterFirstOpen)
                OnAfterFirstOpen(this);
        } catch (...) {
            try {
                Transaction()->Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TBasePesquisaPaginada::Abrir()
{
    AbreCom(RetornaSQL());
}

void TBasePesquisaPaginada::ReOpenOnTitleClick(const QString &pSQL)
{
    AbreCom(pSQL);
}

void TBasePesquisaPaginada::Fechar(bool pLimpaFiltro)
{
    TBasePesquisaCursor::Fechar(pLimpaFiltro);
    FSQLPaginacaoBase.clear();
    FPaginacaoOffset = 0;
    FPaginacaoUltimaPagina = false;
    FDtSetPaginado->Close();
    FDtSetPaginado->FieldDefs().Clear();
    FDtSrc->SetDataSet(FDtSetPaginado);
}

void TBasePesquisaPaginada::AfterOpenDtSet()
{
    if (FQuery->Active())
        AplicaMascaras(*FQuery, *FDtSetPaginado);
}

int TBasePesquisaPaginada::QuantidadeRegistros()
{
    QString sql = FSQLPaginacaoBase;
    if (sql.trimmed().isEmpty())
        sql = FQuery->SQL().Text();
    if (sql.trimmed().isEmpty())
        sql = RetornaSQL();
    return ContaRegistros(Transaction(), SQLContagem(sql));
}
