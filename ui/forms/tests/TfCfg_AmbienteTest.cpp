#include "ui/forms/TfCfg_Ambiente.h"

#include "core/config/TCfg_ParametroImpresso.h"
#include "core/shell/TOtr_Ambiente.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TTeclas.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/TPF_Mensagem.h"
#include "ui/main/TfMain.h"
#include "ui/forms/tests/TelasFerramentasTeste.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>


const QString kProducao = QString::fromUtf8("Produção");
const QString kHomologacao = QString::fromUtf8("Homologação");

class TelaAmbienteTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        relogioSalvo = TPF_InterfaceServicos::Relogio;
        agendarSalvo = TPF_InterfaceServicos::Agendar;
        TPF_InterfaceServicos::Relogio = [this] { return agora; };
        TPF_InterfaceServicos::Agendar = [this](int ms, QObject *, std::function<void()> f) {
            agenda.emplace_back(agora + ms, std::move(f));
        };
        respostas = std::make_unique<RespostasMensagem>();
        // As the program wires it at start-up: the controller asks and
        // tells through the message facade.
        TOtr_Ambiente::SetConfirmacaoPadrao([](const QString &p) { return TPF_Mensagem::Confirmacao(p); });
        TOtr_Ambiente::SetAvisoPadrao([](const QString &m) { TPF_Mensagem::Toast(m); });
        dg().HomologacaoAPIUtil = false;
        dg().HomologacaoPix = false;
        dg().HomologacaoBoleto = false;
        dg().HomologacaoTEFKelvor = 1;
        empresaSalva = dg().EmpresaID();
        dg().SetEmpresaID(2);
        cores = TPF_Interface::CoresSistema();
        TPF_Interface::CoresSistema().CorNotificacao = 0x0000FF; // red, stored red-low
        ini = pasta.filePath("Kelvor.ini");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GERAL]\r\nHOMOLOGACAO_PIX=N\r\n");
        f.close();

        BD->ExecuteSQL(nullptr, "insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'Matriz', 'S', 1)");
        BD->ExecuteSQL(nullptr, "insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA, STATUS) values (2, 'Filial', 'S', 1)");
        BD->ExecuteSQL(nullptr, "insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA, STATUS) values (3, 'Fechada', 'S', 2)");
        BD->ExecuteSQL(nullptr, "insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA, STATUS) values (4, 'Cliente', 'N', 1)");
        BD->ExecuteSQL(nullptr, "insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, NFE_AMBIENTE, NFCE_AMBIENTE) "
                                "values (10, 1, 1, 2)");
        BD->ExecuteSQL(nullptr, "insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, NFE_AMBIENTE, NFCE_AMBIENTE) "
                                "values (20, 2, 2, 1)");
        multiEmpresa = TfCfg_Ambiente::MultiEmpresa;
    }
    void TearDown() override
    {
        delete tela.data();
        TfCfg_Ambiente::MultiEmpresa = multiEmpresa;
        TOtr_Ambiente::SetConfirmacaoPadrao({});
        TOtr_Ambiente::SetAvisoPadrao({});
        TPF_Interface::CoresSistema() = cores;
        dg().SetEmpresaID(empresaSalva);
        respostas.reset();
        TPF_InterfaceServicos::Relogio = relogioSalvo;
        TPF_InterfaceServicos::Agendar = agendarSalvo;
        DatabaseTest::TearDown();
    }
    static TDadosGerais &dg() { return *TDadosGerais::Instance(); }

    qint64 agora = 1000;
    std::vector<std::pair<qint64, std::function<void()>>> agenda;
    decltype(TPF_InterfaceServicos::Relogio) relogioSalvo;
    decltype(TPF_InterfaceServicos::Agendar) agendarSalvo;

    void abrir(bool multi, const QString &arquivoIni = QString())
    {
        TfCfg_Ambiente::MultiEmpresa = [multi] { return multi; };
        tela = new TfCfg_Ambiente(nullptr, BD, arquivoIni.isEmpty() ? ini : arquivoIni);
        tela->show();
        concluirLotes();
    }
    // The bound controls show their data once the binding batch is over.
    void concluirLotes()
    {
        while (!agenda.empty()) {
            auto [quando, f] = std::move(agenda.front());
            agenda.erase(agenda.begin());
            agora = std::max(agora, quando);
            f();
        }
    }
    template <class T>
    T *controle(const QString &nome)
    {
        return tela->findChild<T *>(nome);
    }
    QColor corIcone(const QString &nome) { return controle<QLabel>(nome)->palette().color(QPalette::WindowText); }
    QStringList abas()
    {
        QStringList out;
        auto *pg = controle<TRzPageControl>("PgCtrl_Empresas");
        for (int i = 0; i < pg->count(); ++i)
            out << pg->tabText(i);
        return out;
    }
    // Picks an item of a combo as the user does.
    void escolher(const QString &combo, const QString &texto)
    {
        auto *c = controle<TDBComboBox>(combo);
        ASSERT_NE(c, nullptr) << combo.toStdString();
        const int i = c->findText(texto);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    QVariant ambienteGravado(int empresa, const char *campo)
    {
        return NovaConexao()->GetLookup(empresa, "FK_EMPRESA", "PARAMETROS_IMPRESSO", campo, QString(), nullptr,
                                        false);
    }

    QTemporaryDir pasta;
    QString ini;
    std::unique_ptr<RespostasMensagem> respostas;
    QPointer<TfCfg_Ambiente> tela;
    std::function<bool()> multiEmpresa;
    TCoresSistema cores;
    int empresaSalva = 0;
};


TEST_F(TelaAmbienteTest, ShowsTheSwitchesWithTheirIcons)
{
    dg().HomologacaoBoleto = true;
    abrir(false);
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Configuração de Ambiente"));
    EXPECT_EQ(controle<TDBText>("DBLbl_APIKelvor")->text(), kProducao);
    EXPECT_EQ(controle<TDBText>("DBLbl_Boleto")->text(), kHomologacao);
    EXPECT_EQ(controle<TDBText>("DBLbl_TEF")->text(), "SiTef");
    EXPECT_EQ(corIcone("Lbl_Icon_API"), QColor(0x00, 0x66, 0x00));
    EXPECT_EQ(corIcone("Lbl_Icon_Boleto"), QColor(255, 0, 0));
    for (const char *b : {"Btn_AlterarAPIKelvor", "Btn_AlterarPIX", "Btn_AlterarBoleto", "Btn_AlterarTipoTEF"})
        EXPECT_EQ(controle<TButton>(b)->text(), "Alterar") << b;
}

TEST_F(TelaAmbienteTest, AlterarPixAsksForTestEnvironmentWritesTheIniAndRecolours)
{
    abrir(false);
    respostas->Respostas = {TDialogosMensagem::IDYES};
    controle<TButton>("Btn_AlterarPIX")->click();

    EXPECT_EQ(respostas->Perguntas,
              QStringList{QString::fromUtf8("Deseja alterar o ambiente do PIX para Homologação?")});
    EXPECT_EQ(TIniFile(ini).ReadString("GERAL", "HOMOLOGACAO_PIX", ""), "S");
    EXPECT_TRUE(dg().HomologacaoPix);
    EXPECT_EQ(controle<TDBText>("DBLbl_PIX")->text(), kHomologacao);
    EXPECT_EQ(corIcone("Lbl_Icon_PIX"), QColor(255, 0, 0));
    EXPECT_EQ(respostas->Toasts, QStringList{"Ambiente do PIX alterado com sucesso!"});

    // The next click switches back to production.
    respostas->Respostas = {TDialogosMensagem::IDYES};
    controle<TButton>("Btn_AlterarPIX")->click();
    EXPECT_TRUE(respostas->Perguntas.last().endsWith(QString::fromUtf8("Produção?")));
    EXPECT_EQ(corIcone("Lbl_Icon_PIX"), QColor(0x00, 0x66, 0x00));
}

TEST_F(TelaAmbienteTest, AlterarTefTogglesBetweenTheAcquirers)
{
    abrir(false);
    respostas->Respostas = {TDialogosMensagem::IDYES, TDialogosMensagem::IDYES};
    controle<TButton>("Btn_AlterarTipoTEF")->click();
    EXPECT_EQ(controle<TDBText>("DBLbl_TEF")->text(), "Pay&Go");
    controle<TButton>("Btn_AlterarTipoTEF")->click();
    EXPECT_EQ(controle<TDBText>("DBLbl_TEF")->text(), "SiTef");
    EXPECT_EQ(respostas->Perguntas.value(0), "Deseja alterar a credenciadora do TEF para Pay&Go?");
}

TEST_F(TelaAmbienteTest, ReadOnlyIniChangesNothing)
{
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    if (QFile(ini).open(QIODevice::WriteOnly | QIODevice::Append))
        GTEST_SKIP() << "running with rights that ignore read-only files";
    abrir(false);
    respostas->Respostas = {TDialogosMensagem::IDYES};
    EXPECT_ANY_THROW(tela->Btn_AlterarPIXClick());
    EXPECT_FALSE(dg().HomologacaoPix);
    EXPECT_EQ(controle<TDBText>("DBLbl_PIX")->text(), kProducao);
    EXPECT_EQ(corIcone("Lbl_Icon_PIX"), QColor(0x00, 0x66, 0x00));
}

TEST_F(TelaAmbienteTest, RunningFromA64FolderAlsoWritesTheParentIni)
{
    QDir(pasta.path()).mkdir("64");
    const QString ini64 = pasta.filePath("64/Kelvor.ini");
    QFile::copy(ini, ini64);
    abrir(false, ini64);
    respostas->Respostas = {TDialogosMensagem::IDYES};
    tela->Btn_AlterarAPIKelvorClick();
    EXPECT_EQ(TIniFile(ini64).ReadString("GERAL", "HOMOLOGACAO_APIUTIL", ""), "S");
    EXPECT_EQ(TIniFile(ini).ReadString("GERAL", "HOMOLOGACAO_APIUTIL", ""), "S");
}

TEST_F(TelaAmbienteTest, CompanyTabsFollowMultiEmpresa)
{
    struct Caso
    {
        bool multi;
        QStringList abas;
    } casos[] = {{false, {"Filial"}}, {true, {"Matriz", "Filial"}}};
    for (const Caso &c : casos) {
        respostas->Respostas = {TDialogosMensagem::IDYES};
        abrir(c.multi);
        EXPECT_EQ(abas(), c.abas) << c.multi;
        EXPECT_TRUE(tela->close());
        delete tela.data();
    }
}

TEST_F(TelaAmbienteTest, CompanyRowsShowTheEnvironmentsAndHideNfseAndMdfe)
{
    abrir(true);
    EXPECT_EQ(controle<TDBComboBox>("CmbBx_NFE_1")->currentText(), kProducao);
    EXPECT_EQ(controle<TDBComboBox>("CmbBx_NFCE_1")->currentText(), kHomologacao);
    EXPECT_EQ(controle<TDBComboBox>("CmbBx_NFE_2")->currentText(), kHomologacao);
    EXPECT_EQ(corIcone("Lbl_Icon_NFE_1"), QColor(0x00, 0x66, 0x00));
    EXPECT_EQ(corIcone("Lbl_Icon_NFE_2"), QColor(255, 0, 0));
    EXPECT_FALSE(controle<TDBComboBox>("CmbBx_NFSE_1")->isVisibleTo(tela));
    auto *mdfe = controle<TDBComboBox>("CmbBx_MDFE_1");
    EXPECT_FALSE(mdfe->isVisibleTo(tela));
    EXPECT_EQ(mdfe->count(), 3);
    EXPECT_EQ(mdfe->itemText(2), "TAC Agregado");
}

TEST_F(TelaAmbienteTest, ChangingAComboEditsOnlyThatCompanyAndClosingSavesIt)
{
    abrir(true);
    escolher("CmbBx_NFE_2", kProducao);
    EXPECT_TRUE(tela->ParametroEmpresa(2)->EmEdicao());
    EXPECT_FALSE(tela->ParametroEmpresa(1)->EmEdicao());
    EXPECT_EQ(corIcone("Lbl_Icon_NFE_2"), QColor(0x00, 0x66, 0x00));

    // No keeps the screen and saves nothing.
    respostas->Respostas = {TDialogosMensagem::IDNO};
    EXPECT_FALSE(tela->close());
    EXPECT_EQ(respostas->Perguntas,
              QStringList{QString::fromUtf8("Ao fechar esta tela, todas as configurações de ambiente serão salvas. "
                                            "Deseja continuar?")});
    EXPECT_EQ(ambienteGravado(2, "NFE_AMBIENTE").toInt(), 2);

    respostas->Respostas = {TDialogosMensagem::IDYES};
    EXPECT_TRUE(tela->close());
    EXPECT_EQ(ambienteGravado(2, "NFE_AMBIENTE").toInt(), 1);
    EXPECT_EQ(ambienteGravado(1, "NFE_AMBIENTE").toInt(), 1);
    EXPECT_EQ(ambienteGravado(1, "NFCE_AMBIENTE").toInt(), 2);
}

TEST_F(TelaAmbienteTest, ACompanyWithoutParametersGetsItsRowWhenChanged)
{
    BD->ExecuteSQL(nullptr, "delete from PARAMETROS_IMPRESSO where FK_EMPRESA = 2");
    abrir(false);
    escolher("CmbBx_NFCE_2", kHomologacao);
    respostas->Respostas = {TDialogosMensagem::IDYES};
    EXPECT_TRUE(tela->close());
    EXPECT_EQ(ambienteGravado(2, "NFCE_AMBIENTE").toInt(), 2);
}

TEST_F(TelaAmbienteTest, EscapeAsksTheCloseQuestionOnceAndClosesOnYes)
{
    abrir(false);
    respostas->Respostas = {TDialogosMensagem::IDNO};
    quint16 tecla = VK::Escape;
    TPF_Interface::EnviarTecla(tela, tecla, Qt::NoModifier);
    EXPECT_TRUE(tela->isVisible());

    respostas->Respostas = {TDialogosMensagem::IDYES};
    tecla = VK::Escape;
    TPF_Interface::EnviarTecla(tela, tecla, Qt::NoModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull()) << "closed and freed";
    EXPECT_EQ(respostas->Perguntas.size(), 2);
}

// The environment settings belong to the menu itself, outside the module
// list: the screen check that guards the screen tabs does not stand in its way.
TEST_F(TelaAmbienteTest, TheMenuEntryOpensTheDialogOnItsOwnWithoutTheScreenCheck)
{
    // The screen as registered, over this test's base and installation file.
    TRegistroForms::Registrar(QString::fromLatin1(TfCfg_Ambiente::ClasseForm),
                              [this] { return static_cast<QWidget *>(new TfCfg_Ambiente(nullptr, BD, ini)); });
    TfCfg_Ambiente::MultiEmpresa = [] { return false; };
    const auto permissao = TPF_InterfaceServicos::PermissaoClasse;
    TPF_InterfaceServicos::PermissaoClasse = [](const QString &) { return false; };
    {
        TfMainSimples principal;
        auto *ambiente = principal.findChild<QAction *>("Mn_ConfigAmbiente");
        ASSERT_NE(ambiente, nullptr);
        ambiente->trigger();
        TfCfg_Ambiente *dialogo = nullptr;
        for (QWidget *w : principal.findChildren<QWidget *>())
            if (auto *a = dynamic_cast<TfCfg_Ambiente *>(w))
                dialogo = a;
        ASSERT_NE(dialogo, nullptr);
        EXPECT_TRUE(dialogo->isWindow());
        EXPECT_EQ(dialogo->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(principal.AreaMdi()->subWindowList().isEmpty());
        EXPECT_TRUE(respostas->Avisos.isEmpty());
        EXPECT_TRUE(dialogo->testAttribute(Qt::WA_DeleteOnClose));
        delete dialogo;
    }
    TfCfg_Ambiente::Registrar();
    TPF_InterfaceServicos::PermissaoClasse = permissao;
    TPF_Interface::SetFormPrincipal(nullptr);
}
