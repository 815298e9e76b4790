#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "core/entity/TBaseSelecaoCursor.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class Base>
class TSelecaoTeste : public Base
{
public:
    TSelecaoTeste(QObject *AOwner, TAbsDataBase *pBase) : Base(AOwner, pBase)
    {
        this->DtSet()->FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        this->DtSet()->FieldDefs().Add(QStringLiteral("GRUPO"), TFieldType::ftInteger);
    }
    QString Filtro;
    QString Colunas = QStringLiteral("ID, GRUPO");
    QString Prefixo;
    QString RetornaSQL() override
    {
        return Prefixo + QStringLiteral("select ") + Colunas + QStringLiteral(" from TST_TITULO") +
               (Filtro.isEmpty() ? QString() : QStringLiteral(" where ") + Filtro) + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override { return Filtro; }
    void LimpaFiltro() override { Filtro.clear(); }
    void Abrir() override { this->LoadFromDB(); }
};

using TSelecao = TSelecaoTeste<TBaseSelecao>;
using TSelecaoPag = TSelecaoTeste<TBaseSelecaoPaginada>;

class Selecao : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(
            QStringLiteral("create table TST_TITULO (ID integer not null primary key, GRUPO integer)"));
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("execute block as declare i integer = 1; begin while (i <= 250) do begin "
                                      "insert into TST_TITULO values (:i, mod(:i, 5)); i = i + 1; end end"));
        BD->Transaction()->Commit();
    }
    template <class T>
    std::unique_ptr<T> Nova()
    {
        std::unique_ptr<T> s(TBase::Criar<T>(nullptr, BD));
        s->OnCountChange = [this](QObject *, int antes, int depois) { Avisos << QStringLiteral("%1>%2").arg(antes).arg(depois); };
        return s;
    }
    QStringList Avisos;
};

TEST_F(Selecao, CountFollowsTicksAndNeverGoesBelowZero)
{
    auto s = Nova<TSelecao>();
    s->Filtro = QStringLiteral("ID <= 5");
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 5);
    EXPECT_EQ(s->SelecionadoCount(), 0);
    EXPECT_FALSE(s->RegistroSelecionado());
    s->DtSet()->First();
    s->MarcaDesmarca();
    EXPECT_TRUE(s->RegistroSelecionado());
    s->DtSet()->Next();
    ASSERT_EQ(s->Campo(QStringLiteral("ID"))->AsInteger(), 2);
    ASSERT_FALSE(s->RegistroSelecionado());
    s->MarcaDesmarca();
    EXPECT_EQ(s->SelecionadoCount(), 2) << Avisos.join(u' ').toStdString();
    s->MarcaDesmarca();
    EXPECT_EQ(s->SelecionadoCount(), 1);
    // an untick with nothing counted stays at 0
    s->MarcaDesmarca();
    s->MarcaDesmarcaTodos(false);
    EXPECT_EQ(s->SelecionadoCount(), 0);
    s->DtSet()->First();
    s->DtSet()->Edit();
    s->Campo(QStringLiteral("Selecionado"))->SetAsBoolean(false);
    s->DtSet()->Post();
    EXPECT_EQ(s->SelecionadoCount(), 0);
    EXPECT_TRUE(Avisos.contains(QStringLiteral("1>2")));
    EXPECT_EQ(Avisos.last(), QStringLiteral("0>0"));
    EXPECT_EQ(s->Campo(QStringLiteral("NADA")), nullptr);
}

TEST_F(Selecao, DeletingATickedRowLowersTheCountAndFiltersShowTicks)
{
    auto s = Nova<TSelecao>();
    s->Filtro = QStringLiteral("ID <= 10");
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    EXPECT_EQ(s->SelecionadoCount(), 10);
    s->DtSet()->First();
    s->DtSet()->Delete();
    EXPECT_EQ(s->SelecionadoCount(), 9);
    s->DtSet()->First();
    s->MarcaDesmarca();
    EXPECT_EQ(s->SelecionadoCount(), 8);

    s->Filtrar(TBaseSelecaoFiltrar::BsSelFltr_Selecionados);
    EXPECT_EQ(s->DtSet()->Filter(), QStringLiteral("Selecionado = 'true'"));
    EXPECT_EQ(s->DtSet()->RecordCount(), 8);
    s->Filtrar(TBaseSelecaoFiltrar::BsSelFltr_NaoSelecionados);
    EXPECT_GE(s->DtSet()->RecordCount(), 1);
    for (s->DtSet()->First(); !s->DtSet()->Eof(); s->DtSet()->Next())
        EXPECT_FALSE(s->RegistroSelecionado());
    s->Filtrar(TBaseSelecaoFiltrar::BsSelFltr_NaoFiltrar);
    EXPECT_FALSE(s->DtSet()->Filtered());
}

TEST_F(Selecao, LoadsAccumulateWhenAskedAndKeepTheCount)
{
    auto s = Nova<TSelecao>();
    s->SetEmptyDtSetBeforeLoad(false);
    s->Filtro = QStringLiteral("ID <= 3");
    s->Abrir();
    s->MarcaDesmarca();
    s->Filtro = QStringLiteral("ID between 10 and 11");
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 5);
    EXPECT_EQ(s->SelecionadoCount(), 1);
    s->Fechar();
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
    EXPECT_EQ(s->SelecionadoCount(), 0);
}

TEST_F(Selecao, SelectAllOnAPagedListReadsEveryPageFirst)
{
    auto s = Nova<TSelecaoPag>();
    s->SetPaginacaoAtiva(true);
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 100);
    EXPECT_EQ(s->QuantidadeRegistros(), 250);
    s->MarcaDesmarcaTodos(false); // only the loaded rows, and nothing to untick
    EXPECT_EQ(s->DtSet()->RecordCount(), 100);
    s->MarcaDesmarcaTodos(true);
    EXPECT_EQ(s->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(s->PaginacaoUltimaPagina());
    EXPECT_EQ(s->SelecionadoCount(), 250);
    s->MarcaDesmarcaTodos(false);
    EXPECT_EQ(s->SelecionadoCount(), 0);
}

TEST_F(Selecao, ScrollingLoadsPagesAndOnlyRowsArrivingTickedCount)
{
    auto s = Nova<TSelecaoPag>();
    s->SetPaginacaoAtiva(true);
    s->Colunas = QStringLiteral("ID, GRUPO, (GRUPO = 0) as \"Selecionado\"");
    s->Abrir();
    EXPECT_EQ(s->SelecionadoCount(), 20);
    s->DtSet()->SetRecNo(95);
    EXPECT_EQ(s->DtSet()->RecordCount(), 200);
    EXPECT_EQ(s->SelecionadoCount(), 40);
    EXPECT_EQ(s->DtSet()->RecNo(), 95);
}

TEST_F(Selecao, PreStatementRunsOnceBeforeTheFirstPageAndTheCountSkipsIt)
{
    auto s = Nova<TSelecaoPag>();
    s->SetPaginacaoAtiva(true);
    s->Prefixo = QStringLiteral(
        "/*<executar_antes>execute block as declare n integer; begin n = rdb$set_context('USER_SESSION', 'N', "
        "coalesce(cast(rdb$get_context('USER_SESSION', 'N') as integer), 0) + 1); end</executar_antes>*/ ");
    s->Abrir();
    s->CarregarTodasPaginas();
    EXPECT_EQ(s->DtSet()->RecordCount(), 250);
    EXPECT_EQ(s->QuantidadeRegistros(), 250);
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                            QStringLiteral("cast(rdb$get_context('USER_SESSION', 'N') as integer)"), {}, nullptr, false)
                  .toInt(),
              1);
}

TEST_F(Selecao, WithoutAFormOwnerTheWholeListLoads)
{
    auto s = Nova<TSelecaoPag>();
    EXPECT_FALSE(s->PaginacaoAtiva());
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 250);
    EXPECT_TRUE(s->PaginacaoUltimaPagina());
    EXPECT_EQ(s->PaginacaoOffset(), 250);
}

// Rows read from the database are not new rows: both kinds of list load them
// unchanged (status 0) and without the per-row business hooks.
TEST_F(Selecao, LoadedRowsAreUnchangedAndFireNoRowHooks)
{
    auto simples = Nova<TSelecao>();
    auto paginada = Nova<TSelecaoPag>();
    for (TBaseSelecaoCursor *s : {static_cast<TBaseSelecaoCursor *>(simples.get()),
                                  static_cast<TBaseSelecaoCursor *>(paginada.get())}) {
        SCOPED_TRACE(s == simples.get() ? "simple list" : "paged list");
        int calculos = 0;
        int posts = 0;
        s->DtSet()->OnCalcReg = [&](TOperadorMatematico) { ++calculos; };
        s->DtSet()->OnPostReg = [&](TDataSet &, const QString &, TPostEventTipo) { ++posts; };
        s->Abrir();
        ASSERT_EQ(s->DtSet()->RecordCount(), 250);
        int inseridas = 0;
        for (s->DtSet()->First(); !s->DtSet()->Eof(); s->DtSet()->Next())
            if (s->DtSet()->RegSt() != TRegStatus::RegSt_Browsing)
                ++inseridas;
        EXPECT_EQ(inseridas, 0);
        EXPECT_EQ(calculos, 0);
        EXPECT_EQ(posts, 0);
        EXPECT_EQ(s->DtSet()->Status(), TDtSetStatus::DtSetSt_Browsing);
    }
}

} // namespace
