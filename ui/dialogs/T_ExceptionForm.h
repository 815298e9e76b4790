#pragma once
// The classic layout's error and warning window, built at run time: caption,
// a subtitle line, a coloured read-only text box, "&Fechar", and the
// "Correção Automática" button when the error shows a repairable failure.
// Lives for one call: the caller creates it, fills it (which shows it
// modally) and frees it; the window goes with it.

#include "ui/dialogs/T_ExceptionCorrecaoAut.h"

#include <QObject>

#include <exception>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class T_ExceptionForm : public QObject
{
    Q_OBJECT
public:
    explicit T_ExceptionForm(QObject *AOwner = nullptr);
    ~T_ExceptionForm() override;

    void SetException(const std::exception &E);
    // Caption "Aviso", no subtitle.
    void SetAviso(const QString &pAviso);
    // The window becomes a child of pParent (a notice inside a panel).
    void SetParentForm(QWidget *pParent);

    QDialog *FFrm = nullptr;
    QLabel *FLbl_Subtitulo = nullptr;
    QPushButton *FBtn_Fechar = nullptr;
    QPushButton *FBtn_CorrecaoAut = nullptr;
    QPlainTextEdit *FMm_Mensagem = nullptr;
    TTpException FTipoException = TTpException::TTpExcpt_Generator;

    // The window and its texts are ready; the next call shows it. Tests
    // replace the modal run to look at the window.
    static std::function<int(QDialog *)> &Executar();

private:
    void Mostrar(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);
};
