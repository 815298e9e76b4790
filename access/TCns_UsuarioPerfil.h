#pragma once
// The search of the profile registry. FID and FDescricao add their
// conditions; the simplified search (FFiltroPadrao) replaces them all and
// matches a profile whose code or name contains any of its terms. Every term
// reaches the database as a bound value.

#include "access/TPesquisaValores.h"

class TCns_UsuarioPerfil : public TPesquisaValores
{
public:
    using TPesquisaValores::TPesquisaValores;

    int FID = 0;
    QString FDescricao;
    QString FFiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
