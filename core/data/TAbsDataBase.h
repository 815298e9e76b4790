#pragma once
// The system's handle on one Firebird database: the connection, its default
// read/write transaction and a read-only one, shared statements, generator
// keys, direct statements, cached lookups, catalogue queries, the event
// alerter and the after-connect data.
//
// One object serves one thread at a time (its shared statements and nesting
// counters are unguarded). A worker thread creates its own instance from a
// copy of the main database's TConexao.
//
// Secrets: the default database password and the key that opens encrypted
// passwords come from the installation's settings (ConstanteEmbutida), not
// literals here; the connection parameters keep the password only for the
// client library, and the SQL trace never writes it.

#include "core/data/TConexao.h"
#include "platform/db/FbConnection.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsEvent;
class TAbsQuery;
class TAbsSQL;
class TAbsTransaction;
class TAbsTransactionReadOnly;
class TCIDados;
class TSysCfg;
class FbStatement;

using TAfterConnect = std::function<void(TAbsDataBase *)>;
using TAfterConnectConfig = std::function<void(TAbsDataBase *, TSysCfg *)>;
using TNotifyEvent = std::function<void(QObject *sender)>;
// The connection parameters in the order they are written ("Name", "Value").
using TParametrosConexao = QList<QPair<QString, QString>>;

struct TCacheLockup
{
    QDateTime DataHora; // invalid marks an invalidated entry
    QString Table;
    QVariant Valor;
};

struct TCacheLockupMult
{
    QDateTime DataHora;
    QString Table;
    QVariantList Valor;
};

class TAbsDataBase : public QObject
{
public:
    // Without arguments the database is owned by the application object.
    TAbsDataBase();
    explicit TAbsDataBase(QObject *owner);
    // The flag is accepted for compatibility and has no effect.
    TAbsDataBase(QObject *owner, bool pDisconectOnDemand);
    ~TAbsDataBase() override;

    // --- connection
    bool Conectar(int pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
                  const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript);
    bool Conectar(const TConexao &pConexao);
    void SetConexaoPadrao(const TConexao &pConexao);
    void Desconectar(bool pForcar = true);
    bool Connected() const;
    // Open and answering a ping (virtual so a connection that opens but does
    // not answer can be shown).
    virtual bool TestConnected();
    bool FullTestConnected();
    void AddOnConectAfter(TAfterConnect pAfterConnect);
    void AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig);
    TNotifyEvent ConnectBefore;
    TNotifyEvent ConnectAfter;

    const TConexao &UltimaConexao() const { return FUltimaConexao; }
    const QString &IP() const { return FIP; }
    const QString &DataBase() const { return FDataBase; }
    // The parameters of the last connect attempt.
    const TParametrosConexao &Parametros() const { return FParametros; }
    // The parameters a connect writes, without connecting.
    static TParametrosConexao MontarParametros(int pPorta, const QString &pIP, const QString &pPath,
                                               const QString &pUsuario, const QString &pSenha,
                                               const QString &pCharacterSet);
    // The password a connect uses: decrypted when pSenhaCript is "S", the
    // default password in lower case when it matches it ignoring case.
    static QString SenhaConexao(const QString &pSenha, const QString &pSenhaCript);

    FbConnection &Connection() { return FDtBs; }

    // --- transactions and shared statements
    TAbsTransaction *Transaction() const { return FTransaction; }
    TAbsTransactionReadOnly *TransactionReadOnly() const { return FTransactionReadOnly; }
    TAbsTransaction *GetNewAbsTransaction();
    TAbsTransactionReadOnly *GetNewAbsTransactionReadOnly();
    TAbsQuery *Query() const { return FQuery; }
    TAbsSQL *SQL() const { return FSQL; }
    TAbsSQL *SQLRead() const { return FSQLRead; }

    // --- generator keys, server time, direct statements, user context
    int GetAutoIncrement(const QString &pAutoIncrement);
    int GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans);
    qint64 GetAutoIncrementInt64(const QString &pAutoIncrement);
    int GetAutoIncrementNbr(const QString &pAutoIncrement);
    QString GetAutoIncrementStr(const QString &pAutoIncrement);
    QDateTime GetDateTime();
    bool ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const QVariantList &pValues = {});
    bool ExecuteSQLSegundoPlano(TAbsTransaction *pTransaction, const QString &pSQL, const QVariantList &pValues = {});
    // Waits until every statement started by ExecuteSQLSegundoPlano has ended
    // (false when msecs ran out first); a database file must not go away
    // under a worker still connecting to it.
    static bool AguardarSegundoPlano(int msecs);
    void SetUserContexto();

    // --- lookups with a time-limited cache
    QVariant GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                       const QString &pLookupField, const QString &pCondicao = QString(),
                       TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    QVariantList GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                           const QStringList &pLookupField, const QString &pCondicao = QString(),
                           TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    void CacheInvalidate(const QString &pTable);
    static bool LookupCacheavel(const QString &pTable, const QString &pField);
    static bool TabelaEstatica(const QString &pTable);
    bool CacheEnabled() const { return FCacheEnabled; }
    int CacheMinutes() const { return FCacheMinutes; }
    // The clock of the lookup cache (tests move it).
    void SetRelogio(std::function<QDateTime()> relogio) { FRelogio = std::move(relogio); }

    // --- catalogue queries
    void GetFields(const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado = false,
                   TAbsTransaction *pTrans = nullptr);
    void GetFieldsDID64(QStringList &pStrLst);
    void GetFieldsFromSQL(const QString &pSQL, QStringList &pStrLst);
    bool FieldCalculated(const QString &pTblName, const QString &pField);

    // --- owned helpers
    TCIDados *DadosCI() const { return FDadosCI.get(); }
    TAbsEvent *Event() const { return FEvent; }
    // The postal-code database answers true (its after-connect data stays empty).
    virtual bool IsBaseCEP() const { return false; }

    // Objects other areas attach to a database (metadata caches); owned and
    // freed with it.
    QObject *ObjetoAnexo(const QString &chave) const { return FAnexos.value(chave); }
    void SetObjetoAnexo(const QString &chave, QObject *objeto);

    // --- process-wide hooks installed by the areas that own these facts
    // The logged user's id (0: nobody logged in).
    static void SetUsuarioLogadoProvider(std::function<int()> provider);
    // Reconnects the alert service after a main-thread connect of a default database.
    static void SetAlertServiceReconnect(std::function<void(TAbsDataBase *)> reconnect);
    // The calling thread's configuration object.
    static void SetSysCfgProvider(std::function<TSysCfg *()> provider);
    // Called whenever a database's catalogue answers become stale: connect,
    // disconnect, new connection data, destruction.
    static void AddLimpezaMetadados(std::function<void(TAbsDataBase *)> limpeza);
    // The settings behind the password rules of Conectar. By default the
    // installation's settings (ConstanteEmbutidaD: default password,
    // ConstanteEmbutidaA: key) and TPF_Criptografia's AES-256; these override
    // them (tests, tools) until RestaurarSegredosPadrao.
    static void SetSenhaPadrao(const QString &senha);
    static void SetChaveSenhaAES256(const QString &chave);
    static void SetDecifradorAES256(std::function<QString(const QString &texto, const QString &chave)> decifrador);
    static void RestaurarSegredosPadrao();
    // The application is closing: transactions neither reconnect nor report.
    static void SetAplicacaoTerminando(bool terminando);
    static bool AplicacaoTerminando();
    static bool IsMainThread();

protected:
    virtual void LimparMetadados();
    // True for the per-thread default database class.
    virtual bool IsBaseDadosPadrao() const { return false; }

private:
    void Init();
    QDateTime Agora() const;
    QVariantList ExecutarLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                const QStringList &pFields, const QString &pCondicao, TAbsTransaction *pTransaction);

    FbConnection FDtBs;
    TAbsTransaction *FTransaction = nullptr;
    TAbsTransactionReadOnly *FTransactionReadOnly = nullptr;
    std::unique_ptr<FbStatement> FStrPrc_Generator;
    TAbsQuery *FQuery = nullptr;
    TAbsSQL *FSQL = nullptr;
    TAbsSQL *FSQLRead = nullptr;
    QString FIP;
    QString FDataBase;
    TConexao FUltimaConexao;
    TParametrosConexao FParametros;
    QList<TAfterConnectConfig> FListAfterConnectConfig;
    QList<TAfterConnect> FListAfterConnect;
    bool FCacheEnabled = true;
    int FCacheMinutes = 7;
    QHash<QString, TCacheLockup> FCacheLockup;
    QHash<QString, TCacheLockupMult> FCacheLockupMult;
    std::unique_ptr<TCIDados> FDadosCI;
    TAbsEvent *FEvent = nullptr;
    QHash<QString, QObject *> FAnexos;
    std::function<QDateTime()> FRelogio;
};
