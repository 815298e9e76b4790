#pragma once
// Priorities and events of the start-up event bus. Ordinals are fixed.


enum class T_SysControlledPriority : int
{
    SysCntrlldPrrt_VeryLow = 0,
    SysCntrlldPrrt_Low = 1,
    SysCntrlldPrrt_Medium = 2,
    SysCntrlldPrrt_High = 3,
    SysCntrlldPrrt_VeryHigh = 4,
};

enum class T_SysControlledEvents : int
{
    SysCntrlldEv_LoadIni = 0,
    SysCntrlldEv_LoginBefore = 1,
    SysCntrlldEv_LoginAfter = 2,
};
