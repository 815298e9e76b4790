#include "core/entity/TBaseSistema.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/fmx/TFmxControles.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/touch/TPF_FMXHooks.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The current theme, given back after each test; the colour table rebuilt.
class InterfaceFMXTest : public ::testing::Test
{
protected:
    void SetUp() override { Tema = GCoresSistema(); }
    void TearDown() override
    {
        GCoresSistema() = Tema;
        TPF_InterfaceFMX::RecarregarCores();
        TPF_InterfaceServicos::ModulosCarregados = ModulosCarregados;
        TPF_InterfaceServicos::AnexarPermissaoPadrao = Anexar;
    }
    static void UsarTema(TSysTheme tipo, quint32 titulo, quint32 destaque, quint32 fundo)
    {
        GCoresSistema().Tipo = tipo;
        GCoresSistema().CorTitulo = titulo;
        GCoresSistema().CorDestaque = destaque;
        GCoresSistema().CorFundo = fundo;
        TPF_InterfaceFMX::RecarregarCores();
    }
    TCoresSistema Tema;
    decltype(TPF_InterfaceServicos::ModulosCarregados) ModulosCarregados = TPF_InterfaceServicos::ModulosCarregados;
    decltype(TPF_InterfaceServicos::AnexarPermissaoPadrao) Anexar = TPF_InterfaceServicos::AnexarPermissaoPadrao;
};

// Windows colours keep red in the lowest byte.
constexpr quint32 kVermelhoWin = 0x0000C0;   // red 0xC0
constexpr quint32 kAzulWin = 0xA04020;       // red 0x20 green 0x40 blue 0xA0
constexpr quint32 kFundoWin = 0xEEEEEE;

TEST_F(InterfaceFMXTest, TheTitleColoursFollowTheThemeKindAndStayUntilReloaded)
{
    UsarTema(TSysTheme::TSysTheme_Dashboard2, kVermelhoWin, kAzulWin, kFundoWin);
    for (const char *nome : {"CorTitulo", "CorBotaoPrincipal", "CorFonteDestaque"})
        EXPECT_EQ(TPF_InterfaceFMX::GetCor(QLatin1String(nome)), 0xFFC00000u) << nome;
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")), 0xFFEEEEEEu);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorBorda")), TPF_GeralCores::EscureceAlphaColor(0xFFEEEEEE, 5));
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTituloEscuro")),
              TPF_GeralCores::EscureceAlphaColor(0xFFC00000, 30));

    UsarTema(TSysTheme::TSysTheme_Padrao, kVermelhoWin, kAzulWin, kFundoWin);
    for (const char *nome : {"CorTitulo", "CorBotaoPrincipal", "CorFonteDestaque"})
        EXPECT_EQ(TPF_InterfaceFMX::GetCor(QLatin1String(nome)), 0xFF2040A0u) << nome;
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")), TPF_GeralCores::ClareiaAlphaColor(0xFF2040A0, 95));

    struct Fixa
    {
        const char *Nome;
        TAlphaColor Cor;
    };
    for (const Fixa &f : {Fixa{"CorFonteTitulo", 0xFFFFFFFF}, Fixa{"CorBotaoInvertido", 0xFFFFFFFF},
                          Fixa{"CorBotaoSecundario", 0xFFF3F3F3}, Fixa{"CorFrente", 0xFFFFFFFF},
                          Fixa{"CorFonte", 0xFF353535}, Fixa{"cortitulo", 0}, Fixa{"CORTITULO", 0}, Fixa{"", 0}})
        EXPECT_EQ(TPF_InterfaceFMX::GetCor(QLatin1String(f.Nome)), f.Cor) << f.Nome;

    // A system colour of the theme (button face, index 15) is taken as the
    // colour it shows, not as its index bytes.
    UsarTema(TSysTheme::TSysTheme_Padrao, kVermelhoWin, 0xFF00000F, kFundoWin);
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFFF0F0F0u);
    UsarTema(TSysTheme::TSysTheme_Padrao, kVermelhoWin, kAzulWin, kFundoWin);

    // A theme change is not seen until the table is rebuilt.
    GCoresSistema().CorDestaque = kVermelhoWin;
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFF2040A0u);
    TPF_InterfaceFMX::RecarregarCores();
    EXPECT_EQ(TPF_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFFC00000u);
}

TEST_F(InterfaceFMXTest, StyleNamesColourTheControlsAndUnknownNamesKeepTheirDesign)
{
    UsarTema(TSysTheme::TSysTheme_Padrao, kVermelhoWin, kAzulWin, kFundoWin);
    const TAlphaColor titulo = 0xFF2040A0;
    TFmxForm form;
    auto *principal = new TButtonView(QStringLiteral("Sim"), &form);
    principal->SetStyleName(QStringLiteral("CorBotaoPrincipal"));
    auto *invertido = new TButtonView(QStringLiteral("Não"), &form);
    invertido->SetStyleName(QStringLiteral("CorBotaoInvertido"));
    auto *badge = new TTextView(QStringLiteral("NOVO"), &form);
    badge->SetStyleName(QStringLiteral("CorTitulo"));
    badge->SetTag(10);
    auto *view = new TViewGroup(&form);
    view->SetStyleName(QStringLiteral("CorFundo"));
    auto *estranho = new TViewGroup(&form);
    estranho->SetStyleName(QStringLiteral("CorInexistente"));
    estranho->SetFundo(0xFF123456);
    auto *lista = new TKelvorFMXListView(&form);
    lista->SetStyleName(QStringLiteral("CorFrente"));
    lista->setFocusPolicy(Qt::StrongFocus);

    TPF_InterfaceFMX::SetupInterfacePDV(&form);
    EXPECT_EQ(principal->Fundo(), titulo);
    EXPECT_EQ(principal->CorTexto(), 0xFFFFFFFFu);
    EXPECT_EQ(principal->FundoDestaque(), TPF_GeralCores::EscureceAlphaColor(titulo, 15));
    EXPECT_EQ(principal->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(invertido->Fundo(), 0xFFFFFFFFu);
    EXPECT_EQ(invertido->Borda(), TPF_InterfaceFMX::GetCor(QStringLiteral("CorBorda")));
    EXPECT_EQ(invertido->CorTexto(), 0xFF353535u);
    EXPECT_EQ(badge->Borda(), titulo);
    EXPECT_EQ(badge->RaioCanto(), 7);
    EXPECT_EQ(badge->PaddingEsquerdo(), 5);
    EXPECT_EQ(badge->CorTexto(), titulo);
    EXPECT_EQ(badge->Fundo(), TPF_GeralCores::ClareiaAlphaColor(titulo, 90));
    EXPECT_EQ(view->Fundo(), TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")));
    EXPECT_EQ(estranho->Fundo(), 0xFF123456u);
    EXPECT_EQ(lista->focusPolicy(), Qt::NoFocus);
    // Styling twice adds no second hook.
    TPF_InterfaceFMX::SetupInterfacePDV(&form);
    EXPECT_EQ(form.findChildren<QObject *>(QStringLiteral("PF_FMXVCLModalOwnerHook")).size(), 1);
    EXPECT_EQ(form.findChildren<QObject *>(QStringLiteral("PF_FMXUppercaseEditHook")).size(), 0);
}

TEST_F(InterfaceFMXTest, TagMinus999KeepsItsDesignUnderTheThemeWalkButNotUnderTheStyleNameWalk)
{
    UsarTema(TSysTheme::TSysTheme_Padrao, kVermelhoWin, kAzulWin, kFundoWin);
    GCoresSistema().CorFont = 0x00FF00;
    TFmxForm form;
    auto *b = new TButtonView(QStringLiteral("OK"), &form);
    b->SetStyleName(QStringLiteral("CorBotaoPrincipal"));
    b->SetTag(-999);
    b->SetCorTexto(0xFF111111);
    auto *comum = new TButtonView(QStringLiteral("OK"), &form);
    TPF_InterfaceFMX::SetupInterface(&form);
    EXPECT_EQ(b->CorTexto(), 0xFF111111u);
    EXPECT_EQ(comum->CorTexto(), 0xFF00FF00u);
    TPF_InterfaceFMX::SetupInterfacePDV(&form);
    EXPECT_EQ(b->CorTexto(), 0xFFFFFFFFu);
}

// Typing as a person does: one key event per character, with its text.
void digitar(QWidget *w, const QString &texto)
{
    for (QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

TEST_F(InterfaceFMXTest, TypedTextTurnsUpperCaseWithItsAccentsExceptInTag457AndPasswordEdits)
{
    TFmxForm form;
    auto *comum = new TFmxEdit(&form);
    auto *tag457 = new TFmxEdit(&form);
    tag457->SetTag(457);
    auto *senha = new TFmxEdit(&form);
    senha->setEchoMode(QLineEdit::Password);
    int chamadas = 0;
    comum->OnChangeTracking = [&](QObject *) { ++chamadas; };
    TPF_InterfaceFMX::SetupInterfacePDV(&form);

    digitar(comum, QStringLiteral("ação"));
    EXPECT_EQ(comum->text(), QStringLiteral("AÇÃO"));
    EXPECT_EQ(comum->cursorPosition(), 4);
    EXPECT_EQ(chamadas, 4) << "the edit's own handler still runs";
    // Typing in the middle keeps the caret there.
    comum->setCursorPosition(1);
    digitar(comum, QStringLiteral("é"));
    EXPECT_EQ(comum->text(), QStringLiteral("AÉÇÃO"));
    EXPECT_EQ(comum->cursorPosition(), 2);

    digitar(tag457, QStringLiteral("ação"));
    EXPECT_EQ(tag457->text(), QStringLiteral("ação"));
    digitar(senha, QStringLiteral("segredo"));
    EXPECT_EQ(senha->text(), QStringLiteral("segredo"));

    // Switched off, then the hook gone: the edit's handler is its own again.
    TPF_FMXUppercaseEditHook::SetUppercaseEnabled(comum, false);
    digitar(comum, QStringLiteral("x"));
    EXPECT_TRUE(comum->text().contains(u'x'));
    delete TPF_FMXUppercaseEditHook::De(comum);
    chamadas = 0;
    digitar(comum, QStringLiteral("y"));
    EXPECT_EQ(chamadas, 1);
}

// A record controller that only counts the loads the close key asks for.
class ControladorContado : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;
    void LoadFromDB(const QVariantList &pKeyValue) override { cargas << pKeyValue; }
    QList<QVariantList> cargas;
};

class TelaTouch : public TFmxForm
{
public:
    TelaTouch()
    {
        auto *l = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Memo), static_cast<QWidget *>(Edit2)})
            l->addWidget(w);
        Novo->OnClick = [this](QObject *) { ++CliquesNovo; };
        l->addWidget(Novo);
        OnKeyDown = [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
            TPF_InterfaceFMX::KeyDown(s, k, m, Novo, nullptr, nullptr, nullptr, nullptr);
        };
    }
    TFmxEdit *Edit1 = new TFmxEdit(this);
    TFmxMemo *Memo = new TFmxMemo(this);
    TFmxEdit *Edit2 = new TFmxEdit(this);
    TButtonView *Novo = new TButtonView(QStringLiteral("Novo"), this);
    int CliquesNovo = 0;
};

TEST_F(InterfaceFMXTest, EnterMovesOnFromAnEditButStaysInAMemo)
{
    TelaTouch tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    tela.Edit1->setFocus();
    QTest::keyClick(tela.Edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.Memo);
    QTest::keyClick(tela.Memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.Memo);
    EXPECT_EQ(tela.Memo->toPlainText(), QStringLiteral("\n"));
}

TEST_F(InterfaceFMXTest, EscapeResetsAndClosesButTheParameterFormKeepsItsControllers)
{
    for (const char *nome : {"fCad_Touch", "fCfg_Parametro"}) {
        SCOPED_TRACE(nome);
        QWidget principal; // the window under the form
        principal.show();
        TelaTouch tela;
        tela.setObjectName(QLatin1String(nome));
        auto *c = new ControladorContado(&tela);
        tela.show();
        quint16 esc = VK::Escape;
        TPF_InterfaceFMX::KeyDown(&tela, esc, Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_FALSE(tela.isVisible());
        EXPECT_TRUE(principal.isVisible()) << "closing one form closes no other window";
        EXPECT_EQ(c->cargas.size(), QLatin1String(nome) == QLatin1String("fCfg_Parametro") ? 0 : 1);
    }
    // Alt+F4 is the close key; a form that refuses to close stays.
    TelaTouch tela;
    tela.OnCloseQuery = [] { return false; };
    tela.show();
    quint16 f4 = VK::F4;
    TPF_InterfaceFMX::KeyDown(&tela, f4, Qt::AltModifier);
    EXPECT_TRUE(tela.isVisible());
}

TEST_F(InterfaceFMXTest, RecordKeysClickOnlyEnabledVisibleButtonsAndAttachTheRightsOnce)
{
    int anexos = 0;
    TPF_InterfaceServicos::ModulosCarregados = [] { return true; };
    TPF_InterfaceServicos::AnexarPermissaoPadrao = [&](QWidget *, QWidget *novo, QWidget *, QWidget *,
                                                       const QString &) { anexos += novo != nullptr; };
    TelaTouch tela;
    struct Caso
    {
        const char *Descricao;
        bool Habilitado;
        bool Clica;
    };
    for (const Caso &c : {Caso{"enabled", true, true}, Caso{"disabled", false, false}}) {
        SCOPED_TRACE(c.Descricao);
        tela.Novo->setEnabled(c.Habilitado);
        const int antes = tela.CliquesNovo;
        quint16 f2 = VK::F2;
        TPF_InterfaceFMX::KeyDown(&tela, f2, Qt::NoModifier, tela.Novo, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(tela.CliquesNovo - antes, c.Clica ? 1 : 0);
        EXPECT_EQ(f2, c.Clica ? 0 : VK::F2) << "a key no button takes passes on";
    }
    EXPECT_GE(anexos, 1);
    // The search-clearing key of the longer variant.
    int limpezas = 0;
    TButtonView limpar(QStringLiteral("Limpar"), &tela);
    limpar.OnClick = [&](QObject *) { ++limpezas; };
    quint16 f4 = VK::F4;
    TPF_InterfaceFMX::KeyDown(&tela, f4, Qt::NoModifier, tela.Novo, nullptr, nullptr, nullptr, nullptr, &limpar);
    EXPECT_EQ(limpezas, 1);
    EXPECT_EQ(f4, 0);
    // Ctrl+Tab is swallowed everywhere.
    quint16 tab = VK::Tab;
    TPF_InterfaceFMX::KeyDown(nullptr, tab, Qt::ControlModifier);
    EXPECT_EQ(tab, 0);
}

} // namespace
