// The real executable, started offscreen on a fresh demonstration base and
// driven through its scripted session.

#include "core/types/ConstanteEmbutida.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>

namespace {

QString executavel()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../app/quillon-server"));
}

class Programa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(executavel())) << "build the quillon-server target first";
        ASSERT_TRUE(dir.isValid());
        // A copy of its own: the program keeps its "Kelvor.ini" and base beside it.
        ASSERT_TRUE(QFile::copy(executavel(), dir.filePath(QStringLiteral("quillon-server"))));
        QFile::setPermissions(dir.filePath(QStringLiteral("quillon-server")),
                              QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KELVOR_DIR"), dir.filePath(QStringLiteral("kelvor")));
        env.insert(QStringLiteral("KELVOR_INTERNET_STATUS_URL"), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        proc.setProcessEnvironment(env);
        proc.setWorkingDirectory(dir.path());
        proc.setProgram(dir.filePath(QStringLiteral("quillon-server")));
    }
    void TearDown() override
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished();
        }
    }

    void iniciar(const QStringList &args)
    {
        proc.setArguments(args);
        proc.start();
        ASSERT_TRUE(proc.waitForStarted());
    }

    // The next line the program reports; empty when it ended first.
    QString proximaLinha()
    {
        while (!proc.canReadLine()) {
            if (!proc.waitForReadyRead(60000))
                return QString();
        }
        return QString::fromUtf8(proc.readLine()).chopped(1);
    }

    void enviar(const QString &linha) { proc.write((linha + u'\n').toUtf8()); }

    QTemporaryDir dir;
    QProcess proc;
};

TEST_F(Programa, LogsInOnTheDemonstrationBaseOpensTheMainWindowAndEndsWithZero)
{
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("login admin errada"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("MENSAGEM Usuário e senha inválido, ou usuário inativo !"));
    enviar(QStringLiteral("login ADMIN quillon"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);

    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Kelvor.ini"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("dados/DEMONSTRACAO.FDB"))));
    // The password of the base is stored encrypted, never in clear.
    QFile ini(dir.filePath(QStringLiteral("Kelvor.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray texto = ini.readAll();
    EXPECT_TRUE(texto.contains("FIREBIRD_CRYPTO_AES="));
    EXPECT_FALSE(texto.contains("masterkey"));

    // A second start uses the same base.
    QProcess &segunda = proc;
    iniciar({QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("cancelar"));
    ASSERT_TRUE(segunda.waitForFinished(60000));
    EXPECT_EQ(segunda.exitCode(), 0); // a cancelled login is a normal end
    EXPECT_FALSE(QString::fromUtf8(segunda.readAllStandardOutput()).contains(QStringLiteral("JANELA")));
}

TEST_F(Programa, ADemonstrationBaseOfAnOlderSchemaIsSetAsideAndBuiltAgain)
{
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("cancelar"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString esquema = dir.filePath(QStringLiteral("dados/DEMONSTRACAO.FDB.esquema"));
    QFile atual(esquema);
    ASSERT_TRUE(atual.open(QIODevice::ReadOnly));
    const QByteArray assinatura = atual.readAll();
    atual.close();
    ASSERT_FALSE(assinatura.isEmpty());

    // As an older build would have left it: another schema digest.
    {
        QFile antiga(esquema);
        ASSERT_TRUE(antiga.open(QIODevice::WriteOnly | QIODevice::Truncate));
        antiga.write("de outra versao");
    }
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("login ADMIN quillon"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));

    const QStringList anteriores =
        QDir(dir.filePath(QStringLiteral("dados"))).entryList({QStringLiteral("DEMONSTRACAO.FDB.*.anterior")});
    EXPECT_EQ(anteriores.size(), 1);
    QFile nova(esquema);
    ASSERT_TRUE(nova.open(QIODevice::ReadOnly));
    EXPECT_EQ(nova.readAll(), assinatura);
}

TEST_F(Programa, MenuEntriesOpenTheirScreenOrTheStandInOfAScreenStillMissing)
{
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("login ADMIN quillon"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("menu Mn_CfgAlteraSenha"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("TELA Alteração de Senha -  [ESC] para Sair"));
    enviar(QStringLiteral("menu Mn_CadFornecedor"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("TELA Fornecedores"));
    enviar(QStringLiteral("menu Mn_Inexistente"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("MENU DESCONHECIDO Mn_Inexistente"));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitCode(), 0);
}

TEST_F(Programa, AUserWithoutAccessToTheProgramGetsNoMainWindow)
{
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("cancelar"));
    ASSERT_TRUE(proc.waitForFinished(60000));

    // The demonstration administrator becomes a plain user without rights.
    {
        FbConnection c;
        FbConnectParams params;
        params.Database = dir.filePath(QStringLiteral("dados/DEMONSTRACAO.FDB"));
        params.User = QStringLiteral("SYSDBA");
        params.Password = ConstanteEmbutidaD();
        c.Open(params);
        FbTransaction tr(&c);
        tr.Start();
        FbStatement st(&c);
        st.Prepare(&tr, QStringLiteral("update SYS_USUARIO set TIPO = 0"));
        st.Execute(&tr);
        tr.Commit();
        c.Close();
    }

    iniciar({QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("login ADMIN quillon"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitCode(), 0);
    const QString saida = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_TRUE(saida.endsWith(QStringLiteral("MENSAGEM ACESSO RESTRITO!\n"))) << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("JANELA")));
}

TEST_F(Programa, ARememberedLoginLetsTheNextStartInWithoutTyping)
{
    QProcessEnvironment env = proc.processEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    proc.setProcessEnvironment(env);
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("lembrar"));
    enviar(QStringLiteral("login ADMIN quillon"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));

    // Saved encrypted, readable by its owner only.
    QFile credencial(dir.filePath(QStringLiteral("kelvor/prefer.dat")));
    ASSERT_TRUE(credencial.open(QIODevice::ReadOnly));
    EXPECT_FALSE(credencial.readAll().contains("QUILLON"));
    EXPECT_EQ(credencial.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    iniciar({QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitCode(), 0);
}

TEST_F(Programa, WithoutAnInstallationFileTheStartFailsBeforeTheLogin)
{
    iniciar({QStringLiteral("--automacao")});
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString saida = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_FALSE(saida.contains(QStringLiteral("LOGIN")));
    EXPECT_TRUE(saida.contains(QStringLiteral("MENSAGEM Arquivo de configuração não localizado!")));
    EXPECT_NE(proc.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Kelvor.ini"))));
}

TEST_F(Programa, ALeftoverOfAStoppedFirstRunIsRemovedAndTheBaseIsBuiltWhole)
{
    // A first run stopped while it built the base left its half-made file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dados")));
    const QString sobra = dir.filePath(QStringLiteral("dados/DEMONSTRACAO.FDB.criando"));
    QFile meio(sobra);
    ASSERT_TRUE(meio.open(QIODevice::WriteOnly));
    meio.write(QByteArray(4096, '\x5A'));
    meio.close();

    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("login ADMIN quillon"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(sobra));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("dados/DEMONSTRACAO.FDB"))));
    // It holds the encrypted password of the base: its owner alone reads it.
    const QFileDevice::Permissions outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(dir.filePath(QStringLiteral("Kelvor.ini"))) & outros, QFileDevice::Permissions());
}

TEST_F(Programa, StartFailuresNameTheSettingOrTheFolderAndTheCause)
{
    struct Caso
    {
        const char *nome;
        std::function<void(QProcessEnvironment &)> prepara;
        QString mensagem;
    };
    const QString dados = dir.filePath(QStringLiteral("dados"));
    const Caso casos[] = {
        {"chave curta", [](QProcessEnvironment &env) { env.insert(QStringLiteral("KELVOR_CHAVE_AES"), QStringLiteral("abc")); },
         QStringLiteral("MENSAGEM A configuração KELVOR_CHAVE_AES deve ter exatamente 32 caracteres; a informada tem 3.")},
        {"pasta de dados impossível",
         [&dados](QProcessEnvironment &) {
             QFile f(dados); // a file where the folder of the base must go
             f.open(QIODevice::WriteOnly);
         },
         QStringLiteral("MENSAGEM Não foi possível criar a base de demonstração na pasta \"%1\": \"%1\" não é uma pasta.")
             .arg(dados)},
    };
    const QProcessEnvironment base = proc.processEnvironment();
    for (const Caso &c : casos) {
        QProcessEnvironment env = base;
        c.prepara(env);
        proc.setProcessEnvironment(env);
        iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
        ASSERT_TRUE(proc.waitForFinished(60000)) << c.nome;
        const QStringList linhas = QString::fromUtf8(proc.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(linhas, QStringList{c.mensagem}) << c.nome;
        EXPECT_NE(proc.exitCode(), 0) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Kelvor.ini")))) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("dados/DEMONSTRACAO.FDB")))) << c.nome;
        QFile::remove(dados);
        QDir(dados).removeRecursively();
    }
}

TEST_F(Programa, AProductFolderThatCannotBeUsedIsNamedOnceAndTheSessionGoesOn)
{
    const QString arquivo = dir.filePath(QStringLiteral("kelvor-arquivo"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QProcessEnvironment env = proc.processEnvironment();
    env.insert(QStringLiteral("KELVOR_DIR"), arquivo);
    proc.setProcessEnvironment(env);
    iniciar({QStringLiteral("--base-demonstracao"), QStringLiteral("--automacao")});
    EXPECT_EQ(proximaLinha(),
              QStringLiteral("MENSAGEM A pasta do sistema \"%1\" (KELVOR_DIR) não pode ser usada: \"%1\" não é uma pasta. "
                             "O registro de erros e a configuração de proxy não serão gravados.")
                  .arg(arquivo));
    EXPECT_EQ(proximaLinha(), QStringLiteral("LOGIN"));
    enviar(QStringLiteral("login ADMIN quillon"));
    EXPECT_EQ(proximaLinha(), QStringLiteral("JANELA Quillon Server "));
    enviar(QStringLiteral("fechar"));
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitCode(), 0);
    EXPECT_FALSE(QString::fromUtf8(proc.readAllStandardOutput()).contains(QStringLiteral("MENSAGEM")));
}

} // namespace
