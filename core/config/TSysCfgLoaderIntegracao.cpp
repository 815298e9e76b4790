#include "core/config/TSysCfgLoaderIntegracao.h"

#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgLeitura.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace {

using L = TSysCfgLeitura;

// The carrier statement: the company's options row joined to its carrier
// row of one kind, with the carrier's own columns in the middle.
QString sqlTransportadoraIntegracao(const QStringList &pColunas)
{
    QStringList l = {
        QStringLiteral("select"),
        QStringLiteral("  PF.FK_EMPRESA,"),
        QStringLiteral("  PFT.ID,"),
        QStringLiteral("  PFT.FK_PARAMETROS_FRETE,"),
        QStringLiteral("  PFT.STATUS,"),
    };
    l << pColunas;
    l << QStringLiteral("from PARAMETROS_FRETE PF")
      << QStringLiteral("inner join PARAMETROS_FRETE_TRANSP PFT on (PF.ID = PFT.FK_PARAMETROS_FRETE)")
      << QStringLiteral("where PFT.TIPO = :TIPO_FRETE AND PF.FK_EMPRESA = :FK_EMPRESA");
    return L::Juntar(l);
}

// Runs one of the company's statements on the loader's transaction, always
// rolled back (the handlers only read); pTipoFrete < 0 means no carrier.
void comSQLIntegracao(TSysCfgLoader *pLoader, const QString &pSQL, int pEmpresaId, int pTipoFrete,
                      const std::function<void(TAbsSQL *)> &pLer)
{
    pLoader->LerSQL(
        pSQL,
        [pEmpresaId, pTipoFrete](TAbsSQL *q) {
            q->ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(pEmpresaId);
            if (pTipoFrete >= 0)
                q->ParamByName(QStringLiteral("TIPO_FRETE")).SetValue(pTipoFrete);
        },
        pLer);
}

} // namespace

QString TSysCfgLoaderIntegracao::SQLFrete()
{
    return L::Juntar({
        QStringLiteral("select"),
        QStringLiteral("  PF.FK_EMPRESA,"),
        QStringLiteral("  PF.FRETE_SIMULACAO,"),
        QStringLiteral("  PF.FRETE_GERACAO,"),
        QStringLiteral("  PF.TIPO_CONSULTA,"),
        QStringLiteral("  PF.INSERE_TRANSPORTADORA,"),
        QStringLiteral("  PF.FRETE_FINALIZA_COM_SIMULACAO"),
        QStringLiteral("from PARAMETROS_FRETE PF"),
        QStringLiteral("where PF.FK_EMPRESA = :FK_EMPRESA"),
    });
}

QString TSysCfgLoaderIntegracao::SQLFreteSigep()
{
    return sqlTransportadoraIntegracao({
        QStringLiteral("  PFT.USUARIO,"),
        QStringLiteral("  PFT.SENHA,"),
        QStringLiteral("  PFT.SIGEP_TIPOIMP,"),
        QStringLiteral("  PFT.FK_SIGEP_IMP_DINAMICO,"),
        QStringLiteral("  PFT.SIGEP_DECL_CONTEUDO"),
    });
}

QString TSysCfgLoaderIntegracao::SQLFreteIntelipost()
{
    return sqlTransportadoraIntegracao({
        QStringLiteral("  PFT.USUARIO_INTELIPOST,"),
        QStringLiteral("  PFT.SENHA_INTELIPOST,"),
        QStringLiteral("  PFT.API_KEY_INTELIPOST,"),
        QStringLiteral("  PFT.VALOR_ADICIONAL,"),
        QStringLiteral("  PFT.DIA_ADICIONAL"),
    });
}

QString TSysCfgLoaderIntegracao::SQLFreteDLog()
{
    return sqlTransportadoraIntegracao({
        QStringLiteral("  PFT.LOGIN_DLOG,"),
        QStringLiteral("  PFT.TOKEN_DLOG,"),
        QStringLiteral("  PFT.COD_CLI_DLOG,"),
        QStringLiteral("  PFT.AMBIENTE_DLOG"),
    });
}

QString TSysCfgLoaderIntegracao::SQLMensalidade()
{
    return L::Juntar({
        QStringLiteral("SELECT GERAR_NFSE,"),
        QStringLiteral("GERAR_BOLETO,"),
        QStringLiteral("GERAR_PEDIDO,"),
        QStringLiteral("ENVIAR_EMAIL,"),
        QStringLiteral("FK_EMAIL,"),
        QStringLiteral("ENVIAR_FATURA,"),
        QStringLiteral("FK_FATURA_DINAMICA"),
        QStringLiteral("FROM PARAMETROS_IMP_RECORRENCIA REC_PAR"),
        QStringLiteral("WHERE REC_PAR.FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
    });
}

void TSysCfgLoaderIntegracao::LoadFrete(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *f = static_cast<TSysCfgEmpresaFrete *>(pModulos);
    comSQLIntegracao(pLoader, SQLFrete(), pEmpresaId, -1, [&](TAbsSQL *q) {
        if (q->IsEmpty())
            return; // no options row: the section keeps its creation values
        auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(q, QLatin1String(c)); };
        f->Simulacao = inteiro("FRETE_SIMULACAO");
        f->Geracao = inteiro("FRETE_GERACAO");
        f->TipoConsulta = inteiro("TIPO_CONSULTA");
        f->InserirTransportadora = inteiro("INSERE_TRANSPORTADORA");
        f->FinalizaComSimulacao = inteiro("FRETE_FINALIZA_COM_SIMULACAO");
    });
}

void TSysCfgLoaderIntegracao::LoadFreteSigep(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *f = static_cast<TSysCfgEmpresaFreteSigep *>(pModulos);
    comSQLIntegracao(pLoader, SQLFreteSigep(), pEmpresaId, int(TFreteTipo::TFrtTp_Correios), [&](TAbsSQL *q) {
        if (q->IsEmpty())
            return;
        f->ID = L::Inteiro(q, QStringLiteral("ID"));
        f->FkEmpConfig = L::Inteiro(q, QStringLiteral("FK_PARAMETROS_FRETE"));
        f->Tipo = int(TFreteTipo::TFrtTp_Correios);
        f->Status = L::Inteiro(q, QStringLiteral("STATUS"));
        f->Usuario = L::Texto(q, QStringLiteral("USUARIO"));
        f->Senha = L::Texto(q, QStringLiteral("SENHA"));
        f->TipoImpressao = TImpressaoModeloFrete(L::Inteiro(q, QStringLiteral("SIGEP_TIPOIMP")));
        f->DinamicoID = pLoader->CampoAsInteger(q, QStringLiteral("FK_SIGEP_IMP_DINAMICO"));
        f->DeclaraConteudo = L::Inteiro(q, QStringLiteral("SIGEP_DECL_CONTEUDO"));
    });
}

void TSysCfgLoaderIntegracao::LoadFreteIntelipost(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                  int pEmpresaId)
{
    auto *f = static_cast<TSysCfgEmpresaFreteIntelipost *>(pModulos);
    comSQLIntegracao(pLoader, SQLFreteIntelipost(), pEmpresaId, int(TFreteTipo::TFrtTp_Intelipost), [&](TAbsSQL *q) {
        if (q->IsEmpty())
            return;
        f->ID = L::Inteiro(q, QStringLiteral("ID"));
        f->FkEmpConfig = L::Inteiro(q, QStringLiteral("FK_PARAMETROS_FRETE"));
        f->Tipo = int(TFreteTipo::TFrtTp_Intelipost);
        f->Status = L::Inteiro(q, QStringLiteral("STATUS"));
        f->Usuario = L::Texto(q, QStringLiteral("USUARIO_INTELIPOST"));
        f->Senha = L::Texto(q, QStringLiteral("SENHA_INTELIPOST"));
        f->API_KEY = L::Texto(q, QStringLiteral("API_KEY_INTELIPOST"));
        f->ValorAdicional = L::Real(q, QStringLiteral("VALOR_ADICIONAL"));
        f->DiaAdicional = L::Inteiro(q, QStringLiteral("DIA_ADICIONAL"));
    });
}

void TSysCfgLoaderIntegracao::LoadFreteDLog(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *f = static_cast<TSysCfgEmpresaFreteDLog *>(pModulos);
    comSQLIntegracao(pLoader, SQLFreteDLog(), pEmpresaId, int(TFreteTipo::TFrtTp_DLog), [&](TAbsSQL *q) {
        if (q->IsEmpty())
            return;
        f->ID = L::Inteiro(q, QStringLiteral("ID"));
        f->FkEmpConfig = L::Inteiro(q, QStringLiteral("FK_PARAMETROS_FRETE"));
        f->Tipo = int(TFreteTipo::TFrtTp_DLog);
        f->Status = L::Inteiro(q, QStringLiteral("STATUS"));
        f->Usuario = L::Texto(q, QStringLiteral("LOGIN_DLOG"));
        f->Token = L::Texto(q, QStringLiteral("TOKEN_DLOG"));
        f->CliCod = L::Inteiro(q, QStringLiteral("COD_CLI_DLOG"));
        f->Ambiente = L::Inteiro(q, QStringLiteral("AMBIENTE_DLOG"));
    });
}

void TSysCfgLoaderIntegracao::LoadIfoodEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *f = static_cast<TSysCfgEmpresaIFood *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };
    f->RestauranteUUID = pLoader->CampoAsString(e, QStringLiteral("IFOOD_RESTAURANTE_UUID"));
    f->MaximoSaboresPizza = inteiro("IFOOD_PIZZA_SABORES_MAX");
    f->TipoPagamento = inteiro("FK_TIPO_PAGAMENTO_IFOOD");
    f->ModoIntegracaoProd = inteiro("IFOOD_ENVIO_RECEBIMENTO");
    f->ProdutoPadrao = inteiro("FK_PRODUTO_IFOOD");
    f->TipoCategoria = inteiro("IFOOD_TIPO_CATEGORIA");
    f->TaxaIfoodTipo = inteiro("IFOOD_TAXA_TIPO");
}

void TSysCfgLoaderIntegracao::LoadSiteMercadoEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                     int pEmpresaId)
{
    auto *s = static_cast<TSysCfgEmpresaSiteMercado *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };
    auto texto = [&](const char *c) { return pLoader->CampoAsString(e, QLatin1String(c)); };
    s->Utiliza = pLoader->CampoAsBoolean(e, QStringLiteral("SITEMERCADO_UTILIZA"), true);
    s->LojaID = texto("SITEMERCADO_IDLOJA");
    s->Usuario = texto("SITEMERCADO_CLIENTID");
    s->Senha = texto("SITEMERCADO_CLIENTSECRT");
    s->TabelaPreco = inteiro("FK_SITEMERCADO_PRCPROMO");
    s->TabelaPrecoAtac = inteiro("FK_SITEMERCADO_PRCATAC");
    s->TipoPedido = inteiro("FK_SITEMERCADO_TPPEDIDO");
    s->UsuarioPadrao = inteiro("FK_SITEMERCADO_USUARIO");
    s->Situacao = inteiro("FK_SITEMERCADO_SITUA");
}

void TSysCfgLoaderIntegracao::LoadWhatsAppEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                  int pEmpresaId)
{
    auto *w = static_cast<TSysCfgEmpresaWhatsApp *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };
    w->Configuracao = inteiro("FK_WP_CONFIG");
    w->TemplateNFCe = inteiro("FK_WP_TEMPLATE_NFCE");
    w->TemplateSAT = inteiro("FK_WP_TEMPLATE_SAT");
    w->TemplateMFE = inteiro("FK_WP_TEMPLATE_MFE");
    w->TemplatePS = inteiro("FK_WP_TEMPLATE_PS");
    w->TemplateFatura = inteiro("FK_WP_TEMPLATE_FATURA");
    w->EmailConfig = inteiro("FK_WP_TEMPLATE_MAIL");
}

void TSysCfgLoaderIntegracao::LoadMensalidadeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                     int pEmpresaId)
{
    auto *m = static_cast<TSysCfgEmpresaMensalidade *>(pModulos);
    comSQLIntegracao(pLoader, SQLMensalidade(), pEmpresaId, -1, [&](TAbsSQL *q) {
        // An empty result reads as NULL: false and 0.
        auto logico = [&](const char *c) { return pLoader->CampoAsBoolean(q, QLatin1String(c), false); };
        auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(q, QLatin1String(c)); };
        m->GerarNFSE = logico("GERAR_NFSE");
        m->GerarBoleto = logico("GERAR_BOLETO");
        m->GerarPedido = logico("GERAR_PEDIDO");
        m->EnviarEmail = logico("ENVIAR_EMAIL");
        m->ConfigEmail = inteiro("FK_EMAIL");
        m->EnviarFatura = logico("ENVIAR_FATURA");
        m->LayoutFatura = inteiro("FK_FATURA_DINAMICA");
    });
}
