// The home widgets' framework on a fresh embedded base: the settings store,
// the colour texts, the size classes and remembered layout, and the serial
// background queue with its hand-offs to the main thread.

#include "core/config/GSysCfg.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "tests/support/DatabaseTest.h"
#include "ui/mainwindow/home/TCorTexto.h"
#include "ui/mainwindow/home/TFilaSerial.h"
#include "ui/mainwindow/home/TOtr_AtualizacaoConfig.h"
#include "ui/mainwindow/home/TOtr_AtualizacaoItem.h"
#include "ui/mainwindow/home/TPF_DADOS.h"
#include "ui/mainwindow/home/forms/TFrm_AtualizacaoItem.h"
#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoItemCores.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kUUID = QStringLiteral("{9079F265-22F1-427E-AECB-7DC2752A86F1}");

class WidgetTeste : public TFrm_AtualizacaoItem
{
public:
    WidgetTeste(TTamanho pTamanho, bool pVisivel) : FTamanho(pTamanho), FVisivel(pVisivel) {}
    TTamanho GetTamanho() const override { return FTamanho; }
    bool GetVisiblePadrao() const override { return FVisivel; }
    QString GetUUID() const override { return kUUID; }

private:
    TTamanho FTamanho;
    bool FVisivel;
};

class LoaderTeste : public TOtr_AtualizacaoItem
{
public:
    explicit LoaderTeste(QString pSQL) : SQL(std::move(pSQL)) {}
    QString RetornaSQL() const override { return SQL; }
    QString SQL;
};

class HomeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        usuarioSalvo = TDadosGerais::Instance()->UsuarioAtual()->ID;
        TDadosGerais::Instance()->UsuarioAtual()->ID = 7;
    }
    void TearDown() override
    {
        TFilaSerial::Instancia().AguardarOcioso();
        QCoreApplication::processEvents();
        TDadosGerais::Instance()->UsuarioAtual()->ID = usuarioSalvo;
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    // Waits for the queue and delivers its hand-offs.
    static void Drenar()
    {
        TFilaSerial::Instancia().AguardarOcioso();
        QCoreApplication::processEvents();
    }
    int usuarioSalvo = 0;
};

TEST_F(HomeTest, DadosGuardamPorUsuarioEGlobalSeparadosEValorSemAlteracao)
{
    const int idUsuario = TPF_DADOS::SetValor(QStringLiteral(" x1 "), QStringLiteral(" opcao "), QStringLiteral("Abc"), 7);
    const int idGlobal = TPF_DADOS::SetGlobal(QStringLiteral("x1"), QStringLiteral("OPCAO"), QStringLiteral("Global"));
    EXPECT_NE(idUsuario, idGlobal);
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("x1"), QStringLiteral("Opcao"), 7), QStringLiteral("Abc"));
    EXPECT_EQ(TPF_DADOS::GetGlobal(QStringLiteral("x1"), QStringLiteral("opcao")), QStringLiteral("Global"));
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("x1"), QStringLiteral("opcao"), 8), QString());
    // A second write updates the same row.
    EXPECT_EQ(TPF_DADOS::SetValor(QStringLiteral("x1"), QStringLiteral("OPCAO"), QStringLiteral("Def"), 7), idUsuario);
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("x1"), 7), QStringLiteral("Def"));
    EXPECT_EQ(TPF_DADOS::Get(QStringLiteral("  "), 7), QString());
}

TEST_F(HomeTest, DadosRecusamGravacaoIncompleta)
{
    struct Caso
    {
        QString uuid, parametro, mensagem;
    };
    const Caso casos[] = {
        {QStringLiteral(" "), QStringLiteral("P"), QStringLiteral("UUID deve ser informado.")},
        {QStringLiteral("u"), QStringLiteral("  "), QStringLiteral("Parametro deve ser informado.")},
    };
    for (const Caso &c : casos) {
        try {
            TPF_DADOS::SetValor(c.uuid, c.parametro, QStringLiteral("v"), 7);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
}

TEST_F(HomeTest, ConfigMaiusculasECorLidaDeVolta)
{
    TOtr_AtualizacaoConfig cfg(7, kUUID);
    cfg.setConfig(QStringLiteral("Cor"), TCorTexto::ColorToString(TCorTexto::FromTColor(0x000080)));
    cfg.setConfig(QStringLiteral("Visible"), QStringLiteral("true"));
    cfg.setConfig(QStringLiteral("Visible"), QStringLiteral("false"));
    EXPECT_EQ(TPF_DADOS::Get(kUUID, QStringLiteral("COR"), 7), QStringLiteral("CLMAROON"));
    EXPECT_EQ(cfg.getConfig(QStringLiteral("visible")), QStringLiteral("FALSE"));
    EXPECT_EQ(TCorTexto::StringToColor(cfg.getConfig(QStringLiteral("Cor"))), QColor(128, 0, 0));
}

TEST(CorTexto, NomesENumerosNasDuasDirecoes)
{
    EXPECT_EQ(TCorTexto::ColorToString(QColor(0, 0x80, 0xC0)), QStringLiteral("$00C08000"));
    EXPECT_EQ(TCorTexto::StringToColor(QStringLiteral("$00C08000")), QColor(0, 0x80, 0xC0));
    EXPECT_EQ(TCorTexto::StringToColor(QStringLiteral("clmaroon")), QColor(128, 0, 0));
    EXPECT_EQ(TCorTexto::ColorToString(Qt::white), QStringLiteral("clWhite"));
    EXPECT_THROW(TCorTexto::StringToColor(QStringLiteral("azulado")), Exception);
}

TEST(SeletorCores, VinteMatizesNasTresIntensidades)
{
    TfOtr_AtualizacaoItemCores tela;
    ASSERT_EQ(TfOtr_AtualizacaoItemCores::Nomes().size(), 20);
    EXPECT_EQ(tela.CorDoRotulo(0), QColor(QStringLiteral("#D32F2F")));
    tela.SetIntensidade(2);
    EXPECT_EQ(tela.CorDoRotulo(0), QColor(QStringLiteral("#B71C1C")));
    EXPECT_EQ(tela.CorDoRotulo(19), QColor(Qt::black));
    tela.Escolher(0);
    EXPECT_EQ(tela.result(), QDialog::Accepted);
    EXPECT_EQ(tela.ResultColor, QColor(QStringLiteral("#B71C1C")));
}

TEST_F(HomeTest, ClassesDeTamanhoValemQualquerQueSejaODesenho)
{
    struct Caso
    {
        TTamanho tamanho;
        int largura, altura, alturaImagem;
    };
    const Caso casos[] = {
        {TTamanho::Tm_P, 280, 180, 100},     {TTamanho::Tm_M, 350, 300, 230},   {TTamanho::Tm_G, 560, 480, 410},
        {TTamanho::Tm_Custom, 516, 267, 167}, {TTamanho::Tm_GG, 860, 580, 510},
    };
    for (const Caso &c : casos) {
        WidgetTeste w(c.tamanho, true);
        w.resize(999, 999);
        w.Preparar();
        EXPECT_EQ(w.size(), QSize(c.largura, c.altura)) << int(c.tamanho);
        EXPECT_EQ(w.Img_SemRegistro->size(), QSize(c.largura, c.alturaImagem)) << int(c.tamanho);
    }
}

TEST_F(HomeTest, VisibilidadeLembrada)
{
    struct Caso
    {
        bool padrao;
        QString salvo; // null: nothing saved
        bool visivel;
    };
    const Caso casos[] = {
        {false, QString(), false},
        {false, QStringLiteral("TRUE"), true},
        {false, QStringLiteral("qualquer"), true},
        {true, QString(), true},
        {true, QStringLiteral("FALSE"), false},
    };
    for (const Caso &c : casos) {
        WidgetTeste w(TTamanho::Tm_P, c.padrao);
        w.Preparar();
        if (!c.salvo.isNull())
            TPF_DADOS::SetValor(kUUID, QStringLiteral("VISIBLE"), c.salvo, 7);
        else
            TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("DELETE FROM SYS_ATUALIZACAO"));
        EXPECT_EQ(w.VisibleLembrado(), c.visivel) << c.salvo.toStdString() << c.padrao;
    }
    // "false" in any case hides a widget visible by default.
    TPF_DADOS::SetValor(kUUID, QStringLiteral("VISIBLE"), QStringLiteral("fAlSe"), 7);
    WidgetTeste w(TTamanho::Tm_P, true);
    w.Preparar();
    EXPECT_FALSE(w.VisibleLembrado());
}

TEST_F(HomeTest, WidgetHospedadoSalvaLayoutAoSerDestruido)
{
    QWidget quadro;
    auto *painel = new QFrame(&quadro);
    auto *w = new WidgetTeste(TTamanho::Tm_P, true);
    w->Preparar();
    w->setParent(painel);
    painel->move(40, 55);
    w->SetCor(QColor(128, 0, 0));
    w->Fechar();
    EXPECT_TRUE(painel->isHidden());
    delete w;
    WidgetTeste novo(TTamanho::Tm_P, true);
    novo.Preparar();
    EXPECT_EQ(novo.LeftLembrado(), 40);
    EXPECT_EQ(novo.TopLembrado(), 55);
    EXPECT_FALSE(novo.VisibleLembrado());
    EXPECT_EQ(novo.Cor(), QColor(128, 0, 0));
    // A widget without a panel saves nothing.
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("DELETE FROM SYS_ATUALIZACAO"));
    { WidgetTeste solto(TTamanho::Tm_P, true); solto.Preparar(); }
    EXPECT_EQ(TPF_DADOS::Get(kUUID, 7), QString());
}

TEST_F(HomeTest, CargaNoProcessoPrincipalERecusada)
{
    TAbsDataBase db(nullptr);
    try {
        TOtr_AtualizacaoItem::AtualizarBackGround(&db, Conexao(), QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atualização não deve ser rodado no processo princial!"));
    }
}

TEST_F(HomeTest, FilaCarregaEmOrdemNoPoolEEntregaNoProcessoPrincipal)
{
    TPF_DADOS::SetGlobal(QStringLiteral("a"), QStringLiteral("P"), QStringLiteral("1"));
    TPF_DADOS::SetGlobal(QStringLiteral("b"), QStringLiteral("P"), QStringLiteral("2"));
    LoaderTeste um(QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO WHERE UUID = 'a'"));
    LoaderTeste dois(QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO ORDER BY ID"));
    um.Preparar();
    dois.Preparar();
    QStringList ordem;
    um.FEventoAtualizaInterface = [&] {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        ordem << QStringLiteral("um");
    };
    dois.FEventoAtualizaInterface = [&] { ordem << QStringLiteral("dois"); };
    um.Atualizar();
    dois.Atualizar();
    dois.Atualizar();
    Drenar();
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("dois")}));
    EXPECT_EQ(um.DataSet()->RecordCount(), 1);
    EXPECT_EQ(dois.DataSet()->RecordCount(), 2);
    EXPECT_EQ(um.Campo(QStringLiteral("VALOR"))->AsString(), QStringLiteral("1"));
    // The load ran on a pool thread, which keeps no database or settings of it.
    const qint64 worker = TFilaSerial::Instancia().UltimaThread();
    EXPECT_NE(worker, 0);
    EXPECT_NE(worker, TBaseDadosPadrao::CurrentThreadId());
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(worker), nullptr);
    EXPECT_FALSE(SysCfgRegistrado(QString::number(worker)));
}

TEST_F(HomeTest, CargaQueFalhaMantemLinhasEAProximaRoda)
{
    TPF_DADOS::SetGlobal(QStringLiteral("a"), QStringLiteral("P"), QStringLiteral("1"));
    LoaderTeste falha(QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO"));
    LoaderTeste seguinte(QStringLiteral("SELECT UUID FROM SYS_ATUALIZACAO"));
    falha.Preparar();
    seguinte.Preparar();
    falha.Atualizar();
    Drenar();
    ASSERT_EQ(falha.DataSet()->RecordCount(), 1);
    falha.SQL = QStringLiteral("SELECT NAO_EXISTE FROM SYS_ATUALIZACAO");
    falha.Atualizar();
    seguinte.Atualizar();
    Drenar();
    EXPECT_EQ(falha.Cargas(), 1);
    EXPECT_EQ(falha.DataSet()->RecordCount(), 1);
    EXPECT_EQ(seguinte.Cargas(), 1);
}

TEST_F(HomeTest, LoaderDestruidoComCargaNaFilaNaoRecebeNada)
{
    int entregas = 0;
    {
        LoaderTeste breve(QStringLiteral("SELECT UUID FROM SYS_ATUALIZACAO"));
        breve.Preparar();
        breve.FEventoAtualizaInterface = [&] { ++entregas; };
        breve.Atualizar();
        breve.Atualizar();
    }
    Drenar();
    EXPECT_EQ(entregas, 0);
}

} // namespace
