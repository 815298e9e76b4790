#pragma once
// Selection controllers: a list of rows in a memory dataset with a boolean
// column "Selecionado" the user ticks, the number of ticked rows, and the
// subclass's action on them (Execute, usually with arguments of its own).
// A subclass adds its columns to DtSet()->FieldDefs() in its constructor and
// gives RetornaSQL, RetornaFiltro and LimpaFiltro.
//
// TBaseSelecaoPaginada reads the list in pages like the paged search; its
// "select all" reads every remaining page first, so it really ticks all rows.

#include "core/entity/TBase.h"
#include "core/entity/TPaginacaoEstado.h"
#include "core/types/Eventos.h"

#include <functional>

class TAbsDtSrc;
class TAbsQuery;
class TDtSetTemp;
class TDataSet;

enum class TBaseSelecaoFiltrar : int
{
    BsSelFltr_NaoFiltrar = 0,
    BsSelFltr_Selecionados = 1,
    BsSelFltr_NaoSelecionados = 2,
};

class TBaseSelecaoCursor : public TBase
{
public:
    static constexpr const char *CampoSelecionado = "Selecionado";

    TBaseSelecaoCursor(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecaoCursor() override;

    void AfterConstruction() override;

    int SelecionadoCount() const { return FSelecionadoCount; }
    TDtSetTemp *DtSet() const { return FDtSet; }
    TAbsDtSrc *DataSource() const { return FDtSrc; }
    bool EmptyDtSetBeforeLoad() const { return FEmptyDtSetBeforeLoad; }
    void SetEmptyDtSetBeforeLoad(bool v) { FEmptyDtSetBeforeLoad = v; }
    TAbsCountChangeEvent OnCountChange;

    virtual QString RetornaSQL() = 0;
    virtual QString RetornaFiltro() = 0;
    virtual void SelecionadoOnChange(TField &Sender);
    virtual void Abrir();
    virtual void LoadFromDB();
    virtual void Fechar();
    virtual void LimpaFiltro() = 0;
    virtual void MarcaDesmarca();
    virtual void MarcaDesmarcaTodos(bool pEnabled);
    virtual void Execute() {}

    bool RegistroSelecionado() const;
    void Filtrar(TBaseSelecaoFiltrar pFiltro);

    // nullptr when the dataset has no such column.
    TField *Campo(const QString &pFieldName) override;

protected:
    void SetSelecionadoCount(int pCount);
    void AvisaContagem(int pOld, int pNew);

    int FSelecionadoCount = 0;
    TDtSetTemp *FDtSet = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    bool FEmptyDtSetBeforeLoad = true;
};

class TBaseSelecao : public TBaseSelecaoCursor
{
public:
    using TBaseSelecaoCursor::TBaseSelecaoCursor;
};

class TBaseSelecaoPaginada : public TBaseSelecaoCursor, public TPaginacaoEstado
{
public:
    using TAbsNotify = std::function<void(QObject *pSender)>;

    TBaseSelecaoPaginada(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecaoPaginada() override;

    void AfterConstruction() override;

    TAbsQuery *Query() const { return FQuery; }

    TAbsNotify OnBeforeCarregarProximaPagina;
    TAbsNotify OnAfterCarregarProximaPagina;
    TAbsNotify OnAfterFirstOpen;

    void SelecionadoOnChange(TField &Sender) override;
    void LoadFromDB() override;
    void Fechar() override;
    void MarcaDesmarcaTodos(bool pEnabled) override;

    virtual QString SQLPaginado(const QString &pSQL, int pFirst, int pSkip);
    virtual QString SQLContagem(const QString &pSQL);
    virtual void ExecutaAntes(const QString &pSQL);
    virtual void AnexaRegistros(int &pCount);
    virtual bool AtualizaPaginacao(int pCount);
    virtual void CarregaTodos();
    virtual void CarregaProximaPagina();
    virtual void VerificaProximaPagina(TDataSet &DataSet);
    virtual void CarregarTodasPaginas();
    virtual int QuantidadeRegistros();

    // Called when a paged selection is created with a form as owner.
    using TFabricaAvisoPagina = std::function<void(TBaseSelecaoPaginada &pSelecao, QObject *pForm)>;
    static void SetFabricaAvisoPagina(TFabricaAvisoPagina pFabrica);

private:
    TAbsQuery *FQuery = nullptr;
    bool FPercorrendo = false;
};
