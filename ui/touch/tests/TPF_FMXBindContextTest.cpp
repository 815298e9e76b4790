#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "ui/TDialogosMensagem.h"
#include "ui/touch/TPF_FMXBindContext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

// A form with edits bound to a row of a memory table.
class BindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localeAntigo = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) {
            erros << ExceptionMessage(e);
        };
        Tabela.FieldDefs().Add("DATA", TFieldType::ftDate);
        Tabela.FieldDefs().Add("HORA", TFieldType::ftTime);
        Tabela.FieldDefs().Add("MOMENTO", TFieldType::ftDateTime);
        Tabela.FieldDefs().Add("VALOR", TFieldType::ftFloat);
        Tabela.FieldDefs().Add("QTD", TFieldType::ftInteger);
        Tabela.FieldDefs().Add("NOME", TFieldType::ftString, 30);
        Tabela.CreateDataSet();
        Tabela.FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
        Tabela.Append();
        Tabela.Post();
        form.resize(300, 300);
        form.show();
    }
    void TearDown() override
    {
        Contexto.Clear();
        TDialogosMensagem::Atuais() = dialogos;
        QLocale::setDefault(localeAntigo);
    }
    QLineEdit *Edit(const char *pCampo)
    {
        auto *e = new QLineEdit(&form);
        Contexto.SetField(&Tabela, {QString::fromLatin1(pCampo)}, e);
        e->show();
        e->setFocus();
        return e;
    }
    static void Teclar(QLineEdit *e, const QString &pTeclas)
    {
        for (const QChar c : pTeclas)
            QTest::keyClick(e, c.toLatin1());
    }
    static void Sair(QLineEdit *e)
    {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &saida);
    }

    QLocale localeAntigo;
    TDialogosMensagem dialogos;
    QStringList erros;
    TMemTable Tabela;
    QWidget form;
    TPF_FMXBindContext Contexto;
};

TEST_F(BindTest, DatesAreTypedAsDigitsAndFormattedWhileTyping)
{
    QLineEdit *e = Edit("DATA");
    EXPECT_EQ(e->maxLength(), 10);
    Teclar(e, QStringLiteral("31122024"));
    EXPECT_EQ(e->text(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(e->cursorPosition(), 10);
    Sair(e);
    EXPECT_EQ(Tabela.FieldByName(QStringLiteral("DATA"))->AsDateTime().date(), QDate(2024, 12, 31));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(BindTest, BackspaceAfterTheDaysSlashTakesTheDigitWithIt)
{
    QLineEdit *e = Edit("DATA");
    Teclar(e, QStringLiteral("31"));
    EXPECT_EQ(e->text(), QStringLiteral("31/"));
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("3"));
    EXPECT_EQ(e->cursorPosition(), 1);
}

TEST_F(BindTest, AnInvalidTimeIsRefusedOnLeavingAndTheEditGetsTheFocusBack)
{
    QLineEdit *e = Edit("HORA");
    Teclar(e, QStringLiteral("25"));
    EXPECT_EQ(e->text(), QStringLiteral("25:"));
    QLineEdit outro(&form);
    outro.show();
    outro.setFocus();
    Sair(e);
    EXPECT_EQ(erros, QStringList{QStringLiteral("Hora invalida!")});
    EXPECT_TRUE(Tabela.FieldByName(QStringLiteral("HORA"))->IsNull());
    QApplication::processEvents();
    EXPECT_EQ(form.focusWidget(), e);
}

TEST_F(BindTest, DateTimesShowAndReadBackInTheirLayouts)
{
    TField *m = Tabela.FieldByName(QStringLiteral("MOMENTO"));
    Tabela.Edit();
    m->SetAsDateTime(QDateTime(QDate(2025, 3, 7), QTime(9, 5)));
    Tabela.Post();
    QLineEdit *e = Edit("MOMENTO");
    EXPECT_EQ(e->text(), QStringLiteral("07/03/2025 09:05"));
    struct Caso
    {
        const char *texto;
        TFieldType tipo;
        bool valido;
    };
    for (const Caso &c : {Caso{"29/02/2024", TFieldType::ftDate, true}, Caso{"29/02/2023", TFieldType::ftDate, false},
                          Caso{"01/01/1899", TFieldType::ftDate, false}, Caso{"1/01/2024", TFieldType::ftDate, false},
                          Caso{"23:59", TFieldType::ftTime, true}, Caso{"24:00", TFieldType::ftTime, false},
                          Caso{"31/12/2100 23:59", TFieldType::ftDateTime, true},
                          Caso{"31/12/2100-23:59", TFieldType::ftDateTime, false}}) {
        SCOPED_TRACE(c.texto);
        if (c.valido)
            EXPECT_TRUE(TPF_FMXBindContext::LerDataHora(QString::fromLatin1(c.texto), c.tipo).isValid());
        else
            EXPECT_THROW(TPF_FMXBindContext::LerDataHora(QString::fromLatin1(c.texto), c.tipo), TExceptionValidacao);
    }
    EXPECT_FALSE(TPF_FMXBindContext::LerDataHora(QStringLiteral("  "), TFieldType::ftDate).isValid());
}

TEST_F(BindTest, NumbersAreCheckedKeyByKeyWithTheFieldsDecimals)
{
    QLineEdit *e = Edit("VALOR");
    EXPECT_EQ(Tabela.FieldByName(QStringLiteral("VALOR"))->EditFormat(), QStringLiteral("0.00"));
    Teclar(e, QStringLiteral("12.345"));
    EXPECT_EQ(e->text(), QStringLiteral("12,34"));
    e->clear();
    Teclar(e, QStringLiteral("1-2"));
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    e->clear();
    Teclar(e, QStringLiteral("-7,5"));
    EXPECT_EQ(e->text(), QStringLiteral("-7,5"));
    Sair(e);
    EXPECT_DOUBLE_EQ(Tabela.FieldByName(QStringLiteral("VALOR"))->AsFloat(), -7.5);
    EXPECT_EQ(e->text(), QStringLiteral("-7,50"));
    QLineEdit *q = Edit("QTD");
    Teclar(q, QStringLiteral("4,2"));
    EXPECT_EQ(q->text(), QStringLiteral("42"));
}

TEST_F(BindTest, NumbersAreReadWithEitherSeparatorConventionUnderAnyLocale)
{
    for (const QLocale &l : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(l);
        SCOPED_TRACE(qPrintable(l.name()));
        for (const char *texto : {"1.234,56", "1,234.56", " 1 234,56 "}) {
            double n = 0;
            EXPECT_TRUE(TPF_FMXBindContext::LerNumero(QString::fromLatin1(texto), n)) << texto;
            EXPECT_DOUBLE_EQ(n, 1234.56) << texto;
        }
        double n = 0;
        EXPECT_FALSE(TPF_FMXBindContext::LerNumero(QStringLiteral("doze"), n));
    }
}

TEST_F(BindTest, TheScaleComesFromTheEditOrDisplayFormat)
{
    TField *v = Tabela.FieldByName(QStringLiteral("VALOR"));
    struct Caso
    {
        const char *edicao, *exibicao;
        int escala;
    };
    for (const Caso &c : {Caso{"", "0.000", 3}, Caso{"#,##0.0#", "0.000", 2}, Caso{"", "#,##0", 0},
                          Caso{"", "0.00;-0.00", 2}, Caso{"", "", -1}}) {
        SCOPED_TRACE(c.exibicao);
        v->SetEditFormat(QString::fromLatin1(c.edicao));
        v->SetDisplayFormat(QString::fromLatin1(c.exibicao));
        EXPECT_EQ(TPF_FMXBindContext::EscalaNumerica(*v), c.escala);
    }
    EXPECT_EQ(TPF_FMXBindContext::EscalaNumerica(*Tabela.FieldByName(QStringLiteral("QTD"))), 0);
    EXPECT_EQ(TPF_FMXBindContext::MascaraEscala(3), QStringLiteral("0.000"));
}

TEST_F(BindTest, TextInputIsUpperCaseUnlessTheLowerKindIsSet)
{
    QLineEdit *e = Edit("NOME");
    EXPECT_EQ(Contexto.InputKind(e), TPF_FMXInputKind::fmxikText);
    Teclar(e, QStringLiteral("abc"));
    EXPECT_EQ(e->text(), QStringLiteral("ABC"));
    Contexto.SetInputKind(e, TPF_FMXInputKind::fmxikTextLower);
    e->clear();
    Teclar(e, QStringLiteral("abc"));
    EXPECT_EQ(e->text(), QStringLiteral("abc"));
    Sair(e);
    EXPECT_EQ(Tabela.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("abc"));
}

TEST_F(BindTest, MissingArgumentsRaiseTheInternalErrorAndBindNothing)
{
    QLineEdit e(&form);
    try {
        Contexto.SetField(&Tabela, QStringList(), &e);
        FAIL() << "no exception";
    } catch (const Exception &x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Erro Interno: Contate A Kelvor Sistemas.\rCampo nao informado para binding FMX."));
    }
    EXPECT_EQ(Contexto.InputKind(&e), TPF_FMXInputKind::fmxikDefault);
    EXPECT_THROW(Contexto.SetField(nullptr, {QStringLiteral("NOME")}, &e), Exception);
    EXPECT_THROW(Contexto.SetField(&Tabela, {QStringLiteral("NOME")}, static_cast<QWidget *>(nullptr)), Exception);
    EXPECT_THROW(Contexto.SetField(&Tabela, {QStringLiteral("NOME")}, static_cast<QObject *>(&e), QStringLiteral(" ")),
                 Exception);
}

TEST_F(BindTest, TheFieldsEditMaskIsAppliedOnLeaving)
{
    Tabela.FieldByName(QStringLiteral("NOME"))->SetEditMask(QStringLiteral("99.999-999;1;_"));
    auto *e = new QLineEdit(&form);
    Contexto.SetField(&Tabela, {QStringLiteral("NOME")}, e, true);
    e->setText(QStringLiteral("01310-100"));
    Sair(e);
    EXPECT_EQ(e->text(), QStringLiteral("01.310-100"));
    EXPECT_EQ(TPF_FMXBindContext::AplicarMascaraCampo(QStringLiteral("--"), QStringLiteral("99.999-999;0;_")),
              QStringLiteral("--"));
}

TEST_F(BindTest, AListViewTapSelectsTheRowInTheAdapterBeforeTheScreensHandler)
{
    for (int i = 1; i <= 3; ++i) {
        Tabela.Append();
        Tabela.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Linha %1").arg(i));
        Tabela.Post();
    }
    TKelvorFMXListView lista(&form);
    QList<int> tocadas;
    int linhaAoTocar = -1;
    TAdapterListViewExDataSet *adapter = nullptr;
    lista.OnItemClick = [&](QObject *, int i, QWidget *) {
        tocadas << i;
        linhaAoTocar = adapter ? adapter->SelectedIndex() : -2;
    };
    const TListViewExFrameClass frame{QStringLiteral("TFrameLinha"), [](QWidget *pai) {
                                          auto *f = new QWidget(pai);
                                          (new QLineEdit(f))->setObjectName(QStringLiteral("Ed_Nome"));
                                          return f;
                                      }};
    const auto ligar = [&](const QStringList &campos, const QStringList &nomes, const TListViewExFrameClass &f) {
        return Contexto.SetField(&Tabela, campos, &lista, nomes, f, 40, nullptr);
    };
    struct Caso
    {
        QStringList campos, nomes;
        bool comFrame;
        const char *mensagem;
    };
    for (const Caso &c : {Caso{{}, {QStringLiteral("Ed_Nome")}, true, "Campo nao informado para binding de ListView FMX."},
                          Caso{{QStringLiteral("NOME")}, {}, true, "Componente visual nao informado para binding de ListView FMX."},
                          Caso{{QStringLiteral("NOME")}, {QStringLiteral("Ed_Nome")}, false, "Frame nao informado para binding de ListView FMX."}}) {
        try {
            ligar(c.campos, c.nomes, c.comFrame ? frame : TListViewExFrameClass{});
            ADD_FAILURE() << c.mensagem;
        } catch (const Exception &x) {
            EXPECT_EQ(x.Message(), QStringLiteral("Erro Interno: Contate A Kelvor Sistemas.\r") + QString::fromLatin1(c.mensagem));
        }
    }
    adapter = ligar({QStringLiteral("NOME")}, {QStringLiteral("Ed_Nome")}, frame);
    ASSERT_TRUE(adapter);
    EXPECT_EQ(lista.Adapter(), adapter);
    lista.OnItemClick(&lista, 2, nullptr);
    EXPECT_EQ(tocadas, QList<int>{2});
    EXPECT_EQ(linhaAoTocar, 2);
    EXPECT_EQ(Tabela.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Linha 2"));
    // Clearing gives the list its own handler back and takes the adapter away.
    Contexto.Clear();
    EXPECT_EQ(lista.Adapter(), nullptr);
    adapter = nullptr;
    lista.OnItemClick(&lista, 1, nullptr);
    EXPECT_EQ(tocadas, (QList<int>{2, 1}));
    EXPECT_EQ(linhaAoTocar, -2);
}

TEST_F(BindTest, EnteringSwitchesTheKeyboardAndAFreedKeyboardIsSkipped)
{
    auto *teclado = new TFrm_TecladoTouch(&form);
    Contexto.SetKeyboardFrame(teclado);
    QLineEdit *nome = Edit("NOME");
    QLineEdit *valor = Edit("VALOR");
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(nome, &entrada);
    EXPECT_EQ(teclado->Mode(), TKeyboardFrameMode::kfmLetters);
    QCoreApplication::sendEvent(valor, &entrada);
    EXPECT_EQ(teclado->Mode(), TKeyboardFrameMode::kfmNumeric);
    delete teclado;
    EXPECT_EQ(Contexto.KeyboardFrame(), nullptr);
    EXPECT_NO_FATAL_FAILURE(QCoreApplication::sendEvent(nome, &entrada));
    Teclar(nome, QStringLiteral("x"));
    EXPECT_EQ(nome->text(), QStringLiteral("X"));
}

} // namespace
