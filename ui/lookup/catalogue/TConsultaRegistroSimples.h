#pragma once
// What the register lookups of the catalogue share: the code and
// description pair most small registers show and search, and the caption
// list a display handler shows for a coded column.

#include "platform/dataset/TField.h"

#include <QString>
#include <QStringList>

class TConsultaGenerica;

class TConsultaRegistroSimples
{
public:
    TConsultaRegistroSimples() = delete;

    // Columns "Código" (ID, 53) and "Descrição" (DESCRICAO, pLargura); with
    // pFiltros the filters "Descrição" and "Código" on pPrefixo + the column
    // (pPrefixo is an alias with its dot, or empty).
    static void CodigoDescricao(TConsultaGenerica &c, const QString &pPrefixo, int pLargura = 260,
                                bool pFiltros = true);
    // The filters alone, in that order.
    static void FiltrosDescricaoCodigo(TConsultaGenerica &c, const QString &pPrefixo);
    // For the field pCampo only: the caption at the value's position;
    // "INDEFINIDO" for null and for a value beyond the list.
    static void Legenda(TField &Sender, QString &Text, const QString &pCampo, const QStringList &pLegendas);
};
