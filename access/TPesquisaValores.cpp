#include "access/TPesquisaValores.h"

#include "core/data/TAbsQuery.h"

void TPesquisaValores::VincularParametros()
{
    for (int i = 0; i < FValores.size(); ++i)
        FQuery->Params()[i].SetValue(FValores.at(i));
}
