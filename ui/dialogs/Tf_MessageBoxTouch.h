#pragma once
// The touch layout's yes/no message box (classic widgets) with two large
// buttons: "Sim" answers 6, "Não" 7. One instance serves the whole program.

#include "ui/dialogs/TModal.h"

class QLabel;
class QPushButton;

class Tf_MessageBoxTouch : public TModal
{
    Q_OBJECT
public:
    static Tf_MessageBoxTouch *GetInstance();
    int SetMessageBox(const QString &pText, const QString &pCaption);
    // The height for a text: 188, plus 20 for every 42 characters past the
    // second full 42.
    static int AlturaPara(const QString &pText);

    QLabel *Img_Icone = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QPushButton *Btn_Nao = nullptr;
    QPushButton *Btn_Sim = nullptr;

    static std::function<int(QDialog *)> &Executar();

private:
    Tf_MessageBoxTouch();
};
