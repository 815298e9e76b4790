#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

#include "ui/lookup/TConsultaGenerica.h"

void TConsultaRegistroSimples::CodigoDescricao(TConsultaGenerica &c, const QString &pPrefixo, int pLargura, bool pFiltros)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pLargura);
    if (pFiltros)
        FiltrosDescricaoCodigo(c, pPrefixo);
}

void TConsultaRegistroSimples::FiltrosDescricaoCodigo(TConsultaGenerica &c, const QString &pPrefixo)
{
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pPrefixo + QStringLiteral("DESCRICAO"),
                TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pPrefixo + QStringLiteral("ID"),
                TFiltroTipo::TpFltr_Inteiro);
}

void TConsultaRegistroSimples::Legenda(TField &Sender, QString &Text, const QString &pCampo, const QStringList &pLegendas)
{
    if (Sender.FieldName().compare(pCampo, Qt::CaseInsensitive) != 0)
        return;
    const int v = Sender.IsNull() ? -1 : Sender.AsInteger();
    Text = v >= 0 && v < pLegendas.size() ? pLegendas.at(v) : QStringLiteral("INDEFINIDO");
}
