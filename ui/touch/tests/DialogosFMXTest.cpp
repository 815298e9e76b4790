#include "core/types/Exceptions.h"
#include "core/types/TemasSistema.h"
#include "platform/fmx/TTemporizador.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/touch/Tf_ExceptionDashboard2FMX.h"
#include "ui/touch/Tf_MessageBoxFMX.h"
#include "ui/touch/Tf_ToastFMX.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

QS_DECLARE_EXCEPTION(EConvertError, Exception)

namespace {

void tecla(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(w, &e);
}

// Runs pAcao inside the next modal loop (no waiting: the first turn of the loop).
void naJanela(std::function<void()> pAcao)
{
    QTimer::singleShot(0, qApp, std::move(pAcao));
}

// Dialogs without fades, so that a modal ends at the answer.
class DialogosFMXTest : public ::testing::Test
{
protected:
    void SetUp() override { TDialogoModalFMX::Animar = false; }
    void TearDown() override
    {
        TDialogoModalFMX::Animar = true;
        while (Tf_MessageBoxFMX *b = Tf_MessageBoxFMX::Instancia())
            delete b;
        while (Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::Instancia())
            delete d;
    }
};

TEST_F(DialogosFMXTest, TheMessageBoxSizesItsTextFromTheTextLength)
{
    struct Caso
    {
        int Caracteres;
        int Rotulo;
        int Rolagem;
    };
    for (const Caso &c : {Caso{50, 86, 86}, Caso{125, 86, 86}, Caso{126, 108, 108}, Caso{1000, 548, 430}}) {
        SCOPED_TRACE(c.Caracteres);
        EXPECT_EQ(Tf_MessageBoxFMX::AlturaTexto(c.Caracteres), c.Rotulo);
        Tf_MessageBoxFMX *box = Tf_MessageBoxFMX::GetInstance();
        box->Preencher(QString(c.Caracteres, u'a'), QStringLiteral("Pergunta"));
        box->show();
        EXPECT_EQ(box->TxtVw_Conteudo->minimumHeight(), c.Rotulo);
        EXPECT_EQ(box->VertScrollView1->height(), c.Rolagem);
        // A long text is never cut: the label grows past the estimate when it must.
        EXPECT_GE(box->TxtVw_Conteudo->height(), c.Rotulo);
        box->hide();
    }
}

TEST_F(DialogosFMXTest, AWrappedTextLongerThanItsEstimateIsShownWholeWithoutAScrollBar)
{
    // Wide letters wrap into more lines than the length suggests.
    const QString texto = QStringLiteral("MMMMM ").repeated(25);
    Tf_MessageBoxFMX *box = Tf_MessageBoxFMX::GetInstance();
    box->Preencher(texto, QStringLiteral("Mensagem"));
    box->show();
    QApplication::processEvents();
    const int estimativa = Tf_MessageBoxFMX::AlturaTexto(int(texto.size()));
    EXPECT_EQ(box->TxtVw_Conteudo->minimumHeight(), estimativa);
    EXPECT_GT(box->TxtVw_Conteudo->heightForWidth(box->VertScrollView1->viewport()->width()), estimativa);
    EXPECT_GE(box->VertScrollView1->viewport()->height(),
              box->TxtVw_Conteudo->heightForWidth(box->VertScrollView1->viewport()->width()));
    EXPECT_FALSE(box->VertScrollView1->verticalScrollBar()->isVisible());
    // Past the cap the rest scrolls.
    box->hide();
    box->Preencher(texto.repeated(8), QStringLiteral("Mensagem"));
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(box->VertScrollView1->height(), 430);
    EXPECT_TRUE(box->VertScrollView1->verticalScrollBar()->isVisible());
}

TEST_F(DialogosFMXTest, TheFirstAnswerWinsWhileTheBoxFadesOut)
{
    TDialogoModalFMX::Animar = true;
    Tf_MessageBoxFMX *box = Tf_MessageBoxFMX::GetInstance();
    box->Preencher(QStringLiteral("Confirma?"), QStringLiteral("Mensagem"));
    box->show();
    tecla(box, Qt::Key_Return);
    tecla(box, Qt::Key_Return);
    tecla(box, Qt::Key_Escape);
    box->close();
    EXPECT_TRUE(box->Fechando());
    EXPECT_EQ(box->Resposta(), 6);
    box->ConcluirFechamento(); // what the end of the fade does
    EXPECT_EQ(box->result(), 6);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(DialogosFMXTest, TheModalBoxAnswersSixForYesAndSevenForNoEscapeOrAltF4)
{
    struct Caso
    {
        const char *Descricao;
        std::function<void(Tf_MessageBoxFMX *)> Acao;
        int Resposta;
    };
    const Caso casos[] = {
        {"Enter", [](Tf_MessageBoxFMX *b) { tecla(b, Qt::Key_Return); }, 6},
        {"Sim", [](Tf_MessageBoxFMX *b) { b->Btn_Sim->Click(); }, 6},
        {"Escape", [](Tf_MessageBoxFMX *b) { tecla(b, Qt::Key_Escape); }, 7},
        {"Não", [](Tf_MessageBoxFMX *b) { b->Btn_Nao->Click(); }, 7},
        {"Alt+F4", [](Tf_MessageBoxFMX *b) { b->close(); }, 7},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Descricao);
        QString titulo;
        naJanela([&] {
            Tf_MessageBoxFMX *b = Tf_MessageBoxFMX::Instancia();
            titulo = b->TxtVw_Titulo->Text() + b->windowTitle();
            c.Acao(b);
        });
        EXPECT_EQ(Tf_MessageBoxFMX::GetInstance()->SetMessageBox(QStringLiteral("Deseja?"), QStringLiteral("Título")),
                  c.Resposta);
        EXPECT_EQ(titulo, QStringLiteral("TítuloTítulo"));
    }
}

TEST_F(DialogosFMXTest, ExceptionsAreTitledAndColouredByClassAndOnlyUnknownOnesTranslated)
{
    struct Caso
    {
        std::function<void(Tf_ExceptionDashboard2FMX *)> Mostrar;
        QString Titulo, SubTitulo, Mensagem;
        TAlphaColor Cor;
    };
    const QString inteiro = QStringLiteral("'abc' is not a valid integer value");
    const Caso casos[] = {
        {[&](auto *d) { d->SetException(EConvertError(inteiro)); }, QStringLiteral("Erro não identificado:"),
         QStringLiteral("Ocorreu o seguinte erro: EConvertError"), QStringLiteral("Campo Inteiro com valor inválido!"),
         Tf_ExceptionDashboard2FMX::CorPrata},
        {[&](auto *d) { d->SetException(TExceptionValidacao(inteiro)); }, QStringLiteral("Validação"),
         QStringLiteral("Ocorreu um erro de validação"), inteiro, Tf_ExceptionDashboard2FMX::CorLaranja},
        {[&](auto *d) { d->SetException(TExceptionErroInterno(QStringLiteral("falhou"))); },
         QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Kelvor Sistemas"), QStringLiteral("falhou"),
         Tf_ExceptionDashboard2FMX::CorVermelha},
        {[&](auto *d) { d->SetException(TExceptionRecursoNaoDisponivel(QStringLiteral("x"))); },
         QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Kelvor Sistemas - Recurso não disponível!"),
         QStringLiteral("x"), Tf_ExceptionDashboard2FMX::CorLaranja},
        {[&](auto *d) { d->SetException(Exception(QStringLiteral("nada conhecido"))); },
         QStringLiteral("Erro não identificado:"), QStringLiteral("Ocorreu o seguinte erro: Exception"),
         QStringLiteral("nada conhecido"), Tf_ExceptionDashboard2FMX::CorPrata},
        {[&](auto *d) { d->SetAviso(QStringLiteral("Gravado."), QStringLiteral("Aviso")); }, QStringLiteral("Aviso"),
         QString(), QStringLiteral("Gravado."), Tf_ExceptionDashboard2FMX::CorAzul},
        {[&](auto *d) { d->SetError(QStringLiteral("Falhou."), QStringLiteral("Erro")); }, QStringLiteral("Erro"),
         QString(), QStringLiteral("Falhou."), Tf_ExceptionDashboard2FMX::CorVermelha},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Titulo.toStdString() + " / " + c.Mensagem.toStdString());
        QStringList visto;
        TAlphaColor cor = 0;
        naJanela([&] {
            Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::Instancia();
            visto << d->TxtVw_Titulo->Text() << d->TxtVw_SubTitulo->Text() << d->TxtVw_Mensagem->Text();
            visto << QString::number(d->TxtVw_SubTitulo->isVisible());
            cor = d->CorDestaque();
            tecla(d, Qt::Key_Escape);
        });
        Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::GetInstance();
        c.Mostrar(d);
        EXPECT_EQ(visto, (QStringList{c.Titulo, c.SubTitulo, c.Mensagem, QString::number(!c.SubTitulo.isEmpty())}));
        EXPECT_EQ(cor, c.Cor);
        EXPECT_EQ(d->result(), 1);
        EXPECT_EQ(d->Btn_Fechar->Fundo(), c.Cor);
        // White text, dark on the pale silver where white would not read.
        EXPECT_EQ(d->Btn_Fechar->CorTexto(), c.Cor == Tf_ExceptionDashboard2FMX::CorPrata ? 0xFF353535u : 0xFFFFFFFFu);
    }
}

TEST_F(DialogosFMXTest, LoneLineFeedsAreDroppedAndCarriageReturnsBreakOnce)
{
    struct Caso
    {
        QString Entrada, Mostrada;
    };
    for (const Caso &c : {Caso{QStringLiteral("um\ndois"), QStringLiteral("umdois")},
                          Caso{QStringLiteral("um\r\ndois"), QStringLiteral("um\r\ndois")},
                          Caso{QStringLiteral("um\rdois"), QStringLiteral("um\r\ndois")}}) {
        Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::GetInstance();
        d->Preparar(QStringLiteral("Aviso"), QString(), c.Entrada);
        EXPECT_EQ(d->TxtVw_Mensagem->Text(), c.Mostrada);
    }
    // The height counts lines and long lines, never below 72.
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaTexto(QStringLiteral("curto")), 72);
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaTexto(QStringLiteral("a\r\nb\r\nc")), 102);
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaTexto(QString(520, u'a')), 342);
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaTexto(QString(2000, u'a')), 39 * 30 + 12);
}

TEST_F(DialogosFMXTest, TheCopyLinkPutsTitleMessageAndSubtitleOnTheClipboard)
{
    naJanela([&] {
        Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::Instancia();
        d->TxtVw_Copiar->Click();
        d->Btn_Fechar->Click();
    });
    Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::GetInstance();
    d->SetException(EConvertError(QStringLiteral("falha X")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Erro não identificado:\r\nfalha X\r\nOcorreu o seguinte erro: EConvertError"));
    EXPECT_EQ(d->TxtVw_Copiar->Text(), QStringLiteral("Copiado!"));
    EXPECT_FALSE(d->Btn_CorrecaoAut->isVisible());
}

TEST_F(DialogosFMXTest, TheCorrectionButtonRunsItAndItsNoticeLeavesTheDialogItCameFromWhole)
{
    Tf_ExceptionDashboard2FMX::TCorrecaoAut &correcao = Tf_ExceptionDashboard2FMX::CorrecaoAut();
    const Tf_ExceptionDashboard2FMX::TCorrecaoAut salva = correcao;
    int executada = 0;
    correcao.Verifica = [](const QString &m, int &tipo, QJsonDocument &) {
        tipo = 3;
        return m.contains(QStringLiteral("corrigível"));
    };
    correcao.Executa = [&](int tipo, const QJsonDocument &) {
        executada = tipo;
        return false;
    };
    // The notice goes where the touch layout sends it: to the touch notice dialog.
    TDialogosMensagem &dialogos = TDialogosMensagem::Atuais();
    const TDialogosMensagem::TAviso aviso = dialogos.Aviso;
    QString avisado;
    dialogos.Aviso = [&](const QString &texto, const QString &titulo) {
        naJanela([&] {
            avisado = Tf_ExceptionDashboard2FMX::Instancia()->TxtVw_Mensagem->Text();
            tecla(Tf_ExceptionDashboard2FMX::Instancia(), Qt::Key_Return);
        });
        Tf_ExceptionDashboard2FMX::GetInstance()->SetAviso(texto, titulo);
    };
    QPointer<Tf_ExceptionDashboard2FMX> origem;
    bool botaoVisivel = false;
    naJanela([&] {
        origem = Tf_ExceptionDashboard2FMX::Instancia();
        botaoVisivel = origem->Btn_CorrecaoAut->isVisible();
        origem->Btn_CorrecaoAut->Click();
    });
    Tf_ExceptionDashboard2FMX *d = Tf_ExceptionDashboard2FMX::GetInstance();
    d->SetException(Exception(QStringLiteral("erro corrigível")));
    correcao = salva;
    dialogos.Aviso = aviso;
    EXPECT_TRUE(botaoVisivel);
    EXPECT_EQ(executada, 3);
    EXPECT_EQ(avisado, QStringLiteral("Auto correção executada!"));
    ASSERT_FALSE(origem.isNull()) << "the notice freed the dialog whose button opened it";
    EXPECT_EQ(d->result(), 1);
}

TEST_F(DialogosFMXTest, TheMessageFacadesTouchRunnersShowTheseDialogs)
{
    QString titulo;
    naJanela([&] {
        titulo = Tf_ExceptionDashboard2FMX::Instancia()->TxtVw_Titulo->Text();
        tecla(Tf_ExceptionDashboard2FMX::Instancia(), Qt::Key_Return);
    });
    TPF_MensagemTouch::AvisoNew(QStringLiteral("Pronto"), nullptr, QStringLiteral("Aviso"));
    EXPECT_EQ(titulo, QStringLiteral("Aviso"));

    naJanela([&] { tecla(Tf_MessageBoxFMX::Instancia(), Qt::Key_Return); });
    EXPECT_EQ(TDialogosMensagem::Padrao().MessageBoxFMX(QStringLiteral("Sair?"), QStringLiteral("Mensagem")), 6);
}

// Toasts ------------------------------------------------------------------------------

class TemporizadorFalso : public TTemporizador
{
public:
    void Iniciar(int pIntervalo) override
    {
        FIntervalo = pIntervalo;
        FAtivo = true;
    }
    void Parar() override { FAtivo = false; }
    bool Ativo() const override { return FAtivo; }
    int Intervalo() const override { return FIntervalo; }
    void Disparar()
    {
        FAtivo = false;
        AoDisparar();
    }

private:
    bool FAtivo = false;
    int FIntervalo = 0;
};

class ToastTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTemporizador::SetFabrica([](QObject *) { return std::make_unique<TemporizadorFalso>(); });
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        Base = a.top() + a.height() - a.height() * 15 / 100 - Tf_ToastFMX::Altura;
    }
    void TearDown() override
    {
        qDeleteAll(Tf_ToastFMX::Toasts());
        TTemporizador::SetFabrica(nullptr);
        TPF_Interface::SetFormPrincipal(nullptr);
    }
    static TemporizadorFalso &Timer(Tf_ToastFMX *t) { return static_cast<TemporizadorFalso &>(t->Timer()); }
    static Tf_ToastFMX *Mostrar(const QString &texto, int tempo = 0)
    {
        Tf_ToastFMX *t = Tf_ToastFMX::GetInstance();
        t->SetAviso(texto, tempo);
        return t;
    }
    int Base = 0;
};

TEST_F(ToastTest, ToastsStackUpwardsAndANewOneReusesTheFreedWindowAndSlot)
{
    Tf_ToastFMX *a = Mostrar(QStringLiteral("um"));
    Tf_ToastFMX *b = Mostrar(QStringLiteral("dois"));
    Tf_ToastFMX *c = Mostrar(QStringLiteral("três"));
    EXPECT_EQ(a->y(), Base);
    EXPECT_EQ(b->y(), Base - 60);
    EXPECT_EQ(c->y(), Base - 120);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(a->width(), area.width() * 70 / 100);
    EXPECT_EQ(a->x(), area.left() + (area.width() - a->width()) / 2);
    EXPECT_EQ(a->height(), 50);

    Timer(b).Disparar();
    EXPECT_FALSE(b->isVisible());
    Tf_ToastFMX *d = Mostrar(QStringLiteral("quatro"));
    EXPECT_EQ(d, b);
    EXPECT_EQ(d->y(), Base - 60);
    EXPECT_EQ(Tf_ToastFMX::Toasts().size(), 3);
}

TEST_F(ToastTest, TheTimeIsSixSecondsUnlessGivenAndTheCloseGlyphClosesAtOnce)
{
    Tf_ToastFMX *t = Mostrar(QStringLiteral("linha\rdois\nfim"));
    EXPECT_EQ(t->Txt_Mensagem->Text(), QStringLiteral("linha doisfim"));
    EXPECT_TRUE(Timer(t).Ativo());
    EXPECT_EQ(Timer(t).Intervalo(), 6000);
    t->Txt_Fechar->Click();
    EXPECT_FALSE(t->isVisible());
    EXPECT_FALSE(Timer(t).Ativo());

    Tf_ToastFMX *u = Mostrar(QStringLiteral("rápido"), 1500);
    EXPECT_EQ(u, t);
    EXPECT_EQ(Timer(u).Intervalo(), 1500);
    Timer(u).Disparar();
    // 0 keeps the window's own time, and so does a negative one.
    Mostrar(QStringLiteral("de novo"));
    EXPECT_EQ(Timer(u).Intervalo(), 1500);
    Mostrar(QStringLiteral("negativo"), -5);
    EXPECT_EQ(Timer(u).Intervalo(), 1500);
    EXPECT_TRUE(Timer(u).Ativo());
}

TEST_F(ToastTest, WithTheMainWindowMinimisedOneTimeOutClosesEveryToast)
{
    QWidget principal;
    principal.showMinimized();
    TPF_Interface::SetFormPrincipal(&principal);
    Tf_ToastFMX *a = Mostrar(QStringLiteral("um"));
    Tf_ToastFMX *b = Mostrar(QStringLiteral("dois"));
    Timer(a).Disparar();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST_F(ToastTest, TheFacadesToastRunnerShowsAToast)
{
    TDialogosMensagem::Padrao().ToastFMX(QStringLiteral("Salvo"), 3000);
    const QList<Tf_ToastFMX *> toasts = Tf_ToastFMX::Toasts();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first()->isVisible());
    EXPECT_EQ(toasts.first()->Txt_Mensagem->Text(), QStringLiteral("Salvo"));
    EXPECT_EQ(Timer(toasts.first()).Intervalo(), 3000);
}

} // namespace
