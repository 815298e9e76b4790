// The configuration model without a database: sections load once, on their
// first read, with their key; a failing handler loads again next time.

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgTipoPedido.h"
#include "core/config/TSysCfgUsuarios.h"
#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TSysCfgModelo, EmpresaIsCreatedOnceAndItsSectionsLoadOnceWithTheCompanyKey)
{
    TSysCfg cfg;
    TSysCfgEmpresa *e = cfg.Empresa(7);
    EXPECT_EQ(e, cfg.Empresa(7));
    EXPECT_EQ(e->EmpresaId, 7);
    EXPECT_EQ(cfg.EmpresasList().size(), 1u);

    // Wiring: the section is reached once without a handler (nothing loads).
    EXPECT_EQ(e->Venda()->PedidoQtdeMaxItens, 0);
    EXPECT_FALSE(e->Venda()->Loaded());
    QList<int> chaves;
    e->Venda()->onLoad = [&](TSysCfgAncestralLista *s, int chave) {
        chaves.append(chave);
        static_cast<TSysCfgEmpresaVenda *>(s)->PedidoQtdeMaxItens = 40;
    };
    EXPECT_EQ(e->Venda()->PedidoQtdeMaxItens, 40);
    EXPECT_EQ(e->Venda()->PedidoQtdeMaxItens, 40);
    EXPECT_EQ(chaves, QList<int>{7});
    EXPECT_TRUE(e->Venda()->Loaded());
}

TEST(TSysCfgModelo, FiscalDocumentSectionsTakeTheKeyOfTheirFiscalHolder)
{
    TSysCfg cfg;
    TSysCfgEmpresa *e = cfg.Empresa(12);
    int chaveFiscal = -1;
    int chaveNFe = -1;
    e->Fiscal()->onLoad = [&](TSysCfgAncestralLista *, int chave) { chaveFiscal = chave; };
    // The fiscal holder is loaded (and keyed) before its document section.
    e->Fiscal()->NFe()->onLoad = [&](TSysCfgAncestralLista *, int chave) { chaveNFe = chave; };
    e->Fiscal()->NFe();
    EXPECT_EQ(chaveFiscal, 12);
    EXPECT_EQ(chaveNFe, 12);
}

TEST(TSysCfgModelo, AHandlerThatRaisesLeavesTheSectionUnloadedAndRunsAgain)
{
    TSysCfg cfg;
    int chamadas = 0;
    cfg.Geral()->Mobile()->onLoad = [&](TSysCfgAncestral *s) {
        ++chamadas;
        if (chamadas == 1)
            throw std::runtime_error("falha de leitura");
        static_cast<TSysCfgMobile *>(s)->UtilizaMobile = true;
    };
    EXPECT_THROW(cfg.Geral()->Mobile(), std::runtime_error);
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(cfg.Geral()->Mobile()->UtilizaMobile);
    EXPECT_TRUE(cfg.Geral()->Mobile()->Loaded());
    cfg.Geral()->Mobile();
    EXPECT_EQ(chamadas, 2);
}

TEST(TSysCfgModelo, ReadingBeforeTheLoaderGivesInitialValuesAndPlainSectionsNeverLoad)
{
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Carregado);
    EXPECT_FALSE(cfg.Geral()->OS()->Loaded());
    EXPECT_EQ(cfg.Geral()->OS()->TipoPedido, 0);
    EXPECT_EQ(cfg.Geral()->CfgDefault()->EmpresaId, 0);
    EXPECT_FALSE(cfg.Geral()->CfgDefault()->ConferenciaPedidoStatusInicio.isValid());

    // A plain section is never loaded by reading it, even with a handler.
    int chamadas = 0;
    cfg.Geral()->CfgDefault()->onLoad = [&](TSysCfgAncestral *) { ++chamadas; };
    cfg.Geral()->CfgDefault();
    EXPECT_EQ(chamadas, 0);
}

TEST(TSysCfgModelo, RecarregarAutoAtendimentoReloadsOnlyTheKioskSection)
{
    TSysCfg cfg;
    int kiosk = 0;
    int ponto = 0;
    cfg.Geral()->AutoAtendimento()->onLoad = [&](TSysCfgAncestral *) { ++kiosk; };
    cfg.Geral()->Ponto()->onLoad = [&](TSysCfgAncestral *) { ++ponto; };
    cfg.Geral()->AutoAtendimento();
    cfg.Geral()->Ponto();
    cfg.Geral()->RecarregarAutoAtendimento();
    cfg.Geral()->AutoAtendimento();
    cfg.Geral()->Ponto();
    EXPECT_EQ(kiosk, 2);
    EXPECT_EQ(ponto, 1);
}

TEST(TSysCfgModelo, TipoPedidoFindFirstNamesTheMissingKind)
{
    struct Caso
    {
        TTipoPedidoTipo tipo;
        const char *texto;
    };
    const Caso casos[] = {
        {TTipoPedidoTipo::TpPedTp_Venda, "Venda"},
        {TTipoPedidoTipo::TpPedTp_OrcamentoVenda, "Orçamento de Venda"},
        {TTipoPedidoTipo::TpPedTp_MercadoriaNaoEntregue, "Mercadoria não Entregue ao Destinatário"},
        {TTipoPedidoTipo::TpPedTp_ComodatoDevolucao, "Comodato - Devolução"},
    };
    TSysCfg cfg;
    cfg.TipoPedido(3)->Tipo = TTipoPedidoTipo::TpPedTp_Compra;
    for (const Caso &c : casos) {
        try {
            cfg.TipoPedidoFindFirst(c.tipo);
            ADD_FAILURE() << c.texto;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não foi localizado tipo de pedido para: ") + QString::fromUtf8(c.texto));
        }
    }
    // The first of the kind in list order.
    cfg.TipoPedido(9)->Tipo = TTipoPedidoTipo::TpPedTp_Compra;
    EXPECT_EQ(cfg.TipoPedidoFindFirst(TTipoPedidoTipo::TpPedTp_Compra)->TipoPedidoId, 3);
}

TEST(TSysCfgModelo, UnknownOrderTypeAndDerivationAreNewEmptyObjectsWithTheirId)
{
    TSysCfg cfg;
    TSysCfgTipoPedido *t = cfg.TipoPedido(55);
    EXPECT_EQ(t->TipoPedidoId, 55);
    EXPECT_EQ(t->Identificador(), 55);
    EXPECT_TRUE(t->Descricao.isEmpty());
    EXPECT_EQ(cfg.TipoPedido(55), t);
    EXPECT_EQ(cfg.ValorVendaAtualiza(4), cfg.ValorVendaAtualiza(4));
    EXPECT_EQ(cfg.ValorVendaList().size(), 1u);
}

TEST(TSysCfgModelo, UsuarioLoadsOnceAndOnlyWithAHandler)
{
    TSysCfg cfg;
    EXPECT_FALSE(cfg.Usuario(5)->Loaded());
    int chamadas = 0;
    cfg.onLoadUsuario = [&](TSysCfgAncestralLista *u, int id) {
        ++chamadas;
        EXPECT_EQ(id, 5);
        static_cast<TSysCfgUsuarios *>(u)->UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    };
    TSysCfgUsuarios *u = cfg.Usuario(5);
    EXPECT_EQ(cfg.Usuario(5), u);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(u->UsuarioTipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_EQ(cfg.UsuarioList().size(), 1u);
}
