#include "ui/dialogs/TDialogoComum.h"

#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

class TFiltroTeclas : public QObject
{
public:
    TFiltroTeclas(QWidget *pForm, TDialogoComum::TTratarTecla pTratar) : QObject(pForm), FForm(pForm), FTratar(std::move(pTratar)) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->window() != FForm)
            return false;
        // A key travels up from the focused widget: looked at once, where it
        // arrived first.
        QWidget *foco = QApplication::focusWidget();
        if (foco && w != foco && w->isAncestorOf(foco))
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const quint16 vk = TTeclas::DeEvento(*k);
        if (vk == 0)
            return false;
        quint16 key = vk;
        FTratar(key, k->modifiers());
        return key == 0;
    }

private:
    QWidget *FForm;
    TDialogoComum::TTratarTecla FTratar;
};

} // namespace

namespace TDialogoComum {

QColor CorDoTema(quint32 pCor)
{
    return QColor(int(pCor & 0xFF), int((pCor >> 8) & 0xFF), int((pCor >> 16) & 0xFF));
}

QColor CorDestaqueSistema()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

void InstalarTeclas(QWidget *pForm, TTratarTecla pTratar)
{
    // One filter on the application sees the keys of every child, including
    // those created later.
    auto *filtro = new TFiltroTeclas(pForm, std::move(pTratar));
    qApp->installEventFilter(filtro);
}

void CentralizarNoPrincipal(QWidget *pForm)
{
    QRect area;
    if (QWidget *principal = TPF_Interface::FormPrincipal(); principal && principal->isVisible())
        area = principal->frameGeometry();
    else if (QScreen *tela = QGuiApplication::primaryScreen())
        area = tela->availableGeometry();
    if (area.isValid())
        pForm->move(area.center() - QPoint(pForm->width() / 2, pForm->height() / 2));
}

QFont Fonte(const QString &pFamilia, int pPixelSize, bool pNegrito)
{
    QFont f = QApplication::font();
    f.setFamilies({pFamilia});
    f.setPixelSize(pPixelSize);
    f.setBold(pNegrito);
    return f;
}

void AplicarEstilo(QWidget *pForm)
{
    pForm->setProperty("Tag", 0);
    TPF_Interface::SetupInterface(pForm);
}

} // namespace TDialogoComum
