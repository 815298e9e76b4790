#include <QCoreApplication>
#include <gtest/gtest.h>

#include "core/util/FusoHorarioProcesso.h"

// One Qt application object per test executable, as Qt classes expect one.
int main(int argc, char **argv)
{
    FixarFusoHorarioProcesso();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
