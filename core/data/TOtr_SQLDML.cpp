#include "core/data/TOtr_SQLDML.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TAbsDtSrc.h"

TOtr_SQLDML::TOtr_SQLDML(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FQuery = Transaction()->GetNewAbsQuery();
    FQuery->setParent(this);
    FDtSrc = new TAbsDtSrc(this);
    FDtSrc->SetDataSet(FQuery);
}

TOtr_SQLDML::~TOtr_SQLDML() = default;

bool TOtr_SQLDML::TransacaoAtiva() const
{
    return Transaction()->InTransaction();
}

void TOtr_SQLDML::Preparar()
{
    if (!Transaction()->InTransaction())
        Transaction()->StartTransaction();
    FQuery->Close();
    FQuery->SQL().SetText(SQLTexto);
}

void TOtr_SQLDML::Abrir()
{
    Preparar();
    FQuery->Open();
}

void TOtr_SQLDML::Executar()
{
    Preparar();
    FQuery->ExecSQL();
}

void TOtr_SQLDML::Commit()
{
    if (Transaction()->InTransaction()) {
        FQuery->Close();
        Transaction()->Commit();
    }
}

void TOtr_SQLDML::Rollback()
{
    if (Transaction()->InTransaction()) {
        FQuery->Close();
        Transaction()->Rollback();
    }
}

TField *TOtr_SQLDML::Campo(const QString &)
{
    return nullptr;
}

void TOtr_SQLDML::InsertLog(TPassoSQLDML pPasso, const QString &pTexto)
{
    switch (pPasso) {
    case TPassoSQLDML::Abrir:
        FLog += QStringLiteral("\r-- Abrir-----\r") + pTexto;
        break;
    case TPassoSQLDML::Executar:
        FLog += QStringLiteral("\r-- Execute---\r") + pTexto;
        break;
    case TPassoSQLDML::Commit:
        FLog += QStringLiteral("\r-- Commit----");
        break;
    case TPassoSQLDML::Rollback:
        FLog.clear();
        break;
    }
    if (pPasso == TPassoSQLDML::Commit && !FLog.isEmpty()) {
        const QString script = FLog;
        if (GravarLog)
            GravarLog(script);
        FLog.clear();
    }
}
