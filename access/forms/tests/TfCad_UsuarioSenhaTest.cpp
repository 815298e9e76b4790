#include "access/forms/TfCad_UsuarioSenha.h"
#include "access/forms/TfCad_UsuarioSenhaDashboard2.h"

#include "access/TCad_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "core/data/TAbsDtSet.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

class AlteraSenha : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (5, 'ADM', 'S')"));
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, "
                                      "FK_FUNCIONARIO) values (9, 'ADMIN', 0, 1, 1, 'abc123def', ?, 5)"),
                       {TOtr_Usuario::HashSenha(QStringLiteral("QUILLON"), QStringLiteral("abc123def"))});
        usuarioAntigo = *TDadosGerais::Instance()->UsuarioAtual();
        TDadosGerais::Instance()->UsuarioAtual()->OldID = 9;
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &m, const QString &) { mensagens << m; };
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        TPF_Interface::Inicializar();
    }
    void TearDown() override
    {
        TDialogosMensagem::Atuais() = antigos;
        *TDadosGerais::Instance()->UsuarioAtual() = usuarioAntigo;
        DatabaseTest::TearDown();
    }
    QString Senha()
    {
        return BD->GetLookup(9, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("NEW_SENHA"), QString(),
                             nullptr, false)
            .toString();
    }
    static void Digitar(QDialog &f, const char *campo, const QString &texto)
    {
        f.findChild<QLineEdit *>(QString::fromLatin1(campo))->setText(texto);
    }
    static void Clicar(QDialog &f, const char *botao)
    {
        auto *b = f.findChild<QAbstractButton *>(QString::fromLatin1(botao));
        ASSERT_TRUE(b && b->isEnabled()) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TUsuarioVO usuarioAntigo;
    TDialogosMensagem antigos;
    QStringList mensagens;
};

TEST_F(AlteraSenha, TheClassicDialogChecksTheOldPasswordAndTheRulesThenSaves)
{
    TfCad_UsuarioSenha form(nullptr, BD);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Alteração de Senha -  [ESC] para Sair"));
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("DBEd_Nome"))->text(), QStringLiteral("ADMIN"));
    EXPECT_FALSE(form.findChild<QLineEdit *>(QStringLiteral("Ed_NovaSenha"))->isEnabled());
    Clicar(form, "Btn_Editar");
    const struct
    {
        QString antiga, nova, confirmacao, mensagem;
    } passos[] = {
        {QStringLiteral("ERRADA"), QStringLiteral("NOVA123"), QStringLiteral("NOVA123"),
         QStringLiteral("Senha Antiga não corresponde com a cadastrada !")},
        {QStringLiteral("QUILLON"), QStringLiteral("NOVA123"), QStringLiteral("NOVA12"),
         QStringLiteral("Senha nova diferente da Confirmação !")},
        {QStringLiteral("QUILLON"), QStringLiteral("NOVA"), QStringLiteral("NOVA"),
         QStringLiteral("Senha deve possuir entre 6 a 30 caracteres !")},
        {QStringLiteral("QUILLON"), QStringLiteral("NOVA123"), QStringLiteral("NOVA123"),
         QStringLiteral("Senha alterada com sucesso!")},
    };
    for (const auto &p : passos) {
        mensagens.clear();
        Digitar(form, "Ed_SenhaAntiga", p.antiga);
        Digitar(form, "Ed_NovaSenha", p.nova);
        Digitar(form, "Ed_ConfirmaSenha", p.confirmacao);
        Clicar(form, "Btn_Gravar");
        EXPECT_EQ(mensagens, QStringList{p.mensagem});
    }
    EXPECT_EQ(Senha(), TOtr_Usuario::HashSenha(QStringLiteral("NOVA123"), QStringLiteral("abc123def")));
    EXPECT_TRUE(form.findChild<QAbstractButton *>(QStringLiteral("Btn_Editar"))->isEnabled());
    EXPECT_FALSE(form.findChild<QLineEdit *>(QStringLiteral("Ed_SenhaAntiga"))->isEnabled());
}

TEST_F(AlteraSenha, TheClassicDialogCannotCloseWhileEditingAndEscapeClosesItOtherwise)
{
    TfCad_UsuarioSenha form(nullptr, BD);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Clicar(form, "Btn_Editar");
    QTest::keyClick(form.findChild<QLineEdit *>(QStringLiteral("Ed_SenhaAntiga")), Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    Clicar(form, "Btn_Cancelar");
    QTest::keyClick(form.findChild<QAbstractButton *>(QStringLiteral("Btn_Editar")), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Senha(), TOtr_Usuario::HashSenha(QStringLiteral("QUILLON"), QStringLiteral("abc123def")));
}

TEST_F(AlteraSenha, TheDashboardDialogHandsTheNewPasswordToTheCallersController)
{
    std::unique_ptr<TCad_Usuario> cad(TBase::Criar<TCad_Usuario>(nullptr, BD));
    cad->LoadFromDB({9});
    cad->Editar();
    {
        TfCad_UsuarioSenhaDashboard2 form(nullptr, cad.get());
        form.show();
        Digitar(form, "Ed_SenhaAntiga", QStringLiteral("ERRADA"));
        Clicar(form, "RzButton1");
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("Senha Antiga não corresponde com a cadastrada !")});
        EXPECT_EQ(form.result(), 0);
        Clicar(form, "Btn_Cancelar");
        EXPECT_EQ(form.result(), 2);
    }
    TfCad_UsuarioSenhaDashboard2 form(nullptr, cad.get());
    form.show();
    Digitar(form, "Ed_SenhaAntiga", QStringLiteral("QUILLON"));
    Digitar(form, "Ed_NovaSenha", QStringLiteral("AAAAAB"));
    Digitar(form, "Ed_ConfirmaSenha", QStringLiteral("AAAAAB"));
    Clicar(form, "RzButton1");
    EXPECT_EQ(form.result(), 1);
    // The owner saves.
    cad->Gravar();
    cad->SendToDB();
    EXPECT_EQ(Senha(), TOtr_Usuario::HashSenha(QStringLiteral("AAAAAB"), QStringLiteral("abc123def")));
}

} // namespace
