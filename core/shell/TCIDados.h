#pragma once
// The installation identifier of a connected base (PARAMETROS.CI), refreshed
// by the database after every successful connect so any code holding a
// connection can ask for it without a query.

#include <QString>

class QObject;

class TCIDados
{
public:
    // Loads the identifier from the given database. Raises
    // TExceptionErroInterno "pDataBase" when it is not a TAbsDataBase; the
    // postal-code database loads nothing and answers false.
    bool CarregarDados(QObject *pDataBase);
    const QString &GetCI() const { return FCI; }
    // The customer number: characters 21-24 then 1-4 of the identifier, as a
    // decimal integer. Raises TExceptionValidacao when they are not digits.
    int GetClienteNumero() const;
    static int ClienteNumero(const QString &ci);

private:
    QString FCI;
};
