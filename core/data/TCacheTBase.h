#pragma once
// Per-connection cache of the column metadata of the tables the system
// works on (computed, 64-bit identifier, numeric, domain, scale, covered by
// a constraint's index) and of the database build number BUILD_BD, by which
// areas pick the variant of an operation that suits the installed schema.
//
// One cache per database object, created on first use and owned by it
// (TCacheTBase::Of); the database clears it whenever its catalogue answers
// go stale (connect, disconnect). Any thread may call it: every read and
// write holds the lock, and a table's load runs entirely under it, so a
// second thread asking for the same table waits and then finds the entry.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <mutex>

class TAbsDataBase;
class TDataSet;

class TCacheTBase : public QObject
{
public:
    struct TCampoCacheTBase
    {
        QString Campo;      // column name, trimmed
        QString Calculado;  // 'S' for a computed column
        QString ID64;       // 'S' when the domain is D_ID64
        QString EhNumero;   // 'S' for smallint, integer, float, bigint, double
        QString Tipo;       // domain name, trimmed
        int Casas = 0;      // decimal places
        QString IsFK;       // first constraint of the table whose index covers the column
        bool IsFKNull = true;
    };

    // Raises EArgumentException "pDataBase deve ser uma TAbsDataBase." unless
    // pDataBase is a database.
    explicit TCacheTBase(QObject *pDataBase);
    ~TCacheTBase() override;

    // The cache of that database, created and attached on first use.
    static TCacheTBase *Of(TAbsDataBase *pDataBase);

    // One row per column: CAMPO, CALCULADO, ID64, EHNUMERO, TIPO, CASAS, ISFK.
    void GetCacheTBase(TDataSet *pDataSet, const QString &pTabela);
    int GetCasaDecimais(const QString &pTabela, const QString &pCampo);
    // 0 when it cannot be read; a 0 is read again on the next call.
    int GetBuildBD();
    // A blank name removes every table; the build number stays.
    void Clear(const QString &pTabela = QString());

    // The cached columns of a table (loads it when needed).
    QList<TCampoCacheTBase> Campos(const QString &pTabela);
    // Metadata queries run so far (diagnostics).
    int LoadCount() const { return FLoadCount; }

private:
    const QList<TCampoCacheTBase> &Entry(const QString &key); // under FLock
    void Load(const QString &key);                             // under FLock

    QHash<QString, QList<TCampoCacheTBase>> FCache;
    TAbsDataBase *FDataBase;
    std::recursive_mutex FLock;
    int FBuildBD = 0;
    int FLoadCount = 0;
};
