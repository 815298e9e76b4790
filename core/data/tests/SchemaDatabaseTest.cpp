#include "platform/db/FbError.h"
#include "schema/SchemaDatabase.h"
#include "tests/support/DatabaseTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SchemaDatabase, FilesAreAppliedInNameOrderAndAnExistingFileIsRefused)
{
    const QStringList files = SchemaDatabase::Files();
    ASSERT_GE(files.size(), 2);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("000_domains.sql")));
    QStringList sorted = files;
    sorted.sort();
    EXPECT_EQ(files, sorted);

    TestDatabase::PrepareEnvironment();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nova.fdb"));
    SchemaDatabase::Create(path, TestDatabase::User(), TestDatabase::Password(), false);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_THROW(SchemaDatabase::Create(path), EFbError);
    EXPECT_TRUE(QFile::exists(path)); // an existing base is never touched
}

class Esquema : public DatabaseTest
{
};

TEST_F(Esquema, DomainsAndSessionProceduresBehaveAsTheLayerExpects)
{
    BD->Connection().ExecuteImmediate(QStringLiteral("create table TST_SN (FLAG D_SIM_NAO, V integer)"));
    EXPECT_THROW(BD->ExecuteSQL(nullptr, QStringLiteral("insert into TST_SN (FLAG) values ('X')")), EFbError);
    BD->ExecuteSQL(nullptr, QStringLiteral("insert into TST_SN (V) values (1)"));
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("TST_SN"), QStringLiteral("FLAG"), {}, nullptr, false),
              QStringLiteral("N")); // the domain's default
    BD->ExecuteSQL(nullptr, QStringLiteral("execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION', 'CLIENTE_CONSUMIDOR', ?)"),
                   {7});
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                            QStringLiteral("rdb$get_context('USER_SESSION', 'CLIENTE_CONSUMIDOR')"), {}, nullptr, false)
                  .toString(),
              QStringLiteral("7"));
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("ID"), QStringLiteral("PARAMETROS"), QStringLiteral("BUILD_BD"), {},
                            nullptr, false)
                  .toInt(),
              1);
}

} // namespace
