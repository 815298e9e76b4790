#include "core/types/Exceptions.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

namespace {

class Pedidos : public CatalogoComercial
{
protected:
    void Config(bool pExterno, bool pObrigatorio, TPermiteDevolucaoEmpresa pOutraEmpresa = TPermiteDevolucaoEmpresa::TPDE_Sim)
    {
        TSysCfgGeralVenda *v = GSysCfg()->Geral()->Venda();
        v->VendedorExterno = pExterno;
        v->VendedorObrigatorio = pObrigatorio;
        v->PDV()->PermiteDevolucaoOutraEmpresa = pOutraEmpresa;
    }
};

TEST_F(Pedidos, ColumnsFollowTheSwitchesAndTheSalesSettings)
{
    struct Caso
    {
        const char *nome;
        bool externo, obrigatorio;
        TPermiteDevolucaoEmpresa empresa;
        std::function<void()> membro;
        QStringList primeiras, ultimas, filtros;
    };
    using E = TPermiteDevolucaoEmpresa;
    const Caso casos[] = {
        {"type column after the company", false, false, E::TPDE_Sim,
         [] { TPF_Consulta::Pedido(QStringLiteral("T"), {}, true, QStringLiteral("ID"), false, true); },
         {"Empresa", "Nro. Ped.", "Tipo Pedido"}, {"Status"},
         {"Razão social", "Nro. Pedido", "Ficha", "Data Entrada/Saida"}},
        {"no company, no type, no filters", false, false, E::TPDE_Nao,
         [] { TPF_Consulta::Pedido(QStringLiteral("T"), {}, false, QStringLiteral("ID"), false, false); },
         {"Nro. Ped.", "Razão social"}, {"Status"}, {}},
        {"one seller column", false, true, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoVendedor(QStringLiteral("T"), {}, true, QStringLiteral("ID")); },
         {"Nro. Ped."}, {"Status", "Vendedor"}, {"Razão social", "Nro. Pedido", "Ficha"}},
        {"two seller columns whatever the other setting", true, false, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoVendedor(QStringLiteral("T"), {}, true, QStringLiteral("ID")); },
         {"Nro. Ped."}, {"Vendedor", "Vendedor Externo"}, {"Razão social", "Nro. Pedido", "Ficha"}},
        {"no seller column", false, false, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoNroFichaVendedor(QStringLiteral("T"), {}, true, true); },
         {"Nro. Ficha.", "Nro. Ped."}, {"Status"}, {"Nro. Ficha.", "Nro. Pedido", "Razão social"}},
        {"ticket switch off", false, false, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoNroFicha(QStringLiteral("T"), {}, true, false); },
         {"Nro. Ped."}, {"Status"}, {"Nro. Pedido", "Razão social"}},
        {"filter switch off", false, false, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoNroFicha(QStringLiteral("T"), {}, false, true); }, {"Nro. Ficha."}, {"Status"}, {}},
        {"payments with sellers and situation", true, true, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoAbertoPgtoVendedor(QStringLiteral("T"), {}, true, false); },
         {"Nro. Ped."}, {"Pagamentos", "Vendedor", "Vendedor Externo", "Situação"}, {"Nro. Pedido", "Razão social"}},
        {"fiscal receipt", false, false, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoCupom(QStringLiteral("T"), {}, true); },
         {"Nro. Ped.", "Nro. Cupom"}, {"Status"}, {"Nro. Cupom", "Nro. Pedido"}},
        {"last sales show the company", false, false, E::TPDE_Sim,
         [] { TPF_Consulta::PedidoVendaUltimoIDPedido(5, {}); },
         {"Empresa", "Pedido"}, {"Total"}, {"Nro. Pedido", "Razão social", "Dt. Emissão", "Dt. Saida"}},
    };
    for (const Caso &c : casos) {
        Config(c.externo, c.obrigatorio, c.empresa);
        const auto d = Rodar(c.membro);
        const QStringList l = Legendas(d);
        EXPECT_EQ(l.mid(0, c.primeiras.size()), c.primeiras) << c.nome;
        EXPECT_EQ(l.mid(l.size() - c.ultimas.size()), c.ultimas) << c.nome;
        EXPECT_EQ(Filtros(d), c.filtros) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
}

TEST_F(Pedidos, ThinCallersGlueTheirConditionAndOrdersSortByTheirNumbersValue)
{
    Pedido(1, "9", 1, 2, "2026-03-01");
    Pedido(2, "10", 1, 2, "2026-03-01");
    Pedido(3, "11", 1, 2, "2026-02-01");
    Pedido(4, "1", 2, 2, "2026-03-01", {}, 1, 50);
    const std::tuple<const char *, std::function<void()>, const char *, QStringList> casos[] = {
        {"sales", [] { TPF_Consulta::PedidoVenda({}, false); }, "TpPed.TIPO = 0", {"2", "1", "3"}},
        {"sales and the caller's own and", [] { TPF_Consulta::PedidoVenda(QStringLiteral(" and Ped.ID <> 1"), true); },
         "TpPed.TIPO = 0 and Ped.ID <> 1", {"2", "3"}},
        {"a caller's text without its blank", [] { TPF_Consulta::PedidoVenda(QStringLiteral("and Ped.ID <> 2"), true); },
         "TpPed.TIPO = 0 and Ped.ID <> 2", {"1", "3"}},
        {"purchases", [] { TPF_Consulta::PedidoCompra({}, QStringLiteral("ID")); }, "TpPed.TIPO = 1", {"4"}},
        {"a supplier's purchases", [] { TPF_Consulta::PedidoCompraFornecedor(QStringLiteral("50")); },
         "Ped.FK_CADASTRO =50", {"4"}},
        {"own-issue orders", [] { TPF_Consulta::PedidoEmissaoPropria({}, false); },
         "(TpPed.NOTA_FISCAL_IMPRIME = 'S')", {"2", "1", "3"}},
    };
    for (const auto &[nome, membro, filtro, ids] : casos) {
        const auto d = Rodar(membro);
        EXPECT_EQ(d.vDefinicao.SQLFiltro, QString::fromUtf8(filtro)) << nome;
        EXPECT_EQ(linhas, ids) << nome;
        EXPECT_TRUE(erros.isEmpty()) << nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    const auto d = Rodar([] { TPF_Consulta::PedidoVenda({}, true); });
    EXPECT_TRUE(d.FConsultaAutomatico);
    EXPECT_EQ(d.vDefinicao.SQLOrdem, QStringLiteral("Ped.DATA_EMISSAO desc, (select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido)) "
                                                    "desc, Ped.NRO_Pedido desc"));
    // The order-number filter compares the number's value.
    Rodar([] { TPF_Consulta::PedidoVenda({}, false); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Nro. Pedido"), QStringLiteral("10")); });
    EXPECT_EQ(linhas, QStringList{"2"});

    // Results: the chosen key, 0 or an unassigned value when nothing is chosen.
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoVenda({}, false), 3); }, 3);
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoVenda({}, false), 0); });
    Rodar([] { EXPECT_FALSE(TPF_Consulta::Pedido(QStringLiteral("T"), {}, true, QStringLiteral("ID"), false, false).isValid()); });
    Rodar([] {
        EXPECT_EQ(TPF_Consulta::Pedido(QStringLiteral("T"), {}, true, QStringLiteral("NRO_FICHA"), false, false), QVariant(0));
    }, 1);
}

TEST_F(Pedidos, OrdersWithoutAValidInvoice)
{
    Pedido(200, "200", 1, 2, "2026-01-05"); // only invoice cancelled
    Pedido(201, "201", 1, 2, "2026-01-05"); // only invoice issued
    Pedido(202, "202", 1, 2, "2026-01-05"); // one issued, one cancelled
    Pedido(203, "203", 1, 0, "2026-01-05"); // still typed
    Pedido(204, "204", 1, 2, "2026-01-05"); // no invoice
    Inserir({QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS) values (1, 200, 1, 2)"),
             QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS) values (2, 201, 2, 1)"),
             QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS) values (3, 202, 3, 1)"),
             QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS) values (4, 202, 4, 2)")});
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoNotaFiscal({}), 202); }, 202);
    EXPECT_EQ(linhas, (QStringList{"204", "202", "200"}));
    EXPECT_TRUE(d.FConsultaAutomatico);
    EXPECT_EQ(Filtros(d), (QStringList{"Nro. Pedido", "Seu Nro. Pedido", "Fantasia", "Razão social"}));
    Rodar([] { TPF_Consulta::PedidoNotaFiscal(QStringLiteral("Ped.ID < 204")); });
    EXPECT_EQ(linhas, (QStringList{"202", "200"}));
    Rodar([] { TPF_Consulta::PedidoNotaFiscal({}); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Fantasia"), QStringLiteral("ANIN")); });
    EXPECT_EQ(linhas.size(), 3);
}

TEST_F(Pedidos, LastSalesAndPurchasesOfAProduct)
{
    Pedido(1, "1", 1, 2, "2026-01-01", {{1, 1}});
    Pedido(2, "2", 1, 4, "2026-01-02", {{1, 2}, {5, 1}});
    Pedido(3, "3", 1, 1, "2026-01-03", {{1, 3}});       // open: not a sale yet
    Pedido(4, "4", 2, 2, "2026-01-04", {{1, 4, 2.5}}); // purchase
    Pedido(5, "5", 1, 2, "2026-01-05", {{1, 5}}, 2);   // another company
    const std::tuple<const char *, std::function<void()>, TPermiteDevolucaoEmpresa, QStringList> casos[] = {
        {"nothing asked for", [] { TPF_Consulta::PedidoVendaUltimoPorProduto(1, 0, {}); }, TPermiteDevolucaoEmpresa::TPDE_Sim, {}},
        {"two last, any company", [] { TPF_Consulta::PedidoVendaUltimoPorProduto(1, 2, {}); },
         TPermiteDevolucaoEmpresa::TPDE_Sim, {"5", "2"}},
        {"this company only", [] { TPF_Consulta::PedidoVendaUltimoPorProduto(1, 9, {}); },
         TPermiteDevolucaoEmpresa::TPDE_Nao, {"2", "1"}},
        {"any product", [] { TPF_Consulta::PedidoVendaUltimoPorProduto(0, 9, QStringLiteral("PedIt.QUANTIDADE = 1")); },
         TPermiteDevolucaoEmpresa::TPDE_Nao, {"2", "1"}},
        {"purchases", [] { TPF_Consulta::PedidoCompraUltimoPorProduto(1, 9, 0); }, TPermiteDevolucaoEmpresa::TPDE_Sim, {"4"}},
        {"last sales", [] { TPF_Consulta::PedidoVendaUltimoIDPedido(2, {}); }, TPermiteDevolucaoEmpresa::TPDE_Nao, {"2", "1"}},
    };
    for (const auto &[nome, membro, empresa, ids] : casos) {
        Config(false, false, empresa);
        Rodar(membro);
        EXPECT_EQ(linhas, ids) << nome;
        EXPECT_TRUE(erros.isEmpty()) << nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoVendaUltimoNroPedido(3, {}), QStringLiteral("2")); }, 2);
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoVendaUltimoNroPedido(3, {}), QString()); });
}

TEST_F(Pedidos, ItemsPaymentsLoansAndReturns)
{
    Pedido(1, "1", 1, 2, "2026-01-01", {{1, 2}, {5, 1}, {1, 3}});
    Rodar([] { EXPECT_EQ(TPF_Consulta::ItensDoPedido(1), 1); }, 1);
    ASSERT_EQ(linhas, (QStringList{"1", "5"}));
    EXPECT_DOUBLE_EQ(Numero(registros.first().value(QStringLiteral("QUANTIDADE"))), 5.0);

    // Payments collected before the till: the names in one text, cut at
    // 200 characters however many there are.
    QStringList sql;
    for (int i = 1; i <= 12; ++i) {
        sql << QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (%1, 'PAGAMENTO NUMERO %2 DE TESTE')").arg(i).arg(i, 2, 10, QLatin1Char('0'))
            << QStringLiteral("insert into PRE_CAIXA_ITEM values (%1, 1, %1, 1)").arg(i);
    }
    Inserir(sql);
    const auto p = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoAbertoPgto(QStringLiteral("T"), {}, true, true), 1); }, 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(registros.size(), 1);
    EXPECT_EQ(registros.first().value(QStringLiteral("PAGAMENTOS")).size(), 200);
    EXPECT_TRUE(registros.first().value(QStringLiteral("PAGAMENTOS")).startsWith(QStringLiteral("PAGAMENTO NUMERO")));
    EXPECT_EQ(p.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4,5,6,7,8,9,10"));

    // A loaned product not yet settled.
    Inserir({QStringLiteral("insert into PRODUTO_COMODATO values (1, null, 5)"),
             QStringLiteral("insert into PEDIDO_SITUACAO values (1, 'PRONTO')")});
    Pedido(2, "22", 1, 2, "2026-01-02", {{5, 1}});
    Pedido(3, "33", 1, 2, "2026-01-03", {{5, 1}});
    Pedido(4, "X4", 1, 2, "2026-01-04", {{5, 1}});
    Inserir({QStringLiteral("insert into COMODATO_MOVIMENTO values (1, 3, null)")});
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoComodato({}), 22); }, 2);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhas, (QStringList{"4", "2", "1"}));
    Rodar([] { EXPECT_THROW(TPF_Consulta::PedidoComodato(QStringLiteral("Ped.ID = 4")), Exception); }, 4);
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoComodato({}), 0); });

    // A sale return with its till entry.
    Pedido(5, "55", 3, 2, "2026-01-05");
    Inserir({QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, TIPO_PAGAMENTO, ENTRADA_SAIDA, VALOR) values (1, 5, 4, 1, 10)")});
    Rodar([] { EXPECT_DOUBLE_EQ(TPF_Consulta::PedidoDevolucaoVendaPdv({}, true), 10.0); }, QStringLiteral("55"),
          QStringLiteral("NRO_PEDIDO"));
    EXPECT_EQ(linhas, QStringList{"55"});
    Rodar([] { EXPECT_DOUBLE_EQ(TPF_Consulta::PedidoDevolucaoVendaPdv({}, false), 0.0); }, {}, QStringLiteral("NRO_PEDIDO"));
}

TEST_F(Pedidos, RecentPaymentTermsOfAClient)
{
    Inserir({QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO) values (1, '30 DIAS')"),
             QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO) values (2, 'A VISTA')")});
    Pedido(1, "1", 1, 2, "2026-01-01");
    Pedido(2, "2", 1, 4, "2026-01-02");
    Pedido(3, "3", 1, 0, "2026-01-03");
    Inserir({QStringLiteral("update PEDIDO set FK_FATURA_PRAZO = 1 where ID in (1, 3)"),
             QStringLiteral("update PEDIDO set FK_FATURA_PRAZO = 2 where ID = 2")});
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::UltimasFormasDePagamento(2), 2); }, 2);
    EXPECT_EQ(linhas, (QStringList{"2", "1"}));
    EXPECT_TRUE(d.vDefinicao.SQLFiltro.isEmpty());
    EXPECT_TRUE(d.vFiltros.isEmpty());
}

} // namespace
