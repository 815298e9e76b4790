#pragma once
// The query controllers of the lookup dialogs: the dialog composes the whole
// statement and hands it over through IConsultaGenerica; the search base
// clears it after every open, so it is set before each search.

#include "core/entity/TBasePesquisaPaginada.h"

class IConsultaGenerica
{
public:
    virtual ~IConsultaGenerica() = default;
    virtual QString GetSQL() const = 0;
    virtual void SetSQL(const QString &pSQL) = 0;
    virtual QString GetFiltro() const = 0;
    virtual void SetFiltro(const QString &pFiltro) = 0;
};

class TCns_ConsultaGenerica : public TBasePesquisa, public IConsultaGenerica
{
public:
    using TBasePesquisa::TBasePesquisa;
    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override;
    QString GetSQL() const override { return FSQL; }
    void SetSQL(const QString &pSQL) override { FSQL = pSQL; }
    QString GetFiltro() const override { return FFiltro; }
    void SetFiltro(const QString &pFiltro) override { FFiltro = pFiltro; }

protected:
    QString FSQL, FFiltro;
};

class TCns_ConsultaGenericaPaginada : public TBasePesquisaPaginada, public IConsultaGenerica
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override;
    QString GetSQL() const override { return FSQL; }
    void SetSQL(const QString &pSQL) override { FSQL = pSQL; }
    QString GetFiltro() const override { return FFiltro; }
    void SetFiltro(const QString &pFiltro) override { FFiltro = pFiltro; }

protected:
    QString FSQL, FFiltro;
};
