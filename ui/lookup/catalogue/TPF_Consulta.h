#pragma once
// The large lookup catalogue: the person members delegate to the common
// ones; the display handlers format coded columns of the result grids.

#include "platform/dataset/TField.h"

#include <QString>
#include <QVariant>

class TAbsTransaction;
enum class TProdutoStatus : int;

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

    // Stored observation texts (nothing chosen: an empty text).
    // pConsultaAutomatico: list them as soon as the dialog opens.
    static QString Observacao(const QString &pWhere, bool pConsultaAutomatico);

    // Display handlers: each formats only its own field name(s).
    static void StatusPedidoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void OperacaoConversaoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoFaturaPrazoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoOperacaoFinanceiraGetText(TField &Sender, QString &Text, bool DisplayText);
};
