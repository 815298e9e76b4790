// The profile permission screen: saving re-applies the profile to every
// bound user; adding and removing users.

#include "access/forms/TfCfg_PermissoesPerfil.h"

#include "access/TCad_UsuarioPerfil.h"
#include "access/TCns_Usuario.h"
#include "access/forms/TConsultasAcesso.h"
#include "access/forms/TOtr_Permissoes.h"
#include "access/tests/DireitosTeste.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsQuery.h"
#include "platform/dataset/TField.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

class CfgPermissoesPerfil : public DireitosTeste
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
        Usuario(2, QStringLiteral("CAIXA"), 0, 1);
        Usuario(3, QStringLiteral("INATIVO"), 0, 1);
        Usuario(4, QStringLiteral("LIVRE"), 0);
        Exec(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = 3"));
        for (int u : {1, 2, 3, 4})
            for (int m : {1, 2})
                DireitoUsuario(u, m, 1, 1, 1, 1);
        for (int m : {1, 2})
            DireitoPerfil(1, m, 1, 1, 1, 1);
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &m, const QString &) { mensagens << m; };
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        d.MessageBox = [this](const QString &m, const QString &, int) {
            mensagens << m;
            return TDialogosMensagem::IDYES;
        };
        consultaUsuario = TConsultasAcesso::Usuario();
        TConsultasAcesso::Usuario() = [this](const QString &w) {
            consultas << w;
            return escolha;
        };
        TPF_Interface::Inicializar();
        form = std::make_unique<TfCfg_PermissoesPerfil>(nullptr, BD);
    }
    void TearDown() override
    {
        if (form && form->Cadastro()->DtSet()->Active())
            form->Cadastro()->Cancelar();
        form.reset();
        TConsultasAcesso::Usuario() = consultaUsuario;
        TDialogosMensagem::Atuais() = antigos;
        DireitosTeste::TearDown();
    }
    void Clicar(const char *botao)
    {
        auto *b = form->findChild<QAbstractButton *>(QString::fromLatin1(botao));
        ASSERT_TRUE(b && b->isEnabled()) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Selecionar(int id)
    {
        form->findChild<QLineEdit *>(QStringLiteral("Ed_Codigo"))->setText(QString::number(id));
        Clicar("Btn_Pesquisar");
    }
    void Pagina(int p) { form->findChild<QTabWidget *>(QStringLiteral("Pgc_Permissoes"))->setCurrentIndex(p); }
    QString UsuarioDireitos(int id) { return Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", id); }
    QString Listados()
    {
        TAbsQuery *q = form->Usuarios()->DtSet();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(QStringLiteral("ID"))->AsString();
        return r.join(u' ');
    }

    TDialogosMensagem antigos;
    TConsultasAcesso::TConsulta consultaUsuario;
    QStringList mensagens, consultas;
    int escolha = 0;
    std::unique_ptr<TfCfg_PermissoesPerfil> form;
};

TEST_F(CfgPermissoesPerfil, SavingAProfileGivesEveryBoundUserItsRightsInactiveOnesToo)
{
    Selecionar(1);
    Clicar("Btn_Editar");
    // The legend acts on a double click here; a single click does nothing.
    QTest::mouseClick(form->findChild<QLabel *>(QStringLiteral("Lbl_Permitido")), Qt::LeftButton);
    EXPECT_EQ(Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", 1), QStringLiteral("1:1111 2:1111"));
    QTest::mouseDClick(form->findChild<QLabel *>(QStringLiteral("Lbl_Permitido")), Qt::LeftButton);
    Clicar("Btn_Gravar");
    EXPECT_EQ(Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", 1), QStringLiteral("1:0000 2:0000"));
    for (int u : {2, 3})
        EXPECT_EQ(UsuarioDireitos(u), QStringLiteral("1:0000 2:0000")) << u;
    EXPECT_EQ(UsuarioDireitos(4), QStringLiteral("1:1111 2:1111"));
    EXPECT_EQ(mensagens.last(),
              QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!"));
}

TEST_F(CfgPermissoesPerfil, AddingAndRemovingUsers)
{
    Selecionar(1);
    Pagina(2);
    EXPECT_EQ(Listados(), QStringLiteral("2 3"));
    escolha = 4;
    Clicar("Btn_AdicionarUsuario");
    EXPECT_EQ(consultas, QStringList{QStringLiteral("STATUS = 0 and TIPO <> 1")});
    EXPECT_EQ(Listados(), QStringLiteral("2 3 4"));
    EXPECT_EQ(UsuarioDireitos(4), QStringLiteral("1:1111 2:1111"));

    // The removed user keeps what the profile gave him.
    Exec(QStringLiteral("update SYS_USUARIO_MODULO set PERMISSAO = 0 where FK_USUARIO = 2"));
    form->Usuarios()->DtSet()->First();
    Clicar("Btn_RemoverUsuario");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Confirmar a remoção do usuário: 2 - CAIXA")});
    EXPECT_EQ(Listados(), QStringLiteral("3 4"));
    EXPECT_TRUE(BD->GetLookup(2, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                              QStringLiteral("FK_USUARIO_PERFIL"), QString(), nullptr, false)
                    .isNull());
    EXPECT_EQ(UsuarioDireitos(2), QStringLiteral("1:0111 2:0111"));
}

TEST_F(CfgPermissoesPerfil, IsRegisteredUnderItsClassName)
{
    TfCfg_PermissoesPerfil::Registrar();
    EXPECT_TRUE(TRegistroForms::Registrada(QStringLiteral("TfCfg_PermissoesPerfil")));
}

} // namespace
