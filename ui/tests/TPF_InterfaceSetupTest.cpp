#include "ui/tests/TelasTeste.h"

#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "ui/TSetupContext.h"

namespace {

class SetupTest : public FormFrameworkTest
{
protected:
    void SetUp() override
    {
        FormFrameworkTest::SetUp();
        TPF_InterfaceServicos::SetarInterfaceIndividual = [this](QObject *o, const TCoresSistema &) {
            ++estilizados;
            ++porComponente[o];
        };
    }
    void TearDown() override
    {
        TDadosGerais::Instance()->SistemaTouch = false;
        FormFrameworkTest::TearDown();
    }
    QHash<QObject *, int> porComponente;
};

TEST_F(SetupTest, TwoCallsStyleTheFormOnceAndLeaveOneContext)
{
    TfCad_Teste form;
    TPF_Interface::SetupInterface(&form);
    const int primeira = estilizados;
    EXPECT_GT(primeira, 5);
    EXPECT_EQ(porComponente.value(form.Nome), 1);
    TSetupContext *contexto = TPF_Interface::LocalizarContextoSetup(form.Nome);
    ASSERT_NE(contexto, nullptr);
    EXPECT_TRUE(contexto->FComponentesPercorridos.contains(form.Nome));
    EXPECT_EQ(contexto->FChave.count(u'|'), 49);
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(estilizados, primeira);
    EXPECT_EQ(form.findChildren<TPFInterfaceSetupMarker *>().size(), 1);
}

TEST_F(SetupTest, AChangedThemeColourRestylesWithoutRepeatingResourcePhases)
{
    TfCad_Teste form;
    TPF_Interface::SetupInterface(&form);
    TSetupContext *contexto = TPF_Interface::LocalizarContextoSetup(&form);
    TPF_Interface::MarcarFaseComponente(form.Nome, contexto, 10);
    const int antes = porComponente.value(form.Nome);

    TCoresSistema outras = TPF_Interface::CoresSistema();
    outras.CorFocoEdit = 0x123456;
    TPF_Interface::SetupInterface(&form, outras);
    EXPECT_EQ(porComponente.value(form.Nome), antes + 1);
    TSetupContext novo(outras);
    EXPECT_NE(novo.FChave, contexto->FChave);
    // A resource once created stays created whatever the theme.
    EXPECT_TRUE(TPF_Interface::FaseJaExecutadaComponente(form.Nome, &novo, 10));
    EXPECT_FALSE(TPF_Interface::FaseJaExecutadaComponente(form.Nome, &novo, 1));
    // The same colours again: nothing more.
    TPF_Interface::SetupInterface(&form, outras);
    EXPECT_EQ(porComponente.value(form.Nome), antes + 1);
}

TEST_F(SetupTest, AnUnknownThemeKindIsRefusedAndLeavesNoContext)
{
    TPF_Interface::CoresSistema().Tipo = TSysTheme(2);
    TfCad_Teste form;
    try {
        TPF_Interface::SetupInterface(&form);
        FAIL();
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tema não disponivel!"));
    }
    EXPECT_EQ(TPF_Interface::LocalizarContextoSetup(&form), nullptr);
    // A later call with a valid theme tries again.
    TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    TPF_Interface::SetupInterface(&form);
    EXPECT_NE(TPF_Interface::LocalizarContextoSetup(&form), nullptr);
}

TEST_F(SetupTest, TouchFormsWithTagOneKeepTheirBorderIconsOnlyWithACloseButton)
{
    TDadosGerais::Instance()->SistemaTouch = true;
    for (const char *nome : {"btn_fechar", "Outro"}) {
        SCOPED_TRACE(nome);
        QWidget form;
        form.setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
        SetTagDe(&form, 1);
        auto *b = new TRzButton(&form);
        b->setObjectName(QString::fromLatin1(nome));
        TPF_Interface::SetupInterface(&form);
        EXPECT_EQ(bool(form.windowFlags() & Qt::WindowCloseButtonHint), qstrcmp(nome, "btn_fechar") == 0);
    }
}

TEST_F(SetupTest, ALateComponentIsStyledOnceAndForgottenWhenDestroyed)
{
    TfCad_Teste form;
    TPF_Interface::SetupInterface(&form);
    auto *novo = new TRzEdit(&form);
    TPF_Interface::SetarComponenteTardio(novo);
    TPF_Interface::SetarComponenteTardio(novo);
    EXPECT_EQ(porComponente.value(novo), 1);
    auto *marcador = form.findChild<TPFInterfaceSetupMarker *>();
    const int estados = marcador->QuantidadeEstados();
    delete novo;
    EXPECT_EQ(marcador->QuantidadeEstados(), estados - 1);
}

TEST_F(SetupTest, TwentyBindingsWithinTheDebounceDisableAndEnableTheControlsOnce)
{
    qint64 agora = 1000;
    std::vector<std::pair<qint64, std::function<void()>>> agenda;
    TPF_InterfaceServicos::Relogio = [&] { return agora; };
    TPF_InterfaceServicos::Agendar = [&](int ms, QObject *, std::function<void()> f) {
        agenda.emplace_back(agora + ms, std::move(f));
    };
    TMemTable tabela;
    tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
    tabela.CreateDataSet();
    struct Contador : TDataSetObserver
    {
        int mudancas = 0;
        void DataSetEvent(TDataSet &, const TDataEventInfo &i) override
        {
            if (i.Event == TDataEvent::DataSetChange)
                ++mudancas;
        }
    } contador;
    tabela.AddObserver(&contador);
    for (int i = 0; i < 20; ++i) {
        TPF_Interface::IniciarLoteDataSource(&tabela);
        EXPECT_TRUE(tabela.ControlsDisabled());
        tabela.Append();
        tabela.FieldByName("ID")->SetAsInteger(i);
        tabela.Post();
        agora += 4;
    }
    // Runs what is due, in order, until nothing is left.
    while (!agenda.empty()) {
        auto [quando, f] = std::move(agenda.front());
        agenda.erase(agenda.begin());
        agora = std::max(agora, quando);
        f();
    }
    // One disable for the burst: a single enable lets the controls go.
    EXPECT_FALSE(tabela.ControlsDisabled());
    EXPECT_EQ(contador.mudancas, 1);
    EXPECT_EQ(agora, 1000 + 19 * 4 + 4 + 100 - 4);
    tabela.RemoveObserver(&contador);
}

TEST_F(SetupTest, IndexMarkersInTheStatementMakeOnlyThatColumnBold)
{
    TMemTable tabela;
    for (const char *c : {"A", "B", "C", "D"})
        tabela.FieldDefs().Add(c, TFieldType::ftInteger);
    tabela.CreateDataSet();
    TDBGrid grid;
    grid.SetDataSource(&tabela);
    TPFInterfaceGridListener ouvinte(&grid, &grid);
    EXPECT_TRUE(ouvinte.EhDaGrid(&grid));
    ouvinte.QueryAfterOpen(QStringLiteral("select * from T order by C /*INDEX_3_*/"), tabela);
    const auto negritos = [&] {
        QList<bool> l;
        for (const TColumn &c : grid.Columns())
            l << c.TitleBold;
        return l;
    };
    EXPECT_EQ(negritos(), (QList<bool>{false, false, true, false}));
    EXPECT_TRUE(grid.Modelo()->headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    ouvinte.QueryAfterOpen(QStringLiteral("select * from T /*INDEX_4_*/"), tabela);
    EXPECT_EQ(negritos(), (QList<bool>{false, false, false, true}));
}

TEST_F(SetupTest, GridConfigurationIsLoadedOncePerGrid)
{
    int cargas = 0;
    TPF_InterfaceServicos::CarregaConfigGrid = [&](QWidget *) {
        ++cargas;
        return true;
    };
    TDBGrid grid;
    EXPECT_TRUE(TPF_Interface::PermiteConfigGrid(&grid));
    EXPECT_TRUE(TPF_Interface::PermiteConfigGrid(&grid));
    EXPECT_EQ(cargas, 1);
}

TEST_F(SetupTest, SetFieldDispatchFollowsTheClassHierarchy)
{
    TRzDBButtonEdit botao;
    TDBGrid grid;
    const quint32 rzDBEdit = 1u << 2, rzDBButtonEdit = 1u << 3, dbGrid = 1u << 14;
    EXPECT_EQ(TPF_Interface::ObterDespachoSetField(botao.metaObject()), rzDBEdit | rzDBButtonEdit);
    EXPECT_EQ(TPF_Interface::ObterDespachoSetField(grid.metaObject()), dbGrid);
    EXPECT_EQ(TPF_Interface::ObterDespachoSetField(&QWidget::staticMetaObject), 0u);
}

} // namespace
