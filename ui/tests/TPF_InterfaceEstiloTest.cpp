#include "core/types/TDadosGerais.h"
#include "core/types/TemasSistema.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/links/T_LinkCalendarLabel.h"
#include "ui/links/T_LinkCopiaIcon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace estilo_teste {

// A theme whose colours are all different (BGR values).
TCoresSistema tema(TSysTheme pTipo)
{
    TCoresSistema c;
    c.Tipo = pTipo;
    c.FontName = QStringLiteral("DejaVu Sans");
    c.CorTitulo = 0x804000;   // RGB 00 40 80
    c.CorFundo = 0xF0F0F0;
    c.CorFont = 0x333333;
    c.CorFontTitulo = 0x0000AA;
    c.CorBotaoPrincipal = 0x00AA00;
    c.CorBotaoSecundario = 0xDDDDDD;
    c.CorBotaoOutros = 0xAA0000;
    c.CorCard = 0xFFFFFF;
    c.CorReadOnly = 0xE0E0E0;
    c.CorFundoEdit = 0xFAFAFA;
    c.CorFontLabelDestaque = 0x112233;
    c.CorFonteBotaoSecundario = 0x445566;
    c.Flat = true;
    return c;
}

QColor fonte(const QWidget &w)
{
    return w.palette().color(QPalette::Active, QPalette::WindowText);
}

// Every test sets its own theme; the process's comes back after it.
class Estilo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        salvo = TPF_Interface::CoresSistema();
        toque = TDadosGerais::Instance()->SistemaTouch;
        toqueFonte = TDadosGerais::Instance()->SistemaTouchFontePadrao;
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Toast = [this](const QString &t, int) { toasts << t; };
        TPF_InterfaceEstilo::InstalarEstilos();
        usar(TSysTheme::TSysTheme_Padrao);
    }
    void TearDown() override
    {
        TPF_Interface::CoresSistema() = salvo;
        TDadosGerais::Instance()->SistemaTouch = toque;
        TDadosGerais::Instance()->SistemaTouchFontePadrao = toqueFonte;
        TDialogosMensagem::Atuais() = dialogos;
    }
    void usar(TSysTheme pTipo)
    {
        TPF_Interface::CoresSistema() = tema(pTipo);
    }
    const TCoresSistema &c() { return TPF_Interface::CoresSistema(); }
    template <class T>
    T *criar(int pTag, const char *nome = "c")
    {
        auto *w = new T(&form);
        w->setObjectName(QString::fromLatin1(nome));
        w->SetTag(pTag);
        return w;
    }
    TCoresSistema salvo;
    TDialogosMensagem dialogos;
    bool toque = false, toqueFonte = false;
    QStringList toasts;
    QWidget form;
};

TEST_F(Estilo, LabelTagsChooseTheirLook)
{
    auto *l13 = criar<TRzLabel>(13);
    auto *l666 = criar<TRzLabel>(-666);
    l666->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    auto *l31 = criar<TRzLabel>(31);
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(l13->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(l13->font().bold());
    EXPECT_EQ(l13->font().pointSize(), 8);
    EXPECT_EQ(l13->height(), 21);
    EXPECT_EQ(l13->property("BorderOuter").toString(), QStringLiteral("fsFlat"));
    // -666 keeps its designed layout; only a default font colour changes.
    EXPECT_EQ(l666->alignment(), Qt::AlignRight | Qt::AlignBottom);
    EXPECT_FALSE(l666->property("BorderOuter").isValid());
    EXPECT_EQ(fonte(*l666), TPF_Interface::Cor(c().CorFont));
    EXPECT_FALSE(l31->property("Transparent").toBool());
    EXPECT_EQ(l31->palette().color(QPalette::Window), TPF_Interface::Cor(c().CorFundo));
}

TEST_F(Estilo, DesignedFontColoursStayAndDefaultOnesTakeTheTheme)
{
    const std::pair<QColor, bool> casos[] = {
        {QColor(Qt::red), true}, {QColor(Qt::black), false}, {QGuiApplication::palette().color(QPalette::WindowText), false}};
    for (const auto &[cor, mantem] : casos) {
        QWidget f;
        auto *l = new TRzLabel(&f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
        TPF_Interface::SetupInterface(&f);
        EXPECT_EQ(fonte(*l), mantem ? cor : TPF_Interface::Cor(c().CorFont)) << cor.name().toStdString();
    }
}

TEST_F(Estilo, DateEditGetsOneCalendarAlsoAfterAThemeChangeAndNoneWithTag999)
{
    auto *data = criar<TRzMaskEdit>(0, "EdData");
    data->SetEditMask(QStringLiteral("99/99/9999;1; "));
    auto *sem = criar<TRzMaskEdit>(-999, "EdSem");
    sem->SetEditMask(QStringLiteral("!99/99/9999;1; "));
    TPF_Interface::SetupInterface(&form);
    usar(TSysTheme::TSysTheme_Dashboard2);
    TPF_Interface::SetupInterface(&form, c());
    const auto calendarios = form.findChildren<T_LinkCalendarLabel *>();
    ASSERT_EQ(calendarios.size(), 1);
    EXPECT_EQ(calendarios.first()->ParentEdit(), data);
    EXPECT_EQ(calendarios.first()->Tag(), -999);
    // The icon follows the edit.
    data->setEnabled(false);
    EXPECT_FALSE(calendarios.first()->isEnabled());
}

TEST_F(Estilo, CaptionlessButtonIsNeverFlatAndButtonsTakeTheirTagColour)
{
    auto *vazio = criar<TRzButton>(2);
    auto *texto = criar<TRzButton>(2);
    texto->setText(QStringLiteral("Gravar"));
    TPF_Interface::SetupInterface(&form);
    EXPECT_FALSE(vazio->isFlat());
    EXPECT_TRUE(texto->isFlat());
    EXPECT_EQ(texto->palette().color(QPalette::Button), TPF_Interface::Cor(c().CorBotaoPrincipal));
    EXPECT_EQ(texto->font().pointSize(), 8);
}

TEST_F(Estilo, ComboGrowsToTheMinimumHeights)
{
    auto *combo = criar<TRzComboBox>(0);
    combo->resize(120, 17);
    combo->setProperty("ItemHeight", 11);
    TPF_Interface::SetupInterface(&form);
    EXPECT_GE(combo->height(), 21);
    EXPECT_GE(combo->property("ItemHeight").toInt(), 15);
    EXPECT_TRUE(TPF_Interface::TemDrawItem(combo));
}

TEST_F(Estilo, GridKeepsItsWidthInAnEmptyHintAndAHintWithTextStays)
{
    auto *vazio = criar<TDBGrid>(0);
    vazio->resize(640, 200);
    auto *comTexto = criar<TDBGrid>(0, "g2");
    comTexto->setToolTip(QStringLiteral("Clientes"));
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(vazio->toolTip(), QStringLiteral("640"));
    EXPECT_EQ(comTexto->toolTip(), QStringLiteral("Clientes"));
}

TEST_F(Estilo, PanelWithTag5KeepsItsColourAndLosesItsBevels)
{
    auto *painel = criar<TPanel>(5);
    painel->setFrameShape(QFrame::Panel);
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    painel->setPalette(p);
    auto *fundo = criar<TPanel>(0, "p0");
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(painel->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(painel->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(painel->property("BevelOuter").toString(), QStringLiteral("bvNone"));
    EXPECT_EQ(fundo->palette().color(QPalette::Window), TPF_Interface::Cor(c().CorFundo));
}

TEST_F(Estilo, AThemeNeverLoadedStylesWithTheStandardClassicTheme)
{
    TPF_Interface::CoresSistema() = TCoresSistema();
    auto *painel = criar<TPanel>(0);
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(painel->palette().color(QPalette::Window), TPF_Interface::Cor(TTemasSistema::Tema(0).CorFundo));
    EXPECT_NE(painel->palette().color(QPalette::Window), QColor(Qt::black));
}

// Dashboard --------------------------------------------------------------------

TEST_F(Estilo, DashboardEditShowsABottomLineThatThickensOnHover)
{
    usar(TSysTheme::TSysTheme_Dashboard2);
    auto *edit = criar<TRzEdit>(0);
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(edit->property("FrameSides").toString(), QStringLiteral("sdBottom"));
    EXPECT_EQ(edit->property("FrameHotStyle").toString(), QStringLiteral("fsFlatBold"));
    EXPECT_EQ(edit->property("FrameHotColor").value<QColor>(), TPF_Interface::Cor(c().CorTitulo));
    const QString folha = edit->styleSheet();
    EXPECT_TRUE(folha.contains(QStringLiteral("border-bottom: 1px solid %1").arg(TPF_Interface::Cor(c().CorFont).name())));
    EXPECT_TRUE(folha.contains(QStringLiteral(":hover { border-bottom: 2px solid %1").arg(TPF_Interface::Cor(c().CorTitulo).name())));
}

TEST_F(Estilo, DashboardGridKeepsItsOwnDrawingAndOthersGetTheDefault)
{
    usar(TSysTheme::TSysTheme_Dashboard2);
    auto *proprio = criar<TDBGrid>(0, "g1");
    bool desenhou = false;
    proprio->OnDrawColumnCell = [&](TDBGrid &, QPainter *, const QStyleOptionViewItem &, int, const TColumn &, bool &) {
        desenhou = true;
    };
    auto *padrao = criar<TDBGrid>(0, "g2");
    TPF_Interface::SetupInterface(&form);
    bool handled = false;
    proprio->OnDrawColumnCell(*proprio, nullptr, QStyleOptionViewItem(), 0, TColumn{}, handled);
    EXPECT_TRUE(desenhou);
    EXPECT_TRUE(static_cast<bool>(padrao->OnDrawColumnCell));
}

TEST_F(Estilo, DashboardButtonTakesTheThemeButtonFontUnlessDesignedOtherwise)
{
    usar(TSysTheme::TSysTheme_Dashboard2);
    auto *preto = criar<TRzButton>(0, "b1");
    preto->setText(QStringLiteral("Ok"));
    auto *vermelho = criar<TRzButton>(0, "b2");
    vermelho->setText(QStringLiteral("Sair"));
    QPalette p = vermelho->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    p.setColor(QPalette::ButtonText, Qt::red);
    vermelho->setPalette(p);
    TPF_Interface::SetupInterface(&form);
    EXPECT_EQ(fonte(*preto), TPF_Interface::Cor(c().CorFonteBotaoSecundario));
    EXPECT_EQ(fonte(*vermelho), QColor(Qt::red));
}

// Additional pass ------------------------------------------------------------------

QStringList itensMenu(TDBGrid *g)
{
    QStringList l;
    if (QMenu *m = g->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        for (QAction *a : m->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

TEST_F(Estilo, GridMenuByTagOnceAndAfterTheDesignersItems)
{
    auto *lista = criar<TDBGrid>(0, "gLista");
    auto *editavel = criar<TDBGrid>(1, "gEditavel");
    auto *nada = criar<TDBGrid>(-1, "gNada");
    auto *desenhado = criar<TDBGrid>(0, "gDesenhado");
    auto *menu = new QMenu(desenhado);
    menu->addAction(QStringLiteral("Imprimir"));
    TPF_Interface::SetupInterface(&form);
    TPF_Interface::SetupInterface(&form, c());
    for (TDBGrid *g : {lista, editavel, nada, desenhado})
        TPF_Interface::SetarIndividualDadosAdicionais(g); // a second pass adds nothing
    const QStringList quatro{QStringLiteral("Localizar"), QStringLiteral("Configurar"), QStringLiteral("Exportar Dados"),
                             QStringLiteral("Copiar para área de transferência")};
    EXPECT_EQ(itensMenu(lista), quatro);
    EXPECT_EQ(itensMenu(editavel), (QStringList{QStringLiteral("Localizar"), QStringLiteral("Exportar Dados"),
                                                QStringLiteral("Copiar para área de transferência")}));
    EXPECT_EQ(itensMenu(desenhado), QStringList{QStringLiteral("Imprimir")} + QStringList{QStringLiteral("-")} + quatro);
    EXPECT_TRUE(itensMenu(nada).isEmpty());
    EXPECT_FALSE(nada->OnKeyDown);
    EXPECT_TRUE(static_cast<bool>(lista->OnKeyDown));
    EXPECT_TRUE(TPF_Interface::GridSomenteLeitura(lista));
    EXPECT_EQ(lista->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_NE(editavel->editTriggers(), QAbstractItemView::NoEditTriggers);
    // A right click opens the menu.
    QMenu *menuLista = lista->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menuLista, nullptr);
    emit lista->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(menuLista->isVisible());
    menuLista->hide();
}

TEST_F(Estilo, TouchKeepsCaseOnTag457AndEnlargesComboFonts)
{
    TDadosGerais::Instance()->SistemaTouch = true;
    TDadosGerais::Instance()->SistemaTouchFontePadrao = true;
    auto *maiusculo = criar<TRzEdit>(0, "e1");
    auto *livre = criar<TRzEdit>(457, "e2");
    auto *combo = criar<TRzComboBox>(0, "cb");
    TPF_Interface::SetupInterface(&form);
    maiusculo->setText(QString());
    livre->setText(QString());
    for (TRzEdit *e : {maiusculo, livre}) {
        e->setFocus();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(e, &tecla);
    }
    EXPECT_EQ(maiusculo->text(), QStringLiteral("A"));
    EXPECT_EQ(livre->text(), QStringLiteral("a"));
    EXPECT_GE(combo->font().pointSize(), 11);
}

TEST_F(Estilo, CopyIconCopiesTheLabelTextAndNothingWhenEmpty)
{
    auto *valor = criar<TRzLabel>(-703, "lValor");
    valor->setGeometry(10, 10, 120, 21);
    valor->setText(QStringLiteral("12.345-6"));
    T_LinkCopiaIcon *icone = TPF_Interface::setCopiaIcon(valor);
    ASSERT_NE(icone, nullptr);
    EXPECT_EQ(icone->geometry(), QRect(10 + 120 - 21 + 1, 11, 21, 19));
    EXPECT_EQ(icone->Tag(), -703);
    EXPECT_TRUE(icone->Copiar());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12.345-6"));
    EXPECT_EQ(toasts, QStringList{QStringLiteral("Texto copiado para área de transferência")});
    valor->setText(QString());
    EXPECT_FALSE(icone->Copiar());
    EXPECT_EQ(toasts.size(), 1);
}

} // namespace estilo_teste
