#pragma once
// The large lookup catalogue: the person members delegate to the common
// ones; the display handlers format coded columns of the result grids.

#include "platform/dataset/TField.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>

class TAbsTransaction;
class TFiltroPadrao;
enum class TProdutoStatus : int;
enum class TTipoPedidoTipo : int;
enum class TCad_CadContasTipo : std::uint8_t;

class TPF_Consulta
{
public:
    TPF_Consulta() = delete;

    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                        bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
                        bool pDestacarNegativado);
    static int Empresa(const QString &pWhere, bool pAddFiltro);
    static int Cliente(const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado,
                       const QString &pTitulo);
    static int Representante();
    static int Veiculo(const QString &pWhere);
    static int VeiculoReboque(const QString &pWhere);
    static int VeiculoTracao(const QString &pWhere);

    // Products, lots and barcodes (nothing chosen: 0 or an empty text).
    static int Produto(const QString &pWhere = QString());
    static int ProdutoSemStatus(const QString &pWhere = QString());
    static int ProdutoTrocasPreco(int pTabelaPrecoPadrao);
    static int ProdutoNroFabricante(const QString &pWhere = QString());
    static int ProdutoBalanca(const QString &pWhere = QString());
    static int ProdutoFornecedor(int pIDFornecedor);
    static int ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa);
    // The barcode of a supplier's product at or below its minimum stock.
    static QString ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa);
    static int ProdutoGradeItem(const QString &pWhere, int pIdGrade, TProdutoStatus pProdutoStatus);
    static int ProdutoIngrediente(const QString &pWhere = QString());
    static int ProdutoNroLote(int pEmpresaID, const QString &pWhere);
    // The lot number text.
    static QString ProdutoAllNroLotes(int pEmpresaID, int pProdutoID);
    // Products with price and stock. pTabelaPrecoId: the price table shown;
    // pEmpresaSaldo: the company whose balance counts (0 none); the stock
    // setting decides whether a balance is shown or filters the list, and
    // pCalculaEstoque does not change that. Nothing chosen: an empty text.
    static QString ProdutoCodigoBarra(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo = 0,
                                      bool pCalculaEstoque = false);
    static QString ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere = QString());
    // The product ID as text.
    static QString ProdutoPreco(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo = 0,
                                bool pCalculaEstoque = false);
    static QString ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere = QString());
    static QString ProdutoCodigoBarraTodosSimples(const QString &pWhere = QString());
    static QString ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere = QString());
    // The product ID as text.
    static QString ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere = QString());
    static int ProdutoRefeicao(const QString &pWhere = QString());
    static int ProdutoEKelvor(const QString &pWhere = QString());
    // Handed on to the common pickers of the same name.
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere = QString());
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere = QString());

    // Products with their balance per own company (one column each).
    static QString ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);
    static QString ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo);
    // The product ID as text.
    static QString ProdutoEmpresaEstoqueProdutoPreco(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);

    // By reference, alone or with the variant families (a family's
    // reference when a family is chosen).
    static QString ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo = 0,
                                     bool pCalculaEstoque = false);
    static QString ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo = 0,
                                             bool pCalculaEstoque = false);
    static QString ProdutoComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo = 0);
    // With references in use, only products that have one.
    static QString ProdutoReferenciaSemPreco(const QString &pWhere = QString());

    // Lists, kits, lots, classifications and suppliers.
    static int ProdutoListaImpressao(const QString &pWhere = QString());
    // The list ID as text.
    static QString ProdutoListaVenda(const QString &pTitulo = QString());
    static int ProdutoKit(const QString &pTitulo = QString());
    // "ID,0" for a kit, "ID,1" for a sales list.
    static QString ProdutoKitListaVenda(const QString &pTitulo = QString());
    // The lot number; lots with nothing left are not listed.
    static QString ProdutoNroLotes(int pEmpresaID, int pProdutoID);
    static int ProdutoColecao();
    // The laboratory's ABC Farma code.
    static int ProdutoLaboratorio(const QString &pTitulo = QString());
    static int ProdutoDepartamento();
    static int ProdutoFiscalReducaoST(const QString &pWhere = QString());
    static int ProdutoFiscalGrupo();
    static int FornecedorPorProduto(int pIDProduto);
    static int FornecedorTodos(const QString &pWhere = QString());
    // Discontinued: TExceptionRecursoNaoDisponivel.
    static int PrincipioAtivo();
    static QString DCB();

    // Orders. Pedido returns the chosen row's pCampoRetorno value: invalid
    // when nothing was chosen, 0 for a null value.
    static QVariant Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno,
                           bool pConsultaAutomatica, bool pExibeTipo);
    // The thin callers glue their condition and pWhere, which is empty or
    // begins with its own " and ".
    static int PedidoVenda(const QString &pWhere, bool pConsultaAutomatica);
    static int PedidoCompra(const QString &pWhere, const QString &pCampoRetorno);
    // pWhere carries the supplier id as text.
    static int PedidoCompraFornecedor(const QString &pWhere);
    static int PedidoEmissaoPropria(const QString &pWhere, bool pConsultaAutomatica);
    static int PedidoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                              const QString &pCampoRetorno);
    static int PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoNroFichaVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoAbertoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    static int PedidoAbertoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                        bool pNroFicha);
    static int PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // The chosen order's number as an integer; a number that is not one raises.
    static int PedidoComodato(const QString &pWhere);
    static int PedidoNotaFiscal(const QString &pWhere);
    static int PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const QString &pWhere);
    // "0" for a null number, empty when nothing was chosen.
    static QString PedidoVendaUltimoNroPedido(int pQtdePedido, const QString &pWhere);
    static int PedidoVendaUltimoIDPedido(int pQtdePedido, const QString &pWhere);
    static int UltimasFormasDePagamento(int pIDCliente);
    static int ItensDoPedido(int pPedidoId);
    // The chosen return's total, 0 when nothing was chosen.
    static double PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro);

    // ---- Order documents, finance records, order items and types, fiscal
    // codes and fiscal documents. Nothing chosen gives 0, an empty text or
    // an empty date unless a member says otherwise.

    // Whole orders. PedidoJuncao gives the chosen row's pCampoRetorno value,
    // the integer 0 when nothing is chosen.
    static QVariant PedidoJuncao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                 const QString &pCampoRetorno, bool pConsultaAutomatica);
    // Orders with the payment kinds of their register items; pFiltroPadrao
    // (not owned, may be null) presets the filter when filters are offered.
    static int PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                          TFiltroPadrao *pFiltroPadrao = nullptr);
    static int PedidoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                  TFiltroPadrao *pFiltroPadrao = nullptr);
    // Sales returns paid back at the till; the order number as an integer.
    static int PedidoNumeroPedido(const QString &pWhere, bool pFiltro);
    static int PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro);
    // Every sales return, paid back at the till or not.
    static int PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro, bool pTrocaSimples);
    // The pre-order's own order.
    static int PedidoEncomenda(const QString &pWhere, const QString &pTitulo = QString());
    // Agreement sales not yet invoiced.
    static int PedidoConvenio(const QString &pWhere = QString());
    // pWhere: the party's ID as text.
    static int PedidoRemessa(const QString &pWhere);
    static int preVenda(const QString &pWhere = QString());
    static int ListaCasamento(const QString &pWhere = QString(), const QString &pTitulo = QString());

    // Register shifts, cards, accounts, payment lines and cheques. A zero
    // number or an invalid date adds no condition.
    static int Caixa(int pEmpresaId, int pTerminalId, const QDate &pDataAbertura, const QDate &pDataFechamento);
    // Without a terminal, only numbered terminals; the period counts only
    // when both ends are given.
    static int CaixaQuillon(int pEmpresaId, int pTerminalId, const QDateTime &pDataAbertura,
                            const QDateTime &pDataFechamento);
    // pWhere goes after the card conditions and brings its own " and".
    static int Cartao(bool pFiltro, const QString &pWhere = QString());
    static int CadContas(TCad_CadContasTipo pTipo, const QString &pWhere = QString());
    // Cost centres list active items only.
    static int CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere = QString());
    // The item's composed code ("12.05").
    static QString CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere = QString());
    static int CentroCusto();
    static int Financeiro(const QString &pWhere = QString());
    static int FinanceiroAlt(const QString &pWhere = QString());
    static int ChequeEstornado();
    static int Cheques(const QString &pWhere = QString());

    // Inside and around an order. pWhere of PedidoItem follows the item
    // conditions on a line of its own and begins with its own "AND".
    static int PedidoItem(int pPedidoId, const QString &pWhere = QString(), bool pConsultaAutomatica = false);
    static int PedidoProduto(const QString &pWhere = QString());
    // The serial number's ID.
    static int ItensGarantiaVenda(int pPedidoId);
    static QDate PedidoEntregaDatas(int pPedidoID);
    // pEmpresa 0: the current company.
    static int PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoCompraPrecoEmLote(const QString &pWhere = QString());
    static int PedidoSituacao(const QString &pWhere = QString());
    static int TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // Order types of the given kinds (all kinds when none is given).
    static int TipoPedidoSelecao(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere,
                                 bool pConsultaAutomatica);
    static int PedidoFilaTipo();

    // Fiscal codes and tax records.
    static int BaseLegal(const QString &pWhere = QString());
    static int BaseLegalDescricao(const QString &pWhere = QString());
    static int SituacaoTributaria(const QString &pWhere = QString());
    static int ICMS(const QString &pWhere = QString());
    // The framework code itself, not the row's key.
    static int EnquadramentoIPI(const QString &pWhere = QString());
    static int ClassificacaoFiscalIpi(int pClassificacaoFiscalId);
    // Active CEST codes, those linked to the classification when one is given.
    static QString CEST(int pClassFiscal, const QString &pTitulo = QString());
    static QString SPED_0500();
    static int ListaServicoMunicipal();
    static int ListaServicoNacional();

    // Fiscal documents and devices.
    static int NotaFiscalItem(int pNotaID);
    // The dialog is asked to search in pTransaction.
    static int NotaItemCreditoSimples(const QString &pWhere, TAbsTransaction *pTransaction);
    static int RegistroC112Itens(const QString &pWhere, const QString &pCampoRetorno);
    // CF-e-SAT devices of the configured company (its own or shared with it).
    static int SatEquipamento(const QString &pWhere = QString());
    static int MfeEquipamento(const QString &pWhere = QString());
    // Every configuration: the table has no company to restrict by.
    static int FilaDocFiscalConfig(int pEmpresaID);
    // Products of the service kind.
    static int Servico(const QString &pWhere = QString());
    static int ObservacaoID(const QString &pWhere = QString());

    // Display handlers: each formats only its own field name(s).
    static void StatusPedidoGetText(TField &Sender, QString &Text, bool DisplayText);
    // "LKP_STATUS_ENCOMENDA": the pre-order status.
    static void StatusEncomendaGetText(TField &Sender, QString &Text, bool DisplayText);
    // "MODELO": the CF-e-SAT / MF-e device model.
    static void ModeloSatGetText(TField &Sender, QString &Text, bool DisplayText);
    static void OperacaoConversaoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoFaturaPrazoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoOperacaoFinanceiraGetText(TField &Sender, QString &Text, bool DisplayText);
};
