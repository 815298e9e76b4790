#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsEvent.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/shell/TCIDados.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/db/FbError.h"
#include "platform/db/FbStatement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>
#include <QDeadlineTimer>
#include <QWaitCondition>

#include <atomic>
#include <optional>

namespace {

struct TAbsDataBaseHooks
{
    QMutex Mutex;
    std::function<int()> UsuarioLogado;
    std::function<void(TAbsDataBase *)> AlertServiceReconnect;
    std::function<TSysCfg *()> SysCfg;
    QList<std::function<void(TAbsDataBase *)>> LimpezaMetadados;
    // Overrides of the installation's settings (ConstanteEmbutidaD and A) and
    // of the cipher; unset means the settings and TPF_Criptografia.
    std::optional<QString> SenhaPadrao;
    std::optional<QString> ChaveAES256;
    std::function<QString(const QString &, const QString &)> DecifradorAES256;
};

TAbsDataBaseHooks &DbHooks()
{
    static TAbsDataBaseHooks hooks;
    return hooks;
}

std::atomic<bool> gDbAplicacaoTerminando{false};

const char *const kDbTabelasEstaticas =
    "|PARAMETROS|PARAMETROS_IMPRESSO|COMISSAO_CONTROLE|SYS_MANIPULA_CAMPOS|SYS_CAMPOS_ADICIONAIS|SYS_CORES|"
    "SYS_CORES_PARAMETROS|UF_MUNICIPIO_IBGE|PAISES|";

QString DbLookupCacheKey(const QVariant &key, const QString &keyColumn, const QString &table, const QString &fields,
                 const QString &condition)
{
    const QString joined = QStringList{key.toString().trimmed(), keyColumn.trimmed(), table.trimmed(),
                                       fields.trimmed(), condition.trimmed()}
                               .join(QLatin1Char('|'));
    return QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Nested unit of work of one operation: start, work, commit; roll back and
// raise again on any error.
template <class F>
auto DbUnitOfWork(TAbsTransaction *t, F &&work) -> decltype(work())
{
    t->StartTransaction();
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            t->Commit();
        } else {
            auto result = work();
            t->Commit();
            return result;
        }
    } catch (...) {
        try {
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
}

} // namespace

// ---------------------------------------------------------------- set-up

TAbsDataBase::TAbsDataBase() : QObject(QCoreApplication::instance())
{
    Init();
}

TAbsDataBase::TAbsDataBase(QObject *owner) : QObject(owner)
{
    Init();
}

TAbsDataBase::TAbsDataBase(QObject *owner, bool /*pDisconectOnDemand*/) : TAbsDataBase(owner)
{
}

void TAbsDataBase::Init()
{
    // A database created on a worker thread without owner must not be parented
    // to the application object of another thread.
    if (parent() && parent()->thread() != QThread::currentThread())
        setParent(nullptr);
    FTransaction = new TAbsTransaction(this);
    FTransaction->SetAbsDataBase(this);
    FTransactionReadOnly = new TAbsTransactionReadOnly(this);
    FTransactionReadOnly->SetAbsDataBase(this);
    FQuery = new TAbsQuery(this);
    FQuery->SetAbsTransaction(FTransactionReadOnly);
    FQuery->SetUniDirectional(true);
    FQuery->SetFetchSize(500);
    FSQL = new TAbsSQL(this);
    FSQL->SetAbsTransaction(FTransaction);
    FSQL->SetFetchSize(500);
    FSQLRead = new TAbsSQL(this);
    FSQLRead->SetAbsTransaction(FTransactionReadOnly);
    FSQLRead->SetFetchSize(500);
    FStrPrc_Generator = std::make_unique<FbStatement>(&FDtBs);
    FDadosCI = std::make_unique<TCIDados>();
    FEvent = new TAbsEvent(this);
}

TAbsDataBase::~TAbsDataBase()
{
    LimparMetadados();
    // Owned statements and transactions hold handles of the connection member:
    // they go first, while it still exists.
    FStrPrc_Generator.reset();
    qDeleteAll(FAnexos);
    FAnexos.clear();
    qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly));
    FDtBs.Close();
}

void TAbsDataBase::SetObjetoAnexo(const QString &chave, QObject *objeto)
{
    QObject *old = FAnexos.take(chave);
    if (old != objeto)
        delete old;
    if (objeto)
        FAnexos.insert(chave, objeto);
}

// ---------------------------------------------------------------- hooks

void TAbsDataBase::SetUsuarioLogadoProvider(std::function<int()> provider)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().UsuarioLogado = std::move(provider);
}

void TAbsDataBase::SetAlertServiceReconnect(std::function<void(TAbsDataBase *)> reconnect)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().AlertServiceReconnect = std::move(reconnect);
}

void TAbsDataBase::SetSysCfgProvider(std::function<TSysCfg *()> provider)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().SysCfg = std::move(provider);
}

void TAbsDataBase::AddLimpezaMetadados(std::function<void(TAbsDataBase *)> limpeza)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().LimpezaMetadados.append(std::move(limpeza));
}

void TAbsDataBase::SetSenhaPadrao(const QString &senha)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().SenhaPadrao = senha;
}

void TAbsDataBase::SetChaveSenhaAES256(const QString &chave)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().ChaveAES256 = chave;
}

void TAbsDataBase::RestaurarSegredosPadrao()
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().SenhaPadrao.reset();
    DbHooks().ChaveAES256.reset();
    DbHooks().DecifradorAES256 = nullptr;
}

void TAbsDataBase::SetDecifradorAES256(std::function<QString(const QString &, const QString &)> decifrador)
{
    QMutexLocker lock(&DbHooks().Mutex);
    DbHooks().DecifradorAES256 = std::move(decifrador);
}

void TAbsDataBase::SetAplicacaoTerminando(bool terminando)
{
    gDbAplicacaoTerminando = terminando;
}

bool TAbsDataBase::AplicacaoTerminando()
{
    return gDbAplicacaoTerminando || QCoreApplication::closingDown();
}

bool TAbsDataBase::IsMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void TAbsDataBase::LimparMetadados()
{
    QList<std::function<void(TAbsDataBase *)>> limpezas;
    {
        QMutexLocker lock(&DbHooks().Mutex);
        limpezas = DbHooks().LimpezaMetadados;
    }
    for (const auto &limpa : limpezas)
        limpa(this);
}

// ---------------------------------------------------------------- connection

QString TAbsDataBase::SenhaConexao(const QString &pSenha, const QString &pSenhaCript)
{
    QString senha = pSenha;
    QString padrao;
    std::optional<QString> chaveDefinida;
    std::function<QString(const QString &, const QString &)> decifrador;
    {
        QMutexLocker lock(&DbHooks().Mutex);
        padrao = DbHooks().SenhaPadrao.value_or(ConstanteEmbutidaD());
        chaveDefinida = DbHooks().ChaveAES256;
        decifrador = DbHooks().DecifradorAES256;
    }
    if (!decifrador)
        decifrador = [](const QString &texto, const QString &k) { return TPF_Criptografia::DescriptografarAES256(texto, k); };
    if (pSenhaCript == QLatin1String("S")) {
        // The installation's key is read only when a password needs it: a
        // wrong key setting must not stop a connection with a plain password.
        const QString chave = chaveDefinida ? *chaveDefinida : ConstanteEmbutidaA();
        if (chave.isEmpty())
            throw TExceptionErroInterno(
                QStringLiteral("Não foi configurada a chave que abre a senha criptografada do banco de dados!"));
        senha = decifrador(pSenha.trimmed(), chave);
    }
    if (!padrao.isEmpty() && senha.compare(padrao, Qt::CaseInsensitive) == 0)
        senha = senha.toLower();
    return senha;
}

TParametrosConexao TAbsDataBase::MontarParametros(int pPorta, const QString &pIP, const QString &pPath,
                                                  const QString &pUsuario, const QString &pSenha,
                                                  const QString &pCharacterSet)
{
    TParametrosConexao p;
    p.append({QStringLiteral("DriverID"), QStringLiteral("FB")});
    p.append({QStringLiteral("Database"), pPath});
    p.append({QStringLiteral("User_Name"), pUsuario});
    p.append({QStringLiteral("Password"), pSenha});
    p.append({QStringLiteral("SQLDialect"), QStringLiteral("3")});
    p.append({QStringLiteral("ExtendedMetadata"), QStringLiteral("false")});
    p.append({QStringLiteral("Pooled"), QStringLiteral("False")});
    p.append({QStringLiteral("MonitorBy"), QStringLiteral("Custom")});
    if (!pIP.trimmed().isEmpty()) {
        p.append({QStringLiteral("Protocol"), QStringLiteral("TCPIP")});
        p.append({QStringLiteral("Server"), pIP});
        if (pPorta >= 1 && !pIP.contains(QLatin1Char('/')))
            p.append({QStringLiteral("Port"), QString::number(pPorta)});
    }
    p.append({QStringLiteral("CharacterSet"),
              pCharacterSet.trimmed().isEmpty() ? QStringLiteral("WIN1252") : pCharacterSet});
    return p;
}

bool TAbsDataBase::Conectar(int pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
                            const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript)
{
    const QString senha = SenhaConexao(pSenha, pSenhaCript);
    LimparMetadados();
    FUltimaConexao = TConexao{pIP, pPath, pUsuario, senha, pCharacterSet, pPorta};
    if (ConnectBefore)
        ConnectBefore(this);
    if (pPath.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Não foi informado o path de conexão a base de dados!"));

    FDtBs.Close();
    FParametros = MontarParametros(pPorta, pIP, pPath, pUsuario, senha, pCharacterSet);
    FbConnectParams params;
    params.Database = pPath;
    params.User = pUsuario;
    params.Password = senha;
    params.SqlDialect = 3;
    params.CharacterSet = pCharacterSet.trimmed().isEmpty() ? QStringLiteral("WIN1252") : pCharacterSet.trimmed();
    if (!pIP.trimmed().isEmpty()) {
        params.Server = pIP;
        params.Port = pPorta;
    }
    try {
        FDtBs.Open(params);
    } catch (const EFbError &e) {
        if (e.IsLoginFailure())
            throw EFbError(QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"),
                           e.Codes(), e.SqlCode());
        throw;
    }
    if (!TestConnected())
        return false;
    FEvent->SetDB(this);
    FIP = pIP;
    FDataBase = pPath;
    FDadosCI->CarregarDados(this);
    const QList<TAfterConnect> after = FListAfterConnect;
    for (const TAfterConnect &listener : after)
        listener(this);
    if (IsMainThread()) {
        try {
            SetUserContexto();
            std::function<void(TAbsDataBase *)> alert;
            {
                QMutexLocker lock(&DbHooks().Mutex);
                alert = DbHooks().AlertServiceReconnect;
            }
            if (alert && IsBaseDadosPadrao())
                alert(this);
        } catch (...) {
        }
    }
    if (ConnectAfter)
        ConnectAfter(this);
    const QList<TAfterConnectConfig> afterCfg = FListAfterConnectConfig;
    for (const TAfterConnectConfig &listener : afterCfg) {
        std::function<TSysCfg *()> cfg;
        {
            QMutexLocker lock(&DbHooks().Mutex);
            cfg = DbHooks().SysCfg;
        }
        listener(this, cfg ? cfg() : nullptr);
    }
    return true;
}

bool TAbsDataBase::Conectar(const TConexao &pConexao)
{
    return Conectar(pConexao.Porta, pConexao.IP, pConexao.Alias, pConexao.User, pConexao.Senha, pConexao.CharSet,
                    QStringLiteral("N"));
}

void TAbsDataBase::SetConexaoPadrao(const TConexao &pConexao)
{
    LimparMetadados();
    FUltimaConexao = pConexao;
}

void TAbsDataBase::Desconectar(bool /*pForcar: both ways are the same*/)
{
    LimparMetadados();
    FStrPrc_Generator->Unprepare();
    FDtBs.Close();
}

bool TAbsDataBase::Connected() const
{
    return FDtBs.IsOpen();
}

bool TAbsDataBase::TestConnected()
{
    return FDtBs.IsOpen() && FDtBs.Ping();
}

bool TAbsDataBase::FullTestConnected()
{
    GetDateTime();
    return true;
}

void TAbsDataBase::AddOnConectAfter(TAfterConnect pAfterConnect)
{
    FListAfterConnect.append(std::move(pAfterConnect));
}

void TAbsDataBase::AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig)
{
    FListAfterConnectConfig.append(std::move(pAfterConnectConfig));
}

TAbsTransaction *TAbsDataBase::GetNewAbsTransaction()
{
    auto *t = new TAbsTransaction(this);
    t->SetAbsDataBase(this);
    return t;
}

TAbsTransactionReadOnly *TAbsDataBase::GetNewAbsTransactionReadOnly()
{
    auto *t = new TAbsTransactionReadOnly(this);
    t->SetAbsDataBase(this);
    return t;
}

// ---------------------------------------------------------------- keys, time, statements

int TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement)
{
    return DbUnitOfWork(FTransaction, [&]() {
        FbTransaction *t = &FTransaction->InternalTransaction();
        if (!FStrPrc_Generator->IsPrepared())
            FStrPrc_Generator->Prepare(t, QStringLiteral("EXECUTE PROCEDURE SP_GET_GENERATOR(:GENERATOR_NAME)"));
        FStrPrc_Generator->SetParam(QStringLiteral("GENERATOR_NAME"), pAutoIncrement);
        FStrPrc_Generator->Execute(t);
        FStrPrc_Generator->Fetch();
        return FStrPrc_Generator->Value(QStringLiteral("RESULT")).toInt();
    });
}

int TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsSQL> sql(pTrans->GetNewAbsSQL());
    return DbUnitOfWork(pTrans, [&]() {
        // The name travels as a parameter: the procedure checks it against the catalogue.
        sql->SQL().SetText(QStringLiteral("select result from SP_GET_GENERATOR(:GENERATOR_NAME);"));
        sql->ParamByName(QStringLiteral("GENERATOR_NAME")).SetValue(pAutoIncrement);
        sql->ExecQuery();
        return sql->FieldByName(QStringLiteral("result"))->AsInteger();
    });
}

qint64 TAbsDataBase::GetAutoIncrementInt64(const QString &pAutoIncrement)
{
    std::unique_ptr<TAbsSQL> sql(FTransaction->GetNewAbsSQL());
    return DbUnitOfWork(FTransaction, [&]() {
        sql->SQL().SetText(QStringLiteral("select result from SP_GET_GENERATOR_INT64(:GENERATOR_NAME);"));
        sql->ParamByName(QStringLiteral("GENERATOR_NAME")).SetValue(pAutoIncrement);
        sql->ExecQuery();
        return qint64(sql->FieldByName(QStringLiteral("result"))->AsLargeInt());
    });
}

static QString DbGeneratorIdentifier(const QString &name)
{
    // gen_id takes an identifier, not a value: only a plain generator name may
    // reach the text.
    const QString n = name.trimmed();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!plain.match(n).hasMatch())
        throw TExceptionValidacao(QStringLiteral("Nome de gerador inválido: ") + name);
    return n;
}

int TAbsDataBase::GetAutoIncrementNbr(const QString &pAutoIncrement)
{
    const QString gen = DbGeneratorIdentifier(pAutoIncrement);
    return DbUnitOfWork(FTransaction, [&]() {
        FSQL->Close();
        FSQL->SQL().SetText(QStringLiteral("select gen_id(") + gen + QStringLiteral(", 1) PrxNro from RDB$DATABASE"));
        FSQL->ExecQuery();
        const int v = FSQL->FieldByName(QStringLiteral("PrxNro"))->AsInteger();
        FSQL->Close();
        return v;
    });
}

QString TAbsDataBase::GetAutoIncrementStr(const QString &pAutoIncrement)
{
    const QString gen = DbGeneratorIdentifier(pAutoIncrement);
    return DbUnitOfWork(FTransaction, [&]() {
        FSQL->Close();
        FSQL->SQL().SetText(QStringLiteral("select gen_id(") + gen + QStringLiteral(", 1) PrxNro from RDB$DATABASE"));
        FSQL->ExecQuery();
        const QString v = FSQL->FieldByName(QStringLiteral("PrxNro"))->AsString();
        FSQL->Close();
        return v;
    });
}

QDateTime TAbsDataBase::GetDateTime()
{
    // The read-only transaction's counter goes back down on a failed read too.
    return DbUnitOfWork(FTransactionReadOnly, [&]() {
        FQuery->Close();
        FQuery->SQL().SetText(QStringLiteral("select current_timestamp Data_Hora from RDB$DATABASE"));
        FQuery->Open();
        const QDateTime v = FQuery->FieldByName(QStringLiteral("Data_Hora"))->AsDateTime();
        FQuery->Close();
        return v;
    });
}

bool TAbsDataBase::ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const QVariantList &pValues)
{
    TAbsTransaction *t = pTransaction ? pTransaction : FTransaction;
    std::unique_ptr<TAbsSQL> own;
    TAbsSQL *sql = FSQL;
    if (pTransaction) {
        own.reset(pTransaction->GetNewAbsSQL());
        sql = own.get();
    }
    struct RestoreByName
    {
        TAbsSQL *s;
        ~RestoreByName() { s->SetParamBindMode(TFbParamBindMode::pbByName); }
    } restore{sql};
    sql->Close();
    sql->SetParamBindMode(TFbParamBindMode::pbByNumber);
    sql->SetAbsDataBase(t->AbsDataBase() ? t->AbsDataBase() : this);
    sql->SetAbsTransaction(t);
    sql->SQL().SetText(pSQL);
    DbUnitOfWork(t, [&]() {
        for (int i = 0; i < sql->Params().Count(); ++i)
            sql->Params()[i].SetValue(pValues.value(i));
        sql->ExecQuery();
        sql->Close();
    });
    return true;
}

namespace {
// Background statements still running, so that whoever removes their database
// can wait for them.
struct TSegundoPlanoPendentes
{
    QMutex Mutex;
    QWaitCondition Fim;
    int Ativos = 0;
};

TSegundoPlanoPendentes &SegundoPlanoPendentes()
{
    static TSegundoPlanoPendentes pendentes;
    return pendentes;
}

void SegundoPlanoTerminou()
{
    TSegundoPlanoPendentes &p = SegundoPlanoPendentes();
    QMutexLocker lock(&p.Mutex);
    --p.Ativos;
    p.Fim.wakeAll();
}
} // namespace

bool TAbsDataBase::AguardarSegundoPlano(int msecs)
{
    TSegundoPlanoPendentes &p = SegundoPlanoPendentes();
    QMutexLocker lock(&p.Mutex);
    QDeadlineTimer prazo(msecs);
    while (p.Ativos > 0) {
        if (!p.Fim.wait(&p.Mutex, prazo))
            return p.Ativos == 0;
    }
    return true;
}

bool TAbsDataBase::ExecuteSQLSegundoPlano(TAbsTransaction *pTransaction, const QString &pSQL,
                                          const QVariantList &pValues)
{
    const TConexao conexao = (pTransaction && pTransaction->AbsDataBase()) ? pTransaction->AbsDataBase()->UltimaConexao()
                                                                           : FUltimaConexao;
    try {
        QThread *thread = QThread::create([conexao, pSQL, pValues]() {
            TAbsDataBase *db = nullptr;
            try {
                db = new TAbsDataBase(nullptr);
                if (db->Conectar(conexao))
                    db->ExecuteSQL(nullptr, pSQL, pValues);
            } catch (...) {
            }
            try {
                if (db)
                    db->Desconectar(true);
            } catch (...) {
            }
            delete db;
            SegundoPlanoTerminou();
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        {
            QMutexLocker lock(&SegundoPlanoPendentes().Mutex);
            ++SegundoPlanoPendentes().Ativos;
        }
        thread->start();
        return true;
    } catch (...) {
        return false;
    }
}

void TAbsDataBase::SetUserContexto()
{
    if (!IsMainThread())
        return;
    std::function<int()> usuario;
    {
        QMutexLocker lock(&DbHooks().Mutex);
        usuario = DbHooks().UsuarioLogado;
    }
    const int id = usuario ? usuario() : 0;
    if (id == 0)
        return;
    ExecuteSQL(nullptr, QStringLiteral("EXECUTE PROCEDURE SP_SET_USUARIO_ID(:PUsuarioID)"), {id});
}

// ---------------------------------------------------------------- lookups

bool TAbsDataBase::TabelaEstatica(const QString &pTable)
{
    const QString t = pTable.trimmed().toUpper();
    return QString::fromLatin1(kDbTabelasEstaticas).contains(QLatin1Char('|') + t + QLatin1Char('|'))
           || t.startsWith(QLatin1String("RDB$"));
}

bool TAbsDataBase::LookupCacheavel(const QString &pTable, const QString &pField)
{
    const QString t = pTable.trimmed().toUpper();
    if (t == QLatin1String("TIPO_PEDIDO"))
        return true;
    static const char *const tables[] = {"PEDIDO", "NOTA_FISCAL", "MDFE", "NOTA_SERVICO", "FINANCEIRO",
                                         "CAIXA", "CONTA", "SP_GET_PRODUTO_SALDO", "SP_GET_BANCO_HORAS",
                                         "CADASTRO_NEGATIVACAO", "ALRT_REGISTRO", "ALERTA", "SP_GET_"};
    for (const char *s : tables)
        if (t.contains(QLatin1String(s)))
            return false;
    const QString f = pField.toUpper();
    static const char *const fields[] = {"PEDIDO", "NOTA_FISCAL", "NOTA_SERVICO", "FINANCEIRO", "CAIXA",
                                         "CONTA", "SP_GET_PRODUTO_SALDO", "SP_GET_", "MAX(", "MIN(",
                                         "COUNT(", "STATUS", "AVG("};
    for (const char *s : fields)
        if (f.contains(QLatin1String(s)))
            return false;
    return true;
}

QDateTime TAbsDataBase::Agora() const
{
    return FRelogio ? FRelogio() : QDateTime::currentDateTime();
}

QVariantList TAbsDataBase::ExecutarLookup(const QVariant &pKeyValue, const QString &pLookupKey,
                                          const QString &pLookupTbl, const QStringList &pFields,
                                          const QString &pCondicao, TAbsTransaction *pTransaction)
{
    TAbsTransaction *t = pTransaction ? pTransaction : FTransactionReadOnly;
    std::unique_ptr<TAbsSQL> own;
    TAbsSQL *sql = FSQLRead;
    if (pTransaction) {
        own.reset(pTransaction->GetNewAbsSQL());
        sql = own.get();
    }
    QString text = QStringLiteral("select ") + pFields.join(QStringLiteral(" ,")) + QStringLiteral(" from ")
                   + pLookupTbl + QLatin1Char('\r') + QStringLiteral("where (") + pLookupKey
                   + QStringLiteral(" = :KeyValue)");
    if (!pCondicao.isEmpty())
        text += QStringLiteral("\rand ") + pCondicao;
    return DbUnitOfWork(t, [&]() {
        sql->Close();
        sql->SQL().SetText(text);
        sql->ParamByName(QStringLiteral("KeyValue")).SetValue(pKeyValue);
        sql->ExecQuery();
        QVariantList values;
        if (sql->Active() && !sql->IsEmpty()) {
            for (int i = 0; i < pFields.size() && i < sql->FieldCount(); ++i)
                values.append(sql->Fields(i)->Value());
        }
        sql->Close();
        return values;
    });
}

QVariant TAbsDataBase::GetLookup(const QVariant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                 const QString &pLookupField, const QString &pCondicao,
                                 TAbsTransaction *pTransaction, bool pCache)
{
    if (pKeyValue.toString().trimmed().isEmpty())
        return QVariant();
    const bool estatica = TabelaEstatica(pLookupTbl);
    const QString key = DbLookupCacheKey(pKeyValue, pLookupKey, pLookupTbl, pLookupField, pCondicao);
    const bool usaCache = FCacheEnabled && (!pTransaction || pTransaction->AbsDataBase() == this) && pCache
                          && LookupCacheavel(pLookupTbl, pLookupField);
    if (usaCache) {
        auto it = FCacheLockup.find(key);
        if (it != FCacheLockup.end()) {
            if (estatica)
                return it->Valor;
            if (it->DataHora.isValid() && it->DataHora.addSecs(qint64(FCacheMinutes) * 60) >= Agora())
                return it->Valor;
            FCacheLockup.erase(it);
        }
    }
    const QVariantList row = ExecutarLookup(pKeyValue, pLookupKey, pLookupTbl, {pLookupField}, pCondicao, pTransaction);
    const QVariant result = row.value(0);
    if (usaCache && !row.isEmpty())
        FCacheLockup.insert(key, TCacheLockup{Agora(), pLookupTbl.trimmed().toUpper(), result});
    return result;
}

QVariantList TAbsDataBase::GetLookup(const QVariant &pKeyValue, const QString &pLookupKey,
                                     const QString &pLookupTbl, const QStringList &pLookupField,
                                     const QString &pCondicao, TAbsTransaction *pTransaction, bool pCache)
{
    QVariantList nulls;
    for (int i = 0; i < pLookupField.size(); ++i)
        nulls.append(QVariant());
    if (pKeyValue.toString().trimmed().isEmpty())
        return nulls;
    const QString fieldText = pLookupField.join(QLatin1Char('\n'));
    const bool estatica = TabelaEstatica(pLookupTbl);
    const QString key = DbLookupCacheKey(pKeyValue, pLookupKey, pLookupTbl, fieldText, pCondicao);
    const bool usaCache = FCacheEnabled && (!pTransaction || pTransaction->AbsDataBase() == this) && pCache
                          && LookupCacheavel(pLookupTbl, fieldText);
    if (usaCache) {
        auto it = FCacheLockupMult.find(key);
        if (it != FCacheLockupMult.end()) {
            if (estatica)
                return it->Valor;
            if (it->DataHora.isValid() && it->DataHora.addSecs(qint64(FCacheMinutes) * 60) >= Agora())
                return it->Valor;
            FCacheLockupMult.erase(it);
        }
    }
    const QVariantList row = ExecutarLookup(pKeyValue, pLookupKey, pLookupTbl, pLookupField, pCondicao, pTransaction);
    if (row.isEmpty())
        return nulls;
    if (usaCache)
        FCacheLockupMult.insert(key, TCacheLockupMult{Agora(), pLookupTbl.trimmed().toUpper(), row});
    return row;
}

void TAbsDataBase::CacheInvalidate(const QString &pTable)
{
    if (TabelaEstatica(pTable) || !LookupCacheavel(pTable, QStringLiteral("~")))
        return;
    const QString t = pTable.trimmed().toUpper();
    for (auto it = FCacheLockup.begin(); it != FCacheLockup.end(); ++it)
        if (it->Table.contains(t))
            it->DataHora = QDateTime();
    for (auto it = FCacheLockupMult.begin(); it != FCacheLockupMult.end(); ++it)
        if (it->Table.contains(t))
            it->DataHora = QDateTime();
}

// ---------------------------------------------------------------- catalogue

static QString DbQuotedLiteral(const QString &s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

void TAbsDataBase::GetFields(const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado,
                             TAbsTransaction *pTrans)
{
    TAbsTransaction *t = pTrans ? pTrans : FTransactionReadOnly;
    std::unique_ptr<TAbsQuery> own;
    TAbsQuery *q = FQuery;
    if (pTrans) {
        own.reset(pTrans->GetNewAbsQuery());
        q = own.get();
    }
    pStrLst.clear();
    QString text = QStringLiteral("select\r  R.RDB$FIELD_NAME Campo\rfrom RDB$RELATION_FIELDS R\r"
                                  "inner join RDB$FIELDS F on (R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME)\r"
                                  "where R.RDB$RELATION_NAME = ")
                   + DbQuotedLiteral(pTblName.toUpper());
    if (pSomenteNaoCalculado)
        text += QStringLiteral("\rand (f.RDB$COMPUTED_BLR is null)");
    text += QStringLiteral("\rorder by RDB$FIELD_POSITION");
    DbUnitOfWork(t, [&]() {
        q->Close();
        q->SQL().SetText(text);
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            pStrLst.append(q->FieldByName(QStringLiteral("Campo"))->AsString().trimmed().toUpper());
        q->Close();
    });
}

void TAbsDataBase::GetFieldsDID64(QStringList &pStrLst)
{
    pStrLst.clear();
    pStrLst << QStringLiteral("ID|BASE_LEGAL_CONTROLE") << QStringLiteral("ID|CADASTRO_NFE");
    DbUnitOfWork(FTransactionReadOnly, [&]() {
        FQuery->Close();
        FQuery->SQL().SetText(QStringLiteral("select (Trim(RDB$FIELD_NAME)||'|'||Trim(RDB$RELATION_NAME)) as Nome "
                                             "from RDB$RELATION_FIELDS  where RDB$FIELD_SOURCE  = 'D_ID64'"));
        FQuery->Open();
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next())
            pStrLst.append(FQuery->FieldByName(QStringLiteral("Nome"))->AsString());
        FQuery->Close();
        FQuery->SQL().Clear();
    });
}

void TAbsDataBase::GetFieldsFromSQL(const QString &pSQL, QStringList &pStrLst)
{
    DbUnitOfWork(FTransactionReadOnly, [&]() {
        FQuery->Close();
        FQuery->SQL().SetText(pSQL);
        FQuery->Prepare();
        for (const TFieldDef &d : FQuery->FieldDefs().Items())
            pStrLst.append(d.Name);
        FQuery->Unprepare();
        FQuery->SQL().Clear();
    });
}

bool TAbsDataBase::FieldCalculated(const QString &pTblName, const QString &pField)
{
    return DbUnitOfWork(FTransactionReadOnly, [&]() {
        FSQLRead->Close();
        FSQLRead->SQL().SetText(QStringLiteral(
            "select count(*) QTDE from RDB$RELATION_FIELDS RF inner join RDB$FIELDS F on "
            "(F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE) where RF.RDB$RELATION_NAME = :TABELA and "
            "RF.RDB$FIELD_NAME = :CAMPO and F.RDB$COMPUTED_BLR is not null"));
        FSQLRead->ParamByName(QStringLiteral("TABELA")).SetValue(pTblName.trimmed().toUpper());
        FSQLRead->ParamByName(QStringLiteral("CAMPO")).SetValue(pField.trimmed().toUpper());
        FSQLRead->ExecQuery();
        const bool calculado = FSQLRead->FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0;
        FSQLRead->Close();
        return calculado;
    });
}
