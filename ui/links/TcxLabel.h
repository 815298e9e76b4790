#pragma once
// The label the framework's companion icons are made of: a small clickable
// label showing one icon glyph (a code point of the icon font) with a
// style colour behind it. Glyphs come from the shared icon glyph table, so
// a machine without the icon font still shows a readable sign.

#include "platform/widgets/TControlesDados.h"
#include "ui/TIconesFonte.h"

#include <QPointer>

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

    // Shows and enables the icon with pControle from now on (its companion
    // control: hiding or disabling the control does the same to the icon).
    void Seguir(QWidget *pControle);
    QWidget *Seguido() const { return FSeguido; }

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    char32_t FGlyph = 0;
    QColor FStyleColor;
    QWidget *FAncora = nullptr;
    TRegraPosicao FRegra;
    QPointer<QWidget> FSeguido;
};

// The code points the framework's icons show.
namespace TGlifos {
constexpr char32_t Calendario = TIconesFonte::Calendario;
constexpr char32_t CalendarioParametros = TIconesFonte::CalendarioParametros;
constexpr char32_t Celular = TIconesFonte::Celular;
constexpr char32_t Lista = TIconesFonte::Lista;
constexpr char32_t Borracha = TIconesFonte::Borracha;
constexpr char32_t Copiar = TIconesFonte::Copiar;
constexpr char32_t Analise = TIconesFonte::Analise;
constexpr char32_t Pesquisar = TIconesFonte::Pesquisar;
} // namespace TGlifos
