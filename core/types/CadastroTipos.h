#pragma once
// Kinds and states of person, seller and order rows as the lookups and the
// registry store them (ordinals are the stored values).

#include <QFlags>

enum class TCadastroTipo : int
{
    CadTp_Empresa = 0,
    CadTp_Cliente = 1,
    CadTp_Fornecedor = 2,
    CadTp_Representante = 3,
    CadTp_Funcionario = 4,
    CadTp_Transportadora = 5,
    CadTp_Contabilidade = 6,
};

// A set of roles (bit n is the role of ordinal n).
class TCadastroTipos
{
public:
    TCadastroTipos() = default;
    TCadastroTipos(std::initializer_list<TCadastroTipo> pTipos)
    {
        for (TCadastroTipo t : pTipos)
            FBits |= 1u << int(t);
    }
    bool Contem(TCadastroTipo pTipo) const { return FBits & (1u << int(pTipo)); }
    bool Vazio() const { return FBits == 0; }

private:
    unsigned FBits = 0;
};

enum class TCadastroStatus : int
{
    CadSt_Indefinido = 0,
    CadSt_Ativo = 1,
    CadSt_Inativo = 2,
};

enum class TVendedorTipo : int
{
    VendTp_Interno = 0,
    VendTp_Externo = 1,
};

enum class TPedidoStatus : int
{
    PedSt_Digitacao = 0,
    PedSt_Aberto = 1,
    PedSt_Baixado = 2,
    PedSt_Cancelado = 3,
    PedSt_Faturado = 4,
};

// The simple registries a new-record icon can create in the quick-entry form.
enum class TCadSimpTipoLkp : int
{
    TpLkp_RamoAtividade = 0,
    TpLkp_Regiao = 1,
    TpLkp_EmpresaGrupo = 2,
    TpLkp_Funcao = 3,
    TpLkp_Escola = 4,
    TpLkp_SerieEscolar = 5,
    TpLkp_ProdutoSubgrupo = 6,
    TpLkp_CentroCusto = 7,
    TpLkp_Operacao = 8,
    TpLkp_OperacaoCredito = 9,
    TpLkp_OperacaoDebito = 10,
    TpLkp_TipoPagamento = 11,
    TpLkp_PedidoSituacao = 12,
    TpLkp_GrupoFiscal = 13,
};
