#pragma once
// The postal-code database: a second Firebird database some installations
// keep apart from the company base, connected by the login when the chosen
// base names one (CEP_IP and CEP_PATH of "Kelvor.ini"). One process-wide
// object, used from the main thread only (its read-only transaction and
// statements have no lock); its after-connect data stays empty.
//
// The postal tables come in two layouts: the newer single table CEPS, or
// the older MAIN (one row per code) with LOCALIDADES, BAIRROS and TIPO. The
// layout is told by the existence of CEPS, tested once per connection.

#include "core/data/TAbsDataBase.h"

#include <QString>

// The answer of a postal-code lookup: all blank when the code is unknown;
// a blank Endereco alone also means not found.
struct TEndereco
{
    QString Tipo;
    QString Endereco;
    QString Bairro;
    QString Cidade;
    QString UF;
};

class TBaseDadosCEP : public TAbsDataBase
{
public:
    TBaseDadosCEP();

    // The process-wide postal-code database, created on first use.
    static TBaseDadosCEP *BD();

    bool IsBaseCEP() const override { return true; }

    // True when the table CEPS exists (the newer layout); tested on the
    // first read, the answer kept for the life of the process.
    bool BaseNova();
    // The address of a CEP given as eight digits (a longer text is no code:
    // all blank). Raises the database's error after rolling its read-only
    // transaction back.
    TEndereco RetornaEndereco(const QString &pCEP);

    // The key-word filter of the newer layout: every comma-separated term
    // must be contained in a.CHAVE_CONSULTA (quotes doubled); empty when
    // no term is left.
    static QString FiltroChaveConsulta(const QString &pChaveConsulta);

protected:
    // A new connection may reach a postal database of the other layout.
    void LimparMetadados() override;

private:
    bool VerificouBase = false;
    bool FBaseNova = false;
};
