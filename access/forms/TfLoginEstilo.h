#pragma once
// Looks shared by the two login forms.

#include <QColor>
#include <QString>

class QLineEdit;
class QWidget;

namespace TfLoginEstilo {
// Every login and password field upper-cases what is typed.
void Maiusculas(QLineEdit *pEdit);
// The theme's title colour, or the product's blue before any theme loaded.
QColor CorTitulo();
// Side panel in a vertical gradient of pCor, its texts white.
void PintarLateral(QWidget *pLateral, const QColor &pCor);
// Buttons, edits, links and the icon glyphs of a login form.
void AplicarEstilo(QWidget *pForm, const QColor &pCor, int pFonteBotao);
// A promotional image from the setting pSetting (an image file), scaled into pDestino.
bool CarregarImagem(QWidget *pDestino, const char *pSetting);
} // namespace TfLoginEstilo
