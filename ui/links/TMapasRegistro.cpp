#include "ui/links/TMapasRegistro.h"

#include "core/types/TPF_Versao.h"

#include <QHash>

quint8 TMapasRegistro::IndiceSistema(int pIDSistema)
{
    // The family has 66 members; only some carry a known system ID.
    for (int i = 0; i < 66; ++i) {
        const int codigo = TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo(i));
        if (codigo != 0 && codigo == pIDSistema)
            return quint8(i);
    }
    return 255;
}

QString TMapasRegistro::FormPorRefeicao(int pTipoRefeicao, bool pMassaEBorda)
{
    switch (pTipoRefeicao) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 9: return QStringLiteral("TfCad_ProdutoSimplificado");
    case 4: return QStringLiteral("TfCad_ProdutoIngrediente");
    case 7: return QStringLiteral("TfCad_ProdutoCortesia");
    case 10:
    case 11:
    case 13:
    case 14: return pMassaEBorda ? QStringLiteral("TfCad_ProdutoMassaEBorda") : QString();
    default: return {};
    }
}

QString TMapasRegistro::FormPorTipo(TRelDinamicoTipoLkp pTipo, const QString &pTexto, QVariant &pValorTipo)
{
    using R = TRelDinamicoTipoLkp;
    static const QHash<int, QString> fixos{
        {int(R::RelDinTpLkp_Apuracao), "TfMov_REPNApuracao"},
        {int(R::RelDinTpLkp_Bancos), "TfCad_Banco"},
        {int(R::RelDinTpLkp_CFOP), "TfCad_CFOp"},
        {int(R::RelDinTpLkp_Cliente), "TfCad_Cliente"},
        {int(R::RelDinTpLkp_EnderecoEntrega), "TfCad_Cliente"},
        {int(R::RelDinTpLkp_ContaCorrente), "TfCad_ContaCorrente"},
        {int(R::RelDinTpLkp_Departamento), "TfCad_Departamento"},
        {int(R::RelDinTpLkp_ECF), "TfCad_ECF"},
        {int(R::RelDinTpLkp_Empresa), "TfCad_Empresa"},
        {int(R::RelDinTpLkp_EmpresaGrupo), "TFCad_EmpresasGrupo"},
        {int(R::RelDinTpLkp_FCP), "TfCad_FCP"},
        {int(R::RelDinTpLkp_FaturaPrazo), "TfCad_FaturaPrazo"},
        {int(R::RelDinTpLkp_Fornecedor), "TfCad_Fornecedor"},
        {int(R::RelDinTpLkp_Funcao), "TfCad_Funcao"},
        {int(R::RelDinTpLkp_Funcionario), "TfCad_Funcionario"},
        {int(R::RelDinTpLkp_VendedorExterno), "TfCad_Funcionario"},
        {int(R::RelDinTpLkp_VendedorInterno), "TfCad_Funcionario"},
        {int(R::RelDinTpLkp_Vendedor), "TfCad_Funcionario"},
        {int(R::RelDinTpLkp_HorarioREP), "TfCad_REPNHorario"},
        {int(R::RelDinTpLkp_ICMS), "TfCad_ICMS"},
        {int(R::RelDinTpLkp_Laboratorio), "TfCad_Laboratorio"},
        {int(R::RelDinTpLkp_Moeda), "TfCad_Moeda"},
        {int(R::RelDinTpLkp_NotaFiscal), "TfMov_NotaFiscal"},
        {int(R::RelDinTpLkp_OperacaoFinanceira), "TfCad_OperacaoFinanceira"},
        {int(R::RelDinTpLkp_Operacao_ST), "TfCad_Operacao_ST"},
        {int(R::RelDinTpLkp_PedidoSituacao), "TfCad_PedidoSituacao"},
        {int(R::RelDinTpLkp_Produto), "TfCad_Produto"},
        {int(R::RelDinTpLkp_ProdutoCor), "TfCad_ProdutoCor"},
        {int(R::RelDinTpLkp_ProdutoEspecificacao), "TfCad_ProdutoEspecificacao"},
        {int(R::RelDinTpLkp_ProdutoFiscalGrupo), "TfCad_ProdutoFiscalGrupo"},
        {int(R::RelDinTpLkp_ProdutoGrade), "TfCad_ProdutoGrade"},
        {int(R::RelDinTpLkp_ProdutoGrupo), "TfCad_ProdutoGrupoSubGrupo"},
        {int(R::RelDinTpLkp_ProdutoSubgrupo), "TfCad_ProdutoGrupoSubGrupo"},
        {int(R::RelDinTpLkp_ProdutoMarca), "TfCad_ProdutoMarca"},
        {int(R::RelDinTpLkp_ProdutoTamanho), "TfCad_ProdutoTamanho"},
        {int(R::RelDinTpLkp_RamoAtividade), "TfCad_Ramo_Atividade"},
        {int(R::RelDinTpLkp_Regiao), "TfCad_Regiao"},
        {int(R::RelDinTpLkp_Servico), "TfCad_Servico"},
        {int(R::RelDinTpLkp_SituacaoTributaria), "TfCad_ReducaoICMSST"},
        {int(R::RelDinTpLkp_TabelaPreco), "TfCad_TabelaPreco"},
        {int(R::RelDinTpLkp_TipoPagamento), "TfCad_TipoPagamento"},
        {int(R::RelDinTpLkp_TipoPedido), "TfCfg_TipoPedido"},
        {int(R::RelDinTpLkp_Transportadora), "TfCad_Transportadora"},
        {int(R::RelDinTpLkp_Usuario), "TfCad_Usuario"},
        {int(R::RelDinTpLkp_ProdutoDepartamento), "TfCad_ProdutoDepartamento"},
        {int(R::RelDinTpLkp_GrupoVenda), "TfCad_GrupoVenda"},
        {int(R::RelDinTpLkp_PerfilUsuario), "TfCad_UsuarioPerfil"},
        {int(R::RelDinTpLkp_PedidoCompra), "TfMov_CompraPedido"},
        {int(R::RelDinTpLkp_PedidoCompraNroPed), "TfMov_CompraPedido"},
        {int(R::RelDinTpLkp_CEST), "TfCad_CEST"},
        {int(R::RelDinTpLkp_SATEquipamento), "TfCad_SatEquipamento"},
        {int(R::RelDinTpLkp_Escola), "TfCad_Escola"},
        {int(R::RelDinTpLkp_SerieEscolar), "TfCad_Serie"},
        {int(R::RelDinTpLkp_ProdutoGradeDinamica), "TfCad_ProdutoGradeDinamico"},
        {int(R::RelDinTpLkp_LayoutEtiqueta), "TfCad_LayOutEtiqueta"},
        {int(R::RelDinTpLkp_LayoutEtiquetaNFE), "TfCad_LayOutEtiquetaNFE"},
        {int(R::RelDinTpLkp_Balanca), "TfCad_BalancaEletronica"},
        {int(R::RelDinTpLkp_ProdutoLista), "TfMov_ListaVenda"},
        {int(R::RelDinTpLkp_ProdutoListaEscolar), "TfMov_ListaEscolar"},
        {int(R::RelDinTpLkp_BoletoConfiguracoes), "TfCad_ContaCorrenteBoleto"},
        {int(R::RelDinTpLkp_PedidoPromocao), "TfCad_PedidoPromocao"},
        {int(R::RelDinTpLkp_Cheque), "TfMov_ChequeRecebido"},
        {int(R::RelDinTpLkp_EstoqueGrupo), "TfCad_CadastroGrupoEstoque"},
        {int(R::RelDinTpLkp_Representante), "TfCad_Vendedor"},
        {int(R::RelDinTpLkp_Motivo), "TfCad_ClienteStatusMotivo"},
        {int(R::RelDinTpLkp_Email), "TfCad_Email"},
        {int(R::RelDinTpLkp_SubRegiao), "TfCad_SubRegiao"},
        {int(R::RelDinTpLkp_SubRegiaoNivel3), "TfCad_SubRegiao"},
        {int(R::RelDinTpLkp_Contabilidade), "TfCad_Contabilidade"},
        {int(R::RelDinTpLkp_MacroRegiao), "TfCad_MacroRegiao"},
        {int(R::RelDinTpLkp_REPMobile), "TfCad_REPMobile"},
        {int(R::RelDinTpLkp_REP), "TfCad_REP"},
        {int(R::RelDinTpLkp_REPJustificativaCategoria), "TfCad_JustificativaCategoria"},
        {int(R::RelDinTpLkp_PedidoVenda), "TfMov_VendaPedido"},
        {int(R::RelDinTpLkp_CentroCusto), "TfCad_CentroCusto"},
        {int(R::RelDinTpLkp_CentroCustoItem), "TfCad_CentroCusto"},
        {int(R::RelDinTpLkp_ClassificacaoFiscal), "TfCad_ClassificacaoFiscal"},
        {int(R::RelDinTpLkp_ClassificacaoFiscalID), "TfCad_ClassificacaoFiscal"},
    };
    const auto it = fixos.constFind(int(pTipo));
    if (it == fixos.constEnd())
        return {};
    switch (pTipo) {
    case R::RelDinTpLkp_EnderecoEntrega:
    case R::RelDinTpLkp_ProdutoGrupo:
    case R::RelDinTpLkp_PedidoCompraNroPed:
    case R::RelDinTpLkp_SubRegiao: pValorTipo = 0; break;
    case R::RelDinTpLkp_CentroCustoItem: pValorTipo = pTexto; break;
    case R::RelDinTpLkp_ClassificacaoFiscalID: pValorTipo = 1; break;
    default: break;
    }
    return it.value();
}
