#pragma once
// The fixed-choice picker of the touch layout: numbered rows over the whole
// screen, chosen by a touch, the arrow keys and Enter, or a keypad digit
// when there are at most nine rows. Execute returns the chosen position or
// -1. The classic picker hands over to it in the touch layout
// (RegistrarConsultaTipoFMX). Main thread only.

#include "ui/touch/TDialogoModalFMX.h"

#include <QStringList>

class TConsultaTipoFMXAdapter;
class TKelvorFMXListView;

class TfOtr_ConsultaTipoFMX : public TDialogoModalFMX
{
public:
    explicit TfOtr_ConsultaTipoFMX(QWidget *pParent = nullptr);
    ~TfOtr_ConsultaTipoFMX() override;

    void AssignItems(const QStringList &pItems);
    // Shows the picker (the caption is the title): the chosen position, -1
    // when cancelled or empty.
    int Execute(int pWidth);
    int ItemIndex() const { return FItemIndex; }
    void SelecionarItem(int pPosicao);
    void FormKeyDown(quint16 &Key);

    // Content width (480..) and list height (68 a row + 180, cut to the work
    // area minus 40) for Execute.
    static int LarguraConteudo(int pWidth);
    static int AlturaLista(int pItens, int pAlturaTrabalho);

    // Makes it the classic picker's touch-layout hand-over.
    static void RegistrarConsultaTipoFMX();
    // Runs with each picker just before it is shown (tests answer it).
    static std::function<void(TfOtr_ConsultaTipoFMX *)> &AoExibir();
    // The picker that exists now (nullptr when none).
    static TfOtr_ConsultaTipoFMX *Atual();

    TLinearLayout *Ll_Titulo;
    TTextView *Txt_Titulo;
    TKelvorFMXListView *ListBox_Principal;
    TTextView *Txt_Dica;
    TButtonView *Btn_Cancelar;

protected:
    void DimensionarTexto() override {}
    void showEvent(QShowEvent *e) override;

private:
    void ItemTocado(int pPosicao);
    bool ModoTouch() const;

    TConsultaTipoFMXAdapter *FAdapter;
    int FItemIndex = -1;
    QStringList FItems;
};
