// Bounded fuzzing of the JSON record readers and the XML node lookup with
// generated documents. Only the public functions are used, and members are
// compared by name: the order of an object's members is not promised.

#include "core/types/Exceptions.h"
#include "core/util/TJsonOrdenado.h"
#include "core/util/TPF_JSON.h"
#include "core/util/TPF_XML.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/FuzzInput.h"

#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {

void DefineRecordFields(TMemTable &t)
{
    t.FieldDefs().Add(QStringLiteral("Id"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 80);
    t.FieldDefs().Add(QStringLiteral("OBS"), TFieldType::ftMemo);
    t.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftLargeint);
    t.FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftDate);
    t.FieldDefs().Add(QStringLiteral("ATIVO"), TFieldType::ftBoolean);
    t.CreateDataSet();
}

const QStringList &JsonTokens()
{
    static const QStringList tokens = {
        "[", "]", "{", "}", ":", ",", "\"Id\"", "\"NOME\"", "\"nome\"", "\"OBS\"", "\"VALOR\"", "\"CODIGO\"",
        "\"DATA\"", "\"ATIVO\"", "\"NADA\"", "\"\"", "\"ß\\u00df\"", "\"NULL\"", "\"null\"", "\"a|b\"",
        "\"2024\\\\05\\\\17\"", "\"17/05/2024\"", "\"abc\"", "\"\\ud800\"", "\"S\"", "1", "-1", "1.5", "1e308",
        "2147483648", "9007199254740993", "true", "false", "null", "\"", "\\",
    };
    return tokens;
}

const QStringList &JsonSamples()
{
    static const QStringList samples = {
        "[{\"Id\": 1, \"NOME\": \"Ana\", \"VALOR\": 2.5, \"ATIVO\": true}]",
        "{\"json\": [{\"NOME\": \"NULL\", \"OBS\": \"a|b\", \"CODIGO\": 9007199254740993}]}",
        "[{\"DATA\": \"17/05/2024\", \"Id\": \"12\"}, {\"Id\": null}, {}]",
        "[{\"NOME\": [1, 2], \"OBS\": {\"x\": 1}}]",
    };
    return samples;
}

// An array of record objects whose members are drawn from the tokens, so
// most inputs get past the JSON syntax to the readers.
QString JsonRecords(FuzzInput &gen)
{
    static const QStringList keys = {"\"Id\"", "\"NOME\"", "\"nome\"", "\"OBS\"", "\"VALOR\"", "\"CODIGO\"",
                                     "\"DATA\"", "\"ATIVO\"", "\"NADA\"", "\"\""};
    static const QStringList values = {"\"\"", "\"ß\\u00df\"", "\"NULL\"", "\"a|b\"", "\"2024\\\\05\\\\17\"",
                                       "\"17/05/2024\"", "\"abc\"", "\"\\ud800\"", "\"S\"", "\"12\"", "\" 7 \"",
                                       "1", "-1", "1.5", "1e308", "-1e308", "2147483648", "9007199254740993",
                                       "true", "false", "null", "[]", "[1]", "{}", "{\"Id\": 1}"};
    QStringList records;
    const int count = gen.Bounded(4);
    for (int r = 0; r < count; ++r) {
        QStringList members;
        const int n = gen.Bounded(6);
        for (int m = 0; m < n; ++m)
            members << gen.Pick(keys) + u':' + gen.Pick(values);
        records << u'{' + members.join(u',') + u'}';
    }
    return u'[' + records.join(u',') + u']';
}

// The readers either load the records or raise TExceptionValidacao naming
// the problem; any other exception fails.
TEST(TPF_JSONFuzz, AnyDocumentLoadsOrIsRefusedWithAValidationMessage)
{
    FuzzInput gen(1705202);
    int parsed = 0;
    for (int k = 0; k < 3000; ++k) {
        const QString text = gen.Chance(40) ? JsonRecords(gen) : gen.Text(JsonTokens(), JsonSamples());
        SCOPED_TRACE("input " + std::to_string(k) + ": " + FuzzInput::Show(text));
        TJsonOrdenado doc;
        try {
            doc = TJsonOrdenado::FromJson(text.toUtf8());
        } catch (const EExceptionValidation &) {
            // Not JSON: the reader refuses it, and Qt's parser must agree.
            EXPECT_TRUE(QJsonDocument::fromJson(text.toUtf8()).isNull());
            continue;
        }
        ++parsed;
        TMemTable t;
        DefineRecordFields(t);
        try {
            TPF_JSON::NeslibJsonToDataSet(doc, t);
        } catch (const TExceptionValidacao &) {
        }
        if (t.State() != TDataSetState::dsBrowse)
            t.Cancel();
        if (doc.IsObjeto()) {
            try {
                TPF_JSON::JsonToDataSet(doc, t);
            } catch (const TExceptionValidacao &) {
            }
        }
    }
    EXPECT_GT(parsed, 1000); // enough of the inputs get past the JSON syntax
}

// Rows written as records and read back give the same texts and numbers,
// but for the readers' own rules: "NULL" in any case is a Null, "|" stands
// for "\".
TEST(TPF_JSONFuzz, RecordsReadBackAsWritten)
{
    FuzzInput gen(5052024);
    const QStringList textTokens = {"Ana", "ß", "NULL", "null", "a|b", "\\", "\"", "'", "{", "}", "[", ",", " ", "日本"};
    for (int round = 0; round < 150; ++round) {
        TMemTable origem;
        DefineRecordFields(origem);
        const int rows = 1 + gen.Bounded(5);
        for (int r = 0; r < rows; ++r) {
            origem.Append();
            origem.FieldByName(QStringLiteral("Id"))->SetAsInteger(r - 2);
            QString nome = gen.Tokens(textTokens, 8).left(80);
            QString obs = gen.Chance(5) ? gen.Long(textTokens) : gen.Tokens(textTokens, 30);
            // Texts JSON can carry: whole UTF-16, and no U+FEFF, which Qt's
            // reader drops from inside strings.
            for (QString *texto : {&nome, &obs}) {
                if (!texto->isValidUtf16())
                    texto->clear();
                texto->remove(QChar(0xFEFF));
            }
            origem.FieldByName(QStringLiteral("NOME"))->SetAsString(nome);
            origem.FieldByName(QStringLiteral("OBS"))->SetAsString(obs);
            origem.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(gen.Bounded(1000000) / 64.0);
            origem.FieldByName(QStringLiteral("CODIGO"))->SetAsLargeInt(qint64(gen.Bounded(1 << 30)) << 20);
            origem.FieldByName(QStringLiteral("ATIVO"))->SetAsBoolean(gen.Chance(50));
            origem.Post();
        }
        const TJsonOrdenado doc = TPF_JSON::DataSetToNeslibJSON(origem, {QStringLiteral("DATA")}, QString(), false);
        const TJsonOrdenado lido = TJsonOrdenado::FromJson(doc.ToJson());
        ASSERT_TRUE(lido.IsObjeto());
        TMemTable destino;
        DefineRecordFields(destino);
        ASSERT_NO_THROW(TPF_JSON::NeslibJsonToDataSet(lido.Value(QStringLiteral("json")), destino));
        ASSERT_EQ(destino.RecordCount(), origem.RecordCount());
        // Matched by Id: the reader inserts each record at the current row.
        for (origem.First(); !origem.Eof(); origem.Next()) {
            const int id = origem.FieldByName(QStringLiteral("Id"))->AsInteger();
            destino.First();
            while (!destino.Eof() && destino.FieldByName(QStringLiteral("Id"))->AsInteger() != id)
                destino.Next();
            ASSERT_FALSE(destino.Eof()) << "Id " << id;
            for (const char *campo : {"Id", "VALOR", "CODIGO", "ATIVO"})
                ASSERT_EQ(destino.FieldByName(QLatin1String(campo))->AsString().toStdString(),
                          origem.FieldByName(QLatin1String(campo))->AsString().toStdString())
                    << campo;
            for (const char *campo : {"NOME", "OBS"}) {
                const QString escrito = origem.FieldByName(QLatin1String(campo))->AsString();
                const QString esperado = escrito.toUpper() == QLatin1String("NULL")
                                             ? QString()
                                             : QString(escrito).replace(u'|', u'\\');
                const QString lido = destino.FieldByName(QLatin1String(campo))->AsString();
                ASSERT_TRUE(lido == esperado)
                    << campo << ": " << FuzzInput::Show(lido) << " instead of " << FuzzInput::Show(esperado);
            }
        }
    }
}

const QStringList &XmlTokens()
{
    static const QStringList tokens = {
        "<a>", "</a>", "<b>", "</b>", "<alvo>", "</alvo>", "<ns:x xmlns:ns=\"urn:x\">", "</ns:x>", "<c/>",
        "<alvo/>", "<ß>", "</ß>", "texto", "&amp;", "&lt;", "&nada;", "<![CDATA[<alvo>]]>", "<!-- <alvo> -->",
        "<a x=\"1\">", "<a x='", "\"", "=", "<", ">", "/>", "</", "<?", "?>", "<!DOCTYPE a>",
    };
    return tokens;
}

// A well-formed tree of elements, texts, comments and CDATA drawn at random.
QString XmlElements(FuzzInput &gen, int depth = 0)
{
    static const QStringList names = {"a", "b", "c", "alvo", "ß", "ns:x", "raiz"};
    static const QStringList leaves = {"texto", "&amp;", "&lt;alvo&gt;", "<![CDATA[<alvo>]]>", "<!-- <alvo> -->",
                                       "<alvo/>", "<c/>", " ", "ß"};
    const QString name = gen.Pick(names);
    QString out = u'<' + name + (name == QLatin1String("ns:x") ? QStringLiteral(" xmlns:ns=\"urn:x\">") : QStringLiteral(">"));
    const int children = depth < 6 ? gen.Bounded(4) : 0;
    for (int i = 0; i < children; ++i)
        out += gen.Chance(50) ? XmlElements(gen, depth + 1) : gen.Pick(leaves);
    return out + QStringLiteral("</") + name + u'>';
}

// The first element of that name in document order, as the DOM's own
// search finds it.
QDomNode FirstElementNamed(const QDomDocument &doc, const QString &name)
{
    return doc.elementsByTagName(name).item(0);
}

TEST(TPF_XMLFuzz, NodeLookupFindsTheFirstElementOfAnyDocument)
{
    FuzzInput gen(3101);
    const QStringList samples = {
        "<raiz><a><b><alvo>fundo</alvo></b></a><alvo>raso</alvo><ns:x xmlns:ns=\"urn:x\">1</ns:x></raiz>",
        "<a><b/><c><alvo/></c><alvo>2</alvo></a>",
    };
    const QStringList names = {"alvo", "a", "b", "c", "ns:x", "ß", "raiz", "ALVO", "nada"};
    int parsed = 0;
    for (int k = 0; k < 3000; ++k) {
        const QString text = gen.Chance(60) ? XmlElements(gen) : gen.Text(XmlTokens(), samples);
        SCOPED_TRACE("input " + std::to_string(k) + ": " + FuzzInput::Show(text));
        QDomDocument doc;
        if (!doc.setContent(text))
            continue;
        ++parsed;
        for (const QString &name : names) {
            const QDomNode found = TPF_XML::RecuperaNode(name, doc);
            if (text.contains(QStringLiteral("<?")) || text.contains(QStringLiteral("<!DOCTYPE")))
                continue; // other kinds of node may carry the same name
            ASSERT_EQ(found, FirstElementNamed(doc, name)) << name.toStdString();
        }
        ASSERT_TRUE(TPF_XML::RecuperaNode(QStringLiteral("a"), QDomNode()).isNull());
    }
    EXPECT_GT(parsed, 1000);
}

// A document nested thousands deep is searched on a thread with a small
// stack: the lookup walks the tree without recursing.
TEST(TPF_XMLFuzz, DeepDocumentsAreSearchedWithoutExhaustingTheStack)
{
    constexpr int depth = 10000;
    const QString text = QStringLiteral("<a>").repeated(depth) + QStringLiteral("<alvo>fundo</alvo>")
        + QStringLiteral("</a>").repeated(depth);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text));
    QString found;
    bool missing = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        found = TPF_XML::RecuperaNode(QStringLiteral("alvo"), doc).toElement().text();
        missing = TPF_XML::RecuperaNode(QStringLiteral("nada"), doc).isNull();
    }));
    worker->setStackSize(256 * 1024);
    worker->start();
    ASSERT_TRUE(worker->wait());
    EXPECT_EQ(found, QStringLiteral("fundo"));
    EXPECT_TRUE(missing);
}

} // namespace
