// MetaCached catalogue questions of TPF_DataBase.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPFDataBaseMetadataCache.h"
#include "core/data/TPF_DataBase.h"
#include "platform/dataset/DataSetExceptions.h"

#include <QCryptographicHash>

#include <memory>
#include <mutex>

namespace {

const QChar MetaKMetaCR(13);

// Catalogue answers go stale whenever a database connects, disconnects,
// takes new connection data or is destroyed.
void MetaEnsureMetadataCleanupRegistered()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TAbsDataBase::AddLimpezaMetadados([](TAbsDataBase *db) {
            try {
                TPF_DataBase::ClearMetadataCache(db);
            } catch (...) {
            }
        });
    });
}

QString MetaSqlLiteral(const QString &text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Runs work with a query of pTrans (or of a new read-only transaction that
// is freed afterwards), inside a started nested transaction level.
template <typename F>
auto MetaWithCatalogQuery(TAbsDataBase *db, TAbsTransaction *pTrans, F &&work) -> decltype(work(std::declval<TAbsQuery &>()))
{
    std::unique_ptr<TAbsTransaction> own;
    TAbsTransaction *t = pTrans;
    if (!t) {
        own.reset(db->GetNewAbsTransactionReadOnly());
        t = own.get();
    }
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    t->StartTransaction();
    try {
        auto result = work(*q);
        q->Close();
        t->Commit();
        return result;
    } catch (...) {
        try {
            q->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
}

QStringList MetaReadColumn(TAbsQuery &q, const QString &column)
{
    QStringList out;
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString v = q.FieldByName(column)->AsString().trimmed();
        if (!v.isEmpty())
            out << v;
    }
    return out;
}

QVariant MetaCached(TAbsDataBase *db, const QString &operation, const QStringList &args,
                const TPFDataBaseMetadataCache::TLoader &loader)
{
    MetaEnsureMetadataCleanupRegistered();
    return TPFDataBaseMetadataCache::Instance().GetOrAdd(
        TPF_DataBase::ConnectionKey(db), TPFDataBaseMetadataCache::QuestionKey(operation, args), loader);
}

} // namespace

const QStringList &TPF_DataBase::DomainsDecimal()
{
    static const QStringList domains = {
        QStringLiteral("D_PERCENTUAL"),        QStringLiteral("D_QUANTIDADE"),
        QStringLiteral("D_MONETARIO"),         QStringLiteral("D_IMPOSTO_VALOR"),
        QStringLiteral("D_PESO"),              QStringLiteral("D_TOTAL"),
        QStringLiteral("D_MOEDA_ESTRANGEIRA"), QStringLiteral("D_VALOR_EXTENDIDO_1"),
        QStringLiteral("D_VALOR_EXTENDIDO_3"), QStringLiteral("D_VALOR_EXTENDIDO_4"),
        QStringLiteral("D_VALOR_EXTENDIDO_7"), QStringLiteral("D_VALOR_PRODUTO")};
    return domains;
}

QString TPF_DataBase::ConnectionKey(TAbsDataBase *pDataBase)
{
    const TConexao &c = pDataBase->UltimaConexao();
    const QString ip = c.IP.trimmed();
    const QString alias = c.Alias.trimmed();
    const QString text = QString::number(ip.size()) + u':' + ip.toUpper() + QString::number(c.Porta)
        + u':' + QString::number(alias.size()) + u':' + alias.toUpper();
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void TPF_DataBase::ClearMetadataCache(TAbsDataBase *pDataBase)
{
    TPFDataBaseMetadataCache::Instance().Clear(pDataBase ? ConnectionKey(pDataBase) : QString());
}

bool TPF_DataBase::GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(nullptr, pDtBs);
    return MetaCached(db, QStringLiteral("GetPrimaryKeyIs64"), {pPrimaryKeyAndTableName}, [&] {
               QStringList entries;
               db->GetFieldsDID64(entries);
               return QVariant(entries.contains(pPrimaryKeyAndTableName, Qt::CaseInsensitive));
           })
        .toBool();
}

namespace {

// The key columns of a table of that database (the transaction, when given,
// belongs to it).
TDynamicStringArray MetaKeysOf(TAbsDataBase *db, const QString &pTabela, TAbsTransaction *pTrans)
{
    return MetaCached(db, QStringLiteral("GetKeys"), {pTabela}, [&] {
               const QString sql =
                   QStringLiteral("select") + MetaKMetaCR
                   + QStringLiteral("  Detalhe.RDB$CONSTRAINT_NAME As NomeForeignKey,") + MetaKMetaCR
                   + QStringLiteral("  Detalhe.RDB$RELATION_NAME as Tabela,") + MetaKMetaCR
                   + QStringLiteral("  idxDetalhe.RDB$FIELD_NAME As CampoDetalhe") + MetaKMetaCR
                   + QStringLiteral("from RDB$RELATION_CONSTRAINTS Detalhe") + MetaKMetaCR
                   + QStringLiteral("left join RDB$INDEX_SEGMENTS idxDetalhe    On (idxDetalhe.rdb$index_name = Detalhe.rdb$index_name)")
                   + MetaKMetaCR + QStringLiteral("Where (Detalhe.RDB$RELATION_NAME = ") + MetaSqlLiteral(pTabela)
                   + QStringLiteral(") and Not(idxDetalhe.RDB$FIELD_NAME is Null)");
               return QVariant(MetaWithCatalogQuery(db, pTrans, [&](TAbsQuery &q) {
                   q.SQL().SetText(sql);
                   return MetaReadColumn(q, QStringLiteral("CampoDetalhe"));
               }));
           })
        .toStringList();
}

} // namespace

TDynamicStringArray TPF_DataBase::GetKeys(const QString &pTabela, TAbsTransaction *pTrans)
{
    return MetaKeysOf(TPF_DataBase::BaseDaTransacao(pTrans), pTabela, pTrans);
}

QStringList TPF_DataBase::GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans);
    return MetaCached(db, QStringLiteral("GetKeysToTList"), {pTabela}, [&] {
               QStringList out;
               for (const QString &k : MetaKeysOf(db, pTabela, pTrans))
                   out << k.trimmed().toUpper();
               return QVariant(out);
           })
        .toStringList();
}

QStringList TPF_DataBase::GetKeysToTList(const QString &pTabela, const QStringList *pKeyNaoAdd,
                                         TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans);
    const QStringList except = pKeyNaoAdd ? *pKeyNaoAdd : QStringList();
    return MetaCached(db, QStringLiteral("GetKeysToTListExcept"),
                  {pTabela, TPFDataBaseMetadataCache::ListArgument(except)},
                  [&] {
                      QStringList out;
                      for (const QString &k : MetaKeysOf(db, pTabela, pTrans)) {
                          const QString name = k.trimmed().toUpper();
                          if (!except.contains(name, Qt::CaseSensitive))
                              out << name;
                      }
                      return QVariant(out);
                  })
        .toStringList();
}

bool TPF_DataBase::TableExists(const QString &pTableName, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans);
    return MetaCached(db, QStringLiteral("TableExists"), {pTableName}, [&] {
               const QVariant v = db->GetLookup(pTableName.trimmed().toUpper(),
                                                QStringLiteral("Tabela.RDB$RELATION_NAME"),
                                                QStringLiteral("RDB$RELATIONS Tabela"),
                                                QStringLiteral("Tabela.RDB$RELATION_ID"), QString(),
                                                pTrans, false);
               return QVariant(!v.isNull());
           })
        .toBool();
}

bool TPF_DataBase::FieldExists(const QString &pTableName, const QString &pFieldName,
                               TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans);
    return MetaCached(db, QStringLiteral("FieldExists"), {pTableName, pFieldName}, [&] {
               const QVariant v = db->GetLookup(
                   pTableName.trimmed().toUpper(), QStringLiteral("Campo.RDB$RELATION_NAME"),
                   QStringLiteral("RDB$RELATION_FIELDS Campo"), QStringLiteral("Campo.RDB$FIELD_NAME"),
                   QStringLiteral("Campo.RDB$FIELD_NAME = ") + MetaSqlLiteral(pFieldName.trimmed().toUpper()),
                   pTrans, false);
               return QVariant(!v.isNull());
           })
        .toBool();
}

void TPF_DataBase::GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                    bool pSomenteNaoCalculado, bool pSomenteNaoChave,
                                    TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans, pDtBs);
    const QStringList result =
        MetaCached(db, QStringLiteral("GetFieldsNumeric"),
               {pTblName, TPFDataBaseMetadataCache::BoolArgument(pSomenteNaoCalculado),
                TPFDataBaseMetadataCache::BoolArgument(pSomenteNaoChave)},
               [&] {
                   const TDynamicStringArray keys = MetaKeysOf(db, pTblName, pTrans);
                   QStringList names;
                   MetaWithCatalogQuery(db, pTrans, [&](TAbsQuery &q) {
                       q.SQL().SetText(QStringLiteral("select First 1 * from ") + pTblName);
                       q.Open();
                       for (int i = 0; i < q.FieldCount(); ++i) {
                           const TField *f = q.Fields(i);
                           if (!IsNumericType(f->DataType()))
                               continue;
                           const QString name = f->FieldName().trimmed();
                           if (pSomenteNaoCalculado && db->FieldCalculated(pTblName, name))
                               continue;
                           if (pSomenteNaoChave && keys.contains(name))
                               continue;
                           names << name.toUpper();
                       }
                       return 0;
                   });
                   return QVariant(names);
               })
            .toStringList();
    pStrLst = result;
}

namespace {

QStringList MetaColumnsOfDomains(TAbsDataBase *db, TAbsTransaction *pTrans, const QString &table,
                             const QString &domainCondition)
{
    const QString sql = QStringLiteral("select") + MetaKMetaCR
        + QStringLiteral("  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo") + MetaKMetaCR
        + QStringLiteral("from RDB$RELATION_FIELDS R, RDB$FIELDS F") + MetaKMetaCR
        + QStringLiteral("where R.RDB$RELATION_NAME =  ") + MetaSqlLiteral(table) + MetaKMetaCR
        + QStringLiteral("and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME") + MetaKMetaCR + domainCondition
        + MetaKMetaCR + QStringLiteral("order by RDB$FIELD_POSITION");
    return MetaWithCatalogQuery(db, pTrans, [&](TAbsQuery &q) {
        q.SQL().SetText(sql);
        return MetaReadColumn(q, QStringLiteral("Campo"));
    });
}

} // namespace

TDynamicStringArray TPF_DataBase::GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans);
    return MetaCached(db, QStringLiteral("GetDSimNao"), {pTabela}, [&] {
               return QVariant(MetaColumnsOfDomains(db, pTrans, pTabela,
                                                QStringLiteral("and R.RDB$FIELD_SOURCE = 'D_SIM_NAO'")));
           })
        .toStringList();
}

TDynamicStringArray TPF_DataBase::GetFieldsDDecimal(const QString &pTableName, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(pTrans);
    return MetaCached(db, QStringLiteral("GetFieldsDDecimal"), {pTableName}, [&] {
               QStringList quoted;
               for (const QString &d : DomainsDecimal())
                   quoted << MetaSqlLiteral(d);
               return QVariant(MetaColumnsOfDomains(
                   db, pTrans, pTableName,
                   QStringLiteral("and R.RDB$FIELD_SOURCE in (") + quoted.join(u',') + u')'));
           })
        .toStringList();
}

void TPF_DataBase::GetFieldsD_SIM_NAO(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                      bool pSomenteNaoCalculado)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(nullptr, pDtBs);
    pStrLst = MetaCached(db, QStringLiteral("GetFieldsD_SIM_NAO"),
                     {pTblName, TPFDataBaseMetadataCache::BoolArgument(pSomenteNaoCalculado)},
                     [&] {
                         const QString sql =
                             QStringLiteral("select") + MetaKMetaCR
                             + QStringLiteral("  (R.RDB$FIELD_NAME)Campo, (R.RDB$FIELD_SOURCE)Tipo,") + MetaKMetaCR
                             + QStringLiteral("  (case when F.RDB$COMPUTED_BLR is null then 'N' else 'S' end) Calculado")
                             + MetaKMetaCR + QStringLiteral("from RDB$RELATION_FIELDS R, RDB$FIELDS F") + MetaKMetaCR
                             + QStringLiteral("where R.RDB$RELATION_NAME = ")
                             + MetaSqlLiteral(pTblName.toUpper()) + MetaKMetaCR
                             + QStringLiteral("and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME") + MetaKMetaCR
                             + QStringLiteral("order by R.RDB$FIELD_POSITION");
                         return QVariant(MetaWithCatalogQuery(db, nullptr, [&](TAbsQuery &q) {
                             q.SQL().SetText(sql);
                             q.Open();
                             QStringList names;
                             for (q.First(); !q.Eof(); q.Next()) {
                                 if (q.FieldByName(QStringLiteral("Tipo"))->AsString().trimmed()
                                     != QLatin1String("D_SIM_NAO"))
                                     continue;
                                 if (pSomenteNaoCalculado
                                     && q.FieldByName(QStringLiteral("Calculado"))->AsString() == u"S")
                                     continue;
                                 names << q.FieldByName(QStringLiteral("Campo"))->AsString().trimmed().toUpper();
                             }
                             return names;
                         }));
                     })
                  .toStringList();
}

void TPF_DataBase::getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(nullptr, pDtBs);
    pStrLst += MetaCached(db, QStringLiteral("getFieldsFk"), {pTblName}, [&] {
                   const QString sql =
                       QStringLiteral("select (c.RDB$FIELD_NAME)ChaveOrigem from RDB$INDICES i") + MetaKMetaCR
                       + QStringLiteral("inner join RDB$INDICES i2 on (i2.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY)")
                       + MetaKMetaCR
                       + QStringLiteral("inner join RDB$INDEX_SEGMENTS c on (c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)")
                       + MetaKMetaCR + QStringLiteral("where  i.RDB$RELATION_NAME = :RELATION_NAME");
                   return QVariant(MetaWithCatalogQuery(db, nullptr, [&](TAbsQuery &q) {
                       q.SQL().SetText(sql);
                       q.ParamByName(QStringLiteral("RELATION_NAME")).SetValue(pTblName);
                       return MetaReadColumn(q, QStringLiteral("ChaveOrigem"));
                   }));
               })
                   .toStringList();
}

TAbsDataBase *TPF_DataBase::BaseDaTransacao(TAbsTransaction *pTrans, TAbsDataBase *pDtBs)
{
    TAbsDataBase *db = pTrans ? pTrans->AbsDataBase() : nullptr;
    if (!db)
        db = pDtBs;
    if (!db)
        db = TBaseDadosPadrao::BD();
    if (!db)
        throw EArgumentNilException(QStringLiteral("pDataBase"));
    return db;
}
