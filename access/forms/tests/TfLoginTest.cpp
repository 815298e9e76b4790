#include "access/forms/TfLogin.h"

#include "access/TOtr_Usuario.h"
#include "access/T_Login.h"
#include "core/data/TBaseDadosCEP.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"
#include "ui/TDialogosMensagem.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class TfLoginTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path());
        const QString salt = TPF_Criptografia::GerarSalt();
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, "
                                      "NEW_CODIGO_VALIDACAO) values (9, 'ADMIN', 0, 1, 1, ?, ?, ?)"),
                       {salt, TOtr_Usuario::HashSenha(QStringLiteral("QUILLON"), salt),
                        TOtr_Usuario::HashCodigo(QStringLiteral("C0D1GO"))});
        TCfcDatabase a, b;
        a.Alias = QStringLiteral("Matriz");
        a.Path = Db->Path();
        b.Path = Db->Path();
        GCfcDatabases() = {a, b};
        GCfcBaseDefault() = 1;
        *TDadosGerais::Instance()->UsuarioAtual() = TUsuarioVO();
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &m, const QString &) { mensagens << m; };
    }
    void TearDown() override
    {
        TDialogosMensagem::Atuais() = antigos;
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        TBaseDadosPadrao::BD()->Desconectar();
        GCfcDatabases().clear();
        SetPathSistema(pastaAntiga);
        DatabaseTest::TearDown();
    }

    QTemporaryDir pasta;
    QString pastaAntiga;
    TDialogosMensagem antigos;
    QStringList mensagens;
};

TEST_F(TfLoginTest, OffersTheBasesWithTheOneUsedLastChosen)
{
    {
        TfLogin form;
        ASSERT_EQ(form.cbBase()->count(), 2);
        EXPECT_EQ(form.cbBase()->itemText(0), QStringLiteral("Matriz"));
        EXPECT_EQ(form.cbBase()->itemText(1), QStringLiteral("BASE_02")); // no alias: the section's name
        EXPECT_EQ(form.cbBase()->currentIndex(), 0);
        EXPECT_EQ(form.edSenha()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(form.edCodigo()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(form.btnConfirmar()->text(), QStringLiteral("Confirmar"));
    }
    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("1"));
    EXPECT_EQ(TfLogin().cbBase()->currentIndex(), 1);
    // A remembered base that is gone: the first one, and the memory mended.
    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("7"));
    EXPECT_EQ(TfLogin().cbBase()->currentIndex(), 0);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()), QStringLiteral("0"));
}

TEST_F(TfLoginTest, WhatIsTypedIsUpperCased)
{
    TfLogin form;
    form.show();
    QTest::keyClicks(form.edUsuario(), QStringLiteral("admin"));
    QTest::keyClicks(form.edSenha(), QStringLiteral("quillon"));
    EXPECT_EQ(form.edUsuario()->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(form.edSenha()->text(), QStringLiteral("QUILLON"));
}

TEST_F(TfLoginTest, ARefusedLoginShowsItsMessageClearsTheFieldsAndKeepsTheFormOpen)
{
    TfLogin form;
    form.show();
    form.edUsuario()->setText(QStringLiteral("ADMIN"));
    form.edSenha()->setText(QStringLiteral("ERRADA"));
    QTest::mouseClick(form.btnConfirmar(), Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Usuário e senha inválido, ou usuário inativo !")});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(form.edUsuario()->text().isEmpty());
    EXPECT_TRUE(form.edSenha()->text().isEmpty());
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QString()), QStringLiteral("0"));

    // An empty field stops silently.
    mensagens.clear();
    form.edUsuario()->setText(QStringLiteral("ADMIN"));
    form.btnConfirmar()->click();
    EXPECT_TRUE(mensagens.isEmpty());

    form.edSenha()->setText(QStringLiteral("QUILLON"));
    form.cbBase()->setCurrentIndex(1);
    form.btnConfirmar()->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
    EXPECT_EQ(TDadosGerais::Instance()->IndexBase, 1);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()), QStringLiteral("1"));
}

TEST_F(TfLoginTest, TheAccessCodeModeLogsInByCodeAndIsRemembered)
{
    TfLogin form;
    form.show();
    EXPECT_FALSE(form.ModoCodigo());
    EXPECT_EQ(form.btnLoginChange()->text(), QStringLiteral("Login por Código"));
    form.btnLoginChange()->click();
    ASSERT_TRUE(form.ModoCodigo());
    EXPECT_EQ(form.btnLoginChange()->text(), QStringLiteral("Login por Usuário"));

    form.edCodigo()->setText(QStringLiteral("ERRADO"));
    form.btnConfirmar()->click();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Código inválido, ou usuário inativo !")});
    form.edCodigo()->setText(QStringLiteral("C0D1GO"));
    form.btnConfirmar()->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->Nome, QStringLiteral("ADMIN"));

    // The next form opens in the mode of the last login.
    TfLogin proxima;
    proxima.show();
    EXPECT_TRUE(proxima.ModoCodigo());
}

TEST_F(TfLoginTest, TheLoginStepShowsTheInstalledFormAndCancelGivesUp)
{
    TfLogin::Instalar();
    QTimer::singleShot(0, [] {
        auto *form = dynamic_cast<TfLogin *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->btnCancelar()->click();
    });
    EXPECT_FALSE(T_Login::ExecutarLogin(TLoginTipo::LgnTabela, 0));

    QTimer::singleShot(0, [] {
        auto *form = dynamic_cast<TfLogin *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->edUsuario()->setText(QStringLiteral("ADMIN"));
        form->edSenha()->setText(QStringLiteral("QUILLON"));
        form->btnConfirmar()->click();
    });
    EXPECT_TRUE(T_Login::ExecutarLogin(TLoginTipo::LgnTabela, 0));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
    T_Login::FabricaFormLogin = nullptr;
}

} // namespace
