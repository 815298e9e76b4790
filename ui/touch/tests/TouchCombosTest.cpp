#include "core/types/TDadosGerais.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/widgets/TTeclas.h"
#include "ui/touch/TDialogoModalFMX.h"
#include "ui/touch/TKelvorTouchComboBox.h"
#include "ui/touch/TPF_InterfaceFMX.h"
#include "ui/touch/TPF_KelvorTouchComboDialog.h"
#include "ui/dialogs/TfOtr_ConsultaTipo.h"
#include "ui/touch/TfOtr_ConsultaTipoFMX.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A pick list that answers at once with a position (or cancels with -1).
class DialogoFalso : public T_DialogBaseClass
{
public:
    explicit DialogoFalso(int pResposta) : Resposta(pResposta) {}
    void ShowDialog(const QStringList &pItens, TOnConfirmar pOk, TOnCancelar pCancelar) override
    {
        Vistos = pItens;
        ++Aberturas;
        if (Resposta >= 0)
            pOk(Resposta);
        else
            pCancelar();
    }
    int Resposta;
    int Aberturas = 0;
    QStringList Vistos;
};

struct Contagem
{
    int Texto = 0;
    int Depois = 0;
};

class ComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Combo.Add({1, QStringLiteral("A")});
        Combo.Add({2, QStringLiteral("B")});
        Combo.OnTextChanged = [this](QObject *) { ++Eventos.Texto; };
        Combo.OnAfterSelect = [this](QObject *) { ++Eventos.Depois; };
    }
    DialogoFalso *Falso(int pResposta)
    {
        auto d = std::make_unique<DialogoFalso>(pResposta);
        DialogoFalso *p = d.get();
        Combo.SetDialog(std::move(d));
        return p;
    }
    TKelvorTouchComboBox Combo;
    Contagem Eventos;
};

TEST_F(ComboTest, ItemIndexIsAKeyAndOnlyATextChangeIsRaised)
{
    struct Passo
    {
        qint32 Valor;
        const char *Texto;
        int EventosTexto;
    } passos[] = {
        {2, "B", 1},
        {2, "B", 1}, // again: nothing
        {7, "B", 1}, // no such item: the text stays, the value is kept
    };
    for (const Passo &p : passos) {
        Combo.SetItemIndex(p.Valor);
        EXPECT_EQ(Combo.ItemIndex(), p.Valor);
        EXPECT_EQ(Combo.TextView()->Text(), QLatin1String(p.Texto));
        EXPECT_EQ(Eventos.Texto, p.EventosTexto) << p.Valor;
    }
    EXPECT_EQ(Eventos.Depois, 0);
}

TEST_F(ComboTest, ArrowKeysStepWithoutWrapping)
{
    struct Caso
    {
        const char *Nome;
        qint32 Inicio;
        quint16 Tecla;
        qint32 Fim;
        int EventosTexto;
    } casos[] = {
        {"unknown value: Down takes the first silently", 7, VK::Down, 1, 0},
        {"last: Down does nothing", 2, VK::Down, 2, 0},
        {"Up moves and raises", 2, VK::Up, 1, 1},
        {"first: Up does nothing", 1, VK::Up, 1, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        Combo.SetItemIndex(c.Inicio);
        Eventos = {};
        quint16 k = c.Tecla;
        QChar ch;
        Combo.KeyDown(k, ch, Qt::NoModifier);
        EXPECT_EQ(Combo.ItemIndex(), c.Fim);
        EXPECT_EQ(Eventos.Texto, c.EventosTexto);
        EXPECT_EQ(Eventos.Depois, 0);
    }
}

TEST_F(ComboTest, APickRaisesTheTextChangeOnlyWhenTheTextChangesThenAfterSelect)
{
    Combo.SetItemIndex(2);
    Eventos = {};
    DialogoFalso *d = Falso(1);
    Combo.Click();
    EXPECT_EQ(d->Vistos, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(Eventos.Texto, 0) << "picking the shown item";
    EXPECT_EQ(Eventos.Depois, 1);
    d->Resposta = 0;
    Combo.Click();
    EXPECT_EQ(Combo.ItemIndex(), 1);
    EXPECT_EQ(Eventos.Texto, 1);
    EXPECT_EQ(Eventos.Depois, 2);
    d->Resposta = -1;
    Combo.Click();
    EXPECT_EQ(Combo.ItemIndex(), 1) << "a cancel changes nothing";
    EXPECT_EQ(Eventos.Depois, 2);
}

TEST_F(ComboTest, PlusOpensTheListAndTheFormGetsAClearedKey)
{
    DialogoFalso *d = Falso(-1);
    quint16 vista = 99;
    QChar caractere = QLatin1Char('x');
    Combo.OnKeyDown = [&](QObject *, quint16 &k, QChar &c, Qt::KeyboardModifiers) {
        vista = k;
        caractere = c;
    };
    quint16 k = 0;
    QChar ch = QLatin1Char('+');
    Combo.KeyDown(k, ch, Qt::NoModifier);
    EXPECT_EQ(d->Aberturas, 1);
    EXPECT_EQ(vista, 0);
    EXPECT_TRUE(caractere.isNull());
}

TEST_F(ComboTest, ClearRaisesNothing)
{
    Combo.SetItemIndex(2);
    Eventos = {};
    Combo.Clear();
    EXPECT_EQ(Combo.ItemIndex(), -1);
    EXPECT_TRUE(Combo.TextView()->Text().isEmpty());
    EXPECT_TRUE(Combo.Items().isEmpty());
    EXPECT_EQ(Eventos.Texto, 0);
    TKelvorTouchComboBoxText texto;
    texto.Add({QStringLiteral("X"), QStringLiteral("Xis")});
    texto.SetItemIndex(QStringLiteral("X"));
    texto.Clear();
    EXPECT_TRUE(texto.ItemIndex().isEmpty());
}

TEST_F(ComboTest, TheTouchStylingAttachesTheFullScreenPickList)
{
    TFmxForm form;
    auto *combo = new TKelvorTouchComboBoxText(&form);
    TPF_InterfaceFMX::SetupInterfacePDV(&form);
    auto *dialogo = dynamic_cast<TPF_KelvorTouchComboDialog *>(combo->Dialog());
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->Title(), QStringLiteral("Selecione uma Opção"));
}

// The full-screen lists, answered from inside their modal loop.
class PickListTest : public ::testing::Test
{
protected:
    void SetUp() override { TDialogoModalFMX::Animar = false; }
    void TearDown() override
    {
        TDialogoModalFMX::Animar = true;
        TPF_KelvorTouchComboDialog::AoExibir() = nullptr;
        TfOtr_ConsultaTipoFMX::AoExibir() = nullptr;
    }
};

TEST_F(PickListTest, TheComboListGivesTheTouchedRowOrCancels)
{
    struct Caso
    {
        const char *Nome;
        std::function<void(TfOtr_KelvorTouchComboDialogFMX *)> Acao;
        int Confirmado;
        int Cancelados;
    } casos[] = {
        {"row 1", [](TfOtr_KelvorTouchComboDialogFMX *f) { f->SelecionarItem(1); }, 1, 0},
        {"Cancelar", [](TfOtr_KelvorTouchComboDialogFMX *f) { f->Btn_Cancelar->Click(); }, -1, 1},
        {"close request", [](TfOtr_KelvorTouchComboDialogFMX *f) { f->close(); }, -1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TPF_KelvorTouchComboDialog::AoExibir() = [&](TfOtr_KelvorTouchComboDialogFMX *f) {
            QTimer::singleShot(0, f, [f, &c] { c.Acao(f); });
        };
        int confirmado = -1;
        int cancelados = 0;
        TPF_KelvorTouchComboDialog(QStringLiteral("Selecione uma Opção"))
            .ShowDialog({QStringLiteral("A"), QStringLiteral("B")}, [&](int p) { confirmado = p; },
                        [&] { ++cancelados; });
        EXPECT_EQ(confirmado, c.Confirmado);
        EXPECT_EQ(cancelados, c.Cancelados);
    }
}

TEST_F(PickListTest, TheComboListGrowsWithItsRowsUpTo80PercentOfTheScreen)
{
    EXPECT_EQ(TfOtr_KelvorTouchComboDialogFMX::AlturaDialogo(3, 1000), 68 + 11 + 180 + 8);
    EXPECT_EQ(TfOtr_KelvorTouchComboDialogFMX::AlturaDialogo(30, 1000), 800);
}

TEST_F(PickListTest, ThePickerSizesFromTheWidthAndTheWorkArea)
{
    QScreen *tela = QGuiApplication::primaryScreen();
    const int maxima = tela->availableGeometry().height() - 40;
    struct Caso
    {
        int Largura, Itens, LarguraEsperada, Lista;
    } casos[] = {
        {540, 3, 540, 384},
        {540, 20, 540, qMin(20 * 68 + 180, maxima)},
        {300, 3, 480, 384},
    };
    for (const Caso &c : casos) {
        TfOtr_ConsultaTipoFMX f;
        QStringList itens;
        for (int i = 0; i < c.Itens; ++i)
            itens << QStringLiteral("Opção %1").arg(i + 1);
        ASSERT_EQ(TfOtr_ConsultaTipoFMX::Atual(), &f);
        f.AssignItems(itens);
        TfOtr_ConsultaTipoFMX::AoExibir() = [](TfOtr_ConsultaTipoFMX *p) {
            QTimer::singleShot(0, p, [p] { p->Responder(QDialog::Rejected); });
        };
        EXPECT_EQ(TfOtr_ConsultaTipoFMX::Atual(), &f);
        EXPECT_EQ(f.Execute(c.Largura), -1);
        EXPECT_EQ(f.Ll_Content->width(), c.LarguraEsperada) << c.Largura;
        EXPECT_EQ(f.ListBox_Principal->height(), c.Lista) << c.Itens;
    }
}

TEST_F(PickListTest, KeypadDigitsChooseOnlyInShortLists)
{
    struct Caso
    {
        const char *Nome;
        int Itens;
        quint16 Tecla;
        int Resultado;
    } casos[] = {
        {"10 items: digits ignored, Escape cancels", 10, 97, -1},
        {"4 items: keypad 5 nothing, Escape cancels", 4, 101, -1},
        {"4 items: keypad 4", 4, 100, 3},
        {"Enter keeps the first", 4, VK::Return, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TfOtr_ConsultaTipoFMX f;
        QStringList itens;
        for (int i = 0; i < c.Itens; ++i)
            itens << QString::number(i);
        f.AssignItems(itens);
        TfOtr_ConsultaTipoFMX::AoExibir() = [&c](TfOtr_ConsultaTipoFMX *p) {
            QTimer::singleShot(0, p, [p, &c] {
                quint16 k = c.Tecla;
                p->FormKeyDown(k);
                quint16 esc = VK::Escape;
                p->FormKeyDown(esc);
            });
        };
        EXPECT_EQ(f.Execute(540), c.Resultado);
    }
}

TEST_F(PickListTest, ThePickerIsTheClassicPickersTouchHandOver)
{
    const auto anterior = TfOtr_ConsultaTipo::ExecutorFMX();
    TfOtr_ConsultaTipoFMX::RegistrarConsultaTipoFMX();
    TfOtr_ConsultaTipoFMX::AoExibir() = [](TfOtr_ConsultaTipoFMX *p) {
        EXPECT_EQ(p->Txt_Titulo->Text(), QStringLiteral("Modelo"));
        QTimer::singleShot(0, p, [p] {
            quint16 k = 98;
            p->FormKeyDown(k);
        });
    };
    EXPECT_EQ(TfOtr_ConsultaTipo::ExecutorFMX()(QStringLiteral("Modelo"), {QStringLiteral("A"), QStringLiteral("B")}, 540),
              1);
    TfOtr_ConsultaTipo::ExecutorFMX() = anterior;
}

} // namespace
