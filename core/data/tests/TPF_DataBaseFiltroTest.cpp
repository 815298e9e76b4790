#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <numeric>

namespace {

using F = TPF_DataBase;

QList<int> Sequencia(int n, int inicio = 1)
{
    QList<int> v(n);
    std::iota(v.begin(), v.end(), inicio);
    return v;
}

TEST(FiltroTexto, ComparisonsTable)
{
    struct Caso
    {
        TNumericoFiltro tipo;
        const char *data;
        const char *dataHora;
        const char *numero;
    };
    const QDate d(2024, 5, 17);
    const QDateTime dh(d, QTime(8, 5, 9));
    const Caso casos[] = {
        {TNumericoFiltro::Maior, "(D > '05/17/2024')", "(D > '05/17/2024 08:05:09')", "(N > 1234.5)"},
        {TNumericoFiltro::MaiorOuIgual, "(D >= '05/17/2024')", "(D >= '05/17/2024 08:05:09')", "(N >= 1234.5)"},
        {TNumericoFiltro::Igual, "(D = '05/17/2024')", "(D = '05/17/2024 08:05:09')", "(N = 1234.5)"},
        {TNumericoFiltro::MenorOuIgual, "(D <= '05/17/2024')", "(D <= '05/17/2024 08:05:09')", "(N <= 1234.5)"},
        {TNumericoFiltro::Menor, "(D < '05/17/2024')", "(D < '05/17/2024 08:05:09')", "(N < 1234.5)"},
        // "different" is a real condition for dates too, not a silently lost one
        {TNumericoFiltro::Diferente, "(D <> '05/17/2024')", "(D <> '05/17/2024 08:05:09')", "(N <> 1234.5)"},
    };
    for (const Caso &c : casos) {
        QString a, b, n;
        F::FiltraData(a, QStringLiteral("D"), d, c.tipo);
        F::FiltraDataHora(b, QStringLiteral("D"), dh, c.tipo);
        F::FiltraNro(n, QStringLiteral("N"), 1234.5, c.tipo);
        EXPECT_EQ(a, QString::fromUtf8(c.data));
        EXPECT_EQ(b, QString::fromUtf8(c.dataHora));
        EXPECT_EQ(n, QString::fromUtf8(c.numero));
    }
}

TEST(FiltroTexto, RangesJoinersAndTextNumbers)
{
    QString f;
    F::FiltraDataHora(f, QStringLiteral("P.DATA"), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)),
                      QDateTime(QDate(2024, 1, 1), QTime(23, 59, 59)));
    EXPECT_EQ(f, QStringLiteral("(P.DATA between '01/01/2024 00:00:00' and '01/01/2024 23:59:59')"));
    F::FiltraData(f, QStringLiteral("V"), QDate(2024, 12, 31), QDate(2024, 1, 2));
    EXPECT_EQ(f, QStringLiteral("(P.DATA between '01/01/2024 00:00:00' and '01/01/2024 23:59:59')"
                                " and (V between '12/31/2024' and '01/02/2024')"));
    QString n;
    F::FiltraNro(n, QStringLiteral("S.SALDO"), QStringLiteral("P.ESTOQUE_MINIMO"), TNumericoFiltro::Menor);
    F::FiltraNro(n, QStringLiteral("X"), 2.0, TNumericoFiltro::Igual, false);
    F::FiltraNro(n, QStringLiteral("Y"), -0.25, 10.0);
    EXPECT_EQ(n, QStringLiteral("(S.SALDO < P.ESTOQUE_MINIMO) or  (X = 2) and (Y between -0.25 and 10)"));
}

TEST(FiltroTexto, NumberLiterals)
{
    const std::pair<double, const char *> casos[] = {
        {1234.5, "1234.5"}, {-0.1, "-0.1"},   {1000000, "1000000"}, {0.0001, "0.0001"},
        {1.5e20, "1.5E20"}, {1e-6, "1E-6"}, {123456789012.345, "123456789012.345"}, {0, "0"},
    };
    for (const auto &[v, esperado] : casos)
        EXPECT_EQ(F::FloatToDBStr(v), QString::fromLatin1(esperado)) << v;
}

TEST(FiltroTexto, InListsAreSplitAt1500)
{
    struct Caso
    {
        int n;
        QList<int> tamanhos;
    };
    const Caso casos[] = {{1, {1}}, {1500, {1500}}, {1501, {1500, 1}}, {3000, {1500, 1500}}, {3200, {1500, 1500, 200}}};
    for (const Caso &c : casos) {
        QString f = QStringLiteral("(A = 1)");
        F::FiltraNros(f, QStringLiteral("ID"), Sequencia(c.n));
        ASSERT_TRUE(f.startsWith(QStringLiteral("(A = 1) and (")));
        const bool agrupado = c.tamanhos.size() > 1;
        EXPECT_EQ(f.count(QStringLiteral(" or  (")), c.tamanhos.size() - 1);
        EXPECT_EQ(f.startsWith(QStringLiteral("(A = 1) and ((ID in (")), agrupado);
        QRegularExpression re(QStringLiteral("ID in \\(([0-9,]+)\\)"));
        int i = 0, proximo = 1;
        for (auto m = re.globalMatch(f); m.hasNext(); ++i) {
            const QStringList valores = m.next().captured(1).split(u',');
            ASSERT_LT(i, c.tamanhos.size());
            EXPECT_EQ(valores.size(), c.tamanhos[i]);
            EXPECT_EQ(valores.first().toInt(), proximo);
            proximo += int(valores.size());
        }
        EXPECT_EQ(i, c.tamanhos.size());
        EXPECT_EQ(proximo, c.n + 1);
    }
    QString um;
    F::FiltraNros(um, QStringLiteral("ID"), QList<int>{3, 1, 2}, false);
    EXPECT_EQ(um, QStringLiteral("(ID in (3,1,2))"));
}

TEST(FiltroTexto, ListFormRefusesMoreThan1500AndLeavesFilter)
{
    const QList<int> muitos = Sequencia(1501);
    QString f = QStringLiteral("(A = 1)");
    try {
        F::FiltraNros(f, QStringLiteral("ID"), &muitos);
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    }
    EXPECT_EQ(f, QStringLiteral("(A = 1)"));
    const QList<int> limite = Sequencia(1500);
    F::FiltraNros(f, QStringLiteral("ID"), &limite);
    EXPECT_EQ(f.count(u','), 1499);
}

TEST(FiltroTexto, EmptyInListsSelectNothingButStayValid)
{
    QString a, b;
    F::FiltraNros(a, QStringLiteral("ID"), QList<int>{});
    const QList<int> vazia;
    F::FiltraNros(b, QStringLiteral("ID"), &vazia);
    EXPECT_EQ(a, QStringLiteral("(1 = 0)"));
    EXPECT_EQ(b, QStringLiteral("(1 = 0)"));
}

TEST(FiltroTexto, TextMatchesTable)
{
    struct Caso
    {
        TStringFiltro tipo;
        const char *texto;
        const char *esperado;
    };
    const Caso casos[] = {
        {TStringFiltro::Contem, "azul", "(C LIKE '%azul%')"},
        {TStringFiltro::IgualA, "azul", "(C LIKE 'azul')"},
        {TStringFiltro::IniciaCom, "O'BRIEN", "(C LIKE 'O''BRIEN%')"},
        {TStringFiltro::TerminaCom, "x'); delete from T; --", "(C LIKE '%x''); delete from T; --')"},
    };
    for (const Caso &c : casos) {
        QString f;
        F::FiltraStr(f, QStringLiteral("C"), QString::fromUtf8(c.texto), c.tipo);
        EXPECT_EQ(f, QString::fromUtf8(c.esperado));
    }
    QString igual;
    F::FiltraStr(igual, QStringLiteral("C"), QStringLiteral("D'Ávila"));
    EXPECT_EQ(igual, QStringLiteral("(C = 'D''Ávila')"));
}

TEST(FiltroTexto, PiecesBySeparator)
{
    struct Caso
    {
        const char *texto;
        const char *esperado;
    };
    const Caso casos[] = {
        {"azul;verde", "(C LIKE '%azul%') and (C LIKE '%verde%')"},
        {" 1,5 ;x", "(C LIKE '%15%') and (C LIKE '%x%')"},
        {"a;;b", "(C LIKE '%a%') and (C LIKE '%%') and (C LIKE '%b%')"},
        {"a;", "(C LIKE '%a%')"},
        {"", ""},
    };
    for (const Caso &c : casos) {
        QString f;
        F::FiltraStrParam(f, QStringLiteral("C"), QString::fromUtf8(c.texto), QStringLiteral(";"));
        EXPECT_EQ(f, QString::fromUtf8(c.esperado)) << c.texto;
    }
}

TEST(FiltroTexto, GenericSearchIsAccentInsensitiveAndWrapsThePreviousFilter)
{
    QString f = QStringLiteral("(A = 1) or  (B = 2)");
    F::FiltroGenerico(f, QStringLiteral("pão"));
    EXPECT_EQ(f, QStringLiteral("((A = 1) or  (B = 2)) and (((CAST(ID AS VARCHAR(2000)) LIKE 'p_o')"
                                " or  (CAST(DESCRICAO AS VARCHAR(2000)) LIKE '%p_o%')))"));
    QString g;
    F::FiltroGenerico(g, QStringLiteral(" d'água "), {QStringLiteral("NOME")}, {TStringFiltro::IniciaCom});
    EXPECT_EQ(g, QStringLiteral("(((CAST(NOME AS VARCHAR(2000)) LIKE 'd__gua%')))"));
}

TEST(FiltroTexto, SequenceFromDataset)
{
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("COD"), TFieldType::ftString, 10);
    t.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    t.CreateDataSet();
    EXPECT_EQ(F::RetornaSeqNumero(t, QStringLiteral("ID")), QString());
    for (auto [c, i] : {std::pair{"A", 1}, {"B'", 2}}) {
        t.Append();
        t.FieldByName(QStringLiteral("COD"))->SetAsString(QString::fromLatin1(c));
        t.FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
        t.Post();
    }
    EXPECT_EQ(F::RetornaSeqNumero(t, QStringLiteral("COD")), QStringLiteral("('A', 'B''')"));
    EXPECT_EQ(F::RetornaSeqNumero(t, QStringLiteral("ID")), QStringLiteral("(1, 2)"));
    EXPECT_TRUE(t.Eof());
}

class FiltroBanco : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TST_FILTRO (ID integer not null primary key, DESCRICAO varchar(60), DATA date, "
            "HORA timestamp, VALOR numeric(15,2))"));
        BD->Transaction()->StartTransaction();
        const char *nomes[] = {"PÃO FRANCÊS", "Pão de queijo", "O'BRIEN", "Leite"};
        for (int i = 1; i <= 4; ++i)
            BD->ExecuteSQL(BD->Transaction(),
                           QStringLiteral("insert into TST_FILTRO values (:ID, :D, :DT, :H, :V)"),
                           {i, QString::fromUtf8(nomes[i - 1]), QDate(2024, 5, 15 + i),
                            QDateTime(QDate(2024, 5, 15 + i), QTime(10, 0)), 1000.25 * i});
        BD->Transaction()->Commit();
    }

    int Conta(const QString &filtro)
    {
        return BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("TST_FILTRO"), QStringLiteral("count(*)"), filtro,
                             nullptr, false)
            .toInt();
    }
};

TEST_F(FiltroBanco, BuiltConditionsRunOnFirebird)
{
    struct Caso
    {
        std::function<void(QString &)> monta;
        int linhas;
    };
    const Caso casos[] = {
        {[](QString &f) { F::FiltraData(f, QStringLiteral("DATA"), QDate(2024, 5, 17), TNumericoFiltro::Diferente); }, 3},
        {[](QString &f) { F::FiltraData(f, QStringLiteral("DATA"), QDate(2024, 5, 17), TNumericoFiltro::MaiorOuIgual); }, 3},
        {[](QString &f) {
             F::FiltraDataHora(f, QStringLiteral("HORA"), QDateTime(QDate(2024, 5, 17), QTime(0, 0)),
                               QDateTime(QDate(2024, 5, 18), QTime(23, 59, 59)));
         },
         2},
        {[](QString &f) { F::FiltraNro(f, QStringLiteral("VALOR"), 2000.5, TNumericoFiltro::Maior); }, 2},
        {[](QString &f) { F::FiltraNros(f, QStringLiteral("ID"), Sequencia(3200)); }, 4},
        {[](QString &f) { F::FiltraNros(f, QStringLiteral("ID"), QList<int>{}); }, 0},
        {[](QString &f) { F::FiltraStr(f, QStringLiteral("DESCRICAO"), QStringLiteral("O'BRIEN")); }, 1},
        {[](QString &f) { F::FiltroGenerico(f, QStringLiteral("PÃO")); }, 1},
        {[](QString &f) { F::FiltroGenerico(f, QStringLiteral("Pão")); }, 1},
    };
    int i = 0;
    for (const Caso &c : casos) {
        QString f;
        c.monta(f);
        EXPECT_EQ(Conta(f), c.linhas) << i << ": " << f.left(200).toStdString();
        ++i;
    }
}

TEST_F(FiltroBanco, SequenceFromStatementUsesTheThreadsDefaultDatabase)
{
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    EXPECT_EQ(F::RetornaSeqNumero(QStringLiteral("select ID from TST_FILTRO where ID > 1 order by ID"), QStringLiteral("ID")),
              QStringLiteral("(2, 3, 4)"));
    EXPECT_EQ(F::RetornaSeqNumero(QStringLiteral("select ID from TST_FILTRO where ID > 9"), QStringLiteral("ID")),
              QString());
    EXPECT_ANY_THROW(F::RetornaSeqNumero(QStringLiteral("select NADA from TST_FILTRO"), QStringLiteral("ID")));
    // the failed statement left no transaction open behind it
    EXPECT_EQ(F::RetornaSeqNumero(QStringLiteral("select ID from TST_FILTRO where ID = 1"), QStringLiteral("ID")),
              QStringLiteral("(1)"));
    TBaseDadosPadrao::BD()->Desconectar();
}

} // namespace
