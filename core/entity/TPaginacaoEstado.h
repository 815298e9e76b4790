#pragma once
// Where a paged read stands (page size, margin, offset, whether the last page
// has arrived) and the steps every paged controller takes the same way: the
// check that the cursor is near the end of what was loaded, the page read
// inside its own transaction, and the separate COUNT statement.

#include <QString>

#include <functional>

class TAbsTransaction;
class TDataSet;

class TPaginacaoEstado
{
public:
    int PaginacaoTamanho() const { return FPaginacaoTamanho; }
    void SetPaginacaoTamanho(int v) { FPaginacaoTamanho = v > 0 ? v : 1; }
    int PaginacaoMargem() const { return FPaginacaoMargem; }
    void SetPaginacaoMargem(int v) { FPaginacaoMargem = v; }
    bool PaginacaoCarregando() const { return FPaginacaoCarregando; }
    bool PaginacaoUltimaPagina() const { return FPaginacaoUltimaPagina; }
    int PaginacaoOffset() const { return FPaginacaoOffset; }
    bool OnPrimeiraPagina() const { return FPaginacaoOffset == 0; }
    bool PaginacaoAtiva() const { return FPaginacaoAtiva; }
    void SetPaginacaoAtiva(bool v) { FPaginacaoAtiva = v; }
    const QString &SQLPaginacaoBase() const { return FSQLPaginacaoBase; }

protected:
    TPaginacaoEstado() = default;
    ~TPaginacaoEstado() = default;

    // Another page may be read: paging is on, no page is arriving and the
    // last one has not arrived yet.
    bool PodeCarregarPagina() const
    {
        return FPaginacaoAtiva && !FPaginacaoCarregando && !FPaginacaoUltimaPagina;
    }
    // The cursor of a non-empty data set is within the margin of the end of
    // what was loaded.
    bool PertoDoFim(TDataSet &DataSet) const;
    // A new search from the first row of pSQL.
    void ReiniciaPaginacao(const QString &pSQL);

    // The count the COUNT statement pSQLContagem returns (0 when it returns
    // no row), read in pTransaction, started and ended here when it was not
    // started.
    static int ContaRegistros(TAbsTransaction *pTransaction, const QString &pSQLContagem);

    int FPaginacaoTamanho = 100;
    int FPaginacaoMargem = 10;
    bool FPaginacaoCarregando = false;
    bool FPaginacaoUltimaPagina = false;
    int FPaginacaoOffset = 0;
    bool FPaginacaoAtiva = false;
    QString FSQLPaginacaoBase;
};
