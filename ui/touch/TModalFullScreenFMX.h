#pragma once
// The full-screen touch dialogs: the dialog's content (the child named by
// NomeConteudoAnimado) is wrapped in a host that slides in from the right
// edge over a translucent veil when shown and slides out to the right when
// closed. Visual effects are off while a slide runs (shadows make it
// stutter). The end of the slide-out gives the one result of the close:
// the modal result, or OnCloseRequest for dialogs that decide themselves.
// Main thread only.

#include "platform/fmx/TFmxControles.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QGraphicsEffect;
class QPropertyAnimation;
class TTemporizador;

using TModalFullScreenFMXCloseRequest = std::function<void(QObject *Sender, int AModalResult)>;

class TModalFullScreenFMX : public TFmxForm
{
public:
    explicit TModalFullScreenFMX(QWidget *pParent = nullptr);
    ~TModalFullScreenFMX() override;

    // Slide durations in milliseconds (0: the slide ends at once).
    static int DuracaoAbertura;
    static int DuracaoFechamento;

    // Closes with the slide-out; a second call during the slide is ignored.
    void FecharComAnimacao(int AModalResult);
    TModalFullScreenFMXCloseRequest OnCloseRequest;

    bool FechandoComAnimacao() const { return FClosingWithAnimation; }
    // The veil painted over the screen below (ARGB).
    TAlphaColor Preenchimento() const { return FPreenchimento; }
    QWidget *AnimationHost();
    QPropertyAnimation *OpenAnimation() const { return FOpenAnimation; }
    QPropertyAnimation *CloseAnimation() const { return FCloseAnimation; }
    TTemporizador *OpenAnimationTimer() const { return FOpenAnimationTimer.get(); }

protected:
    virtual void AoConcluirAbertura() {}
    virtual void AoIniciarFechamento() {}
    virtual void SolicitarFechamento(int AModalResult);
    virtual QString NomeConteudoAnimado() const { return QStringLiteral("ScaledLayout1"); }
    virtual void FormShow(QObject *Sender);

    void SetPreenchimento(TAlphaColor pCor);

    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QWidget *FindAnimatedContent();
    void PrepareAnimationHost();
    void CreateAnimations();
    void FitToScreen();
    void StartOpenAnimation();
    void OpenAnimationFinish();
    void StartCloseAnimation();
    void CloseAnimationFinish();
    void Deslizar(QPropertyAnimation *pAnimacao, int pParaX, int pDuracao);
    void DisableEffects();
    void RestoreEffects();
    void StopAnimations();

    QPointer<QWidget> FAnimatedContent;
    QWidget *FAnimationHost = nullptr;
    QPropertyAnimation *FOpenAnimation = nullptr;
    QPropertyAnimation *FCloseAnimation = nullptr;
    std::unique_ptr<TTemporizador> FOpenAnimationTimer;
    int FCloseModalResult = 0;
    bool FClosingWithAnimation = false;
    QList<QPointer<QGraphicsEffect>> FDisabledEffects;
    TAlphaColor FPreenchimento;
};
