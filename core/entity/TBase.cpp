#include "core/entity/TBase.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

TBase::TBase(QObject *AOwner, TAbsDataBase *pBase) : QObject(nullptr)
{
    auto *ownerTransaction = dynamic_cast<TAbsTransaction *>(AOwner);
    auto *ownerBase = dynamic_cast<TBase *>(AOwner);
    if ((ownerTransaction || ownerBase) && pBase)
        throw TExceptionErroInterno(
            QStringLiteral("Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão"));

    if (ownerTransaction) {
        FTransaction = ownerTransaction;
    } else if (ownerBase) {
        FTransaction = ownerBase->Transaction();
    } else {
        // Asked before anything is created, so a worker thread without a
        // registered database fails cleanly.
        TAbsDataBase *db = pBase ? pBase : TBaseDadosPadrao::BD();
        FTransaction = new TAbsTransaction(this);
        FTransaction->SetAbsDataBase(db);
        FOwnsTransaction = true;
    }
    // Taken last: a failed construction leaves nothing under the owner.
    setParent(AOwner);
    FMasterBase = ownerBase;
}

TBase::~TBase()
{
    // Everything the controller owns (child controllers, datasets and the
    // queries inside them) may still use the transaction on its way out (a
    // query controller commits, a query closes its cursor), so it all goes
    // first, newest first, and the transaction last.
    const QObjectList kids = children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it)
        if (*it != FTransaction || !FOwnsTransaction)
            delete *it;
    if (FOwnsTransaction) {
        TAbsTransaction *t = FTransaction;
        FTransaction = nullptr;
        delete t;
    }
}

TAbsDataBase *TBase::DataBase() const
{
    return FTransaction ? FTransaction->AbsDataBase() : nullptr;
}

TField *TBase::Campo(const QString &)
{
    return nullptr;
}

QString TBase::ClassName() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
    const int sep = name.lastIndexOf(QLatin1String("::"));
    return sep >= 0 ? name.mid(sep + 2) : name;
}

void TBase::FechaEDestroiFilhos(TDataSet *pDtSet)
{
    try {
        if (pDtSet)
            pDtSet->Close();
    } catch (...) {
    }
    const QObjectList kids = children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it)
        if (dynamic_cast<TBase *>(*it))
            delete *it;
}
