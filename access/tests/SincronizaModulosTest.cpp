// SYS_MODULO kept in step with the compiled modules and the report modules,
// on the calling thread and on a worker of its own; and the compiled table.

#include "access/TPF_ControleUsuario.h"
#include "access/TSysModulos.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"

#include "tests/support/DatabaseTest.h"

#include <QHash>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

TSysModulo modulo(const QString &nome, const QString &descricao, TTipoModuloSistemaTipo sistema,
                  const QString &referente = QString())
{
    TSysModulo m;
    m.MODULO = nome;
    m.DESCRICAO = descricao;
    m.TIPO = TTipoModulo::TpMdl_AcessoTela;
    m.GRUPO = TTipoModuloGrupo::TpMdlGrp_Cadastro;
    m.SUBGRUPO = TTipoModuloSubGrupo::TpMdlSbGrp_Cadastro;
    m.SISTEMA = sistema;
    m.PERMISSAO = TTipoModuloPermissao::PrmssMdl_Acesso_Novo_Editar_Excluir;
    m.REFERENTE = referente;
    return m;
}

constexpr auto k7 = TTipoModuloSistemaTipo::TpMdlSis_QuillonServer;
constexpr auto k0 = TTipoModuloSistemaTipo::TpMdlSis_Retaguarda;

class SincronizaDb : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    }
    void TearDown() override
    {
        if (QThread *t = TPF_ControleUsuario::UltimoSegundoPlano())
            t->wait();
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }

    void Exec(const QString &sql) { BD->ExecuteSQL(nullptr, sql); }
    QVariant Valor(const QString &sql)
    {
        return BD
            ->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                        QStringList{QStringLiteral("(") + sql + QStringLiteral(")")}, QString(), nullptr, false)
            .value(0);
    }
    int Linhas() { return Valor(QStringLiteral("select count(*) from SYS_MODULO")).toInt(); }
    QVariant Coluna(const QString &modulo, const QString &coluna)
    {
        return Valor(QStringLiteral("select %1 from SYS_MODULO where upper(trim(MODULO)) = '%2'")
                         .arg(coluna, modulo.toUpper()));
    }
    // A row held by an uncommitted change of a second attachment.
    void Bloquear(const QString &ids)
    {
        Outra = NovaConexao();
        Trava.reset(Outra->GetNewAbsTransaction());
        Trava->StartTransaction();
        Outra->ExecuteSQL(Trava.get(), QStringLiteral("update SYS_MODULO set CODIGO = 'X' where ID in (%1)").arg(ids));
    }
    void CriarSysRelatorio()
    {
        Exec(QStringLiteral("create table SYS_RELATORIO (ID integer not null primary key, NAVEGACAO_MENU varchar(200), "
                            "PERMICAO_MODULO varchar(60), PERMICAO_DESCRICAO varchar(100), PERMICAO_TIPO smallint, "
                            "PERMICAO_GRUPO smallint, PERMICAO_SUBGRUPO smallint, PERMICAO_SISTEMA smallint)"));
    }

    // The second attachment outlives its transaction.
    std::unique_ptr<TAbsDataBase> Outra;
    std::unique_ptr<TAbsTransaction> Trava;
};


TEST_F(SincronizaDb, AnEmptyTableReceivesEveryCompiledModuleInListOrder)
{
    ASSERT_TRUE(TPF_ControleUsuario::VerificaModulos(GSysModulos(), false));
    const QList<TSysModulo> &lista = GSysModulos();
    ASSERT_EQ(Linhas(), lista.size());
    std::unique_ptr<TAbsTransaction> tr(BD->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    tr->StartTransaction();
    q->SQL().SetText(QStringLiteral("select * from SYS_MODULO order by ID"));
    q->Open();
    int i = 0;
    qint64 idAnterior = 0;
    for (q->First(); !q->Eof(); q->Next(), ++i) {
        const TSysModulo &m = lista.at(i);
        SCOPED_TRACE(m.MODULO.toString().toStdString());
        EXPECT_GT(q->FieldByName(QStringLiteral("ID"))->Value().toLongLong(), idAnterior);
        idAnterior = q->FieldByName(QStringLiteral("ID"))->Value().toLongLong();
        EXPECT_EQ(q->FieldByName(QStringLiteral("MODULO"))->AsString(), m.MODULO.toString());
        EXPECT_EQ(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString().trimmed(),
                  m.DESCRICAO.toString().toUpper().trimmed());
        EXPECT_EQ(q->FieldByName(QStringLiteral("SISTEMA"))->AsString(),
                  QStringLiteral("[%1]").arg(int(m.SISTEMA)));
        EXPECT_EQ(q->FieldByName(QStringLiteral("PERMISSAO_MODULO"))->AsInteger(), int(m.PERMISSAO));
        EXPECT_EQ(q->FieldByName(QStringLiteral("PERMISSOES_REFERENCIADAS"))->IsNull(), m.REFERENTE.trimmed().isEmpty());
    }
    q->Close();
    tr->Commit();
    EXPECT_EQ(Coluna(QStringLiteral("QUILLONSERVER.EXE"), QStringLiteral("SISTEMA")).toString(), QStringLiteral("[7]"));
    // The description keeps its closing blank (written upper-cased, not trimmed).
    EXPECT_EQ(Coluna(QStringLiteral("quillonMobile.APK"), QStringLiteral("char_length(DESCRICAO)")).toInt(),
              QStringLiteral("ACESSO AO SISTEMA - QUILLON MOBILE ").size());

    // A second run against the unchanged table writes nothing: a row held by
    // another attachment does not get in its way.
    Bloquear(QStringLiteral("1"));
    EXPECT_TRUE(TPF_ControleUsuario::SincronizaModulos(BD, lista));
    Trava->Rollback();
}

TEST_F(SincronizaDb, ExistingRowsAreUpdatedOnlyWhereTheyDiffer)
{
    Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                        "values (1, 'TfCad_A', 'CADASTRO A', 1, 0, 0, '[0]', 1)"));
    Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                        "values (2, 'TfCad_B', 'CADASTRO B', 1, 0, 0, '[0][7]', 1)"));
    Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                        "values (3, ' TFCAD_C ', 'CADASTRO C', 1, 0, 0, '[7]', 0)"));
    Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                        "values (4, 'TfCad_D', 'Cadastro d', 1, 0, 0, '[7]', 1)"));
    Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO, "
                        "PERMISSOES_REFERENCIADAS) values (5, 'FuncE', 'FUNCAO E', null, 0, 0, '[7]', 1, 'TfVelha')"));
    const QList<TSysModulo> lista{
        modulo(QStringLiteral("TfCad_A"), QStringLiteral("Cadastro A"), k7),
        modulo(QStringLiteral("TfCad_B"), QStringLiteral("Cadastro B"), k7),
        modulo(QStringLiteral("TfCad_C"), QStringLiteral("Cadastro C"), k7),
        modulo(QStringLiteral("TfCad_D"), QStringLiteral(" CADASTRO D "), k7),
        modulo(QStringLiteral("FuncE"), QStringLiteral("Funcao E"), k7, QStringLiteral("  ")),
    };
    // Rows 2 and 4 differ from the list only in ways that do not count: were
    // they written, the other attachment's hold on them would stop the run.
    Bloquear(QStringLiteral("2, 4"));
    EXPECT_TRUE(TPF_ControleUsuario::SincronizaModulos(BD, lista));
    Trava->Rollback();

    EXPECT_EQ(Linhas(), 5);
    EXPECT_EQ(Coluna(QStringLiteral("TfCad_A"), QStringLiteral("SISTEMA")).toString(), QStringLiteral("[0][7]"));
    EXPECT_EQ(Coluna(QStringLiteral("TfCad_B"), QStringLiteral("SISTEMA")).toString(), QStringLiteral("[0][7]"));
    // Found ignoring case and blanks; its name stays as stored.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MODULO where MODULO = ' TFCAD_C '")).toInt(), 1);
    EXPECT_EQ(Coluna(QStringLiteral("TfCad_C"), QStringLiteral("PERMISSAO_MODULO")).toInt(), 1);
    EXPECT_EQ(Coluna(QStringLiteral("TfCad_D"), QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Cadastro d"));
    // A null type counts as different; a blank reference is written as null.
    EXPECT_EQ(Coluna(QStringLiteral("FuncE"), QStringLiteral("TIPO")).toInt(), 1);
    EXPECT_TRUE(Coluna(QStringLiteral("FuncE"), QStringLiteral("PERMISSOES_REFERENCIADAS")).isNull());
    EXPECT_EQ(Coluna(QStringLiteral("FuncE"), QStringLiteral("DESCRICAO")).toString(), QStringLiteral("FUNCAO E"));
}

TEST_F(SincronizaDb, ALockedRowRollsTheWholeListBackWithoutAMessage)
{
    Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                        "values (100, 'TfCad_A', 'VELHA', 1, 0, 0, '[7]', 1)"));
    const QList<TSysModulo> lista{modulo(QStringLiteral("TfCad_Novo"), QStringLiteral("Novo"), k7),
                                  modulo(QStringLiteral("TfCad_A"), QStringLiteral("Nova"), k7)};
    Bloquear(QStringLiteral("100"));
    bool resultado = true;
    EXPECT_NO_THROW(resultado = TPF_ControleUsuario::SincronizaModulos(BD, lista));
    EXPECT_FALSE(resultado);
    Trava->Rollback();
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Coluna(QStringLiteral("TfCad_A"), QStringLiteral("DESCRICAO")).toString(), QStringLiteral("VELHA"));
}

TEST_F(SincronizaDb, AnyOtherErrorRollsBackAndNamesTheModule)
{
    const QList<TSysModulo> lista{modulo(QStringLiteral("TfCad_Bom"), QStringLiteral("Bom"), k7),
                                  modulo(QStringLiteral("FuncLonga"), QStringLiteral("Longa"), k7,
                                         QString(1200, QLatin1Char('R')))};
    try {
        TPF_ControleUsuario::SincronizaModulos(BD, lista);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\nModulo: FuncLonga"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(SincronizaDb, ReportModulesFollowWhenTheirTableExists)
{
    const QList<TSysModulo> lista{modulo(QStringLiteral("TfCad_A"), QStringLiteral("A"), k7)};
    EXPECT_TRUE(TPF_ControleUsuario::VerificaModulos(lista, false));
    EXPECT_EQ(Linhas(), 1);

    CriarSysRelatorio();
    Exec(QStringLiteral("insert into SYS_RELATORIO values (1, 'Relatórios', ' TfRelDin_Vendas ', 'Vendas do dia', 1, 4, "
                        "4, null)"));
    Exec(QStringLiteral("insert into SYS_RELATORIO values (2, 'Relatórios', 'TfRelDin_Caixa', 'Caixa', 1, 4, 2, 7)"));
    TBaseDadosPadrao::BD()->Desconectar();
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao())); // the cached metadata starts anew
    EXPECT_TRUE(TPF_ControleUsuario::VerificaModulos(lista, false));
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(Coluna(QStringLiteral("TfRelDin_Vendas"), QStringLiteral("MODULO")).toString(),
              QStringLiteral("TfRelDin_Vendas"));
    EXPECT_EQ(Coluna(QStringLiteral("TfRelDin_Vendas"), QStringLiteral("SISTEMA")).toString(), QStringLiteral("[0]"));
    EXPECT_EQ(Coluna(QStringLiteral("TfRelDin_Vendas"), QStringLiteral("DESCRICAO")).toString(),
              QStringLiteral("VENDAS DO DIA"));
    EXPECT_EQ(Coluna(QStringLiteral("TfRelDin_Vendas"), QStringLiteral("PERMISSAO_MODULO")).toInt(), 0);
    EXPECT_EQ(Coluna(QStringLiteral("TfRelDin_Caixa"), QStringLiteral("SISTEMA")).toString(), QStringLiteral("[7]"));
}

TEST_F(SincronizaDb, TheBackgroundJobWorksOnItsOwnConnection)
{
    CriarSysRelatorio();
    Exec(QStringLiteral("insert into SYS_RELATORIO values (1, 'R', 'TfRelDin_Vendas', 'Vendas', 1, 4, 4, null)"));
    EXPECT_TRUE(TPF_ControleUsuario::VerificaModulos(GSysModulos(), true));
    QThread *t = TPF_ControleUsuario::UltimoSegundoPlano();
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t, QThread::currentThread());
    ASSERT_TRUE(t->wait(120000));
    EXPECT_EQ(Linhas(), 451);
    EXPECT_EQ(Coluna(QStringLiteral("TfRelDin_Vendas"), QStringLiteral("SISTEMA")).toString(), QStringLiteral("[0]"));
}

TEST_F(SincronizaDb, AWorkerThatCannotConnectDoesNothing)
{
    TConexao falsa = Conexao();
    falsa.Alias = Db->Folder() + QStringLiteral("/nao-existe.fdb");
    TBaseDadosPadrao::BD()->SetConexaoPadrao(falsa);
    EXPECT_TRUE(TPF_ControleUsuario::VerificaModulosSegundoPlano(GSysModulos()));
    QThread *t = TPF_ControleUsuario::UltimoSegundoPlano();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->wait(120000));
    EXPECT_EQ(Linhas(), 0);
}

// ---------------------------------------------------------------- the compiled table

TEST(ModulosCompilados, TheColumnCountsHold)
{
    const QList<TSysModulo> &lista = GSysModulos();
    ASSERT_EQ(lista.size(), 450);
    QHash<int, int> tipo, grupo, sub, sistema, permissao;
    QSet<QString> nomes;
    int referentes = 0;
    for (const TSysModulo &m : lista) {
        ++tipo[int(m.TIPO)];
        ++grupo[int(m.GRUPO)];
        ++sub[int(m.SUBGRUPO)];
        ++sistema[int(m.SISTEMA)];
        ++permissao[int(m.PERMISSAO)];
        nomes.insert(m.MODULO.toString().toUpper());
        if (!m.REFERENTE.isEmpty()) {
            ++referentes;
            EXPECT_EQ(m.TIPO, TTipoModulo::TpMdl_Funcao) << m.MODULO.toString().toStdString();
        }
        EXPECT_TRUE(m.CODIGO.toString().isEmpty());
        EXPECT_FALSE(m.DESCRICAO.toString().isEmpty());
    }
    EXPECT_EQ(nomes.size(), 450); // unique without regard to case
    EXPECT_EQ(referentes, 61);
    EXPECT_EQ(tipo, (QHash<int, int>{{1, 368}, {2, 61}, {3, 20}, {0, 1}}));
    EXPECT_EQ(grupo, (QHash<int, int>{{4, 138}, {6, 113}, {0, 110}, {5, 33}, {7, 30}, {1, 10}, {3, 8}, {2, 6}, {8, 2}}));
    EXPECT_EQ(sub, (QHash<int, int>{{2, 103}, {1, 90}, {4, 86}, {3, 84}, {0, 48}, {7, 29}, {5, 10}}));
    EXPECT_EQ(sistema, (QHash<int, int>{{7, 383}, {0, 45}, {12, 20}, {6, 2}}));
    EXPECT_EQ(permissao, (QHash<int, int>{{0, 330}, {1, 98}, {5, 10}, {2, 8}, {4, 3}, {3, 1}}));
}

TEST(ModulosCompilados, TellingRowsAndLookups)
{
    const QList<TSysModulo> &lista = GSysModulos();
    EXPECT_EQ(lista.first().MODULO.toString(), QStringLiteral("QUILLONSERVER.EXE"));
    EXPECT_EQ(lista.first().TIPO, TTipoModulo::TpMdl_Sistema);
    EXPECT_EQ(lista.first().GRUPO, TTipoModuloGrupo::TpMdlGrp_Categoria);
    const TSysModulo cliente = TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TFCAD_CLIENTE"), lista);
    const auto posicao = std::find_if(lista.cbegin(), lista.cend(), [&](const TSysModulo &m) {
        return m.MODULO.toString() == cliente.MODULO.toString();
    });
    EXPECT_EQ(posicao - lista.cbegin() + 1, 2);
    EXPECT_EQ(cliente.DESCRICAO.toString(), QStringLiteral("CADASTRO DE CLIENTES - Acesso Total"));
    const TSysModulo &excluir = lista.at(112);
    EXPECT_EQ(excluir.MODULO.toString(), QStringLiteral("FuncExcluirItemLancado"));
    EXPECT_EQ(excluir.DESCRICAO.toString(), QStringLiteral("EXCLUIR ITEM(PRODUTO) LANÇADO NA VENDA"));
    EXPECT_EQ(int(excluir.SISTEMA), 6);
    EXPECT_EQ(excluir.REFERENTE, QStringLiteral("TfMov_VendaPedido, TfMov_Venda"));
    EXPECT_EQ(lista.at(171).PERMISSAO, TTipoModuloPermissao::PrmssMdl_Acesso_Editar_Excluir);
    EXPECT_EQ(lista.at(427).DESCRICAO.toString(), QStringLiteral("ACESSO AO SISTEMA - QUILLON MOBILE "));
    EXPECT_EQ(lista.at(440).DESCRICAO.toString(), QStringLiteral("Permite abrir/fechar o caixa"));
    // Kept as written: a trailing ", " and a screen named twice.
    EXPECT_TRUE(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncVendedorPedido"), lista)
                    .REFERENTE.endsWith(QStringLiteral(", ")));
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncAlteraEstoque"), lista)
                  .REFERENTE.count(QStringLiteral("TfCad_Produto,")), 1);
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncAlteraEstoque"), lista)
                  .REFERENTE.count(QStringLiteral("TfCad_Produto")), 2);
    EXPECT_EQ(GSysModulosExcecoes(),
              (QStringList{QStringLiteral("TfRel_Visualizador"), QStringLiteral("TfRel_VisualizadorDinamico"),
                           QStringLiteral("TfRel_VisualizadorDinamicoBackground"), QStringLiteral("Tf_Navegador"),
                           QStringLiteral("TfOtr_SQLDML")}));
}

} // namespace
