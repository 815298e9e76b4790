#include "access/forms/TfLogin.h"

#include "access/T_Login.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"
#include "ui/TPF_Interface.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class TfLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Conn.Open(Db.Params());
        const QString salt = TPF_Criptografia::GerarSalt();
        FbTransaction tr(&Conn);
        tr.Start();
        FbStatement st(&Conn);
        st.Prepare(&tr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, LOGIN, ATIVO, NEW_SENHA, NEW_SALT, TIPO) "
                                       "values (9, 'Administrador', 'ADMIN', 'S', ?, ?, 1)"));
        st.SetParam(0, TPF_Criptografia::CriptografarSenha(QStringLiteral("quillon"), salt));
        st.SetParam(1, salt);
        st.Execute(&tr);
        tr.Commit();

        TCfcDatabase a, b;
        a.Alias = QStringLiteral("Matriz");
        a.Path = Db.Path();
        b.Path = Db.Path();
        GCfcDatabases() = {a, b};
        GCfcBaseDefault() = 2;
        T_Login::ConectarBase = [this](const TCfcDatabase &, const QString &) -> FbConnection & { return Conn; };
        TPF_Interface::ExibirMensagem = [this](QWidget *, const QString &, const QString &m, bool) { mensagens << m; };
    }
    void TearDown() override
    {
        T_Login::ConectarBase = nullptr;
        TPF_Interface::ExibirMensagem = nullptr;
        Conn.Close();
    }

    TestDatabase Db;
    FbConnection Conn;
    QStringList mensagens;
};

TEST_F(TfLoginTest, OffersTheBasesWithTheDefaultOneChosen)
{
    TfLogin form;
    ASSERT_EQ(form.cbBase()->count(), 2);
    EXPECT_EQ(form.cbBase()->itemText(0), QStringLiteral("Matriz"));
    EXPECT_EQ(form.cbBase()->itemText(1), QStringLiteral("BASE_02")); // no alias: the section's name
    EXPECT_EQ(form.cbBase()->currentIndex(), 1);
    EXPECT_EQ(form.edSenha()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("btnEntrar"))->text(), QStringLiteral("Entrar"));
}

TEST_F(TfLoginTest, AWrongPasswordShowsTheMessageAndKeepsTheFormOpen)
{
    TfLogin form;
    form.show();
    form.edUsuario()->setText(QStringLiteral("admin"));
    form.edSenha()->setText(QStringLiteral("errada"));
    QTest::mouseClick(form.btnEntrar(), Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Usuário ou senha inválidos!")});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(form.edSenha()->text().isEmpty());

    form.edSenha()->setText(QStringLiteral("quillon"));
    QTest::mouseClick(form.btnEntrar(), Qt::LeftButton);
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
    EXPECT_EQ(TDadosGerais::Instance()->IndexBase, 1);
}

TEST_F(TfLoginTest, TheInstalledFormAnswersTheLoginAndCancelGivesUp)
{
    TfLogin::Instalar();
    QTimer::singleShot(0, [] {
        auto *form = dynamic_cast<TfLogin *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->btnCancelar()->click();
    });
    EXPECT_FALSE(T_Login::MostrarFormLogin());

    QTimer::singleShot(0, [] {
        auto *form = dynamic_cast<TfLogin *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->edUsuario()->setText(QStringLiteral("Admin"));
        form->edSenha()->setText(QStringLiteral("quillon"));
        form->btnEntrar()->click();
    });
    EXPECT_TRUE(T_Login::MostrarFormLogin());
    T_Login::MostrarFormLogin = nullptr;
}

} // namespace
