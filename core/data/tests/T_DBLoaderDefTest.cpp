#include "core/data/T_DBLoaderDef.h"

#include "core/types/Exceptions.h"
#include "core/data/TBaseDadosPadrao.h"
#include "tests/support/DatabaseTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class DBLoaderDefTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->ExecuteSQL(nullptr, "create table TESTE_LOADER (ID INTEGER NOT NULL, ATIVO D_SIM_NAO, "
                                "VALOR D_MONETARIO, PESO D_PESO, TAXA NUMERIC(15,3), NOME VARCHAR(20), "
                                "constraint PK_TESTE_LOADER primary key (ID))");
        BD->ExecuteSQL(nullptr, "insert into OS_AUTO_MONTADORA (ID, DESCRICAO) values (5, 'FIAT')");
        BD->ExecuteSQL(nullptr, "insert into OS_AUTO_MONTADORA (ID, DESCRICAO) values (3, 'FORD')");
        BD->ExecuteSQL(nullptr, "insert into OS_AUTO_MODELO (ID, DESCRICAO, FK_OS_AUTO_MONTADORA) values (1, 'UNO', 5)");
        BD->ExecuteSQL(nullptr, "insert into OS_AUTO_MODELO (ID, DESCRICAO, FK_OS_AUTO_MONTADORA) values (2, 'KA', 3)");
        BD->ExecuteSQL(nullptr, "insert into OS_AUTO_MODELO (ID, DESCRICAO, FK_OS_AUTO_MONTADORA) values (3, 'PALIO', 5)");
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }

    // Lets the queued hand-overs reach this (main) thread until the worker ends.
    static void AguardarCarga(T_DBLoaderDef &l)
    {
        while (l.Carregando())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }
};

TEST_F(DBLoaderDefTest, SecondInstanceViolatesTheSingleton)
{
    T_DBLoaderDef primeiro;
    EXPECT_EQ(T_DBLoaderDef::Instance(), &primeiro);
    try {
        T_DBLoaderDef segundo;
        FAIL() << "expected an error";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Violação de Padrão Singleton"));
    }
    EXPECT_EQ(T_DBLoaderDef::Instance(), &primeiro);
}

TEST_F(DBLoaderDefTest, LoadsEveryUserTableAndTheVehicleLists)
{
    T_DBLoaderDef loader;
    loader.SetPausaEntreTabelasMs(0);
    EXPECT_EQ(loader.Pesquisar("TESTE_LOADER", TBaseDadosPadrao::BD()), nullptr);  // nothing loaded yet
    loader.Carregar();
    AguardarCarga(loader);

    EXPECT_TRUE(loader.UltimoErro().isEmpty()) << loader.UltimoErro().toStdString();
    const T_TabelaDefinicoes *d = loader.Pesquisar("teste_loader", TBaseDadosPadrao::BD());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TableName, "TESTE_LOADER");
    EXPECT_TRUE(d->SQL_Insert.contains("TESTE_LOADER"));
    EXPECT_TRUE(d->SQL_Update.contains("%s"));
    EXPECT_TRUE(d->SQL_Delete.contains("%s"));
    EXPECT_EQ(d->Keys, TDynamicStringArray({"ID"}));
    EXPECT_EQ(d->DSimNao, TDynamicStringArray({"ATIVO"}));
    EXPECT_EQ(d->DDecimal, TDynamicStringArray({"VALOR", "PESO"}));
    int casasTaxa = -1;
    for (const TRecordPadrao &r : d->CasasDescimais)
        if (r.DESCRICAO == "TAXA")
            casasTaxa = r.CODIGO;
    EXPECT_EQ(casasTaxa, 3);
    EXPECT_NE(loader.Pesquisar("SYS_BASE_LEGAL", TBaseDadosPadrao::BD()), nullptr);
    EXPECT_EQ(loader.Pesquisar("RDB$RELATIONS", TBaseDadosPadrao::BD()), nullptr);

    // Another database than the thread's default gets no answer.
    EXPECT_EQ(loader.Pesquisar("TESTE_LOADER", BD), nullptr);

    const auto os = loader.ConfigOS();
    ASSERT_EQ(os->Modelos.size(), 3u);
    EXPECT_EQ(os->MontadorasIDStr.size(), 2);
    EXPECT_EQ(os->MontadorasIDStr.size(), os->MontadorasDescStr.size());
    EXPECT_EQ(os->ModelosIDStr.size(), os->ModelosDescStr.size());
    for (const auto &m : os->Modelos) {
        ASSERT_NE(m->Montadora, nullptr);
        EXPECT_EQ(m->Montadora, os->Montadora(m->Montadora->ID));
        EXPECT_EQ(m->Montadora->Descricao, m->Descricao == "KA" ? "FORD" : "FIAT");
    }
}

TEST_F(DBLoaderDefTest, FailedConnectEndsTheWorkerWithItsMessage)
{
    T_DBLoaderDef loader;
    TConexao errada = Conexao();
    errada.Alias = Db->Folder() + "/nao_existe.fdb";
    TBaseDadosPadrao::BD()->Desconectar();
    TBaseDadosPadrao::BD()->SetConexaoPadrao(errada);
    loader.Carregar();
    AguardarCarga(loader);
    EXPECT_EQ(loader.UltimoErro(), QString::fromUtf8("Não foi possivel conectar"));
    EXPECT_EQ(loader.Quantidade(), 0);
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
}

} // namespace
