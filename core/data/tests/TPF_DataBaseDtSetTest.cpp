#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

struct FocusSpy : TDataSetObserver
{
    QStringList focused;
    void DataSetEvent(TDataSet &, const TDataEventInfo &info) override
    {
        if (info.Event == TDataEvent::FocusControl)
            focused << info.Field->FieldName();
    }
};

} // namespace

TEST(TPF_DataBaseDtSet, FieldDefinitionsFromAnotherDataSet)
{
    TAbsMemDataSet a;
    a.FieldDefs().Add("ID", TFieldType::ftInteger, 0, true);
    a.FieldDefs().Add("QUANDO", TFieldType::ftTimeStamp);
    a.FieldDefs().Add("NOME", TFieldType::ftString, 30);
    TAbsMemDataSet b;
    b.FieldDefs().Add("JA", TFieldType::ftString, 1);
    TPF_DataBase::SetFieldInDtSet(a, b);
    EXPECT_EQ(b.FieldDefs().Count(), 4);
    EXPECT_EQ(b.FieldDefs().Find("QUANDO")->DataType, TFieldType::ftDateTime);
    EXPECT_FALSE(b.FieldDefs().Find("ID")->Required);
    EXPECT_EQ(b.FieldDefs().Find("NOME")->Size, 30);
    TAbsMemDataSet c;
    TPF_DataBase::SetFieldInDtSet(a, c, {"NOME"});
    EXPECT_EQ(c.FieldDefs().Count(), 2);
    EXPECT_EQ(c.FieldDefs().Find("QUANDO")->DataType, TFieldType::ftTimeStamp);
}

TEST(TPF_DataBaseDtSet, RecordCopyRules)
{
    TAbsMemDataSet o;
    o.FieldDefs().Add("ID", TFieldType::ftLargeint);
    o.FieldDefs().Add("FLAG", TFieldType::ftString, 10);
    o.FieldDefs().Add("SO_ORIGEM", TFieldType::ftString, 10);
    o.CreateDataSet();
    o.Append();
    o.FieldByName("ID")->SetAsLargeInt(9000000001LL);
    o.FieldByName("FLAG")->SetAsString(" true ");
    o.Post();
    TAbsMemDataSet d;
    d.FieldDefs().Add("id", TFieldType::ftLargeint);
    d.FieldDefs().Add("FLAG", TFieldType::ftBoolean);
    d.CreateDataSet();
    int changes = 0;
    d.FieldByName("ID")->OnChange = [&](TField &) { ++changes; };
    d.Append();
    TPF_DataBase::SendDtSetToDtSet(o, d);
    EXPECT_EQ(d.FieldByName("ID")->AsLargeInt(), 9000000001LL);
    EXPECT_TRUE(d.FieldByName("FLAG")->AsBoolean());
    EXPECT_EQ(changes, 1);
    d.FieldByName("ID")->Clear();
    changes = 0;
    TPF_DataBase::SendDtSetToDtSet(o, d, {"FLAG"}, true); // handlers detached
    EXPECT_EQ(d.FieldByName("ID")->AsLargeInt(), 9000000001LL);
    EXPECT_EQ(changes, 0);
    d.FieldByName("ID")->SetAsInteger(1);
    EXPECT_EQ(changes, 1); // and attached again
    d.Cancel();
}

TEST(TPF_DataBaseDtSet, FieldValidityByKindAndFocus)
{
    TAbsMemDataSet m;
    m.FieldDefs().Add("N", TFieldType::ftInteger);
    m.FieldDefs().Add("V", TFieldType::ftBCD, 2);
    m.FieldDefs().Add("S", TFieldType::ftString, 10);
    m.FieldDefs().Add("D", TFieldType::ftDate);
    m.FieldDefs().Add("B", TFieldType::ftBoolean);
    m.CreateDataSet();
    FocusSpy spy;
    m.AddObserver(&spy);
    m.Append();
    struct Case
    {
        const char *field;
        QVariant value;
        bool valid;
    };
    const Case cases[] = {{"N", 0, false},       {"N", -3, false},     {"N", 1, true},
                          {"V", "0.01", true},   {"V", "0", false},    {"S", "   ", false},
                          {"S", "x", true},      {"D", QDate(1899, 12, 31), false},
                          {"D", QDate(1900, 1, 1), true}, {"D", QDate(2100, 12, 31), true},
                          {"D", QDate(2101, 1, 1), false}, {"B", false, true}};
    for (const Case &c : cases) {
        m.FieldByName(c.field)->SetValue(c.value);
        EXPECT_EQ(TPF_DataBase::FieldValid(m.FieldByName(c.field), false), c.valid)
            << c.field << " " << c.value.toString().toStdString();
    }
    m.FieldByName("S")->Clear();
    EXPECT_FALSE(TPF_DataBase::FieldValid(m.FieldByName("S"), true));
    EXPECT_TRUE(spy.focused.isEmpty()); // a null field does not move the focus
    m.FieldByName("N")->SetAsInteger(0);
    EXPECT_FALSE(TPF_DataBase::FieldValid(m.FieldByName("N"), true));
    EXPECT_EQ(spy.focused, QStringList{"N"});
    try {
        TPF_DataBase::FieldValid(m.FieldByName("N"), "Informe a quantidade.", false);
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), "Informe a quantidade.");
    }
    EXPECT_FALSE(TPF_DataBase::FieldValid(m.FieldByName("N"), "", false));
    m.RemoveObserver(&spy);
}

TEST(TPF_DataBaseDtSet, DataTypesAndMasks)
{
    TAbsMemDataSet m;
    m.FieldDefs().Add("L", TFieldType::ftLargeint);
    m.FieldDefs().Add("U", TFieldType::ftUnknown);
    m.FieldDefs().Add("F", TFieldType::ftFloat);
    m.CreateDataSet();
    EXPECT_EQ(TPF_DataBase::FieldGetDataType(m.FieldByName("L")), TFieldType::ftFloat);
    EXPECT_EQ(TPF_DataBase::FieldGetDataType(m.FieldByName("F")), TFieldType::ftFloat);
    try {
        TPF_DataBase::FieldGetDataType(m.FieldByName("U"));
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), "Erro durante a definição do \"Data Type\"\r\"Data Type\" Desconhecido\rTField\r");
    }
    TDadosGerais *g = TDadosGerais::Instance();
    const auto old = g->CasasDecimaisControleInterno;
    g->CasasDecimaisControleInterno = 0;
    TPF_DataBase::SetExtendedFieldMask(m.FieldByName("F"));
    EXPECT_EQ(m.FieldByName("F")->DisplayFormat(), ",0.00");
    EXPECT_EQ(m.FieldByName("F")->EditFormat(), "0.00");
    g->CasasDecimaisControleInterno = 3;
    TPF_DataBase::SetExtendedFieldMask(m.FieldByName("F"));
    EXPECT_EQ(m.FieldByName("F")->DisplayFormat(), ",0.000");
    EXPECT_EQ(TPF_DataBase::GetCasaDecimais("", "X"), 3); // blank: the session's default
    g->CasasDecimaisControleInterno = old;
}

class DtSetHelpersDbTest : public DatabaseTest
{
};

TEST_F(DtSetHelpersDbTest, DecimalMasksFromTheTableAndDefinitionsFromStatementsAndTables)
{
    BD->ExecuteSQL(nullptr, "create table TST_H (ID integer not null primary key, V2 D_MONETARIO,"
                            " V0 integer, V4 D_QUANTIDADE, C computed by (V2 * 2), QUANDO timestamp)");
    TAbsTransaction *t = BD->Transaction();
    EXPECT_EQ(TPF_DataBase::GetCasaDecimaisMascara("TST_H", "V2", t), ",0.00");
    EXPECT_EQ(TPF_DataBase::GetCasaDecimaisMascara("TST_H", "V0", t), ",0.");
    EXPECT_EQ(TPF_DataBase::GetCasaDecimais("TST_H", "V4", t), 4);

    TAbsMemDataSet fromSql;
    TPF_DataBase::SetFieldInSQL("select id, c, v2 as \"valor \" from TST_H", fromSql, false, t);
    EXPECT_EQ(fromSql.FieldDefs().Count(), 3);
    EXPECT_NE(fromSql.FieldDefs().IndexOf("VALOR"), -1);
    for (const TFieldDef &d : fromSql.FieldDefs().Items())
        EXPECT_FALSE(d.Attributes & faReadonly) << d.Name.toStdString();

    TAbsDefTabela def;
    def.TableName = "TST_H";
    def.DataBase = BD;
    def.Transaction = t;
    TAbsMemDataSet fromTable;
    TPF_DataBase::SetFieldInDtSet(def, fromTable);
    EXPECT_EQ(fromTable.FieldDefs().Count(), 6);
    EXPECT_EQ(fromTable.FieldDefs().Find("QUANDO")->DataType, TFieldType::ftDateTime);
    EXPECT_EQ(t->NroTransactionAberta(), 0);
}
