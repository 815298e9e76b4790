#include "tests/support/DatabaseTest.h"

void DatabaseTest::SetUp()
{
    Db = std::make_unique<TestDatabase>();
    BD = new TAbsDataBase(nullptr);
    ASSERT_TRUE(BD->Conectar(Conexao()));
}

void DatabaseTest::TearDown()
{
    // Background statements of the test must end before their file goes.
    EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
    delete BD;
    BD = nullptr;
    Db.reset();
}

TConexao DatabaseTest::Conexao() const
{
    return Db->Conexao();
}

std::unique_ptr<TAbsDataBase> DatabaseTest::NovaConexao() const
{
    auto db = std::make_unique<TAbsDataBase>(nullptr);
    db->Conectar(Conexao());
    return db;
}
