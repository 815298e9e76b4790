#include "core/shell/T_SysController.h"

#include "core/types/Exceptions.h"
#include "core/util/TPF_Geral.h"

#include <QMutex>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {
QMutex gBusMutex;
T_SysController *gBus = nullptr;
} // namespace

std::function<bool()> T_SysController::IsConsole = [] { return TPF_Geral::IsConsole(); };

T_SysController::T_SysController()
{
    QMutexLocker lock(&gBusMutex);
    if (gBus)
        throw EExceptionSingleton(QStringLiteral("Classe: T_SysController"));
    gBus = this;
}

T_SysController::~T_SysController()
{
    QMutexLocker lock(&gBusMutex);
    if (gBus == this)
        gBus = nullptr;
}

T_SysController *T_SysController::GetInstance()
{
    {
        QMutexLocker lock(&gBusMutex);
        if (gBus)
            return gBus;
    }
    return new T_SysController(); // lives as long as the process
}

void T_SysController::Add(T_SysControlled *pControlledInicialization)
{
    if (pControlledInicialization)
        FControlleds.emplace_back(pControlledInicialization);
}

void T_SysController::Remove(T_SysControlled *pControlledInicialization)
{
    for (auto it = FControlleds.begin(); it != FControlleds.end(); ++it) {
        if (it->get() == pControlledInicialization) {
            it->release();
            FControlleds.erase(it);
            return;
        }
    }
}

int T_SysController::Count() const
{
    return int(FControlleds.size());
}

T_SysControlled *T_SysController::Item(int pIndex) const
{
    return FControlleds.at(size_t(pIndex)).get();
}

void T_SysController::EventStart(T_SysControlledEvents pEvent)
{
    if (IsConsole && IsConsole())
        return;
    for (int p = static_cast<int>(T_SysControlledPriority::SysCntrlldPrrt_VeryHigh);
         p >= static_cast<int>(T_SysControlledPriority::SysCntrlldPrrt_VeryLow); --p) {
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            T_SysControlled *task = FControlleds[size_t(i)].get();
            if (task->Event() == T_SysControlled::EventoNaoDefinido)
                throw EExceptionInternalError(QStringLiteral("Falha na implementação: ") + task->ClassName()
                                              + QStringLiteral(".Event não definida"));
            if (static_cast<int>(task->Priority()) == p && task->Event() == static_cast<int>(pEvent))
                task->Execute();
        }
    }
}

T_SysControlled::~T_SysControlled() = default;

void T_SysControlled::AfterConstruction()
{
    FEvent = EventoNaoDefinido;
    FPriority = T_SysControlledPriority::SysCntrlldPrrt_Medium;
    T_SysController::GetInstance()->Add(this);
}

QString T_SysControlled::ClassName() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    const int colon = name.lastIndexOf(QStringLiteral("::"));
    return colon >= 0 ? name.mid(colon + 2) : name;
}
