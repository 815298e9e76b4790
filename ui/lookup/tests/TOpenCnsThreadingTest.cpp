#include "core/data/TAbsQuery.h"
#include "core/data/TAbsRelDataset.h"
#include "core/data/TAbsTransaction.h"
#include "core/shell/ServicosProvisorios.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TPF_Interface.h"
#include "ui/lookup/TOpenCnsThreading.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace {

class OpenCnsThreadingTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Reports are sampled by the minute; a fixed minute keeps each one.
        TSentryReporter::SetRelogio([] { return QDateTime(QDate(2026, 1, 5), QTime(10, 30)); });
        TPF_Interface::SetVersaoMaior([] { return 1; });
        TSentryReporter::LimparRelatorios();
        BD->Connection().ExecuteImmediate(
            QStringLiteral("create table TST_REL (ID integer, NOME varchar(40), VALOR numeric(15,2))"));
        BD->Transaction()->StartTransaction();
        for (int i = 1; i <= 3; ++i)
            BD->ExecuteSQL(BD->Transaction(), QStringLiteral("insert into TST_REL values (?, ?, ?)"),
                           {i, QStringLiteral("Item %1").arg(i), i * 1.5});
        BD->Transaction()->Commit();
    }
    void TearDown() override
    {
        TSentryReporter::SetRelogio({});
        TPF_Interface::SetVersaoMaior({});
        TSentryReporter::LimparRelatorios();
        consultas.clear();
        DatabaseTest::TearDown();
    }

    TAbsQuery *consulta(const QString &pSQL)
    {
        consultas.push_back(std::make_unique<TAbsQuery>());
        consultas.back()->SQL().SetText(pSQL);
        return consultas.back().get();
    }
    TAbsRelDataset *relatorio()
    {
        datasets.push_back(std::make_unique<TAbsRelDataset>());
        return datasets.back().get();
    }

    // Runs a configured thread to its end through the event loop; the
    // callback flags tell what ran.
    void executar(TOpenCnsThreading *pThread)
    {
        QPointer<TOpenCnsThreading> vivo(pThread);
        pThread->FFinish = [this, pThread] {
            ++finalizados;
            erro = pThread->FError;
            mensagem = pThread->FErrorMsg;
        };
        pThread->FFinishError = [this, pThread] {
            ++falhas;
            erro = pThread->FError;
            mensagem = pThread->FErrorMsg;
        };
        pThread->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vivo.isNull(); }, 120000));
    }

    TOpenCnsThreading *novaThread(const QList<TAbsQuery *> &pConsultas, const QList<TAbsRelDataset *> &pDatasets)
    {
        auto *t = new TOpenCnsThreading;
        t->FConexao = Conexao();
        t->FListaOpen = pConsultas;
        t->FListaDataSet = pDatasets;
        return t;
    }

    int anexos()
    {
        std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
        t->StartTransaction();
        q->SQL().SetText(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"));
        q->Open();
        const int n = q->Fields(0)->AsInteger();
        q->Close();
        t->Commit();
        return n;
    }

    std::vector<std::unique_ptr<TAbsQuery>> consultas;
    std::vector<std::unique_ptr<TAbsRelDataset>> datasets;
    int finalizados = 0;
    int falhas = 0;
    bool erro = false;
    QString mensagem;
};

TEST_F(OpenCnsThreadingTest, TheRowsArriveReadOnlyInTheReportDatasetsAndTheQueriesComeBackFree)
{
    TAbsQuery *itens = consulta(QStringLiteral("select ID, NOME, VALOR from TST_REL order by ID"));
    TAbsQuery *total = consulta(QStringLiteral("select count(*) as QTD, sum(VALOR) as SOMA from TST_REL"));
    TAbsRelDataset *dsItens = relatorio();
    TAbsRelDataset *dsTotal = relatorio();
    const int antes = anexos();
    executar(novaThread({itens, total}, {dsItens, dsTotal}));

    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(falhas, 0);
    EXPECT_FALSE(erro);
    ASSERT_TRUE(dsItens->Active());
    EXPECT_EQ(dsItens->RecordCount(), 3);
    EXPECT_EQ(dsItens->FieldNames(), (QStringList{QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR")}));
    dsItens->First();
    EXPECT_EQ(dsItens->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Item 1"));
    dsItens->Last();
    EXPECT_EQ(dsItens->FieldByName(QStringLiteral("ID"))->AsInteger(), 3);
    EXPECT_DOUBLE_EQ(dsItens->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 4.5);
    EXPECT_EQ(dsTotal->FieldByName(QStringLiteral("QTD"))->AsInteger(), 3);
    // Read-only for the report: a change is refused.
    dsItens->Edit();
    EXPECT_ANY_THROW(dsItens->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("outro")));
    dsItens->Cancel();
    EXPECT_FALSE(dsItens->ControlsDisabled());

    for (TAbsQuery *q : {itens, total}) {
        EXPECT_FALSE(q->Active());
        EXPECT_EQ(q->AbsDataBase(), nullptr);
        EXPECT_EQ(q->AbsTransaction(), nullptr);
        EXPECT_FALSE(q->ControlsDisabled());
    }
    // The private attachment is gone.
    EXPECT_EQ(anexos(), antes);
    EXPECT_TRUE(TSentryReporter::Relatorios().isEmpty());
}

TEST_F(OpenCnsThreadingTest, EveryPreStatementRunsBeforeAnyQueryOpens)
{
    // The second pre-statement reads what the first wrote; the first query
    // counts what both wrote.
    TAbsQuery *primeira = consulta(QStringLiteral(
        "/*<executar_antes> insert into ESTOQUE_TEMP (PRODUTO_ID, SALDO) values (1, 10) </executar_antes>*/\r"
        "select count(*) as N from ESTOQUE_TEMP"));
    TAbsQuery *segunda = consulta(QStringLiteral(
        "/*<EXECUTAR_ANTES> insert into ESTOQUE_TEMP (PRODUTO_ID, SALDO) select PRODUTO_ID + 1, SALDO * 2 "
        "from ESTOQUE_TEMP </EXECUTAR_ANTES>*/\r"
        "select PRODUTO_ID, SALDO from ESTOQUE_TEMP order by PRODUTO_ID"));
    TAbsRelDataset *ds1 = relatorio();
    TAbsRelDataset *ds2 = relatorio();
    executar(novaThread({primeira, segunda}, {ds1, ds2}));

    ASSERT_EQ(finalizados, 1) << mensagem.toStdString();
    EXPECT_EQ(ds1->FieldByName(QStringLiteral("N"))->AsInteger(), 2);
    EXPECT_EQ(ds2->RecordCount(), 2);
    ds2->Last();
    EXPECT_EQ(ds2->FieldByName(QStringLiteral("PRODUTO_ID"))->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(ds2->FieldByName(QStringLiteral("SALDO"))->AsFloat(), 20.0);
}

TEST_F(OpenCnsThreadingTest, APreStatementIsTheTextBetweenItsMarkers)
{
    struct Caso
    {
        const char *sql;
        const char *pre;
    };
    const Caso casos[] = {
        {"select 1 from RDB$DATABASE", ""},
        {"/*<executar_antes>execute procedure P</executar_antes>*/ select 1", "execute procedure P"},
        {"select 1 /*<Executar_Antes>\rdelete from T\r</Executar_Antes>*/", "delete from T"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TOpenCnsThreading::PreComando(QString::fromLatin1(c.sql)), QString::fromLatin1(c.pre)) << c.sql;
}

TEST_F(OpenCnsThreadingTest, AQueryWithBlankSqlIsSkippedAndItsDatasetLeftAsItWas)
{
    TAbsQuery *vazia = consulta(QStringLiteral("  \r  "));
    TAbsQuery *itens = consulta(QStringLiteral("select ID from TST_REL"));
    TAbsRelDataset *dsVazio = relatorio();
    dsVazio->FieldDefs().Add(TFieldDef(QStringLiteral("ANTIGO"), TFieldType::ftInteger, 0, false));
    dsVazio->CreateDataSet();
    dsVazio->Append();
    dsVazio->FieldByName(QStringLiteral("ANTIGO"))->SetAsInteger(7);
    dsVazio->Post();
    TAbsRelDataset *dsItens = relatorio();
    executar(novaThread({vazia, itens}, {dsVazio, dsItens}));

    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(dsVazio->FieldNames(), QStringList{QStringLiteral("ANTIGO")});
    EXPECT_EQ(dsVazio->RecordCount(), 1);
    EXPECT_EQ(dsVazio->FieldByName(QStringLiteral("ANTIGO"))->AsInteger(), 7);
    EXPECT_EQ(dsItens->RecordCount(), 3);
}

TEST_F(OpenCnsThreadingTest, AFailingSecondQueryEndsInFinishErrorOnceAndLeavesNothingBehind)
{
    TAbsQuery *itens = consulta(QStringLiteral("select ID from TST_REL"));
    TAbsQuery *falha = consulta(QStringLiteral("select X from TABELA_QUE_NAO_EXISTE"));
    TAbsRelDataset *ds1 = relatorio();
    TAbsRelDataset *ds2 = relatorio();
    const int antes = anexos();
    executar(novaThread({itens, falha}, {ds1, ds2}));

    EXPECT_EQ(falhas, 1);
    EXPECT_EQ(finalizados, 0);
    EXPECT_TRUE(erro);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"))) << mensagem.toStdString();
    const QList<TSentryReporter::TRelatorio> relatorios = TSentryReporter::Relatorios();
    ASSERT_EQ(relatorios.size(), 1);
    EXPECT_TRUE(relatorios.first().Classe.startsWith(QStringLiteral("TOpenCnsThreading"))) << relatorios.first().Classe.toStdString();
    // The first dataset was filled before the failure; the queries are free
    // again and usable on this thread.
    EXPECT_EQ(ds1->RecordCount(), 3);
    for (TAbsQuery *q : {itens, falha}) {
        EXPECT_FALSE(q->Active());
        EXPECT_EQ(q->AbsDataBase(), nullptr);
    }
    EXPECT_EQ(anexos(), antes);
    BD->TransactionReadOnly()->StartTransaction();
    itens->SetAbsTransaction(BD->TransactionReadOnly());
    itens->SetUniDirectional(false);
    itens->Open();
    EXPECT_EQ(itens->RecordCount(), 3);
    itens->Close();
    BD->TransactionReadOnly()->Commit();
}

TEST_F(OpenCnsThreadingTest, AConnectionFailureKeepsThePasswordOutOfTheMessageAndTheReport)
{
    TAbsQuery *itens = consulta(QStringLiteral("select ID from TST_REL"));
    TAbsRelDataset *ds = relatorio();
    TOpenCnsThreading *t = novaThread({itens}, {ds});
    t->FConexao.Alias = Db->Folder() + QStringLiteral("/nao_existe.fdb");
    t->FConexao.Senha = QStringLiteral("SenhaMuitoSecreta");
    executar(t);

    EXPECT_EQ(falhas, 1);
    EXPECT_EQ(finalizados, 0);
    EXPECT_FALSE(mensagem.isEmpty());
    EXPECT_FALSE(mensagem.contains(QStringLiteral("SenhaMuitoSecreta")));
    for (const TSentryReporter::TRelatorio &r : TSentryReporter::Relatorios())
        EXPECT_FALSE(r.Mensagem.contains(QStringLiteral("SenhaMuitoSecreta")));
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(itens->AbsDataBase(), nullptr);
}

} // namespace
