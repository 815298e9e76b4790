#include "products/T_ProdutoTipos.h"

#include <QHash>

namespace ProdutoTipos {

const QStringList &ProdutoTipo()
{
    static const QStringList l{
        QStringLiteral("00 - Mercadoria para Revenda"),
        QStringLiteral("09 - Serviço"),
        QStringLiteral("07 - Material de Uso e Consumo"),
        QStringLiteral("01 - Matéria Prima"),
        QStringLiteral("02 - Embalagem"),
        QStringLiteral("03 - Produto em Processo"),
        QStringLiteral("04 - Produto Acabado"),
        QStringLiteral("05 - Sub Produto"),
        QStringLiteral("06 - Produto Intermediário"),
        QStringLiteral("08 - Ativo Imobilizado"),
        QStringLiteral("10 - Outros Insumos"),
        QStringLiteral("99 - Documento Regular"),
        QStringLiteral("00 - Mercadoria para Revenda - Medicamentos"),
        QStringLiteral("00 - Mercadoria para Revenda - Refeição"),
        QStringLiteral("00 - Mercadoria para Revenda - Grade"),
        QStringLiteral("01 - Materia Prima - Ingredientes"),
        QStringLiteral("04 - Produto Acabado - Grade"),
        QStringLiteral("00 - Mercadoria para Revenda - Vale Presente"),
    };
    return l;
}

const QStringList &TipoRefeicao()
{
    static const QStringList l{
        QStringLiteral("Outros"),        QStringLiteral("Refeição"),      QStringLiteral("Bebida"),
        QStringLiteral("Sobremesa"),     QStringLiteral("Ingredientes"),  QStringLiteral("Pizza Salgada"),
        QStringLiteral("Porções"),       QStringLiteral("Cortesia"),      QStringLiteral("Combo"),
        QStringLiteral("Montagem de Refeição"), QStringLiteral("Massa Salgada"), QStringLiteral("Borda Salgada"),
        QStringLiteral("Pizza Doce"),    QStringLiteral("Massa Doce"),    QStringLiteral("Borda Doce"),
    };
    return l;
}

const QStringList &ProdutoStatus()
{
    static const QStringList l{QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return l;
}

const QStringList &SiteMercadoStatus()
{
    static const QStringList l{QStringLiteral("Inativo"), QStringLiteral("Ativo"), QStringLiteral("Não Enviar")};
    return l;
}

const QStringList &ValidadeTipo()
{
    static const QStringList l{QStringLiteral("Garantia"), QStringLiteral("Validade"),
                               QStringLiteral("Indeterminada")};
    return l;
}

const QStringList &ProducaoStatus()
{
    static const QStringList l{QStringLiteral("Em Produção/Revenda"), QStringLiteral("Descontinuado")};
    return l;
}

const QStringList &IndicadorEscala()
{
    static const QStringList l{QStringLiteral("S- Produzido em Escala Relevante"),
                               QStringLiteral("N- Produzido em Escala NÃO Relevante")};
    return l;
}

const QStringList &FatorConversaoTipo()
{
    static const QStringList l{QStringLiteral("*"), QStringLiteral("/")};
    return l;
}

const QStringList *LegendasDoCampo(const QString &pCampo)
{
    static const QHash<QString, const QStringList &(*)()> listas{
        {QStringLiteral("TIPO"), &ProdutoTipo},
        {QStringLiteral("TIPO_REFEICAO"), &TipoRefeicao},
        {QStringLiteral("STATUS"), &ProdutoStatus},
        {QStringLiteral("STATUS_MOBILE"), &ProdutoStatus},
        {QStringLiteral("SITEMERCADO_STATUS"), &SiteMercadoStatus},
        {QStringLiteral("VALIDADE_TIPO"), &ValidadeTipo},
        {QStringLiteral("PRODUCAO_STATUS"), &ProducaoStatus},
        {QStringLiteral("IND_ESCALA_TIPO"), &IndicadorEscala},
        {QStringLiteral("FATOR_CONVERSAO_TIPO"), &FatorConversaoTipo},
    };
    auto it = listas.constFind(pCampo.toUpper());
    return it == listas.constEnd() ? nullptr : &it.value()();
}

} // namespace ProdutoTipos
