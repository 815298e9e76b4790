#pragma once
// Shared by the field binding and the link icons: the link phases remembered
// per control and the creation of the icons the binding places.

#include "core/types/TipoComum.h"
#include "ui/links/TLinksTipos.h"

#include <QString>

class TDataSet;
class TRzDBEdit;
class TRzDBLabel;

// Each icon is created at most once per control.
constexpr quint8 kFaseLinkCalendario = 20;
constexpr quint8 kFaseLinkTelefone = 21;
constexpr quint8 kFaseLinkRegistro = 22;
constexpr quint8 kFaseLinkRastreio = 23;

namespace TLinksInterno {

// Calendar and phone icons of a data edit (once each).
void CriarCalendario(TRzDBEdit *pEdit);
void CriarTelefone(TRzDBEdit *pEdit);
// Record link of a data label of a lookup field, with the analysis icon
// beside it when pAnalise is given.
void CriarLinkRegistro(TRzDBLabel *pLabel, TDataSet *pDataSet, const QString &pFieldKey, const QString &pLookupName,
                       const QString &pTableLookup, TTipoLookup pTipoLookup, const T_AbrirAnaliseCliente &pAnalise);
void CriarLinkRastreio(TRzDBLabel *pLabel, TDataSet *pDataSet, const QString &pCampo, const T_AbrirRastreio &pRastreio);

} // namespace TLinksInterno
