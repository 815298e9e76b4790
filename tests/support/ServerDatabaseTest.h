#pragma once
// GoogleTest base for the tests of host:path bases: like DatabaseTest, but the
// test's fresh database file is reached through the test Firebird server
// ("host/port:path", see TestServer) instead of the embedded engine. Skips,
// saying why, where no test server is configured. The file is never opened
// embedded meanwhile: the server holds it exclusively.

#include "tests/support/DatabaseTest.h"
#include "tests/support/TestServer.h"

#include <optional>

class ServerDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override;
    TConexao Conexao() const override;

    const TestServer &Server() const { return *FServer; }

private:
    std::optional<TestServer> FServer;
};
