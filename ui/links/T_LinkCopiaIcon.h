#pragma once
// The copy icon beside a value label: a click puts the label's text on the
// clipboard and tells the user so; an empty label copies nothing.

#include "ui/links/TcxLabel.h"

#include <QPointer>

class TRzLabel;

class T_LinkCopiaIcon : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkCopiaIcon(QWidget *AOwner);

    TRzLabel *OwnerLabel() const { return FOwnerLabel; }
    void SetOwnerLabel(TRzLabel *pLabel) { FOwnerLabel = pLabel; }
    // True when something was copied.
    bool Copiar();

private:
    QPointer<TRzLabel> FOwnerLabel;
};
