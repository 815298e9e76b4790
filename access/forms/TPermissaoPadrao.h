#pragma once
// The rights of a form's Novo, Editar and Excluir buttons. Attached once per
// form (a component owned by the form, so it ends with it), it puts a
// wrapper in each given button's click slot: a click runs the form's own
// handler, with the same sender, only when the logged-in user holds the new,
// edit or delete right of the form's module; otherwise "ACESSO RESTRITO!".
// Exempt form classes and classes whose module the compiled list lacks keep
// their handlers. It may be attached at any moment, also after the form was
// shown. Main thread only.

#include "core/types/Registros.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TPermissaoPadrao : public QObject
{
public:
    using TNotify = std::function<void(QObject *Sender)>;

    // Stores references to the module list and the exempt classes (owned by
    // the module registry, never freed here).
    static void CopiarModulos(const QList<TSysModulo> &pModulos, const QStringList &pModulosExcecoes);
    // Forgets both references.
    static void INICIALIZAR();
    // Whether the lists have been handed over.
    static bool ModulosCarregados();

    // Attaches the rights to the form's buttons (any may be nullptr), unless
    // the lists are not loaded yet or the form already has its component.
    static void Anexar(QWidget *pForm, QWidget *pBtn_Novo, QWidget *pBtn_Editar, QWidget *pBtn_Excluir,
                       const QString &pClassName);
    // The component of a form, or nullptr.
    static TPermissaoPadrao *De(QObject *pForm);

    TPermissaoPadrao(QObject *AOwner, QWidget *pBtn_Novo, QWidget *pBtn_Editar, QWidget *pBtn_Excluir,
                     const QString &pClassName);

    const QString &ClassName() const { return FClassName; }
    // The handlers the buttons had before (empty when none or not wrapped).
    const TNotify &NovoOriginal() const { return FNovoOriginal; }
    const TNotify &EditarOriginal() const { return FEditarOriginal; }
    const TNotify &ExcluirOriginal() const { return FExcluirOriginal; }

private:
    void Envolver(QWidget *pBotao, TNotify &pOriginal, TPermissaoTipo pTipo);
    void Clique(QObject *Sender, const TNotify &pOriginal, TPermissaoTipo pTipo) const;

    QString FClassName;
    TNotify FNovoOriginal;
    TNotify FEditarOriginal;
    TNotify FExcluirOriginal;
};

// Shows the permission messages through the message facade and hands the
// rights checks to the form framework.
class TPF_ControleUsuarioTela
{
public:
    TPF_ControleUsuarioTela() = delete;
    static void Instalar();
};
