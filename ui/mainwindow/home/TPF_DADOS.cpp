#include "ui/mainwindow/home/TPF_DADOS.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <functional>
#include <memory>

namespace {

TAbsTransaction *resolverTransacao(TAbsTransaction *pTransaction)
{
    if (!pTransaction)
        pTransaction = TBaseDadosPadrao::BD()->Transaction();
    if (!pTransaction)
        throw Exception(QStringLiteral("Transacao deve ser informada."));
    return pTransaction;
}

// The filter on the user: a bound value, or IS NULL for the shared rows.
QString filtroUsuario(const QVariant &pUsuario)
{
    return pUsuario.isNull() ? QStringLiteral("FK_SYS_USUARIO IS NULL") : QStringLiteral("FK_SYS_USUARIO = :USUARIO");
}

// Runs pPasso inside pTrans; starts and ends the transaction only when it was
// not already active, leaving an outer one to its owner.
template<typename T>
T naTransacao(TAbsTransaction *pTrans, const std::function<T(TAbsQuery &)> &pPasso)
{
    const bool iniciou = !pTrans->InTransaction();
    std::unique_ptr<TAbsQuery> q(pTrans->GetNewAbsQuery());
    if (iniciou)
        pTrans->StartTransaction();
    try {
        T resultado = pPasso(*q);
        if (iniciou)
            pTrans->Commit();
        return resultado;
    } catch (...) {
        if (iniciou && pTrans->InTransaction()) {
            try {
                pTrans->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

} // namespace

QString TPF_DADOS::Get(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, nullptr, pUsuario, pTransaction);
}

QString TPF_DADOS::Get(const QString &pUUID, const QString &pParametro, int pUsuario, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, &pParametro, pUsuario, pTransaction);
}

QString TPF_DADOS::GetGlobal(const QString &pUUID, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, nullptr, QVariant(), pTransaction);
}

QString TPF_DADOS::GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, &pParametro, QVariant(), pTransaction);
}

int TPF_DADOS::SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
                        TAbsTransaction *pTransaction)
{
    return Gravar(pUUID, pParametro, pValor, pUsuario, pTransaction);
}

int TPF_DADOS::SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
                         TAbsTransaction *pTransaction)
{
    return Gravar(pUUID, pParametro, pValor, QVariant(), pTransaction);
}

QString TPF_DADOS::Ler(const QString &pUUID, const QString *pParametro, const QVariant &pUsuario,
                       TAbsTransaction *pTransaction)
{
    const QString uuid = pUUID.trimmed();
    if (uuid.isEmpty())
        return {};
    TAbsTransaction *tr = resolverTransacao(pTransaction);
    return naTransacao<QString>(tr, [&](TAbsQuery &q) {
        QString sql = QStringLiteral("SELECT FIRST 1 VALOR FROM SYS_ATUALIZACAO WHERE UUID = :UUID AND ") +
                      filtroUsuario(pUsuario);
        if (pParametro)
            sql += QStringLiteral(" AND PARAMETRO = :PARAMETRO");
        q.SQL().SetText(sql + QStringLiteral(" ORDER BY ID"));
        q.ParamByName(QStringLiteral("UUID")).SetValue(uuid);
        if (!pUsuario.isNull())
            q.ParamByName(QStringLiteral("USUARIO")).SetValue(pUsuario);
        if (pParametro)
            q.ParamByName(QStringLiteral("PARAMETRO")).SetValue(pParametro->trimmed().toUpper());
        q.Open();
        QString valor;
        if (!q.Eof() && !q.FieldByName(QStringLiteral("VALOR"))->IsNull())
            valor = q.FieldByName(QStringLiteral("VALOR"))->AsString();
        q.Close();
        return valor;
    });
}

int TPF_DADOS::Gravar(const QString &pUUID, const QString &pParametro, const QString &pValor,
                      const QVariant &pUsuario, TAbsTransaction *pTransaction)
{
    TAbsTransaction *tr = resolverTransacao(pTransaction);
    const QString uuid = pUUID.trimmed();
    const QString parametro = pParametro.trimmed().toUpper();
    if (uuid.isEmpty())
        throw Exception(QStringLiteral("UUID deve ser informado."));
    if (parametro.isEmpty())
        throw Exception(QStringLiteral("Parametro deve ser informado."));
    return naTransacao<int>(tr, [&](TAbsQuery &q) {
        q.SQL().SetText(QStringLiteral("SELECT FIRST 1 ID FROM SYS_ATUALIZACAO WHERE UUID = :UUID AND "
                                       "PARAMETRO = :PARAMETRO AND ") +
                        filtroUsuario(pUsuario) + QStringLiteral(" ORDER BY ID"));
        q.ParamByName(QStringLiteral("UUID")).SetValue(uuid);
        q.ParamByName(QStringLiteral("PARAMETRO")).SetValue(parametro);
        if (!pUsuario.isNull())
            q.ParamByName(QStringLiteral("USUARIO")).SetValue(pUsuario);
        q.Open();
        int id = q.Eof() ? 0 : q.FieldByName(QStringLiteral("ID"))->AsInteger();
        q.Close();
        if (id) {
            q.SQL().SetText(QStringLiteral("UPDATE SYS_ATUALIZACAO SET VALOR = :VALOR WHERE ID = :ID"));
        } else {
            id = tr->AbsDataBase()->GetAutoIncrement(QStringLiteral("GEN_SYS_ATUALIZACAO"), tr);
            q.SQL().SetText(QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) "
                                           "VALUES (:ID, :USUARIO, :UUID, :PARAMETRO, :VALOR)"));
            q.ParamByName(QStringLiteral("USUARIO")).SetValue(pUsuario);
            q.ParamByName(QStringLiteral("UUID")).SetValue(uuid);
            q.ParamByName(QStringLiteral("PARAMETRO")).SetValue(parametro);
        }
        q.ParamByName(QStringLiteral("ID")).SetValue(id);
        q.ParamByName(QStringLiteral("VALOR")).SetValue(pValor);
        q.ExecSQL();
        return id;
    });
}
