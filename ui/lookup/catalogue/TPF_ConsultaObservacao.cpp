// The lookup of stored observation texts: the memo search picks one of the
// standard observations of the memo's kind and writes its text.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/uT_Consulta.h"

QString TPF_Consulta::Observacao(const QString &pWhere, bool pConsultaAutomatico)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Observações");
    c.vDefinicao.SQLSelect = QStringLiteral("select * from OBSERVACAO Obs");
    c.vDefinicao.SQLFiltro = pWhere;
    c.vDefinicao.SQLOrdem = QStringLiteral("OBS.ID");
    c.vDefinicao.FieldResult = QStringLiteral("DESCRICAO");
    c.ConsultaAutomatico = pConsultaAutomatico;
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OBS.DESCRICAO"),
                TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OBS.ID"), TFiltroTipo::TpFltr_Inteiro);
    const QVariant r = c.Execute();
    return r.isValid() && !r.isNull() ? r.toString() : QString();
}
