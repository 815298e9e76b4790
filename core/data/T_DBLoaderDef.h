#pragma once
// Definitions of every user table of the database (generated INSERT, UPDATE
// and DELETE texts, key columns, yes/no columns, decimal places and the
// columns of the decimal domains) and the vehicle makers and models of the
// service orders, read on a worker thread with its own connection and kept
// in memory for lookup by table name. One per process.
//
// The worker hands each definition to the main thread as soon as it is
// read, so Pesquisar answers from what has been loaded so far.

#include "core/types/ArrayTypes.h"
#include "core/types/Registros.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

class TAbsDataBase;
class QThread;

struct T_TabelaDefinicoes
{
    QString TableName;
    QString SQL_Insert;
    QString SQL_Update;   // where text "%s", filled by the user of the definition
    QString SQL_Delete;   // idem
    TDynamicStringArray Keys;
    TArrayOfRecordPadrao CasasDescimais;  // DESCRICAO column, CODIGO decimal places
    TDynamicStringArray DSimNao;
    TDynamicStringArray DDecimal;
};

struct TDBDef_OsMontadora
{
    int ID = 0;
    QString Descricao;
};

struct TDBDef_OsModelo
{
    int ID = 0;
    QString Descricao;
    TDBDef_OsMontadora *Montadora = nullptr;  // owned by the maker list
};

class TDBDef_Os
{
public:
    std::vector<std::unique_ptr<TDBDef_OsMontadora>> Montadoras;
    std::vector<std::unique_ptr<TDBDef_OsModelo>> Modelos;
    QStringList MontadorasIDStr;
    QStringList MontadorasDescStr;
    QStringList ModelosIDStr;
    QStringList ModelosDescStr;

    TDBDef_OsMontadora *Montadora(int pID) const;
};

class T_DBLoaderDef : public QObject
{
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" when one exists.
    explicit T_DBLoaderDef(QObject *AOwner = nullptr);
    ~T_DBLoaderDef() override;

    static T_DBLoaderDef *Instance();

    // Starts the worker on the connection data of the calling thread's
    // default database and returns at once.
    void Carregar();
    // The loaded definition of the table (name compared in upper case), or
    // nullptr; only for the calling thread's default database.
    const T_TabelaDefinicoes *Pesquisar(const QString &pTableName, TAbsDataBase *pDB) const;
    void AddNaLista(std::shared_ptr<T_TabelaDefinicoes> pDefinicao);

    std::shared_ptr<TDBDef_Os> ConfigOS() const;
    void SetConfigOS(std::shared_ptr<TDBDef_Os> pConfigOS);

    int Quantidade() const;
    // True while a worker runs; the last worker's error, empty when none.
    bool Carregando() const;
    QString UltimoErro() const;
    // Pause between two tables on the worker (keeps a large catalogue from
    // taking the server); 100 ms unless changed.
    void SetPausaEntreTabelasMs(int pMs) { FPausaMs = pMs; }

private:
    friend class T_DBLoaderThead;
    mutable std::mutex FMutex;
    std::vector<std::shared_ptr<T_TabelaDefinicoes>> FListaDef;
    std::shared_ptr<TDBDef_Os> FConfigOS;
    QThread *FThead = nullptr;
    QString FUltimoErro;
    int FPausaMs = 100;
};
