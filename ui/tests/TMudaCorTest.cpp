#include "ui/tests/TelasTeste.h"

#include "core/entity/TBasePesquisaPaginada.h"
#include "ui/TAvisoPagina.h"
#include "ui/TMudaCor.h"
#include "ui/T_LegendaConfig.h"

#include <QLabel>
#include <QTimer>

namespace {

using MudaCorTest = FormFrameworkTest;

class TPesquisaAviso : public TBasePesquisaPaginada
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override { return QStringLiteral("select 1 from RDB$DATABASE"); }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
};

TEST_F(MudaCorTest, TheFocusedEditTakesTheFocusColourAndGivesItBack)
{
    struct Caso
    {
        TSysTheme tipo;
        QColor esperada;
    };
    const Caso casos[] = {{TSysTheme::TSysTheme_Padrao, QColor(192, 220, 192)},
                          {TSysTheme::TSysTheme_Dashboard2, QColor(0x12, 0x34, 0x56)}};
    for (const Caso &c : casos) {
        TPF_Interface::CoresSistema().Tipo = c.tipo;
        TPF_Interface::CoresSistema().CorFocoEdit = 0x123456;
        TfCad_Teste form;
        const QColor propria = CorControle(form.Nome);
        new TMudaCor(&form, true);
        ativar(&form);
        form.Nome->setFocus();
        EXPECT_EQ(CorControle(form.Nome), c.esperada);
        form.Cidade->setFocus();
        EXPECT_EQ(CorControle(form.Nome), propria);
        EXPECT_EQ(CorControle(form.Cidade), c.esperada);
    }
}

TEST_F(MudaCorTest, ADisabledEditGetsItsEnabledColourBackAndOwnHandlersStillRun)
{
    TfCad_Teste form;
    int entradas = 0, saidas = 0;
    form.Nome->OnEnter = [&](QObject *) { ++entradas; };
    form.Nome->OnExit = [&](QObject *) { ++saidas; };
    SetCorControle(form.Nome, QColor(250, 250, 200));
    form.Nome->setEnabled(false);
    auto *mudaCor = new TMudaCor(&form, true);
    EXPECT_EQ(mudaCor->objectName(), QStringLiteral("TMudarCor"));
    form.Nome->setEnabled(true);
    ativar(&form);
    form.Nome->setFocus();
    form.Cidade->setFocus();
    EXPECT_EQ(CorControle(form.Nome), QColor(250, 250, 200));
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(saidas, 1);
}

TEST_F(MudaCorTest, ControlsWithTheSameNameInFramesKeepTheirOwnColours)
{
    QWidget form;
    auto *l = new QVBoxLayout(&form);
    auto *doForm = new TRzEdit(&form);
    doForm->setObjectName(QStringLiteral("Ed_Codigo"));
    auto *frame = new TFrame(&form);
    auto *doFrame = new TRzEdit(frame);
    doFrame->setObjectName(QStringLiteral("Ed_Codigo"));
    l->addWidget(doForm);
    l->addWidget(frame);
    SetCorControle(doForm, Qt::white);
    SetCorControle(doFrame, Qt::yellow);
    auto *mudaCor = new TMudaCor(&form, true);
    EXPECT_EQ(mudaCor->Registrados(), 2);
    ativar(&form);
    doFrame->setFocus();
    doForm->setFocus();
    EXPECT_EQ(CorControle(doFrame), QColor(Qt::yellow));
}

TEST_F(MudaCorTest, ThePageNoticeSitsAboveTheBottomAndNeverShowsForTheFirstPage)
{
    QWidget form;
    form.resize(400, 300);
    TPesquisaAviso pesquisa(nullptr);
    auto *aviso = new TBasePesquisaPaginadaToast(&form, &pesquisa);
    form.show();
    ASSERT_NE(aviso->Painel(), nullptr);
    EXPECT_EQ(aviso->Painel()->pos(), QPoint(110, 208));
    EXPECT_EQ(aviso->Painel()->findChild<QLabel *>()->text(), QStringLiteral("Carregando..."));
    // The search starts on its first page: no notice.
    pesquisa.OnBeforeCarregarProximaPagina(&pesquisa);
    EXPECT_FALSE(aviso->Painel()->isVisible());
    aviso->Show();
    EXPECT_TRUE(aviso->Painel()->isVisible());
    pesquisa.OnAfterCarregarProximaPagina(&pesquisa);
    EXPECT_FALSE(aviso->Painel()->isVisible());
}

TEST_F(MudaCorTest, LegendShapesInsideFramesAreLinkedOnce)
{
    QWidget form;
    auto *frame = new TFrame(&form);
    auto *legenda = new TShape(frame);
    legenda->SetTag(T_LegendaConfig::TagLegenda);
    auto *outra = new TShape(&form);
    outra->SetTag(-9998);
    auto *semPai = new TShape;
    semPai->SetTag(T_LegendaConfig::TagLegenda);
    int aplicadas = 0;
    QList<QObject *> cliques;
    SetLegendaAplicarCor([&](QObject *) { ++aplicadas; });
    SetLegendaShapeOnClick([&](QObject *s) { cliques << s; });
    int proprios = 0;
    legenda->OnClick = [&](QObject *) { ++proprios; };
    T_LegendaConfig::FinalizarComponentes(&form);
    T_LegendaConfig::FinalizarComponentes(&form);
    EXPECT_EQ(legenda->findChildren<T_LegendaConfigLink *>().size(), 1);
    EXPECT_TRUE(outra->findChildren<T_LegendaConfigLink *>().isEmpty());
    EXPECT_EQ(aplicadas, 1);
    legenda->OnClick(legenda);
    EXPECT_EQ(proprios, 1);
    EXPECT_EQ(cliques, QList<QObject *>{legenda});
    SetLegendaAplicarCor({});
    SetLegendaShapeOnClick({});
    delete semPai;
}

TEST_F(MudaCorTest, TheLegendIconShowsOnlyAfterTheHoverDelay)
{
    QWidget form;
    auto *legenda = new TShape(&form);
    legenda->SetTag(T_LegendaConfig::TagLegenda);
    legenda->setGeometry(10, 10, 20, 20);
    form.show();
    T_LegendaConfig::FinalizarComponentes(&form);
    auto *link = legenda->findChild<T_LegendaConfigLink *>();
    ASSERT_NE(link, nullptr);
    legenda->OnMouseEnter(legenda);
    EXPECT_EQ(link->Timer()->interval(), 180);
    EXPECT_FALSE(link->Icone()->isVisible());
    legenda->OnMouseLeave(legenda);
    EXPECT_EQ(link->Timer()->interval(), 350);
    legenda->OnMouseEnter(legenda);
    QTRY_VERIFY_WITH_TIMEOUT(link->Icone()->isVisible(), 2000);
    EXPECT_EQ(link->Icone()->geometry(), QRect(12, 12, 16, 16));
    EXPECT_EQ(link->Icone()->toolTip(), QStringLiteral("Configurar cor"));
}

} // namespace
