#pragma once
// The bases of the system's dialogs. TModalEscurecer dims the main window
// while the dialog is on screen (dashboard theme only, and only the first
// dialog of a stack dims it) and chains the show and close handlers that a
// descendant sets; TModal is a frameless dialog with a drop shadow.
//
// A descendant puts its own show and close behaviour in OnShow and OnClose;
// FormShow and FormClose run them with the dimming around them. Errors of
// the show handler: EAbort is silent, TExceptionPDVMsg passes unchanged, any
// other error is raised again, its message prefixed with
// "Erro no "onShow" da tela :" (a foreign one as TExceptionErroInterno). When the show happens through Qt's own
// showEvent, such an error goes to the application's exception handler.

#include <QDialog>

#include <functional>

class TModalEscurecer : public QDialog
{
    Q_OBJECT
public:
    explicit TModalEscurecer(QWidget *parent = nullptr);
    ~TModalEscurecer() override;

    using TShowEvent = std::function<void(QObject *Sender)>;
    using TCloseEvent = std::function<void(QObject *Sender, int &Action)>;
    TShowEvent OnShow;
    TCloseEvent OnClose;

    virtual void FormShow(QObject *Sender);
    virtual void FormClose(QObject *Sender, int &Action);

    bool Escureceu() const { return FEscureceu; }
    bool Aberto() const { return FAberto; }

    // Where the show step lets the link labels follow the modal state;
    // replaceable (nothing by default).
    static std::function<void(QWidget *pForm)> &MultLinksInModal();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

    bool FDesabilitarEscurecimento = false;
    bool FHabilitarOverlayClicavel = false;

private:
    void Desescurecer();

    bool FEscureceu = false;
    bool FAberto = false;
};

class TModal : public TModalEscurecer
{
    Q_OBJECT
public:
    explicit TModal(QWidget *parent = nullptr);

protected:
    int GetLarguraBorda() const;
    int GetAlturaTitulo() const;
};

// An item-choice dialog that reports its outcome through callbacks.
class T_DialogBaseClass
{
public:
    using TOnConfirmar = std::function<void(int pIndice)>;
    using TOnCancelar = std::function<void()>;
    virtual ~T_DialogBaseClass() = default;
    // Calls pOnConfirmar with the zero-based index of the chosen item (never
    // negative), or pOnCancelar; either may be empty.
    virtual void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar) = 0;
};
