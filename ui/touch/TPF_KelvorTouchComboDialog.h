#pragma once
// The pick lists of the touch combo boxes: the dialog object a combo box
// holds (the touch styling attaches one titled "Selecione uma Opção") and
// the full-screen list it opens. Main thread only.

#include "ui/dialogs/TModal.h"
#include "ui/touch/TDialogoModalFMX.h"

#include <QStringList>

class TKelvorFMXListView;
class TKelvorTouchComboAdapter;

class TPF_KelvorTouchComboDialog : public T_DialogBaseClass
{
public:
    explicit TPF_KelvorTouchComboDialog(const QString &ATitle) : FTitle(ATitle) {}
    // Opens a TfOtr_KelvorTouchComboDialogFMX for the call and frees it.
    void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar) override;
    const QString &Title() const { return FTitle; }

    // Runs with each pick list just before it is shown (tests answer it).
    static std::function<void(class TfOtr_KelvorTouchComboDialogFMX *)> &AoExibir();

private:
    QString FTitle;
};

class TfOtr_KelvorTouchComboDialogFMX : public TDialogoModalFMX
{
public:
    explicit TfOtr_KelvorTouchComboDialogFMX(QWidget *pParent = nullptr);
    ~TfOtr_KelvorTouchComboDialogFMX() override;

    // Shows the list modally; a touched row calls AOnConfirmar with its
    // position, anything else AOnCancelar.
    void Execute(const QString &ATitle, const QStringList &AItems, T_DialogBaseClass::TOnConfirmar AOnConfirmar,
                 T_DialogBaseClass::TOnCancelar AOnCancelar);
    // A touch on row pPosicao.
    void SelecionarItem(int pPosicao);
    int SelectedIndex() const { return FSelectedIndex; }
    // The card's height for pItens rows within a client pAlturaCliente high.
    static int AlturaDialogo(int pItens, int pAlturaCliente);

    TLinearLayout *Ll_Cabecalho;
    TTextView *Txt_Titulo;
    TButtonView *Btn_Cancelar;
    TKelvorFMXListView *Vw_Itens;

protected:
    void DimensionarTexto() override;

private:
    QStringList FItems;
    int FSelectedIndex = -1;
    TKelvorTouchComboAdapter *FAdapter;
};
