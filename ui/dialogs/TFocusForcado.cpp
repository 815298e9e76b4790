#include "ui/dialogs/TFocusForcado.h"

#include "ui/TComponentes.h"

#include <QCoreApplication>
#include <QWidget>

TEventoFocoForcado::TEventoFocoForcado(QWidget *pControle) : QEvent(Tipo()), Controle(pControle) {}

QEvent::Type TEventoFocoForcado::Tipo()
{
    static const QEvent::Type tipo = QEvent::Type(QEvent::registerEventType());
    return tipo;
}

TOtr_FocusForcado::TOtr_FocusForcado(QWidget *pForm) : QObject(pForm)
{
    setObjectName(TFocusForcado::Nome());
    pForm->installEventFilter(this);
}

bool TOtr_FocusForcado::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != TEventoFocoForcado::Tipo() || pObjeto != parent())
        return QObject::eventFilter(pObjeto, pEvento);
    const QPointer<QWidget> controle = static_cast<TEventoFocoForcado *>(pEvento)->Controle;
    if (controle) {
        QWidget *form = controle->window();
        form->raise();
        form->activateWindow();
        controle->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    return true;
}

const QString &TFocusForcado::Nome()
{
    static const QString nome = QStringLiteral("FocusForcado1");
    return nome;
}

void TFocusForcado::setFocusForcado(QWidget *pForm)
{
    if (pForm && !TComponentes::Estado(pForm, Nome()))
        new TOtr_FocusForcado(pForm);
}

void TFocusForcado::Postar(QWidget *pForm, QWidget *pControle)
{
    if (!pForm)
        return;
    setFocusForcado(pForm);
    QCoreApplication::postEvent(pForm, new TEventoFocoForcado(pControle));
}
