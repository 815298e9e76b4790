// The catalogue's lookups of fiscal documents and devices: invoice items,
// items with a Simples Nacional ICMS credit, collection documents of the
// SPED file, CF-e-SAT and MF-e devices, print configurations, services and
// stored observations.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// SAT_EQUIPAMENTO.TIPO_EQUIPAMENTO
constexpr int kSatFisc = 0, kMfeFisc = 1;
// PRODUTO.TIPO of a service
constexpr int kProdutoServicoFisc = 1;

// The devices of one kind: key, serial, model and company.
int equipamentoFisc(const QString &pCaption, const QString &pAlias, const QString &pFiltro, bool pFiltroSerie)
{
    TConsultaGenerica c;
    C::Definir(c, pCaption,
               QStringLiteral("SELECT %1.ID, %1.NUMERO_SERIE, %1.MODELO, CAD.FANTASIA FROM SAT_EQUIPAMENTO %1 INNER JOIN "
                              "CADASTRO CAD ON (CAD.ID = %1.FK_EMPRESA)")
                   .arg(pAlias),
               pFiltro, QString(), pAlias + QStringLiteral(".ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Número de Série"), QStringLiteral("NUMERO_SERIE"), 260);
    c.AddColuna(QStringLiteral("Modelo"), QStringLiteral("MODELO"), 150);
    c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("FANTASIA"), 260);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pAlias + QStringLiteral(".ID"), C::Inteiro);
    if (pFiltroSerie)
        c.AddFiltro(QStringLiteral("Número de Série"), QStringLiteral("NUMERO_SERIE"),
                    pAlias + QStringLiteral(".NUMERO_SERIE"), C::Texto);
    c.AddGetText(QStringLiteral("MODELO"), TPF_Consulta::ModeloSatGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

void codigoDescricaoFisc(TConsultaGenerica &c, const QString &pAlias, int pLargura)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pLargura);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pAlias + QStringLiteral(".DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pAlias + QStringLiteral(".ID"), C::Inteiro);
}

} // namespace

int TPF_Consulta::NotaFiscal(const QString &pWhere)
{
    return TPF_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("NRO_NOTA"), false, false);
}

int TPF_Consulta::NotaFiscalID(const QString &pWhere, bool pConsultaAutomatica)
{
    return TPF_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("ID"), pConsultaAutomatica, false);
}

int TPF_Consulta::NotaFiscalItem(int pNotaID)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Itens da Nota"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("NFI.ID,"), QStringLiteral("NFI.SEQUENCIA,"),
                          QStringLiteral("Pro.DESCRICAO"), QStringLiteral("from NOTA_FISCAL NF"),
                          QStringLiteral("inner join NOTA_FISCAL_ITEM NFI on (NF .ID = NFI.FK_NOTA_FISCAL)"),
                          QStringLiteral("inner join PRODUTO          Pro on (Pro.ID = NFI.FK_PRODUTO)")}),
               QStringLiteral("NF.ID = ") + QString::number(pNotaID), QString(), QStringLiteral("SEQUENCIA"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Sequência"), QStringLiteral("SEQUENCIA"), 70);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"), 300);
    c.AddFiltro(QStringLiteral("Sequência"), QStringLiteral("SEQUENCIA"), QStringLiteral("NFI.SEQUENCIA"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"), QStringLiteral("Pro.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::NotaItemCreditoSimples(const QString &pWhere, TAbsTransaction *pTransaction)
{
    // Items of third parties' invoices (stored XML of kind 3) whose CFOP is
    // 5605 or an entry (1, 2 or 3).
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de itens com Crédito Simples Nacional"),
               C::Linhas({QStringLiteral("SELECT NF.ID, NF.NRO_NOTA, NF.DATA_EMISSAO, CAD.RAZAO_SOCIAL, NFI.ID LKP_NFI, "
                                         "NFI.ICMS_SIMPLES_NACIONAL_VALOR"),
                          QStringLiteral("FROM NOTA_FISCAL_ITEM NFI"),
                          QStringLiteral("INNER JOIN NOTA_FISCAL NF ON (NF.ID = NFI.FK_NOTA_FISCAL)"),
                          QStringLiteral("inner join cadastro cad on (CAD.id = nf.FK_CADASTRO)"),
                          QStringLiteral("INNER join NOTA_FISCAL_NFE NFE on ( (NFE.FK_NOTA_FISCAL =  Nf.ID)and ( "
                                         "NFE.XML_TIPO in (3)))"),
                          QStringLiteral("INNER join CFOP Cfop on ((CFOP.ID = Nf.FK_CFOP) and ((CFOP.CFOP = '5605') or  "
                                         "(SUBSTRING(CFOP.CFOP from 1 for 1) in ('1','2','3'))))")}),
               pWhere, QString(), QStringLiteral("LKP_NFI"), QStringLiteral("LKP_NFI"));
    c.AddColuna(QStringLiteral("Cod NF. Item"), QStringLiteral("LKP_NFI"), 90);
    c.AddColuna(QStringLiteral("Nro Nota"), QStringLiteral("NRO_NOTA"), 100);
    c.AddColuna(QStringLiteral("Fornecedor"), QStringLiteral("RAZAO_SOCIAL"), 600);
    c.AddColuna(QStringLiteral("Data Emissão"), QStringLiteral("DATA_EMISSAO"), 200);
    c.AddFiltro(QStringLiteral("Cod NF. Item"), QStringLiteral("LKP_NFI"), QStringLiteral("NFI.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Nro Nota"), QStringLiteral("NRO_NOTA"), QStringLiteral("NF.NRO_NOTA"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

int TPF_Consulta::RegistroC112Itens(const QString &pWhere, const QString &pCampoRetorno)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Itens Registro C112"),
               C::Linhas({QStringLiteral("SELECT"), QStringLiteral("C112.ID,"), QStringLiteral("C112.FK_SPED_C112,"),
                          QStringLiteral("C112.FK_NOTA_FISCAL,"), QStringLiteral("C112.UF,"), QStringLiteral("C112.VL_DA VALOR,"),
                          QStringLiteral("C112.DT_VCTO,"), QStringLiteral("C112.DT_PGTO,"),
                          QStringLiteral("NT.NRO_NOTA LKP_NRO_NOTA"), QStringLiteral("FROM SPED_C112_ITEM C112"),
                          QStringLiteral("LEFT JOIN NOTA_FISCAL NT ON (NT.ID = C112.FK_NOTA_FISCAL)")}),
               pWhere, QString(), QStringLiteral("NT.NRO_NOTA DESC"), pCampoRetorno);
    c.AddColuna(QStringLiteral("Nro Nota"), QStringLiteral("LKP_NRO_NOTA"), 60);
    c.AddColuna(QStringLiteral("UF"), QStringLiteral("UF"), 23);
    c.AddColuna(QStringLiteral("Data Vencto"), QStringLiteral("DT_VCTO"), 80);
    c.AddColuna(QStringLiteral("Data Pagto"), QStringLiteral("DT_PGTO"), 80);
    c.AddColuna(QStringLiteral("Valor Docto"), QStringLiteral("VALOR"), 80);
    c.AddFiltro(QStringLiteral("Nro Nota"), QStringLiteral("LKP_NRO_NOTA"), QStringLiteral("NT.NRO_NOTA"), C::Inteiro);
    c.AddFiltro(QStringLiteral("UF"), QStringLiteral("UF"), QStringLiteral("C112.UF"), C::Texto);
    c.AddFiltro(QStringLiteral("Valor Documento"), QStringLiteral("VALOR"), QStringLiteral("C112.VL_DA"),
                TFiltroTipo::TpFltr_Numero);
    c.AddFiltro(QStringLiteral("Data Vencimento"), QStringLiteral("DT_VCTO"), QStringLiteral("C112.DT_VCTO"),
                TFiltroTipo::TpFltr_DataPeriodo);
    c.AddFiltro(QStringLiteral("Data Pagamento"), QStringLiteral("DT_PGTO"), QStringLiteral("C112.DT_PGTO"),
                TFiltroTipo::TpFltr_DataPeriodo);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::SatEquipamento(const QString &pWhere)
{
    // The company's own devices and those it shares.
    const QString empresa = QString::number(GSysCfg()->Geral()->CfgDefault()->EmpresaId);
    QString filtro = QStringLiteral("(SAT.TIPO_EQUIPAMENTO = ") + QString::number(kSatFisc) +
                     QStringLiteral(")\r and (SAT.FK_EMPRESA = ") + empresa +
                     QStringLiteral(" or SAT.FK_EMPRESA_COMP = ") + empresa + QLatin1Char(')');
    if (!pWhere.isEmpty())
        filtro += QStringLiteral("\r and (") + pWhere + QLatin1Char(')');
    return equipamentoFisc(QStringLiteral("Consulta de Sat Equipamento"), QStringLiteral("SAT"), filtro, true);
}

int TPF_Consulta::MfeEquipamento(const QString &pWhere)
{
    QString filtro = QStringLiteral("MFE.TIPO_EQUIPAMENTO = ") + QString::number(kMfeFisc);
    if (!pWhere.isEmpty())
        filtro += QStringLiteral(" and ") + pWhere;
    return equipamentoFisc(QStringLiteral("Consulta de Mfe Equipamento"), QStringLiteral("MFE"), filtro, false);
}

int TPF_Consulta::FilaDocFiscalConfig(int)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Configuração de Impressão de Documento Fiscal"),
               QStringLiteral("select FCFG.* from FILA_DOC_FISCAL_CONFIG FCFG"), QString(), QString(),
               QStringLiteral("FCFG.DESCRICAO"), QStringLiteral("ID"));
    codigoDescricaoFisc(c, QStringLiteral("FCFG"), 260);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Servico(const QString &pWhere)
{
    const QString servico = QStringLiteral("TIPO = ") + QString::number(kProdutoServicoFisc);
    return Produto(pWhere.isEmpty() ? servico : servico + QStringLiteral(" and ") + pWhere);
}

int TPF_Consulta::ObservacaoID(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Observações"), QStringLiteral("Select * from OBSERVACAO Obs"), pWhere,
               QString(), QStringLiteral("OBS.ID"), QStringLiteral("ID"));
    codigoDescricaoFisc(c, QStringLiteral("OBS"), 350);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
