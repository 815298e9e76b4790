#include "ui/mainwindow/alerts/tests/AlertaFixture.h"

#include "core/types/Exceptions.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/alerts/TAlertConteudo.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"
#include "ui/mainwindow/alerts/forms/TAlrt_Tipos.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertCentral.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertConfig.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertWindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {

QString dataUri(const char *pFormato, const QString &pTipo)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, pFormato);
    return QStringLiteral("data:image/") + pTipo + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

// --- settings form ------------------------------------------------------------------------

TEST_F(AlertaTest, SwitchingAllAlertsOffAsksAndNoSavesNothing)
{
    TOtr_GlobalAlert *s = Iniciar();
    TfOtr_AlertConfig form(nullptr, s);
    QList<int> tipos;
    for (QCheckBox *c : form.Itens())
        tipos << c->toolTip().toInt();
    std::sort(tipos.begin(), tipos.end());
    EXPECT_EQ(tipos, (QList<int>{29, 31, 33, 46, 47, 48, 49, 50, 52}));
    auto *ativo = form.findChild<QCheckBox *>(QStringLiteral("ChkBox_Active"));
    ativo->click();
    EXPECT_FALSE(form.findChild<QWidget *>(QStringLiteral("ChkGrp_Alertas"))->isEnabled());
    form.show();

    Respostas = {TDialogosMensagem::IDNO};
    form.findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
    EXPECT_EQ(Perguntas, QStringList{QStringLiteral("Deseja realmente desativar TODOS os alertas?")});
    EXPECT_TRUE(form.isVisible()) << "No keeps the form open";
    EXPECT_TRUE(s->GetConfigGeral());
    EXPECT_TRUE(s->GetConfig(TAlertTipo::TAlrTp_Generico));

    Respostas = {TDialogosMensagem::IDYES};
    form.findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(s->GetConfigGeral());
    for (int t : tipos)
        EXPECT_FALSE(s->GetConfig(TAlertTipo(t))) << t;
}

TEST_F(AlertaTest, TheSettingsFormSavesEachKindAndTheSound)
{
    TOtr_GlobalAlert *s = Iniciar();
    s->SetConfig(TAlertTipo::TAlrTp_KelvorCliente, false);
    {
        TfOtr_AlertConfig form(nullptr, s);
        EXPECT_TRUE(form.ItemTipo(29)->isChecked());
        EXPECT_FALSE(form.ItemTipo(33)->isChecked());
        EXPECT_EQ(form.ItemTipo(30), nullptr) << "not offered here";
        form.ItemTipo(29)->setChecked(false);
        form.ItemTipo(33)->setChecked(true);
        form.findChild<QCheckBox *>(QStringLiteral("ChkBox_Som"))->setChecked(true);
        form.findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
        EXPECT_TRUE(Perguntas.isEmpty());
    }
    EXPECT_FALSE(s->GetConfig(TAlertTipo::TAlrTp_Generico));
    EXPECT_TRUE(s->GetConfig(TAlertTipo::TAlrTp_KelvorCliente));
    EXPECT_TRUE(s->SomAtivo());
    EXPECT_EQ(Valor(QStringLiteral("SELECT SOM_ATIVO FROM ALRT_REGISTRO WHERE ID = ?"), {s->RegistroId()}).toString(),
              QStringLiteral("S"));
    {
        TfOtr_AlertConfig form(nullptr, s);
        form.ItemTipo(33)->setChecked(false);
        form.findChild<QPushButton *>(QStringLiteral("Btn_Cancelar"))->click();
    }
    EXPECT_TRUE(s->GetConfig(TAlertTipo::TAlrTp_KelvorCliente)) << "Cancelar saves nothing";
}

// --- centre ---------------------------------------------------------------------------------

TEST_F(AlertaTest, TheCentreSitsAtTheRightEdgeAndShowsItsEmptyState)
{
    TOtr_GlobalAlert *s = Iniciar();
    TfOtr_AlertCentral *central = Janelas()->Central();
    s->OpenCentral();
    ASSERT_TRUE(central->isVisible());
    const QRect area = AreaDeTrabalho(central);
    EXPECT_EQ(central->width(), 365);
    EXPECT_EQ(central->height(), area.height());
    EXPECT_EQ(central->x() + central->width(), area.x() + area.width());
    EXPECT_FALSE(central->Controle("Lbl_SemNotificacao")->isHidden());
    EXPECT_TRUE(central->Controle("Lbl_Limpar")->isHidden());
    EXPECT_TRUE(central->Controle("Lbl_Historico")->isHidden()) << "its event is not set";

    const int curto = Alerta(s->RegistroId(), 5, QStringLiteral("N"));
    const int longo = Alerta(s->RegistroId(), 29, QStringLiteral("N"));
    s->ShowAlert(curto, TAlertTipo::TAlrTp_Generico, QStringLiteral("A"), QStringLiteral("uma linha"), {},
                 QDateTime::currentDateTime(), 0, true);
    s->ShowAlert(longo, TAlertTipo::TAlrTp_Generico, QStringLiteral("B"),
                 QStringLiteral("primeira linha de um texto bem comprido que quebra\nsegunda linha\nterceira linha"), {},
                 QDateTime::currentDateTime(), 7, true);
    s->OpenCentral();
    EXPECT_TRUE(central->Controle("Lbl_SemNotificacao")->isHidden());
    EXPECT_FALSE(central->Controle("Lbl_Limpar")->isHidden());
    EXPECT_TRUE(s->ShowingList().isEmpty()) << "opening the centre hides the popups";
    auto entrada = [s](int id) { return static_cast<TAlertVisualQt *>(s->AlertList().at(id)->FVisual.get())->Entrada(); };
    EXPECT_GT(entrada(longo)->sizeHint().height(), entrada(curto)->sizeHint().height());
    EXPECT_EQ(entrada(curto)->findChild<QLabel *>(QStringLiteral("Lbl_Empresa")), nullptr);
    EXPECT_EQ(entrada(longo)->findChild<QLabel *>(QStringLiteral("Lbl_Empresa"))->text(), QStringLiteral("Empresa: 7"));
    EXPECT_EQ(entrada(longo)->property("Tag").toInt(), longo);
    // The newest entry comes first.
    auto *layout = central->ScrollConteudo()->layout();
    EXPECT_EQ(layout->indexOf(entrada(longo)), layout->indexOf(entrada(curto)) - 1);
}

TEST_F(AlertaTest, TheTopBarsAlertButtonOpensTheCentre)
{
    Iniciar();
    GMainController()->AbrirCentralAlertas();
    EXPECT_TRUE(Janelas()->Central()->isVisible());
    Janelas()->Central()->Animation(true); // losing the focus closes it
    Janelas()->Central()->TimerStep();
    EXPECT_FALSE(Janelas()->Central()->isVisible());
}

// --- notices ------------------------------------------------------------------------------

TEST_F(AlertaTest, TheGenericNoticeOpensByItsForm)
{
    CriarAlertas();
    TOnClickEvent acao = TOtr_GlobalAlert::getInstance()->getEvent(TAlertTipo::TAlrTp_Generico);
    ASSERT_TRUE(bool(acao));

    acao(QStringLiteral("{\"tipo\":0,\"assunto\":\"A\",\"mensagem\":\"B\"}"));
    ASSERT_TRUE(TfOtr_AlertWindow::Ultima);
    EXPECT_EQ(TfOtr_AlertWindow::Ultima->LblTitulo()->text(), QStringLiteral("A"));
    EXPECT_EQ(TfOtr_AlertWindow::Ultima->LblMensagem()->text(), QStringLiteral("B"));
    EXPECT_TRUE(TfOtr_AlertWindow::Ultima->isVisible());
    delete TfOtr_AlertWindow::Ultima.data();

    acao(QString());
    EXPECT_FALSE(TfOtr_AlertWindow::Ultima) << "no metadata: nothing";
    EXPECT_ANY_THROW(acao(QStringLiteral("{tipo: 0")));

    acao(QStringLiteral("{\"tipo\":2,\"assunto\":\"Site\",\"dados\":\"www.exemplo.com.br/a\"}"));
    acao(QStringLiteral("{\"tipo\":2,\"dados\":\"https://exemplo.com/b?c=1\"}"));
    EXPECT_EQ(Abertos, (QStringList{QStringLiteral("http://www.exemplo.com.br/a"),
                                    QStringLiteral("https://exemplo.com/b?c=1")}));
}

TEST_F(AlertaTest, ANoticeLinkOpensOnlyWebAddresses)
{
    CriarAlertas();
    TOnClickEvent kelvor = TOtr_GlobalAlert::getInstance()->getEvent(TAlertTipo::TAlrTp_KelvorCliente);
    for (const char *link : {"file:///etc/passwd", "C:\\Windows\\system32\\calc.exe", "javascript:alert(1)",
                             "ftp://exemplo.com/x", "/usr/bin/xterm", "cmd /c del", ""}) {
        SCOPED_TRACE(link);
        const QString meta = QStringLiteral("{\"tipo\":2,\"dados\":\"%1\"}").arg(QString::fromLatin1(link).replace(
                                                                               u'\\', QStringLiteral("\\\\")));
        EXPECT_THROW(kelvor(meta), TExceptionValidacao);
    }
    EXPECT_TRUE(Abertos.isEmpty());
    kelvor(QStringLiteral("{\"tipo\":2,\"dados\":\"https://kelvor.example/novidades\"}"));
    EXPECT_EQ(Abertos, QStringList{QStringLiteral("https://kelvor.example/novidades")});
}

TEST_F(AlertaTest, AnImageIsShownOnlyWhenItsBytesAreAnAllowedImage)
{
    struct Caso
    {
        const char *nome;
        QString dados;
        QString extensao; // empty: refused
    };
    const QString png = dataUri("PNG", QStringLiteral("png"));
    const QString base64Png = png.mid(png.indexOf(u',') + 1);
    const QList<Caso> casos{
        {"png", png, QStringLiteral("png")},
        {"jpeg keeps its spelling", dataUri("JPG", QStringLiteral("jpeg")), QStringLiteral("jpeg")},
        {"jpg", dataUri("JPG", QStringLiteral("jpg")), QStringLiteral("jpg")},
        {"bmp", dataUri("BMP", QStringLiteral("bmp")), QStringLiteral("bmp")},
        {"no media type: the signature decides", base64Png, QStringLiteral("png")},
        {"a script type", QStringLiteral("data:image/x-sh;base64,") + base64Png, {}},
        {"a path in the type", QStringLiteral("data:image/../../x;base64,") + base64Png, {}},
        {"declared png, bytes of a script",
         QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("#!/bin/sh\nrm -rf ~\n").toBase64()),
         {}},
        {"declared gif, bytes of a png", QStringLiteral("data:image/gif;base64,") + base64Png, {}},
        {"not base64", QStringLiteral("data:image/png;base64,@@@"), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.extensao.isEmpty()) {
            EXPECT_THROW(TAlertConteudo::DecodificarImagem(c.dados), TExceptionValidacao);
            EXPECT_THROW(T_AlertWindow::ExecuteImagem(TAlertTipo::TAlrTp_Generico, QString(), c.dados),
                         TExceptionValidacao);
            continue;
        }
        EXPECT_EQ(TAlertConteudo::DecodificarImagem(c.dados).Extensao, c.extensao);
    }
    TfOtr_AlertWindow *janela =
        T_AlertWindow::ExecuteImagem(TAlertTipo::TAlrTp_Generico, QString(), dataUri("JPG", QStringLiteral("jpeg")));
    EXPECT_EQ(janela->File(), TAlertConteudo::ArquivoImagemTemporaria(QStringLiteral("jpeg")));
    EXPECT_TRUE(janela->File().endsWith(QStringLiteral("AlertaImagem.jpeg")));
    EXPECT_TRUE(QFile::exists(janela->File()));
    EXPECT_EQ(janela->LblTitulo()->text(), QStringLiteral("Aviso Generico")) << "the kind's title";
    EXPECT_FALSE(janela->ImgImagem()->pixmap().isNull());
    EXPECT_EQ(janela->size(), QSize(700, 600));
    const QString arquivo = janela->File();
    janela->Btn_FecharClick();
    EXPECT_FALSE(QFile::exists(arquivo));
}

} // namespace
