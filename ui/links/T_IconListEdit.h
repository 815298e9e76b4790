#pragma once
// The list icon at the right end of a multi-value search edit. While the
// mouse is over it a hint window explains the multi-value search; that
// window (a pop-up of its own) is attached where marked below.

#include "ui/links/TcxLabel.h"

class T_IconListEdit : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_IconListEdit(QWidget *AOwner);

    bool IsDBMemo() const { return FIsDBMemo; }
    void SetIsDBMemo(bool pIsDBMemo) { FIsDBMemo = pIsDBMemo; }
    QObject *DBMemo() const { return FDBMemo; }
    void SetDBMemo(QObject *pDBMemo) { FDBMemo = pDBMemo; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    bool FIsDBMemo = false;
    QObject *FDBMemo = nullptr;
    // The hint window (FPopUp) is created here with the icon as owner once
    // the multi-value search pop-up exists; until then hovering shows nothing.
};
