#include "platform/widgets/TControle.h"

#include "platform/widgets/TTeclas.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

QKeyEvent *TControle::FiltrarTecla(QObject *pSelf, QKeyEvent *pEvento, std::unique_ptr<QKeyEvent> &pCopia)
{
    if (OnKeyDown) {
        quint16 key = TTeclas::DeEvento(*pEvento);
        if (key != 0) {
            OnKeyDown(pSelf, key, pEvento->modifiers());
            if (key == 0)
                return nullptr;
        }
    }
    if (OnKeyPress && pEvento->text().size() == 1) {
        QChar c = pEvento->text().at(0);
        const QChar original = c;
        OnKeyPress(pSelf, c);
        if (c.isNull())
            return nullptr;
        if (c != original) {
            pCopia = std::make_unique<QKeyEvent>(pEvento->type(), c.isLetterOrNumber() ? 0 : pEvento->key(),
                                                 pEvento->modifiers(), QString(c));
            return pCopia.get();
        }
    }
    return pEvento;
}

bool TControle::MudancaDeFoco(const QFocusEvent *pEvento)
{
    return pEvento->reason() != Qt::ActiveWindowFocusReason && pEvento->reason() != Qt::PopupFocusReason;
}

int TagDe(const QObject *pObjeto)
{
    if (!pObjeto)
        return 0;
    if (const auto *c = dynamic_cast<const TControle *>(pObjeto))
        return c->Tag();
    return pObjeto->property("Tag").toInt();
}

void SetTagDe(QObject *pObjeto, int pTag)
{
    if (auto *c = dynamic_cast<TControle *>(pObjeto))
        c->SetTag(pTag);
    else if (pObjeto)
        pObjeto->setProperty("Tag", pTag);
}

TControle *ControleDe(QObject *pObjeto)
{
    return dynamic_cast<TControle *>(pObjeto);
}

QObject *EncontrarComponente(QObject *pRaiz, const QString &pNome)
{
    if (!pRaiz || pNome.isEmpty())
        return nullptr;
    if (pRaiz->objectName().compare(pNome, Qt::CaseInsensitive) == 0)
        return pRaiz;
    const QList<QObject *> todos = pRaiz->findChildren<QObject *>();
    for (QObject *o : todos)
        if (o->objectName().compare(pNome, Qt::CaseInsensitive) == 0)
            return o;
    return nullptr;
}

QColor CorControle(const QWidget *pControle)
{
    return pControle ? pControle->palette().color(QPalette::Active, pControle->backgroundRole()) : QColor();
}

void SetCorControle(QWidget *pControle, const QColor &pCor)
{
    if (!pControle)
        return;
    QPalette p = pControle->palette();
    p.setColor(QPalette::Active, pControle->backgroundRole(), pCor);
    p.setColor(QPalette::Inactive, pControle->backgroundRole(), pCor);
    pControle->setPalette(p);
}

QColor CorDesabilitada()
{
    return QColor(240, 240, 240);
}
