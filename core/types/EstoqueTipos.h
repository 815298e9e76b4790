#pragma once
// The product enumerations stored by ordinal in PRODUTO; append only.

enum class TProdutoStatus : int
{
    PrSt_Ativo = 0,
    PrSt_Inativo = 1,
};

// The kind of product (PRODUTO.TIPO).
enum class TProdutoTipo : int
{
    PrTp_Revenda = 0,
    PrTp_Servico = 1,
    PrTp_Consumo = 2,
    PrTp_MateriaPrima = 3,
    PrTp_Embalagem = 4,
    PrTp_EmProcesso = 5,
    PrTp_Acabado = 6,
    PrTp_SubProduto = 7,
    PrTp_Intermediario = 8,
    PrTp_AtivoImobilizado = 9,
    PrTp_OutrosInsumos = 10,
    PrTp_DocumentoRegular = 11,
    PrTp_RevendaMedicamento = 12,
    PrTp_RevendaRefeicao = 13,
    PrTp_RevendaGrade = 14,
    PrTp_RefeicaoIngredientes = 15,
    PrTp_AcabadoGrade = 16,
    PrTp_RevendaValePresente = 17,
};
