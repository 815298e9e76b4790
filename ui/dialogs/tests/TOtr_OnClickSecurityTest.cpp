#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TOtr_OnClickSecurity.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct Contagem
{
    int cliques = 0;
    int duplos = 0;
};

void ligar(QObject *pControle, Contagem &c)
{
    TControle *controle = ControleDe(pControle);
    controle->OnClick = [&c](QObject *) { ++c.cliques; };
    controle->OnDblClick = [&c](QObject *) { ++c.duplos; };
}

TEST(ClickSecurity, AClickArrivingWhileTheHandlerPumpsEventsIsDroppedUntilItReturns)
{
    QWidget form;
    auto *botao = new TButton(&form);
    int execucoes = 0;
    botao->OnClick = [&](QObject *) {
        ++execucoes;
        // What a progress window does: the user's second click arrives
        // while the handler still runs.
        QMetaObject::invokeMethod(botao, [botao] { botao->Click(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    };
    new TOtr_OnClickSecurity(botao);
    botao->Click();
    EXPECT_EQ(execucoes, 1);
    QCoreApplication::processEvents();
    botao->Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(execucoes, 2);
}

TEST(ClickSecurity, EachClassWrapsItsOwnEventsAndADoubleClickRunsOnlyTheDoubleClickHandler)
{
    struct Caso
    {
        const char *nome;
        std::function<QWidget *(QWidget *)> criar;
        bool duploGuardado;
        bool cliqueGuardado;
    };
    const Caso casos[] = {
        {"TButton", [](QWidget *p) { return new TButton(p); }, false, true},
        {"TBitBtn", [](QWidget *p) { return new TBitBtn(p); }, false, true},
        {"TSpeedButton", [](QWidget *p) { return new TSpeedButton(p); }, true, true},
        {"TPanel", [](QWidget *p) { return new TPanel(p); }, true, true},
        {"TLabel", [](QWidget *p) { return new TLabel(p); }, true, true},
        {"TDBText", [](QWidget *p) { return new TDBText(p); }, true, true},
        {"TEdit", [](QWidget *p) { return new TEdit(p); }, false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QWidget form;
        QWidget *controle = caso.criar(&form);
        Contagem c;
        ligar(controle, c);
        auto *guarda = new TOtr_OnClickSecurity(controle);
        EXPECT_EQ(guarda->objectName(), QStringLiteral("ClickSecurty"));
        EXPECT_EQ(bool(guarda->OnClick), caso.cliqueGuardado);
        EXPECT_EQ(bool(guarda->OnDblClick), caso.duploGuardado);
        TControle *t = ControleDe(controle);
        t->OnDblClick(controle);
        EXPECT_EQ(c.duplos, 1);
        EXPECT_EQ(c.cliques, 0);
        t->OnClick(controle);
        EXPECT_EQ(c.cliques, 1);
        EXPECT_EQ(c.duplos, 1);
    }
}

TEST(ClickSecurity, ARealDoubleClickOnALabelReachesTheDoubleClickHandlerThroughTheGuard)
{
    QWidget form;
    auto *rotulo = new TLabel(&form);
    rotulo->setText(QStringLiteral("Abrir"));
    rotulo->resize(80, 20);
    Contagem c;
    ligar(rotulo, c);
    new TOtr_OnClickSecurity(rotulo);
    form.show();
    QTest::mouseDClick(rotulo, Qt::LeftButton);
    EXPECT_EQ(c.duplos, 1);
}

TEST(ClickSecurity, ABlockedFormIgnoresClicksOfItsControlsUntilItIsRemoved)
{
    QWidget form;
    form.setObjectName(QStringLiteral("fBloqueado"));
    auto *quadro = new TFrame(&form);
    auto *botao = new TButton(quadro);
    auto *rotulo = new TLabel(&form);
    QWidget outro;
    outro.setObjectName(QStringLiteral("fLivre"));
    auto *livre = new TButton(&outro);
    Contagem cb, cr, cl;
    ligar(botao, cb);
    ligar(rotulo, cr);
    ligar(livre, cl);
    for (QObject *o : {static_cast<QObject *>(botao), static_cast<QObject *>(rotulo), static_cast<QObject *>(livre)})
        new TOtr_OnClickSecurity(o);

    TOtr_OnClickSecurity::AddFormBloqueado(&form);
    TOtr_OnClickSecurity::AddFormBloqueado(&form); // once only
    botao->Click();
    ControleDe(rotulo)->OnDblClick(rotulo);
    livre->Click();
    EXPECT_EQ(cb.cliques, 0);
    EXPECT_EQ(cr.duplos, 0);
    EXPECT_EQ(cl.cliques, 1);

    TOtr_OnClickSecurity::RmvFormBloqueado(&form);
    botao->Click();
    ControleDe(rotulo)->OnDblClick(rotulo);
    EXPECT_EQ(cb.cliques, 1);
    EXPECT_EQ(cr.duplos, 1);
}

TEST(ClickSecurity, ASecondGuardIsRefusedByItsName)
{
    QWidget form;
    auto *botao = new TButton(&form);
    botao->OnClick = [](QObject *) {};
    ASSERT_NE(TOtr_OnClickSecurity::Anexar(botao), nullptr);
    EXPECT_THROW(new TOtr_OnClickSecurity(botao), EComponentError);
    EXPECT_EQ(TOtr_OnClickSecurity::Anexar(botao), nullptr);
    EXPECT_EQ(botao->findChildren<TOtr_OnClickSecurity *>().size(), 1);
}

TEST(ClickSecurity, AHandlerThatRaisesLetsTheErrorGoAndTheNextClickRuns)
{
    QWidget form;
    auto *botao = new TButton(&form);
    int execucoes = 0;
    botao->OnClick = [&](QObject *) {
        ++execucoes;
        throw Exception(QStringLiteral("falhou"));
    };
    new TOtr_OnClickSecurity(botao);
    EXPECT_THROW(botao->OnClick(botao), Exception);
    EXPECT_THROW(botao->OnClick(botao), Exception);
    EXPECT_EQ(execucoes, 2);
}

TEST(ClickSecurity, ThePipelineGuardsControlsWithHandlersOnlyAndOnce)
{
    struct Caso
    {
        const char *nome;
        std::function<QWidget *(QWidget *)> criar;
        bool clique;
        bool duplo;
        bool guardado;
    };
    const Caso casos[] = {
        {"botão com clique", [](QWidget *p) { return new TButton(p); }, true, false, true},
        {"botão sem clique", [](QWidget *p) { return new TButton(p); }, false, true, false},
        {"speed com duplo", [](QWidget *p) { return new TSpeedButton(p); }, false, true, true},
        {"speed sem nada", [](QWidget *p) { return new TSpeedButton(p); }, false, false, false},
        {"texto com clique", [](QWidget *p) { return new TDBText(p); }, true, false, true},
        {"rótulo com clique", [](QWidget *p) { return new TLabel(p); }, true, false, false},
        {"edit com clique", [](QWidget *p) { return new TEdit(p); }, true, false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        QWidget form;
        form.setObjectName(QStringLiteral("fPipeline"));
        QWidget *controle = caso.criar(&form);
        if (caso.clique)
            ControleDe(controle)->OnClick = [](QObject *) {};
        if (caso.duplo)
            ControleDe(controle)->OnDblClick = [](QObject *) {};
        TPF_Interface::SetupInterface(&form);
        TPF_Interface::SetupInterface(&form, [] {
            TCoresSistema c = TPF_Interface::CoresSistema();
            c.CorFocoEdit = 0x010203; // a second walk under another theme
            return c;
        }());
        EXPECT_EQ(controle->findChildren<TOtr_OnClickSecurity *>().size(), caso.guardado ? 1 : 0);
    }
}

} // namespace
