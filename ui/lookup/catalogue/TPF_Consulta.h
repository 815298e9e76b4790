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
#include <functional>

class TAbsTransaction;
class TFiltroPadrao;
enum class TProdutoStatus : int;
enum class TTipoReplicacao : int;
enum class TVendedorTipo : int;
enum class TEnderecoTipo : std::uint8_t;
enum class TTipoPedidoTipo : int;
enum class TCtaCorrenteTipo : int;
enum class TContaOrigem : int;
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

    // ---- Registry places and classifications, users and staff, stored
    // layouts and reports, kitchen printers and the time clock. Nothing
    // chosen: 0 or an empty text. Cidade, Estado and OS_Classificacao take a
    // where text that no caller fills and apply none.
    static int RegiaoMacro(const QString &pWhere);
    static int RegiaoMicro(const QString &pWhere);
    static int RegiaoSubMicro(const QString &pWhere);
    static int Regiao();
    // Active delivery regions only, whatever pWhere holds.
    static int RegiaoEntrega(const QString &pWhere);
    // The UF.
    static QString Estado(const QString &pWhere);
    // The IBGE city code; pCation is the dialog's caption.
    static int Cidade(const QString &pWhere, const QString &pCation);
    static int RamoAtividade();
    static int ClassificacaoCliente();
    // Active groups of companies.
    static int EmpresaGrupo(const QString &pWhere, bool pAddFiltro);
    static int EmpresaGrupoKelvor(const QString &pWhere, TAbsTransaction *pTransaction);
    // The vehicle row of a carrier's plate.
    static int TransportadoraPlaca(const QString &pWhere);
    static int CadastroSiteEcommerce(const QString &pWhere);
    // The optional field's UUID.
    static QString CampoAdicionalOpcional();
    static int Serie(const QString &pWhere);
    static int OS_Classificacao(const QString &pWhere);
    static int EstoqueDepartamento();
    static int FTP();

    // Users (SYS_USUARIO keys) and staff; UsuarioSuporte returns the
    // employee's CADASTRO key. Staff lookups list active users only.
    static int Usuario(const QString &pWhere);
    static int UsuarioFuncao(const QString &pWhere);
    static int UsuarioFuncionario(const QString &pWhere);
    static int UsuarioProgramador(const QString &pWhere);
    static int UsuarioSuporte(const QString &pWhere);
    static int UsuarioTester(const QString &pWhere);
    static int PerfilUsuario(const QString &pWhere);
    static int ServidorReplicador(TTipoReplicacao pTpReplicacao);
    static int ScriptsParaClientes(const QString &pWhere, TAbsTransaction *pTransaction);
    static int Sistema();
    // Discontinued: TExceptionRecursoNaoDisponivel before any dialog.
    static int ClasseTerapeuta();
    static int Laboratorio();

    // Stored layouts and reports, in the caller's transaction when given.
    static int LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction);
    static int LayoutHTML(const QString &pWhere, TAbsTransaction *pTransaction);
    static int RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction);
    static int ImpressoraCozinha();
    static int ImpressoraCozinhaConfig();
    // The printer's CAMINHO.
    static QString ImpressoraCozinhaString();
    // The schedule's Codigo; pAtivos leaves out status 1 as well as 2.
    static int HorarioREP(bool pAtivos);
    static int RelogioREP(int pFK_Empresa, bool pIsFuncionario);
    static int REPMobile();
    // A CADASTRO key.
    static int UsuarioREP(const QString &pWhere);
    static int HExtraREP();
    static int Justificativa();
    static int JustificativaCategoriaREPN();
    // The CID code itself.
    static QString CID();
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
    // The active 8-digit NCM classifications: the row's key, or its code
    // ("0" when nothing is chosen).
    static int ClassificacaoFiscal(const QString &pWhere = QString());
    static QString ClassificacaoFiscalResultClass();
    static int ClassificacaoFiscalIpi(int pClassificacaoFiscalId);
    // Active CEST codes, those linked to the classification when one is given.
    static QString CEST(int pClassFiscal, const QString &pTitulo = QString());
    static QString SPED_0500();
    static int ListaServicoMunicipal();
    static int ListaServicoNacional();

    // Fiscal documents and devices. An invoice by its number or its key.
    static int NotaFiscal(const QString &pWhere = QString());
    static int NotaFiscalID(const QString &pWhere = QString(), bool pConsultaAutomatica = false);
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
    // Stored observation texts (nothing chosen: an empty text).
    // pConsultaAutomatico: list them as soon as the dialog opens.
    static QString Observacao(const QString &pWhere, bool pConsultaAutomatico);

    // Display handlers: each formats only its own field name(s).
    static void StatusPedidoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void OperacaoConversaoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoFaturaPrazoGetText(TField &Sender, QString &Text, bool DisplayText);
    static void TipoOperacaoFinanceiraGetText(TField &Sender, QString &Text, bool DisplayText);

    // ---- attributes, persons by role, finance, stock, fiscal movement,
    // devices, freight and service orders (nothing chosen: 0, an empty text
    // or, for the Variant members, an invalid value)

    // Product attributes and classifications.
    static int ProdutoUnidade();
    static QString ProdutoUnidadeSigla();
    static int ProdutoUnidadeConversaoSigla(int pProdutoId);
    static int ProdutoMarca(const QString &pTitulo = QString());
    static int ProdutoCor(const QString &pTitulo = QString(), const QString &pWhere = QString());
    static int ProdutoTamanho(const QString &pTitulo = QString());
    static int Especificacoes(const QString &pTitulo = QString(), const QString &pWhere = QString());
    static int ProdutoGrade(const QString &pWhere = QString());
    static int ProdutoGradeTemplate();
    static int ProdutoGrupo(const QString &pWhere = QString());
    // With departments in use (general setting) their columns come first
    // and the description search also finds a department's name.
    static int ProdutoSubgrupo(const QString &pWhere = QString());
    // "0" for a chosen row without a value.
    static QString ProdutoSetor();
    static QString ProdutoSetorSigla();
    static int DptoEstoqueCompra();
    static int Escola(const QString &pWhere = QString(), const QString &pTitulo = QString());
    // pShowTotal changes nothing.
    static int EscolaLista(const QString &pWhere = QString(), bool pShowTotal = false,
                           const QString &pTitulo = QString());

    // Persons by role or context, and their addresses.
    static int Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa);
    static int VendedorInterno();
    static int VendedorExterno();
    // The pFieldResult value of the chosen seller with a user account;
    // 0 for a null value, invalid when nothing was chosen.
    static QVariant VendedorComLogin(int pEmpresa, const QString &pFieldResult);
    static int Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static int Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    static int Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // pAtivo false: the inactive suppliers.
    static int Fornecedor(const QString &pWhere, bool pAtivo = true);
    static int FornecedorExterno(const QString &pWhere = QString());
    static int Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction = nullptr);
    static int EmpresaConveniada();
    static int Funcionario(const QString &pWhere = QString());
    static int Tecnico(const QString &pWhere = QString());
    static int ClienteFornecedor(const QString &pWhere = QString());
    static int ClientePorContabilista(int pContabilista);
    static int ClientePorEndereco(const QString &pWhere, bool pConsultaAutomatica);
    static int ClientePorEnderecoMod2(const QString &pWhere, bool pConsultaAutomatica);
    // The chosen address's ID.
    static int EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd);
    static int EnderecoEntrega(int pIdCliente);
    static int Funcao();
    static int StatusCliente();

    // Order types, delivery, stock groups, production and the monthly
    // fiscal movement of a product.
    static int TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // The order types of the given kinds (all when none), without filters.
    static int TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    static int TipoEntrega(const QString &pWhere = QString());
    // The chosen group.
    static int GrupoEstoque(const QString &pWhere = QString());
    // pWhere carries a supplier's ID as text; returns the reference.
    static QString ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere = QString());
    static int Marca(const QString &pTitulo = QString());
    static int MetaDescricao();
    static int Setor();
    // The kit of the chosen material.
    static int MateriaPrima(const QString &pWhere);
    static int MPGrupoBases(const QString &pWhere = QString());
    static int Apuracao(const QString &pWhere = QString());
    // pFieldResult empty: the row's ID.
    static int CodigoCombustivelANP(const QString &pFieldResult = QString());
    static int Montadora(const QString &pWhere = QString());
    // The ID of the chosen invoice or order; pEmpresaID restricts nothing.
    static int MovimentacaoFiscalProdutoComercioMensal(int pEmpresaID, int pProdutoID, int pMes, int pAno);
    static int MovimentacaoFiscalProdutoIndustriaMensal(int pEmpresaID, int pProdutoID, int pMes, int pAno);

    // Finance and price tables.
    static int TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo);
    static int FaturaPrazo(bool pFiltro, const QString &pWhere);
    static int FaturaPrazo(const QString &pWhere = QString());
    static int ContaCorrente(const QString &pWhere = QString());
    static int ContaCorrente(TCtaCorrenteTipo pTipo);
    static int ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere = QString());
    static int Conta(TContaOrigem pContaOrigem, const QString &pWhere = QString());
    static int ContaGeral(const QString &pWhere = QString());
    static int ContaTEF(const QString &pWhere = QString());
    static int OperacaoFinanceira(const QString &pWhere = QString());
    static int Bancos();
    static int Moeda();
    static QString CodigoCredenciadora();
    static int Credenciadora(const QString &pWhere = QString());
    static int TabelaPreco(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static int TabelaPrecoSemFiltro(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static int HistoricoLotePreco(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static int HistoricoLotePrecoTabelas(const QString &pWhere = QString(), const QString &pTitulo = QString());
    // The chosen version's pResult value, as the dialog gave it.
    static QVariant RepositorioParametro(const QString &pWhere, const QString &pResult);

    // Stock and price.
    static int Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    static int Vasilhame(const QString &pWhere = QString());
    static int ValePresente(const QString &pWhere = QString());
    // Opens nothing: 0.
    static int ValePresenteLote(const QString &pWhere = QString());

    // Fiscal codes.
    static int FCP(const QString &pWhere = QString());
    static int RTCListaServicoNacional();
    // The valid codes of today (the clock below); a CST or cClassTrib
    // narrows them.
    static QString RTC_cClassTrib(const QString &pCST = QString());
    static QString RTC_CST(const QString &pCClassTrib = QString());
    static std::function<QDate()> &Hoje();
    static int CFOP();
    static QString CFOP_Codigo(const QString &pWhere = QString());
    // Never the operation 0; with pInnerBaseLegal only operations reached
    // from an NCM classification through a legal basis.
    static int Operacao_ST(const QString &pWhere = QString(), bool pInnerBaseLegal = false);
    static int OperacaoBaseLegal(const QString &pWhere = QString());

    // Freight, registry, agenda and service orders.
    static int ParametrosFreteServico(const QString &pWhere = QString());
    static int ParametrosFreteTransp(const QString &pWhere = QString());
    static int Departamento(const QString &pWhere = QString());
    static int AgendaCategoria(const QString &pWhere = QString(), bool pAddFiltro = true);
    static int OS_Situacao(const QString &pWhere = QString());

    // Devices, terminals, tables and messaging.
    static int BalancaEletronica();
    static int MaquinaPOS(const QString &pWhere = QString());
    static int Mesa(const QString &pWhere = QString());
    static int Terminal();
    // The terminal number.
    static int TerminalNumero(const QString &pWhere = QString());
    static int ConfiguracaoTokenMobile(const QString &pWhere = QString());
    static int ConfiguracaoWhatsApp(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static int TemplateEmail(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);
    static int TemplateWhatsApp(const QString &pWhere = QString(), TAbsTransaction *pTransaction = nullptr);

    static void TipoEntregaGetText(TField &Sender, QString &Text, bool DisplayText);
    static void StatusEncomendaGetText(TField &Sender, QString &Text, bool DisplayText);
    static void OrigemContaGetText(TField &Sender, QString &Text, bool DisplayText);
    static void ModeloSatGetText(TField &Sender, QString &Text, bool DisplayText);
};

