#pragma once
// Base of every company-independent settings section. A section is filled
// lazily: its holder's property calls CarregarSecao, which runs the handler
// the loader hung on onLoad, once. Loaded is set only after the handler
// returned, so a handler that raises leaves the section unloaded and the next
// read tries again.

#include <QRecursiveMutex>

#include <functional>

class TSysCfgAncestral;

using TLoadProcedure = std::function<void(TSysCfgAncestral *pClass)>;

class TSysCfgAncestral
{
public:
    TSysCfgAncestral();
    virtual ~TSysCfgAncestral();
    TSysCfgAncestral(const TSysCfgAncestral &) = delete;
    TSysCfgAncestral &operator=(const TSysCfgAncestral &) = delete;

    // Runs onLoad once; without a handler the section keeps its initial
    // values and stays not loaded.
    void CarregarSecao();
    bool Loaded() const { return FLoaded; }
    // The next CarregarSecao runs the handler again.
    void MarcarNaoCarregado() { FLoaded = false; }

    // Guards values other code reads while a load may be writing them (the
    // default company and the terminal paths); the lazy load itself takes
    // no lock.
    QRecursiveMutex &Critical() { return FCritical; }

    TLoadProcedure onLoad;

private:
    bool FLoaded = false;
    QRecursiveMutex FCritical;
};
