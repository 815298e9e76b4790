#pragma once
// Remembered values in SYS_ATUALIZACAO, per user or shared by every user
// (null user). UUID is trimmed and PARAMETRO trimmed and upper-cased in reads
// and writes; VALOR is kept as given. Without a transaction the calling
// thread's default database's own one is used, so a worker with its own
// registered database may call it too.

#include <QString>
#include <QVariant>

class TAbsTransaction;

class TPF_DADOS
{
public:
    TPF_DADOS() = delete;

    // The first value (lowest ID) of the owner for the user, whatever its name.
    static QString Get(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction = nullptr);
    static QString Get(const QString &pUUID, const QString &pParametro, int pUsuario,
                       TAbsTransaction *pTransaction = nullptr);
    static QString GetGlobal(const QString &pUUID, TAbsTransaction *pTransaction = nullptr);
    static QString GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction = nullptr);

    // Update or insert; the row's ID.
    static int SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
                        TAbsTransaction *pTransaction = nullptr);
    static int SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
                         TAbsTransaction *pTransaction = nullptr);

private:
    // pUsuario null: the shared value; pParametro null: any name.
    static QString Ler(const QString &pUUID, const QString *pParametro, const QVariant &pUsuario,
                       TAbsTransaction *pTransaction);
    static int Gravar(const QString &pUUID, const QString &pParametro, const QString &pValor,
                      const QVariant &pUsuario, TAbsTransaction *pTransaction);
};
