#include "ui/forms/TPF_GeralEntrada.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>


// Answers every dialog with a script: look at it, type, confirm or cancel.
class EntradaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        salvo = TPF_GeralEntrada::Executar;
        TPF_GeralEntrada::Executar = [this](QDialog &d) {
            dialogo = &d;
            titulo = d.windowTitle();
            ficaNoTopo = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            largura = d.width();
            altura = d.height();
            cx = TPF_GeralEntrada::LarguraMedia(d.font());
            if (auto *ok = d.findChild<QPushButton *>("Btn_Confirmar"))
                captionOk = ok->text();
            if (auto *c = d.findChild<QPushButton *>("Btn_Cancelar"))
                captionCancelar = c->text();
            if (acao)
                acao(d);
            return confirmar ? QDialog::Accepted : QDialog::Rejected;
        };
    }
    void TearDown() override { TPF_GeralEntrada::Executar = salvo; }

    template <class T = TCustomEdit>
    static T *edit(QDialog &d)
    {
        for (const char *nome : {"Edt_Valor", "Edt_Data", "Edt_DataHora"})
            if (auto *e = d.findChild<T *>(QString::fromLatin1(nome)))
                return e;
        return nullptr;
    }

    std::function<int(QDialog &)> salvo;
    std::function<void(QDialog &)> acao;
    bool confirmar = true;
    QDialog *dialogo = nullptr;
    QString titulo, captionOk, captionCancelar;
    bool ficaNoTopo = false;
    int largura = 0, altura = 0, cx = 0;
};


TEST(EntradaUnidades, WidthFactorAndRounding)
{
    const std::pair<int, int> fatores[] = {{0, 4}, {40, 4}, {50, 4}, {51, 3}, {150, 3}, {151, 2}, {500, 2}, {501, 1}, {600, 1}};
    for (const auto &[tamanho, fator] : fatores)
        EXPECT_EQ(TPF_GeralEntrada::FatorLargura(tamanho), fator) << tamanho;
    EXPECT_EQ(TPF_GeralEntrada::MulDiv(180, 7, 4), 315);
    EXPECT_EQ(TPF_GeralEntrada::MulDiv(175, 7, 3), 408); // 408.33
    EXPECT_EQ(TPF_GeralEntrada::MulDiv(16, 13, 8), 26);  // 26.0
    EXPECT_EQ(TPF_GeralEntrada::MulDiv(8, 13, 8), 13);
    EXPECT_EQ(TPF_GeralEntrada::MulDiv(3, 5, 2), 8);     // 7.5 up
}

TEST_F(EntradaTest, LongerPromptsGetWiderDialogs)
{
    const std::pair<int, int> casos[] = {{40, 45}, {200, 90}, {600, 180}};
    for (const auto &[tamanho, larguras] : casos) {
        QString valor;
        TPF_GeralEntrada::InputQueryStayOnTop("Motivo", QString(tamanho, 'x'), valor);
        ASSERT_GT(cx, 0);
        const int k = TPF_GeralEntrada::FatorLargura(tamanho);
        EXPECT_EQ(largura, TPF_GeralEntrada::MulDiv(180, cx, k)) << tamanho;
        EXPECT_NEAR(double(largura) / cx, larguras, 0.5) << tamanho;
        EXPECT_TRUE(ficaNoTopo);
        EXPECT_EQ(titulo, "Motivo");
    }
}

TEST_F(EntradaTest, DefaultCaptionsLengthAndTags)
{
    int maximo = 0, tagOk = 0, tagCancelar = 0;
    acao = [&](QDialog &d) {
        maximo = edit(d)->maxLength();
        tagOk = d.findChild<TButton *>("Btn_Confirmar")->Tag();
        tagCancelar = d.findChild<TButton *>("Btn_Cancelar")->Tag();
        EXPECT_TRUE(d.findChild<TButton *>("Btn_Confirmar")->isDefault());
    };
    QString valor;
    TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor, false, false, "", "", 0);
    EXPECT_EQ(captionOk, "Gravar");
    EXPECT_EQ(captionCancelar, "Cancelar");
    EXPECT_EQ(maximo, 255);
    EXPECT_EQ(tagOk, 1);
    EXPECT_EQ(tagCancelar, 1);

    TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor, false, false, "Sim", "Não", 12);
    EXPECT_EQ(captionOk, "Sim");
    EXPECT_EQ(captionCancelar, QString::fromUtf8("Não"));
    EXPECT_EQ(maximo, 12);
}

TEST_F(EntradaTest, ConfirmWritesTheTextCancelLeavesTheValue)
{
    acao = [](QDialog &d) {
        auto *e = edit(d);
        EXPECT_EQ(e->selectedText(), "antes") << "the value shows fully selected";
        e->setText("depois");
    };
    QString valor = "antes";
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor));
    EXPECT_EQ(valor, "depois");

    valor = "antes";
    confirmar = false;
    EXPECT_FALSE(TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor));
    EXPECT_EQ(valor, "antes");
}

TEST_F(EntradaTest, BoxesReturnTheDefaultWhenCancelledEvenAfterEditing)
{
    acao = [](QDialog &d) { edit(d)->setText("editado"); };
    confirmar = false;
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTop("C", "P", "padrao"), "padrao");
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTopCustom("C", "P", "padrao", false, false, "A", "B"), "padrao");
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTopTouch("C", "P", "padrao"), "padrao");
    confirmar = true;
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTop("C", "P", "padrao"), "editado");
}

TEST_F(EntradaTest, UpperCaseEntryTurnsTypedTextUpper)
{
    acao = [](QDialog &d) {
        auto *e = edit(d);
        e->clear();
        QTest::keyClicks(e, "abc1");
    };
    QString valor;
    ASSERT_TRUE(TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor, true));
    EXPECT_EQ(valor, "ABC1");
}

TEST_F(EntradaTest, NumericEntryRefusesLettersAndClearsAPastedMixOnExit)
{
    QString depoisDeSair;
    acao = [&](QDialog &d) {
        auto *e = edit(d);
        e->clear();
        QTest::keyClicks(e, "1a2");
        EXPECT_EQ(e->text(), "12");
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), "1");
        e->setText("12a"); // pasted
        ASSERT_TRUE(e->OnExit);
        e->OnExit(e);
        depoisDeSair = e->text();
    };
    QString valor;
    TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor, false, true);
    EXPECT_EQ(depoisDeSair, "");

    const std::pair<QChar, QChar> teclas[] = {{'5', '5'}, {'a', QChar(0)}, {'-', QChar(0)}, {QChar(8), QChar(8)}};
    for (auto [tecla, fica] : teclas) {
        TPF_GeralEntrada::OnKeyPressNumeric(nullptr, tecla);
        EXPECT_EQ(tecla, fica);
    }
}

TEST_F(EntradaTest, UntouchedDateDialogConfirmsTheEmptyMaskedText)
{
    QString mascara, nome;
    int validacoes = 0;
    acao = [&](QDialog &d) {
        auto *e = edit<TRzMaskEdit>(d);
        ASSERT_NE(e, nullptr);
        nome = e->objectName();
        mascara = e->EditMask();
        if (e->OnExit)
            e->OnExit(e);
        EXPECT_EQ(d.findChild<TButton *>("Btn_Confirmar")->text(), "OK");
        EXPECT_EQ(d.findChild<TButton *>("Btn_Confirmar")->Tag(), 0);
    };
    QString valor;
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryDataStayOnTop("Data", "Informe a data", valor,
                                                          [&](QObject *) { ++validacoes; }));
    EXPECT_EQ(nome, "Edt_Data");
    EXPECT_EQ(mascara, "99/99/9999;1; ");
    EXPECT_EQ(valor, "  /  /    ");
    EXPECT_EQ(validacoes, 1);
    EXPECT_EQ(largura, TPF_GeralEntrada::MulDiv(180, cx, 4));
    const int alturaData = altura;

    valor.clear();
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryDataHoraStayOnTop("Data", "Informe a data", valor));
    EXPECT_EQ(mascara, "99/99/9999 99:99:99;1; ");
    EXPECT_EQ(valor, "  /  /       :  :  ");
    EXPECT_EQ(alturaData - altura, 87) << "the date dialog keeps 100 pixels under its buttons, the other 13";
}

TEST_F(EntradaTest, DateDialogWritesWhatWasTyped)
{
    acao = [](QDialog &d) {
        auto *e = edit<TRzMaskEdit>(d);
        e->SetText("01/02/2025");
    };
    QString valor = "31/12/2024";
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryDataStayOnTop("Data", "Quando?", valor));
    EXPECT_EQ(valor, "01/02/2025");
    confirmar = false;
    EXPECT_EQ(TPF_GeralEntrada::InputBoxDataStayOnTop("Data", "Quando?", "09/09/2009"), "09/09/2009");
}

TEST_F(EntradaTest, TouchDialogsUseLargeControlsAndTheirOwnButtons)
{
    int maximo = 0, tag = 0;
    acao = [&](QDialog &d) {
        auto *e = edit(d);
        maximo = e->maxLength();
        tag = dynamic_cast<TControle *>(e)->Tag();
        EXPECT_EQ(e->geometry(), QRect(15, 49, 538, 50));
        EXPECT_EQ(d.findChild<TSpeedButton *>("Btn_Confirmar")->size(), QSize(105, 86));
        e->setText("chave");
        // The speed buttons close through the general handlers.
        d.findChild<TSpeedButton *>("Btn_Confirmar")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    };
    QString valor;
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryStayOnTopTouch("C", "Chave", valor));
    EXPECT_EQ(valor, "chave");
    EXPECT_EQ(maximo, 20);
    EXPECT_EQ(tag, 1);
    EXPECT_GE(largura, 15 + 538 + 15) << "the edit shows whole";

    acao = [&](QDialog &d) {
        tag = dynamic_cast<TControle *>(edit(d))->Tag();
        edit(d)->setText("42");
    };
    valor.clear();
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryNumericStayOnTopTouch("C", "Quantidade", valor));
    EXPECT_EQ(valor, "42");
    EXPECT_EQ(tag, 4);
    EXPECT_EQ(largura, 350);
    EXPECT_EQ(captionOk, "OK");
}

TEST_F(EntradaTest, TouchKeyboardLayoutEnlargesTheTextDialogs)
{
    TDadosGerais &dg = *TDadosGerais::Instance();
    dg.SistemaTouch = true;
    dg.TecladoTouch = true;
    QString valor;
    TPF_GeralEntrada::InputQueryStayOnTop("C", "P", valor);
    EXPECT_EQ(QSize(largura, altura), QSize(800, 600));
    TPF_GeralEntrada::InputQueryDataStayOnTop("C", "P", valor);
    EXPECT_NE(QSize(largura, altura), QSize(800, 600)) << "date dialogs keep their size";
    dg.SistemaTouch = false;
    dg.TecladoTouch = false;
}

TEST_F(EntradaTest, TouchKeyboardForwardIsNotAvailableUntilInstalled)
{
    QString valor = "x";
    EXPECT_THROW(TPF_GeralEntrada::InputQueryStayOnTopTouchNew("C", "P", valor), TExceptionRecursoNaoDisponivel);

    QStringList recebidos;
    TPF_GeralEntrada::InputQueryFMX = [&](const QString &c, const QString &p, QString &v, bool u, bool n,
                                          const QString &ok, const QString &ca, int m) {
        recebidos << c << p << v << QString::number(u) << QString::number(n) << ok << ca << QString::number(m);
        v = "novo";
        return true;
    };
    EXPECT_TRUE(TPF_GeralEntrada::InputQueryStayOnTopTouchNew("C", "P", valor, true, true, "A", "B", 9));
    EXPECT_EQ(recebidos, (QStringList{"C", "P", "x", "1", "1", "A", "B", "9"}));
    EXPECT_EQ(valor, "novo");
    EXPECT_EQ(TPF_GeralEntrada::InputBoxStayOnTopFMX("C", "P", "d"), "novo");
    TPF_GeralEntrada::InputQueryFMX = {};
}

TEST(EntradaHandlers, ConfirmAndCancelCloseTheSendersForm)
{
    QDialog d;
    auto *b = new TButton(&d);
    TPF_GeralEntrada::ConfirmarClick(b);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    TPF_GeralEntrada::CancelarClick(b);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_NO_THROW(TPF_GeralEntrada::ConfirmarClick(nullptr));
}
