// The freight, carrier, delivery-platform, marketplace, WhatsApp and
// recurring-billing sections of a company on a real database, and the
// credentials they read never reaching a log or an error message.

#include "SysCfgSecoesFixture.h"

#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgLoaderIntegracao.h"
#include "core/data/TAbsTransaction.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

void inserirTransportadora(SysCfgSecoesTest *t, int pId, TFreteTipo pTipo, const char *pColunas, const char *pValores)
{
    t->Executar(QStringLiteral("insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO, STATUS, %1) "
                               "values (%2, 1, %3, 1, %4)")
                    .arg(QLatin1String(pColunas))
                    .arg(pId)
                    .arg(int(pTipo))
                    .arg(QLatin1String(pValores)));
}

// Every message the process logs while alive.
QStringList &mensagensIntegracao()
{
    static QStringList mensagens;
    return mensagens;
}
QMutex &travaMensagensIntegracao()
{
    static QMutex trava;
    return trava;
}
void capturarIntegracao(QtMsgType, const QMessageLogContext &, const QString &pMensagem)
{
    QMutexLocker l(&travaMensagensIntegracao());
    mensagensIntegracao().append(pMensagem);
}

} // namespace

TEST_F(SysCfgSecoesTest, FreightOptionsAndTheThreeCarriers)
{
    CriarEmpresa(1);
    Executar("insert into PARAMETROS_FRETE (ID, FK_EMPRESA, FRETE_SIMULACAO, FRETE_GERACAO, TIPO_CONSULTA, "
             "INSERE_TRANSPORTADORA, FRETE_FINALIZA_COM_SIMULACAO) values (1, 1, 1, 2, 1, 1, 1)");
    inserirTransportadora(this, 10, TFreteTipo::TFrtTp_Correios,
                          "USUARIO, SENHA, SIGEP_TIPOIMP, FK_SIGEP_IMP_DINAMICO, SIGEP_DECL_CONTEUDO",
                          "'sigep', 'senha-sigep', 2, 31, 1");
    inserirTransportadora(this, 11, TFreteTipo::TFrtTp_Intelipost,
                          "USUARIO_INTELIPOST, SENHA_INTELIPOST, API_KEY_INTELIPOST, VALOR_ADICIONAL, DIA_ADICIONAL",
                          "'intel', 'senha-intel', 'chave-intel', 4.5, 2");
    inserirTransportadora(this, 12, TFreteTipo::TFrtTp_DLog, "LOGIN_DLOG, TOKEN_DLOG, COD_CLI_DLOG, AMBIENTE_DLOG",
                          "'dlog', 'token-dlog', 321, 1");
    Carregar();

    TSysCfgEmpresaFrete *f = Empresa()->Frete();
    EXPECT_EQ(f->Simulacao, 1);
    EXPECT_EQ(f->Geracao, 2);
    EXPECT_EQ(f->TipoConsulta, 1);
    EXPECT_EQ(f->InserirTransportadora, 1);
    EXPECT_EQ(f->FinalizaComSimulacao, 1);

    TSysCfgEmpresaFreteSigep *s = Empresa()->FreteSigep();
    EXPECT_EQ(s->ID, 10);
    EXPECT_EQ(s->FkEmpConfig, 1);
    EXPECT_EQ(s->Tipo, int(TFreteTipo::TFrtTp_Correios));
    EXPECT_EQ(s->Status, 1);
    EXPECT_EQ(s->Usuario, QStringLiteral("sigep"));
    EXPECT_EQ(s->Senha, QStringLiteral("senha-sigep"));
    EXPECT_EQ(s->TipoImpressao, TImpressaoModeloFrete::TImpTpFrt_Dinamico);
    EXPECT_EQ(s->DinamicoID, 31);
    EXPECT_EQ(s->DeclaraConteudo, 1);

    TSysCfgEmpresaFreteIntelipost *i = Empresa()->FreteIntelipost();
    EXPECT_EQ(i->ID, 11);
    EXPECT_EQ(i->Tipo, int(TFreteTipo::TFrtTp_Intelipost));
    EXPECT_EQ(i->Usuario, QStringLiteral("intel"));
    EXPECT_EQ(i->Senha, QStringLiteral("senha-intel"));
    EXPECT_EQ(i->API_KEY, QStringLiteral("chave-intel"));
    EXPECT_DOUBLE_EQ(i->ValorAdicional, 4.5);
    EXPECT_EQ(i->DiaAdicional, 2);

    TSysCfgEmpresaFreteDLog *d = Empresa()->FreteDLog();
    EXPECT_EQ(d->ID, 12);
    EXPECT_EQ(d->Tipo, int(TFreteTipo::TFrtTp_DLog));
    EXPECT_EQ(d->Usuario, QStringLiteral("dlog"));
    EXPECT_EQ(d->Token, QStringLiteral("token-dlog"));
    EXPECT_EQ(d->CliCod, 321);
    EXPECT_EQ(d->Ambiente, 1);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

TEST_F(SysCfgSecoesTest, OnlyTheCarrierThatHasARowIsFilled)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("insert into PARAMETROS_FRETE (ID, FK_EMPRESA) values (1, 1)");
    inserirTransportadora(this, 11, TFreteTipo::TFrtTp_Intelipost, "USUARIO_INTELIPOST", "'intel'");
    Carregar();
    EXPECT_EQ(Empresa(1)->FreteIntelipost()->ID, 11);
    EXPECT_EQ(Empresa(1)->FreteIntelipost()->Tipo, int(TFreteTipo::TFrtTp_Intelipost));
    EXPECT_EQ(Empresa(1)->FreteSigep()->ID, 0);
    EXPECT_TRUE(Empresa(1)->FreteSigep()->Usuario.isEmpty());
    EXPECT_EQ(Empresa(1)->FreteDLog()->ID, 0);
    EXPECT_EQ(Empresa(1)->FreteDLog()->Tipo, 0);

    // A company without freight options: every freight section as created.
    EXPECT_EQ(Empresa(2)->Frete()->Simulacao, 0);
    EXPECT_EQ(Empresa(2)->FreteIntelipost()->ID, 0);
    EXPECT_TRUE(Empresa(2)->FreteSigep()->Loaded());
}

TEST_F(SysCfgSecoesTest, DeliveryMarketplaceAndWhatsAppSettingsOfTheCompanyRow)
{
    CriarEmpresa(1);
    Executar("update PARAMETROS_IMPRESSO set IFOOD_RESTAURANTE_UUID = 'abc-123', IFOOD_PIZZA_SABORES_MAX = 3, "
             "FK_TIPO_PAGAMENTO_IFOOD = 4, IFOOD_ENVIO_RECEBIMENTO = 1, FK_PRODUTO_IFOOD = 5, IFOOD_TIPO_CATEGORIA = 1, "
             "IFOOD_TAXA_TIPO = 2, SITEMERCADO_UTILIZA = 'N', SITEMERCADO_IDLOJA = 'loja9', SITEMERCADO_CLIENTID = 'id', "
             "SITEMERCADO_CLIENTSECRT = 'segredo', FK_SITEMERCADO_PRCPROMO = 6, FK_SITEMERCADO_PRCATAC = 7, "
             "FK_SITEMERCADO_TPPEDIDO = 8, FK_SITEMERCADO_USUARIO = 9, FK_SITEMERCADO_SITUA = 10, FK_WP_CONFIG = 11, "
             "FK_WP_TEMPLATE_NFCE = 12, FK_WP_TEMPLATE_SAT = 13, FK_WP_TEMPLATE_MFE = 14, FK_WP_TEMPLATE_PS = 15, "
             "FK_WP_TEMPLATE_FATURA = 16, FK_WP_TEMPLATE_MAIL = 17");
    Carregar();
    TSysCfgEmpresaIFood *f = Empresa()->IFood();
    EXPECT_EQ(f->RestauranteUUID, QStringLiteral("abc-123"));
    EXPECT_EQ(f->MaximoSaboresPizza, 3);
    EXPECT_EQ(f->TipoPagamento, 4);
    EXPECT_EQ(f->ModoIntegracaoProd, 1);
    EXPECT_EQ(f->ProdutoPadrao, 5);
    EXPECT_EQ(f->TipoCategoria, 1);
    EXPECT_EQ(f->TaxaIfoodTipo, 2);
    TSysCfgEmpresaSiteMercado *s = Empresa()->SiteMercado();
    EXPECT_FALSE(s->Utiliza);
    EXPECT_EQ(s->LojaID, QStringLiteral("loja9"));
    EXPECT_EQ(s->Usuario, QStringLiteral("id"));
    EXPECT_EQ(s->Senha, QStringLiteral("segredo"));
    EXPECT_EQ(s->TabelaPreco, 6);
    EXPECT_EQ(s->TabelaPrecoAtac, 7);
    EXPECT_EQ(s->TipoPedido, 8);
    EXPECT_EQ(s->UsuarioPadrao, 9);
    EXPECT_EQ(s->Situacao, 10);
    TSysCfgEmpresaWhatsApp *w = Empresa()->WhatsApp();
    EXPECT_EQ(w->Configuracao, 11);
    EXPECT_EQ(w->TemplateNFCe, 12);
    EXPECT_EQ(w->TemplateSAT, 13);
    EXPECT_EQ(w->TemplateMFE, 14);
    EXPECT_EQ(w->TemplatePS, 15);
    EXPECT_EQ(w->TemplateFatura, 16);
    EXPECT_EQ(w->EmailConfig, 17);
}

TEST_F(SysCfgSecoesTest, MarketplaceInUseWhenItsColumnIsMissing)
{
    CriarEmpresa(1);
    Executar("update PARAMETROS_IMPRESSO set SITEMERCADO_IDLOJA = 'loja9'");
    Executar("alter table PARAMETROS_IMPRESSO drop SITEMERCADO_UTILIZA");
    Carregar();
    EXPECT_TRUE(Empresa()->SiteMercado()->Utiliza);
    EXPECT_EQ(Empresa()->SiteMercado()->LojaID, QStringLiteral("loja9"));
}

TEST_F(SysCfgSecoesTest, RecurringBillingWithAndWithoutItsRow)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("insert into PARAMETROS_IMP_RECORRENCIA (ID, FK_PARAMETROS_IMPRESSO, GERAR_NFSE, GERAR_BOLETO, "
             "GERAR_PEDIDO, ENVIAR_EMAIL, FK_EMAIL, ENVIAR_FATURA, FK_FATURA_DINAMICA) "
             "values (1, 1, 'S', 'N', 'S', 'S', 4, 'S', 5)");
    Carregar();
    TSysCfgEmpresaMensalidade *m = Empresa(1)->Mensalidade();
    EXPECT_TRUE(m->GerarNFSE);
    EXPECT_FALSE(m->GerarBoleto);
    EXPECT_TRUE(m->GerarPedido);
    EXPECT_TRUE(m->EnviarEmail);
    EXPECT_EQ(m->ConfigEmail, 4);
    EXPECT_TRUE(m->EnviarFatura);
    EXPECT_EQ(m->LayoutFatura, 5);
    TSysCfgEmpresaMensalidade *vazio = Empresa(2)->Mensalidade();
    EXPECT_FALSE(vazio->GerarNFSE);
    EXPECT_FALSE(vazio->EnviarFatura);
    EXPECT_EQ(vazio->ConfigEmail, 0);
    EXPECT_EQ(vazio->LayoutFatura, 0);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

TEST_F(SysCfgSecoesTest, CredentialsNeverReachALogOrAnErrorMessage)
{
    const QStringList segredos = {
        QStringLiteral("S3nha-Sigep"), QStringLiteral("S3nha-Intel"), QStringLiteral("Chave-Api-Intel"),
        QStringLiteral("Token-DLog"), QStringLiteral("Segredo-Site"), QStringLiteral("Senha-NFP"),
        QStringLiteral("Segredo-Duimp"), QStringLiteral("Token-CSC"), QStringLiteral("Chave-SAT"),
    };
    CriarEmpresa(1);
    Executar("insert into PARAMETROS_FRETE (ID, FK_EMPRESA) values (1, 1)");
    inserirTransportadora(this, 10, TFreteTipo::TFrtTp_Correios, "USUARIO, SENHA", "'u', 'S3nha-Sigep'");
    inserirTransportadora(this, 11, TFreteTipo::TFrtTp_Intelipost, "SENHA_INTELIPOST, API_KEY_INTELIPOST",
                          "'S3nha-Intel', 'Chave-Api-Intel'");
    inserirTransportadora(this, 12, TFreteTipo::TFrtTp_DLog, "TOKEN_DLOG", "'Token-DLog'");
    Executar("update PARAMETROS_IMPRESSO set SITEMERCADO_CLIENTSECRT = 'Segredo-Site', "
             "NFP_WEBSERVICE_PASSWORD = 'Senha-NFP', DUIMP_SECRET = 'Segredo-Duimp', ID_TOKEN = 'Token-CSC', "
             "SAT_CHAVE_AUTORIZACAO = 'Chave-SAT'");
    // Older schemas next to the secrets: the replaced and missing columns are
    // reported, their neighbours' values are not.
    Executar("alter table PARAMETROS_IMPRESSO drop SITEMERCADO_IDLOJA, drop NFP_WEBSERVICE_TYPE");
    Executar("alter table PARAMETROS_FRETE_TRANSP drop COD_CLI_DLOG");

    mensagensIntegracao().clear();
    const QtMessageHandler anterior = qInstallMessageHandler(capturarIntegracao);
    QStringList falhas;
    Carregar();
    TSysCfgEmpresa *e = Empresa();
    auto ler = [&](const std::function<void()> &f) {
        try {
            f();
        } catch (const std::exception &ex) {
            falhas.append(ExceptionMessage(ex));
        }
    };
    ler([&] { EXPECT_EQ(e->FreteSigep()->Senha, QStringLiteral("S3nha-Sigep")); });
    ler([&] { EXPECT_EQ(e->FreteIntelipost()->API_KEY, QStringLiteral("Chave-Api-Intel")); });
    ler([&] { (void)e->FreteDLog(); }); // a directly read column is missing: it fails
    ler([&] { EXPECT_EQ(e->SiteMercado()->Senha, QStringLiteral("Segredo-Site")); });
    ler([&] { EXPECT_EQ(e->Fiscal()->NFPPassword, QStringLiteral("Senha-NFP")); });
    ler([&] { EXPECT_EQ(e->Fiscal()->NFe()->DuimpClientSecret, QStringLiteral("Segredo-Duimp")); });
    ler([&] { EXPECT_EQ(e->Fiscal()->NFCe()->IdToken, QStringLiteral("Token-CSC")); });
    ler([&] { EXPECT_EQ(e->Fiscal()->SAT()->ChaveAutorizacao, QStringLiteral("Chave-SAT")); });
    qInstallMessageHandler(anterior);

    EXPECT_EQ(falhas.size(), 1);
    EXPECT_FALSE(Erros.isEmpty());
    const QString tudo = (mensagensIntegracao() + Erros + falhas).join(QLatin1Char('\n'));
    for (const QString &s : segredos)
        EXPECT_FALSE(tudo.contains(s, Qt::CaseInsensitive)) << s.toStdString();
}
