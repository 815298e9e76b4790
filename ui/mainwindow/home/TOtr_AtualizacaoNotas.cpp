#include "ui/mainwindow/home/TOtr_AtualizacaoNotas.h"

namespace {

// Invoice status "printed", own issue, and the models that need a key.
constexpr int kNotaImpressa = 1;
constexpr int kEmissaoPropria = 0;
constexpr int kContingenciaNaoEnviada = 1;
constexpr int kEmissaoNormal = 0;

} // namespace

QString TOtr_AtualizacaoNotasContingencia::RetornaSQL() const
{
    return QStringLiteral("SELECT COUNT(*) AS TOTAL FROM NOTA_FISCAL WHERE NFE_FORMA_EMISSAO <> %1 "
                          "AND NFE_FORMA_EMISSAO_STATUS = %2")
        .arg(kEmissaoNormal)
        .arg(kContingenciaNaoEnviada);
}

QString TOtr_AtualizacaoNotasNaoConfirmadas::RetornaSQL() const
{
    return QStringLiteral("SELECT COUNT(*) AS TOTAL FROM NOTA_FISCAL NF WHERE NF.STATUS = %1 AND NF.EMISSAO_TIPO = %2 "
                          "AND NF.MODELO_DOC_FISCAL IN (0, 24, 33, 32) "
                          "AND NOT EXISTS (SELECT 1 FROM NOTA_FISCAL_NFE NFE WHERE NFE.FK_NOTA_FISCAL = NF.ID)")
        .arg(kNotaImpressa)
        .arg(kEmissaoPropria);
}
