#pragma once
// The list icon at the right end of a multi-value search edit. While the
// mouse is over it a hint window explains the multi-value search.

#include "ui/links/TcxLabel.h"

class Tf_PopUpListEdit;

class T_IconListEdit : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_IconListEdit(QWidget *AOwner);

    bool IsDBMemo() const { return FIsDBMemo; }
    void SetIsDBMemo(bool pIsDBMemo) { FIsDBMemo = pIsDBMemo; }
    QObject *DBMemo() const { return FDBMemo; }
    void SetDBMemo(QObject *pDBMemo) { FDBMemo = pDBMemo; }
    Tf_PopUpListEdit *PopUp() const { return FPopUp; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    Tf_PopUpListEdit *FPopUp = nullptr;
    bool FIsDBMemo = false;
    QObject *FDBMemo = nullptr;
};
