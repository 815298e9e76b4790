#pragma once
// The postal service's REST client: a bearer token requested with the
// company's contract number and an HTTP Basic credential, then the address
// of a CEP. Host, contract number and credential are installation settings
// (environment variables KELVOR_CORREIOS_URL, KELVOR_CORREIOS_CONTRATO and
// KELVOR_CORREIOS_CREDENCIAL); the two secrets have no value in the code
// and never reach a log, a message or an exception text.
//
// A status other than the expected one is no error: an empty token or a
// blank street. A transport failure raises TExceptionRecursoNaoDisponivel.

#include "core/data/TBaseDadosCEP.h"

#include <QString>

class T_CEPCorreiosApi
{
public:
    T_CEPCorreiosApi() = delete;

    // A new token, or empty (no credential set, or the service refused).
    static QString getBearerToken();
    // The address of the CEP; Endereco blank when the service gave none.
    static TEndereco RetornaEndereco(const QString &pCEP);
};
