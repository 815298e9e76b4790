#include "ui/TComponentes.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace TComponentes {

bool EhFrame(const QObject *pObjeto)
{
    return pObjeto && (pObjeto->inherits("TCustomFrame") || pObjeto->inherits("TRzGroupBar"));
}

bool EhForm(const QObject *pObjeto)
{
    const auto *w = qobject_cast<const QWidget *>(pObjeto);
    return w && (w->isWindow() || w->property("PFForm").toBool());
}

namespace {
void coletar(const QObject *pDono, QList<QObject *> &pLista)
{
    for (QObject *filho : pDono->children()) {
        if (EhForm(filho))
            continue;
        pLista << filho;
        if (!EhFrame(filho))
            coletar(filho, pLista);
    }
}
} // namespace

QList<QObject *> Proprios(const QObject *pDono)
{
    QList<QObject *> lista;
    if (pDono)
        coletar(pDono, lista);
    return lista;
}

QObject *Dono(const QObject *pObjeto)
{
    if (!pObjeto)
        return nullptr;
    for (QObject *p = pObjeto->parent(); p; p = p->parent())
        if (EhFrame(p) || EhForm(p))
            return p;
    return nullptr;
}

QObject *PorNome(const QObject *pDono, const QString &pNome)
{
    for (QObject *o : Proprios(pDono))
        if (o->objectName().compare(pNome, Qt::CaseInsensitive) == 0)
            return o;
    return nullptr;
}

QObject *Estado(const QObject *pDono, const QString &pNome)
{
    if (!pDono)
        return nullptr;
    for (QObject *o : pDono->children())
        if (o->objectName().compare(pNome, Qt::CaseInsensitive) == 0)
            return o;
    return nullptr;
}

} // namespace TComponentes
