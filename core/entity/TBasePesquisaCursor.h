#pragma once
// The query controller behind a search grid. A subclass gives the statement
// (RetornaSQL), its filter text (RetornaFiltro) and the reset of its filter
// properties (LimpaFiltro); this class runs it in its transaction, runs the
// statement's pre-statement block first, sets the decimal display masks and
// counts the rows. The filter properties are reset after every Abrir, so a
// second Abrir without setting them runs the unfiltered search.
//
// TBasePesquisa is the base the business areas' searches derive from;
// TBaseConsulta is a reduced form whose subclass sets and opens the query.

#include "core/entity/TBase.h"

class TAbsDtSrc;
class TAbsQuery;
class TDataSet;

class TBasePesquisaCursor : public TBase
{
public:
    TBasePesquisaCursor(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBasePesquisaCursor() override;

    void AfterConstruction() override;

    TAbsQuery *DtSet() const { return FQuery; }
    TAbsDtSrc *DataSource() const { return FDtSrc; }
    bool InLoading() const { return FInLoading; }

    virtual QString RetornaSQL() = 0;
    virtual QString RetornaFiltro() = 0;
    virtual void LimpaFiltro() = 0;
    virtual void Reiniciar() {}
    virtual void AfterOpenDtSet();
    // Binds the statement's parameters, after its text is set and before it opens.
    virtual void VincularParametros() {}
    virtual void Abrir();
    virtual void Fechar(bool pLimpaFiltro = true);
    virtual int QuantidadeRegistros();

    // The query's field; a missing name raises the dataset's own error.
    TField *Campo(const QString &pFieldName) override;

    // The pre-statement block of a search text (between "/*<executar_antes>"
    // and "</executar_antes>*/", markers in any case); empty when none.
    static QString PreStatement(const QString &pSQL);

protected:
    // Runs the pre-statement of pSQL in the controller's transaction.
    void ExecutaPreStatement(const QString &pSQL);
    // The display mask of each decimal field of pOrigem, applied to the
    // field of the same name in pDestino.
    void AplicaMascaras(TAbsQuery &pOrigem, TDataSet &pDestino);
    void SetInLoading(bool v) { FInLoading = v; }

    TAbsQuery *FQuery = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;

private:
    bool FInLoading = false;
};

class TBasePesquisa : public TBasePesquisaCursor
{
public:
    using TBasePesquisaCursor::TBasePesquisaCursor;
};

class TBaseConsulta : public TBase
{
public:
    TBaseConsulta(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseConsulta() override;

    void AfterConstruction() override;

    TAbsQuery *DtSet() const { return FQuery; }
    TAbsDtSrc *DataSource() const { return FDtSrc; }

    // Closes and starts the transaction; the subclass sets and opens the query.
    virtual void Abrir();
    virtual void Fechar();
    virtual void LimpaFiltro() = 0;
    TField *Campo(const QString &pFieldName) override;

protected:
    TAbsQuery *FQuery = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
};
