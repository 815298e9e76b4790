#include "core/types/Exceptions.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TfOtr_ConsultaTipo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QLayout>

namespace {

QStringList opcoes(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Opção %1").arg(i + 1);
    return l;
}

// Each case shows the form, sends its keys and lets Execute read the answer.
class Seletor : public ::testing::Test
{
protected:
    void SetUp() override { anterior = TfOtr_ConsultaTipo::Executor(); }
    void TearDown() override
    {
        TfOtr_ConsultaTipo::Executor() = anterior;
        TPF_Interface::CoresSistema() = TCoresSistema();
    }

    // Runs a form of pLinhas rows; pAcoes acts on the shown form. Returns
    // Execute's answer; pAberto tells whether the form was still open
    // after the actions (a key that did nothing).
    int Rodar(int pLinhas, const std::function<void(TfOtr_ConsultaTipo &)> &pAcoes, bool pTouch = false,
              bool *pAberto = nullptr)
    {
        TfOtr_ConsultaTipo f;
        f.SistemaTouch = pTouch;
        f.setWindowTitle(QStringLiteral("Tipo de Teste"));
        f.ListBox_Principal->addItems(opcoes(pLinhas));
        TfOtr_ConsultaTipo::Executor() = [&](TfOtr_ConsultaTipo &form) {
            form.show();
            QApplication::processEvents();
            pAcoes(form);
            if (pAberto)
                *pAberto = form.isVisible();
            if (form.isVisible()) // nothing closed it: the clerk gives up
                QTest::keyClick(form.ListBox_Principal, Qt::Key_Escape);
            textos.clear();
            for (int i = 0; i < form.ListBox_Principal->count(); ++i)
                textos << form.ListBox_Principal->item(i)->text();
            alturaTitulo = form.findChild<QWidget *>(QStringLiteral("Pnl_Titulo_Topo_Form"))->height();
            altura = form.height();
            largura = form.width();
            return form.result();
        };
        return f.Execute(700);
    }

    TfOtr_ConsultaTipo::TExecutor anterior;
    QStringList textos;
    int alturaTitulo = 0, altura = 0, largura = 0;
};

void tecla(TfOtr_ConsultaTipo &f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(f.ListBox_Principal, k, m);
}

TEST_F(Seletor, KeysChooseOrCancel)
{
    struct Caso
    {
        const char *nome;
        int linhas;
        std::function<void(TfOtr_ConsultaTipo &)> acoes;
        int esperado;
        bool aberto;
    };
    const Caso casos[] = {
        {"empty list, Enter", 0, [](auto &f) { tecla(f, Qt::Key_Return); }, -1, false},
        {"empty list, Esc", 0, [](auto &f) { tecla(f, Qt::Key_Escape); }, -1, false},
        {"Enter takes the first row", 3, [](auto &f) { tecla(f, Qt::Key_Return); }, 0, false},
        {"Down then Enter", 3, [](auto &f) { tecla(f, Qt::Key_Down); tecla(f, Qt::Key_Return); }, 1, false},
        {"Esc after moving", 3, [](auto &f) { tecla(f, Qt::Key_Down); tecla(f, Qt::Key_Escape); }, -1, false},
        {"keypad 9 of 9 picks the last at once", 9, [](auto &f) { tecla(f, Qt::Key_9, Qt::KeypadModifier); }, 8, false},
        {"keypad 3 of 9", 9, [](auto &f) { tecla(f, Qt::Key_3, Qt::KeypadModifier); }, 2, false},
        {"keypad 5 of 4 rows does nothing", 4, [](auto &f) { tecla(f, Qt::Key_5, Qt::KeypadModifier); }, -1, true},
        {"digit row 9 does nothing", 9, [](auto &f) { tecla(f, Qt::Key_9); }, -1, true},
        {"digit row 1 moves nothing", 9,
         [](auto &f) { tecla(f, Qt::Key_Down); tecla(f, Qt::Key_1); tecla(f, Qt::Key_Return); }, 1, false},
        {"keypad with 10 rows does nothing", 10, [](auto &f) { tecla(f, Qt::Key_1, Qt::KeypadModifier); }, -1, true},
        {"double click confirms", 3,
         [](auto &f) {
             f.ListBox_Principal->setCurrentRow(2);
             f.ListBox_PrincipalDblClick();
         },
         2, false},
        {"a single click only moves without touch", 3,
         [](auto &f) {
             f.ListBox_Principal->setCurrentRow(1);
             f.ListBox_PrincipalClick();
         },
         -1, true},
    };
    for (const Caso &c : casos) {
        bool aberto = false;
        EXPECT_EQ(Rodar(c.linhas, c.acoes, false, &aberto), c.esperado) << c.nome;
        EXPECT_EQ(aberto, c.aberto) << c.nome;
    }
}

TEST_F(Seletor, TouchKeysStayInsideTheListAndASingleTouchConfirms)
{
    EXPECT_EQ(Rodar(3, [](auto &f) {
                  tecla(f, Qt::Key_Up);
                  EXPECT_EQ(f.ListBox_Principal->currentRow(), 0);
                  tecla(f, Qt::Key_Down);
                  tecla(f, Qt::Key_Down);
                  tecla(f, Qt::Key_Down);
                  EXPECT_EQ(f.ListBox_Principal->currentRow(), 2);
                  tecla(f, Qt::Key_Left);
                  tecla(f, Qt::Key_Return);
              }, true),
              2);
    EXPECT_EQ(Rodar(3, [](auto &f) {
                  f.ListBox_Principal->setCurrentRow(1);
                  f.ListBox_PrincipalClick();
              }, true),
              1);
}

TEST_F(Seletor, RowsAreNumberedAndTheFormSizedByItsRows)
{
    Rodar(10, [](auto &) {});
    ASSERT_EQ(textos.size(), 10);
    EXPECT_EQ(textos.first(), QStringLiteral("1- Opção 1"));
    EXPECT_EQ(textos.last(), QStringLiteral("10- Opção 10"));
    EXPECT_EQ(largura, 700);

    const std::tuple<int, bool, int> casos[] = {{27, false, 594}, {28, false, 600}, {60, false, 600},
                                                {3, false, 66}, {1, false, 22}, {0, false, 0}, {5, false, 110}, {40, true, 1680}};
    for (const auto &[linhas, touch, lista] : casos) {
        Rodar(linhas, [](auto &) {}, touch);
        EXPECT_GT(alturaTitulo, 0);
        EXPECT_EQ(altura, lista + alturaTitulo) << linhas << (touch ? " touch" : "");
    }
}

TEST_F(Seletor, TheNewTouchLayoutHandsTheRowsOverUnnumbered)
{
    QStringList recebidos;
    int largura = 0;
    QString titulo;
    const auto fmx = TfOtr_ConsultaTipo::ExecutorFMX();
    TfOtr_ConsultaTipo::ExecutorFMX() = [&](const QString &c, const QStringList &i, int w) {
        titulo = c;
        recebidos = i;
        largura = w;
        return 1;
    };
    bool mostrado = false;
    TfOtr_ConsultaTipo::Executor() = [&](TfOtr_ConsultaTipo &) {
        mostrado = true;
        return 1;
    };
    TfOtr_ConsultaTipo f;
    f.NovoTouch = true;
    f.setWindowTitle(QStringLiteral("Modelo"));
    f.ListBox_Principal->addItems({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(f.Execute(700), 1);
    TfOtr_ConsultaTipo::ExecutorFMX() = fmx;
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(largura, 540);
    EXPECT_EQ(titulo, QStringLiteral("Modelo"));
    EXPECT_EQ(recebidos, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Without the touch kit the hand-over says so instead of showing nothing.
    TfOtr_ConsultaTipo g;
    g.NovoTouch = true;
    EXPECT_THROW(g.Execute(700), TExceptionRecursoNaoDisponivel);
}

TEST_F(Seletor, PickerFunctionsMapACancelledPick)
{
    TfOtr_ConsultaTipo::Executor() = [](TfOtr_ConsultaTipo &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tipo"));
        EXPECT_EQ(TfOtr_ConsultaTipo::Atual(), &f);
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(TfOtr_ConsultaTipo::Escolher(QStringLiteral("Tipo"), {QStringLiteral("A")}), -1);
    EXPECT_EQ(TfOtr_ConsultaTipo::EscolherByte(QStringLiteral("Tipo"), {QStringLiteral("A")}), 255);
    EXPECT_EQ(TfOtr_ConsultaTipo::Atual(), nullptr);
    TfOtr_ConsultaTipo::Executor() = [](TfOtr_ConsultaTipo &f) {
        f.ListBox_Principal->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(TfOtr_ConsultaTipo::EscolherByte(QStringLiteral("Tipo"), {QStringLiteral("A"), QStringLiteral("B")}), 1);
}

} // namespace
