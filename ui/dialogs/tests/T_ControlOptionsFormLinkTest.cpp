#include "core/types/TFormClass.h"
#include "ui/IMainForm.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/T_ControlOptionsFormLink.h"
#include "ui/lookup/TOtr_ExportarDados.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

class TJanelaTeste : public QMainWindow, public IMainForm
{
public:
    TJanelaTeste()
    {
        auto *c = new QWidget(this);
        FAbas = new QTabBar(c);
        FArea = new QMdiArea(c);
        auto *l = new QVBoxLayout(c);
        l->addWidget(FAbas);
        l->addWidget(FArea, 1);
        setCentralWidget(c);
    }
    void ShowForm(QPointer<QWidget> &, const TFormClass &) override {}
    QMdiArea *AreaMdi() const override { return FArea; }
    void SetActiveClose(QPointer<QWidget> &f) override { ativadas << f.data(); }
    void AddFormLista(QPointer<QWidget> &f) override { FAbas->addTab(f->windowTitle()); }
    QTabBar *getTbCtrl() const override { return FAbas; }
    QWidget *Abrir(const QString &pCaption, bool pRecusa = false)
    {
        auto *t = new TTela(pRecusa);
        t->setWindowTitle(pCaption);
        FArea->addSubWindow(t)->showMaximized();
        FAbas->addTab(pCaption);
        return t;
    }
    QStringList Captions() const
    {
        QStringList c;
        for (QMdiSubWindow *j : FArea->subWindowList())
            if (j->widget() && j->isVisible())
                c << j->widget()->windowTitle();
        return c;
    }
    class TTela : public QWidget
    {
    public:
        explicit TTela(bool pRecusa = false) : FRecusa(pRecusa) { resize(300, 200); }
        void closeEvent(QCloseEvent *e) override { e->setAccepted(!FRecusa); }
        bool FRecusa;
    };
    QList<QWidget *> ativadas;
    QTabBar *FAbas;
    QMdiArea *FArea;
};

class OptionsFormLinkTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        janela.resize(900, 600);
        janela.show();
        anterior = TPF_Interface::FormPrincipal();
        TPF_Interface::SetFormPrincipal(&janela);
        servicos = TServicosTela::Atuais();
        TServicosTela::Atuais().Navegador = [this](const QString &e, const QString &c, bool m) {
            abertos << e + QLatin1Char('|') + c + QLatin1Char('|') + (m ? QStringLiteral("modal") : QString());
        };
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &t, const QString &) { avisos << t; };
    }
    void TearDown() override
    {
        TPF_Interface::SetFormPrincipal(anterior);
        TServicosTela::Atuais() = servicos;
        TDialogosMensagem::Atuais() = dialogos;
        DatabaseTest::TearDown();
    }
    TOptionsFormLink *opcoes(QWidget *pTela, bool pLayout = true)
    {
        return (new T_ControlOptionsFormLink(pTela, pLayout))->OptionsLink();
    }
    void ativar(int pAba) { janela.FAbas->setCurrentIndex(pAba); }

    TJanelaTeste janela;
    QWidget *anterior = nullptr;
    TServicosTela servicos;
    TDialogosMensagem dialogos;
    QStringList abertos, avisos;
};

TEST_F(OptionsFormLinkTest, DuplicateCaptionsTakeTheFirstFreeNumber)
{
    struct Caso
    {
        QString caption;
        QStringList abertas;
        QString esperado;
    };
    const QList<Caso> casos{
        {QStringLiteral("Clientes"), {QStringLiteral("Clientes")}, QStringLiteral("Clientes #c1")},
        {QStringLiteral("Clientes"), {QStringLiteral("Clientes"), QStringLiteral("Clientes #c1")}, QStringLiteral("Clientes #c2")},
        {QStringLiteral("Clientes"), {QStringLiteral("Clientes #c2")}, QStringLiteral("Clientes #c1")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(T_CloneFormLink::CaptionLivre(c.caption, c.abertas), c.esperado);
    QStringList cheias;
    for (int n = 1; n <= 100; ++n)
        cheias << QStringLiteral("X #c%1").arg(n);
    const QString aleatoria = T_CloneFormLink::CaptionLivre(QStringLiteral("X"), cheias);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^X#c[A-W]#E\\d+ #c101$")).match(aleatoria).hasMatch())
        << aleatoria.toStdString();
}

TEST_F(OptionsFormLinkTest, ADuplicateOfADuplicateGetsTheNextNumberNeverASecondSuffix)
{
    static int criadas = 0;
    const TFormClass classe = TRegistroForms::Registrar(QStringLiteral("TfCad_Duplicavel"), [] {
        auto *f = new QWidget;
        f->setObjectName(QStringLiteral("fCad_Duplicavel"));
        f->setWindowTitle(QStringLiteral("Cadastro"));
        ++criadas;
        return f;
    });
    QPointer<QWidget> primeira;
    TPF_Interface::CreateForm(classe, primeira, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);
    ASSERT_TRUE(primeira);
    auto *controle = new T_ControlOptionsFormLink(primeira, true);
    controle->CloneLink()->DuplicarTelaClick();
    EXPECT_TRUE(janela.Captions().contains(QStringLiteral("Cadastro #c1")));
    ASSERT_EQ(janela.ativadas.size(), 1);
    QWidget *segunda = janela.ativadas.last();
    (new T_ControlOptionsFormLink(segunda, true))->CloneLink()->DuplicarTelaClick();
    EXPECT_TRUE(janela.Captions().contains(QStringLiteral("Cadastro #c2")));
    EXPECT_EQ(janela.FAbas->tabText(janela.FAbas->count() - 1), QStringLiteral("Cadastro #c2"));
    TRegistroForms::Remover(QStringLiteral("TfCad_Duplicavel"));
}

TEST_F(OptionsFormLinkTest, CloseActionsFollowCaptionsAndTabs)
{
    struct Caso
    {
        int aba;
        void (TOptionsFormLink::*acao)();
        QStringList restam;
    };
    const QList<Caso> casos{
        {1, &TOptionsFormLink::FecharTodas, {QStringLiteral("B"), QStringLiteral("B")}},
        {3, &TOptionsFormLink::FecharTodasDireita, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")}},
        {0, &TOptionsFormLink::FecharTodasEsquerda, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")}},
        // Screens are closed by caption: both "B" go.
        {2, &TOptionsFormLink::FecharTodasDireita, {QStringLiteral("A"), QStringLiteral("C")}},
        {2, &TOptionsFormLink::FecharTodasEsquerda, {QStringLiteral("C")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aba);
        janela.FArea->closeAllSubWindows();
        janela.FAbas->deleteLater();
        janela.FAbas = new QTabBar(&janela);
        QList<QWidget *> telas;
        for (const QString &s : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")})
            telas << janela.Abrir(s);
        ativar(c.aba);
        (opcoes(telas.at(c.aba))->*c.acao)();
        EXPECT_EQ(janela.Captions(), c.restam);
    }
}

TEST_F(OptionsFormLinkTest, AScreenThatRefusesToCloseSurvives)
{
    QWidget *a = janela.Abrir(QStringLiteral("A"));
    janela.Abrir(QStringLiteral("Pedido"), true);
    janela.Abrir(QStringLiteral("C"));
    opcoes(a)->FecharTodas();
    EXPECT_EQ(janela.Captions(), (QStringList{QStringLiteral("A"), QStringLiteral("Pedido")}));
}

TEST_F(OptionsFormLinkTest, WithoutLayoutEditingTheMenuHasNoEditarAndNoDoubleSeparator)
{
    QWidget *a = janela.Abrir(QStringLiteral("A"));
    TOptionsFormLink *sem = opcoes(a, false);
    EXPECT_FALSE(sem->FMnItEditar->isVisible());
    EXPECT_FALSE(sem->FMnItSeparador2->isVisible());
    EXPECT_EQ(sem->ManipulaLayout(), nullptr);
    QWidget *b = janela.Abrir(QStringLiteral("B"));
    TOptionsFormLink *com = opcoes(b, true);
    EXPECT_TRUE(com->FMnItEditar->isVisible());
    ASSERT_NE(com->ManipulaLayout(), nullptr);
    EXPECT_TRUE(com->ManipulaLayout()->objectName().startsWith(QStringLiteral("FS_")));
    EXPECT_LE(com->ManipulaLayout()->objectName().size(), 53);
}

TEST_F(OptionsFormLinkTest, TheHelpPageComesFromTheTableElseTheGeneralPageOpens)
{
    QWidget *a = janela.Abrir(QStringLiteral("A"));
    a->setProperty("PFClasseForm", QStringLiteral("TfCad_Ajuda"));
    TOptionsFormLink *o = opcoes(a);
    o->Informacoes();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos.at(0).startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(abertos.at(0).endsWith(QStringLiteral("/manual-do-sistema/|Manuais de Ajuda Suporte Online - Kelvor Quillon|")));
    TOptionsFormLink::TabelaAjuda() = {{QStringLiteral("TfCad_Ajuda"), QStringLiteral("http://m/x"), QStringLiteral("Kelvor Server")}};
    o->Informacoes();
    TOptionsFormLink::TabelaAjuda().clear();
    EXPECT_EQ(abertos.at(1), QStringLiteral("http://m/x?elgir=ysgiee|Manuais de Ajuda Suporte Online - Kelvor Quillon|modal"));
}

TEST_F(OptionsFormLinkTest, ThePictureIsAJpegOfTheScreenWithAWhiteOutline)
{
    QTemporaryDir pasta;
    QWidget *a = janela.Abrir(QStringLiteral("A"));
    a->setStyleSheet(QStringLiteral("background: black;"));
    a->setAutoFillBackground(true);
    const QString arquivo = pasta.filePath(QStringLiteral("tela.jpg"));
    TServicosTela::Atuais().SalvarImagem = [&](QWidget *) { return arquivo; };
    ASSERT_FALSE(a->size().isEmpty()) << a->width() << "x" << a->height();
    ASSERT_TRUE(QDir(pasta.path()).exists());
    opcoes(a)->Salvar();
    QImage foto(arquivo);
    ASSERT_FALSE(foto.isNull());
    EXPECT_EQ(foto.size(), a->size());
    EXPECT_GT(qGray(foto.pixel(0, 0)), 200);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Imagem salva em :") + arquivo});
    TServicosTela::Atuais().SalvarImagem = [](QWidget *) { return QString(); };
    opcoes(a)->Salvar(); // cancelled: nothing more
    EXPECT_EQ(avisos.size(), 1);
}

} // namespace
