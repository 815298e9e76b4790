// The rights of a form's Novo, Editar and Excluir buttons, and the lookup
// edit enabled by a module's access right, on a real base.

#include "access/forms/TPermissaoPadrao.h"

#include "access/TPF_ControleUsuario.h"
#include "access/TPermissaoMapeada.h"
#include "access/TSysModulos.h"
#include "access/T_LoginSecundario.h"

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/entity/TBase.h"
#include "core/types/TDadosGerais.h"

#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TEdits.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace {

// User 2 on TfCad_Cliente: access yes, new no, edit login, delete not
// applicable; on TfCad_Comanda: access login. Administrator 1.
class BotoesDb : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
        Exec("insert into SYS_MODULO (ID, MODULO) values (1, 'TfCad_Cliente')");
        Exec("insert into SYS_MODULO (ID, MODULO) values (2, 'TfCad_Comanda')");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADM', 1, 0)");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'CAIXA', 0, 0)");
        Exec("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
             "PERMISSAO_EXCLUIR) values (1, 2, 1, 0, 1, 2, 3)");
        Exec("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
             "PERMISSAO_EXCLUIR) values (2, 2, 2, 2, 0, 0, 0)");
        Loader.reset(TBase::Criar<TSysCfgLoader>(nullptr, TBaseDadosPadrao::BD()));
        Cfg.onLoadUsuario = [this](TSysCfgAncestralLista *u, int id) { Loader->LoadUsuario(u, id); };
        ConfiguracaoOriginal = TPF_ControleUsuario::Configuracao;
        TPF_ControleUsuario::Configuracao = [this] { return &Cfg; };
        TPF_ControleUsuario::Aviso = [this](const QString &t) { Avisos << t; };
        TPF_ControleUsuario::MensagemErro = [this](const QString &t) { Avisos << t; };
        T_LoginSecundario::ExecutarModulo = [this](const TSysModulo &, const QString &, const QString &) {
            ++Logins;
            return 0;
        };
        TDadosGerais::Instance()->UsuarioAtual()->ID = 2;
        TPermissaoPadrao::CopiarModulos(GSysModulos(), GSysModulosExcecoes());
    }
    void TearDown() override
    {
        TPermissaoPadrao::INICIALIZAR();
        TPF_ControleUsuario::Configuracao = ConfiguracaoOriginal;
        TPF_ControleUsuario::Aviso = nullptr;
        TPF_ControleUsuario::MensagemErro = nullptr;
        T_LoginSecundario::ExecutarModulo = nullptr;
        TDadosGerais::Instance()->UsuarioAtual()->ID = 0;
        Form.reset();
        Loader.reset();
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }

    void Exec(const char *sql) { BD->ExecuteSQL(nullptr, QString::fromUtf8(sql)); }

    // A form with three buttons whose own handlers note their clicks.
    void CriarForm(bool comNovo = true)
    {
        Form = std::make_unique<QWidget>();
        if (comNovo)
            Novo = new TButton(Form.get());
        else
            Novo = nullptr;
        Editar = new TButton(Form.get());
        Excluir = new TButton(Form.get());
        for (TButton *b : {Novo, Editar, Excluir})
            if (b)
                b->OnClick = [this, b](QObject *sender) {
                    Cliques << (b == Novo ? QStringLiteral("novo") : b == Editar ? QStringLiteral("editar")
                                                                                 : QStringLiteral("excluir"));
                    EXPECT_EQ(sender, b);
                };
    }
    void Anexar(const QString &classe) { TPermissaoPadrao::Anexar(Form.get(), Novo, Editar, Excluir, classe); }
    void ClicarTodos()
    {
        for (TButton *b : {Novo, Editar, Excluir})
            if (b)
                b->Click();
    }

    std::function<TSysCfg *()> ConfiguracaoOriginal;
    TSysCfg Cfg;
    std::unique_ptr<TSysCfgLoader> Loader;
    std::unique_ptr<QWidget> Form;
    TButton *Novo = nullptr, *Editar = nullptr, *Excluir = nullptr;
    QStringList Avisos, Cliques;
    int Logins = 0;
};


TEST_F(BotoesDb, EachButtonRunsTheFormsHandlerOnlyWithItsRight)
{
    CriarForm();
    Anexar(QStringLiteral("TfCad_Cliente"));
    ASSERT_NE(TPermissaoPadrao::De(Form.get()), nullptr);
    ClicarTodos();
    // New refused, edit asks for an administrator (cancelled), delete does not apply.
    EXPECT_EQ(Cliques, QStringList{QStringLiteral("excluir")});
    EXPECT_EQ(Avisos, (QStringList{QStringLiteral("ACESSO RESTRITO!"), QStringLiteral("ACESSO RESTRITO!")}));
    EXPECT_EQ(Logins, 1);
    Editar->Click();
    EXPECT_EQ(Logins, 2); // asked again at every click

    TDadosGerais::Instance()->UsuarioAtual()->ID = 1;
    Cliques.clear();
    Avisos.clear();
    ClicarTodos();
    EXPECT_EQ(Cliques, (QStringList{QStringLiteral("novo"), QStringLiteral("editar"), QStringLiteral("excluir")}));
    EXPECT_TRUE(Avisos.isEmpty());
}

TEST_F(BotoesDb, AFormIsGuardedOnceAndOnlyWhenTheListsAreThere)
{
    CriarForm();
    TPermissaoPadrao::INICIALIZAR();
    EXPECT_FALSE(TPermissaoPadrao::ModulosCarregados());
    Anexar(QStringLiteral("TfCad_Cliente"));
    EXPECT_EQ(TPermissaoPadrao::De(Form.get()), nullptr);
    Novo->Click();
    EXPECT_EQ(Cliques, QStringList{QStringLiteral("novo")});

    TPermissaoPadrao::CopiarModulos(GSysModulos(), GSysModulosExcecoes());
    EXPECT_TRUE(TPermissaoPadrao::ModulosCarregados());
    Anexar(QStringLiteral("TfCad_Cliente"));
    EXPECT_NE(TPermissaoPadrao::De(Form.get()), nullptr);
    Novo->Click();
    EXPECT_EQ(Cliques, QStringList{QStringLiteral("novo")});
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
}

TEST_F(BotoesDb, AttachedTwiceTheButtonsAreWrappedOnce)
{
    CriarForm();
    Anexar(QStringLiteral("TfCad_Cliente"));
    Anexar(QStringLiteral("TfCad_Cliente"));
    int componentes = 0;
    for (QObject *o : Form->children())
        componentes += dynamic_cast<TPermissaoPadrao *>(o) != nullptr;
    EXPECT_EQ(componentes, 1);
    Novo->Click();
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
}

TEST_F(BotoesDb, ExemptUnknownAndMappedAbsentClassesKeepTheirHandlers)
{
    TPermissaoEspecial::SetInstance(QStringLiteral("TfMov_PedidoEntregaBotoes"), QStringLiteral("FuncControleEntrega"));
    for (const QString classe : {QStringLiteral("TfRel_Visualizador"), QStringLiteral("tfotr_sqldml"),
                                 QStringLiteral("TfCad_NaoCompilado"), QStringLiteral("TfMov_PedidoEntregaBotoes")}) {
        SCOPED_TRACE(classe.toStdString());
        CriarForm();
        Cliques.clear();
        Anexar(classe);
        const TPermissaoPadrao *p = TPermissaoPadrao::De(Form.get());
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->NovoOriginal());
        ClicarTodos();
        EXPECT_EQ(Cliques.size(), 3);
        EXPECT_TRUE(Avisos.isEmpty());
    }
}

TEST_F(BotoesDb, WithoutANovoButtonTheOtherTwoAreWrapped)
{
    CriarForm(false);
    Anexar(QStringLiteral("TfCad_Cliente"));
    const TPermissaoPadrao *p = TPermissaoPadrao::De(Form.get());
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->NovoOriginal());
    EXPECT_TRUE(p->EditarOriginal());
    EXPECT_TRUE(p->ExcluirOriginal());
    ClicarTodos();
    EXPECT_EQ(Cliques, QStringList{QStringLiteral("excluir")});
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
}

TEST_F(BotoesDb, AMappedClassIsCheckedUnderItsModule)
{
    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_ComandaBotoes"), QStringLiteral("TfCad_Comanda"));
    CriarForm();
    Anexar(QStringLiteral("TfCad_ComandaBotoes"));
    ClicarTodos();
    EXPECT_EQ(Cliques, (QStringList{QStringLiteral("novo"), QStringLiteral("editar"), QStringLiteral("excluir")}));
}

TEST_F(BotoesDb, ALookupEditFollowsTheAccessRightOnlyWhileEditing)
{
    TMemTable tabela;
    tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.Post();
    TRzButtonEdit edit;
    edit.SetHideButtonsOnReadOnly(true);
    edit.setEnabled(true);
    TSysModulo comanda;
    comanda.MODULO = QStringLiteral("TfCad_Comanda"); // access: login
    TSysModulo cliente;
    cliente.MODULO = QStringLiteral("TfCad_Cliente"); // access: yes

    // Browsing: only the hide-buttons option changes.
    TPF_ControleUsuario::HabilitaButtonEditPermissao(&edit, &tabela, comanda, false);
    EXPECT_FALSE(edit.HideButtonsOnReadOnly());
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_FALSE(edit.ReadOnly());

    tabela.Edit();
    TPF_ControleUsuario::HabilitaButtonEditPermissao(&edit, &tabela, comanda, true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_TRUE(edit.ReadOnly());
    TPF_ControleUsuario::HabilitaButtonEditPermissao(&edit, &tabela, cliente, false);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(edit.ReadOnly());
    TDadosGerais::Instance()->UsuarioAtual()->ID = 1;
    TPF_ControleUsuario::HabilitaButtonEditPermissao(&edit, &tabela, comanda, true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(Logins, 0);
    tabela.Cancel();
}

TEST_F(BotoesDb, TheScreenFrameworkReachesTheChecksThroughPlainFunctions)
{
    const std::function<void(QWidget *, QWidget *, QWidget *, QWidget *, const QString &)> anexar =
        &TPermissaoPadrao::Anexar;
    const std::function<bool()> carregados = &TPermissaoPadrao::ModulosCarregados;
    const std::function<bool(const QString &)> classe = &TPF_ControleUsuario::PermissaoClasse;
    CriarForm();
    Form->show(); // attached at any moment, here after the form is on screen
    EXPECT_TRUE(carregados());
    EXPECT_TRUE(classe(QStringLiteral("TfCad_Cliente")));
    anexar(Form.get(), Novo, Editar, Excluir, QStringLiteral("TfCad_Cliente"));
    Novo->Click();
    EXPECT_TRUE(Cliques.isEmpty());
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
}

} // namespace
