#include <QApplication>
#include <benchmark/benchmark.h>

#include "core/util/FusoHorarioProcesso.h"

// Screens are measured headless: the offscreen platform unless the caller chose one.
int main(int argc, char **argv)
{
    FixarFusoHorarioProcesso();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
