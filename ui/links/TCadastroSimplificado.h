#pragma once
// How the new-record icons reach the simple registries: the kind table of
// the simplified registries (module, kind of query, the screen's record
// type) and the shared quick-entry form. The registry area installs both;
// until it does, using them raises TExceptionRecursoNaoDisponivel.

#include "core/types/CadastroTipos.h"

#include <QString>
#include <QVariant>

#include <functional>

struct TSimplificadoTipoLkpEntrada
{
    QString Modulo;
    // "MestreDetalhe": needs a master record; "Tipo": needs a chosen type.
    QString TipoConsulta;
    // The record type of the screen (empty: none, the type is 0).
    std::function<QVariant()> GetFieldValor;
};

struct TCadastroSimplificadoResultado
{
    int ModalResult = 0;
    int IDGerado = 0;
    QString CCusto;
};

class TCadastroSimplificado
{
public:
    TCadastroSimplificado() = delete;
    static std::function<TSimplificadoTipoLkpEntrada(TCadSimpTipoLkp pTipo)> &Entrada();
    // Shows the quick-entry form for the kind and the record type, modally.
    static std::function<TCadastroSimplificadoResultado(TCadSimpTipoLkp pTipo, int pValorTipo)> &Abrir();
};
