#include "access/forms/TConsultasAcesso.h"

#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

namespace {

int Consultar(const QString &pCaption, const QString &pSelect, const QString &pWhere, const QString &pCampo,
              const QString &pTitulo)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pCaption;
    c.vDefinicao.SQLSelect = pSelect;
    c.vDefinicao.SQLFiltro = pWhere;
    c.vDefinicao.SQLOrdem = pCampo;
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(pTitulo, pCampo, 300);
    c.AddFiltro(pTitulo, pCampo, pCampo, TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Inteiro);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

} // namespace

TConsultasAcesso::TConsulta &TConsultasAcesso::Usuario()
{
    static TConsulta f = [](const QString &pWhere) {
        return Consultar(QStringLiteral("Consulta de Usuários"), QStringLiteral("select ID, NOME from SYS_USUARIO"),
                         pWhere, QStringLiteral("NOME"), QStringLiteral("Nome"));
    };
    return f;
}

TConsultasAcesso::TConsulta &TConsultasAcesso::PerfilUsuario()
{
    static TConsulta f = [](const QString &pWhere) {
        return Consultar(QStringLiteral("Consulta de Perfil de Usuário"),
                         QStringLiteral("select ID, DESCRICAO from SYS_USUARIO_PERFIL"), pWhere,
                         QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    };
    return f;
}

TConsultasAcesso::TConsulta &TConsultasAcesso::Funcionario()
{
    static TConsulta f = [](const QString &pWhere) {
        QString where = QStringLiteral("CHK_FUNCIONARIO = 'S'");
        if (!pWhere.trimmed().isEmpty())
            where += QStringLiteral(" and ") + pWhere;
        return Consultar(QStringLiteral("Consulta de Funcionários"),
                         QStringLiteral("select cad.ID, cad.RAZAO_SOCIAL from CADASTRO cad"), where,
                         QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Nome"));
    };
    return f;
}
