#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "core/entity/TSQLPaginacao.h"
#include "core/types/Constante.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// ---- statement rewriting

TEST(SQLPaginacao, PageClauseTable)
{
    struct Caso
    {
        const char *sql;
        int first, skip;
        const char *esperado;
    };
    const Caso casos[] = {
        {"SELECT A FROM T ORDER BY A", 100, 0, "SELECT FIRST 100 SKIP 0  A FROM T ORDER BY A"},
        {"SELECT FIRST 10 SKIP 20 A FROM T", 100, 200, "SELECT FIRST 100 SKIP 200  A FROM T"},
        {"select distinct A from T;", 100, 100, "select FIRST 100 SKIP 100  distinct A from T;"},
        {"SELECT FIRST (10) A FROM T", 5, 10, "SELECT FIRST 5 SKIP 10  A FROM T"},
        {"SELECT FIRST (2*(3+1)) SKIP (1) A FROM T", 5, 10, "SELECT FIRST 5 SKIP 10  A FROM T"},
        {"SELECT SKIP 3 A FROM T", 5, 10, "SELECT FIRST 5 SKIP 10  SKIP 3 A FROM T"},
        {"SELECT FIRSTNAME FROM T", 5, 0, "SELECT FIRST 5 SKIP 0  FIRSTNAME FROM T"},
        {"/*<executar_antes>execute procedure P</executar_antes>*/\rSELECT A FROM T", 100, 0,
         "/*<executar_antes>execute procedure P</executar_antes>*/\rSELECT FIRST 100 SKIP 0  A FROM T"},
        {"UPDATE T SET A = 1", 100, 0, "UPDATE T SET A = 1"},
        // texts whose upper case is longer than themselves
        {"/*<executar_antes>execute procedure P('Straße')</executar_antes>*/ select A from T", 100, 0,
         "/*<executar_antes>execute procedure P('Straße')</executar_antes>*/ select FIRST 100 SKIP 0  A from T"},
        {"/*<executar_antes>execute procedure P('ﬁﬂß')</executar_antes>*/ select first 5 A from T", 10, 20,
         "/*<executar_antes>execute procedure P('ﬁﬂß')</executar_antes>*/ select FIRST 10 SKIP 20  A from T"},
        {"select 'straße' X, ID from T where 1=1 order by ID", 100, 0,
         "select FIRST 100 SKIP 0  'straße' X, ID from T where 1=1 order by ID"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TSQLPaginacao::SQLPaginado(QString::fromUtf8(c.sql), c.first, c.skip),
                  QString::fromUtf8(c.esperado))
            << c.sql;
}

TEST(SQLPaginacao, CountStatementTable)
{
    const std::pair<const char *, const char *> casos[] = {
        {"SELECT A FROM T ORDER BY A", "SELECT COUNT(*) FROM T"},
        {"SELECT FIRST 10 SKIP 20 A FROM T", "SELECT COUNT(*) FROM T"},
        {"SELECT A, (SELECT MAX(B) FROM U ORDER BY 1) FROM T WHERE A = 'x FROM y' /* FROM z */ -- ORDER BY\n ORDER BY A",
         "SELECT COUNT(*) FROM T WHERE A = 'x FROM y' /* FROM z */ -- ORDER BY"},
        {"SELECT A FROM T WHERE B = 'it''s ORDER BY' ORDER  BY A;", "SELECT COUNT(*) FROM T WHERE B = 'it''s ORDER BY'"},
        {"SELECT ORDERS FROM T WHERE ORDER_NO = 1", "SELECT COUNT(*) FROM T WHERE ORDER_NO = 1"},
        {"SELECT 1 AS X", "SELECT 1 AS X"},
        {"DELETE FROM T", "DELETE FROM T"},
        {"/*<executar_antes>execute procedure P</executar_antes>*/\rselect A from T order by A",
         "/*<executar_antes>execute procedure P</executar_antes>*/\rSELECT COUNT(*) from T"},
        // rows that are not those of the FROM part are counted as the search gives them
        {"select distinct A from T;", "SELECT COUNT(*) FROM (select distinct A from T) PAGINACAO"},
        {"SELECT A, COUNT(*) FROM T GROUP BY A ORDER BY 2 DESC",
         "SELECT COUNT(*) FROM (SELECT A, COUNT(*) FROM T GROUP BY A) PAGINACAO"},
        {"SELECT A FROM T UNION SELECT B FROM U ORDER BY 1",
         "SELECT COUNT(*) FROM (SELECT A FROM T UNION SELECT B FROM U) PAGINACAO"},
        // texts whose upper case is longer than themselves
        {"select ID, DESCRICAO from T where DESCRICAO like '%Weißbier%' order by DESCRICAO",
         "SELECT COUNT(*) from T where DESCRICAO like '%Weißbier%'"},
        {"select 'straße' X, ID from T where 1=1 order by ID", "SELECT COUNT(*) from T where 1=1"},
        {"select 'ﬁﬂ' X from T where A = 'ß' /* ßß */ order by X", "SELECT COUNT(*) from T where A = 'ß' /* ßß */"},
        {"/*<executar_antes>execute procedure P('ß')</executar_antes>*/ select 'ß' X from T where B = 'ß' order by 1",
         "/*<executar_antes>execute procedure P('ß')</executar_antes>*/ SELECT COUNT(*) from T where B = 'ß'"},
        {"select distinct 'ß' X from T where A = 1 order by 1",
         "SELECT COUNT(*) FROM (select distinct 'ß' X from T where A = 1) PAGINACAO"},
    };
    for (const auto &[sql, esperado] : casos)
        EXPECT_EQ(TSQLPaginacao::SQLContagem(QString::fromUtf8(sql)), QString::fromUtf8(esperado)) << sql;
}

TEST(SQLPaginacao, WordFinderAnswersNotFoundOutsideTheText)
{
    struct Caso
    {
        const char *sql;
        const char *palavra;
        int de;
        int esperado;
    };
    const Caso casos[] = {
        {"select A from T", "FROM", 0, 9},
        {"select A from T", "from", 9, 9},
        {"select A from T", "FROM", 10, -1},
        {"select 'Straße' A from T", "FROM", 0, 18},
        {"select \"FROM\" A, 'from' B /* from */ from T", "from", 0, 37},
        {"select A from T", "", 0, -1},
        {"select A from T", "FROM", -1, -1},
        {"select A from T", "FROM", 15, -1},
        {"select A from T", "FROM", 1000, -1},
        {"", "FROM", 0, -1},
        {"", "", 0, -1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TSQLPaginacao::PosicaoPalavra(QString::fromUtf8(c.sql), QString::fromUtf8(c.palavra), c.de),
                  c.esperado)
            << c.sql << " / " << c.palavra << " / " << c.de;
}

TEST(SQLPaginacao, SelectionCountIsADerivedTable)
{
    const std::pair<const char *, const char *> casos[] = {
        {"SELECT A FROM T ORDER BY A;", "SELECT COUNT(*) FROM (SELECT A FROM T) PAGINACAO"},
        {"SELECT A FROM (SELECT A FROM T ORDER BY A) X WHERE A > 1",
         "SELECT COUNT(*) FROM (SELECT A FROM (SELECT A FROM T ORDER BY A) X WHERE A > 1) PAGINACAO"},
        {" /*<EXECUTAR_ANTES>execute procedure P</Executar_Antes>*/ SELECT A FROM T ",
         "SELECT COUNT(*) FROM (SELECT A FROM T) PAGINACAO"},
        // an ORDER of a sub-select, literal or comment is not the statement's own
        {"SELECT A FROM T WHERE B IN (SELECT C FROM U ORDER BY 1)",
         "SELECT COUNT(*) FROM (SELECT A FROM T WHERE B IN (SELECT C FROM U ORDER BY 1)) PAGINACAO"},
        {"SELECT A FROM T WHERE B = 'x order y' /* order */",
         "SELECT COUNT(*) FROM (SELECT A FROM T WHERE B = 'x order y' /* order */) PAGINACAO"},
        // texts whose upper case is longer than themselves
        {"select 'straße' X, ID from T where 1=1 order by ID",
         "SELECT COUNT(*) FROM (select 'straße' X, ID from T where 1=1) PAGINACAO"},
        {"select ID from T where DESCRICAO like '%Weißbier%' order by DESCRICAO",
         "SELECT COUNT(*) FROM (select ID from T where DESCRICAO like '%Weißbier%') PAGINACAO"},
        {"/*<executar_antes>execute procedure P('ßß')</executar_antes>*/ select 'ﬁ' X from T order by X;",
         "SELECT COUNT(*) FROM (select 'ﬁ' X from T) PAGINACAO"},
    };
    for (const auto &[sql, esperado] : casos)
        EXPECT_EQ(TSQLPaginacao::SQLContagemSubSelect(QString::fromUtf8(sql)), QString::fromUtf8(esperado)) << sql;
}

// ---- searches on a real database

class TPesquisaTeste : public TBasePesquisaPaginada
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString Filtro;       // the screen's filter property
    QString Ordem = QStringLiteral("ID");
    QString Prefixo;      // a pre-statement block, when set
    QString RetornaSQL() override
    {
        QString sql = Prefixo + QStringLiteral("select ID, GRUPO, VALOR from TST_PRODUTO");
        if (!Filtro.isEmpty())
            sql += QStringLiteral(" where ") + Filtro;
        return sql + QStringLiteral(" order by ") + Ordem;
    }
    QString RetornaFiltro() override { return Filtro; }
    void LimpaFiltro() override { Filtro.clear(); }
};

class TCursorTeste : public TBasePesquisa
{
public:
    using TBasePesquisa::TBasePesquisa;
    QString Filtro;
    QString RetornaSQL() override
    {
        return QStringLiteral("select ID, VALOR from TST_PRODUTO") +
               (Filtro.isEmpty() ? QString() : QStringLiteral(" where ") + Filtro) + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override { return Filtro; }
    void LimpaFiltro() override { Filtro.clear(); }
};

class Pesquisa : public DatabaseTest
{
protected:
    void CriaProdutos(int n)
    {
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TST_PRODUTO (ID integer not null primary key, GRUPO integer, VALOR numeric(15,3))"));
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into TST_PRODUTO values (:i, mod(:i, 7), :i * 1.5); i = i + 1; end end")
                           .arg(n));
        BD->Transaction()->Commit();
    }
    std::unique_ptr<TPesquisaTeste> NovaPesquisa(bool paginada = true)
    {
        std::unique_ptr<TPesquisaTeste> p(TBase::Criar<TPesquisaTeste>(nullptr, BD));
        p->SetPaginacaoAtiva(paginada);
        return p;
    }
    int Contexto()
    {
        return BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                             QStringLiteral("coalesce(cast(rdb$get_context('USER_SESSION', 'N') as integer), 0)"), {},
                             nullptr, false)
            .toInt();
    }
};

TEST_F(Pesquisa, PagesOfAHundredLoadNearTheEnd)
{
    CriaProdutos(250);
    auto p = NovaPesquisa();
    int antes = 0, depois = 0;
    p->OnBeforeCarregarProximaPagina = [&](QObject *) { ++antes; };
    p->OnAfterCarregarProximaPagina = [&](QObject *) { ++depois; };
    p->Abrir();
    TAbsDataSetPaginado *ds = p->DtSet();
    EXPECT_EQ(ds->RecordCount(), 100);
    EXPECT_EQ(p->PaginacaoOffset(), 100);
    EXPECT_FALSE(p->PaginacaoUltimaPagina());
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 1);
    ds->SetRecNo(89); // 11 rows from the end: nothing yet
    EXPECT_EQ(ds->RecordCount(), 100);
    ds->Next(); // row 90: within the margin
    EXPECT_EQ(ds->RecordCount(), 200);
    EXPECT_EQ(ds->RecNo(), 90) << "the cursor stays where the user was";
    ds->Last();
    EXPECT_EQ(ds->RecordCount(), 250);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    ds->Last();
    ds->First();
    ds->Last();
    EXPECT_EQ(p->PaginacaoOffset(), 250);
    EXPECT_EQ(antes, 3);
    EXPECT_EQ(depois, 3);
    EXPECT_FALSE(p->PaginacaoCarregando());
    EXPECT_EQ(p->QuantidadeRegistros(), 250);
}

TEST_F(Pesquisa, AFullLastPageIsNotTheLastUntilAnEmptyLoad)
{
    CriaProdutos(200);
    auto p = NovaPesquisa();
    p->Abrir();
    p->CarregaProximaPagina();
    EXPECT_EQ(p->DtSet()->RecordCount(), 200);
    EXPECT_FALSE(p->PaginacaoUltimaPagina());
    p->CarregaProximaPagina();
    EXPECT_EQ(p->DtSet()->RecordCount(), 200);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
}

TEST_F(Pesquisa, DynamicFilterReadsOnUntilHalfAPageOfVisibleRows)
{
    CriaProdutos(1000);
    auto p = NovaPesquisa();
    // one row in ten passes
    p->OnFiltroDinamico = [](TDataSet &q) { return q.FieldByName(QStringLiteral("ID"))->AsInteger() % 10 == 0; };
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 60); // 6 pages: the first with more than 50 new visible rows
    EXPECT_EQ(p->PaginacaoOffset(), 600);
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
}

TEST_F(Pesquisa, WithoutAFormOwnerEverythingLoadsAtOnce)
{
    CriaProdutos(250);
    auto p = NovaPesquisa(false);
    const std::unique_ptr<TPesquisaTeste> semDono(TBase::Criar<TPesquisaTeste>(nullptr, BD));
    EXPECT_FALSE(semDono->PaginacaoAtiva());
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(p->PaginacaoUltimaPagina());
    EXPECT_EQ(p->Query()->SQL().Text().trimmed(), p->SQLPaginacaoBase().trimmed());
}

TEST_F(Pesquisa, TitleClickReordersAndFilterPropertiesResetAfterEachOpen)
{
    CriaProdutos(250);
    auto p = NovaPesquisa();
    int aberturas = 0;
    p->OnAfterFirstOpen = [&](QObject *) { ++aberturas; };
    p->Filtro = QStringLiteral("GRUPO = 3");
    p->Abrir();
    EXPECT_TRUE(p->Filtro.isEmpty());
    EXPECT_EQ(p->QuantidadeRegistros(), 36);
    p->ReOpenOnTitleClick(QStringLiteral("select ID, GRUPO, VALOR from TST_PRODUTO order by VALOR desc"));
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 250);
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    p->Abrir(); // unfiltered now
    EXPECT_EQ(p->QuantidadeRegistros(), 250);
    EXPECT_EQ(aberturas, 3);
    // decimal columns show the column's own places
    EXPECT_EQ(p->Campo(QStringLiteral("VALOR"))->DisplayFormat(), QStringLiteral(",0.000"));
    p->Fechar();
    EXPECT_FALSE(p->DtSet()->Active());
    EXPECT_FALSE(p->Transaction()->InTransaction());
}

TEST_F(Pesquisa, CountsOfDistinctGroupedAndUnitedSearchesAreTheRowsShown)
{
    CriaProdutos(250);
    const std::pair<const char *, int> casos[] = {
        {"select distinct GRUPO from TST_PRODUTO", 7},
        {"select GRUPO, count(*) from TST_PRODUTO group by GRUPO order by 2 desc", 7},
        {"select P.ID, Q.ID, P.VALOR * 2 from TST_PRODUTO P join TST_PRODUTO Q on Q.GRUPO = P.GRUPO and Q.ID = P.ID "
         "group by P.ID, Q.ID, P.VALOR having P.ID > 240", 10},
        {"select ID from TST_PRODUTO where ID < 5 union select ID from TST_PRODUTO where ID > 248 order by 1", 6},
        {"select ID from TST_PRODUTO where ID <= 20 order by ID", 20},
    };
    for (const auto &[sql, n] : casos) {
        auto p = NovaPesquisa(false);
        p->ReOpenOnTitleClick(QString::fromLatin1(sql));
        EXPECT_EQ(p->QuantidadeRegistros(), n) << sql;
        EXPECT_EQ(p->DtSet()->RecordCount(), n) << sql;
    }
}

TEST_F(Pesquisa, PreStatementRunsOncePerSearchNotPerPage)
{
    CriaProdutos(250);
    auto p = NovaPesquisa();
    p->Prefixo = QStringLiteral(
        "/*<EXECUTAR_ANTES>execute block as declare n integer; begin n = rdb$set_context('USER_SESSION', 'N', "
        "coalesce(cast(rdb$get_context('USER_SESSION', 'N') as integer), 0) + 1); end</Executar_Antes>*/\r");
    p->Abrir();
    p->DtSet()->Last(); // each scroll to the end reads one more page
    p->DtSet()->Last();
    EXPECT_EQ(p->DtSet()->RecordCount(), 250);
    EXPECT_EQ(Contexto(), 1);
    EXPECT_EQ(p->QuantidadeRegistros(), 250);
    EXPECT_EQ(Contexto(), 1) << "the count does not run it";
}

TEST_F(Pesquisa, FailedSearchRollsBackAndRestoresTheFlags)
{
    CriaProdutos(10);
    auto p = NovaPesquisa();
    p->Ordem = QStringLiteral("NAO_EXISTE");
    p->Filtro = QStringLiteral("ID > 0");
    EXPECT_ANY_THROW(p->Abrir());
    EXPECT_FALSE(p->InLoading());
    EXPECT_FALSE(p->PaginacaoCarregando());
    EXPECT_TRUE(p->Filtro.isEmpty());
    EXPECT_FALSE(p->DtSet()->ControlsDisabled());
    p->Ordem = QStringLiteral("ID");
    p->Abrir();
    EXPECT_EQ(p->DtSet()->RecordCount(), 10);
}

TEST_F(Pesquisa, CursorSearchOpensInAReadOnlyTransactionAndCounts)
{
    CriaProdutos(30);
    std::unique_ptr<TCursorTeste> c(TBase::Criar<TCursorTeste>(nullptr, BD));
    EXPECT_TRUE(c->Transaction()->ReadOnly());
    c->Filtro = QStringLiteral("ID > 100");
    c->Abrir();
    EXPECT_EQ(c->QuantidadeRegistros(), 0);
    EXPECT_TRUE(c->Filtro.isEmpty());
    c->Abrir(); // closes first, unfiltered now
    EXPECT_EQ(c->Transaction()->NroTransactionAberta(), 1);
    c->DtSet()->SetRecNo(5);
    EXPECT_EQ(c->QuantidadeRegistros(), 30);
    EXPECT_EQ(c->DtSet()->RecNo(), 5);
    EXPECT_EQ(c->Campo(QStringLiteral("VALOR"))->DisplayFormat(), QStringLiteral(",0.000"));
    EXPECT_ANY_THROW(c->Campo(QStringLiteral("NADA")));
    c->Fechar();
    EXPECT_FALSE(c->Transaction()->InTransaction());
}

TEST_F(Pesquisa, ChildSearchSharesItsOwnersTransaction)
{
    CriaProdutos(5);
    std::unique_ptr<TCursorTeste> dono(TBase::Criar<TCursorTeste>(nullptr, BD));
    auto *filho = TBase::Criar<TCursorTeste>(dono.get());
    EXPECT_EQ(filho->Transaction(), dono->Transaction());
    filho->Abrir();
    EXPECT_EQ(filho->QuantidadeRegistros(), 5);
    dono.reset(); // the child commits its level on the way out, before the transaction goes
}

class TConsultaTeste : public TBaseConsulta
{
public:
    using TBaseConsulta::TBaseConsulta;
    int Limpezas = 0;
    void LimpaFiltro() override { ++Limpezas; }
};

TEST_F(Pesquisa, ReducedQueryLeavesTheStatementToItsSubclass)
{
    CriaProdutos(3);
    std::unique_ptr<TConsultaTeste> c(TBase::Criar<TConsultaTeste>(nullptr, BD));
    EXPECT_EQ(c->Limpezas, 1);
    c->Abrir();
    EXPECT_EQ(c->Transaction()->NroTransactionAberta(), 1);
    c->DtSet()->SQL().SetText(QStringLiteral("select ID from TST_PRODUTO"));
    c->DtSet()->Open();
    EXPECT_EQ(c->DtSet()->RecordCount(), 3);
    EXPECT_EQ(c->Campo(QStringLiteral("ID"))->AsInteger(), 1);
    c->Fechar();
    EXPECT_FALSE(c->Transaction()->InTransaction());
    EXPECT_TRUE(c->DtSet()->SQL().Text().isEmpty());
    EXPECT_EQ(c->Limpezas, 3);
}

} // namespace
