#pragma once
// The dashboard theme's error and warning dialog: a card with a coloured
// side bar, a large icon and title, the message, a subtitle, a copy link and
// "Confirmar"; "Correção Automática" when the error shows a repairable
// failure. GetInstance frees the previous dialog and makes a fresh one for
// every message.

#include "ui/dialogs/TModal.h"
#include "ui/dialogs/T_ExceptionCorrecaoAut.h"

#include <exception>
#include <memory>

class QLabel;
class QPushButton;
class TCartaoDashboard;

class Tf_ExceptionDashboard2 : public TModal
{
    Q_OBJECT
public:
    static Tf_ExceptionDashboard2 *GetInstance();
    ~Tf_ExceptionDashboard2() override;

    void SetException(const std::exception &E);
    void SetAviso(const QString &pAviso, const QString &pTitulo);
    void SetError(const QString &pAviso, const QString &pTitulo);

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Lbl_CopiarClick();
    void Btn_CorrecaoAutClick();

    TCartaoDashboard &Cartao() const { return *FCartao; }
    QLabel *Lbl_Copiar = nullptr;
    QPushButton *Btn_Fechar = nullptr;
    QPushButton *Btn_CorrecaoAut = nullptr;
    TTpException FTipoException = TTpException::TTpExcpt_Generator;

    // Tests replace the modal run to look at the dialog.
    static std::function<int(QDialog *)> &Executar();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Tf_ExceptionDashboard2();
    void Mostrar(const QString &pTexto, const QString &pTitulo, const QString &pSubTitulo);
    void FormShow(QObject *);

    std::unique_ptr<TCartaoDashboard> FCartao;
};
