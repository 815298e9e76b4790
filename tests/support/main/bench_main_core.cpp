#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "core/util/FusoHorarioProcesso.h"

// A Qt application object (the data layer's event delivery expects one) and
// Google Benchmark's usual main.
int main(int argc, char **argv)
{
    FixarFusoHorarioProcesso();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
