#pragma once
// The query controller of searches that can return many rows: it reads the
// result in pages (100 rows by default) into a memory table and reads the
// next page when the cursor comes within PaginacaoMargem rows of the end of
// what was loaded. The count is a separate COUNT statement. A caller may
// drop fetched rows with OnFiltroDinamico; a filtered search keeps reading
// until more than half a page of visible rows has arrived.
//
// Paging is on when the controller is owned by a form; a controller owned by
// anything else loads the whole result at once. The form framework may
// install a page-loading notice (SetFabricaAvisoPagina), which takes over
// the two page events.

#include "core/entity/TBasePesquisaCursor.h"
#include "core/entity/TPaginacaoEstado.h"

#include <QList>
#include <QPair>

#include <functional>

class TAbsDataSetPaginado;
class TBasePesquisaPaginada;

using TAbsNotifyEvent = std::function<void(QObject *pSender)>;
using TAbsDataSetFiltroDinamico = std::function<bool(TDataSet &pQuery)>;

class TBasePesquisaPaginada : public TBasePesquisaCursor, public TPaginacaoEstado
{
public:
    TBasePesquisaPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBasePesquisaPaginada() override;

    void AfterConstruction() override;

    TAbsDataSetPaginado *DtSet() const { return FDtSetPaginado; }
    TAbsQuery *Query() const { return FQuery; }


    TAbsNotifyEvent OnBeforeCarregarProximaPagina;
    TAbsNotifyEvent OnAfterCarregarProximaPagina;
    TAbsNotifyEvent OnAfterFirstOpen;
    TAbsDataSetFiltroDinamico OnFiltroDinamico;

    virtual QString SQLPaginado(const QString &pSQL, int pFirst, int pSkip);
    virtual QString SQLContagem(const QString &pSQL);
    virtual void ExecutaAntes(const QString &pSQL);
    virtual void CriaDtSetPaginado();
    virtual void CarregaTodos();
    virtual void CarregaProximaPagina();
    virtual void VerificaProximaPagina(TDataSet &DataSet);
    virtual void ReOpenOnTitleClick(const QString &pSQL);

    void Abrir() override;
    void Fechar(bool pLimpaFiltro = true) override;
    void AfterOpenDtSet() override;
    int QuantidadeRegistros() override;
    TField *Campo(const QString &pFieldName) override;

    // Called when a paged search is created with a form as owner.
    using TFabricaAvisoPagina = std::function<void(TBasePesquisaPaginada &pPesquisa, QObject *pForm)>;
    static void SetFabricaAvisoPagina(TFabricaAvisoPagina pFabrica);

private:
    void AbreCom(const QString &pSQL);
    // Appends one page; returns the number of rows fetched.
    int CarregaPagina();
    void MapeiaCampos();
    void CopiaLinha();
    // Copies the open query's rows the dynamic filter keeps into the memory
    // table, its controls off; pPosiciona(rows read) runs before they come
    // back on. Returns the number of rows read.
    int CopiaResultado(const std::function<void(int pLidas)> &pPosiciona);

    TAbsDataSetPaginado *FDtSetPaginado = nullptr;
    int FRecontagem = 0;
    QList<QPair<TField *, TField *>> FMapaCampos;
};
