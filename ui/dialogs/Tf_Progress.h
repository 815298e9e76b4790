#pragma once
// Progress of long operations. Tf_Progress is the facade callers create; it
// owns the progress window of the layout (the touch kit may register its own
// window for the FireMonkey-touch layout, else the classic one is used) and
// turns the window's cancel into its own OnCancel with itself as sender.
// Every show, hide and progress step processes pending events so the window
// paints and the cancel button answers during the caller's loop.

#include "core/types/Eventos.h"
#include "ui/dialogs/TModal.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class TProgressGiratorio;
class TProgressPercentual;

class Tf_ProgressVCL : public TModal
{
    Q_OBJECT
public:
    explicit Tf_ProgressVCL(QWidget *parent = nullptr);

    // Virtual so that the touch layout's window (registered through
    // Tf_Progress::FabricaFMX) can show the same state its own way.
    virtual QString Titulo() const;
    virtual void SetTitulo(const QString &pTitulo);
    virtual QString Mensagem() const;
    virtual void SetMensagem(const QString &pMensagem);
    virtual bool ButtonCancelar() const;
    virtual void SetButtonCancelar(bool pVisivel);
    virtual bool ProgressBarVisivel() const;
    virtual void SetProgressBarVisivel(bool pVisivel);
    TAbsCancelEvent OnCancel;

    virtual void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    // Whole percent a step shows: pPos of pMax, 0 for a maximum below 1,
    // clamped to 0..100.
    static int Percentual(int pPos, int pMax);

    virtual void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_CancelarClick();

    QWidget *Pnl_GeralNovo = nullptr;
    QWidget *Pnl_CancelarNovo = nullptr;
    QLabel *Lbl_Titulo = nullptr;
    QLabel *Lbl_Status = nullptr;
    TProgressGiratorio *ProgressFixo = nullptr;
    TProgressPercentual *ProgressDinamico = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

private:
    void Ajustar();
    void Exibicao(QObject *);
    void DispararCancelar();
};

class Tf_Progress : public QObject
{
    Q_OBJECT
public:
    explicit Tf_Progress(QObject *AOwner = nullptr);
    ~Tf_Progress() override;

    QString Titulo() const;
    void SetTitulo(const QString &pTitulo);
    QString Mensagem() const;
    void SetMensagem(const QString &pMensagem);
    bool ButtonCancelar() const;
    void SetButtonCancelar(bool pVisivel);
    bool ProgressBarVisivel() const;
    void SetProgressBarVisivel(bool pVisivel);
    bool Showing() const;
    bool Visible() const { return Showing(); }
    void SetVisible(bool pVisivel);
    TAbsCancelEvent OnCancel;

    void Show();
    void Hide();
    void Close();
    // A TAbsProgressEvent: hand it to a business object as its progress event.
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    TAbsProgressEvent ProgressEvent();

    bool UsaFMX() const { return FUsaFMX; }
    Tf_ProgressVCL *Janela() const { return FProgress.get(); }

    // The window of the FireMonkey-touch layout, registered by the touch kit;
    // empty: the classic window serves that layout too.
    static std::function<Tf_ProgressVCL *()> &FabricaFMX();

private:
    std::unique_ptr<Tf_ProgressVCL> FProgress;
    bool FUsaFMX = false;
};
