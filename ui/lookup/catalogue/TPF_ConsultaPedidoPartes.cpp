#include "ui/lookup/catalogue/TPF_ConsultaPedidoPartes.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"

namespace PartesPedido {

TSysCfgGeralVenda *Venda()
{
    return GSysCfg()->Geral()->Venda();
}

bool OutraEmpresa()
{
    return Venda()->PDV()->PermiteDevolucaoOutraEmpresa == TPermiteDevolucaoEmpresa::TPDE_Sim;
}

void ColunaEmpresa(TConsultaGenerica &c)
{
    if (OutraEmpresa())
        c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("FK_EMPRESA"), 50);
}

void ColunasVendedor(TConsultaGenerica &c)
{
    const TSysCfgGeralVenda *v = Venda();
    if (!v->VendedorExterno && !v->VendedorObrigatorio)
        return;
    c.AddColuna(QStringLiteral("Vendedor"), QStringLiteral("VENDEDOR"), 300);
    if (v->VendedorExterno)
        c.AddColuna(QStringLiteral("Vendedor Externo"), QStringLiteral("VENDEDOR_EXTERNO"), 300);
}

void FiltroNumero(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Nro. Pedido"), QStringLiteral("NRO_PEDIDO"), kNumero, TFiltroTipo::TpFltr_Inteiro);
}

void FiltroRazao(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"),
                TFiltroTipo::TpFltr_Texto);
}

void ColunasDocumento(TConsultaGenerica &c, int pLarguraTotal, int pLarguraStatus)
{
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 250);
    c.AddColuna(QStringLiteral("Nr. Ficha"), QStringLiteral("NRO_FICHA"), 50);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Ent./Sai."), QStringLiteral("DATA_SAIDA_ENTRADA"), 75);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_PEDIDO"), pLarguraTotal);
    c.AddColuna(QStringLiteral("Nro. Caixa"), QStringLiteral("COD_TERMINAL"), 60);
    c.AddColuna(QStringLiteral("Status"), QStringLiteral("STATUS"), pLarguraStatus);
}

void FiltrosDocumento(TConsultaGenerica &c, bool pPeriodoEntradaSaida)
{
    FiltroRazao(c);
    FiltroNumero(c);
    c.AddFiltro(QStringLiteral("Ficha"), QStringLiteral("NRO_FICHA"), QStringLiteral("Ped.NRO_FICHA"),
                TFiltroTipo::TpFltr_Texto);
    if (pPeriodoEntradaSaida)
        c.AddFiltro(QStringLiteral("Data Entrada/Saida"), QStringLiteral("DATA_SAIDA_ENTRADA"),
                    QStringLiteral("Ped.DATA_SAIDA_ENTRADA"), TFiltroTipo::TpFltr_DataPeriodo);
}

} // namespace PartesPedido
