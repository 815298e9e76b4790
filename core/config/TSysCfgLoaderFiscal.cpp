#include "core/config/TSysCfgLoaderFiscal.h"

#include "core/config/TSysCfgAncestral.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLeitura.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TFieldType.h"

#include <functional>
#include <memory>

namespace {

using L = TSysCfgLeitura;

bool campoBinarioFiscal(TFieldType pTipo)
{
    switch (pTipo) {
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
        return true;
    default:
        return false;
    }
}

// Runs one of the company's own statements on the loader's transaction,
// always rolled back: the handlers only read.
void comSQLFiscal(TSysCfgLoader *pLoader, const QString &pSQL, int pEmpresaId,
                  const std::function<void(TAbsSQL *)> &pLer)
{
    pLoader->LerSQL(
        pSQL, [pEmpresaId](TAbsSQL *q) { q->ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(pEmpresaId); }, pLer);
}

} // namespace

QString TSysCfgLoaderFiscal::SQLSPED()
{
    return L::Juntar({
        QStringLiteral("SELECT"),
        QStringLiteral("SITUACAO_ESPECIAL_INDICADOR,"),
        QStringLiteral("NATUREZA_JURIDICA_INDICADOR,"),
        QStringLiteral("TIPO_ATIVIDADE,"),
        QStringLiteral("IPI_PERIODO_APURACAO,"),
        QStringLiteral("PERFIL,"),
        QStringLiteral("TIPO_COD_PRODUTO_SPED,"),
        QStringLiteral("CODIGO_RECEITA,"),
        QStringLiteral("CONTA_CONTABIL_INVENTARIO"),
        QStringLiteral("FROM CADASTRO_FISCAL CF"),
        QStringLiteral("WHERE CF.FK_CADASTRO = :FK_EMPRESA"),
    });
}

QString TSysCfgLoaderFiscal::SQLSPEDPC()
{
    return L::Juntar({
        QStringLiteral("SELECT"),
        QStringLiteral("INCIDENCIA_TRIBUTARIA,"),
        QStringLiteral("METODO_CREDITO,"),
        QStringLiteral("TIPO_CONTRIBUICAO,"),
        QStringLiteral("REGIME_ESCRITURACAO"),
        QStringLiteral("FROM CADASTRO_FISCAL CF"),
        QStringLiteral("WHERE CF.FK_CADASTRO = :FK_EMPRESA"),
    });
}

QString TSysCfgLoaderFiscal::SQLAutXML()
{
    return L::Juntar({
        QStringLiteral("SELECT AutXml_PAR.CNPJ_CPF"),
        QStringLiteral("FROM PARAMETROS_IMP_AUTXML AutXml_PAR"),
        QStringLiteral("WHERE AutXml_PAR.FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
    });
}

void TSysCfgLoaderFiscal::LoadFiscal(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *f = static_cast<TSysCfgGeralFiscal *>(pModulos);
    TAbsMemDataSet *p = pLoader->ParametrosGeral();
    auto logico = [&](const char *c, bool d) { return pLoader->CampoAsBoolean(p, QLatin1String(c), d); };
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(p, QLatin1String(c)); };

    f->NotaFiscalModeloA1 = logico("DOC_FISCAL_NF_MODELO1", true);
    f->NotaFiscalModelo55 = logico("DOC_FISCAL_NFE_MODELO55", false);
    f->NotaFiscalConsumidor65 = logico("DOC_FISCAL_NFCE_MODELO65", false);
    f->ServicoUtiliza = inteiro("UTILIZA_SERVICO_NFE");
    f->PreencheXPED = inteiro("PREENCHER_XPED_NOTA");
    f->CnsManifestacaoSEFAZ = inteiro("CONSULTA_MANIFESTACAO_SEFAZ");
    f->DataDuplicataNFCmp = inteiro("DATA_DUPLICATA_NF_COMPRA");
    f->CalculaIPIPessoaFisica = logico("CALCULA_IPI_PESSOA_FISICA", false);
    f->UtilizaPautaFiscal = logico("UTILIZA_PAUTA_FISCAL", false);
}

void TSysCfgLoaderFiscal::LoadNfe(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *n = static_cast<TSysCfgGeralFiscalNFE *>(pModulos);
    TAbsMemDataSet *p = pLoader->ParametrosGeral();
    n->DuplicataImprimir = pLoader->CampoAsBoolean(p, QStringLiteral("NOTA_FISCAL_DUPLICATA_IMPRIMIR"), false);
    n->AnexarBoletoEmail = TNfeAnexaBoletoEmail(pLoader->CampoAsInteger(p, QStringLiteral("NFE_ANEXA_BOLETO_EMAIL")));
}

void TSysCfgLoaderFiscal::LoadFiscalEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *f = static_cast<TSysCfgEmpresaFiscal *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    f->ContabilistaId = pLoader->CampoAsInteger(e, QStringLiteral("C_FK_CONTABILISTA"));
    f->ProdutoGrupoFiscal = pLoader->CampoAsInteger(e, QStringLiteral("C_FK_PRODUTO_FISCAL_GRUPO"));
    f->EmpresaFatura = pLoader->CampoAsInteger(e, QStringLiteral("FK_EMPRESA_FATURA"));
    f->IncentivadorCultural = pLoader->CampoAsBoolean(e, QStringLiteral("NFSE_INCENTIVADOR_CULTURAL"), false);

    // The logo is kept as the stored JPEG bytes; a text column gives its
    // UTF-16 bytes, as the picture loader of the old screens read it.
    TField *logo = L::Campo(e, QStringLiteral("NFE_LOGO_EMPRESA"));
    if (logo->IsNull()) {
        f->LogoFiscal.clear();
    } else if (campoBinarioFiscal(logo->DataType())) {
        f->LogoFiscal = logo->AsBytes();
    } else {
        const QString texto = logo->AsString();
        f->LogoFiscal = QByteArray(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2);
    }

    f->NFPUsername = pLoader->CampoAsString(e, QStringLiteral("NFP_WEBSERVICE_USER"));
    f->NFPPassword = pLoader->CampoAsString(e, QStringLiteral("NFP_WEBSERVICE_PASSWORD"));
    f->NFPUserType = pLoader->CampoAsInteger(e, QStringLiteral("NFP_WEBSERVICE_TYPE"));
}

void TSysCfgLoaderFiscal::LoadNotaFiscalEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                int pEmpresaId)
{
    auto *n = static_cast<TSysCfgEmpresaFiscalNotaFiscal *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    n->Serie = pLoader->CampoAsString(e, QStringLiteral("NOTA_FISCAL_SERIE"));
    n->LayoutId = pLoader->CampoAsInteger(e, QStringLiteral("FK_NOTA_FISCAL_LAYOUT"));
    n->MercadoriaQtdeMax = pLoader->CampoAsInteger(e, QStringLiteral("NOTA_FISCAL_QTDE_ITEM"));
    n->ServicoQtdeMax = pLoader->CampoAsInteger(e, QStringLiteral("NOTA_FISCAL_QTDE_SERVICO"));
    n->EnderecoEntrega = pLoader->CampoAsInteger(e, QStringLiteral("NOTA_FISCAL_ENDERECO_ENTREGA"));
    n->QuebraNotaAuto = pLoader->CampoAsInteger(e, QStringLiteral("QUEBRA_AUTO_NOTA_FISCAL"));
}

void TSysCfgLoaderFiscal::LoadNFSEEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *s = static_cast<TSysCfgEmpresaFiscalServico *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    s->TipoPedidoID = pLoader->CampoAsInteger(e, QStringLiteral("FK_TIPO_PEDIDO_NFSE"));
    s->TipoEnvioNFSE = pLoader->CampoAsInteger(e, QStringLiteral("TIPO_ENVIO_NFSE"));
}

void TSysCfgLoaderFiscal::LoadNFeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *n = static_cast<TSysCfgEmpresaFiscalNFe *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };
    auto logico = [&](const char *c, bool d) { return pLoader->CampoAsBoolean(e, QLatin1String(c), d); };
    auto texto = [&](const char *c) { return pLoader->CampoAsString(e, QLatin1String(c)); };

    n->RepositorioDiretorio = texto("NFE_DIRETORIO_REPOSITORIO");
    n->LogotipoPath = texto("NFE_DIRETORIO_LOGO_EMPRESA");
    n->Ambiente = L::Nulo(e, QStringLiteral("NFE_AMBIENTE")) ? NaoDefinido : inteiro("NFE_AMBIENTE");
    n->DanfeFormato = L::Nulo(e, QStringLiteral("NFE_FORMATO_IMPRESSAO_DANFE"))
                          ? NaoDefinido
                          : L::Inteiro(e, QStringLiteral("NFE_FORMATO_IMPRESSAO_DANFE"));
    n->EmailEnvioId = inteiro("FK_EMAIL_NFE");
    n->PedidoNumeroImprimir = logico("NFE_PEDIDO_NUMERO_IMPRIMIR", true);
    n->UtilizaGNREOnline = logico("UTILIZA_GNRE_ONLINE", true);
    n->UtilizaGNREOnlineDifal = logico("UTILIZA_GNRE_ONLINE_DIFAL", true);
    n->UtilizaGNREOnlineFCP = logico("UTILIZA_GNRE_ONLINE_FCP", true);
    n->ProdutoCodigo = inteiro("NFE_PRODUTO_CODIGO");
    n->FormaEmissaoPadrao = inteiro("NFE_FORMA_EMISSAO");
    n->GNRELayout = inteiro("GNRE_LAYOUT");
    n->FinalidadePadrao = inteiro("NFE_OPERACAO_FINALIDADE_PADRAO");
    n->PresencaPadrao = inteiro("NFE_INDICACAO_PRESSENCA_PADRAO");
    n->NFeVersao = inteiro("NFE_VERSAO");
    n->ImprimeDanfeImp = logico("IMPRIME_DANFE_IMPORTACAO", false);
    n->ModeloLayoutDanfe = inteiro("MODELO_LAYOUT_DANFE");
    n->CodigoCSRT = texto("NFE_CODIGO_CSRT");
    n->DuimpTipo = inteiro("DUIMP_TIPO");
    n->DuimpClientId = texto("DUIMP_CLIENTID");
    n->DuimpClientSecret = texto("DUIMP_SECRET");
}

void TSysCfgLoaderFiscal::LoadMDFeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *m = static_cast<TSysCfgEmpresaFiscalMDFe *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };
    m->RepositorioDiretorio = pLoader->CampoAsString(e, QStringLiteral("MDFE_DIRETORIO_REPOSITORIO"));
    m->EmailEnvioId = inteiro("FK_EMAIL_MDFE");
    m->TipoEmitente = inteiro("MDFE_TIPO_EMITENTE_PADRAO");
    m->TipoTransportador = inteiro("MDFE_TIPO_TRANSPORTADOR_PADRAO");
    m->Ambiente = inteiro("MDFE_AMBIENTE");
    m->MDFeVersao = inteiro("MDFE_VERSAO");
    m->DAMDFEFormato = inteiro("MDFE_FORMATO_IMPRESSAO_DAMDFE");
    m->FormaEmissaoPadrao = inteiro("MDFE_FORMA_EMISSAO");
}

void TSysCfgLoaderFiscal::LoadNFCeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *n = static_cast<TSysCfgEmpresaFiscalNFCe *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };
    auto texto = [&](const char *c) { return pLoader->CampoAsString(e, QLatin1String(c)); };
    n->IdentificacaoCSC = texto("IDENTIFICADO_CSC");
    n->IdToken = texto("ID_TOKEN");
    n->DanfeFormato = inteiro("NFCE_MODELO_DANFE");
    n->NFCeVersao = inteiro("NFCE_VERSAO");
    n->PresencaPadrao = inteiro("NFCE_INDICACAO_PRESSENCA_PADRAO");
    n->FormaEmissaoPadrao = inteiro("NFCE_FORMA_EMISSAO");
    n->RepositorioDiretorio = texto("NFCE_DIRETORIO_REPOSITORIO");
    n->Ambiente = L::Nulo(e, QStringLiteral("NFCE_AMBIENTE")) ? NaoDefinido : inteiro("NFCE_AMBIENTE");
    n->EmailEnvioId = inteiro("FK_EMAIL_NFCE");
    n->ImprimeDescontoItem = texto("NFCE_IMP_DESCONTO_ITEM");
}

void TSysCfgLoaderFiscal::LoadSATEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *s = static_cast<TSysCfgEmpresaFiscalSAT *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    s->ChaveAutorizacao = pLoader->CampoAsString(e, QStringLiteral("SAT_CHAVE_AUTORIZACAO"));
    s->ModeloLayout = pLoader->CampoAsInteger(e, QStringLiteral("SAT_MODO_LAYOUT"));
}

void TSysCfgLoaderFiscal::LoadSPEDEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *s = static_cast<TSysCfgEmpresaSPED *>(pModulos);
    comSQLFiscal(pLoader, SQLSPED(), pEmpresaId, [&](TAbsSQL *q) {
        auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(q, QLatin1String(c)); };
        s->IndSituacaoEspecial = inteiro("SITUACAO_ESPECIAL_INDICADOR");
        s->IndNaturezaPessoaJuridica = inteiro("NATUREZA_JURIDICA_INDICADOR");
        s->TipoAtividade = TCadFiscalTipoAtividade(inteiro("TIPO_ATIVIDADE"));
        s->PeriodoApuracaoIPI = inteiro("IPI_PERIODO_APURACAO");
        s->Perfil = TCadFiscalPerfil(inteiro("PERFIL"));
        s->TipoCodigoProduto = inteiro("TIPO_COD_PRODUTO_SPED");
        s->GuiaCodigoReceita = L::Texto(q, QStringLiteral("CODIGO_RECEITA"));
        s->ContaContabilInventario = L::Texto(q, QStringLiteral("CONTA_CONTABIL_INVENTARIO"));
    });
}

void TSysCfgLoaderFiscal::LoadSPEDPCEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *s = static_cast<TSysCfgEmpresaSPEDPC *>(pModulos);
    comSQLFiscal(pLoader, SQLSPEDPC(), pEmpresaId, [&](TAbsSQL *q) {
        auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(q, QLatin1String(c)); };
        s->IndIncidenciaTributaria = inteiro("INCIDENCIA_TRIBUTARIA");
        s->IndMetodoApropriacaoCredito = inteiro("METODO_CREDITO");
        s->IndTipoContribuicaoApurada = inteiro("TIPO_CONTRIBUICAO");
        s->IndCriterioEscrituracaoApuracao = inteiro("REGIME_ESCRITURACAO");
    });
}

void TSysCfgLoaderFiscal::LoadAutXMLEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *a = static_cast<TSysCfgEmpresaAutXML *>(pModulos);
    comSQLFiscal(pLoader, SQLAutXML(), pEmpresaId, [&](TAbsSQL *q) {
        for (q->First(); !q->Eof(); q->Next()) {
            const QString documento = L::Texto(q, QStringLiteral("CNPJ_CPF"));
            if (!a->AutXmlList.contains(documento))
                a->AutXmlList.append(documento);
        }
    });
}
