#pragma once
// The label the framework's companion icons are made of: a small clickable
// label showing one icon glyph (a code point of the icon font) with a
// style colour behind it. Until the shared glyph table arrives the glyphs
// the framework uses are painted as simple shapes; any other code point is
// drawn as text.

#include "platform/widgets/TControlesDados.h"

#include <functional>

class TcxLabel : public TLabel
{
    Q_OBJECT
public:
    explicit TcxLabel(QWidget *parent = nullptr);

    // The icon's code point (0: the label's own text is shown).
    char32_t Glyph() const { return FGlyph; }
    void SetGlyph(char32_t pGlyph);
    // The colour behind the icon (its "style colour"); invalid: transparent.
    QColor StyleColor() const { return FStyleColor; }
    void SetStyleColor(const QColor &pCor);

    // Keeps the icon placed by pRegra beside pControle whenever the
    // control moves or is resized (layouts place controls after styling).
    using TRegraPosicao = std::function<QRect(const QWidget &pControle)>;
    void Ancorar(QWidget *pControle, TRegraPosicao pRegra);
    void Reposicionar();

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    char32_t FGlyph = 0;
    QColor FStyleColor;
    QWidget *FAncora = nullptr;
    TRegraPosicao FRegra;
};

// The code points the framework's icons show.
namespace TGlifos {
constexpr char32_t Calendario = 0xF073;
constexpr char32_t CalendarioParametros = 0xF334;
constexpr char32_t Lista = 0xF4B2;
constexpr char32_t Borracha = 0xF12D;
constexpr char32_t Copiar = 0xF0C5;
} // namespace TGlifos
