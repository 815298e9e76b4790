#pragma once
// The root of every business controller. It decides, once, which transaction
// the controller works in and which controller is its master:
//  - owner is a TAbsTransaction: that transaction;
//  - owner is a TBase: the very transaction of the owner (a controller tree
//    shares one unit of work and commits or rolls back as a whole);
//  - otherwise a transaction of its own, on the given database or on the
//    calling thread's default database.
//
// Controllers are built in two steps because their construction runs
// overridable hooks (CreateBefore, CriaDtSet, ...), which a C++ constructor
// cannot dispatch to a subclass: always create them with
// TBase::Criar<TMinhaClasse>(owner, base), which constructs the object and
// then runs AfterConstruction.

#include "core/data/TAbsTransaction.h"

#include <QObject>
#include <QString>

#include <utility>

class TAbsDataBase;
class TDataSet;
class TField;

class TBase : public QObject, public IAbsTransactionOwner
{
public:
    TBase(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBase() override;

    // Constructs a controller and completes it (AfterConstruction). Extra
    // arguments go to the constructor after the two standard ones.
    template <class T, class... A>
    static T *Criar(QObject *AOwner, TAbsDataBase *pBase = nullptr, A &&...args)
    {
        T *obj = new T(AOwner, pBase, std::forward<A>(args)...);
        try {
            obj->AfterConstruction();
        } catch (...) {
            delete obj;
            throw;
        }
        return obj;
    }

    TBase *MasterBase() const { return FMasterBase; }
    TAbsTransaction *Transaction() const override { return FTransaction; }
    // True when the transaction was created for this controller.
    bool OwnsTransaction() const { return FOwnsTransaction; }
    TAbsDataBase *DataBase() const;

    // The field of that name in the controller's main dataset; nullptr here.
    virtual TField *Campo(const QString &pFieldName);

    // The class name of the controller as messages and edit locks show it.
    virtual QString ClassName() const;

    // Runs once, right after construction (Criar calls it).
    virtual void AfterConstruction() {}

    // The component that owns this controller (a form, a transaction, a master).
    QObject *Owner() const { return parent(); }

protected:
    // For the destructors of data controllers: closes pDtSet (an error is
    // swallowed), then deletes the child controllers newest first, while
    // this controller's datasets still exist (a third-level detail listens
    // to its master's dataset).
    void FechaEDestroiFilhos(TDataSet *pDtSet);

    // Direct child controllers in creation order.
    template <class T>
    QList<T *> FilhosDoTipo() const
    {
        QList<T *> result;
        for (QObject *child : children())
            if (T *t = dynamic_cast<T *>(child))
                result.append(t);
        return result;
    }

    // Every controller of that type below this one, depth-first in creation
    // order. (QObject's findChildren cannot tell these classes apart: they
    // carry no meta-object of their own.)
    template <class T>
    QList<T *> DescendentesDoTipo() const
    {
        QList<T *> result;
        DescendentesDoTipo(this, result);
        return result;
    }

private:
    template <class T>
    static void DescendentesDoTipo(const QObject *o, QList<T *> &result)
    {
        for (QObject *child : o->children()) {
            if (T *t = dynamic_cast<T *>(child))
                result.append(t);
            DescendentesDoTipo(child, result);
        }
    }

    TBase *FMasterBase = nullptr;
    TAbsTransaction *FTransaction = nullptr;
    bool FOwnsTransaction = false;
};
