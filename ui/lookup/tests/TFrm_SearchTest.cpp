#include "platform/widgets/TControlesDados.h"
#include "ui/lookup/TFrm_Search.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <optional>

namespace {

// The box inside the floating window a report viewer gives it.
struct JanelaBusca
{
    JanelaBusca()
    {
        janela.setGeometry(100, 100, 260, 150);
        caixa = new TFrm_Search(&janela);
        janela.show();
    }
    QWidget janela;
    TFrm_Search *caixa;
};

// pGlobal: where the mouse is on the screen (the local point's place when
// the event is sent, if not given).
void enviarMouseBusca(QWidget *pAlvo, QEvent::Type pTipo, const QPoint &pLocal, Qt::MouseButtons pBotoes,
                 std::optional<QPoint> pGlobal = std::nullopt)
{
    QMouseEvent e(pTipo, QPointF(pLocal), QPointF(pGlobal.value_or(pAlvo->mapToGlobal(pLocal))),
                  pTipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, pBotoes, Qt::NoModifier);
    QCoreApplication::sendEvent(pAlvo, &e);
}

TEST(FrmSearchTest, TheBoxShowsItsCaptionHintAndSkyBlueBackground)
{
    TFrm_Search caixa;
    EXPECT_EQ(caixa.size(), QSize(234, 128));
    EXPECT_EQ(caixa.LblCaption->text(), QStringLiteral("Localizar"));
    EXPECT_EQ(caixa.LblCaption->font().pixelSize(), 19);
    EXPECT_TRUE(caixa.LblCaption->font().bold());
    EXPECT_EQ(caixa.LblCaption->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(caixa.LblInformation->text(), QStringLiteral("[F3] para continuar a busca"));
    EXPECT_EQ(caixa.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_FALSE(caixa.Img_Close->pixmap().isNull());
}

TEST(FrmSearchTest, TheCloseImageHidesTheWindowThenTellsTheHostWithANullSender)
{
    JanelaBusca j;
    QList<QObject *> remetentes;
    bool ocultaAoAvisar = false;
    j.caixa->FOnWindowEvent = [&](QObject *s) {
        remetentes << s;
        ocultaAoAvisar = j.janela.isHidden();
    };
    enviarMouseBusca(j.caixa->Img_Close, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    EXPECT_TRUE(j.janela.isHidden());
    EXPECT_EQ(remetentes, QList<QObject *>{nullptr});
    EXPECT_TRUE(ocultaAoAvisar);

    // Without a host handler the window is still hidden.
    JanelaBusca k;
    k.caixa->Img_CloseClick();
    EXPECT_TRUE(k.janela.isHidden());
}

TEST(FrmSearchTest, PressingTheBoxOrItsPanelDragsTheWindowAndReleasesTheCapture)
{
    for (const bool peloPainel : {false, true}) {
        SCOPED_TRACE(peloPainel ? "panel" : "frame");
        JanelaBusca j;
        QWidget outra;
        outra.show();
        outra.grabMouse();
        j.janela.lower();
        QWidget *alvo = peloPainel ? static_cast<QWidget *>(j.caixa->PnContent) : j.caixa;
        const QPoint inicio = j.janela.pos();
        const QPoint ponto = peloPainel ? QPoint(5, 5) : QPoint(2, 60);
        const QPoint global = alvo->mapToGlobal(ponto);
        enviarMouseBusca(alvo, QEvent::MouseButtonPress, ponto, Qt::LeftButton, global);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        // The offscreen platform has no window-system move: the box moves
        // its window with the mouse.
        enviarMouseBusca(alvo, QEvent::MouseMove, ponto, Qt::LeftButton, global + QPoint(30, 12));
        EXPECT_EQ(j.janela.pos(), inicio + QPoint(30, 12));
        enviarMouseBusca(alvo, QEvent::MouseButtonRelease, ponto, Qt::NoButton, global + QPoint(30, 12));
        enviarMouseBusca(alvo, QEvent::MouseMove, ponto, Qt::NoButton, global + QPoint(60, 40));
        EXPECT_EQ(j.janela.pos(), inicio + QPoint(30, 12));
    }
}

} // namespace
