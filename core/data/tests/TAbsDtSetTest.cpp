#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class AbsDtSetTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TPF_DataBase::ClearMetadataCache(nullptr);
        for (const char *sql :
             {"create generator GEN_TST_CLI",
              "create table TST_CLI (ID integer not null primary key, NOME varchar(40), ATIVO D_SIM_NAO,"
              " VALOR D_MONETARIO, EMPRESA integer, NASC date, GRUPO integer)",
              "create table TST_GRUPO (ID integer not null primary key, DESCRICAO varchar(30), TIPO varchar(5))",
              "create generator GEN_TST_BIG",
              "set generator GEN_TST_BIG to 5000000000",
              "create table TST_BIG (ID D_ID64 not null primary key, NOME varchar(10))",
              "create table TST_ITEM (ID integer not null primary key, CLI_ID integer, DESCR varchar(20))",
              "insert into TST_GRUPO values (1, 'Atacado', 'A')",
              "insert into TST_GRUPO values (2, 'Varejo', null)"})
            BD->ExecuteSQL(nullptr, QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        TPF_DataBase::ClearMetadataCache(nullptr);
        DatabaseTest::TearDown();
    }

    TAbsDefTabela Def(const QString &table, const QStringList &fields, const QString &generator = QString())
    {
        TAbsDefTabela d;
        d.TableName = table;
        d.Fields = fields;
        d.PrimaryKeys = {"ID"};
        d.Generator = generator;
        d.GeneratorField = generator.isEmpty() ? QString() : QStringLiteral("ID");
        d.DataBase = BD;
        d.Transaction = BD->Transaction();
        d.SQL_Select = QStringLiteral("select * from ") + table + QStringLiteral(" where ID = :ID");
        d.SQL_Insert = TPF_DataBase::GetSQLInsert(d);
        d.SQL_Update = TPF_DataBase::GetSQLUpdate(d);
        d.SQL_Delete = TPF_DataBase::GetSQLDelete(d);
        return d;
    }

    TAbsDefTabela CliDef()
    {
        TAbsDefTabela d = Def("TST_CLI", {"ID", "NOME", "ATIVO", "VALOR", "EMPRESA", "NASC", "GRUPO"}, "GEN_TST_CLI");
        d.DomainSimNao = {"ATIVO"};
        d.ForeignKeys = {"EMPRESA"};
        d.FieldNumeric = {TAbsNumeric{"VALOR", "D_MONETARIO", 2}};
        return d;
    }

    int Count(const QString &table, const QString &where = QStringLiteral("1=1"))
    {
        return BD->GetLookup(1, "1", table, "count(*)", where, nullptr, false).toInt();
    }

    void AddCli(TAbsDtSet &d, const QVariant &id, const QString &nome)
    {
        d.Append();
        d.FieldByName("ID")->SetValue(id);
        d.FieldByName("NOME")->SetAsString(nome);
        d.Post();
    }
};

TEST_F(AbsDtSetTest, ColumnsDefaultsAndTextSettersFromTheTable)
{
    TAbsDtSet d;
    int beforeCreate = 0;
    d.OnBeforeCreateFields = [&](TAbsDtSet &ds) {
        ++beforeCreate;
        ds.FieldDefs().Add("EXTRA", TFieldType::ftString, 10);
    };
    d.CreateDataSet(CliDef());
    EXPECT_EQ(beforeCreate, 1);
    EXPECT_EQ(d.FieldNames(), (QStringList{"RegSt", "RegSt_UUID", "ID", "NOME", "ATIVO", "VALOR", "EMPRESA",
                                           "NASC", "GRUPO", "EXTRA"}));
    EXPECT_EQ(d.FieldByName("VALOR")->DisplayFormat(), ",0.00"); // the column's scale
    d.Append();
    EXPECT_EQ(d.FieldByName("ATIVO")->AsString(), "N");
    EXPECT_EQ(d.FieldByName("VALOR")->AsFloat(), 0.0);
    EXPECT_EQ(d.FieldByName("ID")->AsInteger(), 0);
    EXPECT_TRUE(d.FieldByName("EMPRESA")->IsNull()); // foreign keys stay null
    d.FieldByName("NASC")->SetText("__/__/____");
    EXPECT_TRUE(d.FieldByName("NASC")->IsNull());
    d.FieldByName("NASC")->SetText("05/06/2001");
    EXPECT_EQ(d.FieldByName("NASC")->AsDate(), QDate(2001, 6, 5));
    d.FieldByName("VALOR")->SetText(" , ");
    EXPECT_EQ(d.FieldByName("VALOR")->AsFloat(), 0.0);
    d.FieldByName("VALOR")->SetText("1.234,56");
    EXPECT_EQ(d.FieldByName("VALOR")->AsBCD().ToString(), "1234.56");
    d.Cancel();
    d.CreateDataSet(CliDef()); // again: the same columns, no duplicates
    EXPECT_EQ(d.FieldCount(), 10);
}

TEST_F(AbsDtSetTest, SendToDBWritesInsertsUpdatesAndDeletesWithGeneratorKeys)
{
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME) values (100, 'antigo')");
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME) values (101, 'apagar')");
    BD->ExecuteSQL(nullptr, "set generator GEN_TST_CLI to 500");
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    d.SetStatus(TDtSetStatus::DtSetSt_Loading);
    // Rows as loaded: status 0.
    for (int id : {100, 101}) {
        d.Append();
        d.FieldByName("ID")->SetAsInteger(id);
        d.Post();
    }
    d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    d.Locate("ID", 100);
    d.Edit();
    d.FieldByName("NOME")->SetAsString("novo nome");
    d.Post();
    d.Locate("ID", 101);
    d.Delete();
    AddCli(d, 0, "gerado");        // 0: takes the generator
    AddCli(d, QVariant(), "nulo");   // null: takes the generator
    AddCli(d, 777, "manual");        // kept
    AddCli(d, 888, "some");          // inserted then deleted: sent as a delete
    d.Delete();

    d.SendToDB();
    EXPECT_EQ(Count("TST_CLI"), 4);
    EXPECT_EQ(BD->GetLookup(100, "ID", "TST_CLI", "NOME", QString(), nullptr, false), QVariant("novo nome"));
    EXPECT_EQ(Count("TST_CLI", "ID = 101"), 0);
    EXPECT_EQ(Count("TST_CLI", "ID = 777"), 1);
    EXPECT_EQ(Count("TST_CLI", "ID > 500 and ID < 510 and NOME in ('gerado', 'nulo')"), 2);
    // Every remaining row is back to 0 and visible; deleted ones are gone.
    d.SetStatus(TDtSetStatus::DtSetSt_Loading);
    EXPECT_EQ(d.RecordCount(), 4);
    for (d.First(); !d.Eof(); d.Next())
        EXPECT_EQ(d.RegSt(), TRegStatus::RegSt_Browsing);
    d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    EXPECT_EQ(d.Status(), TDtSetStatus::DtSetSt_Browsing);
}

TEST_F(AbsDtSetTest, BatchesRunInsertsThenUpdatesThenDeletesWhateverTheRowOrder)
{
    for (const char *sql :
         {"create generator GEN_TST_LOG", "create table TST_LOG (N integer, OP char(1), ID integer)",
          "create trigger TST_CLI_AI for TST_CLI after insert as begin"
          " insert into TST_LOG values (gen_id(GEN_TST_LOG, 1), 'I', new.ID); end",
          "create trigger TST_CLI_AU for TST_CLI after update as begin"
          " insert into TST_LOG values (gen_id(GEN_TST_LOG, 1), 'U', new.ID); end",
          "create trigger TST_CLI_AD for TST_CLI after delete as begin"
          " insert into TST_LOG values (gen_id(GEN_TST_LOG, 1), 'D', old.ID); end",
          "insert into TST_CLI (ID, NOME) values (1, 'x')", "insert into TST_CLI (ID, NOME) values (2, 'y')",
          "delete from TST_LOG"})
        BD->ExecuteSQL(nullptr, QString::fromLatin1(sql));
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    d.SetStatus(TDtSetStatus::DtSetSt_Loading);
    for (int id : {1, 2}) {
        d.Append();
        d.FieldByName("ID")->SetAsInteger(id);
        d.Post();
    }
    d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    d.Locate("ID", 1);
    d.Delete(); // first in row order
    d.Locate("ID", 2);
    d.Edit();
    d.FieldByName("NOME")->SetAsString("z");
    d.Post();
    AddCli(d, 3, "novo"); // last in row order
    d.SendToDB();
    std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransaction());
    t->StartTransaction();
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    q->SQL().SetText("select OP, ID from TST_LOG order by N");
    q->Open();
    QStringList ops;
    for (q->First(); !q->Eof(); q->Next())
        ops << q->FieldByName("OP")->AsString() + q->FieldByName("ID")->AsString();
    q->Close();
    t->Commit();
    EXPECT_EQ(ops, (QStringList{"I3", "U2", "D1"}));
}

TEST_F(AbsDtSetTest, SixtyFourBitKeysTakeTheSixtyFourBitGenerator)
{
    TAbsDefTabela def = Def("TST_BIG", {"ID", "NOME"}, "GEN_TST_BIG");
    def.PrimaryKeyIs64 = true;
    TAbsDtSet d;
    d.CreateDataSet(def);
    AddCli(d, QVariant(), "x");
    d.SendToDB();
    d.First();
    EXPECT_GT(d.FieldByName("ID")->AsLargeInt(), 5000000000LL);
    EXPECT_EQ(BD->GetLookup(1, "1", "TST_BIG", "max(ID)", QString(), nullptr, false).toLongLong(),
              d.FieldByName("ID")->AsLargeInt());
}

TEST_F(AbsDtSetTest, AFailedSaveRestoresEveryRowExactly)
{
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME) values (1, 'um')");
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME) values (2, 'dois')");
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    d.LoadOfDB({1});
    d.SetStatus(TDtSetStatus::DtSetSt_Loading);
    d.Append();
    d.FieldByName("ID")->SetAsInteger(2);
    d.FieldByName("NOME")->SetAsString("dois");
    d.Post();
    d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    d.Locate("ID", 1);
    d.Edit();
    d.FieldByName("NOME")->SetAsString("um alterado");
    d.Post();
    d.Locate("ID", 2);
    d.Delete();
    AddCli(d, 50, "novo");
    AddCli(d, 1, "chave repetida"); // the insert fails on the primary key
    const TDataSetSnapshot before = d.TakeSnapshot();

    EXPECT_ANY_THROW(d.SendToDB());
    // Every stored row, hidden deletions included, is back as it was, value
    // for value, and so is the row the cursor was on.
    const TDataSetSnapshot after = d.TakeSnapshot();
    ASSERT_EQ(after.Rows.size(), before.Rows.size());
    for (qsizetype i = 0; i < before.Rows.size(); ++i) {
        EXPECT_EQ(after.Rows[i].Id, before.Rows[i].Id) << i;
        EXPECT_EQ(after.Rows[i].Values, before.Rows[i].Values) << i;
    }
    EXPECT_EQ(after.NextId, before.NextId);
    EXPECT_EQ(after.Current, before.Current);
    EXPECT_EQ(Count("TST_CLI"), 2);
    EXPECT_EQ(BD->GetLookup(1, "ID", "TST_CLI", "NOME", QString(), nullptr, false), QVariant("um"));
    EXPECT_EQ(d.Status(), TDtSetStatus::DtSetSt_Browsing);
    d.SetStatus(TDtSetStatus::DtSetSt_Loading);
    QList<QPair<int, int>> rows;
    for (d.First(); !d.Eof(); d.Next())
        rows << qMakePair(d.FieldByName("ID")->AsInteger(), int(d.RegSt()));
    EXPECT_EQ(rows, (QList<QPair<int, int>>{{1, 2}, {2, 3}, {50, 1}, {1, 1}}));
    d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    d.Locate("ID", 50);
    EXPECT_EQ(d.FieldByName("NOME")->AsString(), "novo");

    // Mended and sent again, the same rows are written once.
    d.Locate("NOME", "chave repetida");
    d.Edit();
    d.FieldByName("ID")->SetAsInteger(60);
    d.Post();
    d.SendToDB();
    EXPECT_EQ(Count("TST_CLI"), 3);
}

TEST_F(AbsDtSetTest, SendEventsRunStatementsRowByRowInRowOrder)
{
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    AddCli(d, 10, "a");
    AddCli(d, 11, "b");
    QStringList seen;
    d.OnBeforeSendReg = [&](TAbsDtSet &, TRegStatus s) { seen << QString("before %1").arg(int(s)); };
    d.OnAfterSendReg = [&](TAbsDtSet &ds, TRegStatus s) {
        // The row's statement has run already, in the save's transaction.
        const int n = BD->GetLookup(1, "1", "TST_CLI", "count(*)", "ID = " + ds.FieldByName("ID")->AsString(),
                                    BD->Transaction(), false)
                          .toInt();
        seen << QString("after %1 in db %2").arg(int(s)).arg(n);
    };
    d.SendToDB();
    EXPECT_EQ(seen, (QStringList{"before 1", "after 1 in db 1", "before 1", "after 1 in db 1"}));
}

TEST_F(AbsDtSetTest, DetailRowsTakeTheMasterKeyOnlyWhenTheirsIsNullOrZero)
{
    TAbsDtSet master;
    master.CreateDataSet(CliDef());
    AddCli(master, 42, "mestre");
    TAbsDefTabela def = Def("TST_ITEM", {"ID", "CLI_ID", "DESCR"});
    def.FieldKeyMaster = "ID";
    def.FieldKeyDetail = "CLI_ID";
    TAbsDtSet item;
    item.CreateDataSet(def);
    item.MasterDataSet = [&]() -> TDataSet * { return &master; };
    for (const auto &[id, cli] : {std::pair{1, QVariant()}, std::pair{2, QVariant(0)}, std::pair{3, QVariant(7)}}) {
        item.Append();
        item.FieldByName("ID")->SetAsInteger(id);
        item.FieldByName("CLI_ID")->SetValue(cli);
        item.Post();
    }
    item.SendToDB();
    EXPECT_EQ(Count("TST_ITEM", "CLI_ID = 42"), 2);
    EXPECT_EQ(Count("TST_ITEM", "ID = 3 and CLI_ID = 7"), 1);
}

TEST_F(AbsDtSetTest, LoadOfDBRulesForEmptyKeysAndParameters)
{
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME, VALOR) values (3, 'tres', 12.5)");
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    int loads = 0;
    d.OnLoadDataSet = [&](TDataSet &) { ++loads; };
    d.LoadOfDB({3});
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.RegSt(), TRegStatus::RegSt_Browsing);
    EXPECT_EQ(d.FieldByName("VALOR")->AsBCD().ToString(), "12.50");
    for (const QVariant &empty : {QVariant(), QVariant(0), QVariant(QString("  "))}) {
        AddCli(d, 9, "x");
        d.LoadOfDB({empty});
        EXPECT_TRUE(d.IsEmpty());
    }
    EXPECT_EQ(loads, 1);
    try {
        d.LoadOfDB({3, 4});
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), "Erro durante a atribuição dos parametros da \"LoadOfDB\"");
    }
    EXPECT_EQ(d.Status(), TDtSetStatus::DtSetSt_Browsing);
}

TEST_F(AbsDtSetTest, LookupColumnsFollowTheirKeyAndARequiredMissResetsTheKey)
{
    TAbsDefTabela def = CliDef();
    TAbsLookups lk;
    lk.LookupTable = "TST_GRUPO";
    lk.LookupKey = "ID";
    lk.FieldKey = "GRUPO";
    lk.LookupsResult = {TAbsLookupsResult{"DESCRICAO", "GRUPO_DESCRICAO", TFieldType::ftString, 30, false},
                        TAbsLookupsResult{"TIPO", "GRUPO_TIPO", TFieldType::ftString, 5, true}};
    def.FieldLookups = {lk};
    TAbsDtSet d;
    d.CreateDataSet(def);
    d.Append();
    d.FieldByName("GRUPO")->SetAsInteger(1);
    EXPECT_EQ(d.FieldByName("GRUPO_DESCRICAO")->AsString(), "Atacado");
    EXPECT_EQ(d.FieldByName("GRUPO_TIPO")->AsString(), "A");
    d.FieldByName("GRUPO")->SetAsInteger(2); // TIPO is null and required
    EXPECT_TRUE(d.FieldByName("GRUPO")->IsNull());
    EXPECT_TRUE(d.FieldByName("GRUPO_DESCRICAO")->IsNull());
    EXPECT_TRUE(d.FieldByName("GRUPO_TIPO")->IsNull());
}

TEST_F(AbsDtSetTest, ReloadMergesByKeyAndDropsRowsNoLongerReturned)
{
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME, EMPRESA) values (1, 'a', 5)");
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME, EMPRESA) values (2, 'b', 5)");
    TAbsDefTabela def = CliDef();
    def.SQL_Select = "select * from TST_CLI where EMPRESA = :EMPRESA";
    TAbsDtSet d;
    d.CreateDataSet(def);
    d.LoadOfDB({5});
    EXPECT_EQ(d.RecordCount(), 2);
    BD->ExecuteSQL(nullptr, "update TST_CLI set NOME = 'A!' where ID = 1");
    BD->ExecuteSQL(nullptr, "delete from TST_CLI where ID = 2");
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME, EMPRESA) values (3, 'c', 5)");
    d.ReLoadOfDB({5}, "ID");
    EXPECT_EQ(d.RecordCount(), 2);
    EXPECT_TRUE(d.Locate("ID", 1));
    EXPECT_EQ(d.FieldByName("NOME")->AsString(), "A!");
    EXPECT_FALSE(d.Locate("ID", 2));
    EXPECT_TRUE(d.Locate("ID", 3));
    EXPECT_EQ(d.RegSt(), TRegStatus::RegSt_Browsing);
}

TEST_F(AbsDtSetTest, ASaveWithoutChangesCommitsAnEmptyLevel)
{
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    TAbsTransaction *t = BD->Transaction();
    const int level = t->NroTransactionAberta();
    EXPECT_NO_THROW(d.SendToDB());
    EXPECT_EQ(t->NroTransactionAberta(), level);
}

// A table without a key: its loaded rows cannot be told apart, so changing
// or deleting one is refused before anything is sent.
TEST_F(AbsDtSetTest, RowsOfATableWithoutKeysAreNeitherUpdatedNorDeleted)
{
    for (const char *sql : {"create table TST_NK (A integer, B varchar(10))", "insert into TST_NK values (1, 'um')",
                            "insert into TST_NK values (2, 'dois')", "insert into TST_NK values (3, 'tres')"})
        BD->ExecuteSQL(nullptr, QString::fromLatin1(sql));
    TAbsDefTabela def;
    def.TableName = "TST_NK";
    def.Fields = {"A", "B"};
    def.DataBase = BD;
    def.Transaction = BD->Transaction();
    def.SQL_Select = "select * from TST_NK where A >= ?";
    def.SQL_Insert = TPF_DataBase::GetSQLInsert(def);
    for (const char *acao : {"update", "delete"}) {
        SCOPED_TRACE(acao);
        TAbsDtSet d;
        d.CreateDataSet(def);
        d.LoadOfDB({1});
        ASSERT_EQ(d.RecordCount(), 3);
        d.Locate("A", 2);
        if (QByteArray(acao) == "update") {
            d.Edit();
            d.FieldByName("B")->SetAsString("x");
            d.Post();
        } else {
            d.Delete();
        }
        d.Append(); // a new row would be fine on its own
        d.FieldByName("A")->SetAsInteger(4);
        d.Post();
        EXPECT_THROW(d.SendToDB(), TExceptionErroInterno);
        EXPECT_EQ(Count("TST_NK"), 3);
        EXPECT_EQ(Count("TST_NK", "B = 'x'"), 0);
    }
}

// An update that finds no row (removed, or its key changed, meanwhile) is
// not a save: it fails and the rows in memory are as before; a delete whose
// row is gone already is fine.
TEST_F(AbsDtSetTest, AnUpdateThatChangesNoRowFailsTheSave)
{
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME) values (1, 'um')");
    BD->ExecuteSQL(nullptr, "insert into TST_CLI (ID, NOME) values (2, 'dois')");
    for (const bool eventos : {false, true}) {
        SCOPED_TRACE(eventos ? "row by row" : "batched");
        TAbsDtSet d;
        d.CreateDataSet(CliDef());
        if (eventos)
            d.OnAfterSendReg = [](TAbsDtSet &, TRegStatus) {};
        d.LoadOfDB({1});
        d.Edit();
        d.FieldByName("NOME")->SetAsString("alterado aqui");
        d.Post();
        BD->ExecuteSQL(nullptr, "update TST_CLI set ID = 10 where ID = 1"); // another user re-keys it
        try {
            d.SendToDB();
            ADD_FAILURE() << "the save passed";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O registro foi alterado ou excluído por outro usuário. "
                                                  "Atualize os dados e tente novamente."));
        }
        EXPECT_EQ(Count("TST_CLI", "NOME = 'alterado aqui'"), 0);
        d.First();
        EXPECT_EQ(d.RegSt(), TRegStatus::RegSt_Editing); // still to be saved
        EXPECT_EQ(d.FieldByName("NOME")->AsString(), "alterado aqui");
        BD->ExecuteSQL(nullptr, "update TST_CLI set ID = 1 where ID = 10");
    }

    // A delete of a row someone else removed first is accepted.
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    d.LoadOfDB({2});
    BD->ExecuteSQL(nullptr, "delete from TST_CLI where ID = 2");
    d.Delete();
    EXPECT_NO_THROW(d.SendToDB());
    EXPECT_EQ(d.RecordCount(), 0);
}

// A save inside the caller's unit of work that the caller then rolled back
// left rows that exist only in memory; updating them must not pass either.
TEST_F(AbsDtSetTest, AnUpdateOfARowWhoseSaveWasRolledBackFails)
{
    TAbsDtSet d;
    d.CreateDataSet(CliDef());
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    AddCli(d, 70, "novo");
    d.SendToDB(); // joins the open unit of work
    t->Rollback();
    ASSERT_EQ(Count("TST_CLI", "ID = 70"), 0);
    d.First();
    d.Edit();
    d.FieldByName("NOME")->SetAsString("depois");
    d.Post();
    EXPECT_THROW(d.SendToDB(), TExceptionValidacao);
    EXPECT_EQ(d.RegSt(), TRegStatus::RegSt_Editing);
}

} // namespace
