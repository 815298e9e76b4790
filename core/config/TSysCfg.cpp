#include "core/config/TSysCfg.h"

#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgTipoPedido.h"
#include "core/config/TSysCfgUsuarios.h"
#include "core/config/TSysCfgValorVenda.h"
#include "core/types/Exceptions.h"

#include <QStringList>

TSysCfg::TSysCfg()
    : FGeral(std::make_unique<TSysCfgGeral>())
{
}

TSysCfg::~TSysCfg()
{
    // Companies, derivations, users and order types go before the general part.
    FEmpresas.clear();
    FValorVendaList.clear();
    FUsuarioList.clear();
    FTipoPedidos.clear();
    FGeral.reset();
}

TSysCfgEmpresa *TSysCfg::Empresa(int pEmpresaId)
{
    for (const auto &e : FEmpresas)
        if (e->EmpresaId == pEmpresaId)
            return e.get();
    auto e = std::make_unique<TSysCfgEmpresa>();
    e->EmpresaId = pEmpresaId;
    e->SetIdentificador(pEmpresaId);
    FEmpresas.push_back(std::move(e));
    return FEmpresas.back().get();
}

TSysCfgTipoPedido *TSysCfg::TipoPedido(int pTipoPedidoId)
{
    for (const auto &t : FTipoPedidos)
        if (t->TipoPedidoId == pTipoPedidoId)
            return t.get();
    auto t = std::make_unique<TSysCfgTipoPedido>();
    t->TipoPedidoId = pTipoPedidoId;
    t->SetIdentificador(pTipoPedidoId);
    FTipoPedidos.push_back(std::move(t));
    return FTipoPedidos.back().get();
}

TSysCfgValorVenda *TSysCfg::ValorVendaAtualiza(int pParametroValorVendaID)
{
    for (const auto &v : FValorVendaList)
        if (v->ParametroValorVendaID == pParametroValorVendaID)
            return v.get();
    auto v = std::make_unique<TSysCfgValorVenda>();
    v->ParametroValorVendaID = pParametroValorVendaID;
    v->SetIdentificador(pParametroValorVendaID);
    FValorVendaList.push_back(std::move(v));
    return FValorVendaList.back().get();
}

TSysCfgTipoPedido *TSysCfg::TipoPedidoFindFirst(TTipoPedidoTipo pTipoPedidoTipo)
{
    for (const auto &t : FTipoPedidos)
        if (t->Tipo == pTipoPedidoTipo)
            return t.get();
    throw TExceptionValidacao(QStringLiteral("Não foi localizado tipo de pedido para: ")
                              + DescricaoTipoPedidoTipo(pTipoPedidoTipo));
}

TSysCfgUsuarios *TSysCfg::Usuario(int pUsuarioId)
{
    TSysCfgUsuarios *usuario = nullptr;
    for (const auto &u : FUsuarioList)
        if (u->UsuarioId == pUsuarioId) {
            usuario = u.get();
            break;
        }
    if (!usuario) {
        auto u = std::make_unique<TSysCfgUsuarios>();
        u->UsuarioId = pUsuarioId;
        u->SetIdentificador(pUsuarioId);
        FUsuarioList.push_back(std::move(u));
        usuario = FUsuarioList.back().get();
    }
    if (!usuario->Loaded() && onLoadUsuario) {
        // Marked only once the handler returned: a failed load is tried again.
        onLoadUsuario(usuario, pUsuarioId);
        usuario->MarcarCarregado();
    }
    return usuario;
}

QString TSysCfg::DescricaoTipoPedidoTipo(TTipoPedidoTipo pTipo)
{
    static const QStringList descricoes = {
        QStringLiteral("Venda"),
        QStringLiteral("Compra"),
        QStringLiteral("Devolução de Venda"),
        QStringLiteral("Devolução de Compra"),
        QStringLiteral("Movimentação Interna"),
        QStringLiteral("Aquisição de Serviço"),
        QStringLiteral("Complementar"),
        QStringLiteral("Ajuste de Estoque"),
        QStringLiteral("Orçamento de Venda"),
        QStringLiteral("Consumo"),
        QStringLiteral("Transferência"),
        QStringLiteral("Remessa"),
        QStringLiteral("Importação"),
        QStringLiteral("Ativo"),
        QStringLiteral("Amostra"),
        QStringLiteral("Complementar de Importação"),
        QStringLiteral("Representação"),
        QStringLiteral("Ajuste Fiscal"),
        QStringLiteral("Crédito de ICMS"),
        QStringLiteral("Bonificação"),
        QStringLiteral("Prestação de Serviço"),
        QStringLiteral("Mercadoria não Entregue ao Destinatário"),
        QStringLiteral("Retorno de Remessa"),
        QStringLiteral("Consignação"),
        QStringLiteral("Consignação Devolução Real"),
        QStringLiteral("Consignação Devolução Simbólica"),
        QStringLiteral("Encomenda"),
        QStringLiteral("Ajuste"),
        QStringLiteral("Comodato"),
        QStringLiteral("Comodato - Devolução"),
    };
    return descricoes.value(int(pTipo), QString::number(int(pTipo)));
}
