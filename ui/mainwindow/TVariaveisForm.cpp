#include "ui/mainwindow/TVariaveisForm.h"

#include <map>

QPointer<QWidget> &TVariaveisForm::Variavel(const QString &pClassName)
{
    // std::map keeps its elements in place as it grows.
    static std::map<QString, QPointer<QWidget>> variaveis;
    return variaveis[pClassName.toUpper()];
}
