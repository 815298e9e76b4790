#include "core/entity/TBasePesquisaCursor.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/data/TAbsDtSrc.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"

namespace {

// The connection is gone: committing the search's read transaction can only
// fail, and closing the screen must not.
bool ConexaoPerdida(const QString &msg)
{
    for (const char *t : {"not active", "writing data to the connection", "reading data from the connection"})
        if (msg.contains(QString::fromLatin1(t), Qt::CaseInsensitive))
            return true;
    return false;
}

// Ends the transaction level a search left open, on the way out.
void CommitAoSair(TAbsTransaction *t, bool propria) noexcept
{
    if (!t || !t->InTransaction())
        return;
    try {
        t->Commit();
    } catch (const Exception &e) {
        if (!(propria && ConexaoPerdida(e.Message())))
            TAbsTransaction::ReportarErro(e);
    } catch (const std::exception &e) {
        if (!(propria && ConexaoPerdida(QString::fromUtf8(e.what()))))
            TAbsTransaction::ReportarErro(Exception(QString::fromUtf8(e.what())));
    } catch (...) {
    }
}

} // namespace

TBasePesquisaCursor::TBasePesquisaCursor(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FQuery = new TAbsQuery(this); // bound to this controller's transaction
    FDtSrc = new TAbsDtSrc(this);
}

TBasePesquisaCursor::~TBasePesquisaCursor()
{
    try {
        if (FQuery)
            FQuery->Close();
    } catch (...) {
    }
    CommitAoSair(Transaction(), OwnsTransaction());
}

void TBasePesquisaCursor::AfterConstruction()
{
    FDtSrc->SetDataSet(FQuery);
    LimpaFiltro();
    Reiniciar();
    if (OwnsTransaction())
        Transaction()->AddReadOnly();
}

QString TBasePesquisaCursor::PreStatement(const QString &pSQL)
{
    return TAbsSQL::PreStatement(pSQL.trimmed());
}

void TBasePesquisaCursor::ExecutaPreStatement(const QString &pSQL)
{
    const QString pre = PreStatement(pSQL);
    if (!pre.trimmed().isEmpty())
        DataBase()->ExecuteSQL(Transaction(), pre);
}

TField *TBasePesquisaCursor::Campo(const QString &pFieldName)
{
    return FQuery->FieldByName(pFieldName);
}

void TBasePesquisaCursor::Abrir()
{
    Fechar(false);
    FInLoading = true;
    FQuery->DisableControls();
    try {
        Transaction()->StartTransaction();
        try {
            const QString sql = RetornaSQL();
            ExecutaPreStatement(sql);
            FQuery->SQL().SetText(sql);
            VincularParametros();
            FQuery->Open();
            AfterOpenDtSet();
        } catch (...) {
            try {
                Transaction()->Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (...) {
        LimpaFiltro();
        FQuery->EnableControls();
        FInLoading = false;
        throw;
    }
    LimpaFiltro();
    FQuery->EnableControls();
    FInLoading = false;
}

void TBasePesquisaCursor::Fechar(bool pLimpaFiltro)
{
    FQuery->Close();
    FQuery->SQL().Clear();
    while (Transaction()->InTransaction())
        Transaction()->Commit();
    if (pLimpaFiltro)
        LimpaFiltro();
    Reiniciar();
}

void TBasePesquisaCursor::AplicaMascaras(TAbsQuery &pOrigem, TDataSet &pDestino)
{
    FbStatement &st = pOrigem.Statement();
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        TField *f = pOrigem.Fields(i);
        const TFieldType t = f->DataType();
        if (!IsNumericType(t) || IsIntegerType(t) || IsLargeIntType(t))
            continue;
        TField *destino = pDestino.FindField(f->FieldName());
        if (!destino)
            continue;
        QString tabela, coluna;
        if (i < st.ColumnCount()) {
            tabela = st.Column(i).Relation.trimmed();
            coluna = st.Column(i).Field.trimmed();
        }
        QString mascara;
        // The stock balance procedure has no scale of its own to read.
        if (!tabela.isEmpty() && !coluna.isEmpty() &&
            tabela.compare(QStringLiteral("SP_GET_PRODUTO_SALDO"), Qt::CaseInsensitive) != 0)
            mascara = TPF_DataBase::GetCasaDecimaisMascara(tabela, coluna, Transaction());
        destino->SetDisplayFormat(mascara.isEmpty() ? MascaraValor() : mascara);
    }
}

void TBasePesquisaCursor::AfterOpenDtSet()
{
    AplicaMascaras(*FQuery, *FQuery);
}

int TBasePesquisaCursor::QuantidadeRegistros()
{
    const int atual = FQuery->RecNo();
    FQuery->DisableControls();
    int total = 0;
    try {
        FQuery->Last();
        total = FQuery->RecordCount();
        if (atual > 0 && atual <= total)
            FQuery->SetRecNo(atual);
    } catch (...) {
        FQuery->EnableControls();
        throw;
    }
    FQuery->EnableControls();
    return total;
}

// ---- TBaseConsulta

TBaseConsulta::TBaseConsulta(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FQuery = new TAbsQuery(this);
    FDtSrc = new TAbsDtSrc(this);
}

TBaseConsulta::~TBaseConsulta()
{
    try {
        if (FQuery)
            FQuery->Close();
    } catch (...) {
    }
    CommitAoSair(Transaction(), OwnsTransaction());
}

void TBaseConsulta::AfterConstruction()
{
    FDtSrc->SetDataSet(FQuery);
    LimpaFiltro();
    if (OwnsTransaction())
        Transaction()->AddReadOnly();
}

void TBaseConsulta::Abrir()
{
    Fechar();
    Transaction()->StartTransaction();
}

void TBaseConsulta::Fechar()
{
    FQuery->Close();
    FQuery->SQL().Clear();
    if (Transaction()->InTransaction())
        Transaction()->Commit();
    LimpaFiltro();
}

TField *TBaseConsulta::Campo(const QString &pFieldName)
{
    return FQuery->FieldByName(pFieldName);
}
