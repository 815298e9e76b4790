#include "core/data/TBaseDadosCEP.h"

TBaseDadosCEP::TBaseDadosCEP() : TAbsDataBase(nullptr) {}

TAbsDataBase *TBaseDadosCEP::BD()
{
    // Lives until the process ends, like the default database; the program
    // ends without freeing its connections.
    static TBaseDadosCEP *base = new TBaseDadosCEP();
    return base;
}
