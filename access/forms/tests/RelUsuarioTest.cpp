// The user list, the badges and their code confirmation, checked as the rows
// and values handed to the viewer, plus rendered PDFs.

#include "access/TCode128.h"
#include "access/TOtr_Usuario.h"
#include "access/forms/TDMRel_Usuario.h"
#include "access/forms/TDMRel_UsuarioCartaoCodigo.h"
#include "access/forms/TfCad_Usuario.h"
#include "access/forms/TfOtr_GerarCracha.h"
#include "access/tests/DireitosTeste.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

TEST(Code128, PatternsAreElevenModulesAndDistinct)
{
    QSet<QString> vistos;
    for (int v = 0; v < 106; ++v) {
        const QString p = QString::fromLatin1(TCode128::Padrao(v));
        int soma = 0;
        for (QChar c : p)
            soma += c.digitValue();
        EXPECT_EQ(soma, 11) << v;
        vistos.insert(p);
    }
    EXPECT_EQ(vistos.size(), 106);
}

TEST(Code128, DigitsGoInSetCAndOtherTextInSetB)
{
    struct Caso
    {
        const char *texto;
        QList<int> simbolos;
    } casos[] = {
        {"12", {105, 12, (105 + 12) % 103}},
        {"123", {105, 12, 100, 19, (105 + 12 + 100 * 2 + 19 * 3) % 103}},
        {"A'B", {104, 33, 7, 34, (104 + 33 + 7 * 2 + 34 * 3) % 103}},
        {"", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TCode128::Simbolos(QString::fromLatin1(c.texto)), c.simbolos) << c.texto;
}

class RelUsuario : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Usuario(1, QStringLiteral("ZECA"), 1);
        Usuario(2, QStringLiteral("ANA"), 0);
        Usuario(3, QStringLiteral("BETO"), 0);
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO) values (4, 'CARLA', 0, 0)"));
        Exec(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = 3"));
        Exec(QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (1, 'CAIXA')"));
        Exec(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (1, 1002, 1)"));
        Exec(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE) values (1, 1002, 0, "
                            "'3333-4444')"));
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        d.MessageBox = [this](const QString &m, const QString &, int) {
            mensagens << m;
            return TDialogosMensagem::IDYES;
        };
        TPF_Interface::Inicializar();
    }
    void TearDown() override
    {
        TDialogosMensagem::Atuais() = antigos;
        DireitosTeste::TearDown();
    }
    static QString Ids(const QList<TLinhaRelUsuario> &linhas)
    {
        QStringList r;
        for (const auto &l : linhas)
            r << QString::number(l.ID);
        return r.join(u' ');
    }
    TDialogosMensagem antigos;
    QStringList mensagens;
};

TEST_F(RelUsuario, StatusAndOrderChooseTheRows)
{
    TDMRel_Usuario rel(BD);
    struct Caso
    {
        int status, ordem;
        const char *ids;
    } casos[] = {{0, 0, "1 2 4"}, {1, 0, "3"}, {2, 0, "1 2 3 4"}, {2, 1, "2 3 4 1"}};
    for (const Caso &c : casos) {
        rel.Status = c.status;
        rel.Ordem = c.ordem;
        EXPECT_EQ(Ids(rel.Linhas()), QString::fromLatin1(c.ids)) << c.status << '/' << c.ordem;
    }
    rel.Status = 2;
    rel.Ordem = 0;
    const auto linhas = rel.Linhas();
    EXPECT_EQ(linhas.at(1).Nome, QStringLiteral("ANA"));
    EXPECT_EQ(linhas.at(1).Fone, QStringLiteral("3333-4444"));
    EXPECT_EQ(linhas.at(1).IDCadastro.toInt(), 1002);
}

TEST_F(RelUsuario, AUserWithoutEmployeeBetweenTwoEmployeesMakesThreeGroups)
{
    Exec(QStringLiteral("update SYS_USUARIO set ID = 5 where ID = 3"));
    TDMRel_Usuario rel(BD);
    rel.Status = 2;
    QStringList grupos;
    for (const auto &g : TDMRel_Usuario::Grupos(rel.Linhas()))
        grupos << g.first + u'(' + QString::number(g.second.size()) + u')';
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("Funcionário(2)"), QStringLiteral("Sem Referência(1)"),
                                   QStringLiteral("Funcionário(1)")}));
    QTemporaryDir pasta;
    const QString pdf = rel.GerarArquivo(pasta.path());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// The plain code used to be spliced into the statement as a quoted constant;
// a quote in it broke the badge. It now reaches the badge as data.
TEST_F(RelUsuario, ASingleBadgeCarriesItsCodeAsData)
{
    TDMRel_UsuarioCartaoCodigo rel(BD);
    rel.Usuario = 2;
    rel.CodigoValidacao = QStringLiteral("A'B");
    const auto crachas = rel.Linhas();
    ASSERT_EQ(crachas.size(), 1);
    EXPECT_EQ(crachas.first().NEW_CODIGO_VALIDACAO, QStringLiteral("A'B"));
    EXPECT_EQ(crachas.first().LKP_CADASTRO, QStringLiteral("ANA"));
    EXPECT_EQ(crachas.first().LKP_DEPARTAMENTO, QStringLiteral("CAIXA"));
    rel.Usuario = 4; // no employee: the user's name, no function
    const auto semFuncionario = rel.Linhas();
    EXPECT_EQ(semFuncionario.first().LKP_CADASTRO, QStringLiteral("CARLA"));
    EXPECT_TRUE(semFuncionario.first().LKP_DEPARTAMENTO.isEmpty());
    QTemporaryDir pasta;
    EXPECT_GT(QFileInfo(rel.GerarArquivo(pasta.path())).size(), 0);
}

TEST_F(RelUsuario, AllBadgesTakeTheirCodesFromTheTableAndMissingOnesAreEmpty)
{
    TDMRel_UsuarioCartaoCodigo rel(BD);
    rel.CodigosValidacao = {{1, QStringLiteral("111")}, {2, QStringLiteral("222")}};
    QStringList r;
    for (const TCracha &c : rel.LinhasTodos())
        r << QString::number(c.ID) + u':' + c.NEW_CODIGO_VALIDACAO;
    EXPECT_EQ(r, (QStringList{QStringLiteral("1:111"), QStringLiteral("2:222"), QStringLiteral("4:")}));
    QTemporaryDir pasta;
    EXPECT_GT(QFileInfo(rel.GerarArquivoTodos(pasta.path())).size(), 0);
}

TEST_F(RelUsuario, TheConfirmationTakesLowerCaseAsUpperAndRefusesAWrongCode)
{
    TfOtr_GerarCracha dialogo;
    dialogo.FCodigo = TOtr_Usuario::HashCodigo(QStringLiteral("AB12"));
    auto *codigo = dialogo.findChild<QLineEdit *>(QStringLiteral("Ed_Codigo"));
    auto *confirmar = dialogo.findChild<QAbstractButton *>(QStringLiteral("Btn_Confirmar"));
    codigo->setText(QStringLiteral("AB13"));
    QTest::mouseClick(confirmar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Código invalido!")});
    EXPECT_EQ(dialogo.result(), 0);
    dialogo.SetInfo(QStringLiteral("ab12"));
    QTest::mouseClick(confirmar, Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialogo.GetInfo().Codigo, QStringLiteral("AB12"));
}

class RegTodosCrachas : public RelUsuario
{
protected:
    void SetUp() override
    {
        RelUsuario::SetUp();
        imprime = TfCad_Usuario::ImprimeTodos();
        TfCad_Usuario::ImprimeTodos() = [this](const QHash<int, QString> &c) { impressos = c; ++impressoes; };
        form = std::make_unique<TfCad_Usuario>(nullptr, BD);
    }
    void TearDown() override
    {
        form.reset();
        TfCad_Usuario::ImprimeTodos() = imprime;
        RelUsuario::TearDown();
    }
    QVariant Codigo(int id)
    {
        return BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                             QStringLiteral("NEW_CODIGO_VALIDACAO"), QString(), nullptr, false);
    }
    TfCad_Usuario::TImprimeTodos imprime;
    QHash<int, QString> impressos;
    int impressoes = 0;
    std::unique_ptr<TfCad_Usuario> form;
};

TEST_F(RegTodosCrachas, EveryActiveUserGetsANewCodePrintedAndStoredAsItsHash)
{
    Exec(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = 4"));
    form->Btn_RegTodosCrachasClick();
    ASSERT_EQ(impressoes, 1);
    QList<int> ids = impressos.keys();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{1, 2}));
    for (int id : ids)
        EXPECT_EQ(Codigo(id).toString(), TOtr_Usuario::HashCodigo(impressos.value(id))) << id;
}

// A failure half-way used to leave earlier users with new codes stored only
// as hashes and no badge printed. Now every code rolls back and nothing prints.
TEST_F(RegTodosCrachas, AFailureHalfWayKeepsEveryOldCode)
{
    Exec(QStringLiteral("update SYS_USUARIO set NEW_CODIGO_VALIDACAO = 'ANTIGO' || ID"));
    Exec(QStringLiteral("create exception E_RECUSA 'RECUSADO'"));
    Exec(QStringLiteral("create trigger T_RECUSA for SYS_USUARIO before update as begin if (new.ID = 2) then "
                        "exception E_RECUSA; end"));
    EXPECT_THROW(form->Btn_RegTodosCrachasClick(), TExceptionValidacao);
    try {
        form->Btn_RegTodosCrachasClick();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(ExceptionMessage(e),
                  QStringLiteral("Não foi possível gerar o crachá ID 2. Verifique as configurações do Cadastro de "
                                 "Usuário!"));
    }
    EXPECT_EQ(impressoes, 0);
    EXPECT_EQ(Codigo(1).toString(), QStringLiteral("ANTIGO1"));
}

} // namespace
