#include "core/data/TAbsQuery.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControle.h"
#include "ui/lookup/TGridManualDinamico.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GradeCartoes, WidthFitCursorAndPagingStatement)
{
    const std::tuple<int, int, int> larguras[] = {
        {500, 120, 110}, // 4 fit: 120 + (500 - 480 - 60) / 4
        {100, 120, 120}, // none fits: unchanged
        {700, 120, 128}, // 5 fit: 120 + (700 - 600 - 60) / 5
        {1000, 0, 0},
    };
    for (const auto &[container, largura, esperada] : larguras)
        EXPECT_EQ(TGridManualDinamico::LarguraAjustada(container, largura), esperada) << container << "/" << largura;

    using A = TGridPanelAlign;
    const struct
    {
        const char *nome;
        A align;
        int largura, altura, container;
        bool linhaUnica;
        QList<std::pair<int, int>> cursores; // (top, left) after each card
    } casos[] = {
        {"none, width 0", A::alNone, 0, 50, 1000, false, {{0, 200}, {0, 400}, {0, 600}}},
        {"none wraps", A::alNone, 100, 50, 300, false, {{0, 100}, {0, 200}, {51, 0}, {51, 100}}},
        {"none on one line", A::alNone, 100, 50, 300, true, {{0, 100}, {0, 200}, {0, 300}, {0, 400}}},
        {"top", A::alTop, 100, 50, 300, false, {{51, 0}, {102, 0}}},
        {"top, height 0", A::alTop, 100, 0, 300, false, {{200, 0}, {400, 0}}},
        {"left", A::alLeft, 100, 50, 300, false, {{0, 100}, {0, 200}}},
    };
    for (const auto &c : casos) {
        TCursorPainel cursor;
        QList<std::pair<int, int>> vistos;
        for (int i = 0; i < c.cursores.size(); ++i) {
            TGridManualDinamico::AvancarCursor(cursor, c.align, c.largura, c.altura, c.container, c.linhaUnica);
            vistos.append({cursor.Top, cursor.Left});
        }
        EXPECT_EQ(vistos, c.cursores) << c.nome;
    }
    for (const A outro : {A::alBottom, A::alRight, A::alClient}) {
        TCursorPainel cursor;
        try {
            TGridManualDinamico::AvancarCursor(cursor, outro, 100, 100, 300, false);
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tipo de alinhamento não implementado!"));
        }
    }

    const struct
    {
        const char *sql;
        bool paginacao;
        int pagina;
        const char *esperado;
    } sqls[] = {
        {"SELECT * FROM T", true, 0, "select first 50 skip 0 * FROM T"},
        {"select * from T", true, 2, "select first 50 skip 100 * from T"},
        {"select * from T", false, 2, "select * from T"},
        // its own FIRST at position 8 limits the statement
        {"select first 10 * from T", true, 1, "select first 10 * from T"},
        // a FIRST at position 20 or later belongs to a sub-select
        {"select ID from T where ID = (select first 1 ID from U)", true, 1,
         "select first 50 skip 50 ID from T where ID = (select first 1 ID from U)"},
    };
    for (const auto &s : sqls)
        EXPECT_EQ(TGridManualDinamico::SQLPaginacao(QString::fromLatin1(s.sql), s.paginacao, 50, s.pagina),
                  QString::fromLatin1(s.esperado))
            << s.sql;
}

class Grade : public LookupTest
{
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        Executar(QStringLiteral("create table TST_CARTAO (ID integer not null primary key, NOME varchar(20))"));
        Inserir({QStringLiteral("execute block as declare i integer = 1; begin while (i <= 150) do begin "
                                "insert into TST_CARTAO values (:i, 'ITEM ' || :i); i = i + 1; end end")});
        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("fImagens"));
        area = new QScrollArea(form.get());
        area->setObjectName(QStringLiteral("ScrollBox1"));
        area->setGeometry(0, 0, 500, 300);
        grade = TBase::Criar<TGridManualDinamico>(form.get(), TBaseDadosPadrao::BD());
        grade->SetMainParent(area);
        grade->PanelWidth = 120;
        grade->PanelHeight = 120;
        grade->PanelAlign = TGridPanelAlign::alNone;
        grade->IncrementoObjeto = [this](TGridManualDinamico &g, QWidget *pCartao, TAbsQuery &q) {
            criados << pCartao->objectName();
            auto *rotulo = new QLabel(pCartao);
            rotulo->setObjectName(g.GetCompName(g.Contador() - 1, QStringLiteral("_lbl")));
            idsCriados << q.FieldByName(QStringLiteral("ID"))->AsInteger();
        };
        grade->IncrementoDados = [this](TGridManualDinamico &, QWidget *pCartao, TAbsQuery &q, const QString &pTag) {
            preenchidos << pCartao->objectName();
            auto *rotulo = pCartao->findChild<QLabel *>();
            rotulo->setText(q.FieldByName(pTag)->AsString());
        };
    }
    void TearDown() override
    {
        delete grade;
        form.reset();
        LookupTest::TearDown();
    }
    QString Rotulo(int pCartao) const
    {
        auto *l = form->findChild<QLabel *>(grade->GetCompName(pCartao, QStringLiteral("_lbl")));
        return l ? l->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<QWidget> form;
    QScrollArea *area = nullptr;
    TGridManualDinamico *grade = nullptr;
    QStringList criados, preenchidos;
    QList<int> idsCriados;
};

TEST_F(Grade, PagesOfCardsThenThePlusCardAndNothingMore)
{
    grade->Paginacao = true;
    grade->SQLText = QStringLiteral("select * from TST_CARTAO order by ID");
    grade->Instanciar();
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    EXPECT_EQ(grade->PanelWidth, 110);
    grade->Consultar(TTipoConsulta::TpCns_Adicionar);
    ASSERT_EQ(grade->Contador(), 100);
    EXPECT_EQ(Rotulo(99), QStringLiteral("100"));
    criados.clear();
    idsCriados.clear();
    grade->ButtonPaginacao()->click();
    EXPECT_EQ(grade->Query()->SQL().Text().trimmed().toStdString(), "select first 50 skip 100 * from TST_CARTAO order by ID");
    ASSERT_EQ(criados.size(), 50);
    EXPECT_EQ(criados.first(), QStringLiteral("ScrollBox1_panel100"));
    EXPECT_EQ(idsCriados.first(), 101);
    EXPECT_EQ(grade->RecordCount(), 150);
    // Four cards of 110 per line (two would not fit after the fourth).
    const QWidget *c5 = form->findChild<QWidget *>(QStringLiteral("ScrollBox1_panel5"));
    ASSERT_NE(c5, nullptr);
    EXPECT_EQ(c5->geometry(), QRect(110, 121, 110, 120));
    // The paging card waits where the next card would go, shown.
    EXPECT_EQ(grade->PanelPaginacao()->objectName(), QStringLiteral("ScrollBox1_panelPag"));
    EXPECT_FALSE(grade->PanelPaginacao()->isHidden());
    EXPECT_EQ(grade->PanelPaginacao()->pos(), QPoint(grade->Cursor().Left, grade->Cursor().Top));
    EXPECT_EQ(grade->ButtonPaginacao()->text(), QStringLiteral("+"));
    EXPECT_EQ(TagDe(grade->ButtonPaginacao()), -1);
    // Past the last page: a notice and no change.
    criados.clear();
    grade->ButtonPaginacao()->click();
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Nenhum registro adicional encontrado!")});
    EXPECT_TRUE(criados.isEmpty());
    EXPECT_EQ(grade->RecordCount(), 150);
    EXPECT_TRUE(erros.isEmpty());
    // A new search starts from the first page, with new cards.
    QPointer<QWidget> antigo = form->findChild<QWidget *>(QStringLiteral("ScrollBox1_panel0"));
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    EXPECT_TRUE(antigo.isNull());
    EXPECT_EQ(grade->Contador(), 50);
    EXPECT_EQ(grade->PanelWidth, 110); // fitted once only
}

TEST_F(Grade, RefreshModeReusesCardsByPositionAndHidesTheRest)
{
    grade->SetAtualizacao(TTipoAtualizacao::TpAt_Atualizar);
    grade->PanelAlign = TGridPanelAlign::alNone;
    grade->LinhaUnica = true;
    grade->Instanciar();
    grade->SQLText = QStringLiteral("select * from TST_CARTAO where ID <= 8 order by ID");
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    ASSERT_EQ(criados.size(), 8);
    criados.clear();
    preenchidos.clear();
    grade->SQLText = QStringLiteral("select * from TST_CARTAO where ID > 145 order by ID");
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    EXPECT_TRUE(criados.isEmpty());
    EXPECT_EQ(preenchidos, (QStringList{"ScrollBox1_panel0", "ScrollBox1_panel1", "ScrollBox1_panel2",
                                        "ScrollBox1_panel3", "ScrollBox1_panel4"}));
    EXPECT_EQ(Rotulo(0), QStringLiteral("146"));
    for (int i = 5; i < 8; ++i)
        EXPECT_TRUE(form->findChild<QWidget *>(grade->GetCompName(i, {}))->isHidden()) << i;
    EXPECT_EQ(grade->RecordCount(), 5);
    EXPECT_FALSE(grade->EmptyDataSet());
    EXPECT_FALSE(grade->PanelPaginacao()->isVisibleTo(area->widget())); // paging off
    grade->SQLText = QStringLiteral("select * from TST_CARTAO where ID < 0");
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    EXPECT_TRUE(grade->EmptyDataSet());
    EXPECT_EQ(grade->Contador(), 8);
    // Switching modes starts with no cards.
    grade->SetAtualizacao(TTipoAtualizacao::TpAt_Criar);
    EXPECT_EQ(grade->Contador(), 0);
    EXPECT_TRUE(grade->ObjectList().isEmpty());
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("ScrollBox1_panel0")), nullptr);
}

TEST_F(Grade, CardStoresAreFoundFromAnyControlOfTheCard)
{
    grade->SQLText = QStringLiteral("select * from TST_CARTAO where ID <= 2 order by ID");
    grade->Instanciar();
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    auto *rotulo0 = form->findChild<QLabel *>(grade->GetCompName(0, QStringLiteral("_lbl")));
    auto *rotulo1 = form->findChild<QLabel *>(grade->GetCompName(1, QStringLiteral("_lbl")));
    ASSERT_TRUE(rotulo0 && rotulo1);
    auto *interno = new QWidget(rotulo0); // deeper in the card
    TGridManualDinamico::SetDados(interno, QStringLiteral("CAMINHO"), QStringLiteral("/img/1.png"));
    EXPECT_EQ(TGridManualDinamico::getDados(rotulo0, QStringLiteral("CAMINHO")), QVariant(QStringLiteral("/img/1.png")));
    EXPECT_TRUE(TGridManualDinamico::getDados(rotulo1, QStringLiteral("CAMINHO")).isNull());
    EXPECT_TRUE(TGridManualDinamico::getDados(rotulo0, QStringLiteral("OUTRA")).isNull());
    for (QWidget *fora : {static_cast<QWidget *>(area), form.get()}) {
        try {
            TGridManualDinamico::getDados(fora, QStringLiteral("CAMINHO"));
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Dados não encontrado!"));
        }
    }
}

TEST_F(Grade, FailuresRollBackAndKeepTheCardsMade)
{
    grade->Instanciar();
    grade->SQLText = QStringLiteral("select * from TST_CARTAO where ID <= 3 order by ID");
    grade->PanelAlign = TGridPanelAlign::alBottom;
    try {
        grade->Consultar(TTipoConsulta::TpCns_Limpar);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tipo de alinhamento não implementado!"));
    }
    EXPECT_FALSE(grade->Transaction()->InTransaction());
    grade->PanelAlign = TGridPanelAlign::alTop;
    int chamadas = 0;
    grade->IncrementoDados = [&](TGridManualDinamico &, QWidget *, TAbsQuery &, const QString &) {
        if (++chamadas == 2)
            throw TExceptionValidacao(QStringLiteral("falhou"));
    };
    EXPECT_THROW(grade->Consultar(TTipoConsulta::TpCns_Limpar), TExceptionValidacao);
    EXPECT_FALSE(grade->Transaction()->InTransaction());
    EXPECT_EQ(grade->Contador(), 2);
    grade->SQLText = QStringLiteral("select * from TABELA_QUE_NAO_HA");
    EXPECT_ANY_THROW(grade->Consultar(TTipoConsulta::TpCns_Adicionar));
    EXPECT_FALSE(grade->Transaction()->InTransaction());
}

TEST_F(Grade, TheOwnerMustBeAForm)
{
    QWidget filho(form.get());
    try {
        std::unique_ptr<TGridManualDinamico> g(TBase::Criar<TGridManualDinamico>(&filho, TBaseDadosPadrao::BD()));
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Owner tem que ser o form"));
    }
    EXPECT_TRUE(filho.children().isEmpty());
    // Cards destroyed with the form are not freed twice by the grid.
    grade->SQLText = QStringLiteral("select * from TST_CARTAO where ID <= 2");
    grade->Instanciar();
    grade->Consultar(TTipoConsulta::TpCns_Limpar);
    delete area;
    area = nullptr;
    delete grade;
    grade = nullptr;
}

} // namespace
