#pragma once
// GoogleTest base for tests that need the system's database object: each
// test gets its own fresh embedded database file (see TestDatabase) and a
// connected TAbsDataBase on it, both gone after the test.

#include "core/data/TAbsDataBase.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The connection data of this test's file (embedded: no server).
    virtual TConexao Conexao() const;
    // A new database object connected to the same file (caller owns it).
    std::unique_ptr<TAbsDataBase> NovaConexao() const;

    std::unique_ptr<TestDatabase> Db;
    TAbsDataBase *BD = nullptr; // owned by the fixture
};
