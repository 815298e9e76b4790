#pragma once
// The query controller of the user search grids. Each filter set adds its
// condition; the simplified search (ChaveConsulta) matches a row whose ID or
// NOME contains any of its terms. Every value reaches the database as a bound
// parameter, never spliced into the statement.

#include "access/TPesquisaValores.h"
#include "core/types/ArrayTypes.h"

#include <QVariantList>

class TCns_Usuario : public TPesquisaValores
{
public:
    TCns_Usuario(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    int FID = 0;
    QString FNome;
    int FStatus = -1;
    int FFuncionario = 0;
    int FPerfilID = 0;
    bool FIgnorarUsuarioAtual = false;
    TArrayOfString FChaveConsulta;

    // Cuts a simplified-search text into its terms: commas and blanks
    // separate; "OU" and ";" only separate groups.
    static TArrayOfString TermosConsulta(const QString &pTexto);

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
