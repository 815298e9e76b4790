#include "core/data/TOtr_SQLDML.h"
#include "core/shell/TOtr_SysScriptLog.h"

#include "core/data/TAbsDtSet.h"
#include "core/entity/TBaseSistemaDinamica.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsDtSrc.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The SQL tool as its screen wires it: every commit step writes the trace
// to the script log in the log's own transaction.
class SQLDMLTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dono = std::make_unique<QObject>();
        ferramenta = TBase::Criar<TOtr_SQLDML>(dono.get(), BD);
        scriptLog = TBase::Criar<TOtr_SysScriptLog>(dono.get(), BD);
        scriptLog->Relogio = [] { return QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)); };
        ferramenta->GravarLog = [this](const QString &script) {
            scriptLog->Incluir();
            scriptLog->Campo("SCRIPT")->SetValue(script);
            scriptLog->Gravar();
            scriptLog->SendToDB();
        };
        TDadosGerais::Instance()->UsuarioAtual()->ID = 7;
    }
    void TearDown() override
    {
        dono.reset();
        DatabaseTest::TearDown();
    }

    // The script-log rows, in order, read through a new connection.
    QStringList Scripts()
    {
        auto outra = NovaConexao();
        QStringList out;
        const QVariantList ids = {};
        for (int id = 1; id < 50; ++id) {
            const QVariant s = outra->GetLookup(id, "ID", "SYS_SCRIPT", "SCRIPT", QString(), nullptr, false);
            if (!s.isNull())
                out << s.toString();
        }
        return out;
    }

    void Passo(TPassoSQLDML passo, const QString &texto = QString())
    {
        ferramenta->SQLTexto = texto;
        ferramenta->InsertLog(passo, texto);
        switch (passo) {
        case TPassoSQLDML::Abrir: ferramenta->Abrir(); break;
        case TPassoSQLDML::Executar: ferramenta->Executar(); break;
        case TPassoSQLDML::Commit: ferramenta->Commit(); break;
        case TPassoSQLDML::Rollback: ferramenta->Rollback(); break;
        }
    }

    std::unique_ptr<QObject> dono;
    TOtr_SQLDML *ferramenta = nullptr;
    TOtr_SysScriptLog *scriptLog = nullptr;
};

TEST_F(SQLDMLTest, OpenExecuteCommitLeavesOneScriptRowWithItsMarkers)
{
    Passo(TPassoSQLDML::Abrir, "select ID from PARAMETROS");
    EXPECT_TRUE(ferramenta->Query()->Active());
    EXPECT_EQ(ferramenta->DtSrc()->DataSet(), ferramenta->Query());
    Passo(TPassoSQLDML::Executar, "insert into PARAMETROS (ID, CI) values (9, 'X')");
    EXPECT_TRUE(ferramenta->TransacaoAtiva());
    Passo(TPassoSQLDML::Commit);
    EXPECT_FALSE(ferramenta->TransacaoAtiva());

    EXPECT_EQ(Scripts(), QStringList{"\r-- Abrir-----\rselect ID from PARAMETROS"
                                     "\r-- Execute---\rinsert into PARAMETROS (ID, CI) values (9, 'X')"
                                     "\r-- Commit----"});
    EXPECT_TRUE(ferramenta->Log().isEmpty());
    auto outra = NovaConexao();
    EXPECT_EQ(outra->GetLookup(9, "ID", "PARAMETROS", "CI", QString(), nullptr, false).toString(), "X");
    EXPECT_EQ(outra->GetLookup(1, "ID", "SYS_SCRIPT", "FK_USUARIO", QString(), nullptr, false).toInt(), 7);
    EXPECT_EQ(outra->GetLookup(1, "ID", "SYS_SCRIPT", "DATA_HORA", QString(), nullptr, false).toDateTime(),
              QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
}

TEST_F(SQLDMLTest, RollbackForgetsTheTraceAndUndoesTheWork)
{
    Passo(TPassoSQLDML::Executar, "insert into PARAMETROS (ID, CI) values (8, 'Y')");
    Passo(TPassoSQLDML::Rollback);
    Passo(TPassoSQLDML::Commit);  // no open transaction: still logged

    EXPECT_EQ(Scripts(), QStringList{"\r-- Commit----"});
    auto outra = NovaConexao();
    EXPECT_TRUE(outra->GetLookup(8, "ID", "PARAMETROS", "CI", QString(), nullptr, false).isNull());
}

TEST_F(SQLDMLTest, FailingStatementKeepsTheTraceAndTheTransaction)
{
    Passo(TPassoSQLDML::Executar, "insert into PARAMETROS (ID, CI) values (5, 'Z')");
    EXPECT_THROW(Passo(TPassoSQLDML::Executar, "update TABELA_QUE_NAO_EXISTE set X = 1"), std::exception);
    EXPECT_TRUE(ferramenta->TransacaoAtiva());
    EXPECT_TRUE(ferramenta->Log().contains("TABELA_QUE_NAO_EXISTE"));
    Passo(TPassoSQLDML::Commit);
    auto outra = NovaConexao();
    EXPECT_EQ(outra->GetLookup(5, "ID", "PARAMETROS", "CI", QString(), nullptr, false).toString(), "Z");
}

TEST_F(SQLDMLTest, ScriptLogRowTakesTheTimeItWasStartedAndNoRecordFields)
{
    EXPECT_EQ(ferramenta->Campo("QUALQUER"), nullptr);
    int chamada = 0;
    scriptLog->Relogio = [&] { ++chamada; return QDateTime(QDate(2025, 1, chamada), QTime(1, 0)); };
    scriptLog->Incluir();
    scriptLog->Campo("SCRIPT")->SetValue("x");
    scriptLog->Gravar();
    scriptLog->SendToDB();
    EXPECT_EQ(chamada, 1);
    auto outra = NovaConexao();
    EXPECT_EQ(outra->GetLookup(1, "ID", "SYS_SCRIPT", "DATA_HORA", QString(), nullptr, false).toDateTime(),
              QDateTime(QDate(2025, 1, 1), QTime(1, 0)));
}

TEST_F(SQLDMLTest, TraceSurvivesAFailedLogWrite)
{
    ferramenta->GravarLog = [](const QString &) { throw TExceptionErroInterno("sem log"); };
    Passo(TPassoSQLDML::Executar, "insert into PARAMETROS (ID, CI) values (4, 'W')");
    EXPECT_THROW(ferramenta->InsertLog(TPassoSQLDML::Commit), TExceptionErroInterno);
    EXPECT_TRUE(ferramenta->Log().contains("values (4, 'W')"));
}

} // namespace
