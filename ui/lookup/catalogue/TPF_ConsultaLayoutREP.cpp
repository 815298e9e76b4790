// Stored layouts and reports (in the caller's transaction when one is
// given), kitchen printers and print routes, and the electronic time
// clock's records: schedules, clocks, employees, overtime tables,
// justifications and disease codes.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// REPN.STATUS of a clock in use; REPN.REP_TIPO of a fixed and a mobile clock.
constexpr int kRelogioAtivo = 0;
constexpr int kRelogioFixo = 0;
constexpr int kRelogioMobile = 1;
// REPN_HORARIO.STATUS values the schedule lookup leaves out.
constexpr int kHorarioExcluido = 2;
constexpr int kHorarioInativo = 1;

// The expression of RelatorioDinamico's client column, searched as typed.
const QString kClienteRelatorio = QStringLiteral("(cli.ID||' - '||cli.FANTASIA)");

// A stored layout or report: the caller's condition only when it is not
// blank, ordered by its description, run in pTransaction when given.
struct Armazenado
{
    QString caption, select, ordem, alias;
    int larguraDescricao = 450;
};

void definirArmazenado(TConsultaGenerica &c, const Armazenado &a, const QString &pWhere)
{
    C::Definir(c, a.caption, a.select, pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), a.ordem,
               QStringLiteral("ID"));
}

int armazenado(const Armazenado &a, const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    definirArmazenado(c, a, pWhere);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), a.larguraDescricao);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), a.alias + QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), a.alias + QStringLiteral("ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

// The kitchen printing lookups: ID and description, no condition or filter.
void definirCozinha(TConsultaGenerica &c, const QString &pCaption, const QString &pSelect, const QString &pResult,
                    const QString &pDescricao = QStringLiteral("Descrição"))
{
    C::Definir(c, pCaption, pSelect, QString(), QString(), QStringLiteral("ID"), pResult);
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 60);
    c.AddColuna(pDescricao, QStringLiteral("DESCRICAO"), 300);
}

// A time-clock list without filter choices: ID and one description column.
int listaREP(const QString &pCaption, const QString &pSelect, const QString &pFiltro, const QString &pCampoDescricao,
             const QString &pDescricao = QStringLiteral("Descrição"))
{
    TConsultaGenerica c;
    C::Definir(c, pCaption, pSelect, pFiltro, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 60);
    c.AddColuna(pDescricao, pCampoDescricao, 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString condicaoRelogio(int pFK_Empresa, bool pIsFuncionario)
{
    const QString ativo = QStringLiteral("STATUS = ") + QString::number(kRelogioAtivo);
    QString r;
    if (pFK_Empresa == 0)
        r = ativo;
    else if (pIsFuncionario)
        // An employee also clocks in on the clocks shared by every company.
        r = QStringLiteral("(FK_EMPRESA = ") + QString::number(pFK_Empresa) + QStringLiteral(" or FUNC_MULTI_EMPRESA='S') and ") +
            ativo;
    else
        r = QStringLiteral("FK_EMPRESA = ") + QString::number(pFK_Empresa) + QStringLiteral(" and ") + ativo;
    return r + QStringLiteral(" and REP_TIPO = ") + QString::number(kRelogioFixo);
}

} // namespace

int TPF_Consulta::LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return armazenado({QStringLiteral("Consulta de Layouts Dinâmicos"),
                       QStringLiteral("select SLayout.* from SYS_RELATORIO_ITEM SLayout"),
                       QStringLiteral("SLayout.DESCRICAO"), QStringLiteral("SLayout.")},
                      pWhere, pTransaction);
}

int TPF_Consulta::LayoutHTML(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return armazenado({QStringLiteral("Consulta de Layouts HTML"), QStringLiteral("select Lyt.* from LAYOUT_HTML Lyt"),
                       QStringLiteral("Lyt.DESCRICAO"), QStringLiteral("Lyt.")},
                      pWhere, pTransaction);
}

int TPF_Consulta::RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    definirArmazenado(c,
                      {QStringLiteral("Consulta de Relatório Dinâmicos"),
                       C::Linhas({QStringLiteral("select SRel.*,") + kClienteRelatorio +
                                      QStringLiteral(" LKP_CLIENTE from SYS_RELATORIO SRel"),
                                  QStringLiteral("left join CADASTRO cli on cli.ID = SRel.FK_CLIENTE")}),
                       QStringLiteral("SRel.DESCRICAO"), QStringLiteral("SRel.")},
                      pWhere);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Cliente"), QStringLiteral("LKP_CLIENTE"), 300);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddColuna(QStringLiteral("Caminho"), QStringLiteral("NAVEGACAO_MENU"), 420);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("SRel.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Caminho"), QStringLiteral("NAVEGACAO_MENU"), QStringLiteral("SRel.NAVEGACAO_MENU"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Cliente"), QStringLiteral("LKP_CLIENTE"), kClienteRelatorio + QLatin1Char(' '), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("SRel.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

int TPF_Consulta::ImpressoraCozinha()
{
    TConsultaGenerica c;
    definirCozinha(c, QStringLiteral("Consulta de Configuração de Impressoras da Rota de Impressão"),
                   QStringLiteral("SELECT * FROM impressora_cozinha"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ImpressoraCozinhaConfig()
{
    TConsultaGenerica c;
    definirCozinha(c, QStringLiteral("Consulta de Configuração da Rota de Impressão"),
                   QStringLiteral("SELECT * FROM impressora_cozinha_config"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ImpressoraCozinhaString()
{
    TConsultaGenerica c;
    definirCozinha(c, QStringLiteral("Selecione a Impressora de destino"), QStringLiteral("SELECT * FROM impressora_cozinha"),
                   QStringLiteral("CAMINHO"), QStringLiteral("Descricao"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::HorarioREP(bool pAtivos)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("STATUS"), double(kHorarioExcluido), TNumericoFiltro::Diferente);
    if (pAtivos)
        TPF_DataBase::FiltraNro(where, QStringLiteral("STATUS"), double(kHorarioInativo), TNumericoFiltro::Diferente);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Horário - REP"), QStringLiteral("SELECT * FROM REPN_HORARIO"), where,
               QString(), QStringLiteral("Codigo"), QStringLiteral("Codigo"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("Codigo"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::RelogioREP(int pFK_Empresa, bool pIsFuncionario)
{
    return listaREP(QStringLiteral("Consulta de REP"), QStringLiteral("SELECT * FROM REPN"),
                    condicaoRelogio(pFK_Empresa, pIsFuncionario), QStringLiteral("DESCRICAO"));
}

int TPF_Consulta::REPMobile()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de REP"), QStringLiteral("SELECT * FROM REPN"),
               QStringLiteral("STATUS = ") + QString::number(kRelogioAtivo) + QStringLiteral(" and REP_TIPO = ") +
                   QString::number(kRelogioMobile),
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Serial"), QStringLiteral("SERIAL"), 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::UsuarioREP(const QString &pWhere)
{
    return listaREP(QStringLiteral("Consulta de Funcionarios"), QStringLiteral("SELECT ID, RAZAO_SOCIAL FROM CADASTRO CAD"),
                    pWhere, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Descricao"));
}

int TPF_Consulta::HExtraREP()
{
    return TPF_ConsultaComum::HExtraREP();
}

int TPF_Consulta::Justificativa()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Justificativas"),
               QStringLiteral("select J.*, (C.RAZAO_SOCIAL) NOME from REPN_JUSTIFICATIVAS J inner join Cadastro C on "
                              "(J.FK_FUNCIONARIO = C.ID)"),
               QString(), QString(), QStringLiteral("NOME"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("Nome"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("JUSTIFICATIVA"), 260);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::JustificativaCategoriaREPN()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Categoria de Justificativa"),
               C::Linhas({QStringLiteral("select *"), QStringLiteral("from REPN_JUSTIFICATIVA_CATEGORIA Just")}), QString(),
               QString(), QStringLiteral("Just.DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Categoria"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Just.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Just.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::CID()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de CID"),
               C::Linhas({QStringLiteral("select *"), QStringLiteral("from REPN_CID Rpc")}), QString(), QString(),
               QStringLiteral("Rpc.CODIGO"), QStringLiteral("CODIGO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("CID"), QStringLiteral("CODIGO"), 150);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Rpc.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("CID"), QStringLiteral("CODIGO"), QStringLiteral("Rpc.CODIGO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Rpc.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}
