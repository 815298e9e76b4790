#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsEvent.h"
#include "core/shell/TCIDados.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

QString Param(const TParametrosConexao &p, const QString &name)
{
    for (const auto &kv : p)
        if (kv.first == name)
            return kv.second;
    return QStringLiteral("<absent>");
}

struct ParamCase
{
    int porta;
    const char *ip;
    const char *charset;
    const char *protocol;
    const char *server;
    const char *port;
    const char *charsetOut;
};

TEST(ConnectionParameters, FollowTheServerPortAndCharsetRules)
{
    const ParamCase cases[] = {
        {3050, "srv", "", "TCPIP", "srv", "3050", "WIN1252"},
        {0, "srv", "UTF8", "TCPIP", "srv", "<absent>", "UTF8"},
        {3051, "srv/3052", "   ", "TCPIP", "srv/3052", "<absent>", "WIN1252"},
        {3050, "", "", "<absent>", "<absent>", "<absent>", "WIN1252"},
        {3050, "   ", "ISO8859_1", "<absent>", "<absent>", "<absent>", "ISO8859_1"},
        {-5, "10.0.0.1", "", "TCPIP", "10.0.0.1", "<absent>", "WIN1252"},
    };
    for (const ParamCase &c : cases) {
        const TParametrosConexao p = TAbsDataBase::MontarParametros(
            c.porta, QString::fromUtf8(c.ip), QStringLiteral("/bases/x.fdb"), QStringLiteral("SYSDBA"),
            QStringLiteral("pw"), QString::fromUtf8(c.charset));
        SCOPED_TRACE(c.ip);
        EXPECT_EQ(Param(p, QStringLiteral("DriverID")), QStringLiteral("FB"));
        EXPECT_EQ(Param(p, QStringLiteral("Database")), QStringLiteral("/bases/x.fdb"));
        EXPECT_EQ(Param(p, QStringLiteral("SQLDialect")), QStringLiteral("3"));
        EXPECT_EQ(Param(p, QStringLiteral("Pooled")), QStringLiteral("False"));
        EXPECT_EQ(Param(p, QStringLiteral("MonitorBy")), QStringLiteral("Custom"));
        EXPECT_EQ(Param(p, QStringLiteral("Protocol")), QString::fromUtf8(c.protocol));
        EXPECT_EQ(Param(p, QStringLiteral("Server")), QString::fromUtf8(c.server));
        EXPECT_EQ(Param(p, QStringLiteral("Port")), QString::fromUtf8(c.port));
        EXPECT_EQ(Param(p, QStringLiteral("CharacterSet")), QString::fromUtf8(c.charsetOut));
    }
}

TEST(ConnectionPassword, DefaultPasswordIsLowerCasedAndEncryptedNeedsAKey)
{
    TAbsDataBase::SetSenhaPadrao(QStringLiteral("padrao123"));
    EXPECT_EQ(TAbsDataBase::SenhaConexao(QStringLiteral("PADRAO123"), QStringLiteral("N")), QStringLiteral("padrao123"));
    EXPECT_EQ(TAbsDataBase::SenhaConexao(QStringLiteral("Outra"), QStringLiteral("N")), QStringLiteral("Outra"));
    TAbsDataBase::SetChaveSenhaAES256(QString());
    EXPECT_THROW(TAbsDataBase::SenhaConexao(QStringLiteral("abc"), QStringLiteral("S")), TExceptionErroInterno);
    TAbsDataBase::SetChaveSenhaAES256(QStringLiteral("k"));
    TAbsDataBase::SetDecifradorAES256([](const QString &t, const QString &k) { return t + k; });
    EXPECT_EQ(TAbsDataBase::SenhaConexao(QStringLiteral(" abc "), QStringLiteral("S")), QStringLiteral("abck"));
    TAbsDataBase::RestaurarSegredosPadrao();
    // By default the installation's settings decide: the default password
    // setting, and its key with the system's AES-256.
    EXPECT_EQ(TAbsDataBase::SenhaConexao(ConstanteEmbutidaD().toUpper(), QStringLiteral("N")),
              ConstanteEmbutidaD().toLower());
    const QString cifrada = TPF_Criptografia::CriptografarAES256(QStringLiteral("SenhaDoBanco"), ConstanteEmbutidaA());
    EXPECT_EQ(TAbsDataBase::SenhaConexao(cifrada, QStringLiteral("S")), QStringLiteral("SenhaDoBanco"));
}

class ConexaoBase : public DatabaseTest
{
};

TEST_F(ConexaoBase, BlankPathFailsAfterConnectBeforeAndKeepsTheAttempt)
{
    TAbsDataBase db(nullptr);
    int before = 0;
    db.ConnectBefore = [&](QObject *sender) {
        EXPECT_EQ(sender, &db);
        ++before;
    };
    try {
        db.Conectar(3050, QStringLiteral("host"), QStringLiteral("  "), QStringLiteral("u"), QStringLiteral("p"),
                    QString(), QStringLiteral("N"));
        FAIL() << "expected a validation error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi informado o path de conexão a base de dados!"));
    }
    EXPECT_EQ(before, 1);
    EXPECT_EQ(db.UltimaConexao().IP, QStringLiteral("host"));
    EXPECT_EQ(db.UltimaConexao().Porta, 3050);
    EXPECT_FALSE(db.Connected());
}

TEST_F(ConexaoBase, ConnectRunsListenersInOrderAndReconnects)
{
    TAbsDataBase db(nullptr);
    QStringList calls;
    db.AddOnConectAfter([&](TAbsDataBase *d) { calls << (d == &db ? "a1" : "?"); });
    db.AddOnConectAfter([&](TAbsDataBase *) { calls << "a2"; });
    db.ConnectAfter = [&](QObject *) { calls << "after"; };
    db.AddOnConectAfterConfig([&](TAbsDataBase *, TSysCfg *) { calls << "cfg"; });
    ASSERT_TRUE(db.Conectar(Conexao()));
    EXPECT_EQ(calls, (QStringList{"a1", "a2", "after", "cfg"}));
    EXPECT_TRUE(db.TestConnected());
    EXPECT_TRUE(db.FullTestConnected());
    EXPECT_EQ(db.DataBase(), Db->Path());
    db.Desconectar(false);
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(db.TestConnected());
    ASSERT_TRUE(db.Conectar(db.UltimaConexao()));
    EXPECT_EQ(calls.size(), 8);
}

TEST_F(ConexaoBase, ListenerErrorReachesTheCallerAndTheConnectionStaysOpen)
{
    TAbsDataBase db(nullptr);
    db.AddOnConectAfter([](TAbsDataBase *) { throw TExceptionValidacao(QStringLiteral("falhou")); });
    EXPECT_THROW(db.Conectar(Conexao()), TExceptionValidacao);
    EXPECT_TRUE(db.Connected());
}

TEST_F(ConexaoBase, InstallationIdentifierIsLoadedAndRefreshedOnReconnect)
{
    EXPECT_EQ(BD->DadosCI()->GetCI(), QString()); // null CI
    auto other = NovaConexao();
    other->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set CI = ?"),
                      {QStringLiteral("0012XXXXXXXXXXXXXXXX0003")});
    BD->Desconectar(true);
    ASSERT_TRUE(BD->Conectar(BD->UltimaConexao()));
    EXPECT_EQ(BD->DadosCI()->GetCI(), QStringLiteral("0012XXXXXXXXXXXXXXXX0003"));
    EXPECT_EQ(BD->DadosCI()->GetClienteNumero(), 30012);
    EXPECT_THROW(TCIDados::ClienteNumero(QString()), TExceptionValidacao);
}

class SemResposta : public TAbsDataBase
{
public:
    SemResposta() : TAbsDataBase(nullptr) {}
    bool TestConnected() override { return false; }
};

TEST_F(ConexaoBase, AConnectionThatDoesNotAnswerReturnsFalseAndCallsNobody)
{
    BD->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set CI = 'X'"));
    SemResposta db;
    int calls = 0;
    db.AddOnConectAfter([&](TAbsDataBase *) { ++calls; });
    db.ConnectAfter = [&](QObject *) { ++calls; };
    db.AddOnConectAfterConfig([&](TAbsDataBase *, TSysCfg *) { ++calls; });
    EXPECT_FALSE(db.Conectar(Conexao()));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(db.DadosCI()->GetCI(), QString());
    EXPECT_EQ(db.DataBase(), QString());
}

class BaseCep : public TAbsDataBase
{
public:
    BaseCep() : TAbsDataBase(nullptr) {}
    bool IsBaseCEP() const override { return true; }
};

TEST_F(ConexaoBase, PostalCodeBaseLoadsNoIdentifier)
{
    BD->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set CI = 'X'"));
    BaseCep cep;
    ASSERT_TRUE(cep.Conectar(Conexao()));
    EXPECT_EQ(cep.DadosCI()->GetCI(), QString());
    TCIDados dados;
    EXPECT_FALSE(dados.CarregarDados(&cep));
    QObject notADatabase;
    EXPECT_THROW(dados.CarregarDados(&notADatabase), TExceptionErroInterno);
    EXPECT_THROW(dados.CarregarDados(nullptr), TExceptionErroInterno);
}

} // namespace
