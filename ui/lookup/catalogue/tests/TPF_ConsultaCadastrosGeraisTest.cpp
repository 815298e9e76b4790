// The registry, staff, layout, kitchen-printer and time-clock lookups on
// the small shop: what each lists, what it returns, and the conditions the
// callers depend on.

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

#include <memory>

namespace {

class CadastrosGerais : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        // The reports' table comes with the report engine; until then the
        // lookup's tests make it.
        Executar(QStringLiteral("execute block as begin if (not exists(select 1 from RDB$RELATIONS where "
                                "RDB$RELATION_NAME = 'SYS_RELATORIO')) then execute statement 'create table "
                                "SYS_RELATORIO (ID integer not null primary key, DESCRICAO varchar(200), FK_CLIENTE "
                                "integer, NAVEGACAO_MENU varchar(200))'; end"));
        Inserir({
            // regions: a macro, a micro under it, a micro whose parent is gone, a sub-micro
            QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (1, 'SUL', 1, null)"),
            QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (2, 'SERRA', 2, 1)"),
            QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (3, 'ORFA', 2, 99)"),
            QStringLiteral("insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (4, 'CAXIAS', 3, 2)"),
            QStringLiteral("insert into REGIAO_ENTREGA (ID, DESCRICAO, STATUS) values (1, 'CENTRO', 0)"),
            QStringLiteral("insert into REGIAO_ENTREGA (ID, DESCRICAO, STATUS) values (2, 'BAIRRO FECHADO', 1)"),
            QStringLiteral("insert into UF_MUNICIPIO_IBGE values (1, 'RS', 'PORTO ALEGRE', 4314902)"),
            QStringLiteral("insert into UF_MUNICIPIO_IBGE values (2, 'RS', 'CAXIAS DO SUL', 4305108)"),
            QStringLiteral("insert into UF_MUNICIPIO_IBGE values (3, 'AC', 'RIO BRANCO', 1200401)"),
            QStringLiteral("insert into CADASTRO_RAMO_ATIVIDADE values (1, 'COMERCIO')"),
            QStringLiteral("insert into CADASTRO_CLASSIFICACAO values (1, 'OURO')"),
            QStringLiteral("insert into CADASTRO_GRUPO values (1, 'GRUPO INATIVO', 2)"),
            QStringLiteral("insert into CADASTRO_GRUPO values (2, 'GRUPO ATIVO', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_TRANSPORTADORA, STATUS) values (70, 'TRANSPORTES', 'TRANSP', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_TRANSPORTADORA, STATUS) values (71, 'OUTRA TRANSP', 'S', 1)"),
            QStringLiteral("insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, PLACA_UF, ANTT, FK_CADASTRO) values (1, 'TRUCK', 'AAA1A11', 'RS', '123', 70)"),
            QStringLiteral("insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, PLACA_UF, ANTT, FK_CADASTRO) values (2, 'VAN', 'BBB2B22', 'SC', '456', 71)"),
            QStringLiteral("insert into CADASTRO_SITE_ECOMMERCE values (1, 'LOJA WEB')"),
            QStringLiteral("insert into SYS_CAMPOS_ADICIONAIS (ID, CATEGORIA, UUID, CAMPO_DESCRICAO, TIPO) values (1, 0, 'uuid-opc', 'COR', 5)"),
            QStringLiteral("insert into SYS_CAMPOS_ADICIONAIS (ID, CATEGORIA, UUID, CAMPO_DESCRICAO, TIPO) values (2, 0, 'uuid-txt', 'OBS', 0)"),
            QStringLiteral("insert into LISTA_ESCOLAR_SERIE values (1, '1o ANO')"),
            QStringLiteral("insert into OS_CLASSIFICACAO values (1, 'GARANTIA')"),
            QStringLiteral("insert into ESTOQUE_DEPARTAMENTO values (1, 'PRATELEIRA')"),
            QStringLiteral("insert into CADASTRO_FTP values (1, 'ftp://exemplo', 21)"),
            // staff: function kinds 1 support, 2 programming, 5 testing, 6 support, 0 sales
            QStringLiteral("insert into CADASTRO_FUNCAO values (1, 'SUPORTE', 1)"),
            QStringLiteral("insert into CADASTRO_FUNCAO values (2, 'PROGRAMADOR', 2)"),
            QStringLiteral("insert into CADASTRO_FUNCAO values (3, 'TESTER', 5)"),
            QStringLiteral("insert into CADASTRO_FUNCAO values (4, 'GERENTE SUPORTE', 6)"),
            QStringLiteral("insert into CADASTRO_FUNCAO values (5, 'VENDAS', 0)"),
        });
        const struct { int cadastro, funcao, usuario, status; const char *nome, *login; } equipe[] = {
            {101, 1, 11, 0, "ANA SUPORTE", "ANA"},   {102, 2, 12, 0, "BRUNO PROG", "BRUNO"},
            {103, 3, 13, 0, "CAIO TESTER", "CAIO"},  {104, 4, 14, 0, "DORA GERENTE", "DORA"},
            {105, 1, 15, 1, "EVA INATIVA", "EVA"},   {106, 5, 16, 0, "FABIO VENDAS", "FABIO"},
        };
        QStringList sql;
        for (const auto &e : equipe) {
            sql << QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) values (%1, '%2', '%2', 'S', 1)")
                       .arg(e.cadastro).arg(QLatin1String(e.nome))
                << QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (%1, %1, %2)")
                       .arg(e.cadastro).arg(e.funcao)
                << QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (%1, '%2', %3, %4)")
                       .arg(e.usuario).arg(QLatin1String(e.login)).arg(e.status).arg(e.cadastro);
        }
        sql << QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (17, 'ADMIN', 0, null)")
            // a second login of the same support employee
            << QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (18, 'ANA2', 0, 101)")
            << QStringLiteral("insert into SYS_USUARIO_PERFIL values (1, 'CAIXA')")
            << QStringLiteral("insert into REPLICADOR_SERVIDOR values (1, '[2] WEB', '10.0.0.1', 3050)")
            << QStringLiteral("insert into REPLICADOR_SERVIDOR values (2, '[20] OUTRO', '10.0.0.2', 3050)")
            << QStringLiteral("insert into REPLICADOR_SERVIDOR values (3, '[1] TABLET', '10.0.0.3', 3050)")
            << QStringLiteral("insert into VERSAO_SCRIPT_INDEPENDENTE values (1, 'AJUSTE B')")
            << QStringLiteral("insert into VERSAO_SCRIPT_INDEPENDENTE values (2, 'AJUSTE A')")
            << QStringLiteral("insert into SISTEMA values (1, 'RETAGUARDA')");
        // stored layouts, kitchen printers and the time clock
        sql << QStringLiteral("insert into SYS_RELATORIO_ITEM values (1, 'ETIQUETA')")
            << QStringLiteral("insert into LAYOUT_HTML values (1, 'RECIBO')")
            << QStringLiteral("insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, NAVEGACAO_MENU) values (1, 'VENDAS', 70, 'Relatorios > Vendas')")
            << QStringLiteral("insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, NAVEGACAO_MENU) values (2, 'CAIXA', null, 'Relatorios > Caixa')")
            << QStringLiteral("insert into IMPRESSORA_COZINHA values (1, 'CHAPA', '\\\\srv\\chapa')")
            << QStringLiteral("insert into IMPRESSORA_COZINHA_CONFIG values (1, 'ROTA BAR')")
            << QStringLiteral("insert into REPN_HORARIO values (1, 10, 'NORMAL', 0)")
            << QStringLiteral("insert into REPN_HORARIO values (2, 20, 'INATIVO', 1)")
            << QStringLiteral("insert into REPN_HORARIO values (3, 30, 'EXCLUIDO', 2)")
            << QStringLiteral("insert into REPN_HORARIO values (4, 40, 'OUTRO', 3)")
            << QStringLiteral("insert into REPN (ID, DESCRICAO, STATUS, REP_TIPO, FK_EMPRESA, FUNC_MULTI_EMPRESA, SERIAL) values (1, 'EMPRESA 3', 0, 0, 3, 'N', 'S1')")
            << QStringLiteral("insert into REPN (ID, DESCRICAO, STATUS, REP_TIPO, FK_EMPRESA, FUNC_MULTI_EMPRESA, SERIAL) values (2, 'COMPARTILHADO', 0, 0, 4, 'S', 'S2')")
            << QStringLiteral("insert into REPN (ID, DESCRICAO, STATUS, REP_TIPO, FK_EMPRESA, FUNC_MULTI_EMPRESA, SERIAL) values (3, 'EMPRESA 4', 0, 0, 4, 'N', 'S3')")
            << QStringLiteral("insert into REPN (ID, DESCRICAO, STATUS, REP_TIPO, FK_EMPRESA, FUNC_MULTI_EMPRESA, SERIAL) values (4, 'CELULAR 3', 0, 1, 3, 'N', 'M4')")
            << QStringLiteral("insert into REPN (ID, DESCRICAO, STATUS, REP_TIPO, FK_EMPRESA, FUNC_MULTI_EMPRESA, SERIAL) values (5, 'PARADO 3', 1, 0, 3, 'N', 'S5')")
            << QStringLiteral("insert into REPN (ID, DESCRICAO, STATUS, REP_TIPO, FK_EMPRESA, FUNC_MULTI_EMPRESA, SERIAL) values (6, 'CELULAR TODOS', 0, 1, 4, 'S', 'M6')")
            << QStringLiteral("insert into REPN_TABELA_HEXTRA values (1, 'PADRAO')")
            << QStringLiteral("insert into REPN_JUSTIFICATIVAS values (1, 102, 'CONSULTA')")
            << QStringLiteral("insert into REPN_JUSTIFICATIVAS values (2, 101, 'EXAME')")
            << QStringLiteral("insert into REPN_JUSTIFICATIVA_CATEGORIA values (1, 'MEDICA')")
            << QStringLiteral("insert into REPN_CID values (1, 'J11', 'GRIPE')");
        Inserir(sql);
    }

    struct Caso
    {
        const char *nome;
        std::function<QVariant()> membro;
        const char *campo;
        QVariant escolha;
        QStringList linhas;
        QVariant resultado;
        QVariant nada;
    };
    void Verificar(const Caso &c)
    {
        QVariant r;
        Rodar([&] { r = c.membro(); }, c.escolha, QString::fromUtf8(c.campo));
        EXPECT_EQ(r, c.resultado) << c.nome;
        EXPECT_EQ(linhas, c.linhas) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
        Rodar([&] { r = c.membro(); }, {}, QString::fromUtf8(c.campo));
        EXPECT_EQ(r, c.nada) << c.nome;
    }
};

TEST_F(CadastrosGerais, RegistryAndPlaceLookupsListTheirRowsAndReturnTheirField)
{
    const Caso casos[] = {
        {"every region", [] { return TPF_Consulta::RegiaoMacro({}); }, "ID", 2, {"1", "2", "3", "4"}, 2, 0},
        {"micro regions that have a parent", [] { return TPF_Consulta::RegiaoMicro({}); }, "ID", 2, {"2"}, 2, 0},
        {"micro regions of one macro", [] { return TPF_Consulta::RegiaoMicro(QStringLiteral("rg_macro.ID = 7")); }, "ID",
         {}, {}, 0, 0},
        {"sub-micro regions", [] { return TPF_Consulta::RegiaoSubMicro({}); }, "ID", 4, {"4"}, 4, 0},
        {"plain regions", [] { return TPF_Consulta::Regiao(); }, "ID", 1, {"1", "2", "3", "4"}, 1, 0},
        {"active delivery regions", [] { return TPF_Consulta::RegiaoEntrega({}); }, "ID", 1, {"1"}, 1, 0},
        {"states once each, descending", [] { return TPF_Consulta::Estado({}); }, "UF", QStringLiteral("AC"),
         {"RS", "AC"}, QStringLiteral("AC"), QString()},
        {"a city gives its IBGE code", [] { return TPF_Consulta::Cidade({}, QStringLiteral("Consulta de Cidade")); },
         "ID", 2, {"3", "2", "1"}, 4305108, 0},
        {"lines of business", [] { return TPF_Consulta::RamoAtividade(); }, "ID", 1, {"1"}, 1, 0},
        {"client classes", [] { return TPF_Consulta::ClassificacaoCliente(); }, "ID", 1, {"1"}, 1, 0},
        {"active company groups", [] { return TPF_Consulta::EmpresaGrupo(QStringLiteral("   "), true); }, "ID", 2, {"2"},
         2, 0},
        {"company groups, no transaction", [] { return TPF_Consulta::EmpresaGrupoKelvor({}, nullptr); }, "ID", 2, {"2"},
         2, 0},
        {"one carrier's plates", [] { return TPF_Consulta::TransportadoraPlaca(QStringLiteral("Trans.ID = 70")); }, "ID",
         1, {"1"}, 1, 0},
        {"e-commerce sites", [] { return TPF_Consulta::CadastroSiteEcommerce({}); }, "ID", 1, {"1"}, 1, 0},
        {"optional fields give their UUID", [] { return TPF_Consulta::CampoAdicionalOpcional(); }, "ID", 1, {"1"},
         QStringLiteral("uuid-opc"), QString()},
        {"grades", [] { return TPF_Consulta::Serie({}); }, "ID", 1, {"1"}, 1, 0},
        {"service-order classes", [] { return TPF_Consulta::OS_Classificacao({}); }, "ID", 1, {"1"}, 1, 0},
        {"stock locations", [] { return TPF_Consulta::EstoqueDepartamento(); }, "ID", 1, {"1"}, 1, 0},
        {"FTP links", [] { return TPF_Consulta::FTP(); }, "ID", 1, {"1"}, 1, 0},
    };
    for (const Caso &c : casos)
        Verificar(c);
}

TEST_F(CadastrosGerais, ConditionsCaptionsAndSwitchesOfTheRegistryLookups)
{
    // The caller's blank text leaves the status condition alone; without
    // filter choices the dialog lists at once.
    auto d = Rodar([] { TPF_Consulta::EmpresaGrupo(QStringLiteral("  "), false); });
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("(CadG.STATUS = 1)"));
    EXPECT_TRUE(d.vFiltros.isEmpty());
    EXPECT_EQ(Rodar([] { TPF_Consulta::EmpresaGrupo(QStringLiteral("CadG.ID > 0"), true); }).vDefinicao.SQLFiltro,
              QStringLiteral("CadG.ID > 0 and (CadG.STATUS = 1)"));
    EXPECT_EQ(Filtros(Rodar([] { TPF_Consulta::EmpresaGrupo({}, true); })), (QStringList{"Descrição", "Código"}));
    EXPECT_TRUE(Rodar([] { TPF_Consulta::Serie({}); }).FConsultaAutomatico);
    EXPECT_TRUE(Rodar([] { TPF_Consulta::TransportadoraPlaca({}); }).vFiltros.isEmpty());
    EXPECT_EQ(linhas, (QStringList{"1", "2"}));
    EXPECT_EQ(Rodar([] { TPF_Consulta::Cidade({}, QStringLiteral("Informe a cidade do destinatario:")); })
                  .vDefinicao.FormCaption,
              QStringLiteral("Informe a cidade do destinatario:"));
    // These three take a where text that no caller fills, and apply none.
    const std::pair<const char *, std::function<void()>> semCondicao[] = {
        {"ID", [] { TPF_Consulta::Cidade(QStringLiteral("UF = 'AC'"), QString()); }},
        {"UF", [] { TPF_Consulta::Estado(QStringLiteral("UF = 'AC'")); }},
        {"ID", [] { TPF_Consulta::OS_Classificacao(QStringLiteral("ID = 9")); }},
    };
    for (const auto &[campo, membro] : semCondicao)
        EXPECT_TRUE(Rodar(membro, {}, QString::fromLatin1(campo)).vDefinicao.SQLFiltro.isEmpty()) << campo;
}

TEST_F(CadastrosGerais, AnInactiveDeliveryRegionStaysOutWhateverTheCallersTextHolds)
{
    // A caller's "or" must not reach past the status condition.
    const auto d = Rodar([] { TPF_Consulta::RegiaoEntrega(QStringLiteral("ID = 1 or ID = 2")); });
    EXPECT_EQ(linhas, QStringList{"1"});
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("STATUS = 0 and (ID = 1 or ID = 2)"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::RegiaoEntrega({}); }).vDefinicao.SQLFiltro, QStringLiteral("STATUS = 0"));
}

TEST_F(CadastrosGerais, TheCallersTransactionIsHandedOnAndLeftToTheCaller)
{
    // The search dialogs read in transactions of their own; the lookups hand
    // the caller's on and never end it.
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    const std::pair<const char *, std::function<void(TAbsTransaction *)>> casos[] = {
        {"groups", [](TAbsTransaction *p) { TPF_Consulta::EmpresaGrupoKelvor({}, p); }},
        {"layouts", [](TAbsTransaction *p) { TPF_Consulta::LayoutDinamico(QStringLiteral("  "), p); }},
        {"HTML layouts", [](TAbsTransaction *p) { TPF_Consulta::LayoutHTML({}, p); }},
        {"reports", [](TAbsTransaction *p) { TPF_Consulta::RelatorioDinamico({}, p); }},
        {"scripts", [](TAbsTransaction *p) { TPF_Consulta::ScriptsParaClientes(QStringLiteral(" "), p); }},
    };
    for (const auto &[nome, membro] : casos) {
        Rodar([&] { membro(t.get()); });
        const QStringList comTransacao = linhas;
        Rodar([&] { membro(nullptr); });
        EXPECT_EQ(comTransacao, linhas) << nome;
        EXPECT_FALSE(linhas.isEmpty()) << nome;
        EXPECT_TRUE(t->InTransaction()) << nome;
    }
    // A blank caller's text adds no condition.
    EXPECT_TRUE(Rodar([] { TPF_Consulta::LayoutDinamico(QStringLiteral("  "), nullptr); }).vDefinicao.SQLFiltro.isEmpty());
    EXPECT_EQ(Rodar([] { TPF_Consulta::LayoutHTML(QStringLiteral("Lyt.ID = 1"), nullptr); }).vDefinicao.SQLFiltro,
              QStringLiteral("Lyt.ID = 1"));
    t->Rollback();
}

TEST_F(CadastrosGerais, UserAndStaffLookupsListActiveUsersOfTheirFunctionKinds)
{
    const Caso casos[] = {
        {"every user", [] { return TPF_Consulta::Usuario({}); }, "ID", 17,
         {"17", "11", "18", "12", "13", "14", "15", "16"}, 17, 0},
        {"users with the caller's condition", [] { return TPF_Consulta::Usuario(QStringLiteral("STATUS = 1")); }, "ID", 15,
         {"15"}, 15, 0},
        {"users by function", [] { return TPF_Consulta::UsuarioFuncao(QStringLiteral("Fnc.FK_FUNCAO = 2")); }, "ID", 12,
         {"12"}, 12, 0},
        {"active employee users", [] { return TPF_Consulta::UsuarioFuncionario({}); }, "ID", 13,
         {"11", "18", "12", "13", "14", "16"}, 13, 0},
        {"programmers", [] { return TPF_Consulta::UsuarioProgramador({}); }, "ID", 12, {"12"}, 12, 0},
        {"testers", [] { return TPF_Consulta::UsuarioTester({}); }, "ID", 13, {"13"}, 13, 0},
        {"support staff as persons, each once", [] { return TPF_Consulta::UsuarioSuporte({}); }, "ID", 101,
         {"101", "104"}, 101, 0},
        {"support staff with the caller's text", [] { return TPF_Consulta::UsuarioSuporte(QStringLiteral("CF.TIPO = 6")); },
         "ID", 104, {"104"}, 104, 0},
        {"profiles", [] { return TPF_Consulta::PerfilUsuario({}); }, "ID", 1, {"1"}, 1, 0},
        {"web replication servers", [] { return TPF_Consulta::ServidorReplicador(TTipoReplicacao::TTpRep_Web); }, "ID", 1,
         {"1"}, 1, 0},
        {"scripts by description", [] { return TPF_Consulta::ScriptsParaClientes({}, nullptr); }, "ID", 1, {"2", "1"}, 1, 0},
        {"systems", [] { return TPF_Consulta::Sistema(); }, "ID", 1, {"1"}, 1, 0},
    };
    for (const Caso &c : casos)
        Verificar(c);
}

TEST_F(CadastrosGerais, StaffConditionsPutTheCallersTextFirst)
{
    const struct
    {
        std::function<void()> membro;
        const char *filtro;
    } casos[] = {
        {[] { TPF_Consulta::UsuarioFuncionario({}); }, "(CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)"},
        {[] { TPF_Consulta::UsuarioFuncionario(QStringLiteral("USU.ID > 12")); },
         "(USU.ID > 12) and (CHK_FUNCIONARIO = 'S') and (USU.STATUS = 0)"},
        {[] { TPF_Consulta::UsuarioProgramador({}); }, "(CF.TIPO = 2) and (USU.STATUS = 0)"},
        {[] { TPF_Consulta::UsuarioTester(QStringLiteral("USU.ID > 0")); },
         "(USU.ID > 0) and (CF.TIPO = 5) and (USU.STATUS = 0)"},
        {[] { TPF_Consulta::UsuarioSuporte({}); }, "(CF.TIPO in (1,7,8,6)) and (USU.STATUS = 0)"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Rodar(c.membro).vDefinicao.SQLFiltro.toStdString(), std::string(c.filtro));
    // The support lookup's CNPJ filter takes the mask the dialog upper-cases.
    const auto suporte = Rodar([] { TPF_Consulta::UsuarioSuporte({}); });
    ASSERT_EQ(suporte.vFiltros.size(), 5);
    EXPECT_EQ(suporte.vFiltros.at(3).Mascara, QStringLiteral("999.999.999-99;1; "));
    EXPECT_EQ(suporte.vFiltros.at(4).Mascara, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    // Replication servers: the statement carries the condition, the dialog none.
    const auto servidores = Rodar([] { TPF_Consulta::ServidorReplicador(TTipoReplicacao::TTpRep_Normal); });
    EXPECT_TRUE(servidores.vDefinicao.SQLFiltro.isEmpty());
    EXPECT_TRUE(servidores.vFiltros.isEmpty());
    EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(CadastrosGerais, DiscontinuedLookupsRefuseBeforeAnyDialog)
{
    for (const auto &membro : {&TPF_Consulta::ClasseTerapeuta, &TPF_Consulta::Laboratorio}) {
        mostrados = 0;
        try {
            membro();
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Consulta descontinuada!"));
        }
        EXPECT_EQ(mostrados, 0);
    }
}

TEST_F(CadastrosGerais, LayoutPrinterAndTimeClockLookupsListTheirRowsAndReturnTheirField)
{
    const Caso casos[] = {
        {"dynamic layouts", [] { return TPF_Consulta::LayoutDinamico({}, nullptr); }, "ID", 1, {"1"}, 1, 0},
        {"HTML layouts", [] { return TPF_Consulta::LayoutHTML({}, nullptr); }, "ID", 1, {"1"}, 1, 0},
        {"dynamic reports", [] { return TPF_Consulta::RelatorioDinamico({}, nullptr); }, "ID", 2, {"2", "1"}, 2, 0},
        {"kitchen printers", [] { return TPF_Consulta::ImpressoraCozinha(); }, "ID", 1, {"1"}, 1, 0},
        {"print routes", [] { return TPF_Consulta::ImpressoraCozinhaConfig(); }, "ID", 1, {"1"}, 1, 0},
        {"a printer's destination", [] { return TPF_Consulta::ImpressoraCozinhaString(); }, "ID", 1, {"1"},
         QStringLiteral("\\\\srv\\chapa"), QString()},
        {"schedules but removed ones, by code", [] { return TPF_Consulta::HorarioREP(false); }, "CODIGO", 20,
         {"10", "20", "40"}, 20, 0},
        {"active schedules", [] { return TPF_Consulta::HorarioREP(true); }, "CODIGO", 40, {"10", "40"}, 40, 0},
        {"an employee's clocks", [] { return TPF_Consulta::RelogioREP(3, true); }, "ID", 2, {"1", "2"}, 2, 0},
        {"a company's own clocks", [] { return TPF_Consulta::RelogioREP(3, false); }, "ID", 1, {"1"}, 1, 0},
        {"every fixed clock in use", [] { return TPF_Consulta::RelogioREP(0, true); }, "ID", 3, {"1", "2", "3"}, 3, 0},
        {"mobile clocks", [] { return TPF_Consulta::REPMobile(); }, "ID", 6, {"4", "6"}, 6, 0},
        {"employees for the clock", [] { return TPF_Consulta::UsuarioREP(QStringLiteral("CAD.ID in (101, 102)")); }, "ID",
         102, {"101", "102"}, 102, 0},
        {"overtime tables", [] { return TPF_Consulta::HExtraREP(); }, "ID", 1, {"1"}, 1, 0},
        {"justifications by employee name", [] { return TPF_Consulta::Justificativa(); }, "ID", 1, {"2", "1"}, 1, 0},
        {"justification categories", [] { return TPF_Consulta::JustificativaCategoriaREPN(); }, "ID", 1, {"1"}, 1, 0},
        {"a CID gives its code", [] { return TPF_Consulta::CID(); }, "ID", 1, {"1"}, QStringLiteral("J11"), QString()},
    };
    for (const Caso &c : casos)
        Verificar(c);
}

TEST_F(CadastrosGerais, ReportClientColumnAndTheListsThatOpenFilled)
{
    Rodar([] { TPF_Consulta::RelatorioDinamico({}, nullptr); });
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros.at(0).value(QStringLiteral("LKP_CLIENTE")), QString()); // no client
    EXPECT_EQ(registros.at(1).value(QStringLiteral("LKP_CLIENTE")), QStringLiteral("70 - TRANSP"));
    // The client filter searches the very expression the column shows.
    Rodar([] { TPF_Consulta::RelatorioDinamico({}, nullptr); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &d) { Filtrar(d, QStringLiteral("Cliente"), QStringLiteral("70 - TR")); });
    EXPECT_EQ(linhas, QStringList{"1"});
    const std::pair<const char *, std::function<void()>> semFiltros[] = {
        {"ImpressoraCozinha", [] { TPF_Consulta::ImpressoraCozinha(); }},
        {"ImpressoraCozinhaConfig", [] { TPF_Consulta::ImpressoraCozinhaConfig(); }},
        {"ImpressoraCozinhaString", [] { TPF_Consulta::ImpressoraCozinhaString(); }},
        {"HorarioREP", [] { TPF_Consulta::HorarioREP(true); }},
        {"RelogioREP", [] { TPF_Consulta::RelogioREP(1, true); }},
        {"REPMobile", [] { TPF_Consulta::REPMobile(); }},
        {"UsuarioREP", [] { TPF_Consulta::UsuarioREP({}); }},
        {"HExtraREP", [] { TPF_Consulta::HExtraREP(); }},
        {"Justificativa", [] { TPF_Consulta::Justificativa(); }},
    };
    for (const auto &[nome, membro] : semFiltros)
        EXPECT_TRUE(Rodar(membro).vFiltros.isEmpty()) << nome;
    EXPECT_EQ(Rodar([] { TPF_Consulta::HorarioREP(true); }).vDefinicao.SQLFiltro,
              QStringLiteral("(STATUS <> 2) and (STATUS <> 1)"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::RelogioREP(3, true); }).vDefinicao.SQLFiltro,
              QStringLiteral("(FK_EMPRESA = 3 or FUNC_MULTI_EMPRESA='S') and STATUS = 0 and REP_TIPO = 0"));
    EXPECT_EQ(Legendas(Rodar([] { TPF_Consulta::REPMobile(); })), (QStringList{"ID", "Descricao", "Serial"}));
}

} // namespace
