// The user permission screen driven as a clerk does, on real rights rows.

#include "access/forms/TfCfg_Permissoes.h"

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCns_Usuario.h"
#include "access/forms/TConsultasAcesso.h"
#include "access/forms/TOtr_Permissoes.h"
#include "access/tests/DireitosTeste.h"
#include "core/data/TAbsDtSet.h"
#include "platform/dataset/TField.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

class CfgPermissoes : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Modulo(1, QStringLiteral("TfCad_Cliente"), QStringLiteral("CADASTRO DE CLIENTES"), 1, 0, 0,
               QStringLiteral("[7]"), 1);
        Modulo(2, QStringLiteral("TfCad_Produto"), QStringLiteral("CADASTRO DE PRODUTOS"), 1, 0, 3,
               QStringLiteral("[7]"), 1);
        Perfil(1, QStringLiteral("BALCAO"));
        Usuario(1, QStringLiteral("ADM"), 1);
        Usuario(2, QStringLiteral("CAIXA"), 0);
        Usuario(3, QStringLiteral("LIGADO"), 0, 1);
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO) values (4, 'SEMFUNC', 0, 0)"));
        for (int u : {1, 2, 3, 4})
            for (int m : {1, 2})
                DireitoUsuario(u, m, u == 1 ? 0 : 1, 1, 1, 1);
        for (int m : {1, 2})
            DireitoPerfil(1, m, 0, 0, 1, 1);
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &m, const QString &) { mensagens << m; };
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        d.MessageBox = [this](const QString &m, const QString &, int) {
            mensagens << m;
            return TDialogosMensagem::IDYES;
        };
        consultaPerfil = TConsultasAcesso::PerfilUsuario();
        consultaUsuario = TConsultasAcesso::Usuario();
        TConsultasAcesso::PerfilUsuario() = [this](const QString &w) {
            consultas << w;
            return escolha;
        };
        TConsultasAcesso::Usuario() = TConsultasAcesso::PerfilUsuario();
        TPF_Interface::Inicializar();
        form = std::make_unique<TfCfg_Permissoes>(nullptr, BD);
    }
    void TearDown() override
    {
        if (form && form->Cadastro()->DtSet()->Active())
            form->Cadastro()->Cancelar();
        form.reset();
        TConsultasAcesso::PerfilUsuario() = consultaPerfil;
        TConsultasAcesso::Usuario() = consultaUsuario;
        TDialogosMensagem::Atuais() = antigos;
        DireitosTeste::TearDown();
    }
    template <class T = QAbstractButton>
    T *W(const char *nome)
    {
        return form->findChild<T *>(QString::fromLatin1(nome));
    }
    void Clicar(const char *botao)
    {
        auto *b = W(botao);
        ASSERT_TRUE(b && b->isEnabled()) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Selecionar(int id)
    {
        W<QLineEdit>("Ed_Codigo")->setText(QString::number(id));
        Clicar("Btn_Pesquisar");
    }
    void Editar(int id)
    {
        Selecionar(id);
        Clicar("Btn_Editar");
    }
    // The codes of every module row of the tree, "module:anex" in tree order.
    QString Arvore()
    {
        QStringList r;
        for (QTreeWidgetItemIterator it(form->Arvore()); *it; ++it)
            if (TOtr_PermissoesArvore::Nivel(*it) == 3) {
                QString c;
                for (int col = 1; col <= 4; ++col)
                    c += QString::number(TOtr_PermissoesArvore::Codigo(*it, col));
                r << (*it)->text(0).section(u' ', 2, 2) + u':' + c;
            }
        return r.join(u' ');
    }
    QString UsuarioDireitos(int id) { return Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", id); }

    TDialogosMensagem antigos;
    TConsultasAcesso::TConsulta consultaPerfil, consultaUsuario;
    QStringList mensagens, consultas;
    int escolha = 0;
    std::unique_ptr<TfCfg_Permissoes> form;
};

TEST_F(CfgPermissoes, AUserBoundToAProfileIsNotEditedHere)
{
    Selecionar(2);
    form->findChild<QTabWidget *>(QStringLiteral("Pgc_Permissoes"))->setCurrentIndex(1);
    const QString antes = Arvore();
    form->findChild<QTabWidget *>(QStringLiteral("Pgc_Permissoes"))->setCurrentIndex(0);
    W<QLineEdit>("Ed_Codigo")->setText(QStringLiteral("3"));
    Clicar("Btn_Pesquisar");
    Clicar("Btn_Editar");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral(
                             "Este usuario esta vinculado a um perfil, por favor altere pelo menu de perfil.")});
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Arvore(), antes);
}

TEST_F(CfgPermissoes, EditingTreeAndSavingWritesTheRightsAndAsksForARestart)
{
    Editar(2);
    EXPECT_EQ(Arvore(), QStringLiteral("CLIENTES:2222 PRODUTOS:2222"));
    QTest::mouseClick(W<QLabel>("Lbl_Permitido"), Qt::LeftButton);
    EXPECT_EQ(Arvore(), QStringLiteral("CLIENTES:1111 PRODUTOS:1111"));
    Clicar("Btn_Gravar");
    EXPECT_EQ(UsuarioDireitos(2), QStringLiteral("1:0000 2:0000"));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral(
                             "Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!")});
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsBrowse);
}

TEST_F(CfgPermissoes, AdministratorGetsEveryRightAndTheDenyingLegendsDoNothing)
{
    Editar(2);
    auto *tipo = W<QComboBox>("DBCbx_Tipo");
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    EXPECT_EQ(Arvore(), QStringLiteral("CLIENTES:1111 PRODUTOS:1111"));
    EXPECT_FALSE(W<QLineEdit>("DBEd_Perfil")->isEnabled());
    QTest::mouseClick(W<QLabel>("Lbl_Negado"), Qt::LeftButton);
    QTest::mouseClick(W<QLabel>("Lbl_ComLogin"), Qt::LeftButton);
    EXPECT_EQ(Arvore(), QStringLiteral("CLIENTES:1111 PRODUTOS:1111"));
    EXPECT_THROW(form->CopiarDePerfil(), TExceptionValidacao);
    EXPECT_TRUE(consultas.isEmpty());
    Clicar("Btn_Gravar");
    EXPECT_EQ(UsuarioDireitos(2), QStringLiteral("1:0000 2:0000"));
}

TEST_F(CfgPermissoes, CopyingFromAProfileIntoAnAdministratorIsRefused)
{
    Editar(1);
    EXPECT_THROW(form->CopiarDePerfil(), TExceptionValidacao);
    try {
        form->CopiarDePerfil();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(ExceptionMessage(e),
                  QStringLiteral("Não é possivel copiar permissões de perfil para um usuário Administrador!"));
    }
}

TEST_F(CfgPermissoes, CopyFromAProfileWritesAtOnceAndKeepsTheUserInEdit)
{
    Editar(2);
    escolha = 1;
    form->CopiarDePerfil();
    EXPECT_EQ(UsuarioDireitos(2), QStringLiteral("1:0011 2:0011"));
    EXPECT_EQ(Arvore(), QStringLiteral("CLIENTES:1122 PRODUTOS:1122"));
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsEdit);
    // The user lookup leaves out inactive users and the edited one.
    form->CopiarDeUsuario();
    EXPECT_EQ(consultas.last(), QStringLiteral("STATUS = 0 and ID <> 2"));
}

TEST_F(CfgPermissoes, ChangingProfileNeedsAnEmployeeAndNothingChosenLeavesTheUserAlone)
{
    Selecionar(4);
    form->findChild<QTabWidget *>(QStringLiteral("Pgc_Permissoes"))->setCurrentIndex(1);
    Clicar("Btn_TrocarPerfil");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Campo Funcionario não pode estar em branco!")});
    EXPECT_TRUE(consultas.isEmpty());

    form->findChild<QTabWidget *>(QStringLiteral("Pgc_Permissoes"))->setCurrentIndex(0);
    Selecionar(2);
    form->findChild<QTabWidget *>(QStringLiteral("Pgc_Permissoes"))->setCurrentIndex(1);
    Clicar("Btn_TrocarPerfil");
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(UsuarioDireitos(2), QStringLiteral("1:1111 2:1111"));

    escolha = 1;
    Clicar("Btn_TrocarPerfil");
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(BD->GetLookup(2, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("FK_USUARIO_PERFIL"),
                            QString(), nullptr, false)
                  .toInt(),
              1);
}

TEST_F(CfgPermissoes, TypingInTheFilterReloadsOnceAfterTheLastKey)
{
    Editar(2);
    EXPECT_EQ(form->Timer()->interval(), 400);
    auto *filtro = W<QLineEdit>("Ed_Filtro");
    filtro->setFocus();
    QTest::keyClicks(filtro, QStringLiteral("produ"));
    EXPECT_TRUE(form->Timer()->isActive());
    EXPECT_EQ(Arvore(), QStringLiteral("CLIENTES:2222 PRODUTOS:2222")); // not reloaded yet
    QMetaObject::invokeMethod(form->Timer(), "timeout");
    EXPECT_EQ(Arvore(), QStringLiteral("PRODUTOS:2222"));
}

TEST_F(CfgPermissoes, IsRegisteredUnderItsClassName)
{
    TfCfg_Permissoes::Registrar();
    EXPECT_TRUE(TRegistroForms::Registrada(QStringLiteral("TfCfg_Permissoes")));
}

// A picture of the screen for a look by eye: QS_GRAB_DIR=<folder>.
TEST_F(CfgPermissoes, GrabsAPictureWhenAskedTo)
{
    const QByteArray pasta = qgetenv("QS_GRAB_DIR");
    if (pasta.isEmpty())
        GTEST_SKIP();
    Editar(2);
    form->resize(1000, 640);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/TfCfg_Permissoes.png"));
}

} // namespace
