#include "core/types/ConfiguracaoTipos.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

namespace {

class ItensPedido : public CatalogoComercial
{
protected:
    void Sequencias(const QList<std::pair<int, int>> &pItemSequencia)
    {
        QStringList sql;
        for (const auto &[item, sequencia] : pItemSequencia)
            sql << QStringLiteral("update PEDIDO_ITEM set SEQUENCIA = %1 where ID = %2").arg(sequencia).arg(item);
        Inserir(sql);
    }
};

TEST_F(ItensPedido, ItemsOfAnOrderWithTheirGreatestUnitBarcode)
{
    // Items 1..4: products 5, 1, 3 (no barcode), 6.
    Pedido(1, "1", 1, 1, "2026-03-01", {{5, 2}, {1, 3}, {3, 1}, {6, 4}});
    Sequencias({{1, 2}, {2, 1}, {3, 3}, {4, 4}});
    Inserir({QStringLiteral("update PRODUTO set CONTROLA_LOTE_SERIE = 'S' where ID = 5")});
    auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoItem(1), 1); }, 1);
    EXPECT_EQ(linhas, (QStringList{"2", "1", "4"}));
    EXPECT_EQ(registros.at(0).value(QStringLiteral("CODIGO_BARRAS")), QStringLiteral("789003"));
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO =1)"));
    EXPECT_EQ(d.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4,5,7"));
    EXPECT_EQ(Filtros(d), (QStringList{"Sequência", "Cód. Prod.", "Descricao"}));
    EXPECT_FALSE(d.FConsultaAutomatico);
    d = Rodar([] { TPF_Consulta::PedidoItem(1, QStringLiteral("AND PR.CONTROLA_LOTE_SERIE='S'"), true); });
    EXPECT_EQ(linhas, QStringList{"1"});
    EXPECT_EQ(d.vDefinicao.SQLFiltro,
              QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO =1)\rAND PR.CONTROLA_LOTE_SERIE='S'"));
    EXPECT_TRUE(d.FConsultaAutomatico);
    EXPECT_TRUE(Filtros(d).isEmpty());
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoItem(1), 0); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItensPedido, WhatIsLeftToDeliverAndTheDeliveryDays)
{
    Pedido(1, "1", 1, 1, "2026-03-01", {{1, 5}, {5, 2}, {6, 3}}); // items 1, 2, 3
    Pedido(2, "2", 1, 1, "2026-03-01", {{2, 1}});                 // item 4: inactive product
    Inserir({QStringLiteral("insert into PEDIDO_ENTREGA values (1, 1, '2026-03-02 15:00:00', 2)"),
             QStringLiteral("insert into PEDIDO_ENTREGA values (2, 2, '2026-03-02 10:00:00', 1)"),
             QStringLiteral("insert into PEDIDO_ENTREGA values (3, 2, '2026-03-01 09:00:00', 1)"),
             QStringLiteral("insert into PEDIDO_ENTREGA values (4, 4, '2026-02-01 09:00:00', null)")});
    auto d = Rodar([] { TPF_Consulta::PedidoProduto(); });
    EXPECT_EQ(linhas, (QStringList{"1", "3"})) << "the fully delivered item and the inactive product are left out";
    EXPECT_EQ(Numero(registros.at(0).value(QStringLiteral("DISPONIVEL"))), 3);
    EXPECT_EQ(Numero(registros.at(1).value(QStringLiteral("DISPONIVEL"))), 3);
    EXPECT_EQ(d.vDefinicao.SQLFiltro,
              QStringLiteral("Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)"));
    EXPECT_EQ(Filtros(d), (QStringList{"Descrição", "Cód. Produto", "ID"}));
    d = Rodar([] { TPF_Consulta::PedidoProduto(QStringLiteral("PI.FK_PEDIDO = 1")); });
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("PI.FK_PEDIDO = 1 and  Pr.STATUS = 0 and ((PI.QUANTIDADE "
                                                     "-coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)"));
    EXPECT_EQ(linhas, (QStringList{"1", "3"}));
    Rodar([] { TPF_Consulta::PedidoProduto(); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Cód. Produto"), QStringLiteral("6")); });
    EXPECT_EQ(linhas, QStringList{"3"});

    // Two deliveries on one day and one the next: two days, earliest first.
    d = Rodar([] { TPF_Consulta::PedidoEntregaDatas(1); }, {}, QStringLiteral("DATA"));
    EXPECT_EQ(linhas.size(), 2);
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("(PedItem.FK_PEDIDO = 1)"));
    for (const auto &[ultima, dia] : {std::pair{false, QDate(2026, 3, 1)}, std::pair{true, QDate(2026, 3, 2)}}) {
        responder = [ultima](TfCns_Generica &dlg) {
            dlg.Pesquisar();
            if (ultima)
                dlg.ConsultaDataSet()->Last();
            return 1;
        };
        EXPECT_EQ(TPF_Consulta::PedidoEntregaDatas(1), dia);
    }
    responder = nullptr;
    EXPECT_EQ(TPF_Consulta::PedidoEntregaDatas(1), QDate());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItensPedido, SerialsNotYetUnderWarrantyInALiveSale)
{
    Pedido(1, "1", 1, 2, "2026-03-01", {{1, 2}});   // item 1: the sale being looked at
    Pedido(2, "2", 1, 2, "2026-02-01", {{1, 1}});   // item 2: an older sale
    Pedido(3, "3", 1, 3, "2026-02-02", {{1, 1}});   // item 3: a cancelled sale
    Pedido(4, "4", 2, 2, "2026-02-03", {{1, 1}});   // item 4: a purchase
    Inserir({QStringLiteral("insert into PRODUTO_NRO_SERIE values (1, 1, 'S-01')"),
             QStringLiteral("insert into PRODUTO_NRO_SERIE values (2, 1, 'S-02')"),
             QStringLiteral("insert into PRODUTO_NRO_SERIE values (3, 1, 'S-03')"),
             QStringLiteral("insert into PRODUTO_NRO_SERIE values (4, 5, 'S-04')"),
             QStringLiteral("insert into PEDIDO_ITEM_GARANTIA values (1, 2, 1)"),
             QStringLiteral("insert into PEDIDO_ITEM_GARANTIA values (2, 3, 2)"),
             QStringLiteral("insert into PEDIDO_ITEM_GARANTIA values (3, 4, 3)")});
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::ItensGarantiaVenda(1), 3); }, 3, QStringLiteral("NRO_ID"));
    EXPECT_EQ(linhas, (QStringList{"2", "3"}));
    EXPECT_EQ(Legendas(d), (QStringList{"Cod", "Produto", "Nro Serie"}));
    EXPECT_TRUE(Filtros(d).isEmpty());
    Rodar([] { EXPECT_EQ(TPF_Consulta::ItensGarantiaVenda(1), 0); }, {}, QStringLiteral("NRO_ID"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItensPedido, OpenPurchasesAndSupplierOrders)
{
    Pedido(1, "1", 2, 1, "2026-03-01", {{1, 2}}, 1, 50);
    Pedido(2, "2", 2, 0, "2026-03-05", {{1, 3}, {5, 1}}, 1, 50);
    Pedido(3, "3", 2, 2, "2026-03-06", {{1, 1}}, 1, 50);  // closed
    Pedido(4, "4", 2, 1, "2026-03-07", {{1, 1}}, 7, 50);  // another company
    Pedido(5, "5", 1, 1, "2026-03-08", {{1, 1}});         // a sale
    Pedido(6, "6", 2, 1, "2026-03-09", {}, 1, 50);        // no items
    auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoCompraUltimoPorProdutoAberto(1, 5, 0), 1); }, 1);
    EXPECT_EQ(linhas, (QStringList{"2", "1"}));
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Últimas entradas do produto em aberto - [ESC] para sair"));
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("(Ped.FK_EMPRESA = 1) and (PedIt.FK_PRODUTO = 1) and "
                                                     "(Ped.STATUS in (1,0)) and (TpPed.TIPO = 1)"));
    Rodar([] { TPF_Consulta::PedidoCompraUltimoPorProdutoAberto(1, 1, 7); });
    EXPECT_EQ(linhas, QStringList{"4"});
    Rodar([] { TPF_Consulta::PedidoCompraUltimoPorProdutoAberto(1, 1, 0); });
    EXPECT_EQ(linhas, QStringList{"2"});

    d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoCompraPrecoEmLote(), 2); }, 2, QStringLiteral("LKP_PEDIDOID"));
    EXPECT_EQ(linhas, (QStringList{"4", "3", "2", "1"})) << "one row per supplier order with items";
    EXPECT_EQ(registros.at(0).value(QStringLiteral("LKP_FANTASIA")), QString());
    Rodar([] { TPF_Consulta::PedidoCompraPrecoEmLote(QStringLiteral("Ped.FK_EMPRESA = 7")); }, {},
          QStringLiteral("LKP_PEDIDOID"));
    EXPECT_EQ(linhas, QStringList{"4"});
    EXPECT_EQ(Filtros(d), (QStringList{"Nro Pedido", "Seu Nro Pedido"}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ItensPedido, SituationsOrderTypesAndQueuePlaces)
{
    using T = TTipoPedidoTipo;
    Inserir({QStringLiteral("insert into PEDIDO_SITUACAO values (2, 'PRONTO')"),
             QStringLiteral("insert into PEDIDO_SITUACAO values (1, 'EM PREPARO')"),
             QStringLiteral("insert into PEDIDO_FILA_TIPO values (1, 'CARRINHO B')"),
             QStringLiteral("insert into PEDIDO_FILA_TIPO values (2, 'CARRINHO A')"),
             QStringLiteral("insert into PEDIDO_FILA_TIPO values (3, 'BALCAO')")});
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QString caption, filtro;
        QStringList ids, filtros;
        bool automatico;
    };
    const Caso casos[] = {
        {"situations", [] { TPF_Consulta::PedidoSituacao(); }, "Selecione a Situação do Pedido", "", {"1", "2"},
         {"Descrição", "Código"}, false},
        {"order types with filters", [] { TPF_Consulta::TipoPedidoSelecao(QString(), true, false); },
         "Selecione o Tipo de Pedido", "", {"1", "2", "3"}, {"Descrição", "Código"}, false},
        {"sales and returns", [] { TPF_Consulta::TipoPedidoSelecao({T::TpPedTp_Venda, T::TpPedTp_DevVenda}, {}, true); },
         "Selecione o Tipo de Pedido", "TpPed.TIPO in (0, 2)", {"1", "3"}, {}, true},
        {"kinds and a condition",
         [] { TPF_Consulta::TipoPedidoSelecao({T::TpPedTp_Venda, T::TpPedTp_DevVenda}, QStringLiteral("TpPed.ID > 1"), false); },
         "Selecione o Tipo de Pedido", "TpPed.TIPO in (0, 2) AND TpPed.ID > 1", {"3"}, {}, false},
        {"a condition alone", [] { TPF_Consulta::TipoPedidoSelecao({}, QStringLiteral("TpPed.ID = 2"), false); },
         "Selecione o Tipo de Pedido", "TpPed.ID = 2", {"2"}, {}, false},
        {"every type", [] { TPF_Consulta::TipoPedidoSelecao(QList<TTipoPedidoTipo>{}, QString(), false); },
         "Selecione o Tipo de Pedido", "", {"1", "2", "3"}, {}, false},
        {"queue places by description", [] { TPF_Consulta::PedidoFilaTipo(); }, "Carrinho - Consulta de Localização", "",
         {"3", "2", "1"}, {"Descrição", "Código"}, false},
    };
    for (const Caso &c : casos) {
        const auto d = Rodar(c.membro);
        EXPECT_EQ(d.vDefinicao.FormCaption, c.caption) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLFiltro, c.filtro) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        EXPECT_EQ(Filtros(d), c.filtros) << c.nome;
        EXPECT_EQ(Legendas(d), (QStringList{"Código", "Descrição"})) << c.nome;
        EXPECT_EQ(d.FConsultaAutomatico, c.automatico) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    Rodar([] { TPF_Consulta::PedidoFilaTipo(); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Descrição"), QStringLiteral("CARRINHO")); });
    EXPECT_EQ(linhas, (QStringList{"2", "1"}));
    Rodar([] { EXPECT_EQ(TPF_Consulta::TipoPedidoSelecao({TTipoPedidoTipo::TpPedTp_Compra}, {}, false), 2); }, 2);
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoSituacao(), 0); });
}

} // namespace
