#pragma once
// A full-screen touch dialog that edits text, with a retractable on-screen
// keyboard panel at the right of its editor card and a 40-wide tab that
// brings the panel back. Whether the panel is shown is remembered per
// machine ("UtilizaTecladoTouch.ini" in the product folder). A dialog
// builds its content, then calls Loaded(), which places the panel and the
// tab beside the card (CardEditorTeclado) inside its container
// (ContainerTeclado, a view group with a horizontal box layout).

#include "ui/touch/TModalFullScreenFMX.h"

class QSpacerItem;

class TModalTecladoTouchRetratilFMX : public TModalFullScreenFMX
{
public:
    explicit TModalTecladoTouchRetratilFMX(QWidget *pParent = nullptr);

    // Available: the panel follows the stored choice; unavailable: panel and
    // tab hidden. Ignored before Loaded.
    void DefinirTecladoDisponivel(bool ADisponivel);
    // Shows (stores true) or hides (stores false) the panel.
    void ExpandirTeclado();
    void RetrairTeclado();
    bool TecladoVisivel() const { return FTecladoVisivel; }

    // The stored choice: true unless the setting file says otherwise.
    static bool LerUtilizaTeclado();
    static void GravarUtilizaTeclado(bool pUtiliza);
    static QString ArquivoUtilizaTeclado();

    // The card's left and right margins (5/5 beside the panel, 140/100 with
    // only the tab).
    int MargemEsquerdaCard() const;
    int MargemDireitaCard() const;

    TButtonView *FBtn_ExibirTeclado = nullptr;
    TButtonView *FBtn_OcultarTeclado = nullptr;
    QWidget *FKeyboardFrame = nullptr;
    TViewGroup *FVw_AbaTeclado = nullptr;
    TViewGroup *FVw_Teclado = nullptr;
    TViewGroup *FVw_TecladoCabecalho = nullptr;

protected:
    virtual QWidget *CardEditorTeclado() const = 0;
    virtual TViewGroup *ContainerTeclado() const = 0;
    // The keyboard inside the panel: the on-screen keyboard frame.
    virtual QWidget *CriarFrameTeclado(QWidget *pPainel);

    void Loaded();
    void AoConcluirAbertura() override;
    void AoIniciarFechamento() override;

private:
    void InicializarTeclado();
    void CriarPainelTeclado(int pIndice);
    void CriarAbaTeclado(int pIndice);
    void AplicarEstadoTeclado(bool pVisivel);
    void SetMargensCard(int pEsquerda, int pDireita);

    QWidget *FEditorCard = nullptr;
    TViewGroup *FTecladoContainer = nullptr;
    QSpacerItem *FMargemEsquerda = nullptr;
    QSpacerItem *FMargemDireita = nullptr;
    bool FTecladoDisponivel = false;
    bool FTecladoInicializado = false;
    bool FTecladoVisivel = false;
};
