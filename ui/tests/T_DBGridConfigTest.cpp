#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TDialogosMensagem.h"
#include "ui/T_DBGridConfig.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace config_grid_teste {

class TfCad_Grade : public QWidget
{
public:
    TfCad_Grade()
    {
        setObjectName(QStringLiteral("fCad_Grade"));
        setProperty("PFClasseForm", QStringLiteral("TfCad_Grade")); // as the form registry names it
        Tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
        Tabela.FieldDefs().Add("NOME", TFieldType::ftString, 30);
        Tabela.FieldDefs().Add("CIDADE", TFieldType::ftString, 30);
        Tabela.FieldDefs().Add("UF", TFieldType::ftString, 2);
        Tabela.CreateDataSet();
        Tabela.Append();
        Tabela.FieldByName(QStringLiteral("ID"))->SetAsInteger(7);
        Tabela.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Ana"));
        Tabela.FieldByName(QStringLiteral("CIDADE"))->SetAsString(QStringLiteral("Recife"));
        Tabela.FieldByName(QStringLiteral("UF"))->SetAsString(QStringLiteral("PE"));
        Tabela.Post();
        Grid = new TDBGrid(this);
        Grid->setObjectName(QStringLiteral("DBGrid1"));
        Grid->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        Grid->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        Grid->AddColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 150);
        Grid->SetDataSource(&Tabela);
    }
    TMemTable Tabela;
    TDBGrid *Grid;
};

class ConfigGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        T_DBGridConfig::SetPastaInstalacao(pasta.path());
        executar = T_DBGridConfig::ExecutarDialogo();
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &t, const QString &) { avisos << t; };
        TDialogosMensagem::Atuais().AvisoDashboard = TDialogosMensagem::Atuais().Aviso;
        modo = GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid;
    }
    void TearDown() override
    {
        T_DBGridConfig::SetPastaInstalacao(QString());
        T_DBGridConfig::ExecutarDialogo() = executar;
        TDialogosMensagem::Atuais() = dialogos;
        GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid = modo;
    }
    // Runs the classic dialog: pEditar changes the working table, then the
    // button is pressed.
    void configurar(TDBGrid *g, const std::function<void(TfConfigGrid &)> &pEditar, TButton *TfConfigGrid::*pBotao)
    {
        T_DBGridConfig::ExecutarDialogo() = [&](TfConfigGrid &d) {
            pEditar(d);
            T_DBGridConfig::btnFechaComModalResultClick(d.*pBotao);
            return d.result();
        };
        auto *item = new QAction(g);
        T_DBGridConfig::MenuItemConfiguraDBGridClick(item);
        delete item;
    }
    static void poe(TfConfigGrid &d, const char *campo, const char *coluna, const QString &valor)
    {
        ASSERT_TRUE(d.LocalizarCampo(QString::fromLatin1(campo)));
        d.Tabela->Edit();
        d.Tabela->FieldByName(QString::fromLatin1(coluna))->SetText(valor);
        d.Tabela->Post();
    }
    QString ler(const QString &secao, const QString &chave)
    {
        return TIniFile(T_DBGridConfig::GraphicsSchemaspath()).ReadString(secao, chave, QStringLiteral("<nada>"));
    }
    QTemporaryDir pasta;
    std::function<int(TfConfigGrid &)> executar;
    TDialogosMensagem dialogos;
    TConfiguraGrid modo{};
    QStringList avisos;
};

TEST_F(ConfigGrid, SectionWithoutSettingsLeavesTheDesignedColumns)
{
    TfCad_Grade tela;
    EXPECT_EQ(T_DBGridConfig::Secao(tela.Grid, false), QStringLiteral("TfCad_GradeDBGrid1"));
    EXPECT_FALSE(T_DBGridConfig::CarregaConfigGrid(tela.Grid));
    TIniFile(T_DBGridConfig::GraphicsSchemaspath()).WriteString(QStringLiteral("TfCad_GradeDBGrid1"),
                                                                 QStringLiteral("CONFIG"), QStringLiteral("N"));
    EXPECT_FALSE(T_DBGridConfig::CarregaConfigGrid(tela.Grid));
    EXPECT_EQ(tela.Grid->Columns().size(), 3);
    EXPECT_TRUE(QFile::exists(pasta.path() + QStringLiteral("/GraphicsSchemas/GraphicsSchemas.ini")));
}

TEST_F(ConfigGrid, HidingTheSecondOfThreeSavesTwoEntriesThatTheGridLoads)
{
    TfCad_Grade tela;
    configurar(tela.Grid, [](TfConfigGrid &d) { poe(d, "NOME", "VISIVEL", QStringLiteral("NÃO")); },
               &TfConfigGrid::BtnOk);
    const QString secao = QStringLiteral("TfCad_GradeDBGrid1");
    EXPECT_EQ(ler(secao, QStringLiteral("CONFIG")), QStringLiteral("S"));
    EXPECT_EQ(ler(secao, QStringLiteral("CAMPO0")), QStringLiteral("ID"));
    EXPECT_EQ(ler(secao, QStringLiteral("CAMPO1")), QStringLiteral("CIDADE"));
    EXPECT_EQ(ler(secao, QStringLiteral("ORDEM1")), QStringLiteral("2"));
    EXPECT_EQ(ler(secao, QStringLiteral("CAMPO2")), QStringLiteral("<nada>"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral(
                          "Salvo com sucesso!\rPara visualizar as alterações é necessario reiniciar o programa.")});
    TfCad_Grade nova;
    EXPECT_TRUE(T_DBGridConfig::CarregaConfigGrid(nova.Grid));
    ASSERT_EQ(nova.Grid->Columns().size(), 2);
    EXPECT_EQ(nova.Grid->Columns().at(1).FieldName, QStringLiteral("CIDADE"));
    EXPECT_EQ(nova.Grid->Columns().at(1).Title, QStringLiteral("Cidade"));
    EXPECT_EQ(nova.Grid->Columns().at(1).Width, 150);
}

TEST_F(ConfigGrid, AFieldNoColumnShowsIsListedHiddenAndCanBeAddedWithItsAlignmentTyped)
{
    TfCad_Grade tela;
    configurar(tela.Grid,
               [](TfConfigGrid &d) {
                   ASSERT_TRUE(d.LocalizarCampo(QStringLiteral("UF")));
                   EXPECT_EQ(d.Tabela->FieldByName(QStringLiteral("VISIVEL"))->AsString(), QStringLiteral("N"));
                   EXPECT_EQ(d.Tabela->FieldByName(QStringLiteral("VISIVEL"))->Text(), QStringLiteral("NÃO"));
                   poe(d, "UF", "VISIVEL", QStringLiteral("SIM"));
                   poe(d, "UF", "ALINHAMENTO", QStringLiteral("Direita"));
                   poe(d, "NOME", "ALINHAMENTO", QStringLiteral("Centro"));
               },
               &TfConfigGrid::BtnOk);
    const QString secao = QStringLiteral("TfCad_GradeDBGrid1");
    EXPECT_EQ(ler(secao, QStringLiteral("CAMPO3")), QStringLiteral("UF"));
    EXPECT_EQ(ler(secao, QStringLiteral("ALINHAMENTO3")), QStringLiteral("1"));
    EXPECT_EQ(ler(secao, QStringLiteral("ALINHAMENTO1")), QStringLiteral("2"));
    TfCad_Grade nova;
    T_DBGridConfig::CarregaConfigGrid(nova.Grid);
    ASSERT_EQ(nova.Grid->Columns().size(), 4);
    EXPECT_EQ(nova.Grid->Columns().at(3).TitleAlignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(ConfigGrid, EveryButtonRefusesToCloseWithNoColumnVisible)
{
    TfCad_Grade tela;
    TfConfigGrid d(tela.Grid, false);
    d.Tabela->Append();
    d.Tabela->FieldByName(QStringLiteral("CAMPO"))->SetAsString(QStringLiteral("ID"));
    d.Tabela->FieldByName(QStringLiteral("VISIVEL"))->SetAsString(QStringLiteral("N"));
    d.Tabela->Post();
    for (TButton *b : {d.BtnOk, d.BtnCancelar, d.BtnRestaurar}) {
        try {
            T_DBGridConfig::btnFechaComModalResultClick(b);
            FAIL() << b->text().toStdString();
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
        }
        EXPECT_EQ(d.result(), 0);
    }
}

TEST_F(ConfigGrid, RestoreErasesTheSectionAndCancelWritesNothing)
{
    TfCad_Grade tela;
    const QString secao = QStringLiteral("TfCad_GradeDBGrid1");
    configurar(tela.Grid, [](TfConfigGrid &) {}, &TfConfigGrid::BtnOk);
    ASSERT_EQ(ler(secao, QStringLiteral("CONFIG")), QStringLiteral("S"));
    configurar(tela.Grid, [](TfConfigGrid &d) { poe(d, "ID", "TITULO", QStringLiteral("Outro")); },
               &TfConfigGrid::BtnCancelar);
    EXPECT_EQ(ler(secao, QStringLiteral("TITULO0")), QStringLiteral("Código"));
    configurar(tela.Grid, [](TfConfigGrid &) {}, &TfConfigGrid::BtnRestaurar);
    EXPECT_FALSE(TIniFile(T_DBGridConfig::GraphicsSchemaspath()).SectionExists(secao));
    EXPECT_EQ(avisos.last(), QStringLiteral("As configurações originais foram restaurada!\rPara visualizar as "
                                            "alterações é necessario reiniciar o programa."));
}

TEST_F(ConfigGrid, PerUserSettingsLiveInEachUsersFolder)
{
    GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid = TConfiguraGrid::TPorUsuarioConfiguraGrid;
    TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
    const int antigo = u->ID;
    QStringList caminhos;
    for (int id : {5, 9}) {
        u->ID = id;
        caminhos << T_DBGridConfig::GraphicsSchemaspath();
        TfCad_Grade tela;
        if (id == 5)
            configurar(tela.Grid, [](TfConfigGrid &) {}, &TfConfigGrid::BtnOk);
        EXPECT_EQ(T_DBGridConfig::CarregaConfigGrid(tela.Grid), id == 5);
    }
    u->ID = antigo;
    EXPECT_EQ(caminhos, (QStringList{pasta.path() + QStringLiteral("/GraphicsSchemas/5/GraphicsSchemas.ini"),
                                     pasta.path() + QStringLiteral("/GraphicsSchemas/9/GraphicsSchemas.ini")}));
}

TEST_F(ConfigGrid, EditableGridLoaderAndDialogShareOneNumbering)
{
    TfCad_Grade tela;
    // The editable column comes first: the configurable ones are 1 and 2.
    tela.Grid->Columns()[1].ReadOnly = true;
    tela.Grid->Columns()[2].ReadOnly = true;
    T_DBGridConfig::ExecutarDialogo() = [&](TfConfigGrid &d) {
        EXPECT_EQ(d.Tabela->RecordCount(), 2);
        poe(d, "CIDADE", "VISIVEL", QStringLiteral("NÃO"));
        poe(d, "NOME", "LARGURA", QStringLiteral("99"));
        T_DBGridConfig::btnFechaComModalResultClick(d.BtnOk);
        return d.result();
    };
    auto *item = new QAction(tela.Grid);
    T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(item);
    EXPECT_EQ(ler(QStringLiteral("TfCad_Grade_DBGrid1_GridEditavel"), QStringLiteral("CAMPO0")), QStringLiteral("NOME"));
    TfCad_Grade nova;
    nova.Grid->Columns()[1].ReadOnly = true;
    nova.Grid->Columns()[2].ReadOnly = true;
    EXPECT_TRUE(T_DBGridConfig::CarregaConfigGridEditavel(nova.Grid));
    EXPECT_TRUE(nova.Grid->Columns().at(0).Visible);
    EXPECT_EQ(nova.Grid->Columns().at(1).Width, 99);
    EXPECT_FALSE(nova.Grid->Columns().at(2).Visible);
    // Settings that cannot be applied: a grid without columns.
    TfCad_Grade vazia;
    vazia.Grid->Columns().clear();
    try {
        T_DBGridConfig::CarregaConfigGridEditavel(vazia.Grid);
        FAIL() << "expected the loading error";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao Carregar Configurações da Grid"));
    }
    // A menu item not owned by a grid.
    QAction solta;
    T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(&solta);
    EXPECT_EQ(avisos.last(), QStringLiteral("Owner do MenuItem não é um DBGrid."));
}

TEST_F(ConfigGrid, CopyPutsTitlesAndTheCurrentRowOnTheClipboard)
{
    TfCad_Grade tela;
    auto *item = new QAction(tela.Grid);
    T_DBGridConfig::GridCopy(item);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Código\tNome\tCidade\r\n7\tAna\tRecife"));
}

} // namespace config_grid_teste
