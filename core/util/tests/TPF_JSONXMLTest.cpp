#include "core/types/Exceptions.h"
#include "core/util/TPF_JSON.h"
#include "core/util/TPF_XML.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"

#include <QDomDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class TPF_JSONTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        T.FieldDefs().Add(QStringLiteral("Id"), TFieldType::ftInteger);
        T.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
        T.FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftDate);
        T.FieldDefs().Add(QStringLiteral("HORA"), TFieldType::ftTime);
        T.FieldDefs().Add(QStringLiteral("MOMENTO"), TFieldType::ftDateTime);
        T.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFloat);
        T.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftLargeint);
        T.FieldDefs().Add(QStringLiteral("ATIVO"), TFieldType::ftBoolean);
        T.CreateDataSet();
    }

    void Linha(int id, const QString &nome, const QDateTime &momento, double valor, qint64 codigo)
    {
        T.Append();
        T.FieldByName(QStringLiteral("Id"))->SetAsInteger(id);
        T.FieldByName(QStringLiteral("NOME"))->SetAsString(nome);
        T.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(momento);
        T.FieldByName(QStringLiteral("HORA"))->SetAsDateTime(momento);
        T.FieldByName(QStringLiteral("MOMENTO"))->SetAsDateTime(momento);
        T.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
        T.FieldByName(QStringLiteral("CODIGO"))->SetAsLargeInt(codigo);
        T.FieldByName(QStringLiteral("ATIVO"))->SetAsBoolean(true);
        T.Post();
    }

    TMemTable T;
};

TEST_F(TPF_JSONTest, WritersPutOneObjectPerRowWithTheTypedValues)
{
    const QDateTime m(QDate(2024, 5, 17), QTime(8, 9, 10, 11));
    Linha(1, QStringLiteral("Ana"), m, 2.5, 9007199254740993LL);
    T.Append(); // a row of nulls
    T.Post();

    const auto [nome, linhas] = TPF_JSON::DataSetToJSON(T, {QStringLiteral("VALOR"), QStringLiteral("ativo")});
    EXPECT_EQ(nome, QStringLiteral("json"));
    ASSERT_EQ(linhas.size(), 2);
    const QJsonObject a = linhas.at(0).toObject();
    EXPECT_EQ(a.keys().size(), 7); // VALOR skipped; "ativo" in lower case never matches
    EXPECT_FALSE(a.contains(QStringLiteral("VALOR")));
    EXPECT_TRUE(a.contains(QStringLiteral("ATIVO")));
    EXPECT_TRUE(a.value(QStringLiteral("Id")).isDouble());
    EXPECT_EQ(a.value(QStringLiteral("Id")).toInt(), 1);
    EXPECT_EQ(a.value(QStringLiteral("NOME")).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(a.value(QStringLiteral("DATA")).toString(), QStringLiteral("2024\\05\\17"));
    EXPECT_EQ(a.value(QStringLiteral("HORA")).toString(), QStringLiteral("08:09:10.011"));
    EXPECT_EQ(a.value(QStringLiteral("MOMENTO")).toString(), QStringLiteral("2024\\05\\17 08:09:10.011"));
    // 64-bit ids travel as text, so no digit is lost to a double.
    EXPECT_EQ(a.value(QStringLiteral("CODIGO")).toString(), QStringLiteral("9007199254740993"));
    const QJsonObject b = linhas.at(1).toObject();
    EXPECT_EQ(b.value(QStringLiteral("Id")).toInt(-1), 0);
    EXPECT_EQ(b.value(QStringLiteral("NOME")).toString(QStringLiteral("x")), QString());
    EXPECT_EQ(b.value(QStringLiteral("DATA")).toString(), QStringLiteral("1899\\12\\30"));
    EXPECT_EQ(b.value(QStringLiteral("MOMENTO")).toString(), QStringLiteral("1899\\12\\30 00:00:00.000"));
    EXPECT_TRUE(T.Eof());

    const QJsonDocument comNome = TPF_JSON::DataSetToNeslibJSON(T, {}, QStringLiteral("linhas"), false);
    ASSERT_TRUE(comNome.isObject());
    EXPECT_EQ(comNome.object().value(QStringLiteral("linhas")).toArray().size(), 2);
    const QJsonDocument semNome = TPF_JSON::DataSetToNeslibJSON(T, {}, QString(), true);
    ASSERT_TRUE(semNome.isArray());
    EXPECT_EQ(semNome.array().size(), 2);
}

TEST_F(TPF_JSONTest, EmptyDatasetGivesAnEmptyArray)
{
    EXPECT_TRUE(TPF_JSON::DataSetToJSON(T, {}).second.isEmpty());
    EXPECT_EQ(TPF_JSON::DataSetToNeslibJSON(T, {}, QString(), false).object().value(QStringLiteral("json")).toArray(),
              QJsonArray());
}

TEST_F(TPF_JSONTest, ReadersApplyMembersByKind)
{
    QJsonObject o;
    o.insert(QStringLiteral("Id"), 7);
    o.insert(QStringLiteral("NOME"), QStringLiteral("C:|dados"));
    o.insert(QStringLiteral("DATA"), QStringLiteral("null"));
    o.insert(QStringLiteral("VALOR"), 1.25);
    o.insert(QStringLiteral("ATIVO"), false);
    o.insert(QStringLiteral("CODIGO"), QJsonValue::Null);
    TPF_JSON::JsonToDataSet(o, T);
    EXPECT_EQ(T.State(), TDataSetState::dsInsert); // left for the caller to post
    T.Post();
    EXPECT_EQ(T.FieldByName(QStringLiteral("Id"))->AsInteger(), 7);
    EXPECT_EQ(T.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("C:\\dados"));
    EXPECT_TRUE(T.FieldByName(QStringLiteral("DATA"))->IsNull());
    EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1.25);
    EXPECT_FALSE(T.FieldByName(QStringLiteral("ATIVO"))->AsBoolean());
    EXPECT_TRUE(T.FieldByName(QStringLiteral("CODIGO"))->IsNull());

    // Round trip of the array form, records posted one by one.
    TMemTable copia;
    copia.FieldDefs().Add(QStringLiteral("Id"), TFieldType::ftInteger);
    copia.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
    copia.CreateDataSet();
    QJsonArray arr;
    arr.append(QJsonObject{{QStringLiteral("Id"), 1}, {QStringLiteral("NOME"), QStringLiteral("a")}});
    arr.append(QJsonObject{{QStringLiteral("Id"), 2}, {QStringLiteral("NOME"), QStringLiteral("NuLL")}});
    TPF_JSON::NeslibJsonToDataSet(arr, copia);
    EXPECT_EQ(copia.RecordCount(), 2);
    EXPECT_NE(copia.State(), TDataSetState::dsInsert);
    ASSERT_TRUE(copia.Locate(QStringLiteral("Id"), 2));
    EXPECT_TRUE(copia.FieldByName(QStringLiteral("NOME"))->IsNull());
    ASSERT_TRUE(copia.Locate(QStringLiteral("Id"), 1));
    EXPECT_EQ(copia.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("a"));
}

TEST_F(TPF_JSONTest, UnknownMemberBecomesAValidationMessage)
{
    QJsonArray arr;
    arr.append(QJsonObject{{QStringLiteral("Id"), 1}});
    arr.append(QJsonObject{{QStringLiteral("Id"), 2}, {QStringLiteral("SEM_CAMPO"), 1}});
    try {
        TPF_JSON::NeslibJsonToDataSet(arr, T);
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SEM_CAMPO")));
    }
    EXPECT_EQ(T.State(), TDataSetState::dsInsert); // the failing record stays in insert
    T.Cancel();
    EXPECT_EQ(T.RecordCount(), 1); // the record before the failure stays
}

TEST(TPF_XML, FirstDescendantInDocumentOrder)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<raiz><a><b><alvo>fundo</alvo></b></a><alvo>raso</alvo><ns:x xmlns:ns=\"urn:x\">1</ns:x></raiz>")));
    const QDomElement raiz = doc.documentElement();
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("alvo"), raiz).toElement().text(), QStringLiteral("fundo"));
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("c"), raiz).isNull());
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("raiz"), raiz).isNull()); // the node itself is not compared
    EXPECT_EQ(TPF_XML::RecuperaNode(QStringLiteral("ns:x"), raiz).toElement().text(), QStringLiteral("1"));
    EXPECT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("ALVO"), raiz).isNull());
}

} // namespace
