#pragma once
// The general settings of a base (company-independent) and the holder of
// the general sections. Sections marked "loads on first read" run their
// handler the first time they are read; the others are filled only by the
// loader or by their parent's handler.

#include "core/config/TSysCfgAncestral.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <memory>

class TSysCfgConsignacao;
class TSysCfgEKelvor;
class TSysCfgGeralAutoAtendimento;
class TSysCfgGeralCompra;
class TSysCfgGeralDefault;
class TSysCfgGeralEncomenda;
class TSysCfgGeralFinanceiro;
class TSysCfgGeralFiscal;
class TSysCfgGeralModeloCodigoBarra;
class TSysCfgGeralVenda;
class TSysCfgMobile;
class TSysCfgModulos;
class TSysCfgOS;
class TSysCfgOrdemProducao;
class TSysCfgPonto;
class TSysCfgSistemaFlex;

// General settings of the base (company-independent) and the holder of the
// general sections.
class TSysCfgGeral : public TSysCfgAncestral
{
public:
    TSysCfgGeral();
    ~TSysCfgGeral() override;
    TSysCfgGeral(const TSysCfgGeral &) = delete;
    TSysCfgGeral &operator=(const TSysCfgGeral &) = delete;

    TControlaEmpresaPadrao ControleEmpresaPadrao{};
    bool MultiEmpresa = false;
    bool ChinesModulo = false;
    bool PermiteCnpjCpfDuplicado = false;
    bool ProdutoReferenciaUtiliza = false;
    bool DepartamentoUtiliza = false;
    bool ProdutoSimilarUtiliza = false;
    bool UtilizaFarmacia = false;
    bool UtilizaRestaurante = false;
    bool CopiaAutomaticoEndNF = false;
    int CIEmpresaID = 0;
    TTipoTrocaPDV TrocaCompleta{};
    bool HorarioVerao = false;
    bool ControlaPagamentoCadastro = false;
    bool CalculaEstoqueOS = false;
    int CheckListObrigatorioOS = 0;
    TDigitaCodigo DigitaCodigo{};
    TModeloEncomenda ModeloEncomenda{};
    bool DigitaCodigoDescricao = false;
    TPdv_CadCliente Pdv_CadCliente{};
    TProdutoGradeTipo ProdutoGradeTipo{};
    TProdutoGradeImagem GradeInsereImagemPor{};
    TProdutoGradeEKelvor GradeInsereeKelvorPor{};
    TProdutoGradePeso GradeInserePesoPor{};
    TProdutoGradeExibirEstoque GradeExibirEstoque{};
    TTypeDescontoAutomatico TipoDescontoAutomatico{};
    bool AjusteAutomatico = false;
    bool HabilitaQtde = false;
    TControleUsuario LoginTipoPadrao{};
    int ConsultaAutomaticaCNPJ = 0;
    TControlaItens ControleItens{};
    bool FidelidadeUtiliza = false;
    bool CodigoMenuUtiliza = false;
    TUtilizaAprovacaoCliente UtilizaAprovacaoCliente{};
    TAprovacaoClienteAutomaticaPDV AprovacaoAutomaticaClientePDV{};
    double PercentualDescontoAnual = 0;
    bool UtilizaTraducao = false;
    int ValidaGtin = 0; // ordinal of TGtinProdutoPrioridade
    int InsereDadosCCG = 0; // ordinal of TGtinProdutoIncluir

    TSysCfgMobile *Mobile(); // loads on first read
    TSysCfgOS *OS(); // loads on first read
    TSysCfgGeralDefault *CfgDefault();
    TSysCfgGeralFiscal *Fiscal(); // loads on first read
    TSysCfgGeralVenda *Venda(); // loads on first read
    TSysCfgGeralCompra *Compra(); // loads on first read
    TSysCfgGeralFinanceiro *Financeiro();
    TSysCfgGeralModeloCodigoBarra *ModeloCB(); // loads on first read
    TSysCfgEKelvor *EKelvor(); // loads on first read
    TSysCfgPonto *Ponto(); // loads on first read
    TSysCfgConsignacao *Consignacao(); // loads on first read
    TSysCfgGeralEncomenda *Encomenda(); // loads on first read
    TSysCfgOrdemProducao *OrdemProducao(); // loads on first read
    TSysCfgSistemaFlex *SistemaFlex(); // loads on first read
    TSysCfgModulos *Modulos(); // loads on first read
    TSysCfgGeralAutoAtendimento *AutoAtendimento(); // loads on first read

    // The kiosk configuration was edited: its next read loads it again.
    void RecarregarAutoAtendimento();

private:
    std::unique_ptr<TSysCfgMobile> FMobile;
    std::unique_ptr<TSysCfgOS> FOS;
    std::unique_ptr<TSysCfgGeralDefault> FCfgDefault;
    std::unique_ptr<TSysCfgGeralFiscal> FFiscal;
    std::unique_ptr<TSysCfgGeralVenda> FVenda;
    std::unique_ptr<TSysCfgGeralCompra> FCompra;
    std::unique_ptr<TSysCfgGeralFinanceiro> FFinanceiro;
    std::unique_ptr<TSysCfgGeralModeloCodigoBarra> FModeloCB;
    std::unique_ptr<TSysCfgEKelvor> FEKelvor;
    std::unique_ptr<TSysCfgPonto> FPonto;
    std::unique_ptr<TSysCfgConsignacao> FConsignacao;
    std::unique_ptr<TSysCfgGeralEncomenda> FEncomenda;
    std::unique_ptr<TSysCfgOrdemProducao> FOrdemProducao;
    std::unique_ptr<TSysCfgSistemaFlex> FSistemaFlex;
    std::unique_ptr<TSysCfgModulos> FModulos;
    std::unique_ptr<TSysCfgGeralAutoAtendimento> FAutoAtendimento;
};
