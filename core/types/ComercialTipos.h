#pragma once
// Enumerations of orders, finance, products, registry and the service desk
// that the fixed-choice pickers return. Stored by ordinal; append only.

#include <cstdint>

enum class TPedidoCalculoTipo : std::uint8_t
{
    PedCalcTipo_Normal,
    PedCalcTipo_SomenteTotais,
};

enum class TOSTipoPrimeiroPedido : std::uint8_t
{
    TOsTpSstmPedido_Servico,
    TOsTpSstmPedido_Produtos,
};

enum class TOSTipoSistemaAbrirPedido : std::uint8_t
{
    TOsTpSstmAbrir_KelvorServer,
    TOsTpSstmAbrir_PDV,
};

// Collection kind of a receivable (CONTA_PARCELA.COBRANCA_TIPO).
enum class TCobrancaTipo : std::uint8_t
{
    CobTp_EmCarteira,
    CobTp_Boleto,
    CobTp_Deposito,
    CobTp_Cartao,
    CobTp_Cheque,
    CobTp_PixCobranca,
};

// Kind of a payment posting (FINANCEIRO.TIPO_MOVIMENTO); ordinals 4 and 5
// keep their historical spelling.
enum class TFinanceiroTipoMovimento : std::uint8_t
{
    FinTpMov_Simples,
    FinTpMov_ChqRecebido,
    FinTpMov_ChqEmitido,
    FinTpMov_ChqRepasse,
    FinToMov_ChqMovimento,
    FinToMov_ChqMovimentoInterno,
    FinTpMov_DigMovContaCorrente,
};

enum class TOperacaoTipo : std::uint8_t
{
    OpTp_Debito,
    OpTp_Credito,
};

enum class TFreteModoConsulta : std::uint8_t
{
    TFrtMdCns_Simulado,
    TFrtMdCns_Real,
};

enum class TCentroCustoStatus : std::uint8_t
{
    tCntrCst_Ativo,
    tCntrCst_Inativo,
};

enum class TProdUnidCadTipo : std::uint8_t
{
    TprUnCadTp_Conversao,
    TprUnCadTp_Semelhante,
};

enum class TProdutoExcluir : std::uint8_t
{
    PrExclr_Todos,
    PrExclr_SomenteEste,
};

enum class TComodatoTipoMovimento : std::uint8_t
{
    TCmdtTpMv_Remessa,
    TCmdtTpMv_Entrada,
    TCmdtTpMv_Venda,
    TCmdtTpMv_Ajuste,
};

enum class TConsignacaoTipoMovimento : std::uint8_t
{
    TCsgTpMv_Remessa,
    TCsgTpMv_EntradaSimbolica,
    TCsgTpMv_Venda,
    TCsgTpMv_DevolucaoReal,
};

// Kind of a person's address (CADASTRO_ENDERECO.TIPO_ENDERECO).
enum class TEnderecoTipo : std::uint8_t
{
    EndTp_Fatura,
    EndTp_Cobranca,
    EndTp_Entrega,
    EndTp_Emprego,
    EndTp_PrestacaoServico,
};

enum class TImpClienteDuplicado : std::uint8_t
{
    ImpCli_Alterar,
    ImpCli_Ignorar,
};

enum class TFuncaoTipo : std::uint8_t
{
    TpFn_Geral,
    TpFn_Departamento,
};

enum class TTurnoTipo : std::uint8_t
{
    TurnoTp_Util,
    TurnoTp_Feriado,
    TurnoTp_Folga,
};

enum class TTarefaTipo : std::uint8_t
{
    TrfTp_Erro,
    TrfTp_NovaFuncao,
    TrfTp_Importacao,
    TrfTp_ErroCritico,
    TrfTp_Configuracao,
    TrfTp_AnaliseProblema,
    TrfTp_CheckList,
    TrfTp_TesteAutomatizado,
    TrfTp_Dinamico,
};

enum class TFinalizacaoSuporte : std::uint8_t
{
    Final_Concluir,
    Final_RepasseProximoGrau,
    Final_RepasseDepartamento,
    Final_RepasseOutroTecnico,
    Final_Pausar,
    Final_SemSolucao,
    Final_SemContatoAguardando,
    Final_SemContatoEmEspera,
};

enum class TFinalizacaoTarefaInterna : std::uint8_t
{
    FinalTrf_Concluir,
    FinalTrf_Aguardar,
    FinalTrf_RepasseOutroTecnico,
};

enum class TChamadoConclusao : std::uint8_t
{
    ChmCncl_Outros,
    ChmCncl_Duvida,
    ChmCncl_Erro,
    ChmCncl_Config,
    ChmCncl_ErroProducao,
    ChmCncl_Desenvolvimento,
    ChmCncl_SugestaoAprovada,
    ChmCncl_SugestaoReprovada,
};
