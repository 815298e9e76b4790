#pragma once
// The small modal list from which the user picks one of a fixed set of
// choices. Each set is offered by a picker function that fills the rows,
// shows them through Execute and maps the chosen row back to the value its
// caller stores; Escolher is that pattern. Rows are numbered ("1- ...") when
// shown; Enter or a double click confirms, Esc cancels, and with at most 9
// rows the keypad digits 1 to 9 pick a row at once. On a touch screen rows
// are larger and a single click confirms. The layout is TfOtr_ConsultaTipo.ui.

#include "ui/dialogs/TModal.h"

#include <QStringList>

#include <functional>
#include <memory>

class QListWidget;

namespace Ui {
class TfOtr_ConsultaTipo;
}

class TfOtr_ConsultaTipo : public TModal
{
    Q_OBJECT
public:
    explicit TfOtr_ConsultaTipo(QWidget *parent = nullptr);
    ~TfOtr_ConsultaTipo() override;

    // The list's client width is pWidth; returns the chosen row (0-based)
    // or -1 when cancelled. Once per instance.
    int Execute(int pWidth);

    // The picker-function pattern: a fresh form titled pTitulo with the rows
    // pOpcoes, shown pWidth wide, freed afterwards; the chosen row or -1.
    static int Escolher(const QString &pTitulo, const QStringList &pOpcoes, int pWidth = 700);
    // The same for a one-byte enumeration result: a cancelled pick is 255.
    static quint8 EscolherByte(const QString &pTitulo, const QStringList &pOpcoes, int pWidth = 700);

    // Shows the ready form modally and returns its dialog result;
    // replaceable, so that tests answer it without a person.
    using TExecutor = std::function<int(TfOtr_ConsultaTipo &pForm)>;
    static TExecutor &Executor();
    // The touch-kit picker of the new point-of-sale layout (caption, the
    // unnumbered rows, width): the chosen row or -1. This program has no
    // such picker, so by default it raises TExceptionRecursoNaoDisponivel.
    using TExecutorFMX = std::function<int(const QString &pCaption, const QStringList &pItens, int pWidth)>;
    static TExecutorFMX &ExecutorFMX();
    // The form being shown, if any.
    static TfOtr_ConsultaTipo *Atual();

    void ListBox_PrincipalKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void ListBox_PrincipalClick();
    void ListBox_PrincipalDblClick();

    QListWidget *ListBox_Principal;

    // Touch mode (large rows, touch keys) and the hand-over to the touch-kit
    // picker (new point-of-sale touch layout): the session's settings.
    bool SistemaTouch = false;
    bool NovoTouch = false;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void FormCreate();
    static bool UsaPickerFMX();

    std::unique_ptr<Ui::TfOtr_ConsultaTipo> FUi;
};
