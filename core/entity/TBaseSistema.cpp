#include "core/entity/TBaseSistema.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TCacheTBase.h"
#include "core/data/TPF_DataBase.h"
#include "core/data/TAbsDtSrc.h"
#include "core/entity/TBaseSistemaDinamica.h"
#include "core/entity/T_ControleTBaseRegistro.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Geral.h"

namespace {

bool Editando(const TDataSet *ds)
{
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

bool ChaveVazia(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return v.isNull() || t.isEmpty() || t == u"0";
}

bool Igual(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

TBaseSistema::TBaseSistema(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FMemoryDados = new TAbsMemDataSet(this);
    FMemoryDados->DisableControls();
}

TBaseSistema::~TBaseSistema()
{
    FechaEDestroiFilhos(FDtSet);
}

void TBaseSistema::AfterConstruction()
{
    CreateBefore();
    CriaDtSet();
    CreateAfter();
}

bool TBaseSistema::IsRoot() const
{
    return dynamic_cast<TBaseSistema *>(Owner()) == nullptr;
}

void TBaseSistema::CreateBefore()
{
    if (!FDefTabela.DataBase)
        FDefTabela.DataBase = DataBase();
    if (!FDefTabela.Transaction)
        FDefTabela.Transaction = Transaction();
}

void TBaseSistema::CriaDtSet()
{
    FDtSrc = new TAbsDtSrc(this);
    FDtSet = new TAbsDtSet(this);
    FDtSet->OnBeforeCreateFields = [this](TAbsDtSet &ds) { CriaCamposExtras(ds); };
}

void TBaseSistema::CreateAfter()
{
    FDtSrc->SetDataSet(FDtSet);
    CarregaDefTabela();
    FDefTabela.SQL_Insert = TPF_DataBase::GetSQLInsert(FDefTabela);
    // A table without a primary key can take new rows only: its rows cannot
    // be told apart, so it gets no update or delete (saving one raises).
    if (!TPF_DataBase::GetSQLFiltro(FDefTabela).isEmpty()) {
        FDefTabela.SQL_Update = TPF_DataBase::GetSQLUpdate(FDefTabela);
        FDefTabela.SQL_Delete = TPF_DataBase::GetSQLDelete(FDefTabela);
    } else {
        FDefTabela.SQL_Update.clear();
        FDefTabela.SQL_Delete.clear();
    }
    if ((!FDefTabela.FieldKeyMaster.isEmpty() || !FDefTabela.FieldKeyDetail.isEmpty()) &&
        !dynamic_cast<TBase *>(Owner()))
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    if (auto *master = dynamic_cast<TBaseSistema *>(Owner()))
        FDtSet->MasterDataSet = [master]() -> TDataSet * { return master->DtSet(); };
    FDtSet->CreateDataSet(FDefTabela);
}

void TBaseSistema::CarregaDefTabela()
{
    TAbsDataBase *db = FDefTabela.DataBase ? FDefTabela.DataBase : DataBase();
    FMemoryDados->Close();
    FMemoryDados->FieldDefs().Clear();
    TCacheTBase::Of(db)->GetCacheTBase(FMemoryDados, FDefTabela.TableName);
    FDefTabela.Fields.clear();
    FDefTabela.FieldsCaculado.clear();
    FDefTabela.ForeignKeys.clear();
    FDefTabela.DomainSimNao.clear();
    FDefTabela.FieldNumeric.clear();
    FDefTabela.PrimaryKeyIs64 = false;
    QStringList chaves;
    for (const QString &k : FDefTabela.PrimaryKeys)
        chaves << k.trimmed().toUpper();

    TField *fCampo = FMemoryDados->FieldByName(QStringLiteral("CAMPO"));
    TField *fCalculado = FMemoryDados->FieldByName(QStringLiteral("CALCULADO"));
    TField *fIsFK = FMemoryDados->FieldByName(QStringLiteral("ISFK"));
    TField *fTipo = FMemoryDados->FieldByName(QStringLiteral("TIPO"));
    TField *fID64 = FMemoryDados->FieldByName(QStringLiteral("ID64"));
    TField *fEhNumero = FMemoryDados->FieldByName(QStringLiteral("EHNUMERO"));
    TField *fCasas = FMemoryDados->FieldByName(QStringLiteral("CASAS"));
    for (FMemoryDados->First(); !FMemoryDados->Eof(); FMemoryDados->Next()) {
        const QString campo = fCampo->AsString().trimmed().toUpper();
        const QString calculado = fCalculado->AsString().trimmed();
        if (calculado == u"N")
            FDefTabela.Fields.append(campo);
        else if (calculado == u"S")
            FDefTabela.FieldsCaculado.append(campo);
        if (!fIsFK->IsNull() && !chaves.contains(campo))
            FDefTabela.ForeignKeys.append(campo);
        if (fTipo->AsString().trimmed() == u"D_SIM_NAO")
            FDefTabela.DomainSimNao.append(campo);
        if (fID64->AsString().trimmed() == u"S" && Igual(campo, FDefTabela.GeneratorField))
            FDefTabela.PrimaryKeyIs64 = true;
        if (fEhNumero->AsString().trimmed() == u"S")
            FDefTabela.FieldNumeric.append({campo, fTipo->AsString().trimmed(), fCasas->AsInteger()});
    }
}

QList<TBaseSistema *> TBaseSistema::FilhosSistema() const
{
    return FilhosDoTipo<TBaseSistema>();
}

QList<TBaseSistemaDinamica *> TBaseSistema::FilhosDinamica() const
{
    return FilhosDoTipo<TBaseSistemaDinamica>();
}

// ---- definition helpers

void TBaseSistema::SetChavePrimaria(const QStringList &pKeys)
{
    FDefTabela.PrimaryKeys = pKeys;
}

void TBaseSistema::LimpaChavePrimaria()
{
    FDefTabela.PrimaryKeys.clear();
}

void TBaseSistema::AddCampoLookup(const QString &pLookupTable, const QString &pLookupKey,
                                  const QString &pLookupField, const QString &pFieldKey,
                                  const QString &pFieldResult, TFieldType pFieldResultType, int pFieldResultSize,
                                  const QString &pLookupCondicao, bool pFieldResultRequired,
                                  TTipoLookup pLookupType)
{
    TAbsLookupsResult r;
    r.LookupField = pLookupField;
    r.FieldResult = pFieldResult;
    r.FieldResultType = pFieldResultType;
    r.FieldResultSize = pFieldResultSize;
    r.FieldResultRequired = pFieldResultRequired;
    r.LookupType = pLookupType;
    for (int i = int(FDefTabela.FieldLookups.size()) - 1; i >= 0; --i) {
        TAbsLookups &l = FDefTabela.FieldLookups[i];
        if (Igual(l.LookupTable, pLookupTable) && Igual(l.LookupKey, pLookupKey) && Igual(l.FieldKey, pFieldKey) &&
            Igual(l.LookupCondicao, pLookupCondicao)) {
            l.LookupsResult.append(r);
            return;
        }
    }
    TAbsLookups l;
    l.LookupTable = pLookupTable;
    l.LookupKey = pLookupKey;
    l.FieldKey = pFieldKey;
    l.LookupCondicao = pLookupCondicao;
    l.LookupsResult.append(r);
    FDefTabela.FieldLookups.append(l);
}

void TBaseSistema::RemoveCampoLookup(const QString &pLookupTable, const QString &pLookupKey,
                                     const QString &pLookupField, const QString &pFieldKey,
                                     const QString &pFieldResult)
{
    for (int i = int(FDefTabela.FieldLookups.size()) - 1; i >= 0; --i) {
        TAbsLookups &l = FDefTabela.FieldLookups[i];
        if (!(Igual(l.LookupTable, pLookupTable) && Igual(l.LookupKey, pLookupKey) && Igual(l.FieldKey, pFieldKey)))
            continue;
        l.LookupsResult.removeIf([&](const TAbsLookupsResult &r) {
            return Igual(r.LookupField, pLookupField) && Igual(r.FieldResult, pFieldResult);
        });
        if (l.LookupsResult.isEmpty())
            FDefTabela.FieldLookups.removeAt(i);
    }
}

void TBaseSistema::LimpaCamposLookup()
{
    FDefTabela.FieldLookups.clear();
}

TArrayOfString TBaseSistema::CamposLoockups(const QString &pFieldName) const
{
    TArrayOfString result;
    for (const TAbsLookups &l : FDefTabela.FieldLookups)
        if (Igual(l.FieldKey, pFieldName))
            for (const TAbsLookupsResult &r : l.LookupsResult)
                result.append(r.FieldResult);
    return result;
}

TField *TBaseSistema::Campo(const QString &pFieldName)
{
    TField *f = FDtSet ? FDtSet->FindField(pFieldName) : nullptr;
    if (!f)
        throw TExceptionErroInterno(QStringLiteral("Não foi encontrado o Campo: ") + pFieldName +
                                    QStringLiteral(" em: ") + ClassName());
    return f;
}

// ---- edit locks

QVariant TBaseSistema::ValorChaveEdicao() const
{
    if (FDefTabela.PrimaryKeys.isEmpty() || !FDtSet || !FDtSet->Active() || FDtSet->IsEmpty())
        return {};
    TField *f = FDtSet->FindField(FDefTabela.PrimaryKeys.first());
    return f ? f->Value() : QVariant();
}

QString TBaseSistema::ChaveEdicao() const
{
    return T_ControleTBaseRegistro::Chave(ClassName(), ValorChaveEdicao());
}

void TBaseSistema::LiberaTrava(const QVariant &pValor)
{
    if (!IsRoot() || !TPF_Geral::IsMainThread() || !GControleTBaseRegistro)
        return;
    GControleTBaseRegistro->RemoveRegistroTBase(T_ControleTBaseRegistro::Chave(ClassName(), pValor), pValor);
}

// ---- operations

void TBaseSistema::EsvaziaDescendentes()
{
    for (TBaseSistema *d : DescendentesDoTipo<TBaseSistema>())
        if (d->DtSet() && d->DtSet()->Active())
            d->DtSet()->EmptyDataSet();
    for (TBaseSistemaDinamica *d : DescendentesDoTipo<TBaseSistemaDinamica>())
        if (d->DtSet() && d->DtSet()->Active())
            d->DtSet()->EmptyDataSet();
}

void TBaseSistema::Incluir()
{
    const bool raiz = IsRoot();
    if (raiz)
        FDtSet->EmptyDataSet();
    FDtSet->Append();
    if (raiz)
        EsvaziaDescendentes();
    for (TBaseSistemaDinamica *d : FilhosDinamica())
        d->Incluir();
}

void TBaseSistema::Editar()
{
    // A record not saved yet (key null or 0) is nobody else's: locking it
    // would make two screens with new records refuse each other.
    const QVariant chave = ValorChaveEdicao();
    const bool raiz = IsRoot() && !ChaveVazia(chave);
    if (raiz && !FDtSet->IsEmpty() && !Editando(FDtSet)) {
        if (GControleTBaseRegistro && GControleTBaseRegistro->RegistroTBaseLocalizado(ChaveEdicao(), ValorChaveEdicao()))
            throw TExceptionErroInterno(QStringLiteral("Registro em edição em outra tela"));
    }
    if (!FDtSet->IsEmpty())
        FDtSet->Edit();
    if (raiz && !FDtSet->IsEmpty() && TPF_Geral::IsMainThread() && GControleTBaseRegistro) {
        const QString chave = ChaveEdicao();
        const QVariant valor = ValorChaveEdicao();
        if (!GControleTBaseRegistro->RegistroTBaseLocalizado(chave, valor))
            GControleTBaseRegistro->AddRegistroTBase(chave, valor);
    }
    for (TBaseSistemaDinamica *d : FilhosDinamica())
        d->Editar();
}

void TBaseSistema::ExcluiFilhos()
{
    for (TBaseSistema *filho : FilhosSistema()) {
        // A row that would not go away must not hang the loop.
        for (int antes = -1; !filho->DtSet()->IsEmpty();) {
            const int agora = filho->DtSet()->RecordCount();
            if (agora == antes)
                break;
            antes = agora;
            filho->Excluir();
        }
    }
    for (TBaseSistemaDinamica *filho : FilhosDinamica()) {
        for (int antes = -1; filho->DtSet() && !filho->DtSet()->IsEmpty();) {
            const int agora = filho->DtSet()->RecordCount();
            if (agora == antes)
                break;
            antes = agora;
            filho->Excluir();
        }
    }
}

void TBaseSistema::Excluir()
{
    if (!IsRoot())
        ExcluiFilhos();
    FDtSet->Delete();
}

void TBaseSistema::Gravar()
{
    for (TBaseSistema *filho : FilhosSistema())
        filho->Gravar();
    for (TBaseSistemaDinamica *filho : FilhosDinamica())
        filho->Gravar();
    if (Editando(FDtSet))
        FDtSet->Post();
    LiberaTrava(ValorChaveEdicao());
}

void TBaseSistema::Cancelar()
{
    for (TBaseSistema *filho : FilhosSistema())
        filho->Cancelar();
    for (TBaseSistemaDinamica *filho : FilhosDinamica())
        filho->Cancelar();
    if (FDtSet->State() == TDataSetState::dsInsert && !IsRoot())
        ExcluiFilhos();
    const QVariant valor = ValorChaveEdicao();
    if (Editando(FDtSet))
        FDtSet->Cancel();
    LiberaTrava(valor);
}

void TBaseSistema::LoadFromDB(const QVariantList &pKeyValue)
{
    if (Editando(FDtSet))
        return; // pending changes are never overwritten
    FDtSet->LoadOfDB(pKeyValue);
}

void TBaseSistema::LoadFromDBChildrens(const QVariantList &pKeyValue)
{
    LoadFromDB(pKeyValue);
    for (TBaseSistema *filho : FilhosSistema())
        filho->LoadFromDB(pKeyValue);
}

// ---- save

void TBaseSistema::SalvaCopia()
{
    // A pending edit is posted first, so a failed save gives the user back
    // what was typed rather than the row before it.
    FDtSet->CheckBrowseMode();
    FDtSet->DisableControls();
    FStream = FDtSet->TakeSnapshot();
    FDtSet->EnableControls();
    for (TBaseSistema *filho : FilhosSistema())
        filho->SalvaCopia();
    for (TBaseSistemaDinamica *filho : FilhosDinamica())
        filho->SalvaEstado();
}

void TBaseSistema::RestauraCopia()
{
    if (FStream.Valid)
        FDtSet->RestoreSnapshot(FStream);
    for (TBaseSistema *filho : FilhosSistema())
        filho->RestauraCopia();
    for (TBaseSistemaDinamica *filho : FilhosDinamica())
        filho->RestauraEstado();
}

void TBaseSistema::LimpaCopia()
{
    FStream = TDataSetSnapshot();
    for (TBaseSistema *filho : FilhosSistema())
        filho->LimpaCopia();
}

void TBaseSistema::SendToDB()
{
    const bool raiz = IsRoot();
    // New keys come from the database's own transaction (generators do not
    // roll back anyway); keeping it open for the whole save spares a server
    // commit for every new row of the tree.
    TAbsTransaction *geradores = raiz && DataBase() ? DataBase()->Transaction() : nullptr;
    if (geradores == Transaction())
        geradores = nullptr;
    if (geradores)
        geradores->StartTransaction();
    // Only generator calls ran in it, so it is committed even when the save
    // failed: a rollback level would mark work of whoever else uses it.
    auto fechaGeradores = [geradores](bool ok) {
        if (!geradores)
            return;
        try {
            geradores->Commit();
        } catch (...) {
            if (ok)
                throw;
        }
    };
    try {
        SendToDBArvore(raiz);
    } catch (...) {
        fechaGeradores(false);
        throw;
    }
    fechaGeradores(true);
}

void TBaseSistema::SendToDBArvore(bool raiz)
{
    Transaction()->StartTransaction();
    try {
        if (raiz)
            SalvaCopia();
        if (OnBeforeSendDB)
            OnBeforeSendDB(this);
        FDtSet->SendToDB();
        for (QObject *child : children()) {
            if (auto *s = dynamic_cast<TBaseSistema *>(child))
                s->SendToDB();
            else if (auto *d = dynamic_cast<TBaseSistemaDinamica *>(child))
                d->SendToDB();
        }
        if (OnAfterSendDB)
            OnAfterSendDB(this);
        Transaction()->Commit();
        LiberaTrava(ValorChaveEdicao());
    } catch (...) {
        try {
            Transaction()->Rollback();
        } catch (...) {
            // the save's own error is the one the user must see
        }
        if (raiz) {
            try {
                RestauraCopia();
            } catch (...) {
            }
            LimpaCopia();
        }
        throw;
    }
    if (raiz)
        LimpaCopia();
}
