#pragma once
// Fills an in-memory dataset from a SELECT or from another dataset in one
// call. The loader owns its query and, when the caller gives none, its
// transaction (on the calling thread's default database); it runs the
// statement's pre-statement block ("/*<executar_antes> ... </executar_antes>*/")
// first, creates the destination's columns from the result when the
// destination is still closed, and appends the rows: rows already there stay.

#include <QString>
#include <QVariantList>

class TAbsTransaction;
class TDataSet;

class TAbsLoader
{
public:
    TAbsLoader() = delete;

    // An empty result leaves the destination untouched (a closed one stays
    // closed, without columns) and rolls its transaction level back.
    static void LoadToDtSet(const QString &pSQL, TDataSet &pDtSet, TAbsTransaction *pTrans = nullptr);
    // Parameter I takes value I; an empty result still opens the destination
    // with the result's columns.
    static void LoadToDtSet(const QString &pSQL, TDataSet &pDtSet, const QVariantList &pKeyValue,
                            TAbsTransaction *pTrans = nullptr);
    // Into a destination the caller prepared: never creates columns, and an
    // empty result leaves it untouched. A row-status destination loads its
    // rows unchanged, as the other forms do.
    static void LoadToDtSetPreparado(const QString &pSQL, TDataSet &pDtSet, TAbsTransaction *pTrans = nullptr);
    // The rows of pOrigem from its first row.
    static void LoadToDtSet(TDataSet &pOrigem, TDataSet &pDestino);

private:
    enum class TForma
    {
        SemParametros,
        ComParametros,
        Preparado,
    };
    static void Load(TForma forma, const QString &pSQL, TDataSet &pDtSet, const QVariantList &pKeyValue,
                     TAbsTransaction *pTrans);
    static void CopyRows(TDataSet &source, TDataSet &dest);
};
