// CFOP codes, the operations of the tax-substitution legal bases, the
// freight parameters of the shipping integration, the registry's
// departments, agenda categories and service-order situations.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoCfop {

using C = TConstrucaoConsulta;

void definirCFOP(TConsultaGenerica &c, const QString &pWhere, const QString &pResultado)
{
    C::Definir(c, QStringLiteral("Consulta de CFOP"), QStringLiteral("select Cf.* from CFOP Cf"), pWhere, QString(),
               QStringLiteral("Cf.NATUREZA_OPERACAO"), pResultado);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("C.F.O.P"), QStringLiteral("CFOP"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("NATUREZA_OPERACAO"), 605);
    c.AddFiltro(QStringLiteral("C.F.O.P"), QStringLiteral("CFOP"), QStringLiteral("Cf.CFOP"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("NATUREZA_OPERACAO"), QStringLiteral("Cf.NATUREZA_OPERACAO"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cf.ID"), C::Inteiro);
}

int operacao(const QString &pSelect, const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Operação"), pSelect, pWhere, QString(), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("OP."), 350);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

} // namespace catalogoCfop

int TPF_Consulta::CFOP()
{
    TConsultaGenerica c;
    catalogoCfop::definirCFOP(c, QString(), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::CFOP_Codigo(const QString &pWhere)
{
    TConsultaGenerica c;
    catalogoCfop::definirCFOP(c, pWhere, QStringLiteral("CFOP"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::Operacao_ST(const QString &pWhere, bool pInnerBaseLegal)
{
    using C = TConstrucaoConsulta;
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("Op.ID"), QString::number(0), TNumericoFiltro::Maior);
    const QString sql =
        pInnerBaseLegal
            ? C::Linhas({QStringLiteral("Select Distinct"), QStringLiteral("       OP.ID,"),
                         QStringLiteral("       OP.DESCRICAO"), QStringLiteral("from OPERACAO_ST OP"),
                         QStringLiteral("inner join BASE_LEGAL               Bl      on (Bl.FK_OPERACAO = OP.ID)"),
                         QStringLiteral("inner join BASE_LEGAL_DESCRICAO     BLD     on (BLD.FK_BASE_LEGAL = BL.ID)"),
                         QStringLiteral("inner join BASE_LEGAL_DESCRICAO_CF  BLDCF   on (BLDCF.FK_BASE_LEGAL_DESCRICAO = "
                                        "BLD.ID)"),
                         QStringLiteral("inner join CLASSIFICACAO_FISCAL     CF      on (CF.ID = "
                                        "BLDCF.FK_CLASSIFICACAO_FISCAL)")})
            : QStringLiteral("Select * from OPERACAO_ST OP");
    return catalogoCfop::operacao(sql, where);
}

int TPF_Consulta::OperacaoBaseLegal(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    return catalogoCfop::operacao(C::Linhas({QStringLiteral("Select Distinct"), QStringLiteral("       OP.ID,"),
                                     QStringLiteral("       OP.DESCRICAO"), QStringLiteral("from OPERACAO_ST OP"),
                                     QStringLiteral("inner join BASE_LEGAL  Bl  on (Bl.FK_OPERACAO = OP.ID)")}),
                          pWhere);
}

int TPF_Consulta::ParametrosFreteServico(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Tipos de Envio (Frete)"),
               C::Linhas({QStringLiteral("select PFS.*"), QStringLiteral("from PARAMETROS_FRETE_SERVICO PFS")}),
               pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), QStringLiteral("PFS.ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("SERVICO"), 300);
    c.AddColuna(QStringLiteral("Cód. Serviço"), QStringLiteral("COD_SERVICO"), 100);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("PFS.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("SERVICO"), QStringLiteral("PFS.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Serviço"), QStringLiteral("COD_SERVICO"), QStringLiteral("PFS.COD_SERVICO"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ParametrosFreteTransp(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Configurações de Frete"),
               C::Linhas({QStringLiteral("select PFT.*"), QStringLiteral("  ,TRP.FANTASIA AS LKP_TRANSPORTADORA"),
                          QStringLiteral("from PARAMETROS_FRETE_TRANSP PFT"),
                          QStringLiteral("left join CADASTRO TRP on (TRP.ID = PFT.FK_TRANSPORTADORA)")}),
               pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), QStringLiteral("PFT.DESCRICAO"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Transportadora"), QStringLiteral("LKP_TRANSPORTADORA"), 300);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("PFT.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("PFT.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Departamento(const QString &pWhere)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Departamento"),
                                 QStringLiteral("SELECT * FROM CADASTRO_DEPARTAMENTO"), pWhere, QString(),
                                 QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::AgendaCategoria(const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de OS Categoria"),
                                 QStringLiteral("select * from AGENDA_CATEGORIA OSC"),
                                 pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("OSC."), 260, pAddFiltro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::OS_Situacao(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Situação de Ordem de Serviço"),
               C::Linhas({QStringLiteral("Select "), QStringLiteral("  OSS.ID,"), QStringLiteral("  OSS.DESCRICAO,"),
                          QStringLiteral("  OSS.OS_STATUS"), QStringLiteral("from OS_SITUACAO OSS")}),
               pWhere, QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("OSS."), 350);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
