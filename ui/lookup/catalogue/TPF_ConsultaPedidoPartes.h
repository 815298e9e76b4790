#pragma once
// The pieces the order lookups share: the order number as the database
// composes it (NRO_PEDIDO is text, SP_GET_NUMBER gives its value), the
// usual joins and ordering, the payment kinds in one text, and the company
// and seller columns and common filters the sales settings call for.

#include <QString>

class TConsultaGenerica;
class TSysCfgGeralVenda;

namespace PartesPedido {

inline const QString kNumero = QStringLiteral("(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))");
inline const QString kOrdemGeral =
    QStringLiteral("Ped.DATA_EMISSAO desc, ") + kNumero + QStringLiteral(" desc, Ped.NRO_Pedido desc");
inline const QString kJoinCadastro = QStringLiteral("inner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)");
inline const QString kJoinTipo = QStringLiteral("inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)");
inline const QString kJoinTerminal = QStringLiteral("left  join Terminal    Ter   on (Ter.ID   = Ped.FK_TERMINAL)");
// The list is cut before it is cast, so an order with many payment kinds
// cannot overflow the text.
inline const QString kPagamentos =
    QStringLiteral("  Cast(Substring(List(distinct TP.DESCRICAO) from 1 for 200) as varchar(200))PAGAMENTOS");

TSysCfgGeralVenda *Venda();
// Whether sales returns may come from another company.
bool OutraEmpresa();
// "Empresa" first when returns may come from another company.
void ColunaEmpresa(TConsultaGenerica &c);
// The seller columns the sales settings call for.
void ColunasVendedor(TConsultaGenerica &c);
void FiltroNumero(TConsultaGenerica &c);
void FiltroRazao(TConsultaGenerica &c);
// The columns of an order document from "Razão social" to "Status".
void ColunasDocumento(TConsultaGenerica &c, int pLarguraTotal = 60, int pLarguraStatus = 70);
// Name, number and ticket filters, and the entry/exit period when asked.
void FiltrosDocumento(TConsultaGenerica &c, bool pPeriodoEntradaSaida);

} // namespace PartesPedido
