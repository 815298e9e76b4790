#include "core/config/TSysCfgLoader.h"

#include "core/config/TSysCfgLoaderSecoes.h"

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgTipoPedido.h"
#include "core/config/TSysCfgUsuarios.h"
#include "core/config/TSysCfgValorVenda.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/shell/TCIDados.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Geral.h"
#include "platform/dataset/TField.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <memory>

namespace {

const QString kCR = QStringLiteral("\r");

TSysCfgLoader::TAviso &avisoPadraoSysCfg()
{
    static TSysCfgLoader::TAviso aviso;
    return aviso;
}

// Direct reads: a missing column raises, as the parameter tables' own
// columns must exist.
TField *campoDireto(TDataSet *pDataSet, const QString &pCampo)
{
    return pDataSet->FieldByName(pCampo);
}

bool textoS(TDataSet *pDataSet, const QString &pCampo)
{
    return campoDireto(pDataSet, pCampo)->AsString() == QStringLiteral("S");
}

int inteiroDireto(TDataSet *pDataSet, const QString &pCampo)
{
    TField *f = campoDireto(pDataSet, pCampo);
    return f->IsNull() ? 0 : f->AsInteger();
}

QString semDelimitadorFinal(QString pPasta)
{
    while (pPasta.endsWith(QLatin1Char('/')) || pPasta.endsWith(QLatin1Char('\\')))
        pPasta.chop(1);
    return pPasta;
}

} // namespace

TSysCfgLoader::TSysCfgLoader(QObject *AOwner, TAbsDataBase *pBase)
    : TSysCfgLoaderDefault(AOwner, pBase)
{
    FSQLEmpresas = Transaction()->GetNewAbsSQL();
    FSQLTipoPedidos = Transaction()->GetNewAbsSQL();
    FSQLValorVenda = Transaction()->GetNewAbsSQL();
}

TSysCfgLoader::~TSysCfgLoader()
{
    // The cached datasets are children of the loader and go with it.
    FCacheParametrosEmpresa.clear();
}

void TSysCfgLoader::AfterConstruction()
{
    TSysCfgLoaderDefault::AfterConstruction();
    FSQLEmpresas->SQL().SetText(SQLEmpresas().join(kCR));
    FSQLTipoPedidos->SQL().SetText(SQLTipoPedidos().join(kCR));
    FSQLValorVenda->SQL().SetText(SQLValorVenda().join(kCR));
}

void TSysCfgLoader::SetAvisoPadrao(TAviso pAviso)
{
    avisoPadraoSysCfg() = std::move(pAviso);
}

QString TSysCfgLoader::MensagemEmpresaDivergente()
{
    return QStringLiteral("Configuração da Empresa padrão divergente! Contate a Kelvor Sistemas!");
}

QStringList TSysCfgLoader::SQLEmpresas()
{
    return {
        QStringLiteral("select "),
        QStringLiteral("(Emp.ID) EMP_ID,"),
        QStringLiteral("CNPJ_CPF,"),
        QStringLiteral("RAZAO_SOCIAL,"),
        QStringLiteral("FANTASIA,"),
        QStringLiteral("EmpEnd.UF,"),
        QStringLiteral("Ibge.CODIGO_MUNICIPIO,"),
        QStringLiteral("E_MAIL,"),
        QStringLiteral("INSCRICAO_RG,"),
        QStringLiteral("INSCRICAO_SUFRAMA,"),
        QStringLiteral("INSCRICAO_MUNICIPAL,"),
        QStringLiteral("REGISTRO_TRIB_ISSQN,"),
        QStringLiteral("EmpFsc.REGIME_APURACAO_ICMS,"),
        QStringLiteral("CRT,"),
        QStringLiteral("CHK_VAREJO,"),
        QStringLiteral("CHK_ATACADO,"),
        QStringLiteral("CHK_INDUSTRIAL,"),
        QStringLiteral("CHK_PRESTADOR_SERVICO,"),
        QStringLiteral("CHK_IMPORTADOR,"),
        QStringLiteral("CHK_EXPORTADOR,"),
        QStringLiteral("CHK_DESPOSITO_FECHADO"),
        QStringLiteral("from CADASTRO Emp"),
        QStringLiteral("left join CADASTRO_ENDERECO EmpEnd on  ((EmpEnd.FK_CADASTRO = Emp.ID)"),
        QStringLiteral("                                   and  (EmpEnd.TIPO_ENDERECO = 0))"),
        QStringLiteral("left join CADASTRO_FISCAL   EmpFsc on  (EmpFsc.FK_CADASTRO = Emp.ID)"),
        QStringLiteral("left join UF_MUNICIPIO_IBGE   Ibge on  (Ibge.ID = EmpEnd.FK_UF_MUNICIPIO_IBGE)"),
        QStringLiteral("where Emp.CHK_EMPRESA = 'S'"),
    };
}

QStringList TSysCfgLoader::SQLTipoPedidos()
{
    return {
        QStringLiteral("select"),          QStringLiteral("ID,"),
        QStringLiteral("TIPO,"),           QStringLiteral("DESCRICAO,"),
        QStringLiteral("NOTA_FISCAL_IMPRIME,"), QStringLiteral("STATUS_TP_PEDIDO,"),
        QStringLiteral("PIS_ALIQUOTA,"),   QStringLiteral("PIS_CST,"),
        QStringLiteral("COFINS_ALIQUOTA,"), QStringLiteral("COFINS_CST,"),
        QStringLiteral("IPI_CST,"),        QStringLiteral("PEDIDO_CALCULA_IBS_CBS,"),
        QStringLiteral("ESTOQUE_ENTRADA_SAIDA"), QStringLiteral("from TIPO_PEDIDO TpPed"),
    };
}

QStringList TSysCfgLoader::SQLValorVenda()
{
    return {
        QStringLiteral("select"),
        QStringLiteral("ID,"),
        QStringLiteral("FK_TABELA_PRECO_ORIGEM,"),
        QStringLiteral("FK_TABELA_PRECO_DESTINO,"),
        QStringLiteral("PERCENTUAL"),
        QStringLiteral("from PARAMETROS_VALOR_VENDA"),
    };
}

QStringList TSysCfgLoader::SQLParametrosImpressoEmpresa()
{
    return {
        QStringLiteral("SELECT first 1"),
        QStringLiteral("IMP.NFSE_INCENTIVADOR_CULTURAL,"),
        QStringLiteral("IMP.MODELO_LAYOUT_PDV,"),
        QStringLiteral("IMP.FORCAR_TEMA_PARAMETROS,"),
        QStringLiteral("IMP.NFSE_REGIME_ESPECIAL,"),
        QStringLiteral("IMP.FK_TIPO_PEDIDO_KIT_ENT,"),
        QStringLiteral("IMP.FK_TIPO_PEDIDO_KIT_SAI,"),
        QStringLiteral("IMP.FK_TIPO_PEDIDO_PRO_ACAB_ENT,"),
        QStringLiteral("IMP.FK_TIPO_PEDIDO_MAT_PRIMA_SAI,"),
        QStringLiteral("IMP.FK_EMPRESA_FATURA,"),
        QStringLiteral("IMP.NFE_LOGO_EMPRESA,"),
        QStringLiteral("IMP.NFP_WEBSERVICE_USER,"),
        QStringLiteral("IMP.NFP_WEBSERVICE_PASSWORD,"),
        QStringLiteral("IMP.NFP_WEBSERVICE_TYPE,"),
        QStringLiteral("IMP.IFOOD_RESTAURANTE_UUID,"),
        QStringLiteral("IMP.IFOOD_PIZZA_SABORES_MAX,"),
        QStringLiteral("IMP.FK_TIPO_PAGAMENTO_IFOOD,"),
        QStringLiteral("IMP.IFOOD_ENVIO_RECEBIMENTO,"),
        QStringLiteral("IMP.FK_PRODUTO_IFOOD,"),
        QStringLiteral("IMP.IFOOD_TIPO_CATEGORIA,"),
        QStringLiteral("IMP.IFOOD_TAXA_TIPO,"),
        QStringLiteral("IMP.PEDIDOVENDA_TIPOIMP,"),
        QStringLiteral("IMP.PEDIDO_VENDA_MODELO,"),
        QStringLiteral("IMP.FK_PEDIDOVENDA_DINAMICO,"),
        QStringLiteral("IMP.FK_VENDA_PEDIDO_LAYOUT,"),
        QStringLiteral("IMP.FK_VENDA_PEDIDO_LAYOUT_MINI,"),
        QStringLiteral("IMP.REMESSA_TIPOIMP,"),
        QStringLiteral("IMP.FK_PEDIDOREMESSA_DINAMICO,"),
        QStringLiteral("IMP.FK_REMESSA_PEDIDO_LAYOUT,"),
        QStringLiteral("IMP.FK_REMESSA_PEDIDO_LAYOUT_MINI,"),
        QStringLiteral("IMP.REMESSA_MODELO_FIXO,"),
        QStringLiteral("IMP.CARNE_TIPOIMP,"),
        QStringLiteral("IMP.FK_CARNE_DINAMICO,"),
        QStringLiteral("IMP.CARNE_MODELO,"),
        QStringLiteral("IMP.LISTA_ESCOLAR_TIPOIMP,"),
        QStringLiteral("IMP.LISTA_ESCOLAR_MODELO,"),
        QStringLiteral("IMP.FK_LISTA_ESCOLAR_DINAMICO,"),
        QStringLiteral("IMP.FK_LISTA_ESCOLAR_LAYOUT,"),
        QStringLiteral("IMP.FK_FRETE_DINAMICO_SC,"),
        QStringLiteral("IMP.LISTA_CASAMENTO_TIPOIMP,"),
        QStringLiteral("IMP.LISTA_CASAMENTO_MODELO,"),
        QStringLiteral("IMP.FK_LISTA_CASAMENTO_DINAMICO,"),
        QStringLiteral("IMP.FK_LISTA_CASAMENTO_LAYOUT,"),
        QStringLiteral("IMP.COMPRA_DEVOLUCAO_TIPOIMP,"),
        QStringLiteral("IMP.COMPRA_DEVOLUCAO_MODELO,"),
        QStringLiteral("IMP.FK_COMPRA_DEVOLUCAO_DINAMICO,"),
        QStringLiteral("IMP.VENDA_DEVOLUCAO_TIPOIMP,"),
        QStringLiteral("IMP.VENDA_DEVOLUCAO_MODELO,"),
        QStringLiteral("IMP.FK_VENDA_DEVOLUCAO_DINAMICO,"),
        QStringLiteral("IMP.ETQ_DANFE_SIMPL_TIPOIMP,"),
        QStringLiteral("IMP.ETQ_DANFE_SIMPL_MODELO,"),
        QStringLiteral("IMP.FK_ETQ_DANFE_SIMPL_DINAMICO,"),
        QStringLiteral("IMP.CATALOGO_TIPOIMP,"),
        QStringLiteral("IMP.CATALOGO_MODELO,"),
        QStringLiteral("IMP.FK_CONF_ANALIT_DINAMICO,"),
        QStringLiteral("IMP.CONF_RESUM_LAYOUT_TIPO,"),
        QStringLiteral("IMP.FK_CATALOGO_DINAMICO,"),
        QStringLiteral("IMP.PEDIDOCOMPRA_TIPOIMP,"),
        QStringLiteral("IMP.PEDIDO_COMPRA_MODELO,"),
        QStringLiteral("IMP.FK_PEDIDOCOMPRA_DINAMICO,"),
        QStringLiteral("IMP.ENTREGA_TIPOIMP,"),
        QStringLiteral("IMP.PEDIDO_ENTREGA_MODELO,"),
        QStringLiteral("IMP.FK_ENTREGA_DINAMICO,"),
        QStringLiteral("IMP.FK_ENTREGA_PEDIDO_LAYOUT,"),
        QStringLiteral("IMP.MINUTADESPACHO_TIPOIMP,"),
        QStringLiteral("IMP.MINUTA_DESPACHO_MODELO,"),
        QStringLiteral("IMP.FK_MINUTADESPACHO_DINAMICO,"),
        QStringLiteral("IMP.REPRESENTACAO_TIPOIMP,"),
        QStringLiteral("IMP.REPRESENTACAO_FORNECEDOR_MODELO,"),
        QStringLiteral("IMP.FK_REPRESENTACAO_DINAMICO,"),
        QStringLiteral("IMP.DUPLICATA_TIPOIMP,"),
        QStringLiteral("IMP.DUPLICATA_MODELO,"),
        QStringLiteral("IMP.FK_DUPLICATA_DINAMICO,"),
        QStringLiteral("IMP.FK_DUPLICATA_LAYOUT,"),
        QStringLiteral("IMP.VALETROCA_TIPOIMP,"),
        QStringLiteral("IMP.VALETROCA_MODELO,"),
        QStringLiteral("IMP.FK_VALETROCA_DINAMICO,"),
        QStringLiteral("IMP.FK_VALE_TROCA_LAYOUT_MINI,"),
        QStringLiteral("IMP.ORDEMPRODUCAO_TIPOIMP,"),
        QStringLiteral("IMP.ORDEM_PRODUCAO_MODELO,"),
        QStringLiteral("IMP.FK_ORDEMPRODUCAO_DINAMICO,"),
        QStringLiteral("IMP.ORCAMENTO_TIPOIMP,"),
        QStringLiteral("IMP.PEDIDO_ORCAMENTO_MODELO,"),
        QStringLiteral("IMP.FK_ORCAMENTO_DINAMICO,"),
        QStringLiteral("IMP.CONFERENCIA_TIPOIMP,"),
        QStringLiteral("IMP.PEDIDO_CONFERENCIA_MODELO,"),
        QStringLiteral("IMP.FK_CONFERENCIA_DINAMICO,"),
        QStringLiteral("IMP.ENCOMENDA_TIPOIMP,"),
        QStringLiteral("IMP.FK_PEDIDOENCOMENDA_DINAMICO,"),
        QStringLiteral("IMP.FK_ENCOMENDA_PEDIDO_LAYOUT,"),
        QStringLiteral("IMP.FK_ENCOMENDA_PEDIDO_LAYOUT_MINI,"),
        QStringLiteral("IMP.DOCAUXILIAR_TIPOIMP,"),
        QStringLiteral("IMP.FK_DOCAUXILIAR_DINAMICO,"),
        QStringLiteral("IMP.FK_DOCAUXILIAR_LAYOUT,"),
        QStringLiteral("IMP.FK_DOCAUXILIAR_LAYOUT_MINI,"),
        QStringLiteral("IMP.AJUSTE_TIPOIMP,"),
        QStringLiteral("IMP.FK_AJUSTE_DINAMICO,"),
        QStringLiteral("IMP.FK_AJUSTE_LAYOUT,"),
        QStringLiteral("IMP.FK_AJUSTE_LAYOUT_MINI,"),
        QStringLiteral("IMP.COB_ELET_TIPOIMP,"),
        QStringLiteral("IMP.COB_ELET_AGRUPAMENTO,"),
        QStringLiteral("IMP.FK_COB_ELET_COB_DINAMICO,"),
        QStringLiteral("IMP.FK_COB_ELET_VENC_DINAMICO,"),
        QStringLiteral("IMP.FK_COB_ELET_AMBOS_DINAMICO,"),
        QStringLiteral("IMP.FK_COB_ELET_COMPRA_DINAMICO,"),
        QStringLiteral("IMP.FK_COB_ELET_PAG_DINAMICO,"),
        QStringLiteral("IMP.FK_COB_ELET_COB_HTML,"),
        QStringLiteral("IMP.FK_COB_ELET_VENC_HTML,"),
        QStringLiteral("IMP.FK_COB_ELET_AMBOS_HTML,"),
        QStringLiteral("IMP.FK_COB_ELET_COMPRA_HTML,"),
        QStringLiteral("IMP.FK_COB_ELET_PAG_HTML,"),
        QStringLiteral("IMP.FK_EMAIL_CONF_PGTO,"),
        QStringLiteral("IMP.FK_CONF_PGTO_HTML,"),
        QStringLiteral("IMP.ORDEM_SERVICO_TIPOIMP,"),
        QStringLiteral("IMP.FK_ORDEM_SERVICO_DINAMICO,"),
        QStringLiteral("IMP.FK_ORDEM_SERVICO_LAYOUT,"),
        QStringLiteral("IMP.FK_ORDEM_SERVICO_LAYOUT_MINI,"),
        QStringLiteral("IMP.OS_ADICIONAL_TIPOIMP,"),
        QStringLiteral("IMP.FK_ORDEM_SERVICO_ADIC_DINAMICO,"),
        QStringLiteral("IMP.FK_OS_ADICIONAL_LAYOUT_MINI,"),
        QStringLiteral("IMP.COZINHA_TIPOIMP,"),
        QStringLiteral("IMP.UTILIZA_IMPRESSAO_PRATO,"),
        QStringLiteral("IMP.FK_COZINHA_DINAMICO,"),
        QStringLiteral("IMP.FK_COZINHA_CANC_DINAMICO,"),
        QStringLiteral("IMP.FK_COMANDA_LAYOUT,"),
        QStringLiteral("IMP.FK_EMAIL_TEMPL_NFE,"),
        QStringLiteral("IMP.FK_EMAIL_TEMPL_NFE_BOLETO,"),
        QStringLiteral("IMP.FK_CONSIGNACAO_MOV_DINAMICO,"),
        QStringLiteral("IMP.FK_COMODATO_MOV_DINAMICO,"),
        QStringLiteral("IMP.FK_COMODATO_MOV_DINAMICO_PF,"),
        QStringLiteral("IMP.FK_PEDIDO_CONFERENCIA_LAYOUT,"),
        QStringLiteral("IMP.MDFE_DIRETORIO_REPOSITORIO,"),
        QStringLiteral("IMP.FK_EMAIL_MDFE,"),
        QStringLiteral("IMP.MDFE_TIPO_EMITENTE_PADRAO,"),
        QStringLiteral("IMP.MDFE_TIPO_TRANSPORTADOR_PADRAO,"),
        QStringLiteral("IMP.MDFE_AMBIENTE,"),
        QStringLiteral("IMP.MDFE_VERSAO,"),
        QStringLiteral("IMP.MDFE_FORMATO_IMPRESSAO_DAMDFE,"),
        QStringLiteral("IMP.MDFE_FORMA_EMISSAO,"),
        QStringLiteral("IMP.IDENTIFICADO_CSC,"),
        QStringLiteral("IMP.ID_TOKEN,"),
        QStringLiteral("IMP.NFCE_MODELO_DANFE,"),
        QStringLiteral("IMP.NFCE_VERSAO,"),
        QStringLiteral("IMP.NFCE_INDICACAO_PRESSENCA_PADRAO,"),
        QStringLiteral("IMP.NFCE_FORMA_EMISSAO,"),
        QStringLiteral("IMP.UTILIZA_NFCE_CONTINGENCIA,"),
        QStringLiteral("IMP.NFCE_DIRETORIO_REPOSITORIO,"),
        QStringLiteral("IMP.NFCE_AMBIENTE,"),
        QStringLiteral("IMP.FK_EMAIL_NFCE,"),
        QStringLiteral("IMP.NFCE_IMP_DESCONTO_ITEM,"),
        QStringLiteral("(SELECT FIRST 1 NFE_PRODUTO_CODIGO FROM PARAMETROS)NFE_PRODUTO_CODIGO,"),
        QStringLiteral("IMP.NFE_DIRETORIO_REPOSITORIO,"),
        QStringLiteral("IMP.NFE_DIRETORIO_LOGO_EMPRESA,"),
        QStringLiteral("IMP.NFE_AMBIENTE,"),
        QStringLiteral("IMP.NFE_FORMATO_IMPRESSAO_DANFE,"),
        QStringLiteral("IMP.FK_EMAIL_NFE,"),
        QStringLiteral("IMP.NFE_PEDIDO_NUMERO_IMPRIMIR,"),
        QStringLiteral("IMP.UTILIZA_GNRE_ONLINE,"),
        QStringLiteral("IMP.UTILIZA_GNRE_ONLINE_DIFAL,"),
        QStringLiteral("IMP.UTILIZA_GNRE_ONLINE_FCP,"),
        QStringLiteral("IMP.NFE_FORMA_EMISSAO,"),
        QStringLiteral("IMP.GNRE_LAYOUT,"),
        QStringLiteral("IMP.UTILIZA_NFE_CONTINGENCIA,"),
        QStringLiteral("IMP.NFE_OPERACAO_FINALIDADE_PADRAO,"),
        QStringLiteral("IMP.NFE_INDICACAO_PRESSENCA_PADRAO,"),
        QStringLiteral("IMP.NFE_VERSAO,"),
        QStringLiteral("IMP.IMPRIME_DANFE_IMPORTACAO,"),
        QStringLiteral("IMP.MODELO_LAYOUT_DANFE,"),
        QStringLiteral("IMP.NFE_CODIGO_CSRT,"),
        QStringLiteral("IMP.DUIMP_TIPO,"),
        QStringLiteral("IMP.DUIMP_CLIENTID,"),
        QStringLiteral("IMP.DUIMP_SECRET,"),
        QStringLiteral("IMP.FK_TIPO_PEDIDO_NFSE,"),
        QStringLiteral("IMP.TIPO_ENVIO_NFSE,"),
        QStringLiteral("IMP.NOTA_FISCAL_SERIE,"),
        QStringLiteral("IMP.FK_NOTA_FISCAL_LAYOUT,"),
        QStringLiteral("IMP.NOTA_FISCAL_QTDE_ITEM,"),
        QStringLiteral("IMP.NOTA_FISCAL_QTDE_SERVICO,"),
        QStringLiteral("IMP.NOTA_FISCAL_ENDERECO_ENTREGA,"),
        QStringLiteral("IMP.QUEBRA_AUTO_NOTA_FISCAL,"),
        QStringLiteral("IMP.SAT_CHAVE_AUTORIZACAO,"),
        QStringLiteral("IMP.SAT_MODO_LAYOUT,"),
        QStringLiteral("IMP.SITEMERCADO_UTILIZA,"),
        QStringLiteral("IMP.SITEMERCADO_IDLOJA,"),
        QStringLiteral("IMP.SITEMERCADO_CLIENTID,"),
        QStringLiteral("IMP.SITEMERCADO_CLIENTSECRT,"),
        QStringLiteral("IMP.FK_SITEMERCADO_PRCPROMO,"),
        QStringLiteral("IMP.FK_SITEMERCADO_PRCATAC,"),
        QStringLiteral("IMP.FK_SITEMERCADO_TPPEDIDO,"),
        QStringLiteral("IMP.FK_SITEMERCADO_USUARIO,"),
        QStringLiteral("IMP.FK_SITEMERCADO_SITUA,"),
        QStringLiteral("IMP.VENDA_PEDIDO_QTDE_ITEM,"),
        QStringLiteral("IMP.PDV_VENDA_SEM_ESTOQUE,"),
        QStringLiteral("IMP.CONTROLA_PROCESSO_VENDA,"),
        QStringLiteral("IMP.PERMITE_IMPRESSAO_PEDIDO,"),
        QStringLiteral("IMP.FK_WP_CONFIG,"),
        QStringLiteral("IMP.FK_WP_TEMPLATE_NFCE,"),
        QStringLiteral("IMP.FK_WP_TEMPLATE_SAT,"),
        QStringLiteral("IMP.FK_WP_TEMPLATE_MFE,"),
        QStringLiteral("IMP.FK_WP_TEMPLATE_PS,"),
        QStringLiteral("IMP.FK_WP_TEMPLATE_FATURA,"),
        QStringLiteral("IMP.FK_WP_TEMPLATE_MAIL,"),
        QStringLiteral("C.FK_CONTABILISTA as C_FK_CONTABILISTA,"),
        QStringLiteral("C.FK_PRODUTO_FISCAL_GRUPO as C_FK_PRODUTO_FISCAL_GRUPO"),
        QStringLiteral("FROM PARAMETROS_IMPRESSO IMP"),
        QStringLiteral("INNER JOIN CADASTRO_FISCAL C ON C.FK_CADASTRO = IMP.FK_EMPRESA"),
        QStringLiteral("WHERE IMP.FK_EMPRESA = :FK_EMPRESA"),
    };
}

QString TSysCfgLoader::SQLPermissoesUsuario()
{
    const QString nao = QString::number(int(TSysPermicao::SysPerc_Nao));
    return QStringLiteral("select b.ID FK_MODULO,") + QStringLiteral("COALESCE(a.PERMISSAO,") + nao
           + QStringLiteral(") PERMISSAO,") + kCR + QStringLiteral("COALESCE(PERMISSAO_NOVO,") + nao
           + QStringLiteral(") PERMISSAO_NOVO,") + kCR + QStringLiteral("COALESCE(PERMISSAO_EDITAR,") + nao
           + QStringLiteral(") PERMISSAO_EDITAR,") + kCR + QStringLiteral("COALESCE(PERMISSAO_EXCLUIR,") + nao
           + QStringLiteral(") PERMISSAO_EXCLUIR,") + kCR + QStringLiteral("upper(b.MODULO) MODULO   FROM") + kCR
           + QStringLiteral("SYS_MODULO b") + kCR
           + QStringLiteral("left join SYS_USUARIO_MODULO a on b.ID = a.FK_MODULO and fk_usuario = :FK_USUARIO");
}

// --- tolerant open

QString TSysCfgLoader::ColunaDesconhecida(const QString &pMensagem)
{
    const QStringList linhas = pMensagem.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QStringList limpas;
    for (QString linha : linhas) {
        linha = linha.trimmed();
        while (linha.startsWith(QLatin1Char('-')))
            linha = linha.mid(1).trimmed();
        limpas.append(linha);
    }
    for (int i = 0; i < limpas.size(); ++i)
        if (limpas.at(i).toUpper().contains(QStringLiteral("COLUMN UNKNOWN")))
            return i + 1 < limpas.size() ? limpas.at(i + 1) : QString();
    return QString();
}

QString TSysCfgLoader::SubstituirColuna(const QString &pSQL, const QString &pColuna)
{
    if (pColuna.isEmpty())
        return pSQL;
    // A whole identifier only: not a longer name that contains it, nor the
    // column of another alias ("X.COL" when the unknown one is "COL").
    const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_$.])") + QRegularExpression::escape(pColuna)
                                    + QStringLiteral("(?![A-Za-z0-9_$])"),
                                QRegularExpression::CaseInsensitiveOption);
    QString resultado = pSQL;
    resultado.replace(re, QStringLiteral("null"));
    return resultado;
}

void TSysCfgLoader::AbrirSQL(TAbsSQL *pSQL)
{
    int tentativa = 0;
    for (;;) {
        ++tentativa;
        try {
            pSQL->ExecQuery();
            return;
        } catch (const Exception &e) {
            if (tentativa > 20 || !e.Message().toUpper().contains(QStringLiteral("COLUMN UNKNOWN")))
                throw;
            const QString texto = pSQL->SQL().Text();
            const QString novo = SubstituirColuna(texto, ColunaDesconhecida(e.Message()));
            // Running the same text again can only fail the same way.
            if (novo == texto)
                throw;
            // A new text rebuilds the parameters: keep their values.
            const QList<TFbParam> valores = pSQL->Params().Items();
            pSQL->Close();
            pSQL->SQL().SetText(novo);
            for (const TFbParam &v : valores)
                if (TFbParam *par = pSQL->Params().FindParam(v.Name()))
                    *par = v;
        }
    }
}

// --- cached parameter rows

TAbsMemDataSet *TSysCfgLoader::ParametrosGeral()
{
    if (!FDataSetCache) {
        auto *ds = new TAbsMemDataSet(this);
        try {
            TAbsLoader::LoadToDtSet(QStringLiteral("select * from PARAMETROS"), *ds, Transaction());
        } catch (...) {
            delete ds;
            throw;
        }
        FDataSetCache = ds;
        if (FDataSetCache->Active())
            FDataSetCache->First();
    }
    return FDataSetCache;
}

TAbsMemDataSet *TSysCfgLoader::ParametrosImpressoEmpresa(int pEmpresaId)
{
    if (TAbsMemDataSet *ds = FCacheParametrosEmpresa.value(pEmpresaId))
        return ds;
    std::unique_ptr<TAbsTransactionReadOnly> transacao(DataBase()->GetNewAbsTransactionReadOnly());
    auto *ds = new TAbsMemDataSet(this);
    try {
        // An older schema: a column the database lacks is read as NULL
        // (its setting then takes its default), as in AbrirSQL.
        QString texto = SQLParametrosImpressoEmpresa().join(kCR);
        for (int tentativa = 1;; ++tentativa) {
            try {
                TAbsLoader::LoadToDtSet(texto, *ds, QVariantList{pEmpresaId}, transacao.get());
                break;
            } catch (const Exception &e) {
                if (tentativa > 20 || !e.Message().toUpper().contains(QStringLiteral("COLUMN UNKNOWN")))
                    throw;
                const QString novo = SubstituirColuna(texto, ColunaDesconhecida(e.Message()));
                if (novo == texto)
                    throw;
                texto = novo;
            }
        }
    } catch (...) {
        delete ds;
        throw;
    }
    if (ds->Active())
        ds->First();
    FCacheParametrosEmpresa.insert(pEmpresaId, ds);
    return ds;
}

// --- load

int TSysCfgLoader::NumeroClienteDoCI(const QString &pCI)
{
    bool ok = false;
    const int numero = (pCI.mid(20, 4) + pCI.left(4)).toInt(&ok);
    return ok ? numero : 0;
}

bool TSysCfgLoader::ClienteSemConferenciaPedido(int pNumeroCliente)
{
    static const QList<int> clientes = {111, 173, 180, 182, 989, 2286, 3926};
    return clientes.contains(pNumeroCliente);
}

void TSysCfgLoader::Load(TSysCfg *pSysCfg)
{
    if (pSysCfg->Carregado)
        return;
    pSysCfg->Carregado = true;
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        ParametrosGeral();
        TCIDados *ci = DataBase()->DadosCI();
        FEmpresaID = NumeroClienteDoCI(ci ? ci->GetCI() : QString());

        AbrirSQL(FSQLEmpresas);
        AbrirSQL(FSQLTipoPedidos);
        AbrirSQL(FSQLValorVenda);

        pSysCfg->onLoadUsuario = [this](TSysCfgAncestralLista *pModulos, int pUsuarioId) {
            LoadUsuario(pModulos, pUsuarioId);
        };
        CarregarGeral(pSysCfg);
        LigarSecoesGeraisIniciais(pSysCfg);
        {
            // Other code reads the default company and the terminal paths
            // while a load may be settling them.
            QMutexLocker trava(&pSysCfg->Geral()->CfgDefault()->Critical());
            DefinirEmpresaPadrao(pSysCfg);
            DefinirArquivosTerminal(pSysCfg);
        }
        pSysCfg->Geral()->CfgDefault()->ClienteId = CampoAsInteger(ParametrosGeral(), QStringLiteral("FK_CLIENTE"));
        RegistrarClienteConsumidor(pSysCfg);
        CarregarDefaults(pSysCfg);
        LigarSecoesGerais(pSysCfg);

        for (FSQLEmpresas->First(); !FSQLEmpresas->Eof(); FSQLEmpresas->Next()) {
            TSysCfgEmpresa *empresa = pSysCfg->Empresa(inteiroDireto(FSQLEmpresas, QStringLiteral("EMP_ID")));
            CarregarEmpresa(empresa);
            LigarSecoesEmpresa(empresa);
        }
        CarregarTipoPedido(pSysCfg);
        CarregarValorVenda(pSysCfg);

        FSQLEmpresas->Close();
        FSQLTipoPedidos->Close();
        FSQLValorVenda->Close();
        t->Commit();
    } catch (...) {
        FSQLEmpresas->Close();
        FSQLTipoPedidos->Close();
        FSQLValorVenda->Close();
        t->Rollback();
        throw;
    }
}

void TSysCfgLoader::CarregarGeral(TSysCfg *pSysCfg)
{
    TSysCfgGeral *g = pSysCfg->Geral();
    TAbsMemDataSet *p = ParametrosGeral();
    auto inteiro = [&](const char *c) { return CampoAsInteger(p, QLatin1String(c)); };
    auto logico = [&](const char *c, bool d) { return CampoAsBoolean(p, QLatin1String(c), d); };

    g->ControleEmpresaPadrao = TControlaEmpresaPadrao(inteiro("CONTROLE_EMPRESA_PADRAO"));
    g->MultiEmpresa = logico("MULTI_EMPRESA", true);
    g->ChinesModulo = logico("UTILIZA_MODULO_CHINES", false);
    g->ProdutoReferenciaUtiliza = logico("UTILIZA_REFERENCIA", false);
    g->DepartamentoUtiliza = logico("UTILIZA_DEPARTAMENTO", false);
    g->ProdutoSimilarUtiliza = logico("UTILIZA_PRODUTO_SIMILAR", false);
    g->UtilizaFarmacia = logico("UTILIZA_FARMACIA", false);
    g->PermiteCnpjCpfDuplicado = logico("PERMITE_CPF_CNPJ_DUPLICADO", false);
    g->CopiaAutomaticoEndNF = logico("CopiaAutomaticoEndNF", false);
    g->DigitaCodigo = TDigitaCodigo(inteiro("DIGITA_CODIGO"));
    g->ModeloEncomenda = TModeloEncomenda(inteiro("PDV_MODELO_ENCOMENDA"));
    g->DigitaCodigoDescricao = logico("DIGITA_CODIGO_DESCRICAO", true);
    g->Pdv_CadCliente = TPdv_CadCliente(inteiro("PDV_CAD_CLIENTE"));
    g->TrocaCompleta = TTipoTrocaPDV(inteiro("PDV_TROCA_TIPO"));
    g->CIEmpresaID = NumeroClienteDoCI(CampoAsString(p, QStringLiteral("CI")));
    g->HorarioVerao = logico("HORARIO_VERAO", false);
    g->ControlaPagamentoCadastro = logico("CTRL_PGTO_CADASTRO", false);
    g->CalculaEstoqueOS = logico("OS_CALCULA_ESTOQUE", false);
    g->CheckListObrigatorioOS = inteiro("OS_CHECKLIST_OBRIGATORIO");
    g->ProdutoGradeTipo = TProdutoGradeTipo(inteiro("GRADE_TIPO"));
    g->GradeInsereImagemPor = TProdutoGradeImagem(inteiro("GRADE_IMAGEM"));
    g->GradeInsereeKelvorPor = TProdutoGradeEKelvor(inteiro("GRADE_EKELVOR"));
    g->GradeInserePesoPor = TProdutoGradePeso(inteiro("GRADE_PESO"));
    g->GradeExibirEstoque = TProdutoGradeExibirEstoque(inteiro("GRADE_ESTOQUE"));
    g->TipoDescontoAutomatico = TTypeDescontoAutomatico(inteiro("TIPO_DESCONTO_GRADE"));
    g->LoginTipoPadrao = TControleUsuario(inteiro("TIPO_CONTROLE_USUARIO"));
    g->HabilitaQtde = logico("BALANCO_DIGITA_QUANT", false);
    g->AjusteAutomatico = logico("BALANCO_AJUSTE_AUTO", false);
    g->ConsultaAutomaticaCNPJ = inteiro("CONSULTA_AUTOMATICA_CNPJ");
    g->ControleItens = TControlaItens(inteiro("CONTROLA_ITENS"));
    g->FidelidadeUtiliza = logico("UTILIZA_FIDELIDADE", false);
    g->CodigoMenuUtiliza = logico("UTILIZA_CODIGO_MENU", false);
    g->UtilizaAprovacaoCliente = TUtilizaAprovacaoCliente(inteiro("UTILIZA_APROVACAO_CLIENTE"));
    g->AprovacaoAutomaticaClientePDV = TAprovacaoClienteAutomaticaPDV(inteiro("APROVACAO_AUTOMATICA_PDV"));
    g->UtilizaTraducao = logico("UTILIZA_TRADUCAO", false);
    g->ValidaGtin = inteiro("VALIDAR_GTIN");
    g->InsereDadosCCG = inteiro("INSERIR_CCG");
    g->PercentualDescontoAnual = CampoAsFloat(p, QStringLiteral("KLV_PERCENTUAL_DESC_ANUAL"));
}

void TSysCfgLoader::LigarSecoesGeraisIniciais(TSysCfg *pSysCfg)
{
    TSysCfgLoaderSecoes::LigarSecoesGeraisIniciais(this, pSysCfg);
}

void TSysCfgLoader::DefinirEmpresaPadrao(TSysCfg *pSysCfg)
{
    TSysCfgGeral *g = pSysCfg->Geral();
    TSysCfgGeralDefault *d = g->CfgDefault();
    TDadosGerais *dados = TDadosGerais::Instance();
    const int fkEmpresa = CampoAsInteger(ParametrosGeral(), QStringLiteral("FK_EMPRESA"));
    const int empresaIni = dados->ConfiguracaoOriginalIniEmpresa;

    if (g->ControleEmpresaPadrao != TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros && empresaIni != 0
        && fkEmpresa != 0 && TPF_Geral::IsMainThread() && fkEmpresa != empresaIni) {
        if (avisoPadraoSysCfg())
            avisoPadraoSysCfg()(MensagemEmpresaDivergente());
        else
            qWarning().noquote() << MensagemEmpresaDivergente();
    }

    if (g->ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Parametros) {
        d->EmpresaId = fkEmpresa;
    } else if (g->ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros) {
        const QVariant empresaUsuario =
            DataBase()->GetLookup(dados->UsuarioAtual()->ID, QStringLiteral("Usu.ID"),
                                  QStringLiteral("SYS_USUARIO Usu") + kCR
                                      + QStringLiteral("inner join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"),
                                  QStringLiteral("Cad.FK_EMPRESA"), QString(), Transaction());
        if (empresaUsuario.isNull()) {
            g->MultiEmpresa = true;
            d->EmpresaId = fkEmpresa;
        } else {
            g->MultiEmpresa = false;
            d->EmpresaId = empresaUsuario.toInt();
        }
    }

    if (d->EmpresaId != 0)
        dados->SetEmpresaID(d->EmpresaId);
    else
        d->EmpresaId = dados->EmpresaID();
}

void TSysCfgLoader::DefinirArquivosTerminal(TSysCfg *pSysCfg)
{
    TDadosGerais *dados = TDadosGerais::Instance();
    QList<TCfcDatabase> &bases = GCfcDatabases();
    QString pasta;
    if (dados->IndexBase >= 0 && dados->IndexBase < bases.size()) {
        TCfcDatabase &base = bases[dados->IndexBase];
        if (base.TerminalPath.trimmed().isEmpty())
            base.TerminalPath = PathSistema();
        base.TerminalPath = semDelimitadorFinal(base.TerminalPath);
        pasta = base.TerminalPath;
    } else {
        // No chosen base (a worker of a tool without the start-up file):
        // the product folder, as for a blank terminal folder.
        pasta = semDelimitadorFinal(PathSistema());
    }

    const QString arquivoEmpresa = pasta + QStringLiteral("/TERMINAL_EMPRESA_")
                                   + QString::number(pSysCfg->Geral()->CfgDefault()->EmpresaId) + QStringLiteral(".ini");
    const QString arquivoAntigo = pasta + QStringLiteral("/TERMINAL.INI");
    if (!QFile::exists(arquivoEmpresa) && QFile::exists(arquivoAntigo)) {
        QFile::remove(arquivoEmpresa);
        QFile::copy(arquivoAntigo, arquivoEmpresa);
        if (QFile::exists(arquivoEmpresa))
            QFile::remove(arquivoAntigo);
    }
    dados->PathTerminalIni =
        (QFile::exists(arquivoEmpresa) || !QFile::exists(arquivoAntigo)) ? arquivoEmpresa : arquivoAntigo;
    dados->PathDadosPAFIni = pasta + QStringLiteral("/DadosPAF.ini");
}

void TSysCfgLoader::RegistrarClienteConsumidor(TSysCfg *pSysCfg)
{
    if (!TPF_Geral::IsMainThread())
        return;
    static const QString sql =
        QStringLiteral("Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION','CLIENTE_CONSUMIDOR',:id_Consumidor)");
    // The configuration this load filled, not the one the connection hands
    // to its listeners: the main configuration lives as long as the process.
    TSysCfg *cfg = pSysCfg;
    DataBase()->AddOnConectAfterConfig([cfg](TAbsDataBase *pDb, TSysCfg *) {
        pDb->ExecuteSQL(nullptr, sql, QVariantList{cfg->Geral()->CfgDefault()->ClienteId});
    });
    DataBase()->ExecuteSQL(nullptr, sql, QVariantList{pSysCfg->Geral()->CfgDefault()->ClienteId});
}

void TSysCfgLoader::CarregarDefaults(TSysCfg *pSysCfg)
{
    TSysCfgGeralDefault *d = pSysCfg->Geral()->CfgDefault();
    TAbsMemDataSet *p = ParametrosGeral();
    auto inteiro = [&](const char *c) { return CampoAsInteger(p, QLatin1String(c)); };

    d->TransportadorId = inteiro("FK_TRANSPORTADORA");
    d->LogotipoImprimir = CampoAsBoolean(p, QStringLiteral("IMPRIMIR_LOGOTIPO"), true);
    d->EstoqueSaldoConsultar = inteiro("CONSULTA_SALDO_ESTOQUE");
    d->ModoConsulta = TModuloConsulta(inteiro("MODULO_CONSULTA"));
    d->ParametroConfiguraGrid = TConfiguraGrid(inteiro("PERMITE_CONFIGURAR_GRID"));
    d->PesquisaDataPadrao = TDataPadrao(inteiro("PESQUISA_DATA_PADRAO"));
    if (!ClienteSemConferenciaPedido(FEmpresaID)) {
        d->ModeloConferenciaPedido = TModeloConferenciaPedido(inteiro("MODELO_CONFE_PEDIDO"));
        d->ConferenciaPedidoStatusInicio = campoDireto(p, QStringLiteral("FK_CONFPED_SITUACAO_INICIO"))->Value();
        d->ConferenciaPedidoStatusSucesso = campoDireto(p, QStringLiteral("FK_CONFPED_SITUACAO_SUCESSO"))->Value();
        d->ConferenciaPedidoStatusErro = campoDireto(p, QStringLiteral("FK_CONFPED_SITUACAO_ERRO"))->Value();
    }
    d->UtilizaProdutoSubstituto = CampoAsBoolean(p, QStringLiteral("UTILIZA_PRODUTO_SUBSTITUTO"), true);
    d->StatusProdutoSubstitutoKelvorServer = TProdutoSubstitutoStatus(inteiro("STATUS_PS_KELVORSERVER"));
    d->StatusProdutoSubstitutoECommerce = TProdutoSubstitutoStatus(inteiro("STATUS_PS_ECOMMERCE"));
    d->StatusProdutoSubstitutoMobile = TProdutoSubstitutoStatus(inteiro("STATUS_PS_MOBILE"));
    d->ProdutoSubstitutoPrefixoAntigo = CampoAsString(p, QStringLiteral("PS_PREFIX_ANTIGO")).toUpper();
    d->ProdutoSubstitutoPrefixoNovo = CampoAsString(p, QStringLiteral("PS_PREFIX_NOVO")).toUpper();
}

void TSysCfgLoader::LigarSecoesGerais(TSysCfg *pSysCfg)
{
    TSysCfgLoaderSecoes::LigarSecoesGerais(this, pSysCfg);
}

void TSysCfgLoader::CarregarEmpresa(TSysCfgEmpresa *pEmpresa)
{
    TDataSet *e = FSQLEmpresas;
    static const QList<QPair<const char *, TEmpresaRamoAtividade>> ramos = {
        {"CHK_VAREJO", TEmpresaRamoAtividade::EmpRmAtv_Varejo},
        {"CHK_ATACADO", TEmpresaRamoAtividade::EmpRmAtv_Atacado},
        {"CHK_INDUSTRIAL", TEmpresaRamoAtividade::EmpRmAtv_Industria},
        {"CHK_PRESTADOR_SERVICO", TEmpresaRamoAtividade::EmpRmAtv_PrestadorServico},
        {"CHK_IMPORTADOR", TEmpresaRamoAtividade::EmpRmAtv_Importador},
        {"CHK_EXPORTADOR", TEmpresaRamoAtividade::EmpRmAtv_Exportador},
        {"CHK_DESPOSITO_FECHADO", TEmpresaRamoAtividade::EmpRmAtv_DepositoFechado},
    };
    for (const auto &ramo : ramos)
        if (textoS(e, QLatin1String(ramo.first)))
            pEmpresa->RamoAtividade.insert(ramo.second);

    pEmpresa->CNPJ = campoDireto(e, QStringLiteral("CNPJ_CPF"))->AsString();
    pEmpresa->RazaoSocial = campoDireto(e, QStringLiteral("RAZAO_SOCIAL"))->AsString();
    pEmpresa->Fantasia = campoDireto(e, QStringLiteral("FANTASIA"))->AsString();
    pEmpresa->UF = campoDireto(e, QStringLiteral("UF"))->AsString();
    pEmpresa->CodigoMunicipio = inteiroDireto(e, QStringLiteral("CODIGO_MUNICIPIO"));
    pEmpresa->EMail = campoDireto(e, QStringLiteral("E_MAIL"))->AsString();
    pEmpresa->IE = campoDireto(e, QStringLiteral("INSCRICAO_RG"))->AsString();
    pEmpresa->SuframaInscricao = campoDireto(e, QStringLiteral("INSCRICAO_SUFRAMA"))->AsString();
    pEmpresa->MunicipioInscricao = campoDireto(e, QStringLiteral("INSCRICAO_MUNICIPAL"))->AsString();

    TAbsMemDataSet *imp = ParametrosImpressoEmpresa(pEmpresa->EmpresaId);
    pEmpresa->NfseRegimeEspecial = inteiroDireto(imp, QStringLiteral("NFSE_REGIME_ESPECIAL"));
    pEmpresa->IncentivadorCultural =
        textoS(imp, QStringLiteral("NFSE_INCENTIVADOR_CULTURAL")) ? TSimNao::tSim : TSimNao::tNao;
    pEmpresa->LayoutPDV = TModeloLayoutPDV(inteiroDireto(imp, QStringLiteral("MODELO_LAYOUT_PDV")));
    pEmpresa->RegimeISS = inteiroDireto(e, QStringLiteral("REGISTRO_TRIB_ISSQN"));
    pEmpresa->ForcarTemaParametros = textoS(imp, QStringLiteral("FORCAR_TEMA_PARAMETROS"));

    // Not set yet: 255, which is no value of either enumeration.
    TField *regime = campoDireto(e, QStringLiteral("REGIME_APURACAO_ICMS"));
    pEmpresa->RegimeApuracaoICMS = TCadRegimeApuracaoICMS(regime->IsNull() ? 255 : regime->AsInteger());
    TField *crt = campoDireto(e, QStringLiteral("CRT"));
    pEmpresa->CRT = crt->IsNull() ? 255 : crt->AsInteger();

    pEmpresa->ValidarComanda =
        !DataBase()
             ->GetLookup(pEmpresa->EmpresaId, QStringLiteral("FK_EMPRESA"), QStringLiteral("COMANDA"),
                         QStringLiteral("COUNT(ID)"), QStringLiteral("1=1 having count(id)>0"), Transaction())
             .isNull();
}

void TSysCfgLoader::LigarSecoesEmpresa(TSysCfgEmpresa *pEmpresa)
{
    TSysCfgLoaderSecoes::LigarSecoesEmpresa(this, pEmpresa);
}

void TSysCfgLoader::CarregarTipoPedido(TSysCfg *pSysCfg)
{
    TAbsSQL *q = FSQLTipoPedidos;
    for (q->First(); !q->Eof(); q->Next()) {
        TSysCfgTipoPedido *tp = pSysCfg->TipoPedido(inteiroDireto(q, QStringLiteral("ID")));
        tp->Tipo = TTipoPedidoTipo(CampoAsInteger(q, QStringLiteral("TIPO")));
        tp->Descricao = CampoAsString(q, QStringLiteral("DESCRICAO"));
        tp->FiscalNotaFiscalEmitir = CampoAsBoolean(q, QStringLiteral("NOTA_FISCAL_IMPRIME"), true);
        tp->StatusTpPedido = TStatusTpPedido(CampoAsInteger(q, QStringLiteral("STATUS_TP_PEDIDO")));
        tp->PISAliquota = CampoAsFloat(q, QStringLiteral("PIS_ALIQUOTA"));
        tp->PISCST = CampoAsString(q, QStringLiteral("PIS_CST"));
        tp->COFINSAliquota = CampoAsFloat(q, QStringLiteral("COFINS_ALIQUOTA"));
        tp->COFINSCST = CampoAsString(q, QStringLiteral("COFINS_CST"));
        tp->IPICST = CampoAsString(q, QStringLiteral("IPI_CST"));
        tp->EntradaSaida = CampoAsString(q, QStringLiteral("ESTOQUE_ENTRADA_SAIDA"));
        tp->CbsIbsCalcula = TSimNao(CampoAsInteger(q, QStringLiteral("PEDIDO_CALCULA_IBS_CBS")));
    }
}

void TSysCfgLoader::CarregarValorVenda(TSysCfg *pSysCfg)
{
    TAbsSQL *q = FSQLValorVenda;
    for (q->First(); !q->Eof(); q->Next()) {
        TSysCfgValorVenda *v = pSysCfg->ValorVendaAtualiza(inteiroDireto(q, QStringLiteral("ID")));
        v->ParametroValorVendaID = CampoAsInteger(q, QStringLiteral("ID"));
        v->TabelaOrigemID = CampoAsInteger(q, QStringLiteral("FK_TABELA_PRECO_ORIGEM"));
        v->TabelaDestinoID = CampoAsInteger(q, QStringLiteral("FK_TABELA_PRECO_DESTINO"));
        v->Percentual = CampoAsFloat(q, QStringLiteral("PERCENTUAL"));
    }
}

// --- user permissions

void TSysCfgLoader::LoadUsuario(TSysCfgAncestralLista *pModulos, int pUsuarioId)
{
    auto *usuario = static_cast<TSysCfgUsuarios *>(pModulos);
    auto ler = [&](TAbsSQL *sql) {
        TAbsTransaction *t = Transaction();
        const QVariant tipo = DataBase()->GetLookup(pUsuarioId, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                                    QStringLiteral("TIPO"), QString(), t);
        if (tipo.isNull())
            throw TExceptionValidacao(QStringLiteral("Usuário %1 não encontrado.").arg(pUsuarioId));
        usuario->UsuarioTipo = TUsuarioTipo(tipo.toInt());

        if (usuario->UsuarioTipo != TUsuarioTipo::UsTp_Administrador) {
            auto permissao = [&](const char *c) {
                TField *f = sql->FieldByName(QLatin1String(c));
                return f->IsNull() ? TSysPermicao::SysPerc_Nao : TSysPermicao(f->AsInteger());
            };
            for (sql->First(); !sql->Eof(); sql->Next()) {
                const QString modulo = sql->FieldByName(QStringLiteral("MODULO"))->AsString();
                if (usuario->PermissaoLista.contains(modulo))
                    continue; // a name repeated in another case keeps its first rights
                TRecPermissoes r;
                r.Acesso = permissao("PERMISSAO");
                r.Novo = permissao("PERMISSAO_NOVO");
                r.Editar = permissao("PERMISSAO_EDITAR");
                r.Excluir = permissao("PERMISSAO_EXCLUIR");
                usuario->PermissaoLista.insert(modulo, r);
            }
        }
    };
    LerSQL(
        SQLPermissoesUsuario(),
        [&](TAbsSQL *sql) { sql->ParamByName(QStringLiteral("FK_USUARIO")).SetValue(pUsuarioId); }, ler);
}

void TSysCfgLoader::LerSQL(const QString &pSQL, const std::function<void(TAbsSQL *)> &pParametros,
                           const std::function<void(TAbsSQL *)> &pLer)
{
    TAbsTransaction *t = Transaction();
    std::unique_ptr<TAbsSQL> q(t->GetNewAbsSQL());
    t->StartTransaction();
    try {
        q->SQL().SetText(pSQL);
        pParametros(q.get());
        AbrirSQL(q.get());
        pLer(q.get());
        q->Close();
    } catch (...) {
        q->Close();
        t->Rollback();
        throw;
    }
    t->Rollback();
}
