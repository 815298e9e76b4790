#pragma once
// Small pieces the system's dialogs share: theme colours as Qt colours, the
// form-level key handling of a dialog, centring on the main window, and the
// font sizes the screens were designed in (pixels).

#include <Qt>
#include <QtGlobal>

#include <functional>

class QColor;
class QFont;
class QString;
class QWidget;

namespace TDialogoComum {

// A theme colour (red in the lowest byte, as settings store it).
QColor CorDoTema(quint32 pCor);
// The system highlight colour.
QColor CorDestaqueSistema();

// Every key typed anywhere in pForm goes first to pTratar with its virtual
// key code; a code set to 0 swallows the key.
using TTratarTecla = std::function<void(quint16 &Key, Qt::KeyboardModifiers Shift)>;
void InstalarTeclas(QWidget *pForm, TTratarTecla pTratar);

// Centres pForm on the main window (or its screen when there is none).
void CentralizarNoPrincipal(QWidget *pForm);

// A font of the family at a pixel size (the designer's sizes are pixels).
QFont Fonte(const QString &pFamilia, int pPixelSize, bool pNegrito = false);

// Runs the form framework's styling walk on pForm with its Tag reset.
void AplicarEstilo(QWidget *pForm);

} // namespace TDialogoComum
