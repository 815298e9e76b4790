#include "ui/lookup/TFiltroPadrao.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

namespace {

class DocumentosPedido : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        TSysCfgGeralVenda *v = GSysCfg()->Geral()->Venda();
        v->VendedorExterno = false;
        v->VendedorObrigatorio = false;
        v->PDV()->PermiteDevolucaoOutraEmpresa = TPermiteDevolucaoEmpresa::TPDE_Nao;
    }
    // Register items of an order: (payment type, kind, direction).
    void Caixa(int pPedido, const QList<std::tuple<int, int, int>> &pItens)
    {
        QStringList sql;
        for (const auto &[tipo, kind, direcao] : pItens)
            sql << QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, TIPO_PAGAMENTO, "
                                  "ENTRADA_SAIDA) values (%1, %2, %3, %4, %5)")
                       .arg(++proximoCaixa).arg(pPedido).arg(tipo).arg(kind).arg(direcao);
        Inserir(sql);
    }
    // The display texts of one column in the rows of a member's search.
    template <class F>
    QStringList Textos(F pMembro, const QString &pCampo)
    {
        QStringList textos;
        responder = [&](TfCns_Generica &d) {
            d.Pesquisar();
            TDataSet *ds = d.ConsultaDataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                textos << ds->FieldByName(pCampo)->DisplayText();
            return 2;
        };
        pMembro();
        return textos;
    }
    int proximoCaixa = 0;
};

TEST_F(DocumentosPedido, DefinitionsAndRowsOfTheDocumentLookups)
{
    Pedido(1, "1", 1, 2, "2026-03-01");
    Pedido(2, "2", 1, 4, "2026-03-02");
    Pedido(3, "3", 1, 2, "2026-03-03", {}, 1, 60);
    Inserir({QStringLiteral("insert into CADASTRO_CREDIARIO (ID, FK_CADASTRO, EMPRESA_CONVENIADA, FK_EMPREGO) "
                            "values (1, 2, 'S', 1)"),
             QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (7, 'CONVENIO')"),
             QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, DATA_EVENTO) values (10, 'ANA E JOAO', 8, 0, '2026-10-10')"),
             QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (11, 'ANTIGA', 8, 1)"),
             QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (12, 'ETIQUETAS', 0, 0)"),
             QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (13, 'BETO E BIA', 8, 0)"),
             QStringLiteral("insert into VENDA_PRE (ID, NRO_PREVENDA, DATA_EMISSAO, TOTAL_PEDIDO, FK_CADASTRO, FK_TERMINAL) "
                            "values (1, 'PV1', '2026-01-01', 5, 2, 1)"),
             QStringLiteral("insert into VENDA_PRE (ID, NRO_PREVENDA, DATA_EMISSAO, TOTAL_PEDIDO, FK_CADASTRO, FK_TERMINAL) "
                            "values (2, 'PV2', '2026-01-02', 5, null, 1)")});
    // Agreement sales: paid with type 7 by a member of an agreement.
    Caixa(1, {{7, 0, 0}, {7, 0, 0}});
    Caixa(2, {{7, 0, 0}});
    Caixa(3, {{7, 0, 0}});
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QString caption, filtro;
        QStringList ids, colunas, filtros;
    };
    const Caso casos[] = {
        {"agreement sales leave invoiced ones out", [] { TPF_Consulta::PedidoConvenio(); },
         "Consulta de Pedidos de Convenio", "Ped.STATUS <> 4", {"1"},
         {"Cod. Pedido", "Nro. Pedido", "Data Emissao", "Cliente", "Conveniado", "Total Ped."},
         {"Cod. Pedido", "Nro. Pedido", "Data Emissao", "Cliente", "Conveniado"}},
        {"a blank caller's text counts as none", [] { TPF_Consulta::PedidoConvenio(QStringLiteral("  ")); },
         "Consulta de Pedidos de Convenio", "Ped.STATUS <> 4", {"1"}, {}, {}},
        {"the caller's condition, then two blanks", [] { TPF_Consulta::PedidoConvenio(QStringLiteral("(Ped.FK_EMPRESA = 1)")); },
         "Consulta de Pedidos de Convenio", "(Ped.FK_EMPRESA = 1) and  Ped.STATUS <> 4", {"1"}, {}, {}},
        {"active wedding lists", [] { TPF_Consulta::ListaCasamento(); }, "Consulta de Listas de Casamento",
         "PL.TIPO   = 8\rand PL.STATUS = 0", {"10", "13"}, {"ID", "Descrição", "Data Evento"}, {"Descrição", "ID"}},
        {"wedding lists with a caller's condition and title",
         [] { TPF_Consulta::ListaCasamento(QStringLiteral("PL.ID > 10"), QStringLiteral("Listas")); }, "Listas",
         "PL.TIPO   = 8\rand PL.STATUS = 0 and PL.ID > 10", {"13"}, {}, {}},
        {"pre-sales, newest first, with or without a party", [] { TPF_Consulta::preVenda(); }, "Consulta de PRE-VENDA",
         "", {"2", "1"}, {"PV", "Razão social", "Dt. Emissão", "Nro. Caixa", "Total Pedido"}, {}},
    };
    for (const Caso &c : casos) {
        const auto d = Rodar(c.membro);
        EXPECT_EQ(d.vDefinicao.FormCaption, c.caption) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLFiltro, c.filtro) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        if (!c.colunas.isEmpty()) {
            EXPECT_EQ(Legendas(d), c.colunas) << c.nome;
            EXPECT_EQ(Filtros(d), c.filtros) << c.nome;
        }
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    // The pre-sale without a party shows no name, and the list its event day.
    Rodar([] { TPF_Consulta::preVenda(); });
    EXPECT_EQ(registros.at(0).value(QStringLiteral("RAZAO_SOCIAL")), QString());
    Rodar([] { EXPECT_EQ(TPF_Consulta::ListaCasamento(), 13); }, 13);
    Rodar([] { EXPECT_EQ(TPF_Consulta::ListaCasamento(), 0); });
}

TEST_F(DocumentosPedido, ReturnsPaidAtTheTillAndAllReturns)
{
    Pedido(10, "10", 3, 2, "2026-02-01"); // return paid back at the till
    Pedido(11, "11", 3, 2, "2026-02-03"); // return without a register item
    Pedido(12, "12", 1, 2, "2026-02-02"); // a sale with a paid-back item
    Pedido(13, "13", 3, 2, "2026-02-04"); // return with an item of another kind
    Caixa(10, {{1, 4, 1}});
    Caixa(12, {{1, 4, 1}});
    Caixa(13, {{1, 1, 1}});
    auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoDevolucaoVendaPdvID({}, true), 10); }, 10);
    EXPECT_EQ(linhas, QStringList{"10"});
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Trocas e Devoluções"));
    EXPECT_EQ(Filtros(d), (QStringList{"Razão social", "Nro. Pedido", "Data"}));
    d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoDevolucaoSimplesVendaPdvID({}, false, true), 11); }, 11);
    EXPECT_EQ(linhas, (QStringList{"13", "11", "10"}));
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Trocas e Devoluções Simples"));
    EXPECT_TRUE(Filtros(d).isEmpty());
    d = Rodar([] { TPF_Consulta::PedidoDevolucaoSimplesVendaPdvID(QStringLiteral("Ped.ID <> 13"), false, false); });
    EXPECT_EQ(linhas, (QStringList{"11", "10"}));
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Trocas e Devoluções Completa"));
    // The order number, as a number; nothing chosen gives 0.
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoNumeroPedido({}, false), 10); }, 10);
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoNumeroPedido({}, false), 0); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DocumentosPedido, OneRowPerOrderWithItsPaymentKinds)
{
    Pedido(1, "1", 1, 4, "2026-03-01");
    Pedido(2, "2", 1, 2, "2026-03-02");
    Pedido(3, "3", 1, 3, "2026-03-03");
    QStringList tipos;
    for (int i = 1; i <= 6; ++i)
        tipos << QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (%1, '%2')")
                     .arg(i).arg(i <= 2 ? QStringLiteral("TIPO %1").arg(i) : QString(60, QChar(u'A' + i)));
    Inserir(tipos);
    Caixa(1, {{1, 0, 0}, {2, 0, 0}, {1, 0, 0}});
    // Four long descriptions: more than the 200 characters the list keeps.
    Caixa(2, {{3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
    auto d = Rodar([] { TPF_Consulta::PedidoPgto(QStringLiteral("Pagos"), {}, false); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(linhas, (QStringList{"3", "2", "1"}));
    EXPECT_EQ(registros.at(2).value(QStringLiteral("PAGAMENTOS")), QStringLiteral("TIPO 1,TIPO 2"));
    EXPECT_EQ(registros.at(1).value(QStringLiteral("PAGAMENTOS")).size(), 200);
    EXPECT_EQ(registros.at(0).value(QStringLiteral("PAGAMENTOS")), QString());
    EXPECT_EQ(d.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    EXPECT_EQ(Legendas(d).last(), QStringLiteral("Pagamentos"));
    EXPECT_TRUE(Filtros(d).isEmpty());
    d = Rodar([] { TPF_Consulta::PedidoPgto(QStringLiteral("Pagos"), {}, true); });
    EXPECT_EQ(Filtros(d), (QStringList{"Razão social", "Nro. Pedido", "Ficha", "Seu Nro. Pedido", "Data Emissão",
                                       "Data Entrada/Saida"}));
    // A preset filter is handed over only with the filters.
    TFiltroPadraoNumero numero(nullptr, QStringLiteral("NRO_PEDIDO"), 2);
    Rodar([&] { EXPECT_EQ(TPF_Consulta::PedidoPgto(QStringLiteral("Pagos"), {}, true, &numero), 2); }, 2);
    EXPECT_EQ(linhas, QStringList{"2"});
    Rodar([&] { TPF_Consulta::PedidoPgto(QStringLiteral("Pagos"), {}, false, &numero); });
    EXPECT_EQ(linhas.size(), 3);
    // The status shows its caption.
    EXPECT_EQ(Textos([] { TPF_Consulta::PedidoPgto(QStringLiteral("Pagos"), {}, false); }, QStringLiteral("STATUS")),
              (QStringList{"Cancelado", "Baixado", "Faturado"}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DocumentosPedido, PaymentsWithSellersFilterByStatusChoice)
{
    Pedido(1, "1", 1, 4, "2026-03-01");
    Pedido(2, "2", 1, 2, "2026-03-02");
    Pedido(3, "3", 1, 3, "2026-03-03");
    Inserir({QStringLiteral("update PEDIDO set FK_VENDEDOR = 60, FK_VENDEDOR_EXTERNO = 61, FK_PEDIDO_SITUACAO = 1 where ID = 1"),
             QStringLiteral("insert into PEDIDO_SITUACAO (ID, DESCRICAO) values (1, 'PRONTO')"),
             QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS) values (1, 1, 77, 2)"),
             QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS) values (2, 1, 78, 1)")});
    auto escolha = [](const char *opcao) {
        return [opcao](TfCns_Generica &d) {
            d.CmbBox_FiltrarPor->setCurrentIndex(d.CmbBox_FiltrarPor->findText(QStringLiteral("Status")));
            if (opcao)
                d.CmbBox_TextTipo->setCurrentIndex(d.CmbBox_TextTipo->findText(QString::fromUtf8(opcao)));
        };
    };
    const auto d = Rodar([] { TPF_Consulta::PedidoPgtoVendedor(QStringLiteral("T"), {}, true); }, {},
                         QStringLiteral("ID"), escolha(nullptr));
    EXPECT_EQ(linhas, (QStringList{"3", "2", "1"})) << "opens on every status";
    EXPECT_EQ(Filtros(d).mid(6), (QStringList{"Status", "Nro. Nota"}));
    EXPECT_EQ(d.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13"));
    const std::pair<const char *, QStringList> casos[] = {
        {"Faturado", {"1"}}, {"Baixado", {"2"}}, {"Cancelado", {"3"}}, {"Todos", {"3", "2", "1"}}};
    for (const auto &[opcao, ids] : casos) {
        Rodar([] { TPF_Consulta::PedidoPgtoVendedor(QStringLiteral("T"), {}, true); }, {}, QStringLiteral("ID"),
              escolha(opcao));
        EXPECT_EQ(linhas, ids) << opcao;
    }
    // The invoice number is that of the first invoice not cancelled.
    Rodar([] { TPF_Consulta::PedidoPgtoVendedor(QStringLiteral("T"), {}, true); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Nro. Nota"), QStringLiteral("78")); });
    EXPECT_EQ(linhas, QStringList{"1"});
    Rodar([] { TPF_Consulta::PedidoPgtoVendedor(QStringLiteral("T"), {}, true); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Nro. Nota"), QStringLiteral("77")); });
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();

    // The seller columns follow the sales settings; the situation comes last.
    const std::tuple<bool, bool, QStringList> vendedores[] = {
        {true, false, {"Pagamentos", "Vendedor", "Vendedor Externo", "Situação"}},
        {false, true, {"Status", "Pagamentos", "Vendedor", "Situação"}},
        {false, false, {"Status", "Pagamentos", "Situação"}},
    };
    for (const auto &[externo, obrigatorio, ultimas] : vendedores) {
        GSysCfg()->Geral()->Venda()->VendedorExterno = externo;
        GSysCfg()->Geral()->Venda()->VendedorObrigatorio = obrigatorio;
        const auto v = Rodar([] { TPF_Consulta::PedidoPgtoVendedor(QStringLiteral("T"), {}, false); });
        const QStringList l = Legendas(v);
        EXPECT_EQ(l.mid(l.size() - ultimas.size()), ultimas) << externo << obrigatorio;
        EXPECT_EQ(v.vColunas.at(5).Width, 80);
        EXPECT_EQ(registros.last().value(QStringLiteral("VENDEDOR")), QStringLiteral("VENDEDOR INTERNO"));
        EXPECT_EQ(registros.last().value(QStringLiteral("LKP_PEDIDO_SITUACAO")), QStringLiteral("PRONTO"));
    }
}

TEST_F(DocumentosPedido, JoiningGivesTheChosenColumnOrZero)
{
    Pedido(1, "7", 1, 2, "2026-03-01");
    Pedido(2, "8", 2, 2, "2026-03-02", {}, 1, 50);
    auto d = Rodar([] {
        EXPECT_EQ(TPF_Consulta::PedidoJuncao(QStringLiteral("Juntar"), QStringLiteral("Ped.FK_CADASTRO = 2"), true,
                                             QStringLiteral("NRO_PEDIDO"), false),
                  QVariant(QStringLiteral("7")));
    }, 1);
    EXPECT_EQ(linhas, QStringList{"1"});
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("Ped.FK_CADASTRO = 2"));
    EXPECT_EQ(Legendas(d).first(), QStringLiteral("Nro. Ped."));
    EXPECT_EQ(Filtros(d), (QStringList{"Razão social", "Nro. Pedido", "Ficha", "Data Entrada/Saida"}));
    EXPECT_FALSE(d.FConsultaAutomatico);
    Rodar([] {
        const QVariant r = TPF_Consulta::PedidoJuncao(QStringLiteral("Juntar"), {}, false, QStringLiteral("ID"), true);
        EXPECT_EQ(r.typeId(), QMetaType::Int);
        EXPECT_EQ(r.toInt(), 0);
    });
    EXPECT_EQ(linhas, (QStringList{"2", "1"}));
    GSysCfg()->Geral()->Venda()->PDV()->PermiteDevolucaoOutraEmpresa = TPermiteDevolucaoEmpresa::TPDE_Sim;
    d = Rodar([] { TPF_Consulta::PedidoJuncao(QStringLiteral("Juntar"), {}, false, QStringLiteral("ID"), true); });
    EXPECT_EQ(Legendas(d).first(), QStringLiteral("Empresa"));
    EXPECT_TRUE(d.FConsultaAutomatico);
    EXPECT_TRUE(Filtros(d).isEmpty());

    // A remittance order of the party.
    Inserir({QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (11, 'REMESSA', 11)")});
    Pedido(3, "9", 11, 2, "2026-03-03");
    Pedido(4, "10", 11, 2, "2026-03-03", {}, 1, 50);
    d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoRemessa(QStringLiteral("2")), 3); }, 3);
    EXPECT_EQ(linhas, QStringList{"3"});
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Pedido de Remessa"));
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("TpPed.TIPO = 11 and Ped.FK_CADASTRO = 2"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoRemessa(QStringLiteral("2")), 0); });
}

TEST_F(DocumentosPedido, PreOrdersShowTheirOwnAndTheSalesStatus)
{
    Pedido(1, "E1", 1, 1, "2026-03-01");
    Pedido(2, "E2", 1, 2, "2026-03-05");
    Pedido(3, "V1", 1, 4, "2026-03-06");
    Inserir({QStringLiteral("insert into PEDIDO_ENCOMENDA (ID, FK_PEDIDO_ENCOMENDA, FK_PEDIDO_VENDA, STATUS) values (1, 1, null, 0)"),
             QStringLiteral("insert into PEDIDO_ENCOMENDA (ID, FK_PEDIDO_ENCOMENDA, FK_PEDIDO_VENDA, STATUS) values (2, 2, 3, 1)")});
    auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::PedidoEncomenda({}, QStringLiteral("  ")), 1); }, 1);
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Selecione uma Encomenda"));
    EXPECT_EQ(linhas, (QStringList{"2", "1"}));
    EXPECT_EQ(Filtros(d), (QStringList{"Código", "Nro Pedido", "Cliente", "Data Emissão", "Data Previsão",
                                       "Data Entrada/Saida"}));
    d = Rodar([] { TPF_Consulta::PedidoEncomenda(QStringLiteral("PE.STATUS = 0"), QStringLiteral("Encomendas")); });
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Encomendas"));
    EXPECT_EQ(linhas, QStringList{"1"});
    const auto encomenda = [] { TPF_Consulta::PedidoEncomenda({}); };
    EXPECT_EQ(Textos(encomenda, QStringLiteral("LKP_STATUS_ENCOMENDA")), (QStringList{"Entregue", "Aguardando"}));
    EXPECT_EQ(Textos(encomenda, QStringLiteral("STATUS")), (QStringList{"Baixado", "Aberto"}));
    EXPECT_EQ(Textos(encomenda, QStringLiteral("LKP_STATUS_VENDA")), (QStringList{"Faturado", "INDEFINIDO"}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

} // namespace
