#include "ui/mainwindow/alerts/tests/AlertaFixture.h"

#include "core/data/TAbsEvent.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/alerts/TTrd_Alert.h"
#include "ui/mainwindow/alerts/T_AlertTipos.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"
#include "ui/mainwindow/alerts/forms/TAlrt_Tipos.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertCentral.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertPopup.h"

#include "ui/IMainForm.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QLabel>

namespace {

using T = TTipoModuloSistemaTipo;

// --- the event path the whole service stands on ------------------------------------

TEST_F(AlertaTest, EventPostedByAnotherConnectionArrivesAtCommitOnly)
{
    QStringList recebidos;
    TAbsEvent *ev = BD->Event();
    ev->SetEvents({QStringLiteral("AvisoGenerico"), QStringLiteral("KelvorCliente")});
    ev->OnEvent = [&recebidos](const QString &n) { recebidos << n; };
    ev->SetMonitoring(true);
    ASSERT_TRUE(Esperar([ev] { return ev->Pronto(); }));
    auto outra = NovaConexao();
    auto postar = [&outra](const QString &chave, bool confirmar) {
        TAbsTransaction *t = outra->Transaction();
        t->StartTransaction();
        outra->ExecuteSQL(t, QStringLiteral("EXECUTE PROCEDURE EXECUTE_EVENT (?)"), {chave});
        confirmar ? t->Commit() : t->Rollback();
    };
    postar(QStringLiteral("KelvorCliente"), false);
    postar(QStringLiteral("AvisoGenerico"), true);
    ASSERT_TRUE(Esperar([&recebidos] { return !recebidos.isEmpty(); }));
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("AvisoGenerico")});
    ev->SetMonitoring(false);
}

// --- raising ----------------------------------------------------------------------------

TEST_F(AlertaTest, AddEventoWritesForTheRegistrationsTheFiltersSelect)
{
    const int u5 = Registro(QStringLiteral("M1"), 5, kSistema, QVariant(), {kGenerico});
    const int u6 = Registro(QStringLiteral("M1"), 6, kSistema, QVariant(), {kGenerico});
    const int e2 = Registro(QStringLiteral("M2"), 7, kSistema, 2, {kGenerico});
    const int e3 = Registro(QStringLiteral("M3"), 7, kSistema, 3, {kGenerico});
    const int pdv = Registro(QStringLiteral("M4"), 5, 201, QVariant(), {kGenerico});
    const int desligado = Registro(QStringLiteral("M5"), 5, kSistema, QVariant(), {kGenerico}, 1);
    const int silenciado = Registro(QStringLiteral("M6"), 5, kSistema, QVariant(), {});
    Topico(silenciado, kGenerico, QStringLiteral("S"), 0);
    const int semDireito = Registro(QStringLiteral("M7"), 5, kSistema, QVariant(), {});
    Topico(semDireito, kGenerico, QStringLiteral("N"), 1);
    const int outroTipo = Registro(QStringLiteral("M8"), 5, kSistema, QVariant(), {kKelvor});

    struct Caso
    {
        const char *nome;
        QList<int> usuarios;
        QList<T> sistemas;
        int empresa;
        int registro;
        QList<int> esperados;
    };
    const QList<Caso> casos{
        {"everyone", {}, {}, 0, 0, {u5, u6, e2, e3, pdv}},
        {"user 5 only", {5}, {}, 0, 0, {u5, pdv}},
        {"company 2 and those without one", {}, {}, 2, 0, {u5, u6, e2, pdv}},
        {"this program only", {}, {T::TpMdlSis_QuillonServer}, 0, 0, {u5, u6, e2, e3}},
        {"one registration", {}, {}, 0, u6, {u6}},
        {"user and company and program", {7}, {T::TpMdlSis_QuillonServer}, 3, 0, {e3}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        BD->ExecuteSQL(BD->Transaction(), QStringLiteral("DELETE FROM ALERTA"));
        TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, c.usuarios, QStringLiteral("Título"),
                                    QStringLiteral("Texto"), QString(), c.sistemas, c.empresa, nullptr, c.registro);
        QList<int> escritos;
        for (int r : {u5, u6, e2, e3, pdv, desligado, silenciado, semDireito, outroTipo})
            if (Contar(QStringLiteral("FK_ALRT_REGISTRO = ?"), {r}) > 0)
                escritos << r;
        EXPECT_EQ(escritos, c.esperados);
    }
    EXPECT_EQ(Contar(QStringLiteral("EXIBIDO = 'N' AND CHAVE_ALERTA = 'AvisoGenerico' AND TIPO = 29")), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT FK_EMPRESA FROM ALERTA")).toInt(), 3);
}

TEST_F(AlertaTest, TheSameAlertTwiceLeavesOneRowAndOnlyTheCutTextCounts)
{
    const int r = Registro(QStringLiteral("M1"), 5, kSistema, QVariant(), {kGenerico});
    const QString longo(500, u'a');
    struct Caso
    {
        const char *nome;
        QString primeiro, segundo, meta1, meta2;
        int linhas;
    };
    const QList<Caso> casos{
        {"same alert", QStringLiteral("Texto"), QStringLiteral("Texto"), {}, {}, 1},
        {"another text", QStringLiteral("Texto"), QStringLiteral("Outro"), {}, {}, 2},
        {"another metadata", QStringLiteral("Texto"), QStringLiteral("Texto"), QStringLiteral("{\"tipo\":0}"),
         QStringLiteral("{\"tipo\":1}"), 2},
        {"equal first 500 characters", longo + u'x', longo + u'y', {}, {}, 1},
        {"accents differ", QStringLiteral("ação"), QStringLiteral("açõo"), {}, {}, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        BD->ExecuteSQL(BD->Transaction(), QStringLiteral("DELETE FROM ALERTA"));
        TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("A"), c.primeiro, c.meta1, {});
        TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("A"), c.segundo, c.meta2, {});
        EXPECT_EQ(Contar(QStringLiteral("FK_ALRT_REGISTRO = ?"), {r}), c.linhas);
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT CHAR_LENGTH(MENSAGEM) FROM ALERTA ROWS 1")).toInt(), 4);
    BD->ExecuteSQL(BD->Transaction(), QStringLiteral("DELETE FROM ALERTA"));
    TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("A"), longo + QStringLiteral("xyz"),
                                {}, {});
    EXPECT_EQ(Valor(QStringLiteral("SELECT CHAR_LENGTH(MENSAGEM) FROM ALERTA")).toInt(), 500);
    EXPECT_EQ(Valor(QStringLiteral("SELECT MD5 FROM ALERTA")).toString(),
              TOtr_GlobalAlert::ChaveMD5(TAlertTipo::TAlrTp_Generico, QStringLiteral("A"), longo, {}));
}

TEST_F(AlertaTest, AFailureInTheMiddleOfAFanOutWritesAndPostsNothing)
{
    const int primeiro = Registro(QStringLiteral("M1"), 5, kSistema, QVariant(), {kGenerico});
    const int segundo = Registro(QStringLiteral("M2"), 6, kSistema, QVariant(), {kGenerico});
    BD->Connection().ExecuteImmediate(
        QStringLiteral("CREATE EXCEPTION E_TESTE_ALERTA 'recusado'"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "CREATE TRIGGER TESTE_ALERTA_RECUSA FOR ALERTA BEFORE INSERT AS BEGIN IF (NEW.FK_ALRT_REGISTRO = %1) THEN "
        "EXCEPTION E_TESTE_ALERTA; END").arg(segundo));
    QStringList recebidos;
    auto ouvinte = NovaConexao();
    TAbsEvent *ev = ouvinte->Event();
    ev->SetEvents({QStringLiteral("AvisoGenerico"), QStringLiteral("KelvorCliente")});
    ev->OnEvent = [&recebidos](const QString &n) { recebidos << n; };
    ev->SetMonitoring(true);
    ASSERT_TRUE(Esperar([ev] { return ev->Pronto(); }));

    EXPECT_ANY_THROW(TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("A"),
                                                 QStringLiteral("B"), {}, {}));
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 0);
    // The caller's own transaction: rolled back at the caller's level as well.
    TAbsTransaction *tr = BD->Transaction();
    tr->StartTransaction();
    EXPECT_ANY_THROW(TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("A"),
                                                 QStringLiteral("C"), {}, {}, 0, tr));
    tr->Rollback();
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 0);

    // A later alert that succeeds is the only event heard.
    Topico(primeiro, kKelvor, QStringLiteral("N"), 0);
    TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_KelvorCliente, {}, QStringLiteral("A"), QStringLiteral("B"), {}, {});
    ASSERT_TRUE(Esperar([&recebidos] { return !recebidos.isEmpty(); }));
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("KelvorCliente")});
    ev->SetMonitoring(false);
}

// --- start ------------------------------------------------------------------------------

TEST_F(AlertaTest, StartRegistersTheMachineAndItsTopicsOnce)
{
    TOtr_GlobalAlert *s = Iniciar();
    EXPECT_TRUE(s->Incluindo());
    const int id = s->RegistroId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT MAQUINA FROM ALRT_REGISTRO WHERE ID = ?"), {id}).toString(),
              QStringLiteral("SERIAL-A"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT SISTEMA FROM ALRT_REGISTRO WHERE ID = ?"), {id}).toInt(), kSistema);
    EXPECT_EQ(Valor(QStringLiteral("SELECT FK_SYS_USUARIO FROM ALRT_REGISTRO WHERE ID = ?"), {id}).toInt(), kUsuario);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM ALRT_REGISTRO_TOPICO WHERE FK_ALRT_REGISTRO = ?"), {id}).toInt(),
              kAlertTipoQuantidade);
    EXPECT_TRUE(s->GetConfig(TAlertTipo::TAlrTp_Generico));
    EXPECT_TRUE(s->GetConfigGeral());
    EXPECT_FALSE(s->SomAtivo());
    TOtr_GlobalAlert::Finalizar();
    TOtr_GlobalAlert *s2 = Iniciar();
    EXPECT_FALSE(s2->Incluindo());
    EXPECT_EQ(s2->RegistroId(), id);
}

TEST_F(AlertaTest, StartShowsTheTenNewestUnshownAsPopupsAndMarksAllShown)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int r = s->RegistroId();
    TOtr_GlobalAlert::Finalizar();
    QList<int> ids;
    for (int i = 0; i < 11; ++i)
        ids << Alerta(r, kGenerico, QStringLiteral("N"), 0, QStringLiteral("T%1").arg(i));
    const int velho = Alerta(r, kGenerico, QStringLiteral("N"), 9);
    s = Iniciar();
    int popups = 0;
    for (const auto &par : s->AlertList())
        popups += static_cast<TAlertVisualQt *>(par.second->FVisual.get())->Popup() ? 1 : 0;
    EXPECT_EQ(popups, 10);
    EXPECT_EQ(s->AlertList().count(ids.first()), 1u) << "the eleventh is listed only in the centre";
    EXPECT_FALSE(static_cast<TAlertVisualQt *>(s->AlertList().at(ids.first())->FVisual.get())->Popup());
    EXPECT_EQ(Contar(QStringLiteral("EXIBIDO = 'N'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {velho}), 0) << "older than a week and shown: gone";
    EXPECT_EQ(s->AlertCount(), 11);
    EXPECT_EQ(s->ShowingList().size(), 10);
}

TEST_F(AlertaTest, TheCentreKeepsFifteenAndASummaryAndDeletesTheRest)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int r = s->RegistroId();
    TOtr_GlobalAlert::Finalizar();
    QList<int> ids;
    for (int i = 0; i < 20; ++i)
        ids << Alerta(r, kGenerico, QStringLiteral("S"), 1);
    s = Iniciar();
    EXPECT_EQ(s->AlertList().size(), 16u);
    ASSERT_EQ(s->AlertList().count(TOtr_GlobalAlert::kIdResumo), 1u);
    const TAlert &resumo = *s->AlertList().at(TOtr_GlobalAlert::kIdResumo);
    EXPECT_EQ(resumo.FTipo, TAlertTipo::TAlrTp_NotificacoesPendentes);
    EXPECT_EQ(resumo.FTitulo, QStringLiteral("Notificações Pendentes"));
    EXPECT_EQ(s->AlertCount(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {ids[i]}), i < 5 ? 0 : 1) << i; // ids[0] is the oldest
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 15);
}

TEST_F(AlertaTest, AnUnshownAlertArrivingBetweenTheLoadsIsNotDeleted)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int r = s->RegistroId();
    TOtr_GlobalAlert::Finalizar();
    Alerta(r, kGenerico, QStringLiteral("S"), 1);
    s = Iniciar();
    ASSERT_EQ(s->AlertList().size(), 1u);
    const int novo = Alerta(r, kGenerico, QStringLiteral("N"));
    s->CarregarCentral();
    EXPECT_EQ(Contar(QStringLiteral("ID = ? AND EXIBIDO = 'N'"), {novo}), 1);
}

TEST_F(AlertaTest, AStartThatFailsWritesNothingOfItsOwn)
{
    const int r = Registro(QStringLiteral("SERIAL-A"), kUsuario, kSistema, QVariant(), {kGenerico});
    Alerta(r, kGenerico, QStringLiteral("N"));
    BD->Connection().ExecuteImmediate(QStringLiteral("CREATE EXCEPTION E_TESTE_INICIO 'marcar recusado'"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "CREATE TRIGGER TESTE_ALERTA_INICIO FOR ALERTA BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_INICIO; END"));
    EXPECT_ANY_THROW(TOtr_GlobalAlert::getInstance()->Inicializa());
    // The topics the start added and the unshown row's state are as before.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM ALRT_REGISTRO_TOPICO WHERE FK_ALRT_REGISTRO = ?"), {r}).toInt(),
              1);
    EXPECT_EQ(Contar(QStringLiteral("EXIBIDO = 'N'")), 1);
    EXPECT_FALSE(TOtr_GlobalAlert::getInstance()->Iniciado());
}

TEST_F(AlertaTest, AKindAllowedAgainAtStartShowsItsWaitingAlert)
{
    const int r = Registro(QStringLiteral("SERIAL-A"), kUsuario, kSistema, QVariant(), {});
    Topico(r, kGenerico, QStringLiteral("N"), 1); // the user lacked the right at the last start
    const int id = Alerta(r, kGenerico, QStringLiteral("N"));
    TOtr_GlobalAlert *s = Iniciar();
    ASSERT_EQ(s->RegistroId(), r);
    EXPECT_EQ(s->AlertList().count(id), 1u);
    EXPECT_EQ(Contar(QStringLiteral("ID = ? AND EXIBIDO = 'S'"), {id}), 1);
}

// --- display rules ---------------------------------------------------------------------

TEST_F(AlertaTest, KindsNotForThisScreenAreDeletedUnseen)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int r = s->RegistroId();
    s->SetConfig(TAlertTipo::TAlrTp_KelvorCliente, false);
    struct Caso
    {
        const char *nome;
        int tipo;
        bool exibido;
    };
    const QList<Caso> casos{{"new layout", 31, false}, {"not offered here", 30, false},
                            {"silenced", kKelvor, false}, {"beyond the kinds", 60, false},
                            {"generic", kGenerico, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int id = Alerta(r, c.tipo >= kAlertTipoQuantidade ? kGenerico : c.tipo, QStringLiteral("N"));
        s->ShowAlert(id, TAlertTipo(c.tipo), QStringLiteral("A"), QStringLiteral("B"), {}, QDateTime::currentDateTime(),
                     0, true);
        EXPECT_EQ(s->AlertList().count(id), c.exibido ? 1u : 0u);
        EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {id}), c.exibido ? 1 : 0);
    }
    s->SetConfigGeral(false);
    const int id = Alerta(r, kGenerico, QStringLiteral("N"));
    s->ShowAlert(id, TAlertTipo::TAlrTp_Generico, QStringLiteral("A"), QStringLiteral("B"), {},
                 QDateTime::currentDateTime(), 0, true);
    EXPECT_EQ(s->AlertList().count(id), 0u) << "all alerts off";
}

TEST_F(AlertaTest, TheCountReachesTheBellOfTheCollapsedTopBars)
{
    TOtr_GlobalAlert *s = Iniciar();
    const auto monitorSalvo = T_MenuDinamicoGenerico::AlturaMonitor;
    T_MenuDinamicoGenerico::AlturaMonitor = [](const QWidget *) { return 768; }; // "Automático" collapses
    QWidget form;
    auto *superior = new QWidget(&form);
    auto *pesquisa = new QWidget(&form);
    form.show();
    T_ConstruirMenuDinamico::ConstruirMenuDinamico(&form, superior, pesquisa, nullptr);
    T_MenuDinamicoGenerico *barras = T_ConstruirMenuDinamico::getInstance();
    QLabel contador;
    QWidget forma;
    s->SetDisplay(&contador, &forma);
    for (int i = 0; i < 3; ++i)
        s->ShowAlert(Alerta(s->RegistroId(), kGenerico, QStringLiteral("N")), TAlertTipo::TAlrTp_Generico,
                     QStringLiteral("A%1").arg(i), QStringLiteral("B"), {}, QDateTime::currentDateTime(), 0, true);
    EXPECT_TRUE(barras->Notify()->isVisible());
    barras->AbrirMenu();
    EXPECT_FALSE(barras->Notify()->isVisible());
    barras->FecharMenu();
    EXPECT_TRUE(barras->Notify()->isVisible());
    s->ClearAll();
    EXPECT_FALSE(barras->Notify()->isVisible());
    T_ConstruirMenuDinamico::Liberar();
    T_MenuDinamicoGenerico::AlturaMonitor = monitorSalvo;
}

TEST_F(AlertaTest, ClickDismissSilenceAndClearRemoveTheAlertAndItsRow)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int r = s->RegistroId();
    QLabel contador;
    QWidget forma;
    s->SetDisplay(&contador, &forma);
    QList<int> ids;
    for (int i = 0; i < 4; ++i) {
        ids << Alerta(r, kGenerico, QStringLiteral("N"));
        s->ShowAlert(ids.last(), TAlertTipo::TAlrTp_Generico, QStringLiteral("A%1").arg(i), QStringLiteral("B"), {},
                     QDateTime::currentDateTime(), 0, true);
    }
    EXPECT_EQ(contador.text(), QStringLiteral("4"));
    EXPECT_FALSE(contador.isHidden());
    auto *v = static_cast<TAlertVisualQt *>(s->AlertList().at(ids[0])->FVisual.get());
    QPointer<QWidget> entrada = v->Entrada();
    s->ClickAlerta(ids[0]); // no metadata: the generic action does nothing
    EXPECT_EQ(s->AlertList().count(ids[0]), 0u);
    EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {ids[0]}), 0);
    EXPECT_TRUE(!entrada || entrada->isHidden());
    EXPECT_EQ(contador.text(), QStringLiteral("3"));

    s->FecharAlerta(ids[1]);
    EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {ids[1]}), 0);
    EXPECT_TRUE(s->GetConfig(TAlertTipo::TAlrTp_Generico));

    s->SilenciarTipo(ids[2]);
    EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {ids[2]}), 0);
    EXPECT_FALSE(s->GetConfig(TAlertTipo::TAlrTp_Generico));
    EXPECT_EQ(s->AlertList().count(ids[3]), 1u) << "alerts already in the centre stay";
    TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {}, QStringLiteral("X"), QStringLiteral("Y"), {}, {});
    EXPECT_EQ(Contar(QStringLiteral("ASSUNTO = 'X'")), 0) << "a silenced kind is not written";

    s->ClearAll();
    EXPECT_TRUE(s->AlertList().empty());
    EXPECT_EQ(s->AlertCount(), 0);
    EXPECT_TRUE(contador.isHidden());
    EXPECT_TRUE(forma.isHidden());
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 0);
    EXPECT_TRUE(s->ShowingList().isEmpty());
}

TEST_F(AlertaTest, AnActionThatFailsStillRemovesTheAlert)
{
    TOtr_GlobalAlert *s = Iniciar();
    CriarAlertas();
    const int id = Alerta(s->RegistroId(), kGenerico, QStringLiteral("N"));
    s->ShowAlert(id, TAlertTipo::TAlrTp_Generico, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("{nao json"),
                 QDateTime::currentDateTime(), 0, true);
    ASSERT_EQ(s->AlertList().count(id), 1u);
    EXPECT_ANY_THROW(s->ClickAlerta(id));
    EXPECT_EQ(s->AlertList().count(id), 0u);
    EXPECT_EQ(Contar(QStringLiteral("ID = ?"), {id}), 0);
    EXPECT_EQ(s->AlertCount(), 0);
    EXPECT_TRUE(s->ShowingList().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s->TimerDeleteTimer(); // nothing left that refers to the freed entry
}

// --- popup slots --------------------------------------------------------------------------

TEST_F(AlertaTest, PopupsTakeTheLowestFreeSlot)
{
    TOtr_GlobalAlert *s = TOtr_GlobalAlert::getInstance();
    struct Caso
    {
        QList<int> usados;
        int livre;
    };
    for (const Caso &c : QList<Caso>{{{}, 1}, {{1, 3}, 2}, {{3, 1, 2}, 4}, {{2, 3}, 1}, {{1, 2, 4, 5}, 3}}) {
        s->ShowingList() = c.usados;
        EXPECT_EQ(s->GetFreePosition(), c.livre) << c.usados.size();
    }
    s->ShowingList().clear();
    EXPECT_EQ(TfOtr_AlertPopup::TopoDaPosicao(1000, 1), 1000 - 100);
    EXPECT_EQ(TfOtr_AlertPopup::TopoDaPosicao(1000, 2), 1000 - 205);
    EXPECT_EQ(TfOtr_AlertPopup::TopoDaPosicao(1000, 3), 1000 - 310);
}

TEST_F(AlertaTest, ThreePopupsStackAndAClickedOneGivesItsSlotBackOnce)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int r = s->RegistroId();
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        ids << Alerta(r, kGenerico, QStringLiteral("N"));
        s->ShowAlert(ids.last(), TAlertTipo::TAlrTp_Generico, QStringLiteral("A"), QStringLiteral("B"), {},
                     QDateTime::currentDateTime(), 0, true);
    }
    const QRect area = AreaDeTrabalho(&Principal);
    const int fundo = area.top() + area.height();
    QList<TfOtr_AlertPopup *> popups;
    for (int id : ids)
        popups << static_cast<TAlertVisualQt *>(s->AlertList().at(id)->FVisual.get())->Popup();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popups[i]->Posicao(), i + 1);
        EXPECT_EQ(fundo - popups[i]->y(), 100 + 105 * i);
        EXPECT_EQ(popups[i]->x() + popups[i]->width(), area.left() + area.width());
        EXPECT_EQ(popups[i]->size(), QSize(330, 100));
    }
    // The first hides itself after its time; the next popup takes slot 1.
    popups[0]->CloseTimerTimer();
    popups[0]->TimerStep();
    EXPECT_FALSE(popups[0]->isVisible());
    EXPECT_EQ(s->ShowingList(), (QList<int>{2, 3}));
    // A click on the second gives slot 2 back at once; its timer later gives nothing.
    QPointer<TfOtr_AlertPopup> segundo = popups[1];
    s->ClickAlerta(ids[1]);
    EXPECT_EQ(s->ShowingList(), (QList<int>{3}));
    if (segundo) {
        segundo->CloseTimerTimer();
        segundo->TimerStep();
    }
    s->ShowingList().append(2); // another popup took slot 2 meanwhile
    if (segundo) {
        segundo->CloseTimerTimer();
        segundo->TimerStep();
    }
    EXPECT_EQ(s->ShowingList(), (QList<int>{3, 2}));
    const int novo = Alerta(r, kGenerico, QStringLiteral("N"));
    s->ShowAlert(novo, TAlertTipo::TAlrTp_Generico, QStringLiteral("A"), QStringLiteral("B"), {},
                 QDateTime::currentDateTime(), 0, true);
    EXPECT_EQ(static_cast<TAlertVisualQt *>(s->AlertList().at(novo)->FVisual.get())->Popup()->Posicao(), 1);
}

// --- kinds ------------------------------------------------------------------------------

TEST_F(AlertaTest, KindsRegisterOnceEach)
{
    CriarAlertas();
    TOtr_GlobalAlert *s = TOtr_GlobalAlert::getInstance();
    for (TAlertTipo t : {TAlertTipo::TAlrTp_Generico, TAlertTipo::TAlrTp_KelvorCliente, TAlertTipo::TAlrTp_NovoLayout,
                         TAlertTipo::TAlrTp_NotificacoesPendentes})
        EXPECT_TRUE(bool(s->getEvent(t))) << int(t);
    EXPECT_FALSE(bool(s->getEvent(TAlertTipo::TAlrTp_Agenda))) << "no action yet: the alert window";
    EXPECT_FALSE(bool(s->getEvent(TAlertTipo::TAlrTp_RelatorioGerado)));
    EXPECT_THROW(TAlrt_Generico(), TExceptionErroInterno);
    EXPECT_TRUE(bool(s->getEvent(TAlertTipo::TAlrTp_Generico))) << "the failed second object left the first";
}

class MainFormFalso : public QWidget, public IMainForm
{
public:
    void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass) override
    {
        ++Aberturas;
        pFormVariavel = TRegistroForms::Criar(pFormClass);
    }
    QMdiArea *AreaMdi() const override { return nullptr; }
    int Aberturas = 0;
};

TEST_F(AlertaTest, TheSummaryOpensTheHistoryOnce)
{
    CriarAlertas();
    TOnClickEvent acao = TOtr_GlobalAlert::getInstance()->getEvent(TAlertTipo::TAlrTp_NotificacoesPendentes);
    MainFormFalso main;
    TPF_Interface::SetFormPrincipal(&main);
    acao(QString());
    EXPECT_EQ(main.Aberturas, 0) << "no history screen registered yet";
    TRegistroForms::Registrar(QStringLiteral("TfCns_NotificacaoRecebida"), [] { return new QWidget(); });
    acao(QString());
    acao(QString());
    EXPECT_EQ(main.Aberturas, 1);
    TRegistroForms::Remover(QStringLiteral("TfCns_NotificacaoRecebida"));
    TPF_Interface::SetFormPrincipal(&Principal);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (TRegistroForms::ClasseDoForm(w) == QStringLiteral("TfCns_NotificacaoRecebida"))
            delete w;
}

TEST(AlertaMaquina, EveryMachineHasANameEvenWhenItsDiskTellsNoSerial)
{
    EXPECT_FALSE(TOtr_GlobalAlert::SerialMaquinaPadrao().trimmed().isEmpty());
}

TEST(AlertaTipos, TheTableKeepsItsKeysAndOfferedKinds)
{
    EXPECT_EQ(AlertTipoInfo(50).Chave, QStringLiteral("NotifiacaoPendente"));
    EXPECT_EQ(AlertTipoInfo(45).Chave, QStringLiteral("NovaManifestacaoDest"));
    EXPECT_EQ(AlertTipoPorChave(QStringLiteral("AvisoGenerico")), 29);
    EXPECT_EQ(AlertTipoPorChave(QStringLiteral("NaoExiste")), -1);
    EXPECT_EQ(AlertTipoPorChave(QString()), -1);
    QList<int> oferecidos;
    for (int i = 0; i < kAlertTipoQuantidade; ++i)
        if (AlertTipoOferecido(TAlertTipo(i), 2801))
            oferecidos << i;
    EXPECT_EQ(oferecidos, (QList<int>{29, 31, 33, 46, 47, 48, 49, 50, 52}));
    EXPECT_TRUE(AlertTipoInfo(15).Icone);
    EXPECT_FALSE(AlertTipoInfo(16).Icone);
    EXPECT_THROW(AlertTipoInfo(53), TExceptionErroInterno);
}

} // namespace
