#include "ui/tests/TelasTeste.h"

#include "core/data/TAbsDtSrc.h"
#include "platform/dataset/TField.h"
#include "core/shell/ServicosProvisorios.h"
#include "ui/TMensagemAplicacao.h"
#include "ui/TMudaCor.h"
#include "ui/main/TfMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using CreateFormTest = FormFrameworkTest;

TEST_F(CreateFormTest, TheSameVariableAgainCreatesAndSetsUpNothingTwice)
{
    QPointer<QWidget> form;
    const int antes = TfCad_Teste::Construidos;
    const int telas = TAnalyticsSender::Enviadas();
    TPF_Interface::CreateForm(TRegistroForms::Classe(QStringLiteral("tfcad_teste")), form, Qt::WindowNoState);
    ASSERT_TRUE(form);
    const int estilizadosPrimeira = estilizados;
    EXPECT_GT(estilizadosPrimeira, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(TPF_Interface::KeyPreview(form));
    EXPECT_EQ(TPF_Interface::ClassName(form), QStringLiteral("TfCad_Teste"));
    EXPECT_EQ(TAnalyticsSender::Fila().last(),
              qMakePair(QStringLiteral("TfCad_Teste"), QStringLiteral("Cadastro de Teste")));

    QPointer<QWidget> mesmo = form;
    form->hide();
    TPF_Interface::CreateForm(TRegistroForms::Classe(QStringLiteral("TfCad_Teste")), form, Qt::WindowNoState);
    EXPECT_EQ(form, mesmo);
    EXPECT_EQ(TfCad_Teste::Construidos, antes + 1);
    EXPECT_EQ(estilizados, estilizadosPrimeira);
    EXPECT_EQ(form->findChildren<TMudaCor *>().size(), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(TAnalyticsSender::Enviadas(), telas + 2);
    EXPECT_FALSE(TPF_Interface::CriandoForm());
    delete form;
}

TEST_F(CreateFormTest, AFormWithAParentIsNeverAnMdiChild)
{
    TfMainSimples principal;
    QWidget hospedeiro;
    QPointer<QWidget> form;
    TPF_Interface::CreateForm(TRegistroForms::Classe(QStringLiteral("TfCad_Teste")), form, &hospedeiro,
                              TFormShow::FSw_MdiChild);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parentWidget(), &hospedeiro);
    EXPECT_FALSE(form->isWindow());
    EXPECT_NE(form->property("FormStyle").toInt(), int(TFormShow::FSw_MdiChild));
    EXPECT_TRUE(principal.AreaMdi()->subWindowList().isEmpty());
}

TEST_F(CreateFormTest, AThrowingConstructorLeavesTheVariableEmptyAndTheMainWindowRepainting)
{
    TfMainSimples principal;
    QPointer<QWidget> form;
    EXPECT_THROW(TPF_Interface::CreateForm(TRegistroForms::Classe(QStringLiteral("TfCad_Falha")), form,
                                           Qt::WindowMaximized),
                 TExceptionValidacao);
    EXPECT_FALSE(form);
    EXPECT_TRUE(principal.updatesEnabled());
    EXPECT_FALSE(TPF_Interface::CriandoForm());
}

TEST_F(CreateFormTest, AnUnregisteredClassIsNamed)
{
    QPointer<QWidget> form;
    try {
        TPF_Interface::CreateForm(TFormClass(QStringLiteral("TfCad_Inexistente")), form, Qt::WindowNoState);
        FAIL();
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("TfCad_Inexistente")));
    }
}

TEST_F(CreateFormTest, AjustarTamanhoTakesAShareOfTheScreenAndCentres)
{
    TPF_InterfaceServicos::TamanhoTela = [] { return QSize(1920, 1080); };
    QWidget form;
    TPF_Interface::AjustarTamanho(80, &form);
    EXPECT_EQ(form.size(), QSize(1536, 864));
    EXPECT_EQ(form.pos(), QPoint(192, 108));
    TPF_Interface::AjustarTamanho(80, nullptr);
}

// The rights wrappers: before the fix they went on at the form's first key
// press, so a click on Novo before any key ran unchecked.
TEST_F(CreateFormTest, RightsWrappersGuardAClickBeforeAnyKeyAndAreAttachedOnce)
{
    int anexados = 0;
    bool permitido = false;
    TPF_InterfaceServicos::ModulosCarregados = [] { return true; };
    TPF_InterfaceServicos::AnexarPermissaoPadrao = [&](QWidget *, QWidget *novo, QWidget *, QWidget *,
                                                       const QString &classe) {
        ++anexados;
        EXPECT_EQ(classe, QStringLiteral("TfCad_Teste"));
        auto *b = qobject_cast<TRzButton *>(novo);
        ASSERT_NE(b, nullptr);
        TNotifyEvent original = b->OnClick;
        b->OnClick = [&, original](QObject *s) {
            if (permitido)
                original(s);
        };
    };
    QPointer<QWidget> form;
    TPF_Interface::CreateForm(TRegistroForms::Classe(QStringLiteral("TfCad_Teste")), form, Qt::WindowNoState);
    auto *tela = static_cast<TfCad_Teste *>(form.data());
    EXPECT_EQ(anexados, 1);
    QTest::mouseClick(tela->Novo, Qt::LeftButton);
    EXPECT_EQ(tela->CliquesNovo, 0);
    permitido = true;
    quint16 key = VK::F2;
    TPF_Interface::KeyDown(tela, key, Qt::NoModifier, tela->Novo, tela->Editar, tela->Excluir, tela->Gravar,
                           tela->Cancelar);
    EXPECT_EQ(tela->CliquesNovo, 1);
    EXPECT_EQ(anexados, 1);
    delete form;
}

TEST_F(CreateFormTest, AFormShownWithoutCreateFormGetsTheWrappersAtItsFirstKey)
{
    int anexados = 0;
    TPF_InterfaceServicos::ModulosCarregados = [] { return true; };
    TPF_InterfaceServicos::AnexarPermissaoPadrao = [&](QWidget *, QWidget *, QWidget *, QWidget *,
                                                       const QString &) { ++anexados; };
    TfCad_Teste tela;
    for (int i = 0; i < 2; ++i) {
        quint16 key = 'A';
        TPF_Interface::KeyDown(&tela, key, Qt::NoModifier, tela.Novo, tela.Editar, tela.Excluir, tela.Gravar,
                               tela.Cancelar);
    }
    EXPECT_EQ(anexados, 1);
}

TEST_F(CreateFormTest, MainWindowOpensPermittedScreensMaximisedInItsMdiArea)
{
    TfMainSimples principal;
    principal.show();
    QPointer<QWidget> form;
    TPF_InterfaceServicos::PermissaoClasse = [](const QString &c) { return c != QStringLiteral("TfCad_Teste"); };
    TPF_Interface::ShowForm(form, TRegistroForms::Classe(QStringLiteral("TfCad_Teste")));
    EXPECT_FALSE(form);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});

    TPF_InterfaceServicos::PermissaoClasse = [](const QString &) { return true; };
    TPF_Interface::ShowForm(form, TRegistroForms::Classe(QStringLiteral("TfCad_Teste")));
    ASSERT_TRUE(form);
    auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(principal.AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(sub->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form->property("FormStyle").toInt(), int(TFormShow::FSw_MdiChild));

    QPointer<QWidget> mesmo = form;
    TPF_Interface::ShowForm(form, TRegistroForms::Classe(QStringLiteral("TfCad_Teste")));
    EXPECT_EQ(form, mesmo);
    EXPECT_EQ(principal.AreaMdi()->subWindowList().size(), 1);

    // Closing the screen frees it and empties its variable.
    TPF_Interface::FecharForm(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(CreateFormTest, CtrlF4AndCtrlTabNeverCloseOrCycleMdiScreens)
{
    TPF_Interface::Inicializar();
    TPF_InterfaceServicos::PermissaoClasse = [](const QString &) { return true; };
    TfMainSimples principal;
    ativar(&principal);
    QPointer<QWidget> a, b;
    TPF_Interface::ShowForm(a, TRegistroForms::Classe(QStringLiteral("TfCad_Teste")));
    TPF_Interface::ShowForm(b, TRegistroForms::Classe(QStringLiteral("TfCad_Teste")));
    ASSERT_TRUE(a && b);
    QMdiSubWindow *ativa = principal.AreaMdi()->activeSubWindow();
    auto *tela = static_cast<TfCad_Teste *>(b.data());
    tela->Nome->setFocus();
    QTest::keyClick(tela->Nome, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyClick(tela->Nome, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal.AreaMdi()->subWindowList().size(), 2);
    EXPECT_EQ(principal.AreaMdi()->activeSubWindow(), ativa);
}

TEST_F(CreateFormTest, ShowFormWithoutAMainWindowIsRefusedByName)
{
    QPointer<QWidget> form;
    try {
        TPF_Interface::ShowForm(form, TFormClass(QStringLiteral("TfCad_Teste")));
        FAIL();
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    }
}

// Listeners -------------------------------------------------------------------

TEST(OnMessageListeningTest, DuplicatesAreIgnoredAndAThrowingHandlerDoesNotStopTheNext)
{
    TPF_Interface::Inicializar();
    int a = 0, b = 0;
    const int base = TPF_Interface::OnMessageListeningCount();
    TMessageEvent lanca{&a, QStringLiteral("Lanca"), [&](tagMSG &, bool &) {
                            ++a;
                            throw std::runtime_error("falha");
                        }};
    TMessageEvent conta{&b, QStringLiteral("Conta"), [&](tagMSG &, bool &Handled) {
                            ++b;
                            EXPECT_TRUE(Handled);
                        }};
    TMessageEvent marca{&b, QStringLiteral("Marca"), [](tagMSG &, bool &Handled) { Handled = true; }};
    TPF_Interface::AddOnMessageListening(marca);
    TPF_Interface::AddOnMessageListening(lanca);
    TPF_Interface::AddOnMessageListening(lanca);
    TPF_Interface::AddOnMessageListening(conta);
    EXPECT_EQ(TPF_Interface::OnMessageListeningCount(), base + 3);
    tagMSG msg;
    msg.message = WM_KEYDOWN;
    bool handled = false;
    TPF_Interface::DefaultOnMessageListening(msg, handled);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    TPF_Interface::rmvOnMessageListening(lanca);
    TPF_Interface::rmvOnMessageListening(lanca);
    TPF_Interface::rmvOnMessageListening(conta);
    TPF_Interface::rmvOnMessageListening(marca);
    EXPECT_EQ(TPF_Interface::OnMessageListeningCount(), base);
}

TEST(OnMessageListeningTest, CtrlTabF4AndF6NeverReachTheWindowsOtherCtrlKeysPass)
{
    struct Caso
    {
        quint16 tecla;
        Qt::KeyboardModifiers mod;
        bool filtrada;
    };
    const Caso casos[] = {{VK::Tab, Qt::ControlModifier, true},  {VK::F4, Qt::ControlModifier, true},
                          {VK::F6, Qt::ControlModifier, true},   {'C', Qt::ControlModifier, false},
                          {VK::F4, Qt::NoModifier, false},       {VK::Tab, Qt::NoModifier, false}};
    for (const Caso &c : casos) {
        tagMSG msg;
        msg.message = WM_KEYDOWN;
        msg.wParam = c.tecla;
        msg.Shift = c.mod;
        bool handled = false;
        TPF_Interface::ApplicationEventsMessage(msg, handled);
        EXPECT_EQ(msg.wParam == 0 && msg.message == 0, c.filtrada) << c.tecla;
    }
    // Alt+F4 is blocked only by the variant with Alt.
    tagMSG alt;
    alt.message = WM_SYSKEYDOWN;
    alt.wParam = VK::F4;
    alt.Shift = Qt::AltModifier;
    bool handled = false;
    TPF_Interface::ApplicationEventsMessage(alt, handled);
    EXPECT_EQ(alt.wParam, VK::F4);
    TPF_Interface::ApplicationEventsMessageWithAlt(alt, handled);
    EXPECT_EQ(alt.wParam, 0);
}

TEST(OnMessageListeningTest, TheApplicationHookSwallowsCtrlTabBeforeTheControl)
{
    TPF_Interface::Inicializar();
    TRzEdit edit;
    std::vector<quint16> vistas;
    edit.OnKeyDown = [&](QObject *, quint16 &k, Qt::KeyboardModifiers) { vistas.push_back(k); };
    QTest::keyClick(&edit, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    // The modifier keys themselves pass too.
    EXPECT_EQ(std::count(vistas.begin(), vistas.end(), VK::Tab), 0);
    EXPECT_EQ(std::count(vistas.begin(), vistas.end(), quint16('C')), 1);
}

} // namespace

namespace {

TEST(DataSourceBindingTest, ControlsBindToAControllersDataSource)
{
    TPF_Interface::Inicializar();
    TMemTable tabela;
    tabela.FieldDefs().Add("NOME", TFieldType::ftString, 20);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.FieldByName("NOME")->SetAsString(QStringLiteral("Ana"));
    tabela.Post();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&tabela);
    TRzDBEdit edit;
    edit.SetDataSource(&fonte);
    edit.SetDataField(QStringLiteral("NOME"));
    EXPECT_EQ(edit.Text(), QStringLiteral("Ana"));
    TDBGrid grid;
    grid.SetDataSource(&fonte);
    EXPECT_EQ(grid.Modelo()->rowCount(), 1);
}

} // namespace
