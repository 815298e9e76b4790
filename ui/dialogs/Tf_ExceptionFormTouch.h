#pragma once
// The touch layout's error and warning dialog (classic widgets): a caption,
// a bold subtitle, a large read-only text box and a big "Fechar" button.
// GetInstance frees the previous dialog and makes a fresh one.

#include "ui/dialogs/TModal.h"

#include <exception>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tf_ExceptionFormTouch : public TModal
{
    Q_OBJECT
public:
    static Tf_ExceptionFormTouch *GetInstance();

    void SetException(const std::exception &E);
    void SetAviso(const QString &pAviso, const QString &pTitulo);

    QLabel *Lbl_Subtitulo = nullptr;
    QPlainTextEdit *Mm_Mensagem = nullptr;
    QPushButton *Btn_Fechar = nullptr;

    static std::function<int(QDialog *)> &Executar();

private:
    Tf_ExceptionFormTouch();
    void Mostrar(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);
};
