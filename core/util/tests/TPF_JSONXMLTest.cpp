#include "core/types/Exceptions.h"
#include "core/util/TPF_JSON.h"
#include "core/util/TPF_XML.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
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

QStringList Nomes(const TJsonOrdenado &o)
{
    QStringList r;
    for (int i = 0; i < o.Count(); ++i)
        r << o.NomeAt(i);
    return r;
}

TEST_F(TPF_JSONTest, WritersPutOneObjectPerRowWithTheTypedValues)
{
    const QDateTime m(QDate(2024, 5, 17), QTime(8, 9, 10, 11));
    Linha(1, QStringLiteral("Ana"), m, 2.5, 9007199254740993LL);
    T.Append(); // a row of nulls
    T.Post();

    const auto [nome, linhas] = TPF_JSON::DataSetToJSON(T, {QStringLiteral("VALOR"), QStringLiteral("ativo")});
    EXPECT_EQ(nome, QStringLiteral("json"));
    ASSERT_TRUE(linhas.IsArray());
    ASSERT_EQ(linhas.Count(), 2);
    const TJsonOrdenado &a = linhas.At(0);
    // VALOR skipped; "ativo" in lower case never matches.
    EXPECT_EQ(Nomes(a), (QStringList{"Id", "NOME", "DATA", "HORA", "MOMENTO", "CODIGO", "ATIVO"}));
    EXPECT_TRUE(a.Value(QStringLiteral("Id")).Valor().isDouble());
    EXPECT_EQ(a.Value(QStringLiteral("Id")).Valor().toInt(), 1);
    EXPECT_EQ(a.Value(QStringLiteral("NOME")).Valor().toString(), QStringLiteral("Ana"));
    EXPECT_EQ(a.Value(QStringLiteral("DATA")).Valor().toString(), QStringLiteral("2024\\05\\17"));
    EXPECT_EQ(a.Value(QStringLiteral("HORA")).Valor().toString(), QStringLiteral("08:09:10.011"));
    EXPECT_EQ(a.Value(QStringLiteral("MOMENTO")).Valor().toString(), QStringLiteral("2024\\05\\17 08:09:10.011"));
    // 64-bit ids travel as text, so no digit is lost to a double.
    EXPECT_EQ(a.Value(QStringLiteral("CODIGO")).Valor().toString(), QStringLiteral("9007199254740993"));
    const TJsonOrdenado &b = linhas.At(1);
    EXPECT_EQ(b.Value(QStringLiteral("Id")).Valor().toInt(-1), 0);
    EXPECT_EQ(b.Value(QStringLiteral("NOME")).Valor().toString(QStringLiteral("x")), QString());
    EXPECT_EQ(b.Value(QStringLiteral("DATA")).Valor().toString(), QStringLiteral("1899\\12\\30"));
    EXPECT_EQ(b.Value(QStringLiteral("MOMENTO")).Valor().toString(), QStringLiteral("1899\\12\\30 00:00:00.000"));
    EXPECT_TRUE(T.Eof());

    const TJsonOrdenado comNome = TPF_JSON::DataSetToNeslibJSON(T, {}, QStringLiteral("linhas"), false);
    ASSERT_TRUE(comNome.IsObjeto());
    EXPECT_EQ(comNome.Value(QStringLiteral("linhas")).Count(), 2);
    const TJsonOrdenado semNome = TPF_JSON::DataSetToNeslibJSON(T, {}, QString(), true);
    ASSERT_TRUE(semNome.IsArray());
    EXPECT_EQ(semNome.Count(), 2);
}

TEST_F(TPF_JSONTest, TheTextKeepsTheFieldOrderAndReadsBackTheSame)
{
    TMemTable z;
    z.FieldDefs().Add(QStringLiteral("ZETA"), TFieldType::ftString, 40);
    z.FieldDefs().Add(QStringLiteral("ALFA"), TFieldType::ftInteger);
    z.FieldDefs().Add(QStringLiteral("MEIO"), TFieldType::ftString, 40);
    z.CreateDataSet();
    z.Append();
    z.FieldByName(QStringLiteral("ZETA"))->SetAsString(QStringLiteral("aspas \" barra \\ ação \u20AC \U0001F600\n"));
    z.FieldByName(QStringLiteral("ALFA"))->SetAsInteger(7);
    z.FieldByName(QStringLiteral("MEIO"))->SetAsString(QStringLiteral("m"));
    z.Post();

    const QByteArray texto = TPF_JSON::DataSetToNeslibJSON(z, {}, QString(), false).ToJson();
    EXPECT_LT(texto.indexOf("\"ZETA\""), texto.indexOf("\"ALFA\""));
    EXPECT_LT(texto.indexOf("\"ALFA\""), texto.indexOf("\"MEIO\""));
    // Any standard reader understands it, escapes and non-ASCII text included.
    const QJsonDocument padrao = QJsonDocument::fromJson(texto);
    ASSERT_TRUE(padrao.isObject()) << texto.toStdString();
    EXPECT_EQ(padrao.object().value(QStringLiteral("json")).toArray().at(0).toObject().value(QStringLiteral("ZETA")).toString(),
              QStringLiteral("aspas \" barra \\ ação \u20AC \U0001F600\n"));

    const TJsonOrdenado lido = TJsonOrdenado::FromJson(texto);
    EXPECT_EQ(lido.ToJson(), texto);
    EXPECT_EQ(Nomes(lido.Value(QStringLiteral("json")).At(0)), (QStringList{"ZETA", "ALFA", "MEIO"}));
}

TEST_F(TPF_JSONTest, ReadersApplyMembersInTheOrderOfTheText)
{
    // The member that names no field stops the load: what came before it in
    // the text is applied, what comes after it is not.
    const TJsonOrdenado o = TJsonOrdenado::FromJson(R"({"NOME": "antes", "SEM_CAMPO": 1, "Id": 9})");
    EXPECT_THROW(TPF_JSON::JsonToDataSet(o, T), TExceptionValidacao);
    EXPECT_EQ(T.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("antes"));
    EXPECT_TRUE(T.FieldByName(QStringLiteral("Id"))->IsNull());
    T.Cancel();
}

TEST(TJsonOrdenado, RefusesWhatIsNotJsonWithThePosition)
{
    const char *invalidos[] = {"", "{", "{\"a\":}", "{\"a\" 1}", "[1,]", "[1 2]", "{a:1}", "\"sem fim",
                               "[1] x", "{\"a\":tru}", "[01]"};
    for (const char *t : invalidos)
        EXPECT_THROW(TJsonOrdenado::FromJson(QByteArray(t)), EExceptionValidation) << t;
    try {
        TJsonOrdenado::FromJson("[1, 2, x]");
        FAIL() << "no exception";
    } catch (const EExceptionValidation &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("posição 8"))) << e.Message().toStdString();
    }
    EXPECT_THROW(TJsonOrdenado::FromJson(QByteArray(100000, '[')), EExceptionValidation); // no stack exhaustion
    const TJsonOrdenado ok = TJsonOrdenado::FromJson(" { \"b\" : [ 1 , { } , [ ] , null , true , \"\\u00e7\\\"\" ] , \"a\" : -1.5e2 } ");
    EXPECT_EQ(ok.ToJson(), QByteArray("{\"b\":[1,{},[],null,true,\"ç\\\"\"],\"a\":-150}"));
}

TEST_F(TPF_JSONTest, EmptyDatasetGivesAnEmptyArray)
{
    EXPECT_EQ(TPF_JSON::DataSetToJSON(T, {}).second.Count(), 0);
    EXPECT_EQ(TPF_JSON::DataSetToNeslibJSON(T, {}, QString(), false).ToJson(), QByteArray("{\"json\":[]}"));
}

TEST_F(TPF_JSONTest, ReadersApplyMembersByKind)
{
    const TJsonOrdenado o = TJsonOrdenado::FromJson(
        R"({"Id": 7, "NOME": "C:|dados", "DATA": "null", "VALOR": 1.25, "ATIVO": false, "CODIGO": null})");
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
    TPF_JSON::NeslibJsonToDataSet(TJsonOrdenado::FromJson(R"([{"Id": 1, "NOME": "a"}, {"Id": 2, "NOME": "NuLL"}])"),
                                  copia);
    EXPECT_EQ(copia.RecordCount(), 2);
    EXPECT_NE(copia.State(), TDataSetState::dsInsert);
    ASSERT_TRUE(copia.Locate(QStringLiteral("Id"), 2));
    EXPECT_TRUE(copia.FieldByName(QStringLiteral("NOME"))->IsNull());
    ASSERT_TRUE(copia.Locate(QStringLiteral("Id"), 1));
    EXPECT_EQ(copia.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("a"));
}

TEST_F(TPF_JSONTest, UnknownMemberBecomesAValidationMessage)
{
    try {
        TPF_JSON::NeslibJsonToDataSet(TJsonOrdenado::FromJson(R"([{"Id": 1}, {"Id": 2, "SEM_CAMPO": 1}])"), T);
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
