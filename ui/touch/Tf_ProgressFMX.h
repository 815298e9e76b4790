#pragma once
// The progress window of the touch layout: a borderless, always-on-top
// window over the main monitor's work area, a dark veil and a white card
// with the title, a ring with the percentage (or a spinner for work of no
// measurable size), the message and an optional cancel button. The
// progress facade creates it (Tf_Progress::FabricaFMX, installed by
// RegistrarProgressFMX) and forwards every call; closing only hides it.

#include "ui/dialogs/Tf_Progress.h"

struct TCoresSistema;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class TFmxView;
class TLinearLayout;
class TTextView;
class TButtonView;
class TVertScrollView;

class Tf_ProgressFMX : public Tf_ProgressVCL
{
public:
    explicit Tf_ProgressFMX(QWidget *pParent = nullptr);

    QString Titulo() const override;
    void SetTitulo(const QString &pTitulo) override;
    QString Mensagem() const override;
    void SetMensagem(const QString &pMensagem) override;
    bool ButtonCancelar() const override;
    void SetButtonCancelar(bool pVisivel) override;
    bool ProgressBarVisivel() const override { return FProgressBarVisivel; }
    void SetProgressBarVisivel(bool pVisivel) override;
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void Btn_CancelarFMXClick();

    // Whole percent of pPos in pMax, halves to even, 0..100 (0 for a
    // maximum below 1).
    static int PercentualArredondado(int pPos, int pMax);
    // The message label's height: 27 per line (line breaks or about 48
    // characters a line), at least 54; its area scrolls above 156.
    static int AlturaMensagem(const QString &pMensagem);
    // Whether the theme record holds colours (all zero before a login).
    static bool TemaCarregado(const TCoresSistema &pTema);

    // Installs this window in the progress facade for the touch layout.
    static void RegistrarProgressFMX();

    QWidget *Lyt_Root;
    TFmxView *Vw_BlackBackground;
    TLinearLayout *Ll_Content;
    TLinearLayout *Ll_Titulo;
    TTextView *Txt_Titulo;
    QWidget *Lyt_Indicador;
    TProgressPercentual *Prg_Determinado;
    TTextView *Txt_Percentual;
    TProgressGiratorio *Ani_Indeterminado;
    TVertScrollView *Vsv_Mensagem;
    TTextView *Txt_Mensagem;
    TLinearLayout *Ll_Botoes;
    TButtonView *Btn_Cancelar;
    QPropertyAnimation *Fa_BackGroundIn;
    QPropertyAnimation *Fa_ContentIn;

private:
    void FormShow();
    void AplicarCores();
    void CobrirMonitor();
    void AjustarAlturaMensagem();
    void AtualizarIndicador();
    void DispararCancelamento();

    bool FProgressBarVisivel = true;
};
