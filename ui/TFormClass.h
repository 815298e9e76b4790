#pragma once
// Screens by class name: one registry from a form class name to the factory
// that builds it. CreateForm, the permission check by form class, the
// exempt lists and the menu all find screens here; an area registers its
// screens when its forms library loads.

#include "core/types/TFormClass.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TRegistroForms
{
public:
    using TFabrica = TFormClass::TFabrica;

    TRegistroForms() = delete;

    // Registers (or replaces) the factory of a class; names compare without
    // regard to case. Returns the class.
    static TFormClass Registrar(const QString &pClassName, TFabrica pFabrica);
    template <class T>
    static TFormClass Registrar(const QString &pClassName)
    {
        return Registrar(pClassName, [] { return static_cast<QWidget *>(new T()); });
    }
    static void Remover(const QString &pClassName);
    static bool Registrada(const QString &pClassName);
    // The class registered under the name (empty when none).
    static TFormClass Classe(const QString &pClassName);
    static QStringList Classes();
    // Builds a form of the class: the registered screen of its name, else
    // the class's own factory; TExceptionRecursoNaoDisponivel when neither. The form's objectName is left to the form.
    static QWidget *Criar(const TFormClass &pClasse);
    // The registered class a form was built from ("" for forms built elsewhere).
    static QString ClasseDoForm(const QWidget *pForm);
};
