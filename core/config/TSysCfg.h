#pragma once
// The root of the configuration model. Business code reads every setting
// through it (e.g. Empresa(1)->Fiscal()->NFe()->Ambiente) and never reads the
// parameter tables itself. The model holds no database code: TSysCfgLoader
// fills what is needed at once and hangs a handler on every other section.
// One object belongs to one thread (see GSysCfg); it takes no locks.

#include "core/config/TSysCfgAncestralLista.h"
#include "core/types/ConfiguracaoTipos.h"

#include <QString>

#include <memory>
#include <vector>

class TSysCfgEmpresa;
class TSysCfgGeral;
class TSysCfgTipoPedido;
class TSysCfgUsuarios;
class TSysCfgValorVenda;

class TSysCfg
{
public:
    TSysCfg();
    ~TSysCfg();
    TSysCfg(const TSysCfg &) = delete;
    TSysCfg &operator=(const TSysCfg &) = delete;

    // Set by the loader when it has loaded this object (once only).
    bool Carregado = false;
    // Fills a user's settings; the loader assigns it.
    TLoadProcedureLista onLoadUsuario;

    TSysCfgGeral *Geral() const { return FGeral.get(); }

    // The object of that id, created (empty, nothing loaded) on first request.
    TSysCfgEmpresa *Empresa(int pEmpresaId);
    TSysCfgTipoPedido *TipoPedido(int pTipoPedidoId);
    TSysCfgValorVenda *ValorVendaAtualiza(int pParametroValorVendaID);
    // The first order type of that kind; TExceptionValidacao
    // "Não foi localizado tipo de pedido para: <kind>" when there is none.
    TSysCfgTipoPedido *TipoPedidoFindFirst(TTipoPedidoTipo pTipoPedidoTipo);
    // The user's settings, loaded through onLoadUsuario on first request.
    // Without a handler the user stays not loaded and keeps its initial
    // values (a later request with a handler loads it).
    TSysCfgUsuarios *Usuario(int pUsuarioId);

    const std::vector<std::unique_ptr<TSysCfgEmpresa>> &EmpresasList() const { return FEmpresas; }
    const std::vector<std::unique_ptr<TSysCfgTipoPedido>> &TipoPedidosList() const { return FTipoPedidos; }
    const std::vector<std::unique_ptr<TSysCfgValorVenda>> &ValorVendaList() const { return FValorVendaList; }
    const std::vector<std::unique_ptr<TSysCfgUsuarios>> &UsuarioList() const { return FUsuarioList; }

    // The description of an order-type kind as messages show it.
    static QString DescricaoTipoPedidoTipo(TTipoPedidoTipo pTipo);

private:
    std::vector<std::unique_ptr<TSysCfgEmpresa>> FEmpresas;
    std::vector<std::unique_ptr<TSysCfgTipoPedido>> FTipoPedidos;
    std::vector<std::unique_ptr<TSysCfgValorVenda>> FValorVendaList;
    std::vector<std::unique_ptr<TSysCfgUsuarios>> FUsuarioList;
    std::unique_ptr<TSysCfgGeral> FGeral;
};
