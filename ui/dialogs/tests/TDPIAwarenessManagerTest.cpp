#include "ui/dialogs/TDPIAwarenessManager.h"

#include <gtest/gtest.h>

namespace {

// Linux offers no awareness calls: every mode answers "not applied", also a
// second process call and a thread switch back and forth.
TEST(DPIAwareness, EveryModeAnswersFalseOnThisPlatform)
{
    bool (*const operacoes[])() = {
        &TDPIAwarenessManager::SetProcessDpiAwarenessUnaware,
        &TDPIAwarenessManager::SetThreadDpiAwarenessUnaware,
        &TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI,
        &TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI,
        &TDPIAwarenessManager::SetProcessDpiAwarenessAware,
        &TDPIAwarenessManager::SetThreadDpiAwarenessAware,
        &TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor,
        &TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor,
        &TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2,
        &TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2,
    };
    for (int vez = 0; vez < 2; ++vez)
        for (auto operacao : operacoes)
            EXPECT_FALSE(operacao());
}

} // namespace
