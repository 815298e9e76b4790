// The form framework's start-up, once for these tests as the program does
// it: controls bind to controllers' data sources, the key filter is in place.

#include "ui/TPF_Interface.h"

#include <gtest/gtest.h>

class FrameworkTelasFerramentas : public ::testing::Environment
{
public:
    void SetUp() override { TPF_Interface::Inicializar(); }
};

[[maybe_unused]] static ::testing::Environment *const gFrameworkTelasFerramentas =
    ::testing::AddGlobalTestEnvironment(new FrameworkTelasFerramentas);
