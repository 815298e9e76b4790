#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/lookup/T_CopyClipboardUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kAntes = QStringLiteral("antes");
const QString kCopiado = QStringLiteral("Texto copiado para área de transferência!");
const QString kSigiloso = QStringLiteral("Não é permitido copiar informações sigilosas!");

struct CasoCopia
{
    const char *Nome;
    // Builds the control inside the screen; returns where to double click.
    std::function<QWidget *(QWidget *pTela)> Criar;
    QString ClipboardEsperado;
    QStringList ToastsEsperados;
};

TRzLabel *rotulo(QWidget *pTela, const QString &pTexto)
{
    auto *l = new TRzLabel(pTela);
    l->setText(pTexto);
    return l;
}

template <class T>
T *edit(QWidget *pTela, const QString &pTexto, bool pSomenteLeitura, bool pHabilitado,
        QLineEdit::EchoMode pEco = QLineEdit::Normal)
{
    auto *e = new T(pTela);
    e->setText(pTexto);
    e->setReadOnly(pSomenteLeitura);
    e->setEnabled(pHabilitado);
    e->setEchoMode(pEco);
    return e;
}

// The double click travels the application's way: the framework's event hook
// hands it to the listeners, the copy finds the control under the pointer.
class CopiaDuploClique : public ::testing::TestWithParam<CasoCopia>
{
protected:
    void SetUp() override
    {
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Toast = [this](const QString &t, int) { toasts << t; };
        TPF_Interface::Inicializar();
        principal = new QWidget;
        TPF_Interface::SetFormPrincipal(principal);
        QApplication::clipboard()->setText(kAntes);
    }
    void TearDown() override
    {
        TPF_Interface::SetFormPrincipal(nullptr);
        delete principal;
        TDialogosMensagem::Atuais() = dialogos;
    }

    QWidget *mostrar(const std::function<QWidget *(QWidget *)> &pCriar)
    {
        tela = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(tela.get());
        QWidget *alvo = pCriar(tela.get());
        QWidget *controle = alvo;
        while (controle->parentWidget() != tela.get())
            controle = controle->parentWidget();
        layout->addWidget(controle);
        tela->resize(300, 200);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        return alvo;
    }

    TDialogosMensagem dialogos;
    QStringList toasts;
    QWidget *principal = nullptr;
    std::unique_ptr<QWidget> tela;
};

TEST_P(CopiaDuploClique, CopiaSoOQueOCampoPermite)
{
    const CasoCopia &c = GetParam();
    QWidget *alvo = mostrar(c.Criar);
    QTest::mouseDClick(alvo, Qt::LeftButton, {}, alvo->rect().center());
    EXPECT_EQ(QApplication::clipboard()->text(), c.ClipboardEsperado);
    EXPECT_EQ(toasts, c.ToastsEsperados);
}

INSTANTIATE_TEST_SUITE_P(
    Controles, CopiaDuploClique,
    ::testing::Values(
        CasoCopia{"EditEditavelNaoCopia",
                  [](QWidget *t) { return edit<TEdit>(t, QStringLiteral("livre"), false, true); }, kAntes, {}},
        CasoCopia{"EditSomenteLeituraCopia",
                  [](QWidget *t) { return edit<TEdit>(t, QStringLiteral("12.345"), true, true); },
                  QStringLiteral("12.345"), {kCopiado}},
        CasoCopia{"EditDesabilitadoCopia",
                  [](QWidget *t) { return edit<TRzDBEdit>(t, QStringLiteral("Centro"), false, false); },
                  QStringLiteral("Centro"), {kCopiado}},
        CasoCopia{"SenhaRzDesabilitadaRecusa",
                  [](QWidget *t) { return edit<TRzEdit>(t, QStringLiteral("s3gr3d0"), false, false, QLineEdit::Password); },
                  kAntes, {kSigiloso}},
        // Any edit class that hides its text is refused, not only the two
        // that used to be checked.
        CasoCopia{"SenhaEmOutraClasseRecusa",
                  [](QWidget *t) { return edit<TEdit>(t, QStringLiteral("s3gr3d0"), true, true, QLineEdit::Password); },
                  kAntes, {kSigiloso}},
        CasoCopia{"SenhaMascaraAoDigitarRecusa",
                  [](QWidget *t) {
                      return edit<TRzButtonEdit>(t, QStringLiteral("s3gr3d0"), true, true, QLineEdit::PasswordEchoOnEdit);
                  },
                  kAntes, {kSigiloso}},
        CasoCopia{"RotuloCopia",
                  [](QWidget *t) { return rotulo(t, QStringLiteral("Cliente Exemplo")); },
                  QStringLiteral("Cliente Exemplo"), {kCopiado}},
        CasoCopia{"RotuloVazioSemAviso", [](QWidget *t) { return rotulo(t, QString()); }, QString(), {}},
        CasoCopia{"MemoSomenteLeituraCopiaPeloViewport",
                  [](QWidget *t) {
                      auto *m = new TRzMemo(t);
                      m->setPlainText(QStringLiteral("linha 1\nlinha 2"));
                      m->setReadOnly(true);
                      return m->viewport();
                  },
                  QStringLiteral("linha 1\nlinha 2"), {kCopiado}},
        CasoCopia{"MemoEditavelNaoCopia",
                  [](QWidget *t) {
                      auto *m = new TMemo(t);
                      m->setPlainText(QStringLiteral("livre"));
                      return m->viewport();
                  },
                  kAntes, {}},
        CasoCopia{"ComboCopiaOTextoMostrado",
                  [](QWidget *t) {
                      auto *c = new TRzComboBox(t);
                      c->addItems({QStringLiteral("Dinheiro"), QStringLiteral("Cartão")});
                      c->setCurrentIndex(1);
                      return c;
                  },
                  QStringLiteral("Cartão"), {kCopiado}}),
    [](const auto &info) { return std::string(info.param.Nome); });

TEST_F(CopiaDuploClique, AntesDaJanelaPrincipalNadaECopiado)
{
    TPF_Interface::SetFormPrincipal(nullptr);
    QWidget *alvo = mostrar([](QWidget *t) { return rotulo(t, QStringLiteral("Login")); });
    QTest::mouseDClick(alvo, Qt::LeftButton, {}, alvo->rect().center());
    EXPECT_EQ(QApplication::clipboard()->text(), kAntes);
    EXPECT_TRUE(toasts.isEmpty());
}

// The listener only looks: the control still receives its double click.
TEST_F(CopiaDuploClique, OControleAindaRecebeODuploClique)
{
    QWidget *alvo = mostrar([](QWidget *t) { return edit<TEdit>(t, QStringLiteral("palavra outra"), true, true); });
    auto *e = static_cast<TEdit *>(alvo);
    QTest::mouseDClick(alvo, Qt::LeftButton, {}, QPoint(8, alvo->height() / 2));
    EXPECT_TRUE(e->hasSelectedText());
    EXPECT_EQ(toasts, QStringList{kCopiado});
}

} // namespace
