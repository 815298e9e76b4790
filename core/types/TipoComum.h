#pragma once
// The shared enumerations of the common types. Most are stored by ordinal in
// the database or in the installation INI file, so neither the order nor the
// count of any value may change; append only.


enum class TTipoProduto : int
{
    TpProd_Produto = 0,
    TpProd_ProdutoGrade = 1,
};

enum class TTipoCadastro : int
{
    TpCad_Empresa = 0,
    TpCad_Cliente = 1,
    TpCad_Fornecedor = 2,
    TpCad_Transportadora = 3,
    TpCad_Contabilidade = 4,
    TpCad_Vendedor = 5,
    TpCad_Funcionario = 6,
    TpCad_Representante = 7,
};

enum class TMensageTipo : int
{
    MsgTp_Erro = 0,
    MsgTp_Aviso = 1,
    MsgTp_Sucesso = 2,
};

enum class TContaPagarCentroCustoObrig : int
{
    CtPagarCCOb_Nao = 0,
    CtPagarCCOb_Sim = 1,
};

enum class TContaPagarUtilizaAprovacaoPagto : int
{
    CtPagarUtlAprPagto_Nao = 0,
    CtPagarUtlAprPagto_Sim = 1,
};

enum class TContaReceberCentroCustoObrig : int
{
    CtReceberCCOb_Nao = 0,
    CtReceberCCOb_Sim = 1,
};

enum class TTerminalTipo : int
{
    TerTp_Completo = 0,
    TerTp_GeraPedido = 1,
    TerTp_GeraPedidoSimples = 2,
    TerTp_GeraPedidoLogaUsuario = 3,
    TerTp_AutoAtendimento = 4,
};

enum class TTerminalStatus : int
{
    TerSt_Ativo = 0,
    TerSt_Inativo = 1,
};

enum class TPesquisaProduto : int
{
    PsqProd_CodigoBarraReferencia = 0,
    PsqProd_CodigoBarra = 1,
    PsqProd_Referencia = 2,
    PsqProd_IDProduto = 3,
};

enum class TTempoCancelamentoPedidoOcioso : int
{
    TmpCnclPedOcs_60Segundos = 0,
    TmpCnclPedOcs_120Segundos = 1,
    TmpCnclPedOcs_180Segundos = 2,
};

enum class TConfigPixStatus : int
{
    CfgPixSt_Ativo = 0,
    CfgPixSt_Inativo = 1,
};

enum class TConfigPixDesconto : int
{
    TPixDesc_SemDesconto = 0,
    TPixDesc_XDiasAntes = 1,
};

enum class TConfigPixDescontoModalidade : int
{
    TPixDescMod_ValorFixoDataInformada = 0,
    TPixDescMod_PercentualDataInformada = 1,
};

enum class TConfigPixJurosModalidade : int
{
    TPixJurosMod_ValorDiaCorrido = 0,
    TPixJurosMod_PercDiaDiaCorrido = 1,
    TPixJurosMod_PercMesDiaCorrido = 2,
    TPixJurosMod_PercAnoDiaCorrido = 3,
    TPixJurosMod_ValorDiaUtil = 4,
    TPixJurosMod_PercDiaDiaUtil = 5,
    TPixJurosMod_PercMesDiaUtil = 6,
    TPixJurosMod_PercAnoDiaUtil = 7,
};

enum class TConfigPixMultaModalidade : int
{
    TPixMultaMod_ValorFixo = 0,
    TPixMultaMod_ValorPercentual = 1,
};

enum class TTipoGeracaoPix : int
{
    TTpPix_GeracaoImediata = 0,
    TTpPix_GeracaoCobranca = 1,
};

enum class TPedidoSituacaoAtivoInativo : int
{
    PedStAtIn_Ativo = 0,
    PedStAtIn_Inativo = 1,
};

enum class TTipoLayOut : int
{
    TpLyt_Legado = 0,
    TpLyt_Novo = 1,
};

enum class TPedidoSituacaoStatus : int
{
    PedSituacaoSt_Digitacao = 0,
    PedSituacaoSt_Aberto = 1,
    PedSituacaoSt_Baixado = 2,
    PedSituacaoSt_Cancelado = 3,
    PedSituacaoSt_Faturado = 4,
    PedSituacaoSt_Todos = 5,
    PedSituacaoSt_ProcessoVenda = 6,
};

enum class TTipoPagamentoSituacao : int
{
    TpPagto_Ativo = 0,
    TpPagto_Inativo = 1,
};

enum class TExportarRel : int
{
    ExpRel_Pdf = 0,
    ExpRel_Word = 1,
    ExpRel_ExcelData = 2,
    ExpRel_RTF = 3,
    ExpRel_Html = 4,
    ExpRel_BMP = 5,
    ExpRel_Text = 6,
    ExpRel_Excel = 7,
};

enum class TFormShow : int
{
    FSw_Normal = 0,
    FSw_Modal = 1,
    FSw_MdiChild = 2,
};

enum class TProgressOperacao : int
{
    ProgressOp_Atualizar = 0,
    ProgressOp_Show = 1,
    ProgressOp_Hide = 2,
};

enum class TAbaTipo : int
{
    TAbaTp_Geral = 0,
    TAbaTp_Configuracoes = 1,
    TAbaTp_Avancadas = 2,
};

enum class TNavegacao : int
{
    TNav_Aba = 0,
    TNav_Lista = 1,
};

enum class TSysTheme : int
{
    TSysTheme_Padrao = 0,
    TSysTheme_Avancado = 1,
    TSysTheme_AlphaControls = 2,
    TSysTheme_Dashboard2 = 3,
};

enum class TTemaAutoAtendimento : int
{
    TTMT_Azul = 0,
    TTMT_Vermelho = 1,
    TTMT_Preto = 2,
};

enum class TNFPWebServiceStatus : int
{
    TNFPStatus_Enviado = 0,
    TNFPStatus_ProcessadoSucesso = 1,
    TNFPStatus_ProcessadoErro = 2,
    TNFPStatus_RetificadoSucesso = 3,
    TNFPStatus_RetificadoErro = 4,
};

enum class TCadProdDesejoAviso : int
{
    TCdPrdDsjAv_NaoAvisado = 0,
    TCdPrdDsjAv_AvisadoEmail = 1,
    TCdPrdDsjAv_AvisadoTelefone = 2,
};

enum class TTipoDigitacao : int
{
    TpDg_Automatico = 0,
    TpDg_Manual = 1,
};

enum class TDiaSemana : int
{
    TDsm_Domingo = 0,
    TDsm_Segunda = 1,
    TDsm_Terca = 2,
    TDsm_Quarta = 3,
    TDsm_Quinta = 4,
    TDsm_Sexta = 5,
    TDsm_Sabado = 6,
};

enum class TTipoModulo : int
{
    TpMdl_Sistema = 0,
    TpMdl_AcessoTela = 1,
    TpMdl_Funcao = 2,
    TpMdl_Tablet = 3,
    TpMdl_Kiosk = 4,
};

enum class TTipoModuloGrupo : int
{
    TpMdlGrp_Cadastro = 0,
    TpMdlGrp_Consulta = 1,
    TpMdlGrp_Impresso = 2,
    TpMdlGrp_Etiqueta = 3,
    TpMdlGrp_Relatorio = 4,
    TpMdlGrp_Configuracao = 5,
    TpMdlGrp_Movimentacao = 6,
    TpMdlGrp_Outro = 7,
    TpMdlGrp_Categoria = 8,
    TpMdlGrp_Manutencao = 9,
};

enum class TTipoModuloSubGrupo : int
{
    TpMdlSbGrp_Cadastro = 0,
    TpMdlSbGrp_Fiscal = 1,
    TpMdlSbGrp_Financeiro = 2,
    TpMdlSbGrp_Estoque = 3,
    TpMdlSbGrp_Vendas = 4,
    TpMdlSbGrp_Restaurante = 5,
    TpMdlSbGrp_Medicamento = 6,
    TpMdlSbGrp_Outro = 7,
    TpMdlSbGrp_Basico = 8,
    TpMdlSbGrp_RH = 9,
    TpMdlSbGrp_Adicionais = 10,
    TpMdlSbGrp_Empresa = 11,
    TpMdlSbGrp_Funcionario = 12,
    TpMdlSbGrp_Geral = 13,
};

enum class TTipoModuloPermissao : int
{
    PrmssMdl_Acesso = 0,
    PrmssMdl_Acesso_Novo_Editar_Excluir = 1,
    PrmssMdl_Acesso_Novo_Editar = 2,
    PrmssMdl_Acesso_Editar_Excluir = 3,
    PrmssMdl_Acesso_Novo = 4,
    PrmssMdl_Acesso_Editar = 5,
    PrmssMdl_Acesso_Novo_Excluir = 6,
};

enum class TPermissaoTipo : int
{
    TPrmssTp_Acesso = 0,
    TPrmssTp_Novo = 1,
    TPrmssTp_Editar = 2,
    TPrmssTp_Excluir = 3,
};

enum class TStringFiltro : int
{
    Contem = 0,
    IgualA = 1,
    IniciaCom = 2,
    TerminaCom = 3,
};

enum class TNumericoFiltro : int
{
    Maior = 0,
    MaiorOuIgual = 1,
    Igual = 2,
    MenorOuIgual = 3,
    Menor = 4,
    Diferente = 5,
};

enum class TPercentualTipo : int
{
    PerTp_Normal = 0,
    PerTp_BaseadoPrecoVenda = 1,
};

enum class TLoginTipo : int
{
    LgnBancoDados = 0,
    LgnTabela = 1,
    LgnTabelaAntiga = 2,
    LgnTabelaBrelo = 3,
    LgnBancoDadosDireto = 4,
};

enum class TLoginTipoPass : int
{
    TpPass_User = 0,
    TpPassCodigo = 1,
};

enum class TAlinhamento : int
{
    alnDireita = 0,
    alnEsquerda = 1,
    alnCentralizado = 2,
};

enum class TConfirmacaoMsg : int
{
    CnfrmcMsgExcluir = 0,
    CnfrmcMsgGravar = 1,
    CnfrmcMsgGravarInclusao = 2,
    CnfrmcMsgGravarEdicao = 3,
    CnfrmcMsgCancelar = 4,
    CnfrmcMsgCancelarInclusao = 5,
    CnfrmcMsgCancelarEdicao = 6,
    CnfrmcMsgCancelamento = 7,
    CnfrmcMsgImprimir = 8,
};

enum class TMovimentoTipo : int
{
    MovTp_Entrada = 0,
    MovTp_Saida = 1,
};

enum class TUsuarioTipo : int
{
    UsTp_Usuario = 0,
    UsTp_Administrador = 1,
};

enum class TSysPermicao : int
{
    SysPerc_Sim = 0,
    SysPerc_Nao = 1,
    SysPerc_Login = 2,
    SysPerc_NaoSeAplica = 3,
};

enum class TSimNao : int
{
    tSim = 0,
    tNao = 1,
};

enum class TSimNaoEnumerado : int
{
    tNaoEnumerado = 0,
    tSimEnumerado = 1,
};

enum class TImpressaoModeloTipo : int
{
    TImpTp_Fixo = 0,
    TImpTp_Dinamico = 1,
    TImpTp_Layout = 2,
};

enum class TImpressaoModeloLista : int
{
    TImpTpLst_Fixo = 0,
    TImpTpLst_Dinamico = 1,
    TImpTpLst_LayoutMini = 2,
};

enum class TImpressaoModeloVenda : int
{
    TImpTpVnd_Fixo = 0,
    TImpTpVnd_Dinamico = 1,
    TImpTpVnd_Layout = 2,
    TImpTpVnd_MiniImpressora = 3,
};

enum class TImpressaoModeloCarne : int
{
    TImpTpCrn_Fixo = 0,
    TImpTpCrn_Dinamico = 1,
};

enum class TImpressaoModeloRecibo : int
{
    TImpTpRcb_Fixo = 0,
    TImpTpRcb_Dinamico = 1,
};

enum class TImpressaoModeloFrete : int
{
    TImpTpFrt_Fixo_10_10 = 0,
    TImpTpFrt_Fixo_10_15 = 1,
    TImpTpFrt_Dinamico = 2,
};

enum class TImpressaoModeloCatalogo : int
{
    TImpTpCtlg_Fixo = 0,
    TImpTpCtlg_Dinamico = 1,
};

enum class TImpressaoModeloRomaneioCargas : int
{
    TImpTpRmCrg_Fixo = 0,
    TImpTpRmCrg_Dinamico = 1,
};

enum class tOrdemServicoImpressao : int
{
    tOrSvImprss_Layout = 0,
    tOrSvImprss_Dinamico = 1,
    tOrSvImprss_MiniImpressora = 2,
};

enum class tOrdemServicoAdicImpressao : int
{
    tOrSvAdImprss_Dinamico = 0,
    tOrSvAdImprss_MiniImpressora = 1,
};

enum class TImpressaoModeloEncomendaTipo : int
{
    TImpTpEn_Dinamico = 0,
    TImpTpEn_Layout = 1,
};

enum class TImpressaoModeloRemessaTipo : int
{
    TImpTpRm_Dinamico = 0,
    TImpTpRm_Layout = 1,
    TImpTpRm_LayoutMini = 2,
    TImpTpRm_UsaPedidoVenda = 3,
    TImpTpRm_Fixo = 4,
};

enum class TImpressaoModeloAjusteTipo : int
{
    TImpTpAjst_Dinamico = 0,
    TImpTpAjst_Layout = 1,
    TImpTpAjst_LayoutMini = 2,
};

enum class TImpressaoModeloTrocas : int
{
    TImpTpTrc_Fixo = 0,
    TImpTpTrc_Dinamico = 1,
    TImpTpTrc_LayoutMini = 2,
};

enum class TImpressaoProcessoVendaSeparacaoTipo : int
{
    TImpPrVndSep_Dinamico = 0,
    TImpPrVndSep_Layout = 1,
};

enum class TImpressaoProcessoVendaConfDevolTipo : int
{
    TImpPrVndConfDev_Dinamico = 0,
    TImpPrVndConfDev_Layout = 1,
};

enum class TImpressaoModeloDocumentoAuxiliarTipo : int
{
    TImpTpDa_Dinamico = 0,
    TImpTpDa_Layout = 1,
    TImpTpDa_LayoutMini = 2,
};

enum class TImpressaoModeloCobrancaEletronicaTipo : int
{
    TImpCbEl_Dinamico = 0,
    TImpCbEl_HTML = 1,
};

enum class TImpressaoModeloCobrancaEletronicaAgrupamento : int
{
    TImpCbElAgr_Parcela = 0,
    TImpCbElAgr_Cliente = 1,
};

enum class TImpressaoOrcamentoModeloTipo : int
{
    TImpOrcmntTp_Fixo = 0,
    TImpOrcmntTp_Dinamico = 1,
    TImpOrcmntTp_UsaPedidoVenda = 2,
};

enum class TConsultaOrdem : int
{
    CnsOrdem_Descricao = 0,
    CnsOrdem_ID = 1,
};

enum class TObservacaoTipo : int
{
    ObsTp_NotaFiscal = 0,
    ObsTp_PedidoVenda = 1,
    ObsTp_PedidoCompra = 2,
    ObsTp_ContasPagar = 3,
    ObsTp_ContasReceber = 4,
    ObsTp_PedidoOrdemServico = 5,
    ObsTp_SPED = 6,
    ObsTp_MovimentoCaixa = 7,
    ObsTp_PedidoVendaClassItem = 8,
    ObsTp_PedidoVendaCancelado = 9,
    ObsTp_PedidoVendaItemExcluido = 10,
    ObsTp_PedidoCompraClassItem = 11,
    ObsTp_Geral = 12,
};

enum class TRecalculo : int
{
    Rclcl_Nenhum = 0,
    Rclcl_Arredondar = 1,
    Rclcl_Truncar = 2,
};

enum class TTravaVendaEstoque : int
{
    TravaVendaEst_Nao = 0,
    TravaVendaEst_Avisa = 1,
    TravaVendaEst_Sim = 2,
    TravaVendaEst_ComSenha = 3,
};

enum class TBaseLegalDestino : int
{
    BsLglDest_Interno = 0,
    BsLglDest_Interestadual = 1,
    BsLglDest_Antecipacao = 2,
};

enum class TNegativacaoTipo : int
{
    NegTp_Negativacao = 0,
    NegTp_Reativacao = 1,
};

enum class TVlrLimiteVendasTipo : int
{
    VlrLimiteVenda_Nenhum = 0,
    VlrLimiteVenda_Mensal = 1,
    VlrLimiteVenda_Acumulativo = 2,
};

enum class TCadastroAgendaStatus : int
{
    CadAgeSt_Programado = 0,
    CadAgeSt_Realizado = 1,
    CadAgeSt_Cancelado = 2,
};

enum class TCadRegimeApuracaoICMS : int
{
    CadRegICMS_Nenhum = 0,
    CadRegICMS_RPA = 1,
    CadRegICMS_SIMPLES_NACIONAL = 2,
    CadRegICMS_LucroReal = 3,
    CadRegICMS_Mei = 4,
};

enum class TCadFiscalPerfil : int
{
    CadFsPerfil_A = 0,
    CadFsPerfil_B = 1,
    CadFsPerfil_C = 2,
};

enum class TCadFiscalTipoAtividade : int
{
    CadFsTipoAt_Industrial = 0,
    CadFsTipoAt_PrestServic = 1,
    CadFsTipoAt_Atvd_Comerc = 2,
    CadFsTipoAt_Atvd_Financeira = 3,
    CadFsTipoAt_Atvd_Imobiliaria = 4,
    CadFsTipoAt_Outros = 5,
};

enum class TTipoCartao : int
{
    TtpCartao_Debito = 0,
    TtpCartao_Credito = 1,
    TtpCartao_Voucher = 2,
    TtpCartao_Outro = 3,
};

enum class TStatusTpPedido : int
{
    TtpPed_Finalizado = 0,
    TtpPed_Aberto = 1,
};

enum class TDescontoContaReceber : int
{
    TDscCntRcbr_SimVendedor = 0,
    TDscCntRcbr_Nao = 1,
};

enum class TTipoControleCaixa : int
{
    TtpCtrlCx_Nao = 0,
    TtpCtrlCx_Sim = 1,
    TtpCtrlCx_SimMultiDias = 2,
};

enum class TTipoReplicacao : int
{
    TTpRep_Normal = 0,
    TTpRep_Tablet = 1,
    TTpRep_Web = 2,
    TTpRep_Franquia = 3,
    TTpRep_NovaReplicacao = 4,
};

enum class TCampoChavePDV : int
{
    TCmpChvPDV_CPF = 0,
    TCmpChvPDV_Email = 1,
    TCmpChvPDV_Fone = 2,
    TCmpChvPDV_Celular = 3,
};

enum class TProdutoPrecoLote : int
{
    TPrdtPrcLtAtualizacao = 0,
    TPrdtPrcLtCopia = 1,
};

enum class TFiltraFornPrincipal : int
{
    TFltrFrnPrncpl_Todos = 0,
    TFltrFrnPrncpl_SomentePrincipal = 1,
};

enum class TImpCodBarra : int
{
    TPimaco = 0,
    TZebra = 1,
    TArgox = 2,
    TElgin = 3,
    TTSC = 4,
    TDataMax = 5,
    TFastLabel = 6,
};

enum class TRelDinamicoTipoDado : int
{
    RelDinTpDt_Integer = 0,
    RelDinTpDt_String = 1,
    RelDinTpDt_DataPeriodo = 2,
    RelDinTpDt_Enumerado = 3,
    RelDinTpDt_Lookup = 4,
    RelDinTpDt_Data = 5,
    RelDinTpDt_LookupLista = 6,
    RelDinTpDt_SimNao = 7,
    RelDinTpDt_DataPeriodoComposto = 8,
    RelDinTpDt_DataMesAno = 9,
    RelDinTpDt_EnumeradoSemTodos = 10,
};

enum class TControlaItens : int
{
    TCI_Nenhum = 0,
    TCI_NroSerie = 1,
    TCI_NroLote = 2,
    TCI_NroSerieAuto = 3,
    TCI_NroLoteAuto = 4,
};

enum class TLogSistemaTipo : int
{
    LogSis_Generico = 0,
    LogSis_PDVPAFNFCe = 1,
};

enum class TLogPedidoTipo : int
{
    LogPed_DeletouPedido = 0,
    LogPed_DeletouPedidoItem = 1,
    LogPed_CancelouPedido = 2,
    LogPed_CancelouBaixaPedido = 3,
};

enum class TPizzaValor : int
{
    TMaior = 0,
    TDivideValor = 1,
};

enum class TGeracaoSenha : int
{
    GrcSnh_Nao = 0,
    GrcSnh_Sequencial = 1,
    GrcSnh_Aleatorio = 2,
};

enum class TDigitaCodigo : int
{
    TCodigoBarra = 0,
    TReferencia = 1,
    TId = 2,
    TCodigoBarra_Referencia = 3,
    TReferencia_CodigoBarra = 4,
};

enum class TModeloEncomenda : int
{
    TMdEnc_Simplificado = 0,
    TMdEnc_Analitico = 1,
};

enum class TPDVCrediarioRecebimento : int
{
    TPDVCredRec_ContaReceberDetalhado = 0,
    TPDVCredRec_ContaReceberTEF = 1,
};

enum class TPdv_CadCliente : int
{
    TPDVCdClnt_Completo = 0,
    TPDVCdClnt_Simples = 1,
};

enum class TEntregaTipo : int
{
    TEntCompleta = 0,
    TEntParcial = 1,
};

enum class TControlaCreditoCheque : int
{
    TCtCrCh_NaoControla = 0,
    TCtCrCh_SemFundo_Devolvido = 1,
    TCtCrCh_Aberto = 2,
};

enum class TControlaCreditoLocal : int
{
    TCtCrLcl_Venda = 0,
    TCtCrLcl_OrcamentoParaVenda = 1,
    TCtCrLcl_Ambos = 2,
};

enum class TProdutoGradeTipo : int
{
    TPrgTp_Completo = 0,
    TPrgTp_Dinamico = 1,
};

enum class TTEFCartaoDocumento : int
{
    TTeFCTDoc_NSU = 0,
    TTeFCTDoc_NroDoc = 1,
    TTeFCTDoc_Pedido = 2,
};

enum class TProdutoGradeImagem : int
{
    TPrgImg_Cor = 0,
    TPrgImg_Grade = 1,
    TPrgImg_Produto = 2,
};

enum class TProdutoGradeEKelvor : int
{
    TPrgEKv_Grade = 0,
    TPrgEKv_Produto = 1,
};

enum class TProdutoGradePeso : int
{
    TPrgPs_Grade = 0,
    TPrgPs_Produto = 1,
    TPrgPs_Tamanho = 2,
};

enum class TOrdemProducaoCalculoPerda : int
{
    TOpCp_SomaPercentualPerda = 0,
    TOpCp_NaoSomaPercentual = 1,
};

enum class TProdutoGradeExibirEstoque : int
{
    TPrgEE_Sim = 0,
    TPrgEE_Nao = 1,
};

enum class TPedidoDesconto : int
{
    TPdDs_LeveXpagueY = 0,
    TPdDs_AcimaXdescontoY = 1,
    TPdDs_AcimaXtrocaTabela = 2,
    TPdDs_PercentualDescontoEcommerce = 3,
    TPdDs_PercentualDesconto = 4,
    TPdDs_VariedadeProdutosXTrocaTabela = 5,
    TPdDs_XQtdProdutosTrocaTabela = 6,
    TPdDs_ValorDesconto = 7,
    TPdDs_XValorTrocaTabela = 8,
    TPdDs_PercentualDescontoPorTabela = 9,
    TPdDs_LeveXpagueYPorGrade = 10,
    TPdDs_CompreXGanheYEcommerce = 11,
    TPdDs_MultiProduto_LeveXPagueY = 12,
    TPdDs_MultiProduto_PrecoFixo = 13,
    TPdDs_MultiProduto_PresenteAdicional = 14,
    TPdDs_MultiProduto_DescontoAdicional = 15,
    TPdDs_MultiProduto_DescontoVariavel = 16,
    TPdDs_MultiProduto_DescontoFixo = 17,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutos = 18,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce = 19,
};

enum class TPedidoDescontoStatus : int
{
    PdSt_Ativo = 0,
    PdSt_Inativo = 1,
};

enum class TCadastroVeiculoStatus : int
{
    CV_Ativo = 0,
    Cv_Inativo = 1,
};

enum class TPedidoDesconto_MultiProd_Tipo : int
{
    TPdDscMlt_Padrao = 0,
    TPdDscMlt_Brinde = 1,
};

enum class TNumeroDocumento : int
{
    TNmDoc_PrefNroPed_NroNt = 0,
    TNmDoc_PrefSeuNro_NroNt = 1,
    TNmDoc_PrefNroNt_NroPed = 2,
    TNmDoc_PrefNroNt_SeuNro = 3,
};

enum class TCadastroControleAcessoStatus : int
{
    TCdCtrlAcsSt_Ativo = 0,
    TCdCtrlAcsSt_Inativo = 1,
};

enum class TControleUsuario : int
{
    TCtrlUsu_LoginSenha = 0,
    TCtrlUsu_Codigo = 1,
};

enum class TVendaDescontoTipo : int
{
    TVendaDescTp_Nenhum = 0,
    TVendaDescTp_ClienteSempre = 1,
    TVendaDescTp_ClienteQuandoZero = 2,
    TVendaDescTP_DescontoAutomatico = 3,
};

enum class TControleEntregaTipo : int
{
    TCtrlEnt_Nenhum = 0,
    TCtrlEnt_Completo = 1,
    TCtrlEnt_Simples = 2,
};

enum class TControleEntregaFiltro : int
{
    TCtrlEntFlt_Todos = 0,
    TCtrlEntFlt_SomenteCliente = 1,
    TCtrlEntFlt_SomenteComEndereco = 2,
};

enum class TPedidoJuntarTipo : int
{
    TPedJnt_CancelarPedido = 0,
    TPedJnt_ExcluirPedido = 1,
};

enum class TPedidoCompraJuntarTipo : int
{
    TPedCompJnt_CancelarPedido = 0,
    TPedCOmpJnt_ExcluirPedido = 1,
};

enum class TPedidoCompraAlteraFornecedor : int
{
    TPedCompAltFrn_AtualizaFornecedor = 0,
    TPedCOmpAltFrn_MantemFornecedor = 1,
};

enum class TOrcamentoStatus : int
{
    TOrcSt_Digitacao = 0,
    TOrcSt_Aprovado = 1,
    TOrcSt_Aprovado_Parcial = 2,
    TOrcSt_Reprovado = 3,
    TOrcSt_Abandonado = 4,
};

enum class TImpressaoNFeConferencia : int
{
    TImprNC_Nao = 0,
    TImprNC_ImprimePre = 1,
    TImprNC_ImprimeDefault = 2,
    TImprNC_ImprimeDanfeSimplPre = 3,
    TImprNC_ImprimeDanfeSimplDefault = 4,
};

enum class TJustificativaTipo : int
{
    TJstTp_CancelamentoPedido = 0,
    TJstTp_ExclusaoItem = 1,
};

enum class TPrioridadeEntrega : int
{
    TPrdEnt_Baixa = 0,
    TPrdEnt_Media = 1,
    TPrdEnt_Alta = 2,
    TPrdEnt_Urgente = 3,
};

enum class TImpressaoEtqConferencia : int
{
    TImprEC_ImprimePre = 0,
    TImprEC_ImprimeDefault = 1,
};

enum class TCategoriaOrdemServico : int
{
    TCtgOrSrv_AutoCenter = 0,
    TCtgOrSrv_EletroEletronicos = 1,
};

enum class TCampoAdicionalLargura : int
{
    TOsCmpAdLrg_Pixel = 0,
    TOsCmpAdLrg_Percentual = 1,
};

enum class TPermiteDevolucaoEmpresa : int
{
    TPDE_Sim = 0,
    TPDE_Nao = 1,
};

enum class TCategoriaCampos : int
{
    TCtgrCmps_Produto = 0,
    TCtgrCmps_PedVenda = 1,
    TCtgrCmps_PedCompra = 2,
    TCtgrCmps_CadCliente = 3,
    TCtgrCmps_CadFornecedor = 4,
    TCtgrCmps_CadTransportadora = 5,
    TCtgrCmps_CadFuncionario = 6,
};

enum class TRevisaCadastro : int
{
    TRevCad_Nao = 0,
    TRevCad_AoAdicionarCliente = 1,
    TRevCad_AoBaixarPedido = 2,
};

enum class TCopiaPedidoVenda : int
{
    TCpPddVnd_AtualizaValor = 0,
    TCpPddVnd_CopiaIdentico = 1,
};

enum class TModeloConferenciaPedido : int
{
    TModConfPedido_Resumido = 0,
    TModConfPedido_Analitico = 1,
};

enum class TTravaValorMinVenda : int
{
    TTrvVlrMnVnd_Nao = 0,
    TTrvVlrMnVnd_ValorTotal = 1,
    TTrvVlrMnVnd_ValorUnitario = 2,
};

enum class TTravaQtdeMinVenda : int
{
    TTrvQtdMnVnd_Nao = 0,
    TTrvQtdMnVnd_Sim = 1,
};

enum class TTravaQtdeMaxVenda : int
{
    TTrvQtdMxVnd_Nao = 0,
    TTrvQtdMxVnd_Sim = 1,
};

enum class TModuloConsulta : int
{
    TMdCns_Simplificada = 0,
    TMdCns_Avancada = 1,
    TMdCns_Automatico = 2,
};

enum class TTipoLista : int
{
    TMdCns_ListaEscolar = 0,
    TMdCns_ListaVendas = 1,
    TMdCns_ListaCasamento = 2,
};

enum class TOrdemLista : int
{
    TOrdmLst_Alfabetica = 0,
    TOrdmLst_PorSequencia = 1,
};

enum class TControleProcessoVenda : int
{
    TCtrlPrVn_Nao = 0,
    TCtrlPrVn_Sim = 1,
};

enum class TTipoControleProcessoVenda : int
{
    TTpCtrlPrVn_ProcessoInicial = 0,
    TTpCtrlPrVn_LiberacaoFinanceira = 1,
    TTpCtrlPrVn_LiberacaoSeparacao = 2,
    TTpCtrlPrVn_LiberacaoConferencia = 3,
    TTpCtrlPrVn_LiberacaoBaixa = 4,
    TTpCtrlPrVn_LiberacaoFaturamento = 5,
    TTpCtrlPrVn_LiberacaoControleEntrega = 6,
    TTpCtrlPrVn_PedidoCancelado = 7,
    TTpCtrlPrVn_LiberacaoConferenciaEntrega = 8,
};

enum class TStatusControleProcessoVenda : int
{
    TSitCtrlPrVn_Iniciado = 0,
    TSitCtrlPrVn_Finalizado = 1,
    TSitCtrlPrVn_EmErro = 2,
};

enum class TUtilizaProcVenda : int
{
    TUtlProcVenda_Sim = 0,
    TUtlProcVenda_Nao = 1,
    TUtlProcVenda_Obrigatorio = 2,
};

enum class TTipoSeparacaoProcVenda : int
{
    TTpSpProcVenda_Simples = 0,
    TTpSpProcVenda_Completa = 1,
};

enum class TPedidoEntregaTipoData : int
{
    TpdEntTpDt_Abertura = 0,
    TpdEntTpDt_Envio = 1,
};

enum class TProdutoSubstitutoStatus : int
{
    TPrSbSt_PorProduto = 0,
    TPrSbSt_NaoControla = 1,
    TPrSbSt_ControlaStatus = 2,
};

enum class TUtilizaAprovacaoCliente : int
{
    TUtlAprCl_Nao = 0,
    TUtlAprCl_Sim = 1,
};

enum class TNfeAnexaBoletoEmail : int
{
    TNfeAnxBlEm_Nao = 0,
    TNfeAnxBlEm_Sim = 1,
};

enum class TAprovacaoClienteAutomaticaPDV : int
{
    TAprvClntAtmtcPdv_Sim = 0,
    TAprvClntAtmtcPdv_Nao = 1,
};

enum class TInterfaceOS : int
{
    TIntOS_Nao = 0,
    TIntOS_Novo = 1,
    TIntOS_Legado = 2,
};

enum class TTipoRefeicaoQuillon : int
{
    TTpRfQln_Refeicao = 0,
    TTpRfQln_Montagem = 1,
    TTpRfQln_Grade = 2,
    TTpRfQln_Pizza = 3,
};

enum class TLimiteDescontoFlex : int
{
    TLmtDscFlx_Nenhum = 0,
    TLmtDscFlx_Vendedor = 1,
    TLmtDscFlx_Produto = 2,
    TLmtDscFlx_Menor = 3,
};

enum class TPedDescontoTipo : int
{
    TPdDscTp_Normal = 0,
    TPdDscTp_Flex = 1,
};

enum class TDescFlexTipo : int
{
    TDscFlxTp_VendInterno = 0,
    TDscFlxTp_VendExterno = 1,
    TDscFlxTp_VendInternoExterno = 2,
    TDscFlxTp_VendExternoInterno = 3,
    TDscFlxTp_Ambos = 4,
};

enum class TNroFichaComanda : int
{
    TFichaNao = 0,
    TFichaSim = 1,
    TFichaSimIntegrado = 2,
};

enum class TStatusConta : int
{
    tpStatusContaAbertas = 0,
    tpStatusContaLiquidadas = 1,
    tpStatusContaParcLiquidadas = 2,
    tpStatusContaLiquidadasParcLiquidadas = 3,
};

enum class TUtlzIPIEmbutidoValUnitario : int
{
    tpUtlzIPIEmbutidoValUnitarioNao = 0,
    tpUtlzIPIEmbutidoValUnitarioSimManual = 1,
    tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco = 2,
};

enum class TGrupoFiscal : int
{
    tNaoIncluir = 0,
    tCopiarGrupoFiscal = 1,
    tValorPadrao = 2,
};

enum class TTipoLookup : int
{
    TpLk_Generico = 0,
    TpLk_NotaFiscal = 1,
    TpLk_Empresa = 2,
    TpLk_Cliente = 3,
    TpLk_Fornecedor = 4,
    TpLk_Transportadora = 5,
    TpLk_Contabilidade = 6,
    TpLk_Vendedor = 7,
    TpLk_LayoutNotaFiscal = 8,
    TpLk_LayoutPedido = 9,
    TpLk_LayoutMiniImpressora = 10,
    TpLk_LayoutAutenticacao = 11,
    TpLk_LayoutDuplicata = 12,
    TpLk_LayoutPacoteEntregaRecibo = 13,
    TpLk_LayoutPedidoEntrega = 14,
    TpLk_LayoutPedidoConferencia = 15,
    TpLk_LayoutEtiqueta = 16,
    TpLk_LayoutEtiquetaNFE = 17,
    TpLk_LayoutMovimentacaoCaixa = 18,
    TpLk_LayoutSangriaSuprimento = 19,
    TpLk_LayoutProcessoVendaSeparacao = 20,
    TpLk_LayoutProcessoVendaConfDevolucao = 21,
    TpLk_LayoutOrdemServico = 22,
    TpLk_LayoutKelvorMobile = 23,
    TpLk_LayoutListaEscolar = 24,
    TpLk_LayoutListaCasamento = 25,
    TpLk_LayoutMiniImpressoraOS = 26,
    TpLk_LayoutFrete = 27,
    TpLk_LayoutDevolucaoCompra = 28,
    TpLk_LayoutMovimentacaoCaixaMobile = 29,
    TpLk_LayoutKiosk = 30,
    TpLk_CentroCusto = 31,
    TpLk_Funcionario = 32,
    TpLk_Servico = 33,
    TpLk_NotaServico = 34,
    TpLk_Representante = 35,
    TpLk_ServicoLista = 36,
    TpLk_Sistema = 37,
    TpLK_PedidoCadastro = 38,
    TpLk_LayoutComandas = 39,
    TpLk_Colaborador = 40,
    TpLk_MateraConta = 41,
    TpLk_ContaReceber = 42,
    TpLk_ContaPagar = 43,
    TpLk_MateraTaxa = 44,
};

enum class TRelDinamicoTipoLkp : int
{
    RelDinTpLkp_Apuracao = 0,
    RelDinTpLkp_Bancos = 1,
    RelDinTpLkp_BaseLegal = 2,
    RelDinTpLkp_BaseLegalDescricao = 3,
    RelDinTpLkp_CFOP = 4,
    RelDinTpLkp_CFOP_Codigo = 5,
    RelDinTpLkp_Cartao = 6,
    RelDinTpLkp_CentroCusto = 7,
    RelDinTpLkp_Cidade = 8,
    RelDinTpLkp_ClasseTerapeuta = 9,
    RelDinTpLkp_ClassificacaoFiscal = 10,
    RelDinTpLkp_Cliente = 11,
    RelDinTpLkp_ClienteFornecedor = 12,
    RelDinTpLkp_CodigoCredenciadora = 13,
    RelDinTpLkp_ContaReceber = 14,
    RelDinTpLkp_ContaPagar = 15,
    RelDinTpLkp_ContaCorrente = 16,
    RelDinTpLkp_Credenciadora = 17,
    RelDinTpLkp_Departamento = 18,
    RelDinTpLkp_ECF = 19,
    RelDinTpLkp_ECFEquipamento = 20,
    RelDinTpLkp_ECFTributacao = 21,
    RelDinTpLkp_Empresa = 22,
    RelDinTpLkp_EmpresaGrupo = 23,
    RelDinTpLkp_EnquadramentoIPI = 24,
    RelDinTpLkp_Estado = 25,
    RelDinTpLkp_FCP = 26,
    RelDinTpLkp_FaturaPrazo = 27,
    RelDinTpLkp_Fornecedor = 28,
    RelDinTpLkp_Funcao = 29,
    RelDinTpLkp_Funcionario = 30,
    RelDinTpLkp_HorarioREP = 31,
    RelDinTpLkp_ICMS = 32,
    RelDinTpLkp_Laboratorio = 33,
    RelDinTpLkp_ListaServicoMunicipal = 34,
    RelDinTpLkp_ListaServicoNacional = 35,
    RelDinTpLkp_Moeda = 36,
    RelDinTpLkp_NotaFiscal = 37,
    RelDinTpLkp_OperacaoBaseLegal = 38,
    RelDinTpLkp_OperacaoFinanceira = 39,
    RelDinTpLkp_Operacao_ST = 40,
    RelDinTpLkp_PedidoSituacao = 41,
    RelDinTpLkp_PrincipioAtivo = 42,
    RelDinTpLkp_Produto = 43,
    RelDinTpLkp_ProdutoColecao = 44,
    RelDinTpLkp_ProdutoCor = 45,
    RelDinTpLkp_ProdutoEspecificacao = 46,
    RelDinTpLkp_ProdutoFiscalGrupo = 47,
    RelDinTpLkp_ProdutoGrade = 48,
    RelDinTpLkp_ProdutoGrupo = 49,
    RelDinTpLkp_ProdutoIngrediente = 50,
    RelDinTpLkp_ProdutoKit = 51,
    RelDinTpLkp_ProdutoLaboratorio = 52,
    RelDinTpLkp_ProdutoListaImpressao = 53,
    RelDinTpLkp_ProdutoMarca = 54,
    RelDinTpLkp_ProdutoRefeicao = 55,
    RelDinTpLkp_ProdutoSubgrupo = 56,
    RelDinTpLkp_ProdutoTamanho = 57,
    RelDinTpLkp_ProdutoUnidade = 58,
    RelDinTpLkp_ProdutoUnidadeSigla = 59,
    RelDinTpLkp_RamoAtividade = 60,
    RelDinTpLkp_Regiao = 61,
    RelDinTpLkp_Servico = 62,
    RelDinTpLkp_SituacaoTributaria = 63,
    RelDinTpLkp_TabelaPreco = 64,
    RelDinTpLkp_Terminal = 65,
    RelDinTpLkp_TerminalNumero = 66,
    RelDinTpLkp_TipoPagamento = 67,
    RelDinTpLkp_TipoPedido = 68,
    RelDinTpLkp_Transportadora = 69,
    RelDinTpLkp_TransportadoraPlaca = 70,
    RelDinTpLkp_Usuario = 71,
    RelDinTpLkp_VendedorExterno = 72,
    RelDinTpLkp_VendedorInterno = 73,
    RelDinTpLkp_Vendedor = 74,
    RelDinTpLkp_Promocao = 75,
    RelDinTpLkp_ModuloEcommerce = 76,
    RelDinTpLkp_Versao = 77,
    RelDinTpLkp_OSSituacao = 78,
    RelDinTpLkp_Sistema = 79,
    RelDinTpLkp_ProdutoDepartamento = 80,
    RelDinTpLkp_GrupoVenda = 81,
    RelDinTpLkp_PerfilUsuario = 82,
    RelDinTpLkp_PedidoCompra = 83,
    RelDinTpLkp_CEST = 84,
    RelDinTpLkp_SATEquipamento = 85,
    RelDinTpLkp_TipoEntrega = 86,
    RelDinTpLkp_Escola = 87,
    RelDinTpLkp_SerieEscolar = 88,
    RelDinTpLkp_EnderecoEntrega = 89,
    RelDinTpLkp_ProdutoGradeDinamica = 90,
    RelDinTpLkp_LayoutEtiqueta = 91,
    RelDinTpLkp_LayoutEtiquetaNFE = 92,
    RelDinTpLkp_Balanca = 93,
    RelDinTpLkp_ProdutoLista = 94,
    RelDinTpLkp_ProdutoListaEscolar = 95,
    RelDinTpLkp_PedidoCompraNroPed = 96,
    RelDinTpLkp_BoletoConfiguracoes = 97,
    RelDinTpLkp_PedidoPromocao = 98,
    RelDinTpLkp_ProdutoGradeProduto = 99,
    RelDinTpLkp_EmpresaTransportadora = 100,
    RelDinTpLkp_Cheque = 101,
    RelDinTpLkp_EstoqueGrupo = 102,
    RelDinTpLkp_Cadastros = 103,
    RelDinTpLkp_CentroCustoItem = 104,
    RelDinTpLkp_ServicoProduto = 105,
    RelDinTpLkp_ClassificacaoFiscalID = 106,
    RelDinTpLkp_Representante = 107,
    RelDinTpLkp_Motivo = 108,
    RelDinTpLkp_Email = 109,
    RelDinTpLkp_SubRegiao = 110,
    RelDinTpLkp_SubRegiaoNivel3 = 111,
    RelDinTpLkp_Contabilidade = 112,
    RelDinTpLkp_MacroRegiao = 113,
    RelDinTpLkp_EmpresaClienteFornecedor = 114,
    RelDinTpLkp_REPMobile = 115,
    RelDinTpLkp_REP = 116,
    RelDinTpLkp_REPJustificativaCategoria = 117,
    RelDinTpLkp_Projeto = 118,
    RelDinTpLkp_Equipe = 119,
    RelDinTpLkp_Relatorio = 120,
    RelDinTpLkp_Evento = 121,
    RelDinTpLkp_MateraConta = 122,
    RelDinTpLkp_PedidoVenda = 123,
    RelDinTpLkp_MateraTaxas = 124,
};

enum class TRelatorioDinamicoModelo : int
{
    TRDinTp_Todos = 0,
    TRDinTp_Pedido_MinutaDespacho = 1,
    TRDinTp_Pedido_PedVenda = 2,
    TRDinTp_Pedido_Duplicata = 3,
    TRDinTp_Pedido_Entrega = 4,
    TRDinTp_Pedido_Conferencia = 5,
    TRDinTp_Pedido_Orcamento = 6,
    TRDinTp_Pedido_PedCompra = 7,
    TRDinTp_Pedido_Representacao = 8,
    TRDinTp_Pedido_ValeTroca = 9,
    TRDinTp_Pedido_OrdemProducao = 10,
    TRDinTp_Etiqueta_Gondula = 11,
    TRDinTp_Etiqueta_Volume_NFE = 12,
    TRDinTp_Etiqueta_Volume_Pedido = 13,
    TRDinTp_Etiqueta_codBarra = 14,
    TRDinTp_Etiqueta_NFE = 15,
    TRDinTp_Etiqueta_Mala = 16,
    TRDinTp_RelatorioDinamico = 17,
    TRDinTp_Pedido_Encomenda = 18,
    TRDinTp_DocumentoAuxiliar = 19,
    TRDinTp_Pedido_Ajuste = 20,
    TRDinTp_Cobranca_Eletronica = 21,
    TrDinTp_Catalogo = 22,
    TrDinTp_Ordem_Servico = 23,
    TrDinTp_Proc_Separacao = 24,
    TrDinTp_Proc_ConfDevolucao = 25,
    TRDinTp_Pedido_Remessa = 26,
    TRDinTp_Pedido_Carne = 27,
    TRDinTp_Recibo = 28,
    TRDinTp_RomaneioCargas = 29,
    TRDinTp_ListaEscolar = 30,
    TRDinTp_Cozinha = 31,
    TRDinTp_CozinhaCancelamento = 32,
    TRDinTp_ListaCasamento = 33,
    TRDinTp_ConsignacaoMovimento = 34,
    TRDinTp_Frete = 35,
    TRDinTp_Pedido_CompraDevolucao = 36,
    TRDinTp_Comodato = 37,
    TRDinTp_FreteSC = 38,
    TRDinTp_EtqDanfeSimplificada = 39,
    TRDinTp_FaturaMensalidade = 40,
    TRDinTp_Boleto = 41,
    TRDinTp_Pedido_VendaDevolucao = 42,
};

enum class TDashboardItem : int
{
    TDshbdIt_VendasGeral = 0,
    TDshbdIt_VendasTotal = 1,
    TDshbdIt_VendasTotalFaturado = 2,
    TDshbdIt_VendasTicketMedio = 3,
    TDshbdIt_VendasNroVendas = 4,
    TDshbdIt_VendasPagamentos = 5,
    TDshbdIt_VendasPedidoOrigem = 6,
    TDshbdIt_ItensPedido = 7,
    TDshbdIt_VendasOrcamento = 8,
    TDshbdIt_VendasMeta = 9,
    TDshbdIt_VendasPagamentoDetalhado = 10,
    TDshbdIt_VendasClienteRegiao = 11,
    TDshbdIt_VendasTopClientes = 12,
    TDshbdIt_NovosClientes = 13,
    TDshbdIt_VendasClienteAtivacao = 14,
    TDshbdIt_ClienteChurnRate = 15,
    TDshbdIt_VendaClientesNovosAntigos = 16,
    TDshbdIt_CarteiraClientes = 17,
    TDshbdIt_VendasPorGrupo = 18,
    TDshbdIt_VendaLucroGrupo = 19,
    TDshbdIt_NovosGrupos = 20,
    TDshbdIt_NovosSubGrupos = 21,
    TDshbdIt_NovosProdutos = 22,
    TDshbdIt_LucroMedioProduto = 23,
    TDshbdIt_TopProdutosLucratividade = 24,
    TDshbdIt_VendaDevolucaoGrupo = 25,
    TDshbdIt_VendaGrupoMaisCresceu = 26,
    TDshbdIt_VendaGrupoMaisCaiu = 27,
    TDshbdIt_Colaboradores = 28,
    TDshbdIt_Trabalhando = 29,
    TDshbdIt_Descanso = 30,
    TDshbdIt_NaoChegaram = 31,
    TDshbdIt_Folga = 32,
    TDshbdIt_Afastados = 33,
    TDshbdIt_Ferias = 34,
    TDshbdIt_ApuracaoErro = 35,
    TDshbdIt_REP = 36,
    TDshbdIt_OSTotal = 37,
    TDshbdIt_OSOrcamento = 38,
    TDshbdIt_OSFaturamento = 39,
    TDshbdIt_OSStatus = 40,
    TDshbdIt_OSTecnico = 41,
    TDshbdIt_OSSituacao = 42,
    TDshbdIt_OSTopCliente = 43,
    TDshbdIt_OSTopServico = 44,
    TDshbdIt_QtdCaixas = 45,
    TDshbdIt_QtdCaixasAbertos = 46,
    TDshbdIt_QtdCaixasFechados = 47,
    TDshbdIt_MovimentoCaixa = 48,
    TDshbdIt_TotalDiferencaCaixa = 49,
    TDshbdIt_VendasPorHorario = 50,
    TDshbdIt_ItensPorOperador = 51,
    TDshbdIt_ResumoCaixas = 52,
    TDshbdIt_PontosVersao = 53,
    TDshbdIt_FalhasVersao = 54,
    TDshbdIt_InfoTarefas = 55,
    TDshbdIt_MeusPontosVersao = 56,
    TDshbdIt_MinhasFalhasVersao = 57,
    TDshbdIt_MinhasBatidas = 58,
    TDshbdIt_BancoHoras = 59,
    TDshbdIt_Tarefas = 60,
    TDshbdIt_Requisicoes = 61,
    TDshbdIt_InfoVersoes = 62,
    TDshbdIt_TarefasTeste = 63,
    TDshbdIt_QtdTeste = 64,
    TDshbdIt_MeusQtdTeste = 65,
    TDshbdIt_PercTesteContestado = 66,
    TDshbdIt_PercTestesAbertos = 67,
    TDshbdIt_TesteRetrabalho = 68,
    TDshbdIt_ErrosDigitados = 69,
    TDshbdIt_ErrosDigitadosCorrigidos = 70,
    TDshbdIt_TarefasDigitadas = 71,
    TDshbdIt_TarefasAnalise = 72,
    TDshbdIt_AtividadesEquipe = 73,
    TDshbdIt_AtividadePendente = 74,
    TDshbdIt_AtividadeEncerrada = 75,
    TDshbdIt_TarefaDigitadaTipo = 76,
    TDshbdIt_ContasRealizadas = 77,
    TDshbdIt_ContasPrevistas = 78,
    TDshbdIt_ContasAtrasadas = 79,
    TDshbdIt_ContasReceberSemana = 80,
    TDshbdIt_ContasPagarSemana = 81,
    TDshbdIt_ChequesAguardando = 82,
    TDshbdIt_BoletosNaoGerados = 83,
    TDshbdIt_BoletosRejeitados = 84,
    TDshbdIt_ContasRealizadasGrafico = 85,
    TDshbdIt_ContasTopCredores = 86,
    TDshbdIt_ContasTopInadimplentes = 87,
    TDshbdIt_ContasPagarCentroCusto = 88,
    TDshbdIt_ContasReceberCentroCusto = 89,
    TDshbdIt_SaldoContaCorrente = 90,
    TDshbdIt_ClienteTicketMedio = 91,
    TDshbdIt_ClienteTotalPedido = 92,
    TDshbdIt_ClienteValorReceber = 93,
    TDshbdIt_ClienteVendasGeral = 94,
    TDshbdIt_ClienteTopProdutos = 95,
    TDshbdIt_ClienteTopGrupos = 96,
    TDshbdIt_ClienteFidelidade = 97,
    TDshbdIt_ClienteFidelidadeVencer = 98,
    TDshbdIt_ClienteLimiteCredito = 99,
    TDshbdIt_ClienteChequesAguardando = 100,
    TDshbdIt_ClientePagamentosUtilizados = 101,
    TDshbdIt_ClienteFaturaPrazo = 102,
    TDshbdIt_ClienteContasReceber = 103,
    TDshbdIt_ClienteValeTroca = 104,
    TDshbdIt_ContasReceberTotais = 105,
    TDshbdIt_ContasPagarTotais = 106,
    TDshbdIt_NroFicha = 107,
    TDshbdIt_VendedorTotal = 108,
    TDshbdIt_VendedorNroVendas = 109,
    TDshbdIt_VendedorTicketMedio = 110,
    TDshbdIt_VendedorMeta = 111,
    TDshbdIt_VendedorCarteiraClientes = 112,
    TDshbdIt_VendedorTopClientes = 113,
    TDshbdIt_VendedorLucroGrupo = 114,
    TDshbdIt_VendedorClientesInativos = 115,
    TDshbdIt_VendedorUltimasPromocoes = 116,
    TDshbdIt_VendedorNovosProdutos = 117,
    TDshbdIt_VendedorUltimasVendas = 118,
    TDshbdIt_VendedorOrcamentosVendasAbertas = 119,
    TDshbdIt_VendedorComissaoPendente = 120,
    TDshbdIt_VendedorAgenda = 121,
    TDshbdIt_VendedorComissaoGerada = 122,
    TDshbdIt_FornecedorQtdProduto = 123,
    TDshbdIt_FornecedorLucroMedio = 124,
    TDshbdIt_FornecedorUltimaCompra = 125,
    TDshbdIt_FornecedorTopProdutos = 126,
    TDshbdIt_FornecedorProdutosAbaixoEstMin = 127,
    TDshbdIt_FornecedorFaturaPrazoUtilizados = 128,
    TDshbdIt_FornecedorVendas = 129,
    TDshbdIt_FornecedorVendasDevolucao = 130,
    TDshbdIt_FornecedorTotalAbertoCP = 131,
    TDshbdIt_FornecedorTotalVencidoCP = 132,
    TDshbdIt_FornecedorCreditoFornecedor = 133,
    TDshbdIt_FornecedorTotalPago = 134,
    TDshbdIt_FornecedorCompras = 135,
    TDshbdIt_MateraClientesTotal = 136,
    TDshbdIt_MateraClientesNovos = 137,
    TDshbdIt_MateraClientesAgAprovacao = 138,
    TDshbdIt_MateraSaldo = 139,
    TDshbdIt_MateraClientesErro = 140,
    TDshbdIt_MateraClientesCancelados = 141,
    TDshbdIt_MateraClientesMovimentacaoGrafico = 142,
    TDshbdIt_MateraUltimasMovimentacoes = 143,
    TDshbdIt_KelvorPayMovimentacoes = 144,
    TDshbdIt_PontoAtestadosCID = 145,
    TDshbdIt_PontoAtestadosFuncionarios = 146,
    TDshbdIt_PontoEventosCategoria = 147,
    TDshbdIt_PontoEventosFuncionarios = 148,
    TDshbdIt_PontoEventosAnalisadosHoje = 149,
    TDshbdIt_PontoEventosPendentesAnalise = 150,
    TDshbdIt_PontoFaltasFuncionarios = 151,
    TDshbdIt_PontoAtrasosFuncionarios = 152,
};
// One value per program of the product family; the access module of this
// program carries TpMdlSis_QuillonServer.
enum class TTipoModuloSistemaTipo : int
{
    TpMdlSis_Retaguarda = 0,
    TpMdlSis_PDV = 1,
    TpMdlSis_Programa02 = 2,
    TpMdlSis_Programa03 = 3,
    TpMdlSis_Programa04 = 4,
    TpMdlSis_Programa05 = 5,
    TpMdlSis_Programa06 = 6,
    TpMdlSis_QuillonServer = 7,
    TpMdlSis_Programa08 = 8,
    TpMdlSis_Programa09 = 9,
    TpMdlSis_Programa10 = 10,
    TpMdlSis_Programa11 = 11,
    TpMdlSis_Programa12 = 12,
    TpMdlSis_Programa13 = 13,
    TpMdlSis_Programa14 = 14,
    TpMdlSis_Programa15 = 15,
    TpMdlSis_Programa16 = 16,
    TpMdlSis_Programa17 = 17,
    TpMdlSis_Programa18 = 18,
    TpMdlSis_Programa19 = 19,
    TpMdlSis_Programa20 = 20,
    TpMdlSis_Programa21 = 21,
    TpMdlSis_Programa22 = 22,
    TpMdlSis_Programa23 = 23,
    TpMdlSis_Programa24 = 24,
    TpMdlSis_Programa25 = 25,
    TpMdlSis_Programa26 = 26,
    TpMdlSis_Programa27 = 27,
    TpMdlSis_Programa28 = 28,
    TpMdlSis_Programa29 = 29,
    TpMdlSis_Programa30 = 30,
    TpMdlSis_Programa31 = 31,
    TpMdlSis_Programa32 = 32,
    TpMdlSis_Programa33 = 33,
    TpMdlSis_Programa34 = 34,
    TpMdlSis_Programa35 = 35,
    TpMdlSis_Programa36 = 36,
    TpMdlSis_Programa37 = 37,
    TpMdlSis_Programa38 = 38,
    TpMdlSis_Programa39 = 39,
    TpMdlSis_Programa40 = 40,
    TpMdlSis_Programa41 = 41,
    TpMdlSis_Programa42 = 42,
    TpMdlSis_Programa43 = 43,
    TpMdlSis_Programa44 = 44,
    TpMdlSis_Programa45 = 45,
    TpMdlSis_Programa46 = 46,
    TpMdlSis_Programa47 = 47,
    TpMdlSis_Programa48 = 48,
    TpMdlSis_Programa49 = 49,
    TpMdlSis_Programa50 = 50,
    TpMdlSis_Programa51 = 51,
    TpMdlSis_Programa52 = 52,
    TpMdlSis_Programa53 = 53,
    TpMdlSis_Programa54 = 54,
    TpMdlSis_Programa55 = 55,
    TpMdlSis_Programa56 = 56,
    TpMdlSis_Programa57 = 57,
    TpMdlSis_Programa58 = 58,
    TpMdlSis_Programa59 = 59,
    TpMdlSis_Programa60 = 60,
    TpMdlSis_Programa61 = 61,
    TpMdlSis_Programa62 = 62,
    TpMdlSis_Programa63 = 63,
    TpMdlSis_Programa64 = 64,
    TpMdlSis_Programa65 = 65,
};

