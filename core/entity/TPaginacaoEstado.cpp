#include "core/entity/TPaginacaoEstado.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/entity/TSQLPaginacao.h"

#include <memory>

bool TPaginacaoEstado::PertoDoFim(TDataSet &DataSet) const
{
    if (DataSet.IsEmpty())
        return false;
    return DataSet.RecNo() >= DataSet.CachedRowCount() - FPaginacaoMargem;
}

void TPaginacaoEstado::ReiniciaPaginacao(const QString &pSQL)
{
    FSQLPaginacaoBase = pSQL;
    FPaginacaoOffset = 0;
    FPaginacaoUltimaPagina = false;
}

int TPaginacaoEstado::ContaRegistros(TAbsTransaction *pTransaction, const QString &pSQLContagem)
{
    const bool iniciou = !pTransaction->InTransaction();
    if (iniciou)
        pTransaction->StartTransaction();
    try {
        std::unique_ptr<TAbsQuery> q(new TAbsQuery(pTransaction));
        q->setParent(nullptr);
        q->SQL().SetText(TSQLPaginacao::NomeiaColunasDerivada(pSQLContagem, [&q](const QString &interna) {
            q->SQL().SetText(interna);
            q->Prepare();
            return q->Statement().ColumnCount();
        }));
        q->Open();
        const int n = q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
        q->Close();
        q.reset();
        if (iniciou)
            pTransaction->Commit();
        return n;
    } catch (...) {
        if (iniciou) {
            try {
                pTransaction->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}
