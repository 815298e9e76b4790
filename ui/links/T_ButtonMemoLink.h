#pragma once
// The icon links in the bottom right corner of every multi-line text field:
// an eye that opens the text in a large viewer, a magnifier that searches
// the stored standard observations (through the process's memo search
// hook) and, on fields that take several search values, an information
// icon whose hover window explains the syntax. The memo is wrapped in a
// panel that hosts the links. A form gets its links once: shortly after
// its styling, or at once when the form framework completes a form it
// creates. A per-form state ("PFMemoLinkState") keeps the links by name.
//
// Memo tags: -1 no links; 77 no search link; 13 also the hint link.

#include "core/types/TipoComum.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControle.h"
#include "ui/links/TcxLabel.h"

#include <QHash>
#include <QPointer>
#include <QRect>

#include <functional>

class QDialog;
class QPlainTextEdit;
class Tf_PopUpListEdit;

class T_ButtonMemoLink;

class TMemoLinkFormState : public QObject
{
    Q_OBJECT
public:
    explicit TMemoLinkFormState(QObject *AOwner);
    // The form's state ("PFMemoLinkState"), created on first use.
    static TMemoLinkFormState *De(QObject *pForm);

    bool FPendente = false;
    bool FConcluido = false;

    void Registrar(const QString &pChave, T_ButtonMemoLink *pLink);
    T_ButtonMemoLink *Obter(const QString &pChave) const;

private:
    // Held as QObjects: a link being destroyed is no longer a link.
    QHash<QString, QPointer<QObject>> FInstancias;
};

class T_ButtonMemoLink : public TcxLabel
{
    Q_OBJECT
public:
    QPlainTextEdit *ContentMemo() const { return FContentMemo; }
    T_PanelParent *Panel() const { return FPanel; }
    int LeftInicial() const { return FLeftInicial; }
    int LeftAdicional() const { return FLeftAdicional; }

    // Schedules the creation of a form's links once (100 ms later).
    static void CreateComponentsTask(QWidget *pForm);
    // Creates the form's links now, unless that was done.
    static void FinalizarComponentes(QWidget *pForm);
    // The missing links of every memo pComponent owns, frames included.
    static void CreateComponents(QObject *pComponent);
    static T_ButtonMemoLink *getInstanceNativo(QPlainTextEdit *pMemo, const QString &ASufixo);
    void setPosicao();

    // The key a memo's links are registered under (its name; an unnamed
    // memo is told apart by its address).
    static QString Chave(const QPlainTextEdit *pMemo);

protected:
    T_ButtonMemoLink(QPlainTextEdit *pMemo, char32_t pGlyph, const QString &pHint, const QString &pSufixo);
    // Look, placement and registration; every member calls it at the end of
    // its constructor.
    void AfterConstruction();

    QPointer<QPlainTextEdit> FContentMemo;
    int FLeftInicial = 0;
    int FLeftAdicional = 0;
    QPointer<T_PanelParent> FPanel;
};

// The process's memo search hook: (the memo, the component that tells the
// observation kind). Empty by default; the observation search installs it.
using TOnSearchIconClick = std::function<void(QObject *Sender, QObject *pComponent)>;
extern TOnSearchIconClick GOnSearchIconClick;

class T_LinkSearchMemoDB : public T_ButtonMemoLink
{
    Q_OBJECT
public:
    explicit T_LinkSearchMemoDB(QPlainTextEdit *pMemo);
    static T_LinkSearchMemoDB *getInstance(QPlainTextEdit *pMemo);
    // The observation kind for a memo's owner component.
    static TObservacaoTipo GetType(QObject *pComponent);
    void Clicar();

private:
    TKeyEvent FOldKeyDown;
};

class T_LinkShowMemoDB : public T_ButtonMemoLink
{
    Q_OBJECT
public:
    explicit T_LinkShowMemoDB(QPlainTextEdit *pMemo);
    static T_LinkShowMemoDB *getInstance(QPlainTextEdit *pMemo);
    void Clicar();

    // The work area of the screen nearest the main form, and how the
    // viewer is shown modally (both replaceable by tests).
    static std::function<QRect()> &AreaTrabalho();
    static std::function<int(QDialog *pViewer)> &ExecutarModal();
};

class T_LinkListMemoDB : public T_ButtonMemoLink
{
    Q_OBJECT
public:
    explicit T_LinkListMemoDB(QPlainTextEdit *pMemo);
    static T_LinkListMemoDB *getInstance(QPlainTextEdit *pMemo);
    Tf_PopUpListEdit *PopUp() const { return FPopUp; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    Tf_PopUpListEdit *FPopUp = nullptr;
};
