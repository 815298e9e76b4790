#include "core/data/TCacheTBase.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "platform/dataset/DataSetExceptions.h"

#include <memory>

namespace {

const char *const CacheTBKCacheTBaseKey = "TCacheTBase";

QString CacheTBTableKey(const QString &name)
{
    return name.trimmed().toUpper();
}

QString CacheTBMetadataSql()
{
    static const QStringList lines = {
        QStringLiteral("select"),
        QStringLiteral("  R.RDB$RELATION_NAME TABELA,"),
        QStringLiteral("  R.RDB$FIELD_NAME CAMPO,"),
        QStringLiteral("  (case when F.RDB$COMPUTED_BLR is null then 'N' else 'S' end) CALCULADO,"),
        QStringLiteral("  (case when R.RDB$FIELD_SOURCE = 'D_ID64' then 'S' else 'N' end) ID64,"),
        QStringLiteral("  R.RDB$FIELD_SOURCE TIPO,"),
        QStringLiteral("  cast((F.RDB$FIELD_SCALE * -1) as integer) CASAS,"),
        QStringLiteral("  (case when F.RDB$FIELD_TYPE in (7, 8, 10, 16, 27) then 'S' else 'N' end) EHNUMERO,"),
        QStringLiteral("  ("),
        QStringLiteral("    select first 1 Detalhe.RDB$CONSTRAINT_NAME"),
        QStringLiteral("    from RDB$RELATION_CONSTRAINTS Detalhe"),
        QStringLiteral("    inner join RDB$INDEX_SEGMENTS idxDetalhe on"),
        QStringLiteral("      idxDetalhe.RDB$INDEX_NAME = Detalhe.RDB$INDEX_NAME"),
        QStringLiteral("    where Detalhe.RDB$RELATION_NAME = R.RDB$RELATION_NAME"),
        QStringLiteral("      and idxDetalhe.RDB$FIELD_NAME is not null"),
        QStringLiteral("      and idxDetalhe.RDB$FIELD_NAME = R.RDB$FIELD_NAME"),
        QStringLiteral("  ) ISFK"),
        QStringLiteral("from RDB$RELATION_FIELDS R"),
        QStringLiteral("inner join RDB$FIELDS F on R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME"),
        QStringLiteral("where R.RDB$RELATION_NAME like cast(:TABELA as varchar(100)) || '%'"),
        QStringLiteral("order by R.RDB$RELATION_NAME, R.RDB$FIELD_POSITION")};
    return lines.join(QChar(13));
}

void CacheTBEnsureCacheCleanupRegistered()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TAbsDataBase::AddLimpezaMetadados([](TAbsDataBase *db) {
            if (auto *cache = qobject_cast<QObject *>(db->ObjetoAnexo(QString::fromLatin1(CacheTBKCacheTBaseKey)))) {
                try {
                    static_cast<TCacheTBase *>(cache)->Clear();
                } catch (...) {
                }
            }
        });
    });
}

} // namespace

TCacheTBase::TCacheTBase(QObject *pDataBase)
    : QObject(nullptr), FDataBase(dynamic_cast<TAbsDataBase *>(pDataBase))
{
    if (!FDataBase)
        throw EArgumentException(QStringLiteral("pDataBase deve ser uma TAbsDataBase."));
    CacheTBEnsureCacheCleanupRegistered();
}

TCacheTBase::~TCacheTBase() = default;

TCacheTBase *TCacheTBase::Of(TAbsDataBase *pDataBase)
{
    if (!pDataBase)
        throw EArgumentNilException(QStringLiteral("pDataBase"));
    const QString key = QString::fromLatin1(CacheTBKCacheTBaseKey);
    if (QObject *o = pDataBase->ObjetoAnexo(key))
        return static_cast<TCacheTBase *>(o);
    auto *cache = new TCacheTBase(pDataBase);
    pDataBase->SetObjetoAnexo(key, cache);
    return cache;
}

void TCacheTBase::Load(const QString &key)
{
    ++FLoadCount;
    std::unique_ptr<TAbsTransaction> t(FDataBase->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    QHash<QString, QList<TCampoCacheTBase>> groups;
    t->StartTransaction();
    try {
        q->SQL().SetText(CacheTBMetadataSql());
        q->ParamByName(QStringLiteral("TABELA")).SetValue(key);
        q->Open();
        TField *fTabela = q->FieldByName(QStringLiteral("TABELA"));
        TField *fCampo = q->FieldByName(QStringLiteral("CAMPO"));
        TField *fCalc = q->FieldByName(QStringLiteral("CALCULADO"));
        TField *fId64 = q->FieldByName(QStringLiteral("ID64"));
        TField *fTipo = q->FieldByName(QStringLiteral("TIPO"));
        TField *fCasas = q->FieldByName(QStringLiteral("CASAS"));
        TField *fNum = q->FieldByName(QStringLiteral("EHNUMERO"));
        TField *fFk = q->FieldByName(QStringLiteral("ISFK"));
        for (q->First(); !q->Eof(); q->Next()) {
            TCampoCacheTBase c;
            c.Campo = fCampo->AsString().trimmed();
            c.Calculado = fCalc->AsString().trimmed();
            c.ID64 = fId64->AsString().trimmed();
            c.Tipo = fTipo->AsString().trimmed();
            c.Casas = fCasas->AsInteger();
            c.EhNumero = fNum->AsString().trimmed();
            c.IsFKNull = fFk->IsNull();
            c.IsFK = fFk->AsString().trimmed();
            groups[CacheTBTableKey(fTabela->AsString())].append(c);
        }
        q->Close();
        t->Commit();
    } catch (...) {
        try {
            q->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
    for (auto it = groups.begin(); it != groups.end(); ++it)
        FCache.insert(it.key(), it.value());
    // A table that does not exist is remembered as one without columns.
    if (!FCache.contains(key))
        FCache.insert(key, {});
}

const QList<TCacheTBase::TCampoCacheTBase> &TCacheTBase::Entry(const QString &key)
{
    auto it = FCache.constFind(key);
    if (it == FCache.constEnd()) {
        Load(key);
        it = FCache.constFind(key);
    }
    return it.value();
}

QList<TCacheTBase::TCampoCacheTBase> TCacheTBase::Campos(const QString &pTabela)
{
    std::lock_guard lock(FLock);
    return Entry(CacheTBTableKey(pTabela));
}

void TCacheTBase::GetCacheTBase(TDataSet *pDataSet, const QString &pTabela)
{
    if (!pDataSet)
        throw EArgumentNilException(QStringLiteral("pDataSet"));
    if (pTabela.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
    QList<TCampoCacheTBase> campos;
    {
        std::lock_guard lock(FLock);
        campos = Entry(CacheTBTableKey(pTabela));
    }
    auto *mem = dynamic_cast<TAbsMemDataSet *>(pDataSet);
    if (!mem)
        throw EArgumentException(QStringLiteral("pDataSet deve ser um TAbsMemDataSet."));
    mem->Close();
    mem->FieldDefs().Clear();
    mem->FieldDefs().Add(QStringLiteral("CAMPO"), TFieldType::ftString, 50);
    mem->FieldDefs().Add(QStringLiteral("CALCULADO"), TFieldType::ftString, 1);
    mem->FieldDefs().Add(QStringLiteral("ID64"), TFieldType::ftString, 1);
    mem->FieldDefs().Add(QStringLiteral("EHNUMERO"), TFieldType::ftString, 1);
    mem->FieldDefs().Add(QStringLiteral("TIPO"), TFieldType::ftString, 50);
    mem->FieldDefs().Add(QStringLiteral("CASAS"), TFieldType::ftInteger);
    mem->FieldDefs().Add(QStringLiteral("ISFK"), TFieldType::ftString, 50);
    mem->CreateDataSet();
    mem->DisableControls();
    try {
        for (const TCampoCacheTBase &c : campos) {
            mem->Append();
            mem->FieldByName(QStringLiteral("CAMPO"))->SetAsString(c.Campo);
            mem->FieldByName(QStringLiteral("CALCULADO"))->SetAsString(c.Calculado);
            mem->FieldByName(QStringLiteral("ID64"))->SetAsString(c.ID64);
            mem->FieldByName(QStringLiteral("EHNUMERO"))->SetAsString(c.EhNumero);
            mem->FieldByName(QStringLiteral("TIPO"))->SetAsString(c.Tipo);
            mem->FieldByName(QStringLiteral("CASAS"))->SetAsInteger(c.Casas);
            if (c.IsFKNull)
                mem->FieldByName(QStringLiteral("ISFK"))->Clear();
            else
                mem->FieldByName(QStringLiteral("ISFK"))->SetAsString(c.IsFK);
            mem->Post();
        }
        mem->First();
    } catch (...) {
        mem->EnableControls();
        throw;
    }
    mem->EnableControls();
}

int TCacheTBase::GetCasaDecimais(const QString &pTabela, const QString &pCampo)
{
    if (pTabela.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
    if (pCampo.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pCampo nao informado."));
    std::lock_guard lock(FLock);
    const QString campo = pCampo.trimmed();
    for (const TCampoCacheTBase &c : Entry(CacheTBTableKey(pTabela)))
        if (c.Campo.compare(campo, Qt::CaseInsensitive) == 0)
            return c.Casas;
    return 0;
}

int TCacheTBase::GetBuildBD()
{
    std::lock_guard lock(FLock);
    if (FBuildBD == 0) {
        try {
            const QVariant v = FDataBase->GetLookup(QStringLiteral("1"), QStringLiteral("1"),
                                                    QStringLiteral("PARAMETROS"),
                                                    QStringLiteral("(BUILD_BD) as Build"), QString(),
                                                    nullptr, true);
            if (!v.isNull())
                FBuildBD = v.toInt();
        } catch (...) {
            // Unreadable now: 0, and the next call tries again.
        }
    }
    return FBuildBD;
}

void TCacheTBase::Clear(const QString &pTabela)
{
    std::lock_guard lock(FLock);
    if (pTabela.trimmed().isEmpty())
        FCache.clear();
    else
        FCache.remove(CacheTBTableKey(pTabela));
}
