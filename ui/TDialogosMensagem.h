#pragma once
// The dialogs the message facades (TPF_Mensagem and its dashboard and touch
// siblings) hand their texts to, one replaceable runner per dialog, so that
// tests and the scripted session can answer them without a person.
//
// Answers use the Windows numbers in every layout: 1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 6 Yes, 7 No. MessageBox flags are the Windows ones (the
// button set in the low nibble, 16/32/48/64 the icon, 256/512 the second or
// third button as the default).
//
// The runners show the system's own dialogs of each layout: ui/dialogs for the
// classic, dashboard and touch layouts (the classic message box and the
// long-text window are plain Qt dialogs), ui/touch for the FireMonkey-touch
// layout.

#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;

struct TDialogosMensagem
{
    using TCaixa = std::function<int(const QString &pTexto, const QString &pTitulo)>;
    using TAviso = std::function<void(const QString &pTexto, const QString &pTitulo)>;
    using TExcecao = std::function<void(QObject *Sender, const std::exception &E)>;
    using TToast = std::function<void(const QString &pTexto, int pTimer)>;

    // Classic layout.
    std::function<int(const QString &pTexto, const QString &pTitulo, int pFlags)> MessageBox;
    TAviso Aviso;                                                          // notice window
    std::function<void(QWidget *pParent, const QString &pTexto)> AvisoEmbutido; // notice inside a panel
    TExcecao Excecao;                                                      // error window
    std::function<void(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange)> AvisoForm;
    TToast Toast;

    // Dashboard layout.
    TAviso AvisoDashboard;
    std::function<bool(const QString &pTexto, const QString &pTitulo, bool pDefaultYes)> ConfirmacaoDashboard;
    TAviso ErroDashboard;
    // 4 "Repetir", 5 "Ignorar", 2 "Cancelar".
    std::function<int(const QString &pTexto, const QString &pTitulo, bool pDefaultYes)> TriConfirmacaoDashboard;
    TExcecao ExcecaoDashboard;

    // Touch and FireMonkey-touch layouts.
    TCaixa MessageBoxTouch;
    TCaixa MessageBoxFMX;
    TAviso AvisoTouch;
    TAviso AvisoFMX;
    TExcecao ExcecaoTouch;
    TExcecao ExcecaoFMX;
    TToast ToastFMX;

    // The runners in use (the process's; tests replace single members).
    static TDialogosMensagem &Atuais();
    // The dialogs described above.
    static TDialogosMensagem Padrao();

    // The answer numbers.
    static constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
    // The flags the facades pass.
    static constexpr int MB_OK = 0, MB_YESNO = 4, MB_ICONERROR = 16, MB_ICONQUESTION = 32, MB_DEFBUTTON2 = 256;
    // The answer of each button of a flag set, in order (e.g. MB_YESNO: 6, 7).
    static QList<int> Respostas(int pFlags);
    // The button a flag set makes the default (its answer number).
    static int RespostaPadrao(int pFlags);
    // The toast's own display time when the caller passes 0.
    static constexpr int ToastTempoPadrao = 6000;
};
