#pragma once
// A form class reference: the class name, which is also the name of its
// permission module and of its screen in the screen registry, and optionally
// a factory of its own used when no screen of that name is registered (a
// menu entry whose screen has not arrived yet opens a stand-in this way).

#include <QString>

#include <functional>

class QWidget;

class TFormClass
{
public:
    using TFabrica = std::function<QWidget *()>;

    TFormClass() = default;
    explicit TFormClass(const QString &pClassName) : FClassName(pClassName) {}
    TFormClass(const QString &pClassName, TFabrica pFabrica) : FClassName(pClassName), FFabrica(std::move(pFabrica)) {}

    const QString &ClassName() const { return FClassName; }
    bool Vazia() const { return FClassName.isEmpty(); }
    // The factory of its own (empty for a class found by name only).
    const TFabrica &Fabrica() const { return FFabrica; }
    // Two references are the same class when their names are.
    bool operator==(const TFormClass &o) const { return FClassName.compare(o.FClassName, Qt::CaseInsensitive) == 0; }

private:
    QString FClassName;
    TFabrica FFabrica;
};
