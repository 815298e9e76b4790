#pragma once
// The start-up event bus. Start-up work that is not part of the main block's
// own steps is packaged as tasks; each task registers itself with the one bus
// naming the event at which it runs and its priority. The steps of the main
// block raise the events and the bus runs the matching tasks synchronously,
// highest priority first, in registration order within a priority.

#include "core/types/SysControllerTipos.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class T_SysControlled;

class T_SysController
{
public:
    // Refuses a second bus with EExceptionSingleton "Classe: T_SysController".
    T_SysController();
    ~T_SysController();
    T_SysController(const T_SysController &) = delete;
    T_SysController &operator=(const T_SysController &) = delete;

    // The bus, created on the first call.
    static T_SysController *GetInstance();

    // Takes ownership of the task.
    void Add(T_SysControlled *pControlledInicialization);
    // Removes the task and gives it back to the caller, who then owns it.
    void Remove(T_SysControlled *pControlledInicialization);
    int Count() const;
    T_SysControlled *Item(int pIndex) const;

    // The first registered task of class T or of a class derived from it.
    template <typename T>
    T *GetByClass() const
    {
        for (const auto &task : FControlleds)
            if (auto *found = dynamic_cast<T *>(task.get()))
                return found;
        return nullptr;
    }

    // Runs the tasks of one event. Nothing runs in a console process. Raises
    // EExceptionInternalError for a task without an event; an exception of a
    // task leaves at once.
    void EventStart(T_SysControlledEvents pEvent);

    // Whether the process is a console one; replaceable so that the bus can be
    // exercised without a graphical application.
    static std::function<bool()> IsConsole;

private:
    std::vector<std::unique_ptr<T_SysControlled>> FControlleds;
};

// A start-up task. Create tasks with T_SysControlled::Create<T>(), which runs
// AfterConstruction: the base sets the event to "not defined" (255) and the
// priority to medium and registers the task; a concrete task calls the base
// first and then sets its own event and priority.
class T_SysControlled
{
public:
    static constexpr int EventoNaoDefinido = 255;

    virtual ~T_SysControlled();

    template <typename T, typename... Args>
    static T *Create(Args &&...args)
    {
        auto task = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = task.get();
        static_cast<T_SysControlled *>(raw)->AfterConstruction(); // registers with the bus, which then owns it
        task.release();
        return raw;
    }

    virtual void Execute() = 0;

    T_SysControlledPriority Priority() const { return FPriority; }
    void SetPriority(T_SysControlledPriority pPriority) { FPriority = pPriority; }
    int Event() const { return FEvent; } // an ordinal of T_SysControlledEvents, or 255
    void SetEvent(T_SysControlledEvents pEvent) { FEvent = static_cast<int>(pEvent); }
    QString ClassName() const;

protected:
    T_SysControlled() = default;
    virtual void AfterConstruction();

private:
    T_SysControlledPriority FPriority = T_SysControlledPriority::SysCntrlldPrrt_Medium;
    int FEvent = EventoNaoDefinido;
};
