#pragma once
// The base of the two modal touch dialogs: a borderless, stay-on-top window
// over the whole screen, a black backdrop that fades to 46% and a white
// card in the middle that fades in and out. The first answer wins: once
// closing has started, further answers (keys, buttons, a second close
// request) change nothing; the window's own close request (Alt+F4) starts
// the closing with the default answer. Main thread only.

#include "platform/fmx/TFmxControles.h"

#include <QList>
#include <QPointer>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;

// The instances of one dialog class. A new one frees the others, except a
// dialog still showing: a dialog opened from a handler of another (a notice
// from the error dialog's correction button) must not free the one whose
// handler is running.
template <class T>
class TInstanciasFMX
{
public:
    T *Nova()
    {
        const QList<QPointer<T>> anteriores = FLista;
        for (const QPointer<T> &p : anteriores)
            if (p && !p->isVisible())
                delete p.data();
        FLista.removeIf([](const QPointer<T> &p) { return p.isNull(); });
        FLista.append(new T);
        return FLista.last();
    }
    // The newest instance (nullptr when none).
    T *Atual() const
    {
        for (auto it = FLista.crbegin(); it != FLista.crend(); ++it)
            if (*it)
                return it->data();
        return nullptr;
    }

private:
    QList<QPointer<T>> FLista;
};

class TDialogoModalFMX : public TFmxForm
{
public:
    // Whether the fades run (false: they end at once; for scripted runs).
    static bool Animar;

    int Resposta() const { return FResult; }
    bool Fechando() const { return FClosing; }
    // Starts the closing with pResposta (ignored while closing).
    void Responder(int pResposta);
    // What the end of the fade-out does: the modal loop ends with the answer.
    void ConcluirFechamento();

    TFmxView *Vw_BlackBackground;
    TLinearLayout *Ll_Content;

protected:
    TDialogoModalFMX(int pRespostaPadrao, QWidget *pParent);
    // Bounds to the whole primary screen.
    void CobrirTela();
    // Runs the fades in: what showing the dialog does.
    void Abrir();
    // The card's text area is sized here, before the fades.
    virtual void DimensionarTexto() = 0;
    // Sizes a text area: as wide as its text up to pLarguraMaxima, at least
    // pEstimativa high (the label) and as high as the wrapped text needs up
    // to pAlturaMaxima (the area, which scrolls the rest).
    static void DimensionarAreaTexto(TVertScrollView *pArea, TTextView *pTexto, int pLarguraMaxima, int pEstimativa,
                                     int pAlturaMaxima);

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void Fade(QGraphicsOpacityEffect *pEfeito, qreal pDe, qreal pPara, int pDuracao, QParallelAnimationGroup *pGrupo);

    const int FRespostaPadrao;
    int FResult;
    bool FClosing = false;
    bool FConcluido = false;
    QGraphicsOpacityEffect *FOpacidadeFundo;
    QGraphicsOpacityEffect *FOpacidadeCartao;
};
