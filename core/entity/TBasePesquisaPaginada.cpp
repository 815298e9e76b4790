#include "core/entity/TBasePesquisaPaginada.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/entity/TAbsDtSrc.h"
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
    int lidas = 0;
    MapeiaCampos();
    FDtSetPaginado->BeginLoading();
    FDtSetPaginado->DisableControls();
    try {
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
            ++lidas;
            if (!OnFiltroDinamico || OnFiltroDinamico(*FQuery))
                CopiaLinha();
        }
        FPaginacaoOffset += lidas;
        FPaginacaoUltimaPagina = lidas < FPaginacaoTamanho;
        const int total = FDtSetPaginado->RecordCount();
        if (linha > 0 && linha <= total)
            FDtSetPaginado->SetRecNo(linha);
        else if (total > 0)
            FDtSetPaginado->First();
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
    if (!FPaginacaoAtiva || FPaginacaoCarregando || FPaginacaoUltimaPagina)
        return;
    FPaginacaoCarregando = true;
    try {
        Transaction()->StartTransaction();
        try {
            if (OnBeforeCarregarProximaPagina)
                OnBeforeCarregarProximaPagina(this);
            FRecontagem = FDtSetPaginado->Active() ? FDtSetPaginado->RecordCount() : 0;
            CarregaPagina();
            while (!FPaginacaoUltimaPagina && (FDtSetPaginado->Filtered() || OnFiltroDinamico) &&
                   double(FPaginacaoTamanho) / 2.0 >= double(FDtSetPaginado->RecordCount() - FRecontagem))
                CarregaPagina();
            Transaction()->Commit();
        } catch (...) {
            try {
                Transaction()->Rollback();
            } catch (...) {
            }
            throw;
        }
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
    if (!FPaginacaoAtiva || FPaginacaoCarregando || FPaginacaoUltimaPagina)
        return;
    if (DataSet.IsEmpty())
        return;
    if (DataSet.RecNo() >= DataSet.CachedRowCount() - FPaginacaoMargem)
        CarregaProximaPagina();
}

void TBasePesquisaPaginada::CarregaTodos()
{
    Transaction()->StartTransaction();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(FSQLPaginacaoBase);
        FQuery->Open();
        CriaDtSetPaginado();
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
            FPaginacaoOffset = lidas;
            FPaginacaoUltimaPagina = true;
            FDtSetPaginado->First();
        } catch (...) {
            FDtSetPaginado->EnableControls();
            FDtSetPaginado->EndLoading();
            throw;
        }
        FDtSetPaginado->EnableControls();
        FDtSetPaginado->EndLoading();
        Transaction()->Commit();
    } catch (...) {
        try {
            Transaction()->Rollback();
        } catch (...) {
        }
        throw;
    }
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
            FSQLPaginacaoBase = pSQL;
            FPaginacaoOffset = 0;
            FPaginacaoUltimaPagina = false;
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
    TAbsTransaction *t = Transaction();
    const bool iniciou = !t->InTransaction();
    if (iniciou)
        t->StartTransaction();
    try {
        std::unique_ptr<TAbsQuery> q(new TAbsQuery(t));
        q->setParent(nullptr);
        q->SQL().SetText(TSQLPaginacao::NomeiaColunasDerivada(SQLContagem(sql), [&q](const QString &interna) {
            q->SQL().SetText(interna);
            q->Prepare();
            return q->Statement().ColumnCount();
        }));
        q->Open();
        const int n = q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
        q->Close();
        q.reset();
        if (iniciou)
            t->Commit();
        return n;
    } catch (...) {
        if (iniciou) {
            try {
                t->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}
