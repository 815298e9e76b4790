#include "ui/forms/TfOtr_SQLDML.h"

#include "core/data/TOtr_SQLDML.h"
#include "core/data/TAbsDtSrc.h"
#include "core/shell/TOtr_SysScriptLog.h"
#include "core/types/Exceptions.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/forms/TelasFerramentas.h"
#include "ui/forms/tests/TelasFerramentasTeste.h"
#include "ui/main/TfMain.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>


class TelaSQLDMLTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usuario = std::make_unique<UsuarioSessao>(7, TUsuarioTipo::UsTp_Administrador);
        respostas = std::make_unique<RespostasMensagem>();
        tela = new TfOtr_SQLDML(nullptr, BD);
        tela->ScriptLog()->Relogio = [] { return QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)); };
    }
    void TearDown() override
    {
        delete tela.data();
        respostas.reset();
        usuario.reset();
        DatabaseTest::TearDown();
    }

    template <class T>
    T *controle(const char *nome)
    {
        return tela->findChild<T *>(QString::fromLatin1(nome));
    }
    void digitar(const QString &sql) { controle<TMemo>("Mm_SQLText")->SetText(sql); }
    void clicar(const char *botao) { controle<TButton>(botao)->click(); }

    // The script-log rows, in id order, read through another connection.
    QStringList Scripts()
    {
        auto outra = NovaConexao();
        QStringList out;
        for (int id = 1; id < 30; ++id) {
            const QVariant s = outra->GetLookup(id, "ID", "SYS_SCRIPT", "SCRIPT", QString(), nullptr, false);
            if (!s.isNull())
                out << s.toString();
        }
        return out;
    }
    QVariant CiGravado(int id)
    {
        return NovaConexao()->GetLookup(id, "ID", "PARAMETROS", "CI", QString(), nullptr, false);
    }

    std::unique_ptr<UsuarioSessao> usuario;
    std::unique_ptr<RespostasMensagem> respostas;
    QPointer<TfOtr_SQLDML> tela;
};


TEST_F(TelaSQLDMLTest, LayoutFollowsTheScreenDescription)
{
    EXPECT_EQ(tela->windowTitle(), "SQL DML");
    const char *botoes[][2] = {{"Btn_Abrir", "Open"}, {"Btn_Execute", "Execute"}, {"Btn_commit", "Commit"},
                               {"Btn_Rollback", "Rollback"}, {"Btn_Salvar", "Salvar"}};
    for (const auto &b : botoes) {
        auto *botao = controle<TButton>(b[0]);
        ASSERT_NE(botao, nullptr) << b[0];
        EXPECT_EQ(botao->text(), QString::fromLatin1(b[1]));
    }
    EXPECT_EQ(controle<TPanel>("Panel2")->maximumWidth(), 82);
    EXPECT_TRUE(QFontInfo(controle<TMemo>("Mm_SQLText")->font()).fixedPitch());
    EXPECT_EQ(controle<TDBGrid>("DBGrid")->DataSource(), static_cast<QObject *>(tela->Controlador()->DtSrc()));
    EXPECT_EQ(TfOtr_SQLDML::Instancia(), tela);
}

TEST_F(TelaSQLDMLTest, OpenExecuteCommitLeaveOneScriptRowWithBothTexts)
{
    digitar("select ID from PARAMETROS");
    clicar("Btn_Abrir");
    EXPECT_TRUE(controle<TDBGrid>("DBGrid")->DataSet()->Active());
    digitar("insert into PARAMETROS (ID, CI) values (9, 'X')");
    clicar("Btn_Execute");
    clicar("Btn_commit");

    EXPECT_EQ(Scripts(), QStringList{"\r-- Abrir-----\rselect ID from PARAMETROS"
                                     "\r-- Execute---\rinsert into PARAMETROS (ID, CI) values (9, 'X')"
                                     "\r-- Commit----"});
    EXPECT_EQ(CiGravado(9).toString(), "X");
    EXPECT_EQ(NovaConexao()->GetLookup(1, "ID", "SYS_SCRIPT", "FK_USUARIO", QString(), nullptr, false).toInt(), 7);
}

TEST_F(TelaSQLDMLTest, RollbackLeavesOnlyTheCommitMarker)
{
    digitar("insert into PARAMETROS (ID, CI) values (8, 'Y')");
    clicar("Btn_Execute");
    clicar("Btn_Rollback");
    clicar("Btn_commit");
    EXPECT_EQ(Scripts(), QStringList{"\r-- Commit----"});
    EXPECT_TRUE(CiGravado(8).isNull());
}

TEST_F(TelaSQLDMLTest, FailingStatementKeepsTheTextAndTheOpenTransaction)
{
    digitar("insert into PARAMETROS (ID, CI) values (5, 'Z')");
    clicar("Btn_Execute");
    digitar("update TABELA_QUE_NAO_EXISTE set X = 1");
    EXPECT_THROW(tela->Btn_ExecuteClick(), std::exception);
    EXPECT_EQ(controle<TMemo>("Mm_SQLText")->Text(), "update TABELA_QUE_NAO_EXISTE set X = 1");
    EXPECT_TRUE(tela->Controlador()->TransacaoAtiva());
    EXPECT_TRUE(tela->Controlador()->Log().contains("TABELA_QUE_NAO_EXISTE"));
}

// Committing through the close question used to write no script-log row,
// so the statements committed that way left no trace.
TEST_F(TelaSQLDMLTest, ClosingWithAnOpenTransactionAsksAndYesCommitsWithItsLogRow)
{
    digitar("insert into PARAMETROS (ID, CI) values (6, 'F')");
    clicar("Btn_Execute");
    respostas->Respostas = {TDialogosMensagem::IDYES};
    EXPECT_TRUE(tela->close());

    ASSERT_EQ(respostas->Perguntas, QStringList{"Transação Ativa! Deseja realizar \"Commit\"?"});
    EXPECT_EQ(respostas->Flags.value(0) & TDialogosMensagem::MB_DEFBUTTON2, 0) << "Yes is the default";
    EXPECT_EQ(CiGravado(6).toString(), "F");
    EXPECT_EQ(Scripts(), QStringList{"\r-- Execute---\rinsert into PARAMETROS (ID, CI) values (6, 'F')"
                                     "\r-- Commit----"});
}

TEST_F(TelaSQLDMLTest, ClosingAndAnsweringNoRollsBackAndStillCloses)
{
    digitar("insert into PARAMETROS (ID, CI) values (3, 'N')");
    clicar("Btn_Execute");
    respostas->Respostas = {TDialogosMensagem::IDNO};
    EXPECT_TRUE(tela->close());
    EXPECT_EQ(respostas->Perguntas.size(), 1);
    EXPECT_TRUE(CiGravado(3).isNull());
    EXPECT_TRUE(Scripts().isEmpty());
}

TEST_F(TelaSQLDMLTest, ClosingWithoutTransactionAsksNothingAndEscapeAsksOnce)
{
    EXPECT_TRUE(TPF_Interface::CloseQuery(tela));
    EXPECT_TRUE(respostas->Perguntas.isEmpty());

    auto *outra = new TfOtr_SQLDML(nullptr, BD);
    outra->findChild<TMemo *>("Mm_SQLText")->SetText("insert into PARAMETROS (ID, CI) values (2, 'E')");
    outra->Btn_ExecuteClick();
    respostas->Respostas = {TDialogosMensagem::IDYES};
    // The Escape key: the framework asks the close query, then closes.
    ASSERT_TRUE(TPF_Interface::CloseQuery(outra));
    TPF_Interface::FecharForm(outra);
    EXPECT_EQ(respostas->Perguntas.size(), 1);
    EXPECT_EQ(CiGravado(2).toString(), "E");
}

TEST_F(TelaSQLDMLTest, SalvarWritesTheGridAsCsvAndReadsBack)
{
    QTemporaryDir pasta;
    respostas->ArquivoSalvar = pasta.filePath("grade.csv");
    digitar("select 1 as N, 'um' as T from RDB$DATABASE union all "
            "select 2, 'dois; tres' from RDB$DATABASE union all "
            "select 3, 'diz \"oi\"' from RDB$DATABASE");
    clicar("Btn_Abrir");
    tela->Btn_SalvarClick();

    EXPECT_EQ(respostas->TitulosSalvar, QStringList{"Salvar como..."});
    EXPECT_EQ(respostas->FiltrosSalvar, QStringList{"Csv (*.csv)"});
    EXPECT_EQ(respostas->ExtensoesSalvar, QStringList{".csv"});
    QFile f(respostas->ArquivoSalvar);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(linhas, (QStringList{"N;T", "1;um", "2;\"dois; tres\"", "3;\"diz \"\"oi\"\"\""}));
}

TEST_F(TelaSQLDMLTest, SalvarCancelledWritesNothingAndAFailedExportRaises)
{
    digitar("select 1 as N from RDB$DATABASE");
    clicar("Btn_Abrir");
    respostas->ArquivoSalvar.clear();
    EXPECT_NO_THROW(tela->Btn_SalvarClick());

    respostas->ArquivoSalvar = "/pasta/que/nao/existe/grade.csv";
    try {
        tela->Btn_SalvarClick();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Falha ao exportar o grid!");
    }
}

// The tool runs any SQL typed in it: only administrators, or a user the
// super administrator confirms, may open it.
TEST(TelaSQLDMLAcesso, OpensOnlyForAdministratorsOrAfterTheSuperAdministrator)
{
    RespostasMensagem respostas;
    const auto salvo = TfOtr_SQLDML::PermissaoAdministrador;
    struct Caso
    {
        TUsuarioTipo tipo;
        int id;
        bool confirmacao;
        bool instalada;
        bool abre;
    } casos[] = {
        {TUsuarioTipo::UsTp_Administrador, 1, false, false, true},
        {TUsuarioTipo::UsTp_Usuario, 2, false, false, false},
        {TUsuarioTipo::UsTp_Usuario, 2, false, true, false},
        {TUsuarioTipo::UsTp_Usuario, 2, true, true, true},
        {TUsuarioTipo::UsTp_Administrador, 0, false, true, false}, // nobody logged in
    };
    for (const Caso &c : casos) {
        UsuarioSessao u(c.id, c.tipo);
        int perguntas = 0;
        TfOtr_SQLDML::PermissaoAdministrador = c.instalada ? std::function<bool()>([&] {
            ++perguntas;
            return c.confirmacao;
        })
                                                           : std::function<bool()>();
        EXPECT_EQ(TfOtr_SQLDML::PodeAbrir(), c.abre) << c.id << " " << c.instalada << c.confirmacao;
        if (c.tipo == TUsuarioTipo::UsTp_Administrador && c.id != 0)
            EXPECT_EQ(perguntas, 0) << "an administrator is not asked";
    }

    // Through the registry every way of opening it is guarded.
    TfOtr_SQLDML::Registrar();
    UsuarioSessao comum(2, TUsuarioTipo::UsTp_Usuario);
    TfOtr_SQLDML::PermissaoAdministrador = [] { return false; };
    EXPECT_EQ(TRegistroForms::Criar(TRegistroForms::Classe("TfOtr_SQLDML")), nullptr);
    EXPECT_EQ(respostas.Avisos, QStringList{"ACESSO RESTRITO!"});
    TfOtr_SQLDML::PermissaoAdministrador = salvo;
}

TEST(TelasFerramentasMenu, MainWindowOffersTheEnvironmentAndTheSqlTool)
{
    RegistrarTelasFerramentas();
    TfMainSimples principal;
    auto *ambiente = principal.findChild<QAction *>("Mn_ConfigAmbiente");
    ASSERT_NE(ambiente, nullptr);
    EXPECT_EQ(ambiente->text(), "Ambiente");
    auto *sql = principal.findChild<QAction *>("Mn_SQLDML");
    ASSERT_NE(sql, nullptr);

    // A user who may not use the tool gets the notice and no screen.
    RespostasMensagem respostas;
    UsuarioSessao comum(2, TUsuarioTipo::UsTp_Usuario);
    const auto salvo = TfOtr_SQLDML::PermissaoAdministrador;
    TfOtr_SQLDML::PermissaoAdministrador = {};
    const auto permissao = TPF_InterfaceServicos::PermissaoClasse;
    TPF_InterfaceServicos::PermissaoClasse = [](const QString &) { return true; };
    sql->trigger();
    EXPECT_TRUE(principal.AreaMdi()->subWindowList().isEmpty());
    EXPECT_EQ(respostas.Avisos, QStringList{"ACESSO RESTRITO!"});
    TPF_InterfaceServicos::PermissaoClasse = permissao;
    TfOtr_SQLDML::PermissaoAdministrador = salvo;
    TPF_Interface::SetFormPrincipal(nullptr);
}
