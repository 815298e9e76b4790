#pragma once
// The street search of the postal-code database: by key words (newer
// layout only) or by street, city and state. It always searches the
// process-wide postal-code database, whatever base it is given. The
// filters are reset after every Abrir.

#include "core/entity/TBasePesquisaCursor.h"

#include <QString>

class TCns_CEP : public TBasePesquisa
{
public:
    TCns_CEP(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TCns_CEP() override;

    QString Logradouro;
    QString UF;
    QString Cidade;
    QString ChaveConsulta;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
