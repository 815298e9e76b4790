#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TMemTable.h"

#include <gtest/gtest.h>

namespace {

class FieldFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        T.FieldDefs().Add("I", TFieldType::ftInteger);
        T.FieldDefs().Add("L", TFieldType::ftLargeint);
        T.FieldDefs().Add("F", TFieldType::ftFloat);
        T.FieldDefs().Add("B", TFieldType::ftBCD, 2);
        T.FieldDefs().Add("S", TFieldType::ftString, 10);
        T.FieldDefs().Add("D", TFieldType::ftDate);
        T.FieldDefs().Add("DT", TFieldType::ftDateTime);
        T.FieldDefs().Add("BO", TFieldType::ftBoolean);
        T.FieldDefs().Add("BL", TFieldType::ftBlob);
        T.CreateDataSet();
        T.Append();
    }
    TField *F(const char *name) { return T.FieldByName(name); }
    TMemTable T;
};

TEST_F(FieldFixture, ValuesAreHeldInTheirCanonicalTypes)
{
    struct Case
    {
        const char *field;
        QVariant in;
        QVariant expected;
    };
    const Case cases[] = {
        {"I", QString(" 42 "), 42},
        {"I", 7.0, 7},
        {"L", QString("9000000000"), QVariant::fromValue<qlonglong>(9000000000LL)},
        {"F", QString("1.234,5"), 1234.5},
        {"F", QString("2.5"), 2.5},
        {"B", 1.005, QVariant::fromValue(TDecimal(101, 2))},
        {"B", QString("3,1"), QVariant::fromValue(TDecimal(310, 2))},
        {"S", 12, QString("12")},
        {"D", QString("31/12/2024"), QDate(2024, 12, 31)},
        {"DT", QDate(2024, 1, 2), QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {"BO", QString(" true "), true},
        {"BO", QString("N"), false},
        {"I", QString(""), QVariant()}, // an empty text clears a number
        {"BL", QString("abc"), QByteArray("abc")},
    };
    for (const Case &c : cases) {
        F(c.field)->SetValue(c.in);
        const QVariant v = F(c.field)->Value();
        EXPECT_EQ(v.metaType(), c.expected.metaType()) << c.field << " " << c.in.toString().toStdString();
        EXPECT_EQ(v, c.expected) << c.field << " " << c.in.toString().toStdString();
    }
}

TEST_F(FieldFixture, ValuesThatDoNotFitRaiseWithTheFieldName)
{
    struct Case
    {
        const char *field;
        QVariant in;
    };
    const Case cases[] = {{"I", QString("12a")}, {"I", 1.5}, {"I", QVariant::fromValue<qlonglong>(1LL << 40)},
                          {"D", QString("31/02/2024")}, {"BO", QString("talvez")}, {"B", QString("x")}};
    for (const Case &c : cases) {
        try {
            F(c.field)->SetValue(c.in);
            ADD_FAILURE() << c.field << " accepted " << c.in.toString().toStdString();
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().contains(QString("'%1'").arg(c.field))) << e.Message().toStdString();
        }
    }
}

TEST_F(FieldFixture, TypedReadersOfNullAndOfValues)
{
    EXPECT_TRUE(F("I")->IsNull());
    EXPECT_EQ(F("I")->AsInteger(), 0);
    EXPECT_EQ(F("S")->AsString(), "");
    EXPECT_FALSE(F("BO")->AsBoolean());
    F("L")->SetAsLargeInt(5000000000LL);
    EXPECT_EQ(F("L")->AsLargeInt(), 5000000000LL);
    EXPECT_DOUBLE_EQ(F("L")->AsFloat(), 5e9);
    F("B")->SetAsString("10.25");
    EXPECT_DOUBLE_EQ(F("B")->AsFloat(), 10.25);
    EXPECT_EQ(F("B")->AsBCD().ToString(), "10.25");
    F("S")->SetAsString("S");
    EXPECT_TRUE(F("S")->AsBoolean());
    F("I")->Clear();
    EXPECT_TRUE(F("I")->IsNull());
}

TEST_F(FieldFixture, DisplayAndEditTextsFollowFormatsAndHandlers)
{
    F("F")->SetAsFloat(1234567.891);
    F("F")->SetDisplayFormat(",0.00");
    F("F")->SetEditFormat("0.00");
    EXPECT_EQ(F("F")->DisplayText(), "1.234.567,89");
    EXPECT_EQ(F("F")->Text(), "1234567,89");
    F("B")->SetAsString("-0.5");
    F("B")->SetDisplayFormat(",0.");
    EXPECT_EQ(F("B")->DisplayText(), "-1"); // rounds half away from zero
    F("D")->SetAsDateTime(QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    EXPECT_EQ(F("D")->DisplayText(), "04/03/2025");
    F("BO")->SetAsBoolean(true);
    F("BO")->OnGetText = [](TField &f, QString &text, bool) { text = f.AsBoolean() ? "Sim" : "Não"; };
    EXPECT_EQ(F("BO")->DisplayText(), "Sim");
    F("S")->OnSetText = [](TField &f, const QString &text) { f.SetAsString(text.toUpper()); };
    F("S")->SetText("abc");
    EXPECT_EQ(F("S")->AsString(), "ABC");
    EXPECT_EQ(F("I")->Alignment(), TAlignment::taRightJustify);
    EXPECT_EQ(F("S")->Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(F("B")->ClassName(), "TBCDField");
}

TEST_F(FieldFixture, FormatFloatMasks)
{
    struct Case
    {
        const char *mask;
        double value;
        const char *out;
    };
    const Case cases[] = {{",0.00", 0, "0,00"},       {",0.00", -1234.5, "-1.234,50"},
                          {",0.", 1234.5, "1.235"},   {"0.000", 2.5, "2,500"},
                          {"#,##0.00", 1e6, "1.000.000,00"}, {"0.##", 2.5, "2,5"},
                          {",0.00", -0.001, "0,00"}};
    for (const Case &c : cases)
        EXPECT_EQ(TField::FormatFloat(c.mask, c.value), QString::fromUtf8(c.out)) << c.mask << " " << c.value;
}

TEST_F(FieldFixture, OnValidateRejectsAndOnChangeFollows)
{
    int changes = 0;
    F("I")->OnValidate = [](TField &f) {
        if (f.AsInteger() < 0)
            throw EDatabaseError("negativo");
    };
    F("I")->OnChange = [&](TField &) { ++changes; };
    F("I")->SetAsInteger(5);
    EXPECT_THROW(F("I")->SetAsInteger(-1), EDatabaseError);
    EXPECT_EQ(F("I")->AsInteger(), 5);
    EXPECT_EQ(changes, 1);
}

TEST_F(FieldFixture, ReadOnlyFieldsRefuseValues)
{
    F("S")->SetReadOnly(true);
    EXPECT_THROW(F("S")->SetAsString("x"), EDatabaseError);
}

TEST_F(FieldFixture, FieldsKeepTheirHandlersAcrossCloseAndOpen)
{
    TField *before = F("S");
    before->SetDisplayLabel("Nome");
    T.Cancel();
    T.Close();
    T.Open();
    EXPECT_EQ(F("S"), before);
    EXPECT_EQ(F("S")->DisplayLabel(), "Nome");
}

} // namespace
