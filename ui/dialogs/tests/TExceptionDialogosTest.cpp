#include "DialogosTestSupport.h"

#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TCartaoDashboard.h"
#include "ui/dialogs/TExceptionApresentacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// What a dialog showed when its modal run began.
struct TVisto
{
    QString Titulo, Subtitulo, Texto;
    QColor Cor;
    bool Correcao = false;
    QSize Tamanho;
};

TVisto verClassico(QDialog *d)
{
    TVisto v;
    v.Titulo = d->windowTitle();
    v.Subtitulo = d->findChild<QLabel *>(QStringLiteral("Lbl_Subtitulo"))->text();
    auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"));
    v.Texto = memo->toPlainText();
    v.Cor = memo->palette().color(QPalette::Base);
    v.Correcao = !d->findChild<QPushButton *>(QStringLiteral("Btn_CorrecaoAut"))->isHidden();
    return v;
}

TVisto verDashboard(QDialog *d)
{
    auto *f = static_cast<Tf_ExceptionDashboard2 *>(d);
    TVisto v;
    v.Titulo = f->Cartao().Lbl_Titulo->text();
    v.Subtitulo = f->Cartao().Lbl_SubTitulo->text();
    v.Texto = f->Cartao().Lbl_Mensagem->text();
    v.Cor = f->Cartao().Pnl_Cor->palette().color(QPalette::Window);
    v.Correcao = !f->Btn_CorrecaoAut->isHidden();
    v.Tamanho = d->size();
    return v;
}

class ErroDoBanco : public DatabaseTest
{
protected:
    void Exec(const QString &sql) { BD->ExecuteSQL(nullptr, sql); }
    TEstadoDialogos estado;
};

// A real foreign-key violation of the engine, on a constraint named as the
// known-error table expects, in both layouts.
TEST_F(ErroDoBanco, AForeignKeyViolationShowsTheTablesMessageInEachLayout)
{
    Exec(QStringLiteral("CREATE TABLE UNIDADE_TESTE (ID INTEGER NOT NULL PRIMARY KEY)"));
    Exec(QStringLiteral("ALTER TABLE PRODUTO ADD FK_UNIDADE_TESTE INTEGER"));
    Exec(QStringLiteral("ALTER TABLE PRODUTO ADD CONSTRAINT FK_PRODUTO_1 FOREIGN KEY (FK_UNIDADE_TESTE) "
                        "REFERENCES UNIDADE_TESTE (ID)"));
    Exec(QStringLiteral("INSERT INTO UNIDADE_TESTE (ID) VALUES (1)"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (ID, FK_UNIDADE_TESTE) VALUES (1, 1)"));
    const QString esperado = QStringLiteral("Essa unidade não pode ser excluída, pois está vinculada à algum produto!");
    try {
        Exec(QStringLiteral("DELETE FROM UNIDADE_TESTE WHERE ID = 1"));
        FAIL() << "the engine accepted the delete";
    } catch (const std::exception &e) {
        TVisto classico, dashboard;
        T_ExceptionForm::Executar() = [&](QDialog *d) { classico = verClassico(d); return 1; };
        Tf_ExceptionDashboard2::Executar() = [&](QDialog *d) { dashboard = verDashboard(d); return 1; };
        UsarDashboard(false);
        TPF_Interface::ExceptionShow(nullptr, e);
        UsarDashboard(true);
        TPF_Interface::ExceptionShow(nullptr, e);

        EXPECT_EQ(classico.Titulo, QStringLiteral("Validação"));
        EXPECT_EQ(classico.Subtitulo, QStringLiteral("Ocorreu um erro de validação"));
        EXPECT_EQ(classico.Cor, QColor(192, 220, 192));
        EXPECT_EQ(classico.Texto, esperado);
        EXPECT_FALSE(classico.Correcao);

        EXPECT_EQ(dashboard.Titulo, QStringLiteral("Erro não identificado:"));
        EXPECT_EQ(dashboard.Subtitulo, QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(e));
        EXPECT_EQ(dashboard.Cor, QColor(192, 192, 192));
        EXPECT_EQ(dashboard.Texto, esperado);
    }
}

TEST(ExceptionApresentacao, ClassTableAndTextRules)
{
    struct Caso
    {
        const char *nome;
        std::function<TApresentacaoErro()> apresentar;
        QString titulo, texto;
        QColor cor;
    };
    const QString validacao = QStringLiteral("Validação"), naoIdent = QStringLiteral("Erro não identificado:");
    const QList<Caso> casos = {
        {"validation", [] { return TExceptionApresentacao::Classico(TExceptionValidacao(QStringLiteral("Informe"))); },
         validacao, QStringLiteral("Informe"), QColor(192, 220, 192)},
        {"stock lock: validation in the classic dialog",
         [] { return TExceptionApresentacao::Classico(TExceptionTravaVendaSemEstoque(QStringLiteral("Sem estoque"))); },
         validacao, QStringLiteral("Sem estoque"), QColor(192, 220, 192)},
        {"stock lock: unidentified elsewhere",
         [] { return TExceptionApresentacao::Dashboard(TExceptionTravaVendaSemEstoque(QStringLiteral("Sem estoque"))); },
         naoIdent, QStringLiteral("Sem estoque"), QColor(192, 192, 192)},
        {"internal", [] { return TExceptionApresentacao::Classico(TExceptionErroInterno(QStringLiteral("x"))); },
         QStringLiteral("Erro Interno:"), QStringLiteral("x"), QColor(254, 171, 186)},
        {"resource", [] { return TExceptionApresentacao::Classico(TExceptionRecursoNaoDisponivel(QStringLiteral("x"))); },
         QStringLiteral("Erro Interno:"), QStringLiteral("x"), QColor(251, 249, 168)},
        {"Invalid Date", [] { return TExceptionApresentacao::Classico(Exception(QStringLiteral("invalid date"))); },
         naoIdent, QStringLiteral("Data Inválida!"), QColor(192, 192, 192)},
        {"variant to integer: validation look",
         [] {
             return TExceptionApresentacao::Classico(
                 Exception(QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)")));
         },
         validacao, QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!"),
         QColor(192, 220, 192)},
        {"a known row in the classic dialog: validation",
         [] { return TExceptionApresentacao::Classico(Exception(QStringLiteral("'ab' is not a valid integer value"))); },
         validacao, QStringLiteral("Campo Inteiro com valor inválido!"), QColor(192, 220, 192)},
        {"a system class is never looked up",
         [] { return TExceptionApresentacao::Classico(TExceptionValidacao(QStringLiteral("'ab' is not a valid integer value"))); },
         validacao, QStringLiteral("'ab' is not a valid integer value"), QColor(192, 220, 192)},
        {"LF-only lines join, CR breaks",
         [] { return TExceptionApresentacao::Classico(TExceptionValidacao(QStringLiteral("um\ndois\rtres"))); }, validacao,
         QStringLiteral("umdois\r\ntres"), QColor(192, 220, 192)},
    };
    for (const Caso &c : casos) {
        const TApresentacaoErro a = c.apresentar();
        EXPECT_EQ(a.Titulo, c.titulo) << c.nome;
        EXPECT_EQ(a.Texto, c.texto) << c.nome;
        EXPECT_EQ(a.CorMemo, c.cor) << c.nome;
    }
    // A 34-character date message in the dashboard dialog.
    EXPECT_EQ(TExceptionApresentacao::Dashboard(Exception(QStringLiteral("'31/02/2024'   is not a valid date"))).Texto,
              QStringLiteral("Data Inválida!"));
}

class DashboardErro : public ::testing::Test
{
protected:
    TEstadoDialogos estado;
    void SetUp() override { UsarDashboard(true); }
};

TEST_F(DashboardErro, TheTextDecidesTheFontAndTheHeight)
{
    struct Caso
    {
        int tamanho;
        bool fonte12;
        int altura;
    };
    for (const Caso c : {Caso{30, false, 200}, Caso{40, true, 200}, Caso{71, true, 300}}) {
        TVisto v;
        int pontos = 0;
        Tf_ExceptionDashboard2::Executar() = [&](QDialog *d) {
            v = verDashboard(d);
            pontos = d->font().pointSize();
            return 1;
        };
        Tf_ExceptionDashboard2::GetInstance()->SetAviso(QString(c.tamanho, u'a'), QStringLiteral("Aviso"));
        EXPECT_EQ(pontos == 12, c.fonte12) << c.tamanho;
        EXPECT_EQ(v.Tamanho.height(), c.altura) << c.tamanho;
        EXPECT_EQ(v.Tamanho.width(), 630);
    }
    // Five lines are as long as 71 characters.
    EXPECT_TRUE(TCartaoDashboard::UsaAltura300(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5")));
    EXPECT_FALSE(TCartaoDashboard::UsaAltura300(QStringLiteral("1\r\n2\r\n3\r\n4")));
    EXPECT_TRUE(TCartaoDashboard::UsaFonte12(QStringLiteral("1\r\n2\r\n3\r\n4")));
}

TEST_F(DashboardErro, CtrlCCopiesTitleMessageAndSubtitle)
{
    QString link;
    Tf_ExceptionDashboard2::Executar() = [&](QDialog *d) {
        d->show();
        auto *f = static_cast<Tf_ExceptionDashboard2 *>(d);
        QTest::keyClick(f->Btn_Fechar, Qt::Key_C, Qt::ControlModifier);
        link = f->Lbl_Copiar->text();
        d->hide();
        return 1;
    };
    Tf_ExceptionDashboard2::GetInstance()->SetException(TExceptionErroInterno(QStringLiteral("Falhou")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Erro Interno:\rFalhou\rInforme a Kelvor Sistemas"));
    EXPECT_EQ(link, QStringLiteral("Copiado!"));
}

TEST_F(DashboardErro, EscapeClosesAndAnotherInstanceFreesThePrevious)
{
    Tf_ExceptionDashboard2 *primeiro = Tf_ExceptionDashboard2::GetInstance();
    QPointer<Tf_ExceptionDashboard2> guarda(primeiro);
    bool fechou = false;
    Tf_ExceptionDashboard2::Executar() = [&](QDialog *d) {
        QTimer::singleShot(0, d, [d] { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape); });
        const int r = d->exec();
        fechou = true;
        return r;
    };
    primeiro->SetAviso(QStringLiteral("Atenção"), QStringLiteral("Aviso"));
    EXPECT_TRUE(fechou);
    Tf_ExceptionDashboard2 *segundo = Tf_ExceptionDashboard2::GetInstance();
    EXPECT_TRUE(guarda.isNull());
    EXPECT_NE(segundo, nullptr);
}

TEST_F(DashboardErro, AKeyCollisionOffersTheRepairInClassicAndDashboardButNotTouch)
{
    const Exception erro(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\""));
    TVisto dashboard, classico;
    bool touchTemBotao = true;
    Tf_ExceptionDashboard2::Executar() = [&](QDialog *d) { dashboard = verDashboard(d); return 1; };
    T_ExceptionForm::Executar() = [&](QDialog *d) { classico = verClassico(d); return 1; };
    Tf_ExceptionFormTouch::Executar() = [&](QDialog *d) {
        touchTemBotao = d->findChild<QPushButton *>(QStringLiteral("Btn_CorrecaoAut")) != nullptr;
        return 1;
    };
    Tf_ExceptionDashboard2::GetInstance()->SetException(erro);
    T_ExceptionForm().SetException(erro);
    Tf_ExceptionFormTouch::GetInstance()->SetException(erro);
    EXPECT_TRUE(dashboard.Correcao);
    EXPECT_TRUE(classico.Correcao);
    EXPECT_FALSE(touchTemBotao);
}

TEST(IconesFonte, GlyphsOfTheOpenFontOrPlainSignsWithoutIt)
{
    if (TIconesFonte::FontePresente())
        EXPECT_EQ(TIconesFonte::Glifo(TIconesFonte::FecharJanela), QString(QChar(0xF2D3)));
    TIconesFonte::SimularAusencia(true);
    EXPECT_FALSE(TIconesFonte::FontePresente());
    EXPECT_EQ(TIconesFonte::Glifo(TIconesFonte::ExclamacaoCirculo), QStringLiteral("!"));
    EXPECT_EQ(TIconesFonte::Glifo(0xF000), QStringLiteral("?"));
    TIconesFonte::SimularAusencia(false);
}

} // namespace

namespace {

TEST(ClassicoErro, EscapeClosesTheWindowAndAWarningHasNoSubtitle)
{
    TEstadoDialogos estado;
    UsarDashboard(false);
    bool fechou = false;
    QString titulo, subtitulo;
    T_ExceptionForm::Executar() = [&](QDialog *d) {
        titulo = d->windowTitle();
        subtitulo = d->findChild<QLabel *>(QStringLiteral("Lbl_Subtitulo"))->text();
        QTimer::singleShot(0, d, [d] {
            QTest::keyClick(d->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")), Qt::Key_Escape);
        });
        const int r = d->exec();
        fechou = true;
        return r;
    };
    TPF_Mensagem::Aviso(QStringLiteral("Informe o cliente."));
    EXPECT_TRUE(fechou);
    EXPECT_EQ(titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(subtitulo.isEmpty());
}

} // namespace
