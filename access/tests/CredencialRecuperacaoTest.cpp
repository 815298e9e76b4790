#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_Usuario.h"
#include "access/TRegrasSenha.h"
#include "access/T_EMail.h"
#include "access/T_Login.h"
#include "access/T_RecuperaSenha.h"

#include "core/data/TBaseDadosCEP.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Criptografia.h"

#include "tests/support/DatabaseTest.h"

#include "ServidorSmtpFalso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Records what would have been sent; fails when told to.
struct CaixaFalsa
{
    QMutex trava;
    QList<TMensagem> enviadas;
    QList<TEMailConfig> contas;
    QString falha;
};

class EnviadorFalso : public IEnviadorEmail
{
public:
    explicit EnviadorFalso(std::shared_ptr<CaixaFalsa> pCaixa) : FCaixa(std::move(pCaixa)) {}
    void Enviar(const TEMailConfig &pConfig, const TMensagem &pMensagem) override
    {
        QMutexLocker l(&FCaixa->trava);
        if (!FCaixa->falha.isEmpty())
            throw TExceptionErroInterno(FCaixa->falha);
        FCaixa->contas.append(pConfig);
        FCaixa->enviadas.append(pMensagem);
    }

private:
    std::shared_ptr<CaixaFalsa> FCaixa;
};

class AcessoDb : public DatabaseTest
{
public:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path());
        TCfcDatabase base;
        base.Alias = QStringLiteral("Matriz");
        base.Path = Db->Path();
        GCfcDatabases() = {base};
        GCfcBaseDefault() = 1;
        *TDadosGerais::Instance()->UsuarioAtual() = TUsuarioVO();
        GCoresSistema() = TCoresSistema();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("CADASTRO"));

        ambienteAntigo = TLoginCredencialAutomatica::Ambiente();
        TLoginCredencialAutomatica::TAmbiente &a = TLoginCredencialAutomatica::Ambiente();
        a.Sistema = [this] { return sistema; };
        a.NomePC = [] { return QStringLiteral("CAIXA-01"); };
        a.UsuarioPC = [] { return QStringLiteral("joao"); };
        a.Hoje = [this] { return hoje; };
        a.Chave = [] { return QStringLiteral("chave-de-teste-da-credencial-32b"); };
        a.Registro = std::make_shared<TRegistroCredencialArquivo>(pasta.filePath(QStringLiteral("usuario/Login.ini")));

        caixa = std::make_shared<CaixaFalsa>();
        T_EMail::FabricaEnviador = [c = caixa] { return std::make_unique<EnviadorFalso>(c); };
    }
    void TearDown() override
    {
        EXPECT_TRUE(T_EMail::AguardarEnvios(30000));
        QCoreApplication::processEvents();
        T_EMail::FabricaEnviador = nullptr;
        TLoginCredencialAutomatica::Ambiente() = ambienteAntigo;
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        TBaseDadosPadrao::BD()->Desconectar();
        TBaseDadosCEP::BD()->Desconectar();
        GCfcDatabases().clear();
        GCoresSistema() = TCoresSistema();
        SetPathSistema(pastaAntiga);
        DatabaseTest::TearDown();
    }

    void Exec(const QString &sql, const QVariantList &params = {}) { BD->ExecuteSQL(nullptr, sql, params); }
    QVariant Coluna(int id, const QString &coluna)
    {
        return BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), coluna, QString(), nullptr, false);
    }
    void Usuario(int id, const QString &nome, const QString &senha, const QString &codigo = QString(), int status = 0,
                 const QVariant &funcionario = QVariant(), const QVariant &salt = TPF_Criptografia::GerarSalt())
    {
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, "
                            "NEW_CODIGO_VALIDACAO, FK_FUNCIONARIO) values (?, ?, ?, 0, 1, ?, ?, ?, ?)"),
             {id, nome, status, salt, salt.isNull() ? QVariant() : TOtr_Usuario::HashSenha(senha, salt.toString()),
              codigo.isEmpty() ? QVariant() : QVariant(TOtr_Usuario::HashCodigo(codigo)), funcionario});
    }
    void Pessoa(int id, const QVariant &email, const QString &cpf = QString())
    {
        Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL, CNPJ_CPF) values (?, 'FULANO', ?, ?)"),
             {id, email, cpf.isEmpty() ? QVariant() : QVariant(cpf)});
    }
    bool Entrar(const QString &usuario, const QString &senha)
    {
        TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
        u->ID = 0;
        u->Nome = usuario;
        u->Senha = senha;
        u->Codigo.clear();
        const bool ok = T_Login::Login(TLoginTipoPass::TpPass_User, TLoginTipo::LgnTabela, usuario, senha, 0);
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        return ok;
    }
    bool LoginAuto(const QString &alias = QStringLiteral("Matriz"))
    {
        const bool ok = TLoginCredencialAutomatica::LoginAuto(alias, 0);
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        return ok;
    }
    // Waits for the e-mail thread and delivers its events.
    void AguardarEmail()
    {
        ASSERT_TRUE(T_EMail::AguardarEnvios(30000));
        QCoreApplication::processEvents();
    }
    QString CodigoEnviado()
    {
        QMutexLocker l(&caixa->trava);
        if (caixa->enviadas.isEmpty())
            return {};
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("font-weight:bold;color:#212529;\">(\\d+)<")).match(caixa->enviadas.last().Corpo);
        return m.captured(1);
    }
    QString Arquivo() const { return TLoginCredencialAutomatica::CaminhoCredencial(); }

    QTemporaryDir pasta;
    QString pastaAntiga;
    QString sistema = QStringLiteral("Quillon Server");
    QDate hoje = QDate(2026, 3, 10);
    TLoginCredencialAutomatica::TAmbiente ambienteAntigo;
    std::shared_ptr<CaixaFalsa> caixa;
};

// ------------------------------------------------------- remembered login

TEST_F(AcessoDb, ARememberedLoginIsUsedForThirtyDaysAndDeletedAfter)
{
    Usuario(1, QStringLiteral("ADMIN"), QStringLiteral("QUILLON"));
    const struct
    {
        int dias;
        bool usado;
    } casos[] = {{0, true}, {30, true}, {31, false}};
    for (const auto &c : casos) {
        const QDate salvo = hoje;
        ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("ADMIN"),
                                                       QStringLiteral("QUILLON"), TLoginTipoPass::TpPass_User));
        hoje = salvo.addDays(c.dias);
        *TDadosGerais::Instance()->UsuarioAtual() = TUsuarioVO();
        EXPECT_EQ(LoginAuto(), c.usado) << c.dias;
        EXPECT_EQ(TLoginCredencialAutomatica::CredencialExiste(), c.usado) << c.dias;
        if (c.usado)
            EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 1);
        hoje = salvo;
    }
}

TEST_F(AcessoDb, ACredentialThatDoesNotFitIsDeletedWithoutLoggingIn)
{
    Usuario(1, QStringLiteral("ADMIN"), QStringLiteral("QUILLON"));
    const struct
    {
        const char *caso;
        std::function<void(AcessoDb &)> muda;
        QString alias;
    } casos[] = {
        {"another base", [](AcessoDb &) {}, QStringLiteral("Filial")},
        {"another identifier", [](AcessoDb &t) {
             TLoginCredencialAutomatica::Ambiente().Registro->Gravar(t.sistema, QStringLiteral("UUID"),
                                                                     TPF_Criptografia::CriptografarAES256(
                                                                         QStringLiteral("{OUTRO}"),
                                                                         QStringLiteral("chave-de-teste-da-credencial-32b")));
         }, QStringLiteral("Matriz")},
        {"another computer user", [](AcessoDb &) {
             TLoginCredencialAutomatica::Ambiente().UsuarioPC = [] { return QStringLiteral("maria"); };
         }, QStringLiteral("Matriz")},
        {"a password changed since", [](AcessoDb &t) {
             t.Exec(QStringLiteral("update SYS_USUARIO set NEW_SENHA = 'x' where ID = 1"));
         }, QStringLiteral("matriz")},
    };
    for (const auto &c : casos) {
        ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("ADMIN"),
                                                       QStringLiteral("QUILLON"), TLoginTipoPass::TpPass_User));
        c.muda(*this);
        EXPECT_FALSE(LoginAuto(c.alias)) << c.caso;
        EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste()) << c.caso;
        EXPECT_FALSE(QFile::exists(Arquivo())) << c.caso;
        TLoginCredencialAutomatica::Ambiente().UsuarioPC = [] { return QStringLiteral("joao"); };
    }
}

TEST_F(AcessoDb, AnAccessCodeCredentialLogsInByCode)
{
    Usuario(4, QStringLiteral("CAIXA"), QStringLiteral("SENHA1"), QStringLiteral("C0D1GO"));
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("C0D1GO"),
                                                   QStringLiteral("C0D1GO"), TLoginTipoPass::TpPassCodigo));
    ASSERT_TRUE(LoginAuto());
    const TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
    EXPECT_EQ(u->ID, 4);
    EXPECT_EQ(u->Nome, QStringLiteral("CAIXA"));
}

TEST_F(AcessoDb, EachProgramKeepsItsOwnEntryAndTheLastOneTakesTheFileAlong)
{
    sistema = QStringLiteral("Quillon PDV");
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("CAIXA"),
                                                   QStringLiteral("SENHA1"), TLoginTipoPass::TpPass_User));
    sistema = QStringLiteral("Quillon Server");
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("ADMIN"),
                                                   QStringLiteral("QUILLON"), TLoginTipoPass::TpPass_User));
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("ADMIN"),
                                                   QStringLiteral("QUILLON"), TLoginTipoPass::TpPass_User));
    TLoginCredencialAutomatica::Excluir();
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    sistema = QStringLiteral("quillon pdv "); // the program's name is compared loosely
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    ASSERT_TRUE(QFile::exists(Arquivo()));
    TLoginCredencialAutomatica::Excluir();
    EXPECT_FALSE(QFile::exists(Arquivo()));
}

TEST_F(AcessoDb, TheCredentialFileIsEncryptedAndReadableByItsOwnerOnly)
{
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("ADMIN"),
                                                   QStringLiteral("QUILLON"), TLoginTipoPass::TpPass_User));
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_FALSE(texto.contains("QUILLON"));
    EXPECT_FALSE(texto.endsWith('\n'));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                 | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    const QString registro = pasta.filePath(QStringLiteral("usuario/Login.ini"));
    EXPECT_EQ(QFile(registro).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(AcessoDb, AFileThatCannotBeDecryptedCountsAsNoneAndTheNextSaveReplacesIt)
{
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bGl4bzo6bGl4bw==");
    f.close();
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    EXPECT_FALSE(LoginAuto());
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Matriz"), QStringLiteral("ADMIN"),
                                                   QStringLiteral("QUILLON"), TLoginTipoPass::TpPass_User));
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
}

TEST_F(AcessoDb, ACredentialWithoutItsDataIsRefused)
{
    const struct
    {
        QString alias, usuario, senha;
    } casos[] = {{QString(), QStringLiteral("ADMIN"), QStringLiteral("X")},
                 {QStringLiteral("Matriz"), QStringLiteral("  "), QStringLiteral("X")},
                 {QStringLiteral("Matriz"), QStringLiteral("ADMIN"), QString()}};
    for (const auto &c : casos) {
        try {
            TLoginCredencialAutomatica::Salvar(c.alias, c.usuario, c.senha, TLoginTipoPass::TpPass_User);
            ADD_FAILURE() << "saved";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Dados insuficientes para salvar a credencial."));
        }
    }
    EXPECT_FALSE(QFile::exists(Arquivo()));
}

// --------------------------------------------------------------- recovery

QString erroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return ExceptionMessage(e);
    }
    return {};
}

TEST_F(AcessoDb, TheRecoveryFindsTheUserOrSaysWhyNot)
{
    Pessoa(10, QStringLiteral("ana@exemplo.com.br"), QStringLiteral("529.982.247-25"));
    Pessoa(11, QVariant());
    Pessoa(12, QStringLiteral("bia@exemplo.com.br"));
    Pessoa(13, QStringLiteral("sem.usuario@exemplo.com.br"));
    Usuario(1, QStringLiteral("ANA"), QStringLiteral("SENHA1"), QString(), 0, 10);
    Usuario(2, QStringLiteral("SEMEMAIL"), QStringLiteral("SENHA1"), QString(), 0, 11);
    Usuario(3, QStringLiteral("BIA"), QStringLiteral("SENHA1"), QString(), 1, 12);
    const struct
    {
        QString entrada, erro;
        int usuario;
    } casos[] = {
        {QStringLiteral("ana@exemplo.com.br"), QString(), 1},
        {QStringLiteral("52998224725"), QString(), 1},
        {QStringLiteral("ana"), QString(), 1},
        {QStringLiteral("NINGUEM"), QStringLiteral("Usuário não localizado."), 0},
        {QStringLiteral("SEMEMAIL"), QStringLiteral("Funcionario sem e-mail cadastrado, entre em contato com seu administrador"), 0},
        {QStringLiteral("sem.usuario@exemplo.com.br"), QStringLiteral("Usuário não localizado."), 0},
        {QStringLiteral("BIA"), QStringLiteral("Usuário inativo!"), 0},
        {QStringLiteral("' or 1=1 --"), QStringLiteral("Usuário não localizado."), 0},
    };
    for (const auto &c : casos) {
        T_RecuperaSenha r;
        EXPECT_EQ(erroDe([&] { r.LocalizarCadastro(c.entrada); }), c.erro) << c.entrada.toStdString();
        EXPECT_EQ(r.UsuarioId(), c.usuario) << c.entrada.toStdString();
    }
}

TEST_F(AcessoDb, TheCodeIsMailedAndAcceptedOnceWithinItsLifetimeAndTries)
{
    Pessoa(10, QStringLiteral("ana@exemplo.com.br"));
    Usuario(1, QStringLiteral("ANA"), QStringLiteral("SENHA1"), QString(), 0, 10);
    QDateTime agora(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
    T_RecuperaSenha r;
    r.SetRelogio([&] { return agora; });
    r.LocalizarCadastro(QStringLiteral("ANA"));
    QObject contexto;
    int finais = 0;
    QStringList erros;
    TEventosEmailsSegundoPlano eventos{&contexto, nullptr, [&] { ++finais; }, [&](const QString &e) { erros << e; }};

    // Wrong tries up to the limit void the code, even the right one after.
    r.EnviarEmail(eventos);
    AguardarEmail();
    ASSERT_EQ(finais, 1);
    QString codigo = CodigoEnviado();
    ASSERT_EQ(codigo.size(), 4);
    {
        QMutexLocker l(&caixa->trava);
        EXPECT_EQ(caixa->enviadas.last().Destinatarios.value(0).Email, QStringLiteral("ana@exemplo.com.br"));
        EXPECT_EQ(caixa->enviadas.last().Assunto, QStringLiteral("Recuperação de Senha - Kelvor Sistemas"));
        EXPECT_EQ(caixa->contas.last().Formato, 2);
    }
    const QString errado = codigo == QStringLiteral("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    EXPECT_FALSE(r.ValidaCodigo(QStringLiteral(" ") + codigo));
    for (int i = 1; i < T_RecuperaSenha::MaxTentativas; ++i)
        EXPECT_FALSE(r.ValidaCodigo(errado));
    EXPECT_FALSE(r.ValidaCodigo(codigo));

    // A new send starts over; the code lives its minutes and no longer.
    r.EnviarEmail(eventos);
    AguardarEmail();
    codigo = CodigoEnviado();
    agora = agora.addSecs(T_RecuperaSenha::ValidadeMinutos * 60);
    EXPECT_TRUE(r.ValidaCodigo(codigo));
    agora = agora.addSecs(1);
    EXPECT_FALSE(r.ValidaCodigo(codigo));
    EXPECT_TRUE(erros.isEmpty());

    // A failed send reaches the error event.
    caixa->falha = QStringLiteral("servidor recusou");
    r.EnviarEmail(eventos);
    AguardarEmail();
    EXPECT_EQ(erros, QStringList{QStringLiteral("servidor recusou")});
}

// With no fake installed the recovery goes through the SMTP sender: without a
// server configured it says so, with the company's account it delivers the
// code to the employee's address.
TEST_F(AcessoDb, TheRecoveryMailGoesOutThroughTheCompanysAccount)
{
    T_EMail::FabricaEnviador = nullptr;
    // The default account's settings, restored at the end.
    const char *ajustes[] = {"KELVOR_EMAIL_HOST", "KELVOR_EMAIL_PORTA", "KELVOR_EMAIL_TLS", "KELVOR_EMAIL_REMETENTE",
                             "KELVOR_EMAIL_USUARIO", "KELVOR_EMAIL_SENHA"};
    QList<std::pair<const char *, QByteArray>> antigos;
    for (const char *a : ajustes) {
        if (qEnvironmentVariableIsSet(a))
            antigos.append({a, qgetenv(a)});
        qunsetenv(a);
    }
    const auto restaurar = qScopeGuard([&] {
        for (const char *a : ajustes)
            qunsetenv(a);
        for (const auto &[a, v] : antigos)
            qputenv(a, v);
    });
    Pessoa(10, QStringLiteral("ana@exemplo.com.br"));
    Usuario(1, QStringLiteral("ANA"), QStringLiteral("SENHA1"), QString(), 0, 10);
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("ANA"));
    QObject contexto;
    int finais = 0;
    QStringList erros;
    TEventosEmailsSegundoPlano eventos{&contexto, nullptr, [&] { ++finais; }, [&](const QString &e) { erros << e; }};

    r.EnviarEmail(eventos);
    AguardarEmail();
    EXPECT_EQ(erros, QStringList{QStringLiteral("Envio de e-mail não configurado.")});
    EXPECT_EQ(finais, 0);

    // The installation's default account (settings), without a user.
    {
        ServidorSmtpFalso padrao;
        qputenv("KELVOR_EMAIL_HOST", "127.0.0.1");
        qputenv("KELVOR_EMAIL_PORTA", QByteArray::number(padrao.Porta()));
        qputenv("KELVOR_EMAIL_TLS", "N");
        qputenv("KELVOR_EMAIL_REMETENTE", "suporte@exemplo.com.br");
        erros.clear();
        r.EnviarEmail(eventos);
        AguardarEmail();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
        EXPECT_EQ(finais, 1);
        const ServidorSmtpFalso::TSessao sessao = padrao.Sessao();
        EXPECT_TRUE(sessao.auth.isEmpty());
        EXPECT_EQ(sessao.mailFrom, QByteArray("<suporte@exemplo.com.br>"));
        EXPECT_EQ(sessao.rcpt, QList<QByteArray>{"<ana@exemplo.com.br>"});
    }

    // The company's own account wins over the default one.
    ServidorSmtpFalso servidor;
    Exec(QStringLiteral("insert into EMAIL (ID, HOST, PORTA, USUARIO, SENHA, TLS, REMETENTE, NOME_REMETENTE) "
                        "values (3, '127.0.0.1', ?, 'conta', ?, 'N', 'avisos@exemplo.com.br', 'Kelvor Sistemas')"),
         {servidor.Porta(), TPF_Criptografia::CriptografarAES256(QStringLiteral("senha-da-conta"), ConstanteEmbutidaA())});
    Exec(QStringLiteral("update PARAMETROS set FK_EMAIL_PADRAO = 3"));
    erros.clear();
    r.EnviarEmail(eventos);
    AguardarEmail();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    EXPECT_EQ(finais, 2);
    const ServidorSmtpFalso::TSessao sessao = servidor.Sessao();
    EXPECT_EQ(sessao.auth, QByteArray("\0conta\0senha-da-conta", 21));
    EXPECT_EQ(sessao.mailFrom, QByteArray("<avisos@exemplo.com.br>"));
    EXPECT_EQ(sessao.rcpt, QList<QByteArray>{"<ana@exemplo.com.br>"});
    const QByteArray dados = sessao.dados;
    const QString corpo = QString::fromUtf8(QByteArray::fromBase64(dados.mid(dados.indexOf("\r\n\r\n") + 4)));
    const QString codigo =
        QRegularExpression(QStringLiteral("font-weight:bold;color:#212529;\">(\\d+)<")).match(corpo).captured(1);
    ASSERT_EQ(codigo.size(), 4) << corpo.toStdString();
    EXPECT_TRUE(r.ValidaCodigo(codigo));
}

TEST_F(AcessoDb, AnInactiveUserGetsNoMail)
{
    Pessoa(12, QStringLiteral("bia@exemplo.com.br"));
    Usuario(3, QStringLiteral("BIA"), QStringLiteral("SENHA1"), QString(), 1, 12);
    T_RecuperaSenha r;
    EXPECT_EQ(erroDe([&] { r.LocalizarCadastro(QStringLiteral("bia@exemplo.com.br")); }), QStringLiteral("Usuário inativo!"));
    AguardarEmail();
    EXPECT_TRUE(caixa->enviadas.isEmpty());
}

TEST_F(AcessoDb, TheRecoveredPasswordLogsInAndAUserWithoutSaltGetsOne)
{
    Pessoa(10, QStringLiteral("ana@exemplo.com.br"));
    Usuario(1, QStringLiteral("ANA"), QStringLiteral("VELHA1"), QString(), 0, 10, QVariant());
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("ana@exemplo.com.br"));
    r.AlteraSenha(QStringLiteral("NOVA123"));
    const QString salt = Coluna(1, QStringLiteral("NEW_SALT")).toString();
    EXPECT_EQ(salt.size(), 9);
    EXPECT_EQ(Coluna(1, QStringLiteral("NEW_TIPO_SENHA")).toInt(), 1);
    EXPECT_EQ(Coluna(1, QStringLiteral("MODULO")).toString(),
              TOtr_Usuario::ValorVerificacao(QStringLiteral("ANA"), QString(), TUsuarioTipo::UsTp_Usuario));
    EXPECT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("NOVA123")));
    // A second change keeps the salt.
    r.AlteraSenha(QStringLiteral("OUTRA12"));
    EXPECT_EQ(Coluna(1, QStringLiteral("NEW_SALT")).toString(), salt);
}

TEST(TRegrasSenha, ANewPasswordMustMatchBeSixToThirtyAndNotOneCharacterRepeated)
{
    const QString diferente = QStringLiteral("Nova Senha diferente da Confirmação!");
    const struct
    {
        QString nova, confirmacao, erro;
    } casos[] = {
        {QStringLiteral("ABCDEF"), QStringLiteral("ABCDEG"), diferente},
        {QStringLiteral("ABCDE"), QStringLiteral("ABCDE"), TRegrasSenha::MensagemTamanho()},
        {QStringLiteral("  ABCDE "), QStringLiteral("  ABCDE "), TRegrasSenha::MensagemTamanho()},
        {QString(30, u'A') + u'B', QString(30, u'A') + u'B', TRegrasSenha::MensagemTamanho()},
        {QString(30, u'Z').replace(0, 1, u'Y'), QString(30, u'Z').replace(0, 1, u'Y'), QString()},
        {QStringLiteral("AAAAAA"), QStringLiteral("AAAAAA"), TRegrasSenha::MensagemRepetida()},
        {QStringLiteral("AAAAAB"), QStringLiteral("AAAAAB"), QString()},
    };
    for (const auto &c : casos)
        EXPECT_EQ(erroDe([&] { TRegrasSenha::Validar(c.nova, c.confirmacao, diferente); }), c.erro)
            << c.nova.toStdString();
}

} // namespace
