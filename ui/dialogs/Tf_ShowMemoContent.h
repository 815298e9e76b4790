#pragma once
// The large viewer of a memo's text: a borderless dialog over most of the
// screen with the text in an editable (or read-only) memo and its own
// observation search link. Esc, the "X" and the hint label close it.

#include "core/types/TipoComum.h"
#include "ui/dialogs/TModal.h"

#include <memory>

namespace Ui {
class Tf_ShowMemoContent;
}
class TRzLabel;
class TRzMemo;
class T_LinkSearchMemoDB;

class Tf_ShowMemoContent : public TModalEscurecer
{
    Q_OBJECT
public:
    explicit Tf_ShowMemoContent(QWidget *AOwner = nullptr);
    ~Tf_ShowMemoContent() override;

    TRzMemo *memo_main = nullptr;
    TRzLabel *lbl_exit = nullptr;
    TRzLabel *RzLabel1 = nullptr;

    TObservacaoTipo FTipoObs = TObservacaoTipo::ObsTp_Geral;
    T_LinkSearchMemoDB *LabelSearchDB() const { return FLabelSearchDB; }

    void FormCreate();
    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void lbl_exitClick(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::unique_ptr<Ui::Tf_ShowMemoContent> FUi;
    T_LinkSearchMemoDB *FLabelSearchDB = nullptr;
};
