// The user registry screen driven as a clerk does, on a real database.

#include "access/forms/TfCad_Usuario.h"

#include "access/TCad_Usuario.h"
#include "access/TCns_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "platform/widgets/TGroupBoxDinamico.h"
#include "access/tests/DireitosTeste.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsQuery.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

class CadUsuarioTela : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Usuario(1, QStringLiteral("ADM"), 1);
        Usuario(5, QStringLiteral("CAIXA"), 0);
        Usuario(15, QStringLiteral("BALCAO"), 0);
        Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (2000, 'NOVO', "
                            "'S', 0)"));
        Exec(QStringLiteral("set generator GEN_SYS_USUARIO to 100"));
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &m, const QString &) { mensagens << m; };
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        d.MessageBox = [this](const QString &m, const QString &, int) {
            mensagens << m;
            return TDialogosMensagem::IDYES;
        };
        imprime = TfCad_Usuario::ImprimeCracha();
        TfCad_Usuario::ImprimeCracha() = [this](int id, const QString &codigo) {
            impressos << QString::number(id) + u':' + codigo;
        };
        tipoLogado = TDadosGerais::Instance()->UsuarioAtual()->Tipo;
        TPF_Interface::Inicializar();
        form = std::make_unique<TfCad_Usuario>(nullptr, BD);
    }
    void TearDown() override
    {
        if (form && form->Cadastro()->DtSet()->Active() &&
            form->Cadastro()->DtSet()->State() != TDataSetState::dsBrowse)
            form->Cadastro()->Cancelar();
        form.reset();
        TDadosGerais::Instance()->UsuarioAtual()->Tipo = tipoLogado;
        TfCad_Usuario::ImprimeCracha() = imprime;
        TDialogosMensagem::Atuais() = antigos;
        DireitosTeste::TearDown();
    }
    QAbstractButton *Botao(const char *nome)
    {
        return form->findChild<QAbstractButton *>(QString::fromLatin1(nome));
    }
    void Clicar(const char *botao)
    {
        auto *b = Botao(botao);
        ASSERT_TRUE(b && b->isEnabled()) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QLineEdit *Edit(const char *nome) { return form->findChild<QLineEdit *>(QString::fromLatin1(nome)); }
    QString Pagina() const
    {
        auto *p = form->findChild<QTabWidget *>(QStringLiteral("Pgc_Cadastro"));
        return p->tabText(p->currentIndex());
    }
    void Selecionar(int id)
    {
        Edit("Ed_Codigo")->setText(QString::number(id));
        Clicar("Btn_Pesquisar");
    }
    QVariant Coluna(int id, const char *coluna)
    {
        return BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QString::fromLatin1(coluna),
                             QString(), nullptr, false);
    }
    void NovoUsuario(const QString &senha, const QString &confirmacao)
    {
        mensagens.clear();
        Clicar("Btn_Novo");
        Edit("DBEd_Nome")->setText(QStringLiteral("NOVO"));
        form->Cadastro()->DtSet()->FieldByName(QStringLiteral("NOME"))->SetText(QStringLiteral("NOVO"));
        form->Cadastro()->DtSet()->FieldByName(QStringLiteral("FK_FUNCIONARIO"))->SetValue(2000);
        Edit("Ed_Senha")->setText(senha);
        Edit("Ed_Confirmacao")->setText(confirmacao);
        Clicar("Btn_Gravar");
    }

    TDialogosMensagem antigos;
    TfCad_Usuario::TImprimeCracha imprime;
    TUsuarioTipo tipoLogado{};
    QStringList mensagens, impressos;
    std::unique_ptr<TfCad_Usuario> form;
};

TEST_F(CadUsuarioTela, ANewUsersPasswordFollowsTheRules)
{
    const QString tamanho = QStringLiteral("Senha deve possuir entre 6 a 30 caracteres.\rPor favor, verifique.");
    struct Caso
    {
        QString senha, confirmacao, mensagem;
    } casos[] = {
        {QStringLiteral("ABCDEF"), QStringLiteral("ABCDEG"),
         QStringLiteral("A Senha e a Confirmação devem ser iguais.\rPor favor, verifique.")},
        {QStringLiteral("AAAAAA"), QStringLiteral("AAAAAA"),
         QStringLiteral("Os caracteres da senha não podem ser todos iguais.\rPor favor, verifique.")},
        {QStringLiteral("   ABC   "), QStringLiteral("   ABC   "), tamanho},
        {QString(31, u'X').replace(0, 1, u'A'), QString(31, u'X').replace(0, 1, u'A'), tamanho},
    };
    for (const Caso &c : casos) {
        NovoUsuario(c.senha, c.confirmacao);
        EXPECT_EQ(mensagens.value(0), c.mensagem) << c.senha.toStdString();
        EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsInsert);
        Clicar("Btn_Cancelar");
    }
    const QString trinta = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    NovoUsuario(trinta, trinta);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
    EXPECT_EQ(Coluna(101, "NEW_SENHA").toString(),
              TOtr_Usuario::HashSenha(trinta, Coluna(101, "NEW_SALT").toString()));
}

TEST_F(CadUsuarioTela, OnlyAnAdministratorResetsAPassword)
{
    Selecionar(5);
    const QVariant antes = Coluna(5, "NEW_SENHA");
    TDadosGerais::Instance()->UsuarioAtual()->Tipo = TUsuarioTipo::UsTp_Usuario;
    Clicar("Btn_ResetarSenha");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Acesso restrito !")});
    EXPECT_EQ(Coluna(5, "NEW_SENHA"), antes);

    mensagens.clear();
    TDadosGerais::Instance()->UsuarioAtual()->Tipo = TUsuarioTipo::UsTp_Administrador;
    Clicar("Btn_ResetarSenha");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("A senha foi resetada para 580264 !")});
    EXPECT_EQ(Coluna(5, "NEW_SENHA").toString(),
              TOtr_Usuario::HashSenha(QStringLiteral("580264"), Coluna(5, "NEW_SALT").toString()));
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsBrowse);
}

// A failing reset used to be reported as a missing employee; it now cancels
// and shows its own cause.
TEST_F(CadUsuarioTela, AFailedResetShowsItsOwnCause)
{
    TDadosGerais::Instance()->UsuarioAtual()->Tipo = TUsuarioTipo::UsTp_Administrador;
    Selecionar(5);
    // The database refuses the write.
    Exec(QStringLiteral("create exception E_RECUSA 'GRAVACAO RECUSADA'"));
    Exec(QStringLiteral("create trigger T_RECUSA for SYS_USUARIO before update as begin exception E_RECUSA; end"));
    const QVariant antes = Coluna(5, "NEW_SENHA");
    Clicar("Btn_ResetarSenha");
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join(u'|').toStdString();
    EXPECT_TRUE(mensagens.first().contains(QStringLiteral("GRAVACAO RECUSADA"))) << mensagens.first().toStdString();
    EXPECT_EQ(Coluna(5, "NEW_SENHA"), antes);
    EXPECT_EQ(form->Cadastro()->DtSet()->State(), TDataSetState::dsBrowse);
}

TEST_F(CadUsuarioTela, TheSecondGeneratedCodeIsPrintedAndSavedAsItsHash)
{
    Selecionar(5);
    Clicar("Btn_Editar");
    Clicar("Btn_GerarCodigo");
    const QString primeiro = form->Cadastro()->DtSet()->FieldByName(QStringLiteral("NEW_CODIGO_VALIDACAO"))->AsString();
    Clicar("Btn_GerarCodigo");
    const QString segundo = form->Cadastro()->DtSet()->FieldByName(QStringLiteral("NEW_CODIGO_VALIDACAO"))->AsString();
    EXPECT_NE(primeiro, segundo);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,32}$")).match(segundo).hasMatch()) << segundo.toStdString();
    Clicar("Btn_GerarCracha");
    EXPECT_EQ(impressos, QStringList{QStringLiteral("5:") + segundo});
    Clicar("Btn_Gravar"); // asked whether to print again: yes
    EXPECT_EQ(impressos.size(), 2);
    EXPECT_EQ(Coluna(5, "NEW_CODIGO_VALIDACAO").toString(), TOtr_Usuario::HashCodigo(segundo));
}

TEST_F(CadUsuarioTela, TheGridShowsTheStatusByName)
{
    Selecionar(5);
    EXPECT_EQ(form->Consulta()->DtSet()->FieldByName(QStringLiteral("STATUS"))->DisplayText(), QStringLiteral("Ativo"));
}

TEST_F(CadUsuarioTela, ASingleTermThatIsACodeOpensThatUser)
{
    Edit("Ed_Consulta")->setText(QStringLiteral("5"));
    Clicar("Btn_PesquisarSimplificada");
    EXPECT_EQ(Pagina(), QStringLiteral("Principal"));
    EXPECT_EQ(form->Cadastro()->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger(), 5);
}

TEST_F(CadUsuarioTela, AdministratorEmptiesAndLocksTheProfile)
{
    Exec(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (1, 'P')"));
    Exec(QStringLiteral("update SYS_USUARIO set FK_USUARIO_PERFIL = 1 where ID = 5"));
    Selecionar(5);
    Clicar("Btn_Editar");
    auto *tipo = form->findChild<QComboBox *>(QStringLiteral("DBCbx_Tipo"));
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    EXPECT_TRUE(form->Cadastro()->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->IsNull());
    EXPECT_FALSE(Edit("DBEd_Perfil")->isEnabled());
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    EXPECT_TRUE(Edit("DBEd_Perfil")->isEnabled());
}

TEST_F(CadUsuarioTela, OpeningOnePanelClosesTheOtherAndIsRemembered)
{
    auto *avancada = form->findChild<TGroupBoxDinamico *>(QStringLiteral("Gbx_PesquisaAvancada"));
    auto *simplificada = form->findChild<TGroupBoxDinamico *>(QStringLiteral("Gbx_PesquisaSimplificada"));
    EXPECT_TRUE(simplificada->Aberto());
    EXPECT_FALSE(avancada->Aberto());
    EXPECT_EQ(avancada->title(), QStringLiteral(" + Pesquisa Avançada"));
    avancada->SetAberto(true);
    EXPECT_FALSE(simplificada->Aberto());
    EXPECT_EQ(avancada->title(), QStringLiteral(" - Pesquisa Avançada"));
}

TEST_F(CadUsuarioTela, IsRegisteredUnderItsClassName)
{
    TfCad_Usuario::Registrar();
    EXPECT_TRUE(TRegistroForms::Registrada(QStringLiteral("TfCad_Usuario")));
}

TEST_F(CadUsuarioTela, GrabsAPictureWhenAskedTo)
{
    const QByteArray pasta = qgetenv("QS_GRAB_DIR");
    if (pasta.isEmpty())
        GTEST_SKIP();
    form->resize(900, 560);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/TfCad_Usuario_Consulta.png"));
    Selecionar(5);
    Clicar("Btn_Editar");
    form->grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/TfCad_Usuario.png"));
}

} // namespace
