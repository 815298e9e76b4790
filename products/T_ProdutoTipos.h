#pragma once
// The captions of the product's coded columns. A code is the caption's
// position in its list.

#include <QStringList>

namespace ProdutoTipos {

// TIPO (TProdutoTipo).
enum TProdutoTipo : int
{
    PrTp_Revenda = 0,
    PrTp_Servico = 1,
    PrTp_Consumo = 2,
    PrTp_Acabado = 6,
    PrTp_RevendaGrade = 14,
    PrTp_AcabadoGrade = 16,
};

// TIPO_REFEICAO 7: a courtesy meal.
inline constexpr int TpRf_Cortesia = 7;
// VALIDADE_TIPO 2: no validity.
inline constexpr int ValidadeIndeterminada = 2;
// IND_ESCALA_TIPO 1: not produced at relevant scale.
inline constexpr int NtIndEsc_ProduzidoEscalaNAORelevante = 1;
// Kind of the product list that holds a product's container.
inline constexpr int PrLstImp_Vasilhame = 7;

const QStringList &ProdutoTipo();
const QStringList &TipoRefeicao();
const QStringList &ProdutoStatus();
const QStringList &SiteMercadoStatus();
const QStringList &ValidadeTipo();
const QStringList &ProducaoStatus();
const QStringList &IndicadorEscala();
const QStringList &FatorConversaoTipo();

// The caption list of an enumerated column, nullptr for any other column.
const QStringList *LegendasDoCampo(const QString &pCampo);

} // namespace ProdutoTipos
