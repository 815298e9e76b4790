#include "ui/mainwindow/alerts/tests/AlertaFixture.h"

#include "core/data/TAbsEvent.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "ui/mainwindow/alerts/TTrd_Alert.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"

namespace {


TEST_F(AlertaTest, AnAlertRaisedByAnotherConnectionReachesThisProgramsWindows)
{
    TOtr_GlobalAlert *s = Iniciar();
    TTrd_Alert *worker = TTrd_Alert::Instance();
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(Esperar([] { return TBaseDadosPadrao::BD()->Event()->Pronto(); }));
    ASSERT_TRUE(Esperar([worker] { return worker->Passagens() >= 1; })) << "the first pass connects";

    // Another attachment (another copy of the program) raises the alert in
    // its own transaction.
    auto outra = NovaConexao();
    std::unique_ptr<TAbsTransaction> tr(outra->GetNewAbsTransaction());
    tr->StartTransaction();
    TOtr_GlobalAlert::AddEvento(TAlertTipo::TAlrTp_Generico, {kUsuario}, QStringLiteral("Estoque"),
                                QStringLiteral("Chegou mercadoria"), {}, {TTipoModuloSistemaTipo::TpMdlSis_QuillonServer},
                                0, tr.get());
    tr->Commit();

    ASSERT_TRUE(Esperar([s] { return !s->AlertList().empty(); }));
    const TAlert &alerta = *s->AlertList().begin()->second;
    EXPECT_EQ(alerta.FTitulo, QStringLiteral("Estoque"));
    EXPECT_EQ(alerta.FMensagem, QStringLiteral("Chegou mercadoria"));
    auto *visual = static_cast<TAlertVisualQt *>(alerta.FVisual.get());
    ASSERT_NE(visual->Popup(), nullptr);
    EXPECT_TRUE(visual->Popup()->isVisible());
    EXPECT_FALSE(visual->Entrada()->isHidden());
    ASSERT_TRUE(Esperar([this] { return Contar(QStringLiteral("EXIBIDO = 'S'")) == 1; }));
    EXPECT_EQ(s->AlertCount(), 1);
    EXPECT_TRUE(Reportados.isEmpty()) << Reportados.join(u'\n').toStdString();
}

TEST_F(AlertaTest, TheWorkerDropsUnknownNamesAndReadsAKindOncePerWaitingEvent)
{
    TOtr_GlobalAlert *s = Iniciar();
    TTrd_Alert *worker = TTrd_Alert::Instance();
    ASSERT_TRUE(Esperar([worker] { return worker->Passagens() >= 1; }));
    worker->AddLista(QStringLiteral("NaoEhTipo"));
    ASSERT_TRUE(Esperar([worker] { return worker->Passagens() >= 2 && worker->Pendentes() == 0; }));
    EXPECT_EQ(worker->Leituras(), 0) << "no query for a name of no kind";

    // A row whose hand-over holds the worker while this thread does not
    // process events; meanwhile two events of the kind wait as one.
    Alerta(s->RegistroId(), kGenerico, QStringLiteral("N"));
    const QString chave = AlertTipoInfo(kGenerico).Chave;
    worker->AddLista(chave);
    while (worker->Pendentes() > 0) // taken: the worker reads and waits for the hand-over
        QThread::yieldCurrentThread();
    worker->AddLista(chave);
    worker->AddLista(chave);
    EXPECT_EQ(worker->Pendentes(), 1);
    ASSERT_TRUE(Esperar([worker] { return worker->Pendentes() == 0 && worker->Leituras() == 2; }));
    ASSERT_TRUE(Esperar([s] { return s->AlertList().size() == 1; }));
    EXPECT_EQ(worker->Leituras(), 2);
}

TEST_F(AlertaTest, TheWorkerReconnectsOnTheNextEventAfterItsConnectionDropped)
{
    TOtr_GlobalAlert *s = Iniciar();
    TTrd_Alert *worker = TTrd_Alert::Instance();
    ASSERT_TRUE(Esperar([worker] { return worker->Passagens() >= 1 && worker->Conexao(); }));
    // Waiting now: its connection may be touched.
    worker->Conexao()->Desconectar();
    ASSERT_FALSE(worker->Conexao()->Connected());
    Alerta(s->RegistroId(), kGenerico, QStringLiteral("N"));
    worker->AddLista(AlertTipoInfo(kGenerico).Chave);
    ASSERT_TRUE(Esperar([s] { return s->AlertList().size() == 1; }));
    EXPECT_TRUE(Reportados.isEmpty()) << Reportados.join(u'\n').toStdString();
    ASSERT_TRUE(Esperar([this] { return Contar(QStringLiteral("EXIBIDO = 'N'")) == 0; }));
}

TEST_F(AlertaTest, AFailingPassIsReportedAndTheWorkerGoesOn)
{
    TOtr_GlobalAlert *s = Iniciar();
    TTrd_Alert *worker = TTrd_Alert::Instance();
    ASSERT_TRUE(Esperar([worker] { return worker->Passagens() >= 1; }));
    // Marking the row shown fails on the main thread; the failure comes back
    // through the hand-over.
    BD->Connection().ExecuteImmediate(QStringLiteral("CREATE EXCEPTION E_TESTE_MARCAR 'marcar recusado'"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "CREATE TRIGGER TESTE_ALERTA_MARCAR FOR ALERTA BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_MARCAR; END"));
    Alerta(s->RegistroId(), kGenerico, QStringLiteral("N"));
    worker->AddLista(AlertTipoInfo(kGenerico).Chave);
    ASSERT_TRUE(Esperar([this] { return !Reportados.isEmpty(); }));
    EXPECT_TRUE(Reportados.first().contains(QStringLiteral("marcar recusado"))) << Reportados.first().toStdString();
    const int passagens = worker->Passagens();
    worker->AddLista(QStringLiteral("NaoEhTipo"));
    EXPECT_TRUE(Esperar([worker, passagens] { return worker->Passagens() > passagens; })) << "the loop goes on";
}

TEST_F(AlertaTest, ASecondWorkerIsRefused)
{
    Iniciar();
    ASSERT_NE(TTrd_Alert::Instance(), nullptr);
    try {
        TTrd_Alert segundo(1, TOtr_GlobalAlert::getInstance());
        FAIL() << "a second worker was made";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Violação do padrão singleton em TTrd_Alert"));
    }
}

TEST_F(AlertaTest, ReconnectingListensAgainAndShowsWhatArrivedMeanwhile)
{
    TOtr_GlobalAlert *s = Iniciar();
    const int id = Alerta(s->RegistroId(), kGenerico, QStringLiteral("N"));
    TBaseDadosPadrao::BD()->Desconectar();
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    EXPECT_EQ(s->AlertList().count(id), 1u);
    EXPECT_EQ(Contar(QStringLiteral("EXIBIDO = 'N'")), 0);
    EXPECT_TRUE(TBaseDadosPadrao::BD()->Event()->Monitoring());
    EXPECT_TRUE(TBaseDadosPadrao::BD()->Event()->Events().contains(QStringLiteral("AvisoGenerico")));
}

} // namespace
