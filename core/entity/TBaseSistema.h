#pragma once
// The record controller: the rows of one table edited in memory (each row
// carries its status in "RegSt") and written back in one transaction.
//
// Details are record controllers created with their master as owner: the
// tree shares one transaction, is loaded with the master's key values and is
// edited, posted, cancelled and saved together, masters before details and
// details in creation order. A failed save of the root rolls the transaction
// back and restores the rows, statuses and deletions of every controller of
// the tree. Additional user-defined fields are a TBaseSistemaDinamica child.
//
// Edit locks: Editar of a root takes the process lock of its record ("class
// name|first key"), refusing a record another screen is editing; Gravar,
// Cancelar and a successful SendToDB release it.
//
// Create with TBase::Criar<TMinhaClasse>(owner, base); subclasses fill the
// table definition in CreateBefore (SetChavePrimaria, TableName, Generator,
// GeneratorField, SQL_Select, AddCampoLookup),
// add columns in CriaCamposExtras and attach handlers in CreateAfter, each
// calling the inherited step.

#include "core/data/TAbsDefTabela.h"
#include "core/entity/TBase.h"
#include "core/types/ArrayTypes.h"
#include "core/types/TipoComum.h"
#include "platform/dataset/TDataSet.h"

#include <QStringList>
#include <QVariantList>

#include <functional>

class TAbsDtSet;
class TAbsDtSrc;
class TAbsMemDataSet;
class TBaseSistemaDinamica;

class TBaseSistema : public TBase
{
public:
    using TBaseSendEvent = std::function<void(QObject *Sender)>;

    TBaseSistema(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistema() override;

    void AfterConstruction() override;

    TAbsDefTabela &DefTabela() { return FDefTabela; }
    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    TAbsDtSet *DtSet() const { return FDtSet; }
    TAbsDtSrc *DataSource() const { return FDtSrc; }
    TAbsMemDataSet *MemoryDados() const { return FMemoryDados; }

    // A controller whose owner is not a record controller.
    bool IsRoot() const;

    void Incluir();
    void Editar();
    void Excluir();
    void Gravar();
    void Cancelar();
    virtual void LoadDefault() {}
    virtual void LoadsDefault() {}
    virtual void LoadFromDB(const QVariantList &pKeyValue);
    virtual void LoadFromDBChildrens(const QVariantList &pKeyValue);
    virtual void SendToDB();

    // Raises TExceptionErroInterno "Não foi encontrado o Campo: X em: Classe".
    TField *Campo(const QString &pFieldName) override;
    // The result columns of every lookup keyed by that column.
    TArrayOfString CamposLoockups(const QString &pFieldName) const;

    // Both run inside the save transaction.
    TBaseSendEvent OnBeforeSendDB;
    TBaseSendEvent OnAfterSendDB;

    // The lock key of the current record (class name, "|", first key value)
    // and that value.
    QString ChaveEdicao() const;
    QVariant ValorChaveEdicao() const;

protected:
    virtual void CreateBefore();
    virtual void CriaDtSet();
    virtual void CreateAfter();
    virtual void FieldOnChange(TField &Sender) { Q_UNUSED(Sender); }
    // Extra columns (calculated, lookup) of the dataset, added each time its
    // columns are built from the table.
    virtual void CriaCamposExtras(TAbsDtSet &pDtSet) { Q_UNUSED(pDtSet); }

    void SetChavePrimaria(const QStringList &pKeys);
    void LimpaChavePrimaria();
    void AddCampoLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                        const QString &pFieldKey, const QString &pFieldResult, TFieldType pFieldResultType,
                        int pFieldResultSize, const QString &pLookupCondicao = QString(),
                        bool pFieldResultRequired = false, TTipoLookup pLookupType = TTipoLookup::TpLk_Generico);
    void RemoveCampoLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                           const QString &pFieldKey, const QString &pFieldResult);
    void LimpaCamposLookup();
    void CarregaDefTabela();

    QList<TBaseSistema *> FilhosSistema() const;
    QList<TBaseSistemaDinamica *> FilhosDinamica() const;

private:
    // A detail's Excluir and an inserting detail's Cancelar: the rows under
    // the current row go with it.
    void ExcluiFilhos();
    void EsvaziaDescendentes();
    void SalvaCopia();
    void RestauraCopia();
    void LimpaCopia();
    void LiberaTrava(const QVariant &pValor);
    void SendToDBArvore(bool raiz);

    TAbsDefTabela FDefTabela;
    TAbsDtSet *FDtSet = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    TAbsMemDataSet *FMemoryDados = nullptr;
    // The rows as they were when the root's save began.
    TDataSetSnapshot FStream;
};
