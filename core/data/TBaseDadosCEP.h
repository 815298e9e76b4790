#pragma once
// The postal-code database: a second Firebird database some installations
// keep apart from the company base, connected by the login when the chosen
// base names one (CEPIP and CEPPath of "Kelvor.ini"). One process-wide
// object, used from the main thread; its after-connect data stays empty.

#include "core/data/TAbsDataBase.h"

class TBaseDadosCEP : public TAbsDataBase
{
public:
    TBaseDadosCEP();

    // The process-wide postal-code database, created on first use.
    static TAbsDataBase *BD();

    bool IsBaseCEP() const override { return true; }
};
