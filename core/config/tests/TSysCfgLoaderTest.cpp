// The configuration loader on a real database: the eager settings, the
// tolerant reads of an older schema, the default company, the consumer
// client in the session context and the terminal files.

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLoader.h"
#include "core/config/TSysCfgTipoPedido.h"
#include "core/config/TSysCfgUsuarios.h"
#include "core/config/TSysCfgValorVenda.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/shell/TCIDados.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/Registros.h"
#include "core/types/TDadosGerais.h"
#include "core/config/tests/SysCfgSecoesFixture.h"

#include <QDir>
#include <QRecursiveMutex>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <thread>

namespace {

// The settings fixture with the default consumer client set and the
// loader's notices kept for the tests to read.
class SysCfgLoaderTest : public SysCfgSecoesTest
{
protected:
    void SetUp() override
    {
        SysCfgSecoesTest::SetUp();
        TSysCfgLoader::SetAvisoPadrao([this](const QString &m) { Avisos.append(m); });
        Executar("update PARAMETROS set FK_CLIENTE = 77");
    }

    QVariant Valor(const QString &sql)
    {
        return BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"), sql, QString(), nullptr, false);
    }

    void EmpresaCompleta()
    {
        Executar("insert into UF_MUNICIPIO_IBGE (ID, UF, MUNICIPIO, CODIGO_MUNICIPIO) values (1, 'PR', 'Londrina', 4113700)");
        Executar("insert into CADASTRO (ID, CNPJ_CPF, RAZAO_SOCIAL, FANTASIA, E_MAIL, INSCRICAO_RG, INSCRICAO_SUFRAMA, "
                 "INSCRICAO_MUNICIPAL, CHK_EMPRESA, CHK_VAREJO, CHK_ATACADO) values (1, '11222333000181', 'Loja Um Ltda', "
                 "'Loja Um', 'loja@um.com', '9012345678', 'S1', 'M1', 'S', 'S', 'N')");
        Executar("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) values (1, 1, 0, 'PR', 1)");
        Executar("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (2, 1, 1, 'SP')");
        Executar("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, REGISTRO_TRIB_ISSQN, REGIME_APURACAO_ICMS, CRT) "
                 "values (1, 1, 2, 1, NULL)");
        Executar("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, NFSE_INCENTIVADOR_CULTURAL, MODELO_LAYOUT_PDV, "
                 "FORCAR_TEMA_PARAMETROS, NFSE_REGIME_ESPECIAL) values (1, 1, 'S', 2, 'S', 3)");
    }

    QStringList Avisos;
};

TEST_F(SysCfgLoaderTest, GeneralFlagsAndDefaultsComeFromTheGeneralRow)
{
    Executar("update PARAMETROS set UTILIZA_REFERENCIA = 'S', DIGITA_CODIGO = 2, GRADE_TIPO = 1, "
             "KLV_PERCENTUAL_DESC_ANUAL = 12.5, FK_TRANSPORTADORA = 9, PS_PREFIX_ANTIGO = 'ant-', PS_PREFIX_NOVO = 'nv', "
             "STATUS_PS_MOBILE = 2, MODELO_CONFE_PEDIDO = 1, FK_CONFPED_SITUACAO_INICIO = 4, IMPRIMIR_LOGOTIPO = NULL");
    Carregar();
    TSysCfgGeral *g = Cfg->Geral();
    EXPECT_TRUE(Cfg->Carregado);
    EXPECT_TRUE(g->ProdutoReferenciaUtiliza);
    EXPECT_TRUE(g->MultiEmpresa == false); // NULL reads false: the default is only for a missing column
    EXPECT_TRUE(g->DigitaCodigoDescricao == false);
    EXPECT_EQ(int(g->DigitaCodigo), 2);
    EXPECT_EQ(int(g->ProdutoGradeTipo), 1);
    EXPECT_DOUBLE_EQ(g->PercentualDescontoAnual, 12.5);
    TSysCfgGeralDefault *d = g->CfgDefault();
    EXPECT_EQ(d->EmpresaId, 1);
    EXPECT_EQ(d->ClienteId, 77);
    EXPECT_EQ(d->TransportadorId, 9);
    EXPECT_FALSE(d->LogotipoImprimir);
    EXPECT_EQ(d->ProdutoSubstitutoPrefixoAntigo, QStringLiteral("ANT-"));
    EXPECT_EQ(d->ProdutoSubstitutoPrefixoNovo, QStringLiteral("NV"));
    EXPECT_EQ(int(d->StatusProdutoSubstitutoMobile), 2);
    EXPECT_EQ(int(d->ModeloConferenciaPedido), 1);
    EXPECT_EQ(d->ConferenciaPedidoStatusInicio.toInt(), 4);
    EXPECT_TRUE(d->ConferenciaPedidoStatusSucesso.isNull());
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SysCfgLoaderTest, LoadTwiceReadsOnce)
{
    Carregar();
    Executar("update PARAMETROS set FK_TRANSPORTADORA = 5");
    Executar("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (3, 'Venda', 0)");
    Loader->Load(Cfg.get());
    EXPECT_EQ(Cfg->Geral()->CfgDefault()->TransportadorId, 0);
    EXPECT_TRUE(Cfg->TipoPedidosList().empty());
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

TEST_F(SysCfgLoaderTest, AMissingColumnGivesItsDefaultAndTellsOnErrorOnce)
{
    Executar("alter table PARAMETROS drop MULTI_EMPRESA");
    Carregar();
    EXPECT_TRUE(Cfg->Geral()->MultiEmpresa);
    ASSERT_EQ(Erros.size(), 1);
    EXPECT_TRUE(Erros.first().contains(QStringLiteral("MULTI_EMPRESA")));
}

TEST_F(SysCfgLoaderTest, AnOrderTypeColumnUnknownToTheBaseIsReadAsNull)
{
    Executar("alter table TIPO_PEDIDO drop NOTA_FISCAL_IMPRIME");
    Executar("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, PIS_ALIQUOTA, PIS_CST, ESTOQUE_ENTRADA_SAIDA, "
             "PEDIDO_CALCULA_IBS_CBS) values (3, 'Venda balcão', 0, 1.65, '01', 'S', 1)");
    Executar("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (4, 'Compra', 1)");
    Executar("insert into PARAMETROS_VALOR_VENDA (ID, FK_TABELA_PRECO_ORIGEM, FK_TABELA_PRECO_DESTINO, PERCENTUAL) "
             "values (2, 1, 3, 10.5)");
    Carregar();
    ASSERT_EQ(Cfg->TipoPedidosList().size(), 2u);
    TSysCfgTipoPedido *t = Cfg->TipoPedido(3);
    // The statement ran with "null" in place of the column, which leaves no
    // column of that name: the reader's default applies.
    EXPECT_TRUE(t->FiscalNotaFiscalEmitir);
    EXPECT_EQ(t->Descricao, QStringLiteral("Venda balcão"));
    EXPECT_DOUBLE_EQ(t->PISAliquota, 1.65);
    EXPECT_EQ(t->PISCST, QStringLiteral("01"));
    EXPECT_EQ(t->EntradaSaida, QStringLiteral("S"));
    EXPECT_EQ(t->CbsIbsCalcula, TSimNao::tNao);
    EXPECT_EQ(Cfg->TipoPedidoFindFirst(TTipoPedidoTipo::TpPedTp_Compra)->TipoPedidoId, 4);
    TSysCfgValorVenda *v = Cfg->ValorVendaAtualiza(2);
    EXPECT_EQ(v->TabelaOrigemID, 1);
    EXPECT_EQ(v->TabelaDestinoID, 3);
    EXPECT_DOUBLE_EQ(v->Percentual, 10.5);
}

TEST_F(SysCfgLoaderTest, UnknownColumnReplacementTouchesOnlyWholeIdentifiers)
{
    struct Caso
    {
        const char *sql;
        const char *coluna;
        const char *esperado;
    };
    const Caso casos[] = {
        {"select CRT, CRT_ANTIGO, XCRT from T", "CRT", "select null, CRT_ANTIGO, XCRT from T"},
        {"select crt,\rOUTRO from T where Crt = 1", "CRT", "select null,\rOUTRO from T where null = 1"},
        {"select EmpEnd.UF, UF_DESTINO, Emp.UF from T", "EMPEND.UF", "select null, UF_DESTINO, Emp.UF from T"},
        {"select Emp.UF, UF from T", "UF", "select Emp.UF, null from T"},
        {"select A from T", "", "select A from T"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TSysCfgLoader::SubstituirColuna(QString::fromUtf8(c.sql), QString::fromUtf8(c.coluna)),
                  QString::fromUtf8(c.esperado))
            << c.sql;

    EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(
                  QStringLiteral("Dynamic SQL Error\nSQL error code = -206\n-Column unknown\n- -EMPEND.UF\nAt line 5")),
              QStringLiteral("EMPEND.UF"));
    EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(QStringLiteral("Dynamic SQL Error\n-Column unknown")), QString());
    EXPECT_EQ(TSysCfgLoader::ColunaDesconhecida(QStringLiteral("Table unknown\n-X")), QString());
}

TEST_F(SysCfgLoaderTest, TolerantOpenRetriesOnlyUnknownColumns)
{
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    std::unique_ptr<TAbsSQL> sql(t->GetNewAbsSQL());

    // Two unknown columns, one a longer name holding the other's text.
    sql->SQL().SetText(QStringLiteral("select ID, SEM_COLUNA, SEM_COLUNA_MAIS, DESCRICAO from TIPO_PEDIDO"));
    TSysCfgLoader::AbrirSQL(sql.get());
    EXPECT_EQ(sql->SQL().Text().trimmed(), QStringLiteral("select ID, null, null, DESCRICAO from TIPO_PEDIDO"));
    sql->Close();

    // Any other failure surfaces at once, with the statement unchanged.
    const QString semTabela = QStringLiteral("select ID from TABELA_QUE_NAO_EXISTE");
    sql->SQL().SetText(semTabela);
    EXPECT_THROW(TSysCfgLoader::AbrirSQL(sql.get()), Exception);
    EXPECT_EQ(sql->SQL().Text().trimmed(), semTabela);
    t->Rollback();
}

TEST_F(SysCfgLoaderTest, CustomerNumberFromTheInstallationIdentifier)
{
    struct Caso
    {
        const char *ci;
        int numero;
    };
    const Caso casos[] = {
        {"1234", 1234},
        {"0989ABCDEFGHIJKLMNOP0000", 989},
        {"0042XXXXXXXXXXXXXXXX0001", 10042},
        {"X", 0},
        {"", 0},
        {"12AB5678901234567890CDEF", 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TSysCfgLoader::NumeroClienteDoCI(QString::fromUtf8(c.ci)), c.numero) << c.ci;
}

TEST_F(SysCfgLoaderTest, ExcludedCustomersKeepTheOrderConferenceDefaults)
{
    Executar("update PARAMETROS set CI = '0989ABCDEFGHIJKLMNOP0000', MODELO_CONFE_PEDIDO = 2, "
             "FK_CONFPED_SITUACAO_ERRO = 8");
    BD->DadosCI()->CarregarDados(BD);
    Carregar();
    EXPECT_EQ(Loader->EmpresaID(), 989);
    EXPECT_EQ(Cfg->Geral()->CIEmpresaID, 989);
    EXPECT_EQ(int(Cfg->Geral()->CfgDefault()->ModeloConferenciaPedido), 0);
    EXPECT_FALSE(Cfg->Geral()->CfgDefault()->ConferenciaPedidoStatusErro.isValid());
}

TEST_F(SysCfgLoaderTest, CompaniesCarryIdentityTaxDataAndTheirParameterRow)
{
    EmpresaCompleta();
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'Filial', 'S')");
    Executar("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CRT) values (2, 2, 3)");
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (3, 'Cliente', 'N')");
    Executar("insert into COMANDA (ID, FK_EMPRESA) values (1, 2)");
    Carregar();
    ASSERT_EQ(Cfg->EmpresasList().size(), 2u);
    TSysCfgEmpresa *e = Cfg->Empresa(1);
    EXPECT_EQ(e->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(e->RazaoSocial, QStringLiteral("Loja Um Ltda"));
    EXPECT_EQ(e->Fantasia, QStringLiteral("Loja Um"));
    EXPECT_EQ(e->UF, QStringLiteral("PR"));
    EXPECT_EQ(e->CodigoMunicipio, 4113700);
    EXPECT_EQ(e->EMail, QStringLiteral("loja@um.com"));
    EXPECT_EQ(e->IE, QStringLiteral("9012345678"));
    EXPECT_EQ(e->SuframaInscricao, QStringLiteral("S1"));
    EXPECT_EQ(e->MunicipioInscricao, QStringLiteral("M1"));
    EXPECT_EQ(e->RamoAtividade, TEmpresaRamoAtividades{TEmpresaRamoAtividade::EmpRmAtv_Varejo});
    EXPECT_EQ(e->RegimeISS, 2);
    EXPECT_EQ(int(e->RegimeApuracaoICMS), 1);
    EXPECT_EQ(e->CRT, 255);
    EXPECT_EQ(e->IncentivadorCultural, TSimNao::tSim);
    EXPECT_EQ(int(e->LayoutPDV), 2);
    EXPECT_EQ(e->NfseRegimeEspecial, 3);
    EXPECT_TRUE(e->ForcarTemaParametros);
    EXPECT_FALSE(e->ValidarComanda);

    // The branch has no parameter row: false, 0 and "no".
    TSysCfgEmpresa *f = Cfg->Empresa(2);
    EXPECT_EQ(f->CRT, 3);
    EXPECT_EQ(int(f->RegimeApuracaoICMS), 255);
    EXPECT_EQ(f->IncentivadorCultural, TSimNao::tNao);
    EXPECT_EQ(f->NfseRegimeEspecial, 0);
    EXPECT_FALSE(f->ForcarTemaParametros);
    EXPECT_TRUE(f->ValidarComanda);
    EXPECT_TRUE(f->RamoAtividade.empty());
}

TEST_F(SysCfgLoaderTest, DefaultCompanyRules)
{
    TDadosGerais *d = TDadosGerais::Instance();

    // Settled by PARAMETROS, with the divergent-company notice.
    d->ConfiguracaoOriginalIniEmpresa = 3;
    Executar("update PARAMETROS set FK_EMPRESA = 5, CONTROLE_EMPRESA_PADRAO = 0");
    Carregar();
    EXPECT_EQ(Cfg->Geral()->CfgDefault()->EmpresaId, 5);
    EXPECT_EQ(d->EmpresaID(), 5);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Configuração da Empresa padrão divergente! Contate a Kelvor Sistemas!")});

    // No default company in PARAMETROS: the session's current company.
    Avisos.clear();
    d->SetEmpresaID(3);
    Executar("update PARAMETROS set FK_EMPRESA = 0");
    Carregar();
    EXPECT_EQ(Cfg->Geral()->CfgDefault()->EmpresaId, 3);
    EXPECT_EQ(d->EmpresaID(), 3);
    EXPECT_TRUE(Avisos.isEmpty());

    // By the logged user's employee; no notice in this mode.
    Executar("update PARAMETROS set FK_EMPRESA = 6, CONTROLE_EMPRESA_PADRAO = 1");
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA) values (40, 'Funcionário', 4)");
    Executar("insert into SYS_USUARIO (ID, NOME, TIPO, FK_FUNCIONARIO) values (10, 'ana', 0, 40)");
    Executar("insert into SYS_USUARIO (ID, NOME, TIPO) values (11, 'bia', 0)");
    d->UsuarioAtual()->ID = 10;
    Carregar();
    EXPECT_EQ(Cfg->Geral()->CfgDefault()->EmpresaId, 4);
    EXPECT_FALSE(Cfg->Geral()->MultiEmpresa);
    EXPECT_TRUE(Avisos.isEmpty());

    d->UsuarioAtual()->ID = 11;
    Carregar();
    EXPECT_EQ(Cfg->Geral()->CfgDefault()->EmpresaId, 6);
    EXPECT_TRUE(Cfg->Geral()->MultiEmpresa);
}

TEST_F(SysCfgLoaderTest, ConsumerClientGoesToTheSessionContextNowAndAfterEveryReconnect)
{
    const QString contexto = QStringLiteral("cast(rdb$get_context('USER_SESSION','CLIENTE_CONSUMIDOR') as integer)");
    Carregar();
    EXPECT_EQ(Valor(contexto).toInt(), 77);
    BD->Desconectar();
    ASSERT_TRUE(BD->Conectar(Conexao()));
    EXPECT_EQ(Valor(contexto).toInt(), 77);
}

TEST_F(SysCfgLoaderTest, TerminalFileIsMigratedToTheCompanyFile)
{
    TDadosGerais *d = TDadosGerais::Instance();
    const QString pasta = Terminal.path();
    Executar("update PARAMETROS set FK_EMPRESA = 5");
    {
        QFile antigo(pasta + QStringLiteral("/TERMINAL.INI"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("[TERMINAL]\r\nTERMINAL_ID=8\r\n");
    }
    Carregar();
    const QString arquivoEmpresa = pasta + QStringLiteral("/TERMINAL_EMPRESA_5.ini");
    EXPECT_EQ(d->PathTerminalIni, arquivoEmpresa);
    EXPECT_TRUE(QFile::exists(arquivoEmpresa));
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/TERMINAL.INI")));
    EXPECT_EQ(d->PathDadosPAFIni, pasta + QStringLiteral("/DadosPAF.ini"));
    // The trailing delimiter is removed from the base entry.
    EXPECT_EQ(GCfcDatabases().first().TerminalPath, pasta);

    // Neither file: the company file that does not exist yet.
    Executar("update PARAMETROS set FK_EMPRESA = 6");
    Carregar();
    EXPECT_EQ(d->PathTerminalIni, pasta + QStringLiteral("/TERMINAL_EMPRESA_6.ini"));
    EXPECT_FALSE(QFile::exists(d->PathTerminalIni));
}

TEST_F(SysCfgLoaderTest, ABlankTerminalFolderBecomesTheProductFolder)
{
    GCfcDatabases().first().TerminalPath = QStringLiteral("  ");
    Carregar();
    QString esperado = PathSistema();
    while (esperado.endsWith(QLatin1Char('/')) || esperado.endsWith(QLatin1Char('\\')))
        esperado.chop(1);
    EXPECT_EQ(GCfcDatabases().first().TerminalPath, esperado);
    EXPECT_EQ(TDadosGerais::Instance()->PathTerminalIni, esperado + QStringLiteral("/TERMINAL_EMPRESA_1.ini"));
}

TEST_F(SysCfgLoaderTest, TolerantOpenGivesUpAfterTwentyOneExecutions)
{
    auto colunas = [](int n) {
        QStringList c;
        for (int i = 1; i <= n; ++i)
            c.append(QStringLiteral("SEM_COLUNA_%1").arg(i));
        return QStringLiteral("select ") + c.join(QStringLiteral(", ")) + QStringLiteral(" from RDB$DATABASE");
    };
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    std::unique_ptr<TAbsSQL> sql(t->GetNewAbsSQL());

    sql->SQL().SetText(colunas(20));
    TSysCfgLoader::AbrirSQL(sql.get());
    EXPECT_EQ(sql->SQL().Text().count(QStringLiteral("null")), 20);
    sql->Close();

    sql->SQL().SetText(colunas(21));
    EXPECT_THROW(TSysCfgLoader::AbrirSQL(sql.get()), Exception);
    EXPECT_EQ(sql->SQL().Text().count(QStringLiteral("null")), 20);
    t->Rollback();
}

TEST_F(SysCfgLoaderTest, AFailedLoadRollsBackReleasesTheLockAndIsNotRepeated)
{
    Executar("alter table PARAMETROS drop FK_CONFPED_SITUACAO_INICIO");
    Cfg = std::make_unique<TSysCfg>();
    Loader.reset(TBase::Criar<TSysCfgLoader>(nullptr, BD));
    EXPECT_THROW(Loader->Load(Cfg.get()), Exception);
    EXPECT_TRUE(Cfg->Carregado);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
    // The default company was settled before the failure.
    EXPECT_EQ(Cfg->Geral()->CfgDefault()->EmpresaId, 1);
    bool livre = false;
    std::thread outra([&] {
        QRecursiveMutex &m = Cfg->Geral()->CfgDefault()->Critical();
        livre = m.tryLock();
        if (livre)
            m.unlock();
    });
    outra.join();
    EXPECT_TRUE(livre);
    Loader->Load(Cfg.get()); // once only: nothing is read again
}

TEST_F(SysCfgLoaderTest, AWorkersLoadShowsNoNoticeAndSetsNoSessionContext)
{
    TDadosGerais::Instance()->ConfiguracaoOriginalIniEmpresa = 3;
    Executar("update PARAMETROS set FK_EMPRESA = 5");
    QVariant contexto = 1;
    QVariant depois = 1;
    int empresa = -1;
    std::thread trabalhador([&] {
        auto db = NovaConexao();
        TSysCfg cfg;
        {
            std::unique_ptr<TSysCfgLoader> loader(TBase::Criar<TSysCfgLoader>(nullptr, db.get()));
            loader->Load(&cfg);
        }
        empresa = cfg.Geral()->CfgDefault()->EmpresaId;
        const QString sql = QStringLiteral("rdb$get_context('USER_SESSION','CLIENTE_CONSUMIDOR')");
        contexto = db->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"), sql, QString(), nullptr, false);
        db->Desconectar();
        db->Conectar(Conexao());
        depois = db->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"), sql, QString(), nullptr, false);
    });
    trabalhador.join();
    EXPECT_EQ(empresa, 5);
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_TRUE(contexto.isNull());
    EXPECT_TRUE(depois.isNull());
}

} // namespace
