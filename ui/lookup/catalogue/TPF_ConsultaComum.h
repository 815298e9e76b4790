#pragma once
// The common lookups of persons, companies and staff, and what the catalogue
// members share: the role conditions of a role set, the result conversions,
// the display handlers and the row highlights. Each member builds one
// definition, runs it and turns the chosen row into a plain value: 0 or an
// empty text when nothing was chosen. The callers are the screens of the
// registry, sales, finance and fiscal areas.

#include "core/types/CadastroTipos.h"
#include "core/types/FinanceiroTipos.h"
#include "core/types/FiscalTipos.h"
#include "platform/dataset/TField.h"
#include "ui/lookup/uT_Consulta.h"

#include <QColor>
#include <QVariant>

#include <functional>
#include <memory>

class TAbsTransaction;

// The Google account integration the e-mail lookup synchronises through.
// It is an outside web service this program does not reach: the only
// implementation here is a stand-in (TPF_ConsultaComum::Google()) that
// reports every user as not linked, so the lookup lists the registry's
// addresses only. A real one is installed through Google().
class IGoogleContatos
{
public:
    virtual ~IGoogleContatos() = default;
    virtual bool UsuarioVinculado(int pUsuarioId) = 0;
    virtual void Autenticar(int pUsuarioId) = 0;
    virtual void SetExibirProgress(bool pExibir) = 0;
    virtual void SincronizarContatos() = 0;
};

class TPF_ConsultaComum
{
public:
    TPF_ConsultaComum() = delete;

    static int Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                        bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
                        bool pDestacarNegativado);
    static int Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int Empresa();
    static int Cliente();
    // pTipoVendedor 255: any kind; pEmpresa 0: any company.
    static int Vendedor(int pTipoVendedor, int pEmpresa);
    static int VendedorInterno(int pTipoVendedor);
    static int VendedorExterno(int pTipoVendedor);
    static int Contabilista();
    static int FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                        bool pConsultaAutomatica);
    static int FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    static int FuncionarioBancoHoras(const QString &pWhere);
    static QString CadastroEMail(const QString &pWhere);
    static int EmpresasGrupo();
    static int VendaGrupo();
    static int Departamento();
    static int Funcao();
    static int HorarioREP();
    static int RelogioREP();
    static int UsuarioREP(const QString &pWhere);
    static int HExtraREP();
    static int ClienteCredito();

    // Products without prices. The barcode and reference pickers give "0"
    // when nothing (or a row without a value) is chosen; the supplier one
    // takes the supplier's ID as text.
    static QString ProdutoCodigoBarraSemPreco(const QString &pWhere);
    static QString ProdutoReferenciaSemPreco(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere);
    static QString ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere);
    static int ProdutoFiscalGrupo();

    // ---- shared by the catalogue
    // The role condition of a set over the given roles (see the .cpp).
    static QString CondicaoPapeis(const TCadastroTipos &pTipos, bool pComFornecedor);
    static int CadastroPorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos, const QString &pWhere);
    static int FuncionarioContabilidadePorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos);
    // The caller's text followed by a fixed fragment; one blank goes between
    // them when the caller's text ends in neither a blank nor ")".
    static QString JuntaFragmento(const QString &pWhere, const QString &pFragmento);
    static int ParaInteiro(const QVariant &pValor);
    static QString ParaTexto(const QVariant &pValor);

    // A cell-drawing closure: rows whose marker column holds pValor are
    // painted pCor (pCorSelecionada when selected); text is black.
    static TDBGridDrawColumnCell DestaqueLinha(const QString &pMarcador, const QString &pValor, const QColor &pCor,
                                               const QColor &pCorSelecionada);
    static TDBGridDrawColumnCell DestaqueNegativado();
    static TDBGridDrawColumnCell DestaqueProdutoPrincipal();
    static TDBGridDrawColumnCell DestaqueEmailGoogle();
    // "LKP_MODELO": the fiscal document model's code of the stored ordinal;
    // "INDEFINIDO" when null. Other fields are left alone.
    static void ModeloDocumentoGetText(TField &Sender, QString &Text, bool DisplayText);

    // The integration of the e-mail lookup and the current user's ID;
    // replaceable. The stand-in reports every user as not linked.
    static std::shared_ptr<IGoogleContatos> &Google();
    static std::function<int()> &UsuarioAtual();

    // The debtor statement of Cadastro.
    static QString SQLNegativado();
    static QString SQLCadastroEMail();
    static QString SQLClienteCredito();

    // ---- stock, fiscal codes, finance, addresses and system (nothing
    // chosen: 0, an empty text or, for the Variant member, an invalid value)

    // Stock and price.
    static QString ProdutoIDSemPreco(const QString &pWhere);
    static int ProdutoServicoGrupo(const QString &pWhere = QString());
    static int ProdutoLote(const QString &pWhere = QString());
    // The group's description; its main product's rows are highlighted.
    static QString EstoqueUnificado(int pCod);
    static QString EmpresaUnificada(int pCod);
    static int PedidoPromocao(const QString &pWhere = QString());
    static int HistoricoLotePreco(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static int HistoricoLotePrecoTabelas(const QString &pWhere = QString(), const QString &pTitulo = QString());
    static int BaseOrigem();

    // Fiscal codes and documents.
    static QString CNAE(const QString &pWhere = QString());
    static int ClassificacaoFiscal(const QString &pWhere = QString());
    // The NCM code; "0" when nothing or an empty code is chosen.
    static QString ClassificacaoFiscalResultClass(TNCM_Status pStatus);
    // ESC (none applies) gives 0.
    static int ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere = QString());
    // The observation's ID as text.
    static QString ObservacaoFiscal();
    static int NotaFiscalItem(const QString &pWhere);
    static QVariant NotaFiscalVariant(const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                                      bool pExibeTipo);
    static int NotaFiscal(const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                          bool pExibeTipo);
    static int NotaFiscalCopia(const QString &pWhere, const QString &pCampoRetorno);
    static int TipoServico();
    // The item code as a whole number (a code that is not one raises).
    static int ListaServico();

    // Finance, addresses and system.
    // Only active accounts; pImprimeBoleto changes nothing.
    static int ContaCorrente(int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto, bool pStatus,
                             bool pPix);
    static int ConfigPix(const QString &pWhere = QString());
    static int ConfiguracaoPix(int pContaCorrente);
    static int TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica);
    static int Documento(const QString &pWhere = QString());
    static int EMail();
    static int LayOut(TLayOutTipo pTipo);
    static int LayOut(const QString &pWhere);
    // The IBGE code.
    static int Municipios(const QString &pWhere = QString(), bool pConsultaAutomatica = false,
                          const QString &pOrder = QString());
    static int Paises(const QString &pWhere = QString());
    // Searches the postal-code database in a transaction of its own.
    static QString CEP(const QString &pWhere = QString());
};

