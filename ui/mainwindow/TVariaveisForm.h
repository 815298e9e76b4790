#pragma once
// The form variables of the screens: one slot per form class name (compared
// without regard to case), holding the screen's single open instance. A slot
// empties itself when its form is destroyed; its address never changes, so a
// menu binding may keep it.

#include <QPointer>
#include <QString>

class QWidget;

class TVariaveisForm
{
public:
    TVariaveisForm() = delete;
    static QPointer<QWidget> &Variavel(const QString &pClassName);
};
