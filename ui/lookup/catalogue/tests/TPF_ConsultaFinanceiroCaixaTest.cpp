#include "core/types/TiposCompartilhados.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

namespace {

using TipoConta = TCad_CadContasTipo;

class FinanceiroCaixa : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        Inserir({
            QStringLiteral("insert into SYS_USUARIO (ID, NOME) values (1, 'CAIXA UM')"),
            QStringLiteral("insert into TERMINAL values (2, 0)"),
            // shifts: terminal 1 has code 7, terminal 2 code 0
            QStringLiteral("insert into CAIXA values (1, 1, 1, '2026-01-10 08:00:00', '2026-01-10 18:00:00', 1)"),
            QStringLiteral("insert into CAIXA values (2, 1, 2, '2026-01-11 08:00:00', '2026-01-12 01:00:00', 1)"),
            QStringLiteral("insert into CAIXA values (3, 5, 1, '2026-01-09 09:00:00', null, 1)"),
            // cards and the payment terms they settle into
            QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO_CONTA) values (1, 'CARTAO', 0)"),
            QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO_CONTA) values (2, 'PRAZO', 2)"),
            QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO_CONTA) values (3, 'BOLETO', 1)"),
            QStringLiteral("insert into CARTAO values (1, 'VISA', 0, 0, 1)"),
            QStringLiteral("insert into CARTAO values (2, 'MASTER', 0, 0, 2)"),
            QStringLiteral("insert into CARTAO values (3, 'VISA BOLETO', 0, 0, 3)"),
            QStringLiteral("insert into CARTAO values (4, 'VISA INATIVO', 1, 0, 1)"),
            QStringLiteral("insert into CARTAO values (5, 'VISA DEBITO', 0, 1, 1)"),
            // a cost centre with three items, a ledger account with two, a
            // cost centre without items
            QStringLiteral("insert into CAD_CONTAS values (12, 'VENDAS', 0)"),
            QStringLiteral("insert into CAD_CONTAS values (3, 'CONTABIL', 1)"),
            QStringLiteral("insert into CAD_CONTAS values (4, 'VAZIO', 0)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, STATUS, CODIGO, FK_CAD_CONTAS) values (1, 'LOJA', 0, 5, 12)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, STATUS, CODIGO, FK_CAD_CONTAS) values (2, 'SITE', 0, 10, 12)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, STATUS, CODIGO, FK_CAD_CONTAS) values (5, 'FECHADA', 1, 3, 12)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, STATUS, CODIGO, FK_CAD_CONTAS) values (3, 'CAIXA', 1, 7, 3)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, NOME, STATUS, CODIGO, FK_CAD_CONTAS) values (4, 'BANCO', 0, 12, 3)"),
            // payment lines: two settle the client's title, two are typed
            // account movements (one under a debit operation)
            QStringLiteral("insert into CONTA (ID, FK_CADASTRO) values (1, 2)"),
            QStringLiteral("insert into CONTA_PARCELA values (1, 1)"),
            QStringLiteral("insert into CONTA_PARCELA values (2, 1)"),
            QStringLiteral("insert into OPERACAO (ID, DESCRICAO, TIPO) values (1, 'DEBITO', 0)"),
            QStringLiteral("insert into OPERACAO (ID, DESCRICAO, TIPO) values (2, 'CREDITO', 1)"),
            QStringLiteral("insert into FINANCEIRO values (1, 10, '2026-01-01', 'PGTO A', 0, 0, null, null)"),
            QStringLiteral("insert into FINANCEIRO values (2, 20, '2026-01-05', 'PGTO B', 0, 0, null, null)"),
            QStringLiteral("insert into FINANCEIRO values (3, 30, '2026-01-03', 'MOV DEB', 3, 6, 1, 9)"),
            QStringLiteral("insert into FINANCEIRO values (4, 40, '2026-01-04', 'MOV CRED', 3, 6, 2, 9)"),
            QStringLiteral("insert into FINANCEIRO values (5, 50, '2026-01-04', 'CHEQUE', 3, 1, null, 9)"),
            QStringLiteral("insert into CONTA_PARCELA_FINANCEIRO values (1, 1, 1)"),
            QStringLiteral("insert into CONTA_PARCELA_FINANCEIRO values (2, 2, 1)"),
            QStringLiteral("insert into CONTA_PARCELA_FINANCEIRO values (3, 1, 2)"),
            // cheques: one returned unpaid, one fine, one not in a payment line
            QStringLiteral("insert into BANCO (ID, DESCRICAO) values (1, 'BANCO UM')"),
            QStringLiteral("insert into CHEQUE values (1, 100, 'C1', 'EMITENTE A', '2026-01-01', '2026-02-01', 15, 2, 1)"),
            QStringLiteral("insert into CHEQUE values (2, 200, 'C2', 'EMITENTE B', '2026-01-01', '2026-03-01', 25, 50, 1)"),
            QStringLiteral("insert into CHEQUE values (3, 300, 'C3', 'EMITENTE C', '2026-01-01', '2026-03-01', 35, 2, 1)"),
            QStringLiteral("insert into CHEQUE_STATUS values (1, 1, 14)"),
            QStringLiteral("insert into CHEQUE_STATUS values (2, 1, 0)"),
            QStringLiteral("insert into CHEQUE_STATUS values (3, 2, 1)"),
            QStringLiteral("insert into FINANCEIRO_CHEQUE values (1, 1, 5)"),
            QStringLiteral("insert into FINANCEIRO_CHEQUE values (2, 2, 5)"),
        });
    }
};

TEST_F(FinanceiroCaixa, RegisterShiftsByCompanyTerminalAndDates)
{
    const QDateTime manha(QDate(2026, 1, 10), QTime(0, 0)), noite(QDate(2026, 1, 10), QTime(23, 59, 59));
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QString filtro, ordem;
        QStringList ids;
    };
    const QString recentes = QStringLiteral("Cx.ABERTURA_DATA_HORA desc"), antigos = QStringLiteral("Cx.ABERTURA_DATA_HORA");
    const Caso casos[] = {
        {"every shift, newest first", [] { TPF_Consulta::Caixa(0, 0, {}, {}); }, "", recentes, {"2", "1", "3"}},
        {"a company", [] { TPF_Consulta::Caixa(1, 0, {}, {}); }, "(Cx.FK_EMPRESA = 1)", recentes, {"2", "1"}},
        {"a terminal", [] { TPF_Consulta::Caixa(0, 1, {}, {}); }, "(Cx.FK_TERMINAL = 1)", recentes, {"1", "3"}},
        {"an opening day", [] { TPF_Consulta::Caixa(0, 0, QDate(2026, 1, 11), {}); },
         "(cast(Cx.ABERTURA_DATA_HORA as date) = '01/11/2026')", recentes, {"2"}},
        {"a closing day, in the same form", [] { TPF_Consulta::Caixa(0, 0, {}, QDate(2026, 1, 12)); },
         "(cast(Cx.FECHAMENTO_DATA_HORA as date) = '01/12/2026')", recentes, {"2"}},
        {"numbered terminals only, oldest first", [] { TPF_Consulta::CaixaQuillon(0, 0, {}, {}); },
         "(Term.Cod_Terminal > 0)", antigos, {"3", "1"}},
        {"one end of the period is no period", [=] { TPF_Consulta::CaixaQuillon(0, 0, manha, {}); },
         "(Term.Cod_Terminal > 0)", antigos, {"3", "1"}},
        {"a period", [=] { TPF_Consulta::CaixaQuillon(1, 0, manha, noite); },
         "(Cx.FK_EMPRESA = 1) and (Term.Cod_Terminal > 0) and (Cx.ABERTURA_DATA_HORA between '01/10/2026 00:00:00' "
         "and '01/10/2026 23:59:59')",
         antigos, {"1"}},
        {"a terminal of code 0 when asked for", [] { TPF_Consulta::CaixaQuillon(0, 2, {}, {}); },
         "(Cx.FK_TERMINAL = 2)", antigos, {"2"}},
    };
    for (const Caso &c : casos) {
        const auto d = Rodar(c.membro);
        EXPECT_EQ(d.vDefinicao.SQLFiltro, c.filtro) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLOrdem, c.ordem) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        EXPECT_EQ(Legendas(d), (QStringList{"Abertura", "Fechamento", "Usuario", "Terminal"})) << c.nome;
        EXPECT_TRUE(Filtros(d).isEmpty()) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    EXPECT_EQ(registros.at(0).value(QStringLiteral("USRABERNOME")), QStringLiteral("CAIXA UM"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::Caixa(0, 0, {}, {}), 3); }, 3);
    Rodar([] { EXPECT_EQ(TPF_Consulta::CaixaQuillon(0, 0, {}, {}), 0); });
}

TEST_F(FinanceiroCaixa, CardsKeepOneWhereClauseWhateverTheUserTypes)
{
    auto d = Rodar([] { TPF_Consulta::Cartao(false); });
    EXPECT_EQ(linhas, (QStringList{"2", "1"}));
    EXPECT_EQ(d.vDefinicao.SQLFiltro,
              QStringLiteral("c.STATUS=0 and c.TIPO =0\r and  (FatPrazo.TIPO_CONTA = 0 or  FatPrazo.TIPO_CONTA =2)"));
    EXPECT_FALSE(d.vDefinicao.SQLSelect.contains(QStringLiteral("where"), Qt::CaseInsensitive));
    EXPECT_TRUE(Filtros(d).isEmpty());
    d = Rodar([] { TPF_Consulta::Cartao(false, QStringLiteral(" and c.ID <> 2")); });
    EXPECT_EQ(linhas, QStringList{"1"});
    EXPECT_TRUE(d.vDefinicao.SQLFiltro.endsWith(QStringLiteral("=2) and c.ID <> 2")));
    // The user's description and code go with the card, never the term.
    const std::tuple<const char *, const char *, QStringList> digitados[] = {
        {"Descrição", "VIS", {"1"}}, {"Descrição", "MAST", {"2"}}, {"Código", "1", {"1"}}};
    for (const auto &[filtro, valor, ids] : digitados) {
        d = Rodar([] { TPF_Consulta::Cartao(true, QStringLiteral(" and c.ID > 0")); }, {}, QStringLiteral("ID"),
                  [&](TfCns_Generica &dlg) { Filtrar(dlg, QString::fromUtf8(filtro), QString::fromUtf8(valor)); });
        EXPECT_EQ(linhas, ids) << filtro << valor;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    EXPECT_EQ(Filtros(d), (QStringList{"Descrição", "Código"}));
    Rodar([] { EXPECT_EQ(TPF_Consulta::Cartao(false), 2); }, 2);
}

TEST_F(FinanceiroCaixa, AccountsAndTheirItemsWithComposedCodes)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QString filtro;
        QStringList ids, codigos;
    };
    const Caso casos[] = {
        {"cost centres with items", [] { TPF_Consulta::CadContas(TipoConta::CadCta_CentroCusto); },
         "(CadCta.TIPO = 0)", {"12"}, {}},
        {"ledger accounts", [] { TPF_Consulta::CadContas(TipoConta::CadCta_ContaContabil, QStringLiteral("CadCta.ID > 0")); },
         "(CadCta.ID > 0) and (CadCta.TIPO = 1)", {"3"}, {}},
        {"active cost centre items", [] { TPF_Consulta::CadContasItem(TipoConta::CadCta_CentroCusto); },
         "(CadCta.TIPO = 0) and (CadCtaIt.STATUS = 0)", {"1", "2"}, {"12.05", "12.10"}},
        {"every ledger item", [] { TPF_Consulta::CadContasItem(TipoConta::CadCta_ContaContabil); },
         "(CadCta.TIPO = 1)", {"3", "4"}, {"3.07", "3.12"}},
        {"the caller's condition once, first",
         [] { TPF_Consulta::CadContasItemCtsApagar(TipoConta::CadCta_CentroCusto, QStringLiteral("CadCtaIt.ID = 2")); },
         "(CadCtaIt.ID = 2) and (CadCta.TIPO = 0) and (CadCtaIt.STATUS = 0)", {"2"}, {"12.10"}},
    };
    for (const Caso &c : casos) {
        const bool contas = QByteArray(c.nome).contains("centres with") || QByteArray(c.nome).contains("ledger accounts");
        const auto d = Rodar(c.membro, {}, contas ? QStringLiteral("CADCTAID") : QStringLiteral("CADCTAITID"));
        EXPECT_EQ(d.vDefinicao.SQLFiltro, c.filtro) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        QStringList codigos;
        for (const auto &r : registros)
            if (r.contains(QStringLiteral("LKP_CODIGO_ITEM")))
                codigos << r.value(QStringLiteral("LKP_CODIGO_ITEM"));
        EXPECT_EQ(codigos, c.codigos) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    const auto d = Rodar([] { TPF_Consulta::CentroCusto(); }, {}, QStringLiteral("CADCTAITID"));
    EXPECT_EQ(Filtros(d), (QStringList{"Nome", "Id", "Item Nome", "Item Id."}));
    EXPECT_EQ(d.vFiltros.last().FieldSQL, QStringLiteral("(case when (CadCtaIt.Codigo <10)\rthen (CadCta.ID )||'.'|| "
                                                         "'0'||(CadCtaIt.Codigo)\relse (CadCta.ID ||'.'||CadCtaIt.Codigo)\rend)"));
    // Results: the item, its code, or 0 and an empty text.
    Rodar([] { EXPECT_EQ(TPF_Consulta::CentroCusto(), 2); }, 2, QStringLiteral("CADCTAITID"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::CentroCusto(), 0); }, {}, QStringLiteral("CADCTAITID"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::CadContasItemCtsApagar(TipoConta::CadCta_ContaContabil), QStringLiteral("3.07")); },
          3, QStringLiteral("CADCTAITID"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::CadContasItemCtsApagar(TipoConta::CadCta_ContaContabil), QString()); }, {},
          QStringLiteral("CADCTAITID"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::CadContas(TipoConta::CadCta_CentroCusto), 12); }, 12, QStringLiteral("CADCTAID"));
}

TEST_F(FinanceiroCaixa, PaymentLinesAndCheques)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QString caption, filtro;
        QStringList ids, filtros;
    };
    const Caso casos[] = {
        {"lines that settled titles, once each", [] { TPF_Consulta::Financeiro(); }, "Pagamentos Efetuados", "",
         {"2", "1"}, {"Código", "Cliente", "Valor", "Data Pgto.", "Historico"}},
        {"typed account movements", [] { TPF_Consulta::FinanceiroAlt(); }, "Pagamentos Efetuados",
         "FIN.ORIGEM = 3\rand FIN.TIPO_MOVIMENTO = 6", {"4", "3"}, {"Código", "Valor", "Data Pgto.", "Historico"}},
        {"typed movements under a debit operation", [] { TPF_Consulta::FinanceiroAlt(QStringLiteral("OP.ID is not null")); },
         "Pagamentos Efetuados", "FIN.ORIGEM = 3\rand FIN.TIPO_MOVIMENTO = 6 and OP.ID is not null", {"3"}, {}},
        {"cheques once returned unpaid", [] { TPF_Consulta::ChequeEstornado(); }, "Consulta de cheques estornados",
         "(exists(select ID from CHEQUE_STATUS cs where (cs.FK_CHEQUE = c.ID) and (cs.STATUS = 14)))", {"1"},
         {"Nro. cheque", "ID"}},
        {"cheques of payment lines, by issuer", [] { TPF_Consulta::Cheques(QStringLiteral(" ")); }, "Consulta de Cheques", "",
         {"1", "2"}, {"Nro. cheque", "Cod. Emitente", "Desc. Emitente", "Valor", "Data Venc."}},
        {"cheques with a condition", [] { TPF_Consulta::Cheques(QStringLiteral("CQ.VALOR > 20")); }, "Consulta de Cheques",
         "CQ.VALOR > 20", {"2"}, {"Nro. cheque", "Cod. Emitente", "Desc. Emitente", "Valor", "Data Venc."}},
    };
    for (const Caso &c : casos) {
        const auto d = Rodar(c.membro);
        EXPECT_EQ(d.vDefinicao.FormCaption, c.caption) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLFiltro, c.filtro) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        if (!c.filtros.isEmpty())
            EXPECT_EQ(Filtros(d), c.filtros) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    Rodar([] { TPF_Consulta::Financeiro(); });
    EXPECT_EQ(registros.at(0).value(QStringLiteral("FANTASIA")), QStringLiteral("ANINHA"));
    const auto d = Rodar([] { TPF_Consulta::Cheques(); });
    EXPECT_EQ(registros.at(0).value(QStringLiteral("LKP_BANCO")), QStringLiteral("BANCO UM"));
    EXPECT_EQ(registros.at(0).value(QStringLiteral("FK_CONTA_CORRENTE")), QStringLiteral("9"));
    EXPECT_EQ(Legendas(d).at(1), QStringLiteral("Banco      "));
    // The filters compare the user's values with the right rows.
    Rodar([] { TPF_Consulta::Cheques(); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Cod. Emitente"), QStringLiteral("50")); });
    EXPECT_EQ(linhas, QStringList{"2"});
    Rodar([] { TPF_Consulta::Financeiro(); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Historico"), QStringLiteral("PGTO B")); });
    EXPECT_EQ(linhas, QStringList{"2"});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    Rodar([] { EXPECT_EQ(TPF_Consulta::ChequeEstornado(), 1); }, 1);
    Rodar([] { EXPECT_EQ(TPF_Consulta::Cheques(), 0); });
}

} // namespace
