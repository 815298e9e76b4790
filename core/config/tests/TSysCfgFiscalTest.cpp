// The fiscal sections on a real database: the general fiscal settings, and
// per company the fiscal data with its logo, the documents' settings with
// their "not set" environments, the SPED profiles and the parties allowed to
// download the fiscal XML.

#include "SysCfgSecoesFixture.h"

#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLoaderFiscal.h"
#include "core/data/TAbsTransaction.h"

TEST_F(SysCfgSecoesTest, GeneralFiscalSettingsReadValueNullAndMissingColumn)
{
    auto f = [](SysCfgSecoesTest *t) { return t->Geral()->Fiscal(); };
    VerificarCasos("PARAMETROS", {
        {"DOC_FISCAL_NF_MODELO1", "'N'", [f](auto t) { return QVariant(f(t)->NotaFiscalModeloA1); }, false, false, true},
        {"DOC_FISCAL_NFE_MODELO55", "'S'", [f](auto t) { return QVariant(f(t)->NotaFiscalModelo55); }, true, false, false},
        {"UTILIZA_SERVICO_NFE", "2", [f](auto t) { return QVariant(f(t)->ServicoUtiliza); }, 2, 0, 0},
        {"DATA_DUPLICATA_NF_COMPRA", "1", [f](auto t) { return QVariant(f(t)->DataDuplicataNFCmp); }, 1, 0, 0},
        {"UTILIZA_PAUTA_FISCAL", "'S'", [f](auto t) { return QVariant(f(t)->UtilizaPautaFiscal); }, true, false, false},
        {"NOTA_FISCAL_DUPLICATA_IMPRIMIR", "'S'", [f](auto t) { return QVariant(f(t)->NFE()->DuplicataImprimir); }, true, false, false},
        {"NFE_ANEXA_BOLETO_EMAIL", "1", [f](auto t) { return QVariant(int(f(t)->NFE()->AnexarBoletoEmail)); }, 1, 0, 0},
    });
}

TEST_F(SysCfgSecoesTest, CompanyDocumentSettingsReadValueAndNull)
{
    CriarEmpresa(1);
    Executar("update PARAMETROS set NFE_PRODUTO_CODIGO = 2");
    Executar("update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = '3', FK_NOTA_FISCAL_LAYOUT = 4, "
             "NOTA_FISCAL_QTDE_ITEM = 50, QUEBRA_AUTO_NOTA_FISCAL = 1, FK_TIPO_PEDIDO_NFSE = 9, TIPO_ENVIO_NFSE = 2, "
             "NFE_DIRETORIO_REPOSITORIO = 'C:\\XML', NFE_AMBIENTE = 1, NFE_FORMATO_IMPRESSAO_DANFE = 0, "
             "NFE_PEDIDO_NUMERO_IMPRIMIR = 'N', UTILIZA_GNRE_ONLINE = 'S', NFE_VERSAO = 3, NFE_CODIGO_CSRT = 'csrt', "
             "DUIMP_CLIENTID = 'cliente', MDFE_DIRETORIO_REPOSITORIO = 'C:\\MDFE', MDFE_AMBIENTE = 2, MDFE_VERSAO = 1, "
             "IDENTIFICADO_CSC = '000001', NFCE_VERSAO = 2, NFCE_AMBIENTE = 2, NFCE_IMP_DESCONTO_ITEM = 'S', "
             "SAT_MODO_LAYOUT = 1, FK_EMPRESA_FATURA = 6, NFP_WEBSERVICE_USER = 'usuario', NFP_WEBSERVICE_TYPE = 2");
    Executar("update CADASTRO_FISCAL set FK_CONTABILISTA = 12, FK_PRODUTO_FISCAL_GRUPO = 13");
    Carregar();
    TSysCfgEmpresaFiscal *f = Empresa()->Fiscal();
    EXPECT_EQ(f->ContabilistaId, 12);
    EXPECT_EQ(f->ProdutoGrupoFiscal, 13);
    EXPECT_EQ(f->EmpresaFatura, 6);
    EXPECT_EQ(f->NFPUsername, QStringLiteral("usuario"));
    EXPECT_EQ(f->NFPUserType, 2);
    EXPECT_EQ(f->NotaFiscal()->Serie, QStringLiteral("3"));
    EXPECT_EQ(f->NotaFiscal()->LayoutId, 4);
    EXPECT_EQ(f->NotaFiscal()->MercadoriaQtdeMax, 50);
    EXPECT_EQ(f->NotaFiscal()->QuebraNotaAuto, 1);
    EXPECT_EQ(f->NFSE()->TipoPedidoID, 9);
    EXPECT_EQ(f->NFSE()->TipoEnvioNFSE, 2);
    TSysCfgEmpresaFiscalNFe *nfe = f->NFe();
    EXPECT_EQ(nfe->RepositorioDiretorio, QStringLiteral("C:\\XML"));
    EXPECT_EQ(nfe->Ambiente, 1);
    EXPECT_EQ(nfe->DanfeFormato, 0); // 0 is a format, not "not set"
    EXPECT_FALSE(nfe->PedidoNumeroImprimir);
    EXPECT_TRUE(nfe->UtilizaGNREOnline);
    EXPECT_FALSE(nfe->UtilizaGNREOnlineDifal); // NULL: false, the default is only for a missing column
    EXPECT_EQ(nfe->ProdutoCodigo, 2); // from the general row
    EXPECT_EQ(nfe->NFeVersao, 3);
    EXPECT_EQ(nfe->CodigoCSRT, QStringLiteral("csrt"));
    EXPECT_EQ(nfe->DuimpClientId, QStringLiteral("cliente"));
    EXPECT_EQ(f->MDFe()->RepositorioDiretorio, QStringLiteral("C:\\MDFE"));
    EXPECT_EQ(f->MDFe()->Ambiente, 2);
    EXPECT_EQ(f->MDFe()->MDFeVersao, 1);
    EXPECT_EQ(f->NFCe()->IdentificacaoCSC, QStringLiteral("000001"));
    EXPECT_EQ(f->NFCe()->NFCeVersao, 2);
    EXPECT_EQ(f->NFCe()->Ambiente, 2);
    EXPECT_EQ(f->NFCe()->ImprimeDescontoItem, QStringLiteral("S"));
    EXPECT_EQ(f->SAT()->ModeloLayout, 1);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SysCfgSecoesTest, NullEnvironmentAndDanfeFormatAreNotSet)
{
    CriarEmpresa(1);
    const struct
    {
        const char *Ambiente, *Danfe, *AmbienteNFCe;
        int NFe, Formato, NFCe;
    } casos[] = {
        {"NULL", "NULL", "NULL", 255, 255, 255},
        {"1", "2", "0", 1, 2, 0},
        {"0", "NULL", "1", 0, 255, 1},
    };
    for (const auto &c : casos) {
        Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = %1, NFE_FORMATO_IMPRESSAO_DANFE = %2, "
                                "NFCE_AMBIENTE = %3")
                     .arg(QLatin1String(c.Ambiente), QLatin1String(c.Danfe), QLatin1String(c.AmbienteNFCe)));
        Carregar();
        EXPECT_EQ(Empresa()->Fiscal()->NFe()->Ambiente, c.NFe) << c.Ambiente;
        EXPECT_EQ(Empresa()->Fiscal()->NFe()->DanfeFormato, c.Formato) << c.Danfe;
        EXPECT_EQ(Empresa()->Fiscal()->NFCe()->Ambiente, c.NFCe) << c.AmbienteNFCe;
    }
}

TEST_F(SysCfgSecoesTest, ACompanyWithoutParameterRowReadsEmptyValues)
{
    CriarEmpresa(1, false);
    Carregar();
    TSysCfgEmpresaFiscal *f = Empresa()->Fiscal();
    EXPECT_TRUE(f->NotaFiscal()->Serie.isEmpty());
    EXPECT_EQ(f->NotaFiscal()->LayoutId, 0);
    EXPECT_EQ(f->NotaFiscal()->MercadoriaQtdeMax, 0);
    EXPECT_FALSE(f->NFe()->PedidoNumeroImprimir); // a NULL, not a missing column
    EXPECT_FALSE(f->NFe()->UtilizaGNREOnline);
    EXPECT_EQ(f->NFe()->Ambiente, 255);
    EXPECT_EQ(f->NFe()->DanfeFormato, 255);
    EXPECT_EQ(f->NFCe()->Ambiente, 255);
    EXPECT_EQ(f->MDFe()->Ambiente, 0);
    EXPECT_TRUE(f->LogoFiscal.isEmpty());
    EXPECT_TRUE(f->NFPPassword.isEmpty());
}

TEST_F(SysCfgSecoesTest, AMissingGnreColumnGivesItsDefaultWhileTheOthersAreRead)
{
    CriarEmpresa(1);
    Executar("update PARAMETROS_IMPRESSO set UTILIZA_GNRE_ONLINE_DIFAL = 'N', UTILIZA_GNRE_ONLINE_FCP = 'S'");
    Executar("alter table PARAMETROS_IMPRESSO drop UTILIZA_GNRE_ONLINE");
    Carregar();
    TSysCfgEmpresaFiscalNFe *nfe = Empresa()->Fiscal()->NFe();
    EXPECT_TRUE(nfe->UtilizaGNREOnline);
    EXPECT_FALSE(nfe->UtilizaGNREOnlineDifal);
    EXPECT_TRUE(nfe->UtilizaGNREOnlineFCP);
}

TEST_F(SysCfgSecoesTest, FiscalLogoKeepsTheStoredImageBytes)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    // A small JPEG: start-of-image, an APP0 segment, end-of-image.
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
    Executar("update PARAMETROS_IMPRESSO set NFE_LOGO_EMPRESA = ? where FK_EMPRESA = 1", {jpeg});
    Carregar();
    EXPECT_EQ(Empresa(1)->Fiscal()->LogoFiscal, jpeg);
    EXPECT_TRUE(Empresa(2)->Fiscal()->LogoFiscal.isEmpty());
}

TEST_F(SysCfgSecoesTest, SpedProfilesComeFromTheFiscalRegistryRow)
{
    CriarEmpresa(1);
    Executar("update CADASTRO_FISCAL set SITUACAO_ESPECIAL_INDICADOR = 1, NATUREZA_JURIDICA_INDICADOR = 2, "
             "TIPO_ATIVIDADE = 2, IPI_PERIODO_APURACAO = 1, PERFIL = 1, TIPO_COD_PRODUTO_SPED = 3, "
             "CODIGO_RECEITA = '0462', CONTA_CONTABIL_INVENTARIO = '1.1.4', INCIDENCIA_TRIBUTARIA = 2, "
             "METODO_CREDITO = 1, TIPO_CONTRIBUICAO = 1, REGIME_ESCRITURACAO = 2 where FK_CADASTRO = 1");
    // A company of the base without a fiscal registry row.
    Executar("insert into CADASTRO (ID, FANTASIA, CHK_EMPRESA) values (2, 'Sem fiscal', 'S')");
    Carregar();
    TSysCfgEmpresaSPED *s = Empresa(1)->Fiscal()->SPED();
    EXPECT_EQ(s->IndSituacaoEspecial, 1);
    EXPECT_EQ(s->IndNaturezaPessoaJuridica, 2);
    EXPECT_EQ(s->TipoAtividade, TCadFiscalTipoAtividade::CadFsTipoAt_Atvd_Comerc);
    EXPECT_EQ(s->PeriodoApuracaoIPI, 1);
    EXPECT_EQ(s->Perfil, TCadFiscalPerfil::CadFsPerfil_B);
    EXPECT_EQ(s->TipoCodigoProduto, 3);
    EXPECT_EQ(s->GuiaCodigoReceita, QStringLiteral("0462"));
    EXPECT_EQ(s->ContaContabilInventario, QStringLiteral("1.1.4"));
    TSysCfgEmpresaSPEDPC *pc = Empresa(1)->Fiscal()->SPEDPC();
    EXPECT_EQ(pc->IndIncidenciaTributaria, 2);
    EXPECT_EQ(pc->IndMetodoApropriacaoCredito, 1);
    EXPECT_EQ(pc->IndTipoContribuicaoApurada, 1);
    EXPECT_EQ(pc->IndCriterioEscrituracaoApuracao, 2);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());

    TSysCfgEmpresaSPED *vazio = Empresa(2)->Fiscal()->SPED();
    EXPECT_EQ(vazio->IndSituacaoEspecial, 0);
    EXPECT_EQ(vazio->Perfil, TCadFiscalPerfil::CadFsPerfil_A);
    EXPECT_TRUE(vazio->GuiaCodigoReceita.isEmpty());
    EXPECT_TRUE(vazio->ContaContabilInventario.isEmpty());
    EXPECT_EQ(Empresa(2)->Fiscal()->SPEDPC()->IndIncidenciaTributaria, 0);
}

TEST_F(SysCfgSecoesTest, AMissingSpedColumnIsReadAsNullAndTheTextsStillLoad)
{
    CriarEmpresa(1);
    Executar("update CADASTRO_FISCAL set PERFIL = 2, CODIGO_RECEITA = '100'");
    Executar("alter table CADASTRO_FISCAL drop TIPO_COD_PRODUTO_SPED");
    Carregar();
    TSysCfgEmpresaSPED *s = Empresa()->Fiscal()->SPED();
    EXPECT_EQ(s->Perfil, TCadFiscalPerfil::CadFsPerfil_C);
    EXPECT_EQ(s->TipoCodigoProduto, 0);
    EXPECT_EQ(s->GuiaCodigoReceita, QStringLiteral("100"));
}

TEST_F(SysCfgSecoesTest, AuthorisedXmlPartiesAreListedOnce)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (1, 1, '11222333000181')");
    Executar("insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (2, 1, '11222333000181')");
    Executar("insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (3, 1, '12345678909')");
    Executar("insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) values (4, 2, '98765432100')");
    Carregar();
    EXPECT_EQ(Empresa(1)->AutXML()->AutXmlList,
              QStringList({QStringLiteral("11222333000181"), QStringLiteral("12345678909")}));
    EXPECT_EQ(Empresa(2)->AutXML()->AutXmlList, QStringList({QStringLiteral("98765432100")}));
}
