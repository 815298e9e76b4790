#pragma once
// The small modal list from which the user picks one of a fixed set of
// choices. Each set is offered by a picker function that fills the rows,
// shows them through Execute and maps the chosen row back to the value its
// caller stores; Escolher is that pattern. Rows are numbered ("1- ...") when
// shown; Enter or a double click confirms, Esc cancels, and with at most 9
// rows the keypad digits 1 to 9 pick a row at once. On a touch screen rows
// are larger and a single click confirms. The layout is TfOtr_ConsultaTipo.ui.

#include "ui/dialogs/TModal.h"

#include <QList>
#include <QStringList>

#include <cstdint>

#include <functional>
#include <memory>

class QListWidget;

// The values the catalogue of pickers returns (defined in core/types).
enum class TNotaFiscalModelo : int;
enum class TTipoPagamentoFiscal : std::uint8_t;
enum class TNotaFiscalInformacoesAdicionais : std::uint8_t;
enum class TNotaFiscalOperacao : std::uint8_t;
enum class TNotaFiscalOperacaoFinalidade : std::uint8_t;
enum class TNotaFiscalEmissao : std::uint8_t;
enum class TNFEServicoGeracao : std::uint8_t;
enum class TNotaFiscalServicoEmissao : std::uint8_t;
enum class TGeracaoNF : std::uint8_t;
enum class TTipoDigitacao : int;
enum class TBaseLegalDesc_EspecCalc : std::uint8_t;
enum class TBaseLegalDestino : int;
enum class TBaseLegalDescTipo : std::uint8_t;
enum class TGNRETipoEmissao : std::uint8_t;
enum class TRTCNotaCreditoTipo : std::uint8_t;
enum class TMDFeFluxoNFe : std::uint8_t;
enum class TEventoEntrega : std::uint8_t;
enum class TTipoNotaBenef : std::uint8_t;
enum class TTipoPedidoTipo : int;
enum class TPedidoCalculoTipo : std::uint8_t;
enum class TPedidoBaixaParcial : std::uint8_t;
enum class TTipoDevolucao : std::uint8_t;
enum class TPedidoEntregaTipoData : int;
enum class TEntregaTipo : int;
enum class TTipoControleProcessoVenda : int;
enum class TTipoRefeicaoQuillon : int;
enum class TOrcamentoStatus : int;
enum class TOSTipoPrimeiroPedido : std::uint8_t;
enum class TOSTipoSistemaAbrirPedido : std::uint8_t;
enum class TCobrancaTipo : std::uint8_t;
enum class TFinanceiroTipoMovimento : std::uint8_t;
enum class TOperacaoTipo : std::uint8_t;
enum class TImpressaoBoletoTipo : std::uint8_t;
enum class TTipoChavePIX : int;
enum class TTipoConfiguracaoPix : int;
enum class TFreteTipo : int;
enum class TFreteModoConsulta : std::uint8_t;
enum class TProdutoTipo : int;
enum class TProdutoStatus : int;
enum class TCentroCustoStatus : std::uint8_t;
enum class TProdUnidCadTipo : std::uint8_t;
enum class TProdutoExcluir : std::uint8_t;
enum class TComodatoTipoMovimento : std::uint8_t;
enum class TConsignacaoTipoMovimento : std::uint8_t;
enum class TTipoLayOut : int;
enum class TEnderecoTipo : std::uint8_t;
enum class TVendedorTipo : int;
enum class TImpClienteDuplicado : std::uint8_t;
enum class TFuncaoTipo : std::uint8_t;
enum class TTurnoTipo : std::uint8_t;
enum class TCargoTipo : quint8;
enum class TTarefaTipo : std::uint8_t;
enum class TFinalizacaoSuporte : std::uint8_t;
enum class TFinalizacaoTarefaInterna : std::uint8_t;
enum class TSuporteDeptoGrau : quint8;
enum class TChamadoConclusao : std::uint8_t;

namespace Ui {
class TfOtr_ConsultaTipo;
}

class TfOtr_ConsultaTipo : public TModal
{
    Q_OBJECT
public:
    explicit TfOtr_ConsultaTipo(QWidget *parent = nullptr);
    ~TfOtr_ConsultaTipo() override;

    // The list's client width is pWidth; returns the chosen row (0-based)
    // or -1 when cancelled. Once per instance.
    int Execute(int pWidth);

    // The picker-function pattern: a fresh form titled pTitulo with the rows
    // pOpcoes, shown pWidth wide, freed afterwards; the chosen row or -1.
    static int Escolher(const QString &pTitulo, const QStringList &pOpcoes, int pWidth = 700);
    // The same for a one-byte enumeration result: a cancelled pick is 255.
    static quint8 EscolherByte(const QString &pTitulo, const QStringList &pOpcoes, int pWidth = 700);

    // The same for an enumeration: the chosen row's position is the ordinal,
    // a cancelled pick is 255.
    template <typename E>
    static E EscolherEnum(const QString &pTitulo, const QStringList &pOpcoes, int pWidth = 700)
    {
        return E(EscolherByte(pTitulo, pOpcoes, pWidth));
    }
    // Row i shows pOpcoes[i] and returns pValores[i]; a cancelled pick is 255.
    template <typename E>
    static E EscolherValor(const QString &pTitulo, const QStringList &pOpcoes, const QList<E> &pValores,
                           int pWidth = 700)
    {
        const int i = Escolher(pTitulo, pOpcoes, pWidth);
        return i < 0 || i >= pValores.size() ? E(255) : pValores.at(i);
    }

    // The catalogue of fiscal and tax pickers. A cancelled pick of an
    // enumeration is 255 and of a text empty unless told otherwise.
    static TNotaFiscalModelo DocumentoFiscalEletronico();
    // Models of acquired services, by the tax-ledger register they go to.
    static TNotaFiscalModelo NFEAquisicaoServicos();
    static TNotaFiscalModelo NFEAquisicaoServicosC500();
    static TNotaFiscalModelo NFEAquisicaoServicosD100();
    static TNotaFiscalModelo NFEAquisicaoServicosD500D700();
    static TNotaFiscalModelo NFEAquisicaoServicosD500();
    static TTipoPagamentoFiscal TipoPagamento();
    // "Nenhum" is not offered.
    static TNotaFiscalInformacoesAdicionais NfInformacoesAdd();
    static TNotaFiscalOperacao OperacaoNotaFiscal();
    // The ZFM/ALC purpose is not offered; pDescricaoAdicional, when given,
    // follows the title.
    static TNotaFiscalOperacaoFinalidade OperacaoFinalidade(bool pPDV, const QString &pDescricaoAdicional);
    static TNotaFiscalEmissao NFEmissaoTipo();
    static TNFEServicoGeracao NFEGeraServico();
    static TNotaFiscalServicoEmissao NFEServicoEmissao();
    static TGeracaoNF TipoGeracaoNF();
    static TTipoDigitacao DigitacaoTipo();
    static TBaseLegalDesc_EspecCalc BaseLegalDescEspecificacaoCalc();
    // An internal destination has one answer, given even on Esc.
    static TBaseLegalDesc_EspecCalc BaseLegalDescEspecificacaoCalc(const TBaseLegalDestino &pBaseLegalDestino);
    static TBaseLegalDescTipo BaseLegalDescTipo();
    static TGNRETipoEmissao GNRETipo();
    static TRTCNotaCreditoTipo RTCCredito();
    static TMDFeFluxoNFe MDFeFluxoNFe();
    static TEventoEntrega EventoEntrega();
    static TTipoNotaBenef TipoNotaBeneficiamento();
    // A state abbreviation ("EX" for abroad).
    static QString UFSigla();

    // The catalogue of commercial, financial, registry and service-desk pickers.
    static TTipoPedidoTipo TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar);
    static TPedidoCalculoTipo PedidoCalculoTipo();
    static TPedidoBaixaParcial PedidoBaixa();
    static TTipoDevolucao OperacaoDevolucao();
    static TPedidoEntregaTipoData PedidoEntregaTipoData();
    static TEntregaTipo EntregaTipo();
    static TTipoControleProcessoVenda TipoProcessoVenda();
    static TTipoRefeicaoQuillon TipoRefeicaoQuillon();
    static int TipoImpressaoRomaneio(); // -1 on cancel
    static TOrcamentoStatus RequisicaoOrcamento(); // TOrcSt_Digitacao on cancel
    static TOSTipoPrimeiroPedido OSAbrirPrimeiroPedido();
    static TOSTipoSistemaAbrirPedido OSSistemaAbrirPedido();
    static TCobrancaTipo TipoCobranca();
    static int TipoCobrancaInt(); // -1 on cancel
    static TFinanceiroTipoMovimento CtaPagarPgtoChequeTipo();
    static TOperacaoTipo OperacaoFinanceira();
    static TImpressaoBoletoTipo ImpressaoBoletoTipo();
    static TTipoChavePIX ChavePIX();
    static TTipoConfiguracaoPix ConfigPixMatera();
    static TFreteTipo FreteConfigTipo();
    static TFreteModoConsulta FreteTipo();
    static TProdutoTipo ProdutoTipo();
    static TProdutoStatus StatusProduto();
    static TCentroCustoStatus StatusCentroCusto();
    static TProdUnidCadTipo TipoCadastroUnidade();
    static TProdutoExcluir ProdutoExcluir();
    static TComodatoTipoMovimento ComodatoTipo();
    static TConsignacaoTipoMovimento ConsignacaoTipo();
    static TTipoLayOut ModoLayoutMiniImpressora();
    static TEnderecoTipo TipoDeEndereco(bool pEntrega, bool pPrestacaoServico);
    static TEnderecoTipo TipoDeEnderecoPDV(bool pCobranca);
    static TVendedorTipo TipoDeVendedor();
    static TImpClienteDuplicado ImpClienteDuplicado();
    static QString CnpjCPFPinpad(); // "J" or "F"; "F" on cancel
    static TFuncaoTipo TipoFuncao();
    static TTurnoTipo TipoTurno();
    static TCargoTipo DepartamentoCargo();
    static TTarefaTipo TarefaTipo();
    static TFinalizacaoSuporte FinalizacaoDeSuporte(bool pPrimeiroAtendimento);
    static TFinalizacaoTarefaInterna FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna);
    static TSuporteDeptoGrau GrauRepasseSuporte(TSuporteDeptoGrau GrauMaximo);
    static TChamadoConclusao ChamadoConclusao(bool pChamadoSugestao);
    static quint8 RequisicaoTesteErro();
    static int ReceitaTipo(); // -1 on cancel

    // Shows the ready form modally and returns its dialog result;
    // replaceable, so that tests answer it without a person.
    using TExecutor = std::function<int(TfOtr_ConsultaTipo &pForm)>;
    static TExecutor &Executor();
    // The touch-kit picker of the new point-of-sale layout (caption, the
    // unnumbered rows, width): the chosen row or -1. This program has no
    // such picker, so by default it raises TExceptionRecursoNaoDisponivel.
    using TExecutorFMX = std::function<int(const QString &pCaption, const QStringList &pItens, int pWidth)>;
    static TExecutorFMX &ExecutorFMX();
    // The form being shown, if any.
    static TfOtr_ConsultaTipo *Atual();

    void ListBox_PrincipalKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void ListBox_PrincipalClick();
    void ListBox_PrincipalDblClick();

    QListWidget *ListBox_Principal;

    // Touch mode (large rows, touch keys) and the hand-over to the touch-kit
    // picker (new point-of-sale touch layout): the session's settings.
    bool SistemaTouch = false;
    bool NovoTouch = false;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void FormCreate();
    static bool UsaPickerFMX();

    std::unique_ptr<Ui::TfOtr_ConsultaTipo> FUi;
};
