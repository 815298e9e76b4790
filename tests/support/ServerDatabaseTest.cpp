#include "tests/support/ServerDatabaseTest.h"

void ServerDatabaseTest::SetUp()
{
    FServer = TestServer::FromEnvironment();
    if (!FServer)
        GTEST_SKIP() << TestServer::MissingReason().toStdString();
    DatabaseTest::SetUp();
}

TConexao ServerDatabaseTest::Conexao() const
{
    return FServer->Conexao(Db->Path());
}
