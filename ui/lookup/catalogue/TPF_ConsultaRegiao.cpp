// The registry's places and classifications: regions at their levels,
// delivery regions, states and cities, lines of business, client classes,
// groups of companies, carrier plates, e-commerce sites, optional fields,
// school grades, service-order classes, stock locations and FTP links.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// REGIAO_ENTREGA.STATUS of an active delivery region.
constexpr int kRegiaoEntregaAtiva = 0;
// SYS_CAMPOS_ADICIONAIS.TIPO of the optional fields.
constexpr int kCampoAdicionalOpcional = 5;

void colunasCodigoDescricao(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
}

// The description and code filters, over the given SQL columns.
void filtrosDescricaoCodigo(TConsultaGenerica &c, const QString &pDescricaoSQL, const QString &pCodigoSQL)
{
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pDescricaoSQL, C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pCodigoSQL, C::Inteiro);
}

// The description (wide) before the code, with the filters the other way
// round: the layout of the plain registry tables.
void descricaoPrimeiro(TConsultaGenerica &c, const QString &pDescricao, const QString &pCodigo,
                       const QString &pFiltroCodigo, const QString &pFiltroDescricao)
{
    c.AddColuna(pDescricao, QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(pCodigo, QStringLiteral("ID"), 70);
    c.AddFiltro(pFiltroCodigo, QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(pFiltroDescricao, QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
}

// CadG.STATUS = 1 in parentheses: only active groups are listed.
QString statusGrupo()
{
    QString status;
    TPF_DataBase::FiltraNro(status, QStringLiteral("CadG.STATUS"), double(TCadastroStatus::CadSt_Ativo),
                            TNumericoFiltro::Igual);
    return status;
}

// The groups' lookup, ready to run.
void definirEmpresaGrupo(TConsultaGenerica &c, const QString &pWhere, bool pAddFiltro)
{
    C::Definir(c, QStringLiteral("Consulta Grupo de Empresas"), QStringLiteral("select * from CADASTRO_GRUPO CadG"),
               C::Filtro(pWhere, QStringLiteral(" and "), statusGrupo()), QString(), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID"));
    colunasCodigoDescricao(c);
    if (pAddFiltro)
        filtrosDescricaoCodigo(c, QStringLiteral("CadG.DESCRICAO"), QStringLiteral("CadG.ID"));
}

} // namespace

int TPF_Consulta::RegiaoMacro(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Macro Região"), QStringLiteral("select * from REGIAO"), pWhere, QString(),
               QStringLiteral("ID"), QStringLiteral("ID"));
    colunasCodigoDescricao(c);
    filtrosDescricaoCodigo(c, QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::RegiaoMicro(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Micro Região"),
               C::Linhas({QStringLiteral("select rg_micro.ID, rg_micro.DESCRICAO "),
                          QStringLiteral("from REGIAO rg_micro"),
                          QStringLiteral("inner join regiao rg_macro on ((rg_micro.FK_GRUPO_SUPERIOR = rg_macro.id) "
                                         "and (rg_micro.NIVEL = 2))")}),
               pWhere, QString(), QStringLiteral("RG_MICRO.ID"), QStringLiteral("ID"));
    colunasCodigoDescricao(c);
    filtrosDescricaoCodigo(c, QStringLiteral("rg_micro.DESCRICAO"), QStringLiteral("rg_micro.id"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::RegiaoSubMicro(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de SubMicro Região"),
               C::Linhas({QStringLiteral("select rg_sub.ID, rg_sub.DESCRICAO "), QStringLiteral("from REGIAO rg_sub"),
                          QStringLiteral("inner join regiao rg_micro on ((rg_sub.FK_GRUPO_SUPERIOR = rg_micro.id) "
                                         "and (rg_sub.NIVEL = 3))")}),
               pWhere, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    colunasCodigoDescricao(c);
    filtrosDescricaoCodigo(c, QStringLiteral("rg_sub.DESCRICAO"), QStringLiteral("rg_sub.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Regiao()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Região"), QStringLiteral("select * from regiao"), QString(), QString(),
               QStringLiteral("ID"), QStringLiteral("ID"));
    descricaoPrimeiro(c, QStringLiteral("Descrição.Região"), QStringLiteral("Cód.Região"), QStringLiteral("Cod"),
                      QStringLiteral("Descricao"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::RegiaoEntrega(const QString &pWhere)
{
    // The caller's text goes in parentheses: an "or" in it must not reach
    // past the status condition and list an inactive region.
    QString where = QStringLiteral("STATUS = ") + QString::number(kRegiaoEntregaAtiva);
    if (!pWhere.isEmpty())
        where = C::Filtro(where, QStringLiteral(" and "), QLatin1Char('(') + pWhere + QLatin1Char(')'));
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Região de Entrega"), QStringLiteral("select * from REGIAO_ENTREGA RE"),
               where, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 70);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::Estado(const QString &)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Estados"), QStringLiteral("select distinct uf from uf_municipio_ibge"),
               QString(), QString(), QStringLiteral("UF desc"), QStringLiteral("UF"));
    c.AddColuna(QStringLiteral("UF"), QStringLiteral("UF"), 300);
    c.AddFiltro(QStringLiteral("Estado"), QStringLiteral("UF"), QStringLiteral("UF"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::Cidade(const QString &, const QString &pCation)
{
    TConsultaGenerica c;
    C::Definir(c, pCation, QStringLiteral("select * from UF_MUNICIPIO_IBGE"), QString(), QString(),
               QStringLiteral("UF, MUNICIPIO ASC"), QStringLiteral("CODIGO_MUNICIPIO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO_MUNICIPIO"), 53);
    c.AddColuna(QStringLiteral("Cidade"), QStringLiteral("MUNICIPIO"), 260);
    c.AddColuna(QStringLiteral("UF"), QStringLiteral("UF"), 50);
    c.AddFiltro(QStringLiteral("Cidade"), QStringLiteral("MUNICIPIO"), QStringLiteral("MUNICIPIO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código Municipio"), QStringLiteral("CODIGO_MUNICIPIO"),
                QStringLiteral("CODIGO_MUNICIPIO"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::RamoAtividade()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Ramos de Atividades"), QStringLiteral("select * from Cadastro_Ramo_Atividade"),
               QString(), QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    descricaoPrimeiro(c, QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Código"),
                      QStringLiteral("Descrição"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ClassificacaoCliente()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Classificação de Cliente"),
               QStringLiteral("select * from CADASTRO_CLASSIFICACAO"), QString(), QString(), QStringLiteral("ID"),
               QStringLiteral("ID"));
    descricaoPrimeiro(c, QStringLiteral("Descricao"), QStringLiteral("Codigo"), QStringLiteral("Cod"),
                      QStringLiteral("Descricao"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    definirEmpresaGrupo(c, pWhere, pAddFiltro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::EmpresaGrupoKelvor(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    definirEmpresaGrupo(c, pWhere, true);
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

int TPF_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Placa"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("Trans_Placa.*"),
                          QStringLiteral("from CADASTRO_VEICULO Trans_Placa"),
                          QStringLiteral("Inner join CADASTRO Trans      on (Trans.ID = Trans_Placa.FK_CADASTRO)")}),
               pWhere, QString(), QStringLiteral("Trans_Placa.ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("descricao"), 300);
    c.AddColuna(QStringLiteral("Placa"), QStringLiteral("Placa"), 70);
    c.AddColuna(QStringLiteral("Placa UF"), QStringLiteral("Placa_UF"), 70);
    c.AddColuna(QStringLiteral("ANTT"), QStringLiteral("ANTT"), 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::CadastroSiteEcommerce(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Site Ecommerce"),
               C::Linhas({QStringLiteral("Select CSE.ID,"), QStringLiteral("CSE.DESCRICAO"),
                          QStringLiteral("from CADASTRO_SITE_ECOMMERCE CSE")}),
               pWhere, QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    filtrosDescricaoCodigo(c, QStringLiteral("CSE.DESCRICAO"), QStringLiteral("CSE.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::CampoAdicionalOpcional()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Campos Adicionais Opcional"),
               C::Linhas({QStringLiteral("select ID, CAMPO_DESCRICAO, UUID"), QStringLiteral("from SYS_CAMPOS_ADICIONAIS")}),
               QStringLiteral("TIPO = ") + QString::number(kCampoAdicionalOpcional), QString(),
               QStringLiteral("CAMPO_DESCRICAO"), QStringLiteral("UUID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("CAMPO_DESCRICAO"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("CAMPO_DESCRICAO"), QStringLiteral("CAMPO_DESCRICAO"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::Serie(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Série"), QStringLiteral("select * from LISTA_ESCOLAR_SERIE"), pWhere,
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    colunasCodigoDescricao(c);
    filtrosDescricaoCodigo(c, QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::OS_Classificacao(const QString &)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Classificação"), QStringLiteral("select * from OS_CLASSIFICACAO"),
               QString(), QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    colunasCodigoDescricao(c);
    filtrosDescricaoCodigo(c, QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::EstoqueDepartamento()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Localização"),
               C::Linhas({QStringLiteral("select *"), QStringLiteral("from ESTOQUE_DEPARTAMENTO StqDpto")}), QString(),
               QString(), QStringLiteral("StqDpto.DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("SubGrupo"), QStringLiteral("DESCRICAO"), 200);
    filtrosDescricaoCodigo(c, QStringLiteral("StqDpto.DESCRICAO"), QStringLiteral("StqDpto.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::FTP()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Selecione um link FTP"), QStringLiteral("select * from CADASTRO_FTP"), QString(),
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("FTP"), QStringLiteral("LINK_DESTINO"), 350);
    c.AddColuna(QStringLiteral("Porta"), QStringLiteral("Porta"), 100);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
