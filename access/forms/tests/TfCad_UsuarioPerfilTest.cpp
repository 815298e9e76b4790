#include "access/forms/TfCad_UsuarioPerfil.h"

#include "access/TCad_UsuarioPerfil.h"
#include "access/TCns_UsuarioPerfil.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsQuery.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

class CadPerfil : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (int id : {3, 5, 7, 17})
            BD->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (?, ?)"),
                           {id, QStringLiteral("PERFIL %1").arg(id == 17 ? QStringLiteral("CAIXA") : QString::number(id))});
        BD->ExecuteSQL(nullptr, QStringLiteral("set generator GEN_SYS_USUARIO_PERFIL to 100"));
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &m, const QString &) { mensagens << m; };
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        d.MessageBox = [this](const QString &m, const QString &, int) {
            mensagens << m;
            return TDialogosMensagem::IDYES;
        };
        TPF_Interface::Inicializar();
        form = std::make_unique<TfCad_UsuarioPerfil>(nullptr, BD);
    }
    void TearDown() override
    {
        form.reset();
        TDialogosMensagem::Atuais() = antigos;
        DatabaseTest::TearDown();
    }
    void Clicar(const char *botao)
    {
        auto *b = form->findChild<QAbstractButton *>(QString::fromLatin1(botao));
        ASSERT_TRUE(b && b->isEnabled()) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QLineEdit *Edit(const char *nome) { return form->findChild<QLineEdit *>(QString::fromLatin1(nome)); }
    void Pesquisar(const QString &texto)
    {
        Edit("Ed_Pesquisa")->setText(texto);
        Clicar("Btn_Pesquisar");
    }
    QString Pagina() const
    {
        auto *p = form->findChild<QTabWidget *>(QStringLiteral("Pgc_Cadastro"));
        return p->tabText(p->currentIndex());
    }
    // The codes the search grid lists, "" when the search is closed.
    QString Listados()
    {
        TAbsQuery *q = form->Consulta()->DtSet();
        if (!q->Active())
            return QStringLiteral("fechada");
        QStringList ids;
        for (q->First(); !q->Eof(); q->Next())
            ids << q->FieldByName(QStringLiteral("ID"))->AsString();
        return ids.join(u' ');
    }
    QVariant Descricao(int id)
    {
        return BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO_PERFIL"), QStringLiteral("DESCRICAO"),
                             QString(), nullptr, false);
    }
    void Digitar(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

    TDialogosMensagem antigos;
    QStringList mensagens;
    std::unique_ptr<TfCad_UsuarioPerfil> form;
};

TEST_F(CadPerfil, ANewProfileNeedsADescriptionAndIsListedAfterItsSave)
{
    Clicar("Btn_Novo");
    EXPECT_EQ(Pagina(), QStringLiteral("Principal"));
    EXPECT_FALSE(form->findChild<QAbstractButton *>(QStringLiteral("Btn_Excluir"))->isEnabled());
    EXPECT_FALSE(form->FormCloseQuery());
    Clicar("Btn_Gravar");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Digite uma descrição para o Perfil de Usuário")});
    EXPECT_TRUE(Descricao(101).isNull());
    // Still editing: the user corrects it and saves.
    Digitar(Edit("DBEd_Descricao"), QStringLiteral("estoquista"));
    Clicar("Btn_Gravar");
    EXPECT_EQ(Descricao(101).toString(), QStringLiteral("ESTOQUISTA"));
    EXPECT_EQ(Pagina(), QStringLiteral("Consulta"));
    EXPECT_EQ(Listados(), QStringLiteral("101"));
    EXPECT_TRUE(form->FormCloseQuery());
    // A simplified search ignores the code the save left behind.
    Pesquisar(QStringLiteral("PERFIL"));
    EXPECT_EQ(Listados(), QStringLiteral("3 5 7 17"));
}

TEST_F(CadPerfil, SearchTermsAreBoundAndAnEmptyBoxRepeatsTheLastSearch)
{
    struct Caso
    {
        QString texto, esperado;
    } casos[] = {
        {QStringLiteral("CAIXA"), QStringLiteral("17")},
        {QStringLiteral("3, 5"), QStringLiteral("3 5")},
        {QStringLiteral("3 OU CAIXA"), QStringLiteral("3 17")},
        {QStringLiteral("D'AVILA"), QString()},
        {QStringLiteral("x' or 1=1 --"), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        Pesquisar(c.texto);
        EXPECT_EQ(Listados(), c.esperado);
        EXPECT_EQ(Pagina(), QStringLiteral("Consulta"));
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
    Pesquisar(QStringLiteral("CAIXA"));
    Pesquisar(QString());
    EXPECT_EQ(Listados(), QStringLiteral("17"));
    Clicar("Btn_LimparPesquisa");
    EXPECT_EQ(Listados(), QStringLiteral("fechada"));
    EXPECT_EQ(Edit("Ed_Pesquisa")->text(), QString());
}

TEST_F(CadPerfil, ASingleCodeOpensThatProfile)
{
    Pesquisar(QStringLiteral("7"));
    EXPECT_EQ(Pagina(), QStringLiteral("Principal"));
    EXPECT_EQ(Edit("DBEd_ID")->text(), QStringLiteral("7"));
    EXPECT_EQ(Edit("DBEd_Descricao")->text(), QStringLiteral("PERFIL 7"));
    // "17" also contains 7, but the single term names profile 7 first.
    EXPECT_EQ(Listados(), QStringLiteral("7 17"));
}

TEST_F(CadPerfil, EditAndCancelGiveTheRecordBack)
{
    QVariant tipo;
    form->getRegistro(5, tipo);
    EXPECT_EQ(Pagina(), QStringLiteral("Principal"));
    Clicar("Btn_Editar");
    Digitar(Edit("DBEd_Descricao"), QStringLiteral("OUTRO"));
    EXPECT_THROW(form->getRegistro(3, tipo), TExceptionValidacao);
    Clicar("Btn_Cancelar");
    EXPECT_EQ(Pagina(), QStringLiteral("Consulta"));
    EXPECT_EQ(Descricao(5).toString(), QStringLiteral("PERFIL 5"));
    EXPECT_EQ(form->Cadastro()->DtSet()->FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("PERFIL 5"));
}

TEST_F(CadPerfil, DeleteRemovesTheProfileOrTellsItCouldNot)
{
    Pesquisar(QStringLiteral("5"));
    Clicar("Btn_Excluir");
    EXPECT_TRUE(Descricao(5).isNull());
    EXPECT_EQ(Pagina(), QStringLiteral("Consulta"));
    EXPECT_EQ(Listados(), QStringLiteral("fechada"));

    BD->ExecuteSQL(nullptr, QStringLiteral("create exception E_TESTE 'em uso'"));
    BD->ExecuteSQL(nullptr, QStringLiteral("create trigger T_TESTE for SYS_USUARIO_PERFIL before delete as "
                                           "begin exception E_TESTE; end"));
    mensagens.clear();
    Pesquisar(QStringLiteral("3"));
    Clicar("Btn_Excluir");
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_EQ(mensagens.last(), QStringLiteral("Não foi possível excluir o Perfil de Usuário"));
    EXPECT_EQ(Descricao(3).toString(), QStringLiteral("PERFIL 3"));
    EXPECT_EQ(Pagina(), QStringLiteral("Consulta"));
    EXPECT_TRUE(form->FormCloseQuery());
}

TEST_F(CadPerfil, EnterInTheBoxSearchesAndF4ClearsTheSearch)
{
    form->show();
    QLineEdit *caixa = Edit("Ed_Pesquisa");
    caixa->setFocus();
    caixa->setText(QStringLiteral("CAIXA"));
    QTest::keyClick(caixa, Qt::Key_Return);
    EXPECT_EQ(Listados(), QStringLiteral("17"));
    QTest::keyClick(caixa, Qt::Key_F4);
    EXPECT_EQ(Listados(), QStringLiteral("fechada"));
    EXPECT_EQ(caixa->text(), QString());
    QTest::keyClick(caixa, Qt::Key_F2);
    EXPECT_EQ(Pagina(), QStringLiteral("Principal"));
    EXPECT_FALSE(form->FormCloseQuery());
}

TEST_F(CadPerfil, TheScreenIsRegisteredByItsClassName)
{
    TfCad_UsuarioPerfil::Registrar();
    EXPECT_TRUE(TRegistroForms::Registrada(QStringLiteral("TfCad_UsuarioPerfil")));
}

} // namespace
