#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "core/entity/tests/ControladoresTeste.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TTeclas.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TPF_Interface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>

namespace grade_teste {

TEST(OrdemTitulo, StatementsTable)
{
    struct Caso
    {
        const char *descricao, *sql;
        int coluna;
        const char *esperado;
    };
    const Caso casos[] = {
        {"a final ORDER BY after the WHERE is replaced", "select ID, NOME, CIDADE from T where ID > 0 ORDER BY 2", 3,
         "select ID, NOME, CIDADE from T where ID > 0 order by 3 ASC /*_3_ASC_*/ /*INDEX_3_*/"},
        {"a second click on the same column sorts descending",
         "select ID, NOME, CIDADE from T where ID > 0 order by 3 ASC /*_3_ASC_*/ /*INDEX_3_*/", 3,
         "select ID, NOME, CIDADE from T where ID > 0 order by 3 DESC /*_3_DESC_*/ /*INDEX_3_*/"},
        {"a third click sorts ascending again",
         "select ID, NOME, CIDADE from T where ID > 0 order by 3 DESC /*_3_DESC_*/ /*INDEX_3_*/", 3,
         "select ID, NOME, CIDADE from T where ID > 0 order by 3 ASC /*_3_ASC_*/ /*INDEX_3_*/"},
        {"another column starts ascending",
         "select ID, NOME from T order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/", 2,
         "select ID, NOME from T order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
        {"an ORDER BY of a subquery followed by the outer WHERE stays",
         "select ID, (select first 1 X from U order by X) from T where ID = 1", 1,
         "select ID, (select first 1 X from U order by X) from T where ID = 1 order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
        {"a statement without ORDER BY gets one", "select ID from T", 1,
         "select ID from T order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
        {"literals keep their case", "select ID, NOME from T where NOME like '%ção%' or NOME = 'Maria' order by 1", 2,
         "select ID, NOME from T where NOME like '%ção%' or NOME = 'Maria' order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_Interface::SQLOrdenadoPorTitulo(QString::fromUtf8(c.sql), c.coluna).simplified(),
                  QString::fromUtf8(c.esperado))
            << c.descricao;
}

class TPesquisaPessoas : public TBasePesquisaPaginada
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override { return QStringLiteral("select ID, NOME, VALOR from TST_PESSOA order by ID"); }
    QString RetornaFiltro() override { return {}; }
    void LimpaFiltro() override {}
};

class TituloGrade : public DatabaseTest
{
protected:
    void CriaPessoas(int n)
    {
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TST_PESSOA (ID integer not null primary key, NOME varchar(40), VALOR integer)"));
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(), QStringLiteral("insert into TST_PESSOA values (1, 'Maria', 30)"));
        BD->ExecuteSQL(BD->Transaction(), QStringLiteral("insert into TST_PESSOA values (2, 'MARIA', 10)"));
        BD->ExecuteSQL(BD->Transaction(), QStringLiteral("insert into TST_PESSOA values (3, 'João', 20)"));
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("execute block as declare i integer = 4; begin while (i <= %1) do begin "
                                      "insert into TST_PESSOA values (:i, 'P' || :i, :i); i = i + 1; end end")
                           .arg(n));
        BD->Transaction()->Commit();
    }
    static TColumn coluna(TDBGrid &g, const char *campo)
    {
        for (const TColumn &c : g.VisibleColumns())
            if (c.FieldName == QLatin1String(campo))
                return c;
        return TColumn{QString::fromLatin1(campo)};
    }
};

// A click on a title re-sorts the rows the statement selects, never others:
// the statement's literals keep their case.
TEST_F(TituloGrade, QueryTitleClickSortsTheSameRowsAndFlipsTheDirection)
{
    CriaPessoas(3);
    TAbsTransaction *t = BD->GetNewAbsTransaction();
    t->StartTransaction();
    TAbsQuery *q = t->GetNewAbsQuery();
    q->SQL().SetText(QStringLiteral("select ID, NOME from TST_PESSOA where NOME = 'Maria' or NOME like '%ão' order by 1"));
    q->Open();
    TDBGrid grid;
    grid.SetDataSource(q);
    TPF_Interface::DBGridTitleClick(grid, coluna(grid, "NOME"));
    EXPECT_TRUE(q->SQL().Text().contains(QStringLiteral("'Maria'")));
    EXPECT_TRUE(q->SQL().Text().contains(QStringLiteral("'%ão'")));
    EXPECT_EQ(q->RecordCount(), 2);
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID"))->AsInteger(), 3); // João before Maria
    EXPECT_TRUE(q->SQL().Text().trimmed().endsWith(QStringLiteral("order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/")));
    EXPECT_TRUE(coluna(grid, "NOME").TitleBold);
    EXPECT_FALSE(coluna(grid, "ID").TitleBold);
    TPF_Interface::DBGridTitleClick(grid, coluna(grid, "NOME"));
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    EXPECT_TRUE(q->SQL().Text().contains(QStringLiteral("/*_2_DESC_*/")));
    // A column whose field the query lacks changes nothing.
    const QString antes = q->SQL().Text();
    TPF_Interface::DBGridTitleClick(grid, TColumn{QStringLiteral("SEM_CAMPO")});
    EXPECT_EQ(q->SQL().Text(), antes);
    t->Commit();
    delete t;
}

TEST_F(TituloGrade, PagedSearchReopensFromItsFirstPage)
{
    CriaPessoas(250);
    std::unique_ptr<TPesquisaPessoas> p(TBase::Criar<TPesquisaPessoas>(nullptr, BD));
    p->SetPaginacaoAtiva(true);
    p->Abrir();
    while (!p->PaginacaoUltimaPagina())
        p->CarregaProximaPagina();
    ASSERT_EQ(p->DtSet()->RecordCount(), 250);
    TDBGrid grid;
    grid.SetDataSource(p->DtSet());
    TPF_Interface::DBGridTitleClick(grid, coluna(grid, "VALOR"));
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_EQ(p->Campo(QStringLiteral("VALOR"))->AsInteger(), 4);
    TPF_Interface::DBGridTitleClick(grid, coluna(grid, "VALOR"));
    EXPECT_EQ(p->DtSet()->RecordCount(), 100);
    EXPECT_EQ(p->Campo(QStringLiteral("VALOR"))->AsInteger(), 250);
    EXPECT_TRUE(p->SQLPaginacaoBase().contains(QStringLiteral("/*_3_DESC_*/")));
}

TEST(TituloMemoria, AscendingDescendingAscendingAndNothingWithoutField)
{
    TAbsMemDataSet m;
    m.FieldDefs().Add("NOME", TFieldType::ftString, 10);
    m.CreateDataSet();
    for (const char *nome : {"B", "A", "C"}) {
        m.Append();
        m.FieldByName(QStringLiteral("NOME"))->SetAsString(QString::fromLatin1(nome));
        m.Post();
    }
    TDBGrid grid;
    grid.SetDataSource(&m);
    const TColumn nome{QStringLiteral("NOME")};
    for (const char *primeiro : {"A", "C", "A"}) {
        TPF_Interface::DBGridTitleClick(grid, nome);
        EXPECT_EQ(m.FieldByName(QStringLiteral("NOME"))->AsString(), QLatin1String(primeiro));
        EXPECT_EQ(m.IndexName(), QStringLiteral("ORD_CLIQUE_NOME"));
    }
    m.ClearIndex();
    TPF_Interface::DBGridTitleClick(grid, TColumn{QStringLiteral("OUTRO")});
    EXPECT_TRUE(m.IndexName().isEmpty());
}

// Combos ---------------------------------------------------------------------

TEST(ComboAcoes, F5PicksTheRefreshItemAndFiresTheChange)
{
    TRzComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    TPF_Interface::AddItemIncluirComboBox(&combo);
    TPF_Interface::AddItemAtualizarComboBox(&combo);
    EXPECT_EQ(combo.itemText(2), QStringLiteral("INCLUIR NOVO [F5]          "));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("ATUALIZAR LISTA          "));
    EXPECT_TRUE(TPF_Interface::TemDrawItem(&combo));
    int mudancas = 0;
    combo.OnChange = [&](QObject *) { ++mudancas; };
    quint16 tecla = VK::F5;
    TPF_Interface::DBComboBox_Incluir(&combo, tecla, Qt::NoModifier);
    EXPECT_EQ(combo.ItemIndex(), 3);
    EXPECT_EQ(mudancas, 1);
    tecla = VK::F4;
    TPF_Interface::DBComboBox_Incluir(&combo, tecla, Qt::NoModifier);
    EXPECT_EQ(mudancas, 1);
    // Every row draws, the action rows with the add picture on the first.
    QImage imagem(200, 20, QImage::Format_RGB32);
    QPainter p(&imagem);
    for (int i = 0; i < combo.count(); ++i)
        TPF_Interface::DrawComboBoxItemAdd(&combo, &p, i, QRect(0, 0, 200, 20), QStyle::State_None);
}

TEST(ComboAcoes, AddDrawingRefusesWhatIsNotARaizeCombo)
{
    QComboBox outro;
    QImage imagem(10, 10, QImage::Format_RGB32);
    QPainter p(&imagem);
    try {
        TPF_Interface::DrawComboBoxItemAdd(&outro, &p, 0, QRect(0, 0, 10, 10), QStyle::State_None);
        FAIL() << "expected a refusal";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente inválido!"));
    }
}

TEST(ComboAcoes, PopulateClearsAPlainComboAlwaysAndADataComboOnlyWithBothLists)
{
    const QStringList descricoes{QStringLiteral("Um"), QStringLiteral("Dois")}, ids{QStringLiteral("1"), QStringLiteral("2")};
    TRzComboBox simples;
    TRzDBComboBox dados;
    for (TComboBox *c : {static_cast<TComboBox *>(&simples), static_cast<TComboBox *>(&dados)}) {
        TPF_Interface::PopulaComboBoxList(c, descricoes, ids);
        EXPECT_EQ(c->count(), 2);
        TPF_Interface::PopulaComboBoxList(c, {}, ids);
    }
    EXPECT_EQ(simples.count(), 0);
    EXPECT_EQ(dados.count(), 2);
    EXPECT_EQ(dados.Values, ids);
}

class ComboRegistro : public DatabaseTest
{
};

TEST_F(ComboRegistro, DeleteOnABrowsingRecordEditsItAndClearsTheField)
{
    CriaTabelasPedidoTeste(BD);
    std::unique_ptr<TTstPedido> pedido(TBase::Criar<TTstPedido>(nullptr, BD));
    pedido->Incluir();
    pedido->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Pedido"));
    pedido->Gravar();
    ASSERT_EQ(pedido->DtSet()->State(), TDataSetState::dsBrowse);
    TRzDBComboBox combo;
    combo.SetDataSource(pedido->DtSet());
    combo.SetDataField(QStringLiteral("DESCRICAO"));
    quint16 tecla = VK::Delete;
    TPF_Interface::DBComboBox_SetNullOnDeleteAndIncluir(&combo, tecla, Qt::NoModifier);
    EXPECT_EQ(pedido->DtSet()->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(pedido->Campo(QStringLiteral("DESCRICAO"))->IsNull());
    pedido->Cancelar();
}

// Grid sizes -------------------------------------------------------------------

TEST(RedimensionamentoGrade, ColumnsFollowTheGridWidthKeptInTheHint)
{
    TDBGrid grid;
    grid.resize(800, 200);
    grid.AddColumn(QStringLiteral("A"), QStringLiteral("A"), 100);
    grid.AddColumn(QStringLiteral("B"), QStringLiteral("B"), 250);
    grid.setToolTip(QString());
    TPF_Interface::RedimensionamentoDBGrid(&grid); // first call: the hint takes the width
    EXPECT_EQ(grid.toolTip(), QStringLiteral("800"));
    grid.resize(1000, 200);
    TPF_Interface::RedimensionamentoDBGrid(&grid);
    EXPECT_EQ(grid.Columns().at(0).Width, 125);
    EXPECT_EQ(grid.Columns().at(1).Width, 312); // 312.5: banker's rounding
    EXPECT_EQ(grid.toolTip(), QStringLiteral("1000"));
}

TEST(MedidaTexto, EmptyTextIsNothingAndWrappingGrowsTheHeight)
{
    const QFont fonte;
    EXPECT_EQ(TPF_Interface::MeasureText(fonte, QString(), 100), QSize(0, 0));
    const QString texto = QStringLiteral("uma frase longa que quebra em varias linhas quando estreita");
    const QSize linha = TPF_Interface::MeasureText(fonte, texto, 0);
    const QSize quebrado = TPF_Interface::MeasureText(fonte, texto, 80);
    EXPECT_GT(linha.width(), 80);
    EXPECT_LE(quebrado.width(), 80);
    EXPECT_GT(quebrado.height(), linha.height());
}

} // namespace grade_teste
