#include "ui/dialogs/TDPIAwarenessManager.h"

namespace {

// The awareness contexts of the window system, kept for the day a platform
// offers the calls: unaware, system aware, per monitor, per monitor v2 and
// unaware with GDI scaling.
enum class TContextoDpi : int
{
    Unaware = -1,
    Aware = -2,
    PerMonitor = -3,
    PerMonitorV2 = -4,
    UnawareGDI = -5,
};

// No platform this program runs on offers a process or thread awareness
// call: the answer is "not applied".
bool aplicarProcesso(TContextoDpi)
{
    return false;
}

bool aplicarThread(TContextoDpi)
{
    return false;
}

} // namespace

bool TDPIAwarenessManager::SetProcessDpiAwarenessUnaware() { return aplicarProcesso(TContextoDpi::Unaware); }
bool TDPIAwarenessManager::SetThreadDpiAwarenessUnaware() { return aplicarThread(TContextoDpi::Unaware); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI() { return aplicarProcesso(TContextoDpi::UnawareGDI); }
bool TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI() { return aplicarThread(TContextoDpi::UnawareGDI); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAware() { return aplicarProcesso(TContextoDpi::Aware); }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAware() { return aplicarThread(TContextoDpi::Aware); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor() { return aplicarProcesso(TContextoDpi::PerMonitor); }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor() { return aplicarThread(TContextoDpi::PerMonitor); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2()
{
    return aplicarProcesso(TContextoDpi::PerMonitorV2);
}
bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2()
{
    return aplicarThread(TContextoDpi::PerMonitorV2);
}
