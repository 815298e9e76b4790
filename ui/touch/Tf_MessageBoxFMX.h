#pragma once
// The yes/no message box of the touch layout: a title, the text in a
// scrolling area sized from its length, and the buttons "Não" and "Sim".
// Enter and "Sim" answer 6; Escape, "Não" and closing the window answer 7.

#include "ui/touch/TDialogoModalFMX.h"

class Tf_MessageBoxFMX : public TDialogoModalFMX
{
public:
    // A fresh instance; the previous ones are destroyed unless still showing.
    static Tf_MessageBoxFMX *GetInstance();
    // The current instance (nullptr when none).
    static Tf_MessageBoxFMX *Instancia();

    // Shows the box modally: 6 "Sim", 7 "Não".
    int SetMessageBox(const QString &pText, const QString &pCaption);
    // Fills the texts without showing (SetMessageBox's first step).
    void Preencher(const QString &pText, const QString &pCaption);

    // The text height for a text of pCaracteres characters.
    static int AlturaTexto(int pCaracteres);

    TLinearLayout *Ll_Titulo;
    TTextView *TxtVw_Titulo;
    TVertScrollView *VertScrollView1;
    TTextView *TxtVw_Conteudo;
    TLinearLayout *Ll_Botoes;
    TButtonView *Btn_Nao;
    TButtonView *Btn_Sim;

    ~Tf_MessageBoxFMX() override;

protected:
    void DimensionarTexto() override;

private:
    friend class TInstanciasFMX<Tf_MessageBoxFMX>;
    explicit Tf_MessageBoxFMX(QWidget *pParent = nullptr);
};
