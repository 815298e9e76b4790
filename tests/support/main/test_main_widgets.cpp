#include <QApplication>
#include <gtest/gtest.h>

#include "core/util/FusoHorarioProcesso.h"

// Screens are driven headless: the offscreen platform unless the caller chose one.
int main(int argc, char **argv)
{
    FixarFusoHorarioProcesso();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
