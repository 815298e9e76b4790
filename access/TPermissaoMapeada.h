#pragma once
// A form class checked under another module's name: every module lookup of
// the permission checks asks for the mapped name. A mapping is a component
// owned by the application object, named "PerEspecial_" + the class name, so
// it lives until the program ends; the first mapping of a class stays.

#include <QObject>
#include <QString>

class TPermissaoEspecial : public QObject
{
public:
    // Registers the mapping once; a second call for the class does nothing.
    static void SetInstance(const QString &pClassName, const QString &pModulo);
    // The mapped module name, or pClassName when the class has no mapping.
    static QString GetPermissaoEspecial(const QString &pClassName);

    const QString &Permissao() const { return FPermissao; }

private:
    TPermissaoEspecial(QObject *pOwner, const QString &pNome, const QString &pModulo);
    QString FPermissao;
};
