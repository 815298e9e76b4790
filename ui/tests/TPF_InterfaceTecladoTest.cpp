#include "ui/tests/TelasTeste.h"

#include "core/entity/TBaseSistema.h"
#include "platform/dataset/TField.h"
#include "ui/TMensagemAplicacao.h"

#include <QLineEdit>

namespace {

using TecladoTest = FormFrameworkTest;

// A record controller that only counts the loads the close key asks for.
class ControladorContado : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;
    void LoadFromDB(const QVariantList &pKeyValue) override
    {
        cargas << pKeyValue;
    }
    QList<QVariantList> cargas;
};

TEST_F(TecladoTest, ShortcutKeysClickOnlyEnabledVisibleButtonsAndSwallowTheKey)
{
    TfCad_Teste tela;
    struct Caso
    {
        const char *descricao;
        std::function<void()> preparar;
        bool clica;
    };
    const Caso casos[] = {
        {"enabled", [] {}, true},
        {"disabled", [&] { tela.Novo->setEnabled(false); }, false},
        {"hidden", [&] { tela.Novo->setEnabled(true), tela.Novo->hide(); }, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        c.preparar();
        const int antes = tela.CliquesNovo;
        quint16 key = VK::F2;
        TPF_Interface::KeyDown(&tela, key, Qt::NoModifier, tela.Novo, tela.Editar, tela.Excluir, tela.Gravar,
                               tela.Cancelar);
        EXPECT_EQ(tela.CliquesNovo - antes, c.clica ? 1 : 0);
        EXPECT_EQ(key, c.clica ? 0 : VK::F2);
    }
    quint16 f3 = VK::F3;
    TPF_Interface::KeyDown(&tela, f3, Qt::NoModifier, tela.Novo, tela.Editar, tela.Excluir, tela.Gravar,
                           tela.Cancelar);
    EXPECT_EQ(tela.CliquesEditar, 1);
}

TEST_F(TecladoTest, F2TypedInAnEditReachesTheFormsButtonsThroughKeyPreview)
{
    TPF_Interface::Inicializar();
    QPointer<QWidget> form;
    TPF_Interface::CreateForm(TRegistroForms::Classe(QStringLiteral("TfCad_Teste")), form, Qt::WindowNoState);
    auto *tela = static_cast<TfCad_Teste *>(form.data());
    ativar(tela);
    tela->Nome->setFocus();
    QTest::keyClick(tela->Nome, Qt::Key_F2);
    EXPECT_EQ(tela->CliquesNovo, 1);
    // Enter moves to the next field; the edit never sees it.
    QTest::keyClick(tela->Nome, Qt::Key_Return);
    EXPECT_TRUE(tela->Cidade->hasFocus());
    // A memo keeps its Enter.
    tela->Obs->setFocus();
    QTest::keyClick(tela->Obs, Qt::Key_Return);
    EXPECT_TRUE(tela->Obs->hasFocus());
    EXPECT_EQ(tela->Obs->Text(), QStringLiteral("\n"));
    delete form;
}

TEST_F(TecladoTest, EscWithARefusingCloseQueryResetsNothing)
{
    TfCad_Teste tela;
    auto *pc = new TRzPageControl(&tela);
    pc->AddPage(QStringLiteral("Tab1"), QStringLiteral("Um"));
    pc->AddPage(QStringLiteral("Tab2"), QStringLiteral("Dois"));
    pc->SetActivePageIndex(1);
    tela.show();
    TPF_Interface::SetCloseQuery(&tela, [] { return false; });
    quint16 key = VK::Escape;
    TPF_Interface::KeyDown(&tela, key, Qt::NoModifier, false);
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    EXPECT_TRUE(tela.isVisible());

    TPF_Interface::SetCloseQuery(&tela, {});
    // Alt+F4 is the close key.
    key = VK::F4;
    TPF_Interface::KeyDown(&tela, key, Qt::AltModifier, false);
    EXPECT_EQ(pc->ActivePageIndex(), 0);
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(TecladoTest, EscEmptiesTheControllersClearsTheSearchAndKeepsThoseOfTheSettingsScreen)
{
    for (const char *nome : {"fCad_Teste", "fCfg_Parametro"}) {
        SCOPED_TRACE(nome);
        TfCad_Teste tela;
        tela.setObjectName(QString::fromLatin1(nome));
        int limpezas = 0;
        auto *limpar = new TRzButton(&tela);
        limpar->OnClick = [&](QObject *) { ++limpezas; };
        TBotoesForm b = TPF_Interface::BotoesDoForm(&tela);
        b.LimparPesquisa = limpar;
        TPF_Interface::RegistrarBotoes(&tela, b);
        auto *controlador = new ControladorContado(&tela);
        tela.show();
        quint16 key = VK::Escape;
        TPF_Interface::EnviarTecla(&tela, key, Qt::NoModifier);
        const bool parametros = qstrcmp(nome, "fCfg_Parametro") == 0;
        EXPECT_EQ(controlador->cargas.size(), parametros ? 0 : 1);
        if (!parametros)
            EXPECT_EQ(controlador->cargas.first(), QVariantList{0});
        EXPECT_EQ(limpezas, 1);
        EXPECT_FALSE(tela.isVisible());
    }
}

TEST_F(TecladoTest, EnterOnTheLastGridRowNeedsTwoPresses)
{
    QWidget form;
    form.setObjectName(QStringLiteral("fGrid"));
    auto *l = new QVBoxLayout(&form);
    TMemTable tabela;
    tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
    tabela.CreateDataSet();
    for (int i = 1; i <= 2; ++i) {
        tabela.Append();
        tabela.FieldByName("ID")->SetAsInteger(i);
        tabela.Post();
    }
    // On the last row by moving there: the dataset has not yet tried to go past it.
    tabela.First();
    tabela.Next();
    auto *grid = new TDBGrid(&form);
    grid->SetDataSource(&tabela);
    auto *depois = new TRzEdit(&form);
    l->addWidget(grid);
    l->addWidget(depois);
    ativar(&form);
    grid->setFocus();
    quint16 key = VK::Return;
    TPF_Interface::KeyDown(&form, key, Qt::NoModifier, false);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_TRUE(tabela.Eof());
    key = VK::Return;
    TPF_Interface::KeyDown(&form, key, Qt::NoModifier, false);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(depois->hasFocus());
    // Ctrl+Delete never deletes a row.
    key = VK::Delete;
    TPF_Interface::OnDBGridKeyDown(grid, key, Qt::ControlModifier);
    EXPECT_EQ(key, 0);
}

TEST(KeyPressFiltersTest, EachFilterLetsOnlyItsCharactersThrough)
{
    using F = void (*)(QObject *, QChar &);
    struct Caso
    {
        F filtro;
        const char *aceitos;
        const char *recusados;
    };
    const Caso casos[] = {
        {TPF_Interface::KeyPressNumeric, "0189\b", "a.,+\r\x1b\t"},
        {TPF_Interface::KeyPressNumericWithDots, "09.\b", "a,+\r"},
        {TPF_Interface::KeyPressNumericWithPlus, "09+\b", "a.,\r"},
        {TPF_Interface::KeyPressNumericAndLetters, "09azAZ\b", ".,\r\x03"},
    };
    for (const Caso &c : casos) {
        for (const char *p = c.aceitos; *p; ++p) {
            QChar k = QLatin1Char(*p);
            c.filtro(nullptr, k);
            EXPECT_EQ(k, QLatin1Char(*p)) << int(*p);
        }
        for (const char *p = c.recusados; *p; ++p) {
            QChar k = QLatin1Char(*p);
            c.filtro(nullptr, k);
            EXPECT_TRUE(k.isNull()) << int(*p);
        }
    }
    QChar acentuada(u'ç');
    TPF_Interface::KeyPressNumericAndLetters(nullptr, acentuada);
    EXPECT_TRUE(acentuada.isNull());

    TRzEdit edit;
    edit.SetText(QStringLiteral("12,5"));
    QChar virgula(u','), digito(u'7');
    TPF_Interface::KeyPressFloat(&edit, virgula);
    TPF_Interface::KeyPressFloat(&edit, digito);
    EXPECT_TRUE(virgula.isNull());
    EXPECT_EQ(digito, QChar(u'7'));

    QChar ponto(u'.');
    TPF_Interface::KeyPressDecimal(nullptr, ponto);
    EXPECT_EQ(ponto, TFormatSettings::Default().DecimalSeparator);
}

class ExitTest : public FormFrameworkTest
{
protected:
    void SetUp() override
    {
        FormFrameworkTest::SetUp();
        auto *l = new QVBoxLayout(&form);
        inicio = new TRzMaskEdit(&form);
        fim = new TRzMaskEdit(&form);
        outro = new TRzEdit(&form);
        for (TRzMaskEdit *e : {inicio, fim}) {
            e->SetEditMask(QStringLiteral("99/99/9999;1; "));
            l->addWidget(e);
        }
        l->addWidget(outro);
        ativar(&form);
    }
    QWidget form;
    TRzMaskEdit *inicio, *fim;
    TRzEdit *outro;
};

TEST_F(ExitTest, ImpossibleDatesAreRefusedWithTheFocusKept)
{
    struct Caso
    {
        const char *texto;
        const char *resultado; // nullptr: refused
    };
    const Caso casos[] = {{"31/02/2024", nullptr}, {"01/01/1899", nullptr}, {"29/02/2024", "29/02/2024"},
                          {"01/01/2100", "01/01/2100"}, {"01/01/2101", nullptr}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        inicio->SetText(QString::fromLatin1(c.texto));
        outro->setFocus();
        if (!c.resultado) {
            try {
                TPF_Interface::ExitDateValid(inicio);
                ADD_FAILURE();
            } catch (const TExceptionValidacao &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Data invalida!"));
            }
            EXPECT_TRUE(inicio->hasFocus());
            EXPECT_EQ(inicio->Text(), QString::fromLatin1(c.texto));
        } else {
            TPF_Interface::ExitDateValid(inicio);
            EXPECT_EQ(inicio->Text(), QString::fromLatin1(c.resultado));
        }
    }
    inicio->SetText(QString());
    EXPECT_NO_THROW(TPF_Interface::ExitDateValid(inicio));
    // The variant that does not block clears the text.
    inicio->SetText(QStringLiteral("31/02/2024"));
    EXPECT_THROW(TPF_Interface::ExitDateValidSemBloquear(inicio), TExceptionValidacao);
    EXPECT_EQ(inicio->Text().trimmed(), QStringLiteral("/  /"));
}

TEST_F(ExitTest, TimesAreNormalisedAndAnEmptyMaskPasses)
{
    TRzMaskEdit hora(&form);
    hora.SetEditMask(QStringLiteral("99:99"));
    EXPECT_NO_THROW(TPF_Interface::ExitTimeValid(&hora));
    hora.SetText(QStringLiteral("09:30"));
    TPF_Interface::ExitTimeValid(&hora);
    EXPECT_EQ(hora.Text(), QStringLiteral("09:30"));
    hora.SetText(QStringLiteral("25:00"));
    EXPECT_THROW(TPF_Interface::ExitTimeValid(&hora), TExceptionValidacao);
    TRzEdit dh(&form);
    dh.SetText(QStringLiteral("05/03/2025 8:05"));
    TPF_Interface::ExitDateTimeValid(&dh);
    EXPECT_EQ(dh.Text(), QStringLiteral("05/03/2025 08:05:00"));
}

TEST_F(ExitTest, AStartAfterTheEndClearsTheEndDate)
{
    inicio->SetText(QStringLiteral("10/03/2025"));
    fim->SetText(QStringLiteral("09/03/2025"));
    try {
        TPF_Interface::ExitValidarPeriodo(inicio, fim);
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data de início deve ser menor ou igual a data final!"));
    }
    EXPECT_EQ(fim->Text().trimmed(), QStringLiteral("/  /"));
    EXPECT_TRUE(fim->hasFocus());
    fim->SetText(QStringLiteral("10/03/2025"));
    EXPECT_NO_THROW(TPF_Interface::ExitValidarPeriodo(inicio, fim));
    QWidget naoEdit;
    EXPECT_THROW(TPF_Interface::ExitValidarPeriodo(&naoEdit, fim), TExceptionErroInterno);
}

// An empty start date used to let the date conversion error escape.
TEST_F(ExitTest, AnEmptyStartDateLeavesThePeriodOpen)
{
    fim->SetText(QStringLiteral("09/03/2025"));
    EXPECT_NO_THROW(TPF_Interface::ExitValidarPeriodo(inicio, fim));
    EXPECT_EQ(fim->Text(), QStringLiteral("09/03/2025"));
}

TEST_F(ExitTest, ContainerOperationsTouchOnlyTheirClasses)
{
    QWidget tela;
    auto *vazio = new TRzDBEdit(&tela);
    auto *cheio = new TRzDBEdit(&tela);
    cheio->SetText(QStringLiteral("x"));
    const QColor corCheio = CorControle(cheio);
    auto *painel = new T_PanelParent(&tela);
    auto *dentro = new TRzDBMemo(painel);
    auto *plano = new TRzEdit(&tela);
    TPF_Interface::ValidaCampos(&tela);
    EXPECT_EQ(CorControle(vazio), QColor(255, 149, 149));
    EXPECT_EQ(CorControle(cheio), corCheio);
    EXPECT_EQ(CorControle(dentro), QColor(255, 149, 149));

    TPF_Interface::HabilitaCampos(&tela, false);
    EXPECT_FALSE(vazio->isEnabled());
    EXPECT_FALSE(dentro->isEnabled());
    EXPECT_TRUE(plano->isEnabled());

    auto *filtro = new TRzMaskEdit(&tela);
    auto *ativo = new TRzButtonEdit(&tela);
    filtro->SetText(QStringLiteral("abc"));
    ativo->SetText(QStringLiteral("def"));
    filtro->setEnabled(false);
    TPF_Interface::LimpaFiltros(&tela);
    EXPECT_EQ(filtro->Text(), QString());
    EXPECT_EQ(ativo->Text(), QStringLiteral("def"));
}

TEST_F(ExitTest, FirstTabOrderSkipsLabelsAndDisabledEdits)
{
    QWidget painel;
    auto *check = new TRzCheckBox(&painel);
    auto *desabilitado = new TRzEdit(&painel);
    auto *edit = new TRzEdit(&painel);
    new TRzLabel(&painel);
    desabilitado->setEnabled(false);
    // Tab order as the screen's description gives it: the edit before the
    // check box, though created after it.
    check->setProperty("TabOrder", 5);
    edit->setProperty("TabOrder", 2);
    ativar(&painel);
    TPF_Interface::SetFocusOnFirstTabOrder(&painel);
    EXPECT_TRUE(edit->hasFocus());
    bool chamar = true;
    EXPECT_FALSE(TPF_Interface::HelpActive(0, 0, chamar));
    EXPECT_FALSE(chamar);
}

} // namespace

namespace {

TEST_F(TecladoTest, SaveByKeyStopsAtAHalfTypedDate)
{
    TMemTable tabela;
    tabela.FieldDefs().Add("NASC", TFieldType::ftDate);
    tabela.CreateDataSet();
    tabela.Append();
    TfCad_Teste tela;
    auto *data = new TRzDBDateTimeEdit(&tela);
    data->SetDataSource(&tabela);
    data->SetDataField(QStringLiteral("NASC"));
    int gravacoes = 0;
    tela.Gravar->OnClick = [&](QObject *) { ++gravacoes; };
    ativar(&tela);
    data->setFocus();
    data->setCursorPosition(0);
    QTest::keyClicks(data, QStringLiteral("1203"));
    quint16 key = VK::F10;
    EXPECT_ANY_THROW(TPF_Interface::KeyDown(&tela, key, Qt::NoModifier, tela.Novo, tela.Editar, tela.Excluir,
                                            tela.Gravar, tela.Cancelar));
    EXPECT_EQ(gravacoes, 0);
    QTest::keyClicks(data, QStringLiteral("2024"));
    key = VK::F10;
    TPF_Interface::KeyDown(&tela, key, Qt::NoModifier, tela.Novo, tela.Editar, tela.Excluir, tela.Gravar,
                           tela.Cancelar);
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(tabela.FieldByName("NASC")->AsDate(), QDate(2024, 3, 12));
}

} // namespace
