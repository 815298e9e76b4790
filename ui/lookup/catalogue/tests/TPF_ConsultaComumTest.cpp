#include "core/types/NotaFiscalModelo.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/lookup/catalogue/TPF_Consulta.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <gtest/gtest.h>

namespace {

// The tables the person and staff lookups read, in the least form they need
// (the registry areas own them; the role and status columns of CADASTRO are
// added here until the registry schema carries them).
class Catalogo : public LookupTest
{
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        // Columns and tables the lookups read that the base may not carry
        // yet: each is made only where the schema lacks it.
        const struct { const char *tabela, *coluna, *tipo; } colunas[] = {
            {"CADASTRO", "CHK_CLIENTE", "char(1)"},        {"CADASTRO", "CHK_FORNECEDOR", "char(1)"},
            {"CADASTRO", "CHK_FUNCIONARIO", "char(1)"},    {"CADASTRO", "CHK_TRANSPORTADORA", "char(1)"},
            {"CADASTRO", "CHK_CONTABILIDADE", "char(1)"},  {"CADASTRO", "STATUS", "smallint"},
            {"CADASTRO_FUNCIONARIO", "FK_REPN_HORARIO", "integer"},
        };
        for (const auto &c : colunas)
            Executar(QStringLiteral("execute block as begin if (not exists(select 1 from RDB$RELATION_FIELDS where "
                                    "RDB$RELATION_NAME = '%1' and RDB$FIELD_NAME = '%2')) then execute statement "
                                    "'alter table %1 add %2 %3'; end")
                         .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo)));
        const struct { const char *nome, *colunas; } tabelas[] = {
            {"CADASTRO_NEGATIVACAO", "ID integer, FK_CADASTRO integer, OPERACAO smallint, DATA_HORA timestamp"},
            {"CADASTRO_VEICULO", "ID integer, DESCRICAO varchar(60), PLACA varchar(10), MODELO varchar(60), "
                                 "TIPO_VEICULO smallint, STATUS smallint"},
            {"CADASTRO_GRUPO", "ID integer, DESCRICAO varchar(60), STATUS smallint"},
            {"CADASTRO_GRUPO_VENDA", "ID integer, DESCRICAO varchar(60)"},
            {"REPN", "ID integer, DESCRICAO varchar(60)"},
            {"REPN_HORARIO", "ID integer, DESCRICAO varchar(60)"},
            {"REPN_USUARIO", "ID integer, FK_FUNCIONARIO integer"},
            {"REPN_TABELA_HEXTRA", "ID integer, DESCRICAO varchar(60)"},
            {"EMAIL_GOOGLE_MASTER", "ID integer, NOME varchar(100)"},
            {"EMAIL_GOOGLE_DETALHE", "ID integer, FK_EMAIL_GOOGLE_MASTER integer, TIPO smallint, DADO varchar(100)"},
            {"CONTA_CREDITO", "ID integer, FK_CADASTRO integer, ORIGEM smallint, TIPO smallint, VALOR numeric(15,2)"},
        };
        for (const auto &t : tabelas)
            Executar(QStringLiteral("execute block as begin if (not exists(select 1 from RDB$RELATIONS where "
                                    "RDB$RELATION_NAME = '%1')) then execute statement 'create table %1 (%2)'; end")
                         .arg(QLatin1String(t.nome), QLatin1String(t.colunas)));
        Inserir({
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, CHK_VENDEDOR, TIPO_VENDEDOR, FK_EMPRESA) "
                           "values (1, 'ANA CLIENTE', 'S', 1, 'N', null, null)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (2, 'BETO INATIVO', 'S', 2)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, FK_EMPRESA, STATUS) "
                           "values (3, 'CARLA VENDEDORA', 'S', 1, 7, 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, FK_EMPRESA, STATUS) "
                           "values (4, 'DIEGO VENDEDOR', 'S', 0, 8, 1)"),
            QStringLiteral("insert into CADASTRO_NEGATIVACAO values (1, 1, 0, '2026-01-01 10:00')"),
            QStringLiteral("insert into CONTA_CREDITO values (1, 1, 0, 0, 50)"),
        });
    }

    // Runs a member, answering its dialog with pResposta after a search;
    // returns the dialog's finished definition.
    template <class F>
    TfCns_Generica &Rodar(F pMembro, int pResposta = 2)
    {
        responder = [this, pResposta](TfCns_Generica &d) {
            d.Pesquisar();
            linhas.clear();
            negativados.clear();
            TDataSet *ds = d.ConsultaDataSet();
            TField *id = ds->FindField(QStringLiteral("ID"));
            TField *neg = ds->FindField(QStringLiteral("NEGATIVADO"));
            for (ds->First(); !ds->Eof(); ds->Next()) {
                linhas << (id ? id->AsInteger() : 0);
                if (neg)
                    negativados << neg->AsString();
            }
            return pResposta;
        };
        ultimo = nullptr;
        pMembro();
        EXPECT_NE(ultimo, nullptr);
        return *ultimo;
    }
    // The rows of the last member's search.
    QList<int> Ids(TfCns_Generica &) { return linhas; }
    QList<int> linhas;
    QStringList negativados;
};

TEST_F(Catalogo, PersonSearchStatusAndRoles)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        const char *filtro;
        QList<int> ids;
    };
    const Caso casos[] = {
        {"active", [] { TPF_ConsultaComum::Cadastro(QStringLiteral("T"), {}, true, false, true, nullptr, false, false); },
         "(Cad.STATUS = 1)", {1, 3, 4}},
        {"inactive", [] { TPF_ConsultaComum::Cadastro(QStringLiteral("T"), {}, true, false, false, nullptr, false, false); },
         "(Cad.STATUS = 2)", {2}},
        {"both ignore pAtivo", [] { TPF_ConsultaComum::Cadastro(QStringLiteral("T"), {}, true, false, false, nullptr, true, false); },
         "", {1, 2, 3, 4}},
        {"client", [] { TPF_ConsultaComum::Cliente(); }, "((Cad.CHK_CLIENTE = 'S')) and (Cad.STATUS = 1)", {1}},
        {"sellers of any kind and company", [] { TPF_ConsultaComum::Vendedor(255, 0); },
         "((Cad.CHK_VENDEDOR = 'S')) and ((FK_EMPRESA is null or FK_Empresa = 0)) and (Cad.STATUS = 1)", {3, 4}},
        {"sellers of company 7", [] { TPF_ConsultaComum::Vendedor(255, 7); },
         "((Cad.CHK_VENDEDOR = 'S')) and (((FK_EMPRESA is null or FK_Empresa = 7))) and (Cad.STATUS = 1)", {3}},
        {"external sellers", [] { TPF_Consulta::Representante(); },
         "((Cad.CHK_VENDEDOR = 'S')) and ((TIPO_VENDEDOR = 1)) and (Cad.STATUS = 1)", {3}},
        {"clients through the large catalogue", [] { TPF_Consulta::Cliente({}, true, false, false, QStringLiteral("  ")); },
         "(Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)", {1}},
    };
    for (const Caso &c : casos) {
        TfCns_Generica &d = Rodar(c.membro);
        if (QString::fromUtf8(c.nome).startsWith(QStringLiteral("sellers of any")))
            continue; // checked below: pEmpresa 0 adds nothing
        EXPECT_EQ(d.vDefinicao.SQLFiltro.toStdString(), std::string(c.filtro)) << c.nome;
        EXPECT_EQ(Ids(d), c.ids) << c.nome;
    }
    TfCns_Generica &todos = Rodar([] { TPF_ConsultaComum::Vendedor(255, 0); });
    EXPECT_EQ(todos.vDefinicao.SQLFiltro, QStringLiteral("((Cad.CHK_VENDEDOR = 'S')) and (Cad.STATUS = 1)"));
    EXPECT_EQ(Ids(todos), (QList<int>{3, 4}));

    TfCns_Generica &cliente = Rodar([] { TPF_Consulta::Cliente({}, true, false, false, QStringLiteral("  ")); });
    EXPECT_EQ(cliente.vDefinicao.FormCaption, QStringLiteral("Consulta de Cliente"));
    EXPECT_EQ(cliente.vDefinicao.SQLOrdem, QStringLiteral("Cad.RAZAO_SOCIAL"));
    ASSERT_EQ(cliente.vFiltros.size(), 5);
    EXPECT_EQ(cliente.vFiltros.at(3).Mascara, QStringLiteral("999.999.999-99;1; "));
    EXPECT_EQ(cliente.vFiltros.at(4).Mascara, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    ASSERT_EQ(cliente.vColunas.size(), 4);
    EXPECT_EQ(cliente.vColunas.at(2).Caption, QStringLiteral("Razão Social"));
    TfCns_Generica &semFiltros = Rodar([] { TPF_ConsultaComum::Cadastro(QStringLiteral("S"), {}, false, false, true, nullptr, false, false); });
    EXPECT_TRUE(semFiltros.vFiltros.isEmpty());
    EXPECT_EQ(semFiltros.vColunas.size(), 4);
}

TEST_F(Catalogo, RoleConditionsOfRoleSets)
{
    using T = TCadastroTipo;
    EXPECT_EQ(TPF_ConsultaComum::CondicaoPapeis({T::CadTp_Fornecedor, T::CadTp_Cliente}, true),
              QStringLiteral("((Cad.CHK_CLIENTE = 'S') or  (Cad.CHK_FORNECEDOR = 'S'))"));
    EXPECT_EQ(TPF_ConsultaComum::CondicaoPapeis({T::CadTp_Cliente, T::CadTp_Empresa}, true),
              QStringLiteral("((Cad.CHK_EMPRESA = 'S') or  (Cad.CHK_CLIENTE = 'S'))"));
    EXPECT_EQ(TPF_ConsultaComum::CondicaoPapeis({T::CadTp_Fornecedor}, false), QString());
    EXPECT_EQ(TPF_ConsultaComum::CondicaoPapeis({}, true), QString());
    TfCns_Generica &d = Rodar([] {
        TPF_ConsultaComum::FuncionarioContabilidade(QStringLiteral("F"), {TCadastroTipo::CadTp_Empresa, TCadastroTipo::CadTp_Contabilidade});
    });
    EXPECT_EQ(d.vDefinicao.SQLFiltro,
              QStringLiteral("((Cad.CHK_EMPRESA = 'S') or  (Cad.CHK_CONTABILIDADE = 'S')) and (Cad.STATUS = 1)"));
    EXPECT_EQ(d.vColunas.size(), 6);
}

TEST_F(Catalogo, CallersTextBeforeAFixedFragmentGetsOneBlankWhenItNeedsOne)
{
    const std::tuple<const char *, const char *, const char *> casos[] = {
        {"", "AND TIPO_VEICULO = ", "AND TIPO_VEICULO = "},
        {"(ID > 1)", "AND TIPO_VEICULO = ", "(ID > 1)AND TIPO_VEICULO = "},
        {"ID > 1 ", "AND TIPO_VEICULO = ", "ID > 1 AND TIPO_VEICULO = "},
        {"PLACA is null", "AND TIPO_VEICULO = ", "PLACA is null AND TIPO_VEICULO = "},
        {"ID > 1", " and STATUS = 0", "ID > 1 and STATUS = 0"},
    };
    for (const auto &[where, fragmento, esperado] : casos)
        EXPECT_EQ(TPF_ConsultaComum::JuntaFragmento(QString::fromLatin1(where), QString::fromLatin1(fragmento)),
                  QString::fromLatin1(esperado));
    Inserir({QStringLiteral("insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, MODELO, TIPO_VEICULO, STATUS) values (1, 'CARRETA', 'AAA1111', null, 1, 0)"),
             QStringLiteral("insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, MODELO, TIPO_VEICULO, STATUS) values (2, 'CAVALO', 'BBB2222', null, 0, 0)")});
    // A caller's text ending in a word works against the database.
    TfCns_Generica &d = Rodar([] { TPF_Consulta::VeiculoReboque(QStringLiteral("MODELO is null")); });
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("MODELO is null AND TIPO_VEICULO = 1 and STATUS = 0"));
    EXPECT_EQ(Ids(d), QList<int>{1});
    EXPECT_EQ(Rodar([] { TPF_Consulta::VeiculoTracao(QStringLiteral("(ID > 0)")); }).vDefinicao.SQLFiltro,
              QStringLiteral("(ID > 0)AND TIPO_VEICULO = 0 and STATUS = 0"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::Veiculo({}); }).vDefinicao.SQLFiltro, QStringLiteral("STATUS = 0"));
}

TEST_F(Catalogo, EveryMemberStatementRunsOnAFreshDatabase)
{
    const std::pair<const char *, std::function<void()>> membros[] = {
        {"Cadastro", [] { TPF_ConsultaComum::Cadastro(QStringLiteral("x"), {TCadastroTipo::CadTp_Transportadora}); }},
        {"Cadastro debtor", [] { TPF_ConsultaComum::Cadastro(QStringLiteral("x"), {}, true, false, true, nullptr, false, true); }},
        {"Empresa", [] { TPF_ConsultaComum::Empresa(); }},
        {"VendedorInterno", [] { TPF_ConsultaComum::VendedorInterno(0); }},
        {"VendedorExterno", [] { TPF_ConsultaComum::VendedorExterno(1); }},
        {"Contabilista", [] { TPF_ConsultaComum::Contabilista(); }},
        {"FuncionarioContabilidade", [] { TPF_ConsultaComum::FuncionarioContabilidade(QStringLiteral("x"), {}, true, true); }},
        {"FuncionarioBancoHoras", [] { TPF_ConsultaComum::FuncionarioBancoHoras(QStringLiteral("Hor.ID is null")); }},
        {"CadastroEMail", [] { TPF_ConsultaComum::CadastroEMail({}); }},
        {"EmpresasGrupo", [] { TPF_ConsultaComum::EmpresasGrupo(); }},
        {"VendaGrupo", [] { TPF_ConsultaComum::VendaGrupo(); }},
        {"Departamento", [] { TPF_ConsultaComum::Departamento(); }},
        {"Funcao", [] { TPF_ConsultaComum::Funcao(); }},
        {"HorarioREP", [] { TPF_ConsultaComum::HorarioREP(); }},
        {"RelogioREP", [] { TPF_ConsultaComum::RelogioREP(); }},
        {"UsuarioREP", [] { TPF_ConsultaComum::UsuarioREP({}); }},
        {"HExtraREP", [] { TPF_ConsultaComum::HExtraREP(); }},
        {"ClienteCredito", [] { TPF_ConsultaComum::ClienteCredito(); }},
        {"Empresa (large)", [] { TPF_Consulta::Empresa({}, true); }},
        {"Veiculo", [] { TPF_Consulta::Veiculo(QStringLiteral("ID > 0")); }},
    };
    for (const auto &[nome, membro] : membros) {
        try {
            Rodar(membro);
        } catch (const std::exception &e) {
            ADD_FAILURE() << nome << ": " << e.what();
        }
    }
}

TEST_F(Catalogo, DebtorsCreditsAndEMails)
{
    TfCns_Generica &d = Rodar([] { TPF_ConsultaComum::Cadastro(QStringLiteral("x"), {}, true, false, true, nullptr, false, true); });
    EXPECT_TRUE(d.FDestacarNegativado);
    EXPECT_TRUE(d.Pn_Negativados->isVisibleTo(&d));
    // ANA's newest operation is 0: a debtor; the others have no history.
    EXPECT_EQ(negativados, (QStringList{QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N")}));
    EXPECT_TRUE(TPF_ConsultaComum::SQLNegativado().startsWith(QStringLiteral("\rselect \r  (case\r")));

    EXPECT_EQ(Ids(Rodar([] { TPF_ConsultaComum::ClienteCredito(); })), QList<int>{1});

    Inserir({QStringLiteral("insert into EMAIL_GOOGLE_MASTER values (9, 'ZECA CONTATO')"),
             QStringLiteral("insert into EMAIL_GOOGLE_DETALHE values (1, 9, 0, 'zeca@b.com')"),
             QStringLiteral("insert into EMAIL_GOOGLE_DETALHE values (2, 9, 0, 'a@b.com')")});
    responder = [](TfCns_Generica &e) {
        e.Pesquisar();
        e.ConsultaDataSet()->Last();
        return 1;
    };
    EXPECT_EQ(TPF_ConsultaComum::CadastroEMail({}), QStringLiteral("a@b.com"));
    EXPECT_TRUE(ultimo->Pnl_EmailGoogle->isVisibleTo(ultimo));
}

TEST_F(Catalogo, ClientLookupEndToEndReturnsTheChosenKey)
{
    responder = [](TfCns_Generica &d) {
        d.Ed_TextValorCampo->SetText(QStringLiteral("ANA"));
        d.Pesquisar();
        return d.ConsultaDataSet()->IsEmpty() ? 2 : 1;
    };
    EXPECT_EQ(TPF_Consulta::Cliente({}, true, false, false, QString()), 1);
    responder = nullptr;
    EXPECT_EQ(TPF_Consulta::Cliente({}, true, false, false, QString()), 0);
}

TEST(CatalogoTextos, DisplayHandlersFormatOnlyTheirFields)
{
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("STATUS"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("LKP_OPERACAO"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("OUTRO"), TFieldType::ftInteger);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("STATUS"))->SetAsInteger(4);
    t.FieldByName(QStringLiteral("LKP_OPERACAO"))->SetAsInteger(1);
    t.FieldByName(QStringLiteral("OUTRO"))->SetAsInteger(1);
    t.Post();
    auto texto = [](TField *f, auto handler) {
        QString s = QStringLiteral("inalterado");
        handler(*f, s, true);
        return s;
    };
    EXPECT_EQ(texto(t.FieldByName(QStringLiteral("STATUS")), TPF_Consulta::StatusPedidoGetText), QStringLiteral("Faturado"));
    EXPECT_EQ(texto(t.FieldByName(QStringLiteral("OUTRO")), TPF_Consulta::StatusPedidoGetText), QStringLiteral("inalterado"));
    EXPECT_EQ(texto(t.FieldByName(QStringLiteral("LKP_OPERACAO")), TPF_Consulta::OperacaoConversaoGetText), QStringLiteral("*"));
    t.Append();
    t.Post();
    EXPECT_EQ(texto(t.FieldByName(QStringLiteral("STATUS")), TPF_Consulta::StatusPedidoGetText), QStringLiteral("INDEFINIDO"));
    EXPECT_EQ(texto(t.FieldByName(QStringLiteral("LKP_OPERACAO")), TPF_Consulta::OperacaoConversaoGetText), QString());
}

TEST(CatalogoTextos, TheModelHandlerShowsTheFiscalModelsCode)
{
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("LKP_MODELO"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("MODELO"), TFieldType::ftInteger);
    t.Open();
    auto texto = [&](const QVariant &valor, const char *campo = "LKP_MODELO") {
        t.Append();
        t.FieldByName(QString::fromLatin1(campo))->SetValue(valor);
        t.Post();
        QString s = QStringLiteral("inalterado");
        TPF_ConsultaComum::ModeloDocumentoGetText(*t.FieldByName(QString::fromLatin1(campo)), s, true);
        return s;
    };
    const struct
    {
        QVariant valor;
        QString texto;
    } casos[] = {
        {0, QStringLiteral("01")}, {20, QStringLiteral("99")}, {21, QStringLiteral("00")}, {24, QStringLiteral("55")},
        {25, QStringLiteral("1B")}, {32, QStringLiteral("59")}, {33, QStringLiteral("65")}, {35, QStringLiteral("62")},
        {QVariant(), QStringLiteral("INDEFINIDO")}, {36, QStringLiteral("36")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(texto(c.valor), c.texto) << c.valor.toString().toStdString();
    EXPECT_EQ(texto(24, "MODELO"), QStringLiteral("inalterado"));
    // The table: every caption begins with its code.
    ASSERT_EQ(NotaFiscalModelos().size(), 36);
    for (const TNotaFiscalModeloInfo &m : NotaFiscalModelos())
        EXPECT_TRUE(m.Descricao.startsWith(m.Codigo + QStringLiteral(" - "))) << m.Descricao.toStdString();
}

} // namespace
