#pragma once
// What the styling walks do to one widget, in Qt terms: palette colours,
// fonts, and the frame settings of the original controls kept as dynamic
// properties ("BorderOuter", "FrameSides", "FrameColor" ...) and turned into
// one small style sheet per widget, so that a later walk can change one
// setting and render the frame again.

#include <QColor>
#include <QString>
#include <QVariant>

class QObject;
class QWidget;
struct TCoresSistema;

namespace TEstiloControle {

// A theme colour (BGR, or a system colour index) as a QColor.
QColor cor(quint32 pCor);

// Class tests by the Qt class name (descendants count), and the exact class.
bool Herda(const QObject *pObjeto, const char *pClasse);
bool Exata(const QObject *pObjeto, const char *pClasse);

// Background: a colour (filled) or transparent.
void SetCor(QWidget *pWidget, const QColor &pCor);
QColor CorAtual(const QWidget *pWidget);
void SetTransparente(QWidget *pWidget, bool pTransparente);
bool Transparente(const QWidget *pWidget);

// Font colour (window text, text and button text).
void SetCorFonte(QWidget *pWidget, const QColor &pCor);
QColor CorFonte(const QWidget *pWidget);
// A font colour that is black or the desktop's window-text colour is the
// default one; it becomes CorFont. Any other designed colour stays.
bool CorFontePadrao(const QWidget *pWidget);
void SubstituirCorFontePadrao(QWidget *pWidget, const TCoresSistema &pCores);

// Font settings; a name the machine lacks falls back to a present family.
void SetNomeFonte(QWidget *pWidget, const QString &pNome);
void SetTamanhoFonte(QWidget *pWidget, int pPontos);
void SetNegrito(QWidget *pWidget, bool pNegrito);
void SemEstiloFonte(QWidget *pWidget);

// The frame settings: set one, then render them all.
void SetMoldura(QWidget *pWidget, const char *pPropriedade, const QVariant &pValor);
void AplicarMoldura(QWidget *pWidget);

// A button painted in its "Color" with its font colours, flat or not: Qt's
// flat buttons paint no face, the original's kept their colour.
void AplicarBotao(QWidget *pBotao);

// The list icon of a multi-value search edit (Tag 13), created once.
void CriarIconeListaEdit(QWidget *pEdit);

} // namespace TEstiloControle
