// The catalogue's fiscal code and tax lookups: substitution legal bases and
// their texts, tax situations, ICMS rows, IPI framework codes, the IPI rows
// of an NCM classification, CEST codes, the SPED accounts and the service
// lists.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/FiscalTipos.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

constexpr int kAtivoCod = 0; // STATUS of an active CEST, CEST link or national service

// A register with a code and a description, compared as the columns say.
void codigoDescricaoCod(TConsultaGenerica &c, const QString &pCampoDescricao, const QString &pCampoCodigo)
{
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pCampoDescricao, C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pCampoCodigo, C::Inteiro);
}

// The service lists: key, code and the description cut to 80 characters.
int listaServicoCod(const QString &pCaption, const QString &pTabela, const QString &pAlias, const QString &pFiltro)
{
    const QString a = pAlias + QLatin1Char('.');
    TConsultaGenerica c;
    C::Definir(c, pCaption,
               QStringLiteral("select %1ID, %1CODIGO, Cast(SUBSTRING(%1DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao "
                              "from %2 %3")
                   .arg(a, pTabela, pAlias),
               pFiltro, QString(), a + QStringLiteral("CODIGO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 605);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), a + QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), a + QStringLiteral("CODIGO"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), a + QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// The group of an IPI framework code by its TIPO, empty for any other.
QString grupoEnquadramentoCod()
{
    const QString nomes[] = {QStringLiteral("Imunidade"), QStringLiteral("Suspensão"), QStringLiteral("Isenção"),
                             QStringLiteral("Redução"), QStringLiteral("Outros")};
    QString t = QStringLiteral("(case TIPO ");
    for (int i = 0; i < 5; ++i)
        t += QStringLiteral("when ") + QString::number(i) + QStringLiteral(" then ") +
             TPF_DataBase::LiteralTexto(nomes[i]) + QLatin1Char(' ');
    return t + QStringLiteral("else '' end)GRUPO_CST,");
}

} // namespace

int TPF_Consulta::BaseLegal(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Base Legal"),
               C::Linhas({QStringLiteral("Select Bl.ID,"), QStringLiteral("Bl.DESCRICAO,"),
                          QStringLiteral("(Op.DESCRICAO)OPERACAO,"), QStringLiteral("(Case when DESTINO = 0"),
                          QStringLiteral("Then 'INTERNO' "), QStringLiteral("Else 'INTERESTADUAL' End)Destino"),
                          QStringLiteral("from BASE_LEGAL BL"),
                          QStringLiteral("inner join OPERACAO_ST Op on (Op.ID = Bl.FK_OPERACAO)")}),
               pWhere, QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Destino"), QStringLiteral("DESTINO"), 80);
    c.AddColuna(QStringLiteral("Operação"), QStringLiteral("OPERACAO"), 300);
    // The user's value is compared with the operation of the legal basis.
    codigoDescricaoCod(c, QStringLiteral("OP.DESCRICAO"), QStringLiteral("OP.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::BaseLegalDescricao(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Base Legal Descrição"),
               C::Linhas({QStringLiteral("Select BLD.ID,"),
                          QStringLiteral("CAST(SUBSTRING(BLD.DESCRICAO from 1 for 200) as varchar(200))DESCRICAO,"),
                          QStringLiteral("BLD.DATA_EFEITO,"), QStringLiteral("BLD.REVOGADO"),
                          QStringLiteral("from BASE_LEGAL_DESCRICAO BLD")}),
               pWhere, QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Data Efeito"), QStringLiteral("DATA_EFEITO"), 80);
    c.AddColuna(QStringLiteral("Revogado"), QStringLiteral("REVOGADO"), 80);
    codigoDescricaoCod(c, QStringLiteral("BLD.DESCRICAO"), QStringLiteral("BLD.ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::SituacaoTributaria(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de situação tributária"), QStringLiteral("select st.* from SITUACAO_TRIB st"),
               pWhere, QString(), QStringLiteral("st.CODIGO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 520);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("st.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("st.CODIGO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ICMS(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de ICMS"), QStringLiteral("select * from ICMS"), pWhere, QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    codigoDescricaoCod(c, QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::EnquadramentoIPI(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Enquadramento Legal do IPI"),
               QStringLiteral("select CODIGO, ") + grupoEnquadramentoCod() +
                   QStringLiteral("cast(substring(descricao from 1 for 200) as varchar(200))DESCRICAO from "
                                  "CODIGO_ENQUADRAMENTO_IPI"),
               pWhere, QString(), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 50);
    c.AddColuna(QStringLiteral("Grupo CST"), QStringLiteral("GRUPO_CST"), 75);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 500);
    // The code filter compares the user's number with the row's key.
    codigoDescricaoCod(c, QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ClassificacaoFiscal(const QString &pWhere)
{
    return TPF_ConsultaComum::ClassificacaoFiscal(pWhere);
}

QString TPF_Consulta::ClassificacaoFiscalResultClass()
{
    return TPF_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status::TNCM_Status_Ativo);
}

int TPF_Consulta::ClassificacaoFiscalIpi(int pClassificacaoFiscalId)
{
    QString filtro;
    TPF_DataBase::FiltraNro(filtro, QStringLiteral("FK_CLASSIFICACAO_FISCAL"), QString::number(pClassificacaoFiscalId),
                            TNumericoFiltro::Igual);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de IPIs da Classificação Fiscal"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("ID,"),
                          QStringLiteral("Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))DESCRICAO,"),
                          QStringLiteral("CST_IPI_ENTRADA ,"), QStringLiteral("CST_IPI_SAIDA,"),
                          QStringLiteral("PERCENTUAL_IPI "), QStringLiteral("from CLASSIFICACAO_FISCAL_IPI")}),
               filtro, QString(), QString(), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddColuna(QStringLiteral("IPI Entrada"), QStringLiteral("CST_IPI_ENTRADA"), 150);
    c.AddColuna(QStringLiteral("IPI Saída"), QStringLiteral("CST_IPI_SAIDA"), 150);
    c.AddColuna(QStringLiteral("Percentual IPI"), QStringLiteral("PERCENTUAL_IPI"), 200);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::CEST(int pClassFiscal, const QString &pTitulo)
{
    const QString ativo = QStringLiteral("Cest.STATUS = ") + QString::number(kAtivoCod);
    const QString filtro =
        pClassFiscal == 0
            ? ativo
            : C::Linhas({ativo + QStringLiteral(" and"), QStringLiteral("Exists(Select CFC.ID "),
                         QStringLiteral("from CLASSIFICACAO_FISCAL_CEST CFC"),
                         QStringLiteral("where CFC.FK_CLASSIFICACAO = ") + QString::number(pClassFiscal),
                         QStringLiteral("  and CFC.STATUS = ") + QString::number(kAtivoCod),
                         QStringLiteral("  and CFC.FK_CEST = CEST.ID)")});
    TConsultaGenerica c;
    C::Definir(c,
               pTitulo.trimmed().isEmpty() ? QStringLiteral("Consulta de CEST")
                                           : QStringLiteral("Consulta de CEST - ") + pTitulo,
               C::Linhas({QStringLiteral("select Cest.CODIGO,"),
                          QStringLiteral("cast(substring(descricao from 1 for 200) as varchar(200))LKP_DESCRICAO"),
                          QStringLiteral("from CEST")}),
               filtro, QString(), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 90);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("LKP_DESCRICAO"), 1000);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("Cest.DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::SPED_0500()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Planos de contas contábeis"),
               QStringLiteral("select COD_CTA, NOME_CTA from SPED_0500"), QString(), QString(), QStringLiteral("COD_CTA"),
               QStringLiteral("COD_CTA"));
    c.AddColuna(QStringLiteral("Código Conta"), QStringLiteral("COD_CTA"), 300);
    c.AddColuna(QStringLiteral("Nome Conta"), QStringLiteral("NOME_CTA"), 100);
    c.AddFiltro(QStringLiteral("Código Conta"), QStringLiteral("COD_CTA"), QStringLiteral("COD_CTA"), C::Texto);
    c.AddFiltro(QStringLiteral("Nome Conta"), QStringLiteral("NOME_CTA"), QStringLiteral("NOME_CTA"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::ListaServicoMunicipal()
{
    return listaServicoCod(QStringLiteral("Consulta de Lista Municipal de Serviço"), QStringLiteral("LISTA_SERVICO_MUNICIPAL"),
                        QStringLiteral("LSM"), QString());
}

int TPF_Consulta::ListaServicoNacional()
{
    return listaServicoCod(QStringLiteral("Consulta de Lista NBS de Serviço"), QStringLiteral("LISTA_SERVICO_NACIONAL"),
                        QStringLiteral("LSN"), QStringLiteral("LSN.status = ") + QString::number(kAtivoCod));
}
