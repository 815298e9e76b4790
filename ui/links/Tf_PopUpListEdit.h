#pragma once
// The hint window of multi-value search fields: a small borderless window
// that explains how several values are typed into one field.

#include <QWidget>

class Tf_PopUpListEdit : public QWidget
{
    Q_OBJECT
public:
    explicit Tf_PopUpListEdit(QWidget *AOwner);
    static QString Texto();

protected:
    void showEvent(QShowEvent *e) override;
};
