#pragma once
// The toast of the touch layout: a white strip with a coloured stripe on
// the left, near the bottom of the main window's screen, that closes by
// itself after its time (6 s unless told otherwise) or when its close glyph
// is clicked. Several toasts stack upwards 60 px apart; a closed toast's
// window is kept and reused by the next one.

#include "platform/fmx/TFmxControles.h"

#include <memory>

class TTemporizador;

class Tf_ToastFMX : public TFmxForm
{
public:
    static constexpr int TempoPadrao = 6000;
    static constexpr int Altura = 50;
    static constexpr int Passo = 60;
    static constexpr char16_t GlyphFechar = 0xF00D;

    // A hidden toast to reuse, else a new one.
    static Tf_ToastFMX *GetInstance();
    // Every toast window (visible or waiting for reuse).
    static QList<Tf_ToastFMX *> Toasts();

    // Shows pAviso (carriage returns as spaces, line feeds dropped) for
    // pTimer ms (0 or less: the window's current time).
    void SetAviso(const QString &pAviso, int pTimer = 0);
    // The time-out: every toast closes when the main window is minimised,
    // else this one.
    void TempoEsgotado();
    // Closes: the timer stops and the window hides for reuse.
    void Fechar();
    TTemporizador &Timer() const { return *FTimer; }

    TFmxView *Lyt_Root;
    TRectangle *Rec_Background;
    TRectangle *Rec_Lateral;
    TTextView *Txt_Mensagem;
    TButtonView *Txt_Fechar;

    ~Tf_ToastFMX() override;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    Tf_ToastFMX();
    void Posicionar();

    std::unique_ptr<TTemporizador> FTimer;
    int FIntervalo = TempoPadrao;
};
