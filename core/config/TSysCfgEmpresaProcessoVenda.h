#pragma once
// The sales process of a company: its ordered steps and the print settings
// of each step.

#include "core/config/TSysCfgAncestralLista.h"
#include "core/types/Registros.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <QList>

#include <memory>

class TSysCfgEmpresaProcessoVendaImpressao;
class TSysCfgEmpresaProcessoImpSeparacao;
class TSysCfgEmpresaProcessoImpConfDevolucao;
class TSysCfgEmpresaProcessoImpConferencia;
class TSysCfgEmpresaProcessoImpConfEntrega;
class TSysCfgEmpresaProcessoImpConfEntregaDevolucao;

// Sales process of a company: ordered steps, their print sections, control
// flags for back office, cash register, mobile and e-commerce.
class TSysCfgEmpresaProcessoVenda : public TSysCfgAncestralLista
{
public:
    TSysCfgEmpresaProcessoVenda();
    ~TSysCfgEmpresaProcessoVenda() override;
    TSysCfgEmpresaProcessoVenda(const TSysCfgEmpresaProcessoVenda &) = delete;
    TSysCfgEmpresaProcessoVenda &operator=(const TSysCfgEmpresaProcessoVenda &) = delete;

    QList<TProcessosVendaOrdem> ProcessosVendaOrdem;
    bool ControlaERP = false;
    bool ControlaCaixa = false;
    bool ControlaMobile = false;
    bool ControlaECommerce = false;

    TSysCfgEmpresaProcessoVendaImpressao *Impressao();

private:
    std::unique_ptr<TSysCfgEmpresaProcessoVendaImpressao> FImpressao;
};

// Holder of the print sections of the sales-process steps.
class TSysCfgEmpresaProcessoVendaImpressao : public TSysCfgAncestralLista
{
public:
    TSysCfgEmpresaProcessoVendaImpressao();
    ~TSysCfgEmpresaProcessoVendaImpressao() override;
    TSysCfgEmpresaProcessoVendaImpressao(const TSysCfgEmpresaProcessoVendaImpressao &) = delete;
    TSysCfgEmpresaProcessoVendaImpressao &operator=(const TSysCfgEmpresaProcessoVendaImpressao &) = delete;

    TSysCfgEmpresaProcessoImpSeparacao *Separacao();
    TSysCfgEmpresaProcessoImpConfDevolucao *ConfDevolucao();
    TSysCfgEmpresaProcessoImpConferencia *Conferencia();
    TSysCfgEmpresaProcessoImpConfEntrega *ConfEntrega();
    TSysCfgEmpresaProcessoImpConfEntregaDevolucao *ConfEntregaDevolucao();

private:
    std::unique_ptr<TSysCfgEmpresaProcessoImpSeparacao> FSeparacao;
    std::unique_ptr<TSysCfgEmpresaProcessoImpConfDevolucao> FConfDevolucao;
    std::unique_ptr<TSysCfgEmpresaProcessoImpConferencia> FConferencia;
    std::unique_ptr<TSysCfgEmpresaProcessoImpConfEntrega> FConfEntrega;
    std::unique_ptr<TSysCfgEmpresaProcessoImpConfEntregaDevolucao> FConfEntregaDevolucao;
};

class TSysCfgEmpresaProcessoImpSeparacao : public TSysCfgAncestralLista
{
public:
    TImpressaoProcessoVendaSeparacaoTipo TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaProcessoImpConfDevolucao : public TSysCfgAncestralLista
{
public:
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaProcessoImpConferencia : public TSysCfgAncestralLista
{
public:
    int DinamicoID = 0;
};

class TSysCfgEmpresaProcessoImpConfEntrega : public TSysCfgAncestralLista
{
public:
    int DinamicoID = 0;
};

class TSysCfgEmpresaProcessoImpConfEntregaDevolucao : public TSysCfgAncestralLista
{
public:
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
};
