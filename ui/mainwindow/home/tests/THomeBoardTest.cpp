// The home board on a fresh embedded base: the widget table's rows created
// in order (permission, failures to the error list), the hosting with the
// remembered layout, the refresh throttle, the show/hide toggle and the
// default layout.

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"
#include "ui/forms/Tf_Log.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/home/TFilaSerial.h"
#include "ui/mainwindow/home/TRegistroWidgetsHome.h"
#include "ui/mainwindow/home/forms/TCatalogoHome.h"
#include "ui/mainwindow/home/forms/TFrm_AtualizacaoItem.h"
#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoMeuSistema.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuadroWidget : public TFrm_AtualizacaoItem
{
public:
    QuadroWidget(QWidget *owner, QString pUUID, bool pVisivel, int pLeft)
        : TFrm_AtualizacaoItem(owner), FUUID(std::move(pUUID)), FVisivel(pVisivel), FLeft(pLeft)
    {
    }
    TTamanho GetTamanho() const override { return TTamanho::Tm_P; }
    bool GetVisiblePadrao() const override { return FVisivel; }
    int GetDefaultLeft() const override { return FLeft; }
    QString GetUUID() const override { return FUUID; }
    QString GetDescricao() const override { return FUUID; }
    bool Atualizar() override
    {
        ++Atualizacoes;
        return TFrm_AtualizacaoItem::Atualizar();
    }
    int Atualizacoes = 0;

private:
    QString FUUID;
    bool FVisivel;
    int FLeft;
};

TWidgetHome linha(int pOrdem, const QString &pUUID, bool pVisivel, int pLeft, bool pPermitido = true)
{
    TWidgetHome l;
    l.Ordem = pOrdem;
    l.Classe = pUUID;
    l.MensagemErro = QStringLiteral("Erro ao carregar ") + pUUID;
    l.Permitido = [pPermitido] { return pPermitido; };
    l.Criar = [pUUID, pVisivel, pLeft](QWidget *pDono) {
        auto *w = new QuadroWidget(pDono, pUUID, pVisivel, pLeft);
        w->Preparar();
        return w;
    };
    return l;
}

class BoardTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        usuarioSalvo = TDadosGerais::Instance()->UsuarioAtual()->ID;
        TDadosGerais::Instance()->UsuarioAtual()->ID = 3;
        RegistrarCatalogoHome();
        linhasSalvas = TRegistroWidgetsHome::Linhas();
        for (const TWidgetHome &l : linhasSalvas)
            TRegistroWidgetsHome::Remover(l.Classe);
        TRegistroWidgetsHome::Registrar(linha(2, QStringLiteral("B"), false, 300));
        TRegistroWidgetsHome::Registrar(linha(1, QStringLiteral("A"), true, 10));
        TRegistroWidgetsHome::Registrar(linha(3, QStringLiteral("Negado"), true, 0, false));
        TWidgetHome falha = linha(4, QStringLiteral("Falha"), true, 0);
        falha.MensagemErro = QStringLiteral("Erro ao carregar Contas a Pagar Atrasadas");
        falha.Criar = [](QWidget *) -> TFrm_AtualizacaoItem * { throw Exception(QStringLiteral("sem tabela")); };
        TRegistroWidgetsHome::Registrar(falha);
        TfOtr_AtualizacaoMeuSistema::Relogio = [this] { return agora; };
    }
    void TearDown() override
    {
        quadro.reset();
        TfOtr_AtualizacaoMeuSistema::Relogio = nullptr;
        for (const TWidgetHome &l : TRegistroWidgetsHome::Linhas())
            TRegistroWidgetsHome::Remover(l.Classe);
        for (const TWidgetHome &l : linhasSalvas)
            TRegistroWidgetsHome::Registrar(l);
        TDadosGerais::Instance()->UsuarioAtual()->ID = usuarioSalvo;
        TFilaSerial::Instancia().AguardarOcioso();
        QCoreApplication::processEvents();
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    QuadroWidget *Widget(int pIndice) const
    {
        return static_cast<QuadroWidget *>(TfOtr_AtualizacaoMeuSistema::WidgetDoPainel(quadro->Paineis().at(pIndice)));
    }

    std::unique_ptr<TfOtr_AtualizacaoMeuSistema> quadro;
    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    QList<TWidgetHome> linhasSalvas;
    int usuarioSalvo = 0;
};

TEST_F(BoardTest, CriaAsLinhasPermitidasEmOrdemEListaAsFalhas)
{
    quadro = std::make_unique<TfOtr_AtualizacaoMeuSistema>();
    ASSERT_EQ(quadro->Paineis().size(), 2);
    EXPECT_EQ(Widget(0)->GetUUID(), QStringLiteral("A"));
    EXPECT_EQ(Widget(1)->GetUUID(), QStringLiteral("B"));
    EXPECT_EQ(quadro->Paineis().at(0)->x(), 10);
    EXPECT_FALSE(quadro->Paineis().at(0)->isHidden());
    EXPECT_TRUE(quadro->Paineis().at(1)->isHidden());
    EXPECT_EQ(quadro->Paineis().at(0)->size(), QSize(280, 180));
    EXPECT_EQ(quadro->LogErros()->NroErros(), 1);
    EXPECT_TRUE(quadro->LogErros()->Texto().contains(QStringLiteral("Erro ao carregar Contas a Pagar Atrasadas")));
    EXPECT_TRUE(quadro->LogErros()->Texto().contains(QStringLiteral("sem tabela")));
}

TEST_F(BoardTest, AtualizaNoMaximoACadaDezMinutosSalvoPeloBotao)
{
    quadro = std::make_unique<TfOtr_AtualizacaoMeuSistema>();
    quadro->Atualizar();
    EXPECT_EQ(Widget(0)->Atualizacoes, 1);
    EXPECT_EQ(Widget(1)->Atualizacoes, 0); // hidden widgets are never loaded
    agora = agora.addSecs(599);
    quadro->Atualizar();
    EXPECT_EQ(Widget(0)->Atualizacoes, 1);
    quadro->Btn_AtualizarClick();
    quadro->Btn_AtualizarClick();
    EXPECT_EQ(Widget(0)->Atualizacoes, 3);
    agora = agora.addSecs(600);
    quadro->Atualizar();
    EXPECT_EQ(Widget(0)->Atualizacoes, 4);
}

TEST_F(BoardTest, MenuMarcaOsVisiveisEOcultoFicaOcultoAoReabrir)
{
    quadro = std::make_unique<TfOtr_AtualizacaoMeuSistema>();
    quadro->Btn_ExibirClick();
    const QList<QAction *> itens = quadro->MenuVisible()->actions();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_TRUE(itens.at(0)->isChecked());
    EXPECT_FALSE(itens.at(1)->isChecked());
    quadro->MenuVisible()->hide();
    quadro->AlternarPainel(quadro->Paineis().at(0));
    quadro->AlternarPainel(quadro->Paineis().at(1));
    quadro->Paineis().at(1)->move(77, 88);
    quadro.reset();

    quadro = std::make_unique<TfOtr_AtualizacaoMeuSistema>();
    EXPECT_TRUE(quadro->Paineis().at(0)->isHidden());
    EXPECT_FALSE(quadro->Paineis().at(1)->isHidden());
    EXPECT_EQ(quadro->Paineis().at(1)->pos(), QPoint(77, 88));

    // The default layout changes the screen only; the board's closing saves it.
    quadro->Btn_ExibirTodosClick();
    EXPECT_FALSE(quadro->Paineis().at(0)->isHidden());
    EXPECT_TRUE(quadro->Paineis().at(1)->isHidden());
    EXPECT_EQ(quadro->Paineis().at(1)->pos(), QPoint(300, 0));
    quadro.reset();
    quadro = std::make_unique<TfOtr_AtualizacaoMeuSistema>();
    EXPECT_FALSE(quadro->Paineis().at(0)->isHidden());
    EXPECT_TRUE(quadro->Paineis().at(1)->isHidden());
}

class PopupFalso : public QObject, public IPopupPesquisa
{
public:
    void AddListaSetEvento(QObject *, TIniFile *) override {}
    void MostrarTelasMaisAcessadas() override {}
    void MostrarTelasPesquisadas() override {}
    void setEdPesquisaText(const QString &pText) override { Texto = pText; }
    QString getPesquisaText() override { return Texto; }
    void Mostrar() override { ++Mostrado; }
    bool Mostrando() const override { return Mostrado > 0; }
    QString Texto;
    int Mostrado = 0;
};

TEST_F(BoardTest, TeclaAbreABuscaDeTelasMenosEsc)
{
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    const auto fabricaSalva = TOtr_GlobalSearchMenu::FabricaPopup;
    const auto eventosSalvos = busca->Eventos;
    busca->FreeAndNilSearchMenu();
    PopupFalso *popup = nullptr;
    TOtr_GlobalSearchMenu::FabricaPopup = [&popup]() -> QObject * {
        popup = new PopupFalso;
        return popup;
    };
    busca->Eventos = {TEventoPesquisa{}};
    quadro = std::make_unique<TfOtr_AtualizacaoMeuSistema>();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(quadro.get(), &esc);
    EXPECT_TRUE(!popup || popup->Mostrado == 0);
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(quadro.get(), &letra);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Mostrado, 1);
    EXPECT_EQ(popup->Texto, QStringLiteral("c"));
    busca->FreeAndNilSearchMenu();
    busca->Eventos = eventosSalvos;
    TOtr_GlobalSearchMenu::FabricaPopup = fabricaSalva;
}

} // namespace
