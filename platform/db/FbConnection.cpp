#include "platform/db/FbConnection.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbError.h"
#include "platform/db/FbTransaction.h"

#include <QRegularExpression>

using namespace qsfb;

bool FbIsSecretName(const QString &name)
{
    static const QRegularExpression secret(QStringLiteral("SENHA|PASSWORD|SECRET|TOKEN"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

QString FbConnectParams::ConnectionString() const
{
    const QString server = Server.trimmed();
    if (server.isEmpty())
        return Database;
    // A server text that already names its port ("host/3051") is used as is.
    if (Port > 0 && !server.contains(QLatin1Char('/')))
        return server + QLatin1Char('/') + QString::number(Port) + QLatin1Char(':') + Database;
    return server + QLatin1Char(':') + Database;
}

FbConnection::FbConnection() = default;

FbConnection::~FbConnection()
{
    Close();
    // Whoever is still registered must not reach back into a dead object.
    const QList<FbConnectionClient *> clients = FClients;
    for (FbConnectionClient *client : clients)
        client->ConnectionClosing();
}

QByteArray FbConnection::BuildDpb(const FbConnectParams &params, bool create, int pageSize, bool forcedWrites) const
{
    ParamBuffer dpb(isc_dpb_version1);
    if (!params.User.isEmpty())
        dpb.String(isc_dpb_user_name, params.User.toUtf8());
    if (!params.Password.isEmpty())
        dpb.String(isc_dpb_password, params.Password.toUtf8());
    if (!params.Role.isEmpty())
        dpb.String(isc_dpb_sql_role_name, params.Role.toUtf8());
    const QString charset = params.CharacterSet.trimmed().isEmpty() ? QStringLiteral("WIN1252")
                                                                     : params.CharacterSet.trimmed().toUpper();
    dpb.String(isc_dpb_lc_ctype, charset.toLatin1());
    dpb.Int(isc_dpb_sql_dialect, params.SqlDialect);
    if (create) {
        dpb.Int(isc_dpb_page_size, pageSize);
        dpb.String(isc_dpb_set_db_charset, charset.toLatin1());
        dpb.Int(isc_dpb_set_db_sql_dialect, params.SqlDialect);
        dpb.Int(isc_dpb_force_write, forcedWrites ? 1 : 0);
    }
    return dpb.Bytes();
}

void FbConnection::Open(const FbConnectParams &params)
{
    Close();
    const QByteArray dpb = BuildDpb(params, false, 0, true);
    const QByteArray cs = params.ConnectionString().toUtf8();
    try {
        Status st;
        FAttachment = Provider()->attachDatabase(&st, cs.constData(), unsigned(dpb.size()),
                                                 reinterpret_cast<const unsigned char *>(dpb.constData()));
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
    FParams = params;
    FCharset = FbCharset(params.CharacterSet);
    Trace(QStringLiteral("FbConnection"), QString(), QStringLiteral("Attach ") + params.ConnectionString());
}

void FbConnection::CreateDatabase(const FbConnectParams &params, int pageSize, bool forcedWrites)
{
    Close();
    const QByteArray dpb = BuildDpb(params, true, pageSize, forcedWrites);
    const QByteArray cs = params.ConnectionString().toUtf8();
    try {
        Status st;
        FAttachment = Provider()->createDatabase(&st, cs.constData(), unsigned(dpb.size()),
                                                 reinterpret_cast<const unsigned char *>(dpb.constData()));
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
    FParams = params;
    FCharset = FbCharset(params.CharacterSet);
}

void FbConnection::AddClient(FbConnectionClient *client)
{
    if (!FClients.contains(client))
        FClients.append(client);
}

void FbConnection::RemoveClient(FbConnectionClient *client)
{
    FClients.removeAll(client);
}

void FbConnection::Close() noexcept
{
    if (!FAttachment)
        return;
    // Statements first, then transactions (rolled back), as the server
    // refuses to detach while transactions are open.
    const QList<FbConnectionClient *> clients = FClients;
    for (FbConnectionClient *client : clients)
        if (!dynamic_cast<FbTransaction *>(client))
            client->ConnectionClosing();
    for (FbConnectionClient *client : clients)
        if (FClients.contains(client) && dynamic_cast<FbTransaction *>(client))
            client->ConnectionClosing();
    Firebird::IAttachment *att = FAttachment;
    FAttachment = nullptr;
    try {
        Status st;
        att->detach(&st); // releases on success
        return;
    } catch (...) {
    }
    // Detach failed (connection already lost): drop our reference anyway.
    att->release();
}

bool FbConnection::Ping() noexcept
{
    if (!FAttachment)
        return false;
    try {
        Status st;
        FAttachment->ping(&st);
        return true;
    } catch (...) {
        return false;
    }
}

void FbConnection::ExecuteImmediate(const QString &sql)
{
    if (!FAttachment)
        throw EFbError(QStringLiteral("Conexão não está aberta!"), {}, 0);
    Trace(QStringLiteral("FbConnection"), QString(), QStringLiteral("Execute ") + sql);
    const QByteArray text = FCharset.Encode(sql);
    Firebird::ITransaction *tra = nullptr;
    try {
        Status st;
        tra = FAttachment->startTransaction(&st, 0, nullptr);
        FAttachment->execute(&st, tra, unsigned(text.size()), text.constData(), unsigned(FParams.SqlDialect),
                             nullptr, nullptr, nullptr, nullptr);
        tra->commit(&st);
        tra = nullptr;
    } catch (const Firebird::FbException &e) {
        if (tra) {
            try {
                Status st2;
                tra->rollback(&st2);
            } catch (...) {
                tra->release();
            }
        }
        RaiseFb(e);
    }
}
