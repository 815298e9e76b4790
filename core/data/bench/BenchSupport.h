#pragma once
// Shared set-up of the data-layer benchmarks: one embedded database per
// process with the benchmark table, and a connected TAbsDataBase on it.

#include "core/data/TAbsDataBase.h"
#include "tests/support/TestDatabase.h"

struct BenchDatabase
{
    static BenchDatabase &Instance();

    TestDatabase Db;
    TAbsDataBase *BD = nullptr;

private:
    BenchDatabase();
};
