#pragma once
// Ownership of components on our screens: a form or a frame owns every
// object below it, except what sits inside another frame or another window,
// which own their own. Walks, name look-ups and per-form state go by it.

#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace TComponentes {

// A frame (it owns its own components).
bool EhFrame(const QObject *pObjeto);
// A form: a window, or a widget whose class is registered as a screen and
// that was embedded into a parent.
bool EhForm(const QObject *pObjeto);
// The components pDono owns, in creation order (frames included, their
// contents not).
QList<QObject *> Proprios(const QObject *pDono);
// The frame or form that owns pObjeto (nullptr for a form).
QObject *Dono(const QObject *pObjeto);
// The owned component named pNome (case ignored); nullptr when none.
QObject *PorNome(const QObject *pDono, const QString &pNome);
// The direct child object named pNome (case ignored) that holds per-form state.
QObject *Estado(const QObject *pDono, const QString &pNome);

} // namespace TComponentes
