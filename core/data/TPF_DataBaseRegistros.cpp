#include "core/data/TPF_DataBaseRegistros.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/dataset/TField.h"

#include <QDateTime>
#include <QJsonObject>
#include <functional>
#include <memory>

namespace {

// Runs the work on the given transaction or an own one of the thread's default
// database, nested: commit on success, roll back and raise on error.
void registrosExecutar(TAbsTransaction *pTrans, const QString &sql, bool unidirecional,
                       const std::function<void(TAbsQuery &)> &ler)
{
    TBaseDadosPadrao::ComConsulta(pTrans, [&](TAbsQuery &q) {
        q.SetUniDirectional(unidirecional);
        q.SQL().SetText(sql);
        q.Open();
        ler(q);
    });
}

QStringList registrosValores(const QString &tabela, const QString &campo, const QString &where, TAbsTransaction *trans)
{
    QStringList valores;
    registrosExecutar(trans, TPF_DataBaseRegistros::SQLRegs(tabela, campo, where), false, [&](TAbsQuery &q) {
        for (q.First(); !q.Eof(); q.Next())
            valores.append(q.Fields(0)->AsString());
    });
    return valores;
}

QJsonValue registrosJson(const TField &f)
{
    if (f.IsNull())
        return QJsonValue(QJsonValue::Null);
    switch (f.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
        return f.AsInteger();
    case TFieldType::ftBoolean:
        return f.AsBoolean();
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
    case TFieldType::ftExtended:
    case TFieldType::ftSingle:
        return f.AsFloat();
    case TFieldType::ftDate:
        return f.AsDateTime().toString(QStringLiteral("yyyy\\MM\\dd"));
    case TFieldType::ftTime:
        return f.AsDateTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return f.AsDateTime().toString(QStringLiteral("yyyy\\MM\\dd HH:mm:ss.zzz"));
    default:
        return f.AsString();
    }
}

} // namespace

QString TPF_DataBaseRegistros::SQLRegs(const QString &pTabela, const QString &pCampo, const QString &pWhere)
{
    QString sql = QStringLiteral("Select ") + pCampo + QLatin1Char('\r') + QStringLiteral("From   ") + pTabela;
    if (!pWhere.trimmed().isEmpty())
        sql += QLatin1Char('\r') + QStringLiteral("Where ") + pWhere;
    return sql;
}

QString TPF_DataBaseRegistros::SQLJsonArrayRegs(const QString &pTabela, const QString &pWhere, int pFirst, int pSkip)
{
    QString limite;
    if (pFirst > 0)
        limite = QStringLiteral("first ") + QString::number(pFirst);
    if (pSkip > 0)
        limite += QStringLiteral(" skip ") + QString::number(pSkip);
    QString sql = QStringLiteral("select ") + limite + QStringLiteral(" * from ") + pTabela + QLatin1Char('\r');
    if (!pWhere.isEmpty())
        sql += QStringLiteral("where ") + pWhere;
    return sql;
}

QString TPF_DataBaseRegistros::GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                            TAbsTransaction *pTrans, bool pEnter)
{
    QString resultado;
    bool primeiro = true;
    for (const QString &v : registrosValores(pTabela, pCampo, pWhere, pTrans)) {
        if (v.trimmed().isEmpty())
            continue;
        if (!primeiro)
            resultado += pEnter ? QStringLiteral("\r") : QStringLiteral("|");
        resultado += v;
        primeiro = false;
    }
    return resultado;
}

TDynamicStringArray TPF_DataBaseRegistros::GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                             const QString &pWhere, TAbsTransaction *pTrans)
{
    return registrosValores(pTabela, pCampo, pWhere, pTrans);
}

QStringList TPF_DataBaseRegistros::GetListRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                    const QString &pWhere, TAbsTransaction *pTrans)
{
    return registrosValores(pTabela, pCampo, pWhere, pTrans);
}

QList<QString> TPF_DataBaseRegistros::GetTListRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                        const QString &pWhere, TAbsTransaction *pTrans)
{
    return registrosValores(pTabela, pCampo, pWhere, pTrans);
}

QJsonArray TPF_DataBaseRegistros::getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst,
                                                        int pSkip, TAbsTransaction *pTrans)
{
    QJsonArray linhas;
    registrosExecutar(pTrans, SQLJsonArrayRegs(pTabela, pWhere, pFirst, pSkip), true, [&](TAbsQuery &q) {
        for (q.First(); !q.Eof(); q.Next()) {
            QJsonObject obj;
            for (int i = 0; i < q.FieldCount(); ++i)
                obj.insert(q.Fields(i)->FieldName(), registrosJson(*q.Fields(i)));
            linhas.append(obj);
        }
    });
    return linhas;
}
