#pragma once
// The always-on-top input dialogs of the general class: a business
// operation asks the user for one value (a reason, an observation, an
// access key, a quantity). Each call builds its dialog, shows it modally
// over every other window and frees it, so no state survives a call.
//
// "Query" members return true when the user confirmed and then write the
// text into Value; on cancel Value is left unchanged. "Box" members return
// the text, or the default when the user cancelled.
//
// Families: the classic dialogs sized in dialog units from the form font
// (text, date, date and time), the touch dialogs in pixels, and the
// forward to the touch-keyboard dialog of the touch layout.

#include <QIcon>
#include <QString>

#include <functional>

class QDialog;
class QObject;

class TPF_GeralEntrada
{
public:
    TPF_GeralEntrada() = delete;

    using TNotify = std::function<void(QObject *Sender)>;

    static bool InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                    bool pUpperCase = false, bool pNumeric = false,
                                    const QString &pButtonOK = QString(), const QString &pButtonCancel = QString(),
                                    int AMaxInputLength = 0);
    static QString InputBoxStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                     bool pUpperCase = false);
    static QString InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                           bool pUpperCase, bool pNumeric, const QString &pOk,
                                           const QString &pCancel);
    // pValidacao runs when the date edit is left (the caller's check).
    static bool InputQueryDataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                        TNotify pValidacao = {});
    static QString InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                         TNotify pValidacao = {});
    static bool InputQueryDataHoraStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                            TNotify pValidacao = {});
    static bool InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    static QString InputBoxStayOnTopTouch(const QString &ACaption, const QString &APrompt, const QString &ADefault);
    static bool InputQueryNumericStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    // Hands every argument to the touch-keyboard dialog (InputQueryFMX).
    static bool InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
                                            bool pUpperCase = false, bool pNumeric = false,
                                            const QString &pButtonOK = QString(),
                                            const QString &pButtonCancel = QString(), int AMaxInputLength = 0);
    static QString InputBoxStayOnTopFMX(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                        bool pUpperCase = false);

    // Handlers the dialogs attach (usable on other edits too).
    // Every key but backspace and the digits is swallowed.
    static void OnKeyPressNumeric(QObject *Sender, QChar &Key);
    // A text with anything but digits is cleared.
    static void OnExitNumeric(QObject *Sender);
    // The sender's form closes with OK / Cancel.
    static void ConfirmarClick(QObject *Sender);
    static void CancelarClick(QObject *Sender);

    // Shows a built dialog modally and returns its result (tests replace it
    // to answer without a person; the dialog is freed by the caller).
    static std::function<int(QDialog &pDialogo)> Executar;
    // The touch-keyboard dialog (InputQueryFMX.Execute), installed by the
    // touch layout; until then the forward raises
    // TExceptionRecursoNaoDisponivel.
    using TInputQueryFMX =
        std::function<bool(const QString &ACaption, const QString &APrompt, QString &Value, bool pUpperCase,
                           bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel, int AMaxInputLength)>;
    static TInputQueryFMX InputQueryFMX;
    // The touch keyboard's icon set by index (GetKeyBoardIcons); empty
    // icons until the touch layout installs it.
    static std::function<QIcon(int pIndice)> IconeTeclado;

    // The classic dialogs' dialog units: the average width of the 52 letters
    // and their height in the dialog's font; MulDiv rounds to nearest.
    static int LarguraMedia(const QFont &pFonte);
    static int AlturaMedia(const QFont &pFonte);
    static int MulDiv(int a, int b, int c);
    // The width factor of a prompt of that length (4, 3, 2 or 1).
    static int FatorLargura(int pTamanhoPrompt);
};
