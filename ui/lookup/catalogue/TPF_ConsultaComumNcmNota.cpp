// Fiscal codes and documents: economic activities, NCM classifications and
// their exceptions, fiscal observations, invoices and invoice items, service
// kinds and service-list items, poverty-fund rates and the codes of the
// consumption-tax reform.

#include "ui/lookup/catalogue/TPF_Consulta.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoFiscal {

using C = TConstrucaoConsulta;

const QString kDescricaoCurta = QStringLiteral("Cast(SUBSTRING(DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao_String");

QString sqlClassificacao()
{
    return C::Linhas({QStringLiteral("select ClsFsc.*, "), kDescricaoCurta,
                      QStringLiteral("from CLASSIFICACAO_FISCAL ClsFsc")});
}

// The invoice with its order type, CFOP, company, party and order; the
// stored XML of the own and third-party kinds when pXML.
QString sqlNota(bool pXML)
{
    QStringList l{QStringLiteral("select NT.ID, NT.NRO_NOTA, NT.DATA_EMISSAO, NT.TOTAL_NOTA,"),
                  QStringLiteral("  (Emp.ID)LKP_EMPRESA_ID,"),
                  QStringLiteral("  (Emp.FANTASIA)LKP_EMPRESA,"),
                  QStringLiteral("  (Cad.ID)LKP_CADASTRO_ID,")};
    l << (pXML ? QStringLiteral("  (Cad.RAZAO_SOCIAL)LKP_CADASTRO_NOME,")
               : QStringLiteral("  (Cad.RAZAO_SOCIAL)LKP_CADASTRO_NOME, Cad.CNPJ_CPF     LKP_CADASTRO_CNPJ_CPF,"));
    l << QStringLiteral("  (Cfop.CFOP)LKP_CFOP,") << QStringLiteral("  (TP.ID)LKP_TP_ID,")
      << QStringLiteral("  (TP.DESCRICAO)LKP_TP_DESCRICAO,") << QStringLiteral("  (Ped.NRO_PEDIDO)NRO_PEDIDO,")
      << QStringLiteral("  (NT.MODELO_DOC_FISCAL)LKP_MODELO,")
      << (pXML ? QStringLiteral("  (NT.SERIE)LKP_SERIE,") : QStringLiteral("  (NT.SERIE)LKP_SERIE"));
    if (pXML)
        l << QStringLiteral("  (nfe.CHAVE_ACESSO)CHAVE_ACESSO");
    l << QStringLiteral("from NOTA_FISCAL NT") << QStringLiteral("inner join TIPO_PEDIDO Tp on (NT.FK_TIPO_PEDIDO  = TP.ID)")
      << QStringLiteral("inner join CFOP Cfop on (NT.FK_CFOP = Cfop.ID)")
      << QStringLiteral("inner join CADASTRO Emp on (NT.FK_EMPRESA = Emp.ID)")
      << QStringLiteral("inner join CADASTRO Cad on (NT.FK_CADASTRO = Cad.ID)")
      << QStringLiteral("left join Pedido Ped on (NT.FK_PEDIDO = Ped.ID)");
    if (pXML) {
        const QString tipos = QString::number(int(TNFEXmlTipo::NfeXmlTp_EmissaoPropriaNormal)) + QLatin1Char(',') +
                              QString::number(int(TNFEXmlTipo::NfeXmlTp_SATEmissaoPropria)) + QLatin1Char(',') +
                              QString::number(int(TNFEXmlTipo::NfeXmlTp_CFEEmissaoPropria)) + QLatin1Char(',') +
                              QString::number(int(TNFEXmlTipo::NfeXmlTp_EmissaoTerceiros));
        l << QStringLiteral(" left  join NOTA_FISCAL_NFE nfe on (nfe.FK_NOTA_FISCAL = NT.ID ")
          << QStringLiteral("          and nfe.XML_TIPO in (") + tipos + QStringLiteral(")    )");
    }
    return C::Linhas(l);
}

QString sqlNotaItem()
{
    return C::Linhas({
        QStringLiteral("select NtIt.*,"),
        QStringLiteral("  (cast((NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE) as d_monetario)) TOTAL_ITEM,"),
        QStringLiteral("  (cast((((NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE) + NtIt.ACRESCIMO_VALOR) * NtIt.IPI_PERCENTUAL) "
                       "as d_monetario) / 100) IPI_VALOR,"),
        QStringLiteral("  coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) LKP_PRODUTO,"),
        QStringLiteral("  (PrCb.CODIGO_BARRA)LKP_CODIGO_BARRA,"),
        QStringLiteral("  (StTr.CODIGO)LKP_SITUACAO_TRIB,"),
        QStringLiteral("  (CFOP.CFOP)LKP_CFOP,"),
        QStringLiteral("  Pr.FK_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("  (CF.CLASSIFICACAO)LKP_CLASSIFICACAO_FISCAL,"),
        QStringLiteral("  (OBS.DESCRICAO)LKP_OBSERVACAO"),
        QStringLiteral("from NOTA_FISCAL_ITEM NtIt"),
        QStringLiteral("left join PRODUTO Pr on (Pr.ID = NtIt.FK_PRODUTO)"),
        QStringLiteral("left join PRODUTO_CODIGO_BARRA PrCb on ( NtIt.FK_CODIGO_BARRA  = PrCb.ID"),
        QStringLiteral("and  NtIt.FK_PRODUTO       = PrCb.FK_PRODUTO)"),
        QStringLiteral("left join SITUACAO_TRIB StTr on (StTr.ID = NtIt.FK_SITUACAO_TRIB)"),
        QStringLiteral("left join CFOP on (CFOP.ID = NtIt.FK_CFOP)"),
        QStringLiteral("left join OBSERVACAO OBS on (OBS.ID = NtIt.FK_OBSERVACAO)"),
        QStringLiteral("left join ITEM_DESCRICAO ItDesc on (ItDesc.ID = NtIt.FK_ITEM_DESCRICAO)"),
        QStringLiteral("left join CLASSIFICACAO_FISCAL CF on (CF.ID = Pr.FK_CLASSIFICACAO_FISCAL)"),
    });
}

void filtrosNota(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Forn./Cliente"), QStringLiteral("LKP_CADASTRO_NOME"), QStringLiteral("CAD.RAZAO_SOCIAL"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Nro Nota"), QStringLiteral("NRO_NOTA"), QStringLiteral("NT.NRO_NOTA"), C::Inteiro);
}

// Rows valid today (begun before today, ending after it or never), and the
// code of the other kind when given (quoted as an SQL text).
QString vigentes(const QString &pColuna, const QString &pValor)
{
    const QString hoje = TPF_Consulta::Hoje()().toString(QStringLiteral("yyyy.MM.dd"));
    QString r = QStringLiteral("\r (r.DATA_INI <'") + hoje + QStringLiteral("')\r and ( (r.DATA_FIM >'") + hoje +
                QStringLiteral("') or (r.DATA_FIM is null) )");
    if (!pValor.trimmed().isEmpty())
        r += QStringLiteral("and (") + pColuna + QStringLiteral(" =") + TPF_DataBase::LiteralTexto(pValor) +
             QLatin1Char(')');
    return r;
}

// The text of a code as a whole number; a text that is none raises.
int codigoInteiro(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull())
        return 0;
    bool ok = false;
    const int r = pValor.toString().trimmed().toInt(&ok);
    if (!ok)
        throw EExceptionValidation(QStringLiteral("'%1' não é um valor inteiro válido").arg(pValor.toString()));
    return r;
}

} // namespace catalogoFiscal

QString TPF_ConsultaComum::CNAE(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de CNAE"), QStringLiteral("select * from CNAE"), pWhere, QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 80);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 700);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Texto);
    return ParaTexto(c.Execute());
}

int TPF_ConsultaComum::ClassificacaoFiscal(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    QString where = pWhere;
    TPF_DataBase::Filtro(where, QStringLiteral("char_length(classificacao) = 8"));
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Classificação Fiscal"), catalogoFiscal::sqlClassificacao(),
               QStringLiteral(" (ClsFsc.status = ") + QString::number(int(TNCM_Status::TNCM_Status_Ativo)) +
                   QStringLiteral(") ") + QStringLiteral(" and ") + where,
               QString(), QStringLiteral("CODIGO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cód Int."), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Cód C.F."), QStringLiteral("CODIGO"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("Descricao_String"), 400);
    c.AddColuna(QStringLiteral("Clas. Fiscal"), QStringLiteral("CLASSIFICACAO"), 200);
    c.AddFiltro(QStringLiteral("Clas. Fiscal"), QStringLiteral("CLASSIFICACAO"), QStringLiteral("CLASSIFICACAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód Int."), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Cód C.F."), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Texto);
    return ParaInteiro(c.Execute());
}

QString TPF_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status pStatus)
{
    using C = TConstrucaoConsulta;
    const int status = int(pStatus);
    const QString condicao =
        status == 0 || status == 1 ? QStringLiteral("( ClsFsc.STATUS = %1 )").arg(status) : QStringLiteral("(1=1)");
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Classificação Fiscal"), catalogoFiscal::sqlClassificacao(),
               QStringLiteral("(char_length(ClsFsc.CLASSIFICACAO) = 8) and %1").arg(condicao), QString(),
               QStringLiteral("ClsFsc.CLASSIFICACAO "), QStringLiteral("CLASSIFICACAO"));
    c.vDefinicao.Tabela = QStringLiteral("CLASSIFICACAO_FISCAL");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 53);
    c.AddColuna(QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), 260);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("Descricao_String"), 1000);
    c.AddFiltro(QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), QStringLiteral("ClsFsc.CLASSIFICACAO"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO "), QStringLiteral("ClsFsc.CODIGO"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("ClsFsc.DESCRICAO"), C::Texto);
    const QString r = ParaTexto(c.Execute());
    return r.isEmpty() ? QStringLiteral("0") : r;
}

int TPF_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    QString filtro = QStringLiteral("(FK_CLASSIFICACAO =") + QString::number(pClassFiscalID) + QLatin1Char(')');
    if (!pWhere.trimmed().isEmpty())
        filtro += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Exceções - Pressione ESC caso não se enquadre"),
               QStringLiteral("select ID, Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))Descricao from "
                              "CLASSIFICACAO_SEM_SIMILAR"),
               filtro, QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.vDefinicao.Tabela = QStringLiteral("CLASSIFICACAO_SEM_SIMILAR");
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("Descricao"), 500);
    return ParaInteiro(c.Execute());
}

QString TPF_ConsultaComum::ObservacaoFiscal()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Observação Fiscal"),
               C::Linhas({QStringLiteral("select ObsFsc.*"), QStringLiteral("from OBSERVACAO_FISCAL ObsFsc")}), QString(),
               QString(), QStringLiteral("ObsFsc.DESCRICAO "), QStringLiteral("ID"));
    c.vDefinicao.Tabela = QStringLiteral("OBSERVACAO_FISCAL");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("ObsFsc.DESCRICAO"), C::Texto);
    // The code the grid shows is the key.
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO "), QStringLiteral("ObsFsc.ID"), C::Inteiro);
    return ParaTexto(c.Execute());
}

int TPF_ConsultaComum::NotaFiscalItem(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Nota Fiscal Item"), catalogoFiscal::sqlNotaItem(), pWhere, QString(),
               QStringLiteral("NtIt.SEQUENCIA, NtIt.ID"), QStringLiteral("ID"));
    c.vDefinicao.Tabela = QStringLiteral("NOTA_FISCAL_ITEM");
    c.AddColuna(QStringLiteral("Sequencia"), QStringLiteral("SEQUENCIA"), 53);
    c.AddColuna(QStringLiteral("Cod. Barra"), QStringLiteral("LKP_CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("LKP_PRODUTO"), 200);
    c.AddColuna(QStringLiteral("Quant."), QStringLiteral("QUANTIDADE"), 70);
    c.AddColuna(QStringLiteral("Valor Unit."), QStringLiteral("VALOR_UNITARIO"), 100);
    c.AddFiltro(QStringLiteral("Cod. Barra"), QStringLiteral("LKP_CODIGO_BARRA"), QStringLiteral("PrCb.CODIGO_BARRA"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Produto"), QStringLiteral("LKP_PRODUTO"),
                QStringLiteral("coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO)"), C::Texto);
    return ParaInteiro(c.Execute());
}

QVariant TPF_ConsultaComum::NotaFiscalVariant(const QString &pWhere, const QString &pCampoRetorno,
                                              bool pConsultaAutomatica, bool pExibeTipo)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Nota Fiscal"), catalogoFiscal::sqlNota(true), pWhere, QString(),
               QStringLiteral("NRO_NOTA DESC"), pCampoRetorno);
    c.AddColuna(QStringLiteral("Nro Nota"), QStringLiteral("NRO_NOTA"), 53);
    c.AddColuna(QStringLiteral("Modelo Doc"), QStringLiteral("LKP_MODELO"), 80);
    c.AddColuna(QStringLiteral("Série"), QStringLiteral("LKP_SERIE"), 53);
    if (pExibeTipo)
        c.AddColuna(QStringLiteral("Tipo"), QStringLiteral("LKP_TP_DESCRICAO"), 80);
    c.AddColuna(QStringLiteral("Pedido"), QStringLiteral("NRO_PEDIDO"), 53);
    c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("LKP_EMPRESA"), 100);
    c.AddColuna(QStringLiteral("Forn./Cliente"), QStringLiteral("LKP_CADASTRO_NOME"), 180);
    c.AddColuna(QStringLiteral("Emissão"), QStringLiteral("DATA_EMISSAO"), 80);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_NOTA"), 60);
    catalogoFiscal::filtrosNota(c);
    c.AddGetText(QStringLiteral("LKP_MODELO"), &TPF_ConsultaComum::ModeloDocumentoGetText);
    c.ConsultaAutomatico = pConsultaAutomatica;
    return c.Execute();
}

int TPF_ConsultaComum::NotaFiscal(const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                                  bool pExibeTipo)
{
    return ParaInteiro(NotaFiscalVariant(pWhere, pCampoRetorno, pConsultaAutomatica, pExibeTipo));
}

int TPF_ConsultaComum::NotaFiscalCopia(const QString &pWhere, const QString &pCampoRetorno)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Nota Fiscal"), catalogoFiscal::sqlNota(false), pWhere, QString(),
               QStringLiteral("NRO_NOTA DESC"), pCampoRetorno);
    c.AddColuna(QStringLiteral("Emissão"), QStringLiteral("DATA_EMISSAO"), 77);
    c.AddColuna(QStringLiteral("Nro Nota"), QStringLiteral("NRO_NOTA"), 55);
    c.AddColuna(QStringLiteral("C.F.O.P"), QStringLiteral("LKP_CFOP"), 50);
    c.AddColuna(QStringLiteral("Pedido"), QStringLiteral("NRO_PEDIDO"), 55);
    c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("LKP_EMPRESA_ID"), 55);
    c.AddColuna(QStringLiteral("CNPJ do Forn./Cliente"), QStringLiteral("LKP_CADASTRO_CNPJ_CPF"), 120);
    c.AddColuna(QStringLiteral("Forn./Cliente"), QStringLiteral("LKP_CADASTRO_NOME"), 200);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_NOTA"), 65);
    catalogoFiscal::filtrosNota(c);
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::TipoServico()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de tipos de serviço"),
               C::Linhas({QStringLiteral("select L.* "), QStringLiteral("from TIPO_SERVICO L ")}), QString(), QString(),
               QStringLiteral("L.ID"), QStringLiteral("ID"));
    c.vDefinicao.Tabela = QStringLiteral("TIPO_SERVICO");
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("L.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID "), QStringLiteral("L.ID"), C::Inteiro);
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::ListaServico()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta da Lista de Serviços"),
               C::Linhas({QStringLiteral("select L.* "), QStringLiteral("from LISTA_SERVICO_ITEM L ")}), QString(),
               QString(), QStringLiteral("L.CODIGO"), QStringLiteral("CODIGO"));
    c.vDefinicao.Tabela = QStringLiteral("LISTA_SERVICO_ITEM");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("L.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO "), QStringLiteral("L.CODIGO"), C::Inteiro);
    return catalogoFiscal::codigoInteiro(c.Execute());
}

int TPF_Consulta::FCP(const QString &pWhere)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de FCP"), QStringLiteral("select * from FCP"), pWhere,
                                 QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::RTCListaServicoNacional()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Lista Nacional de Serviço"),
               QStringLiteral("select LSN.ID, LSN.CODIGO, Cast(SUBSTRING(LSN.DESCRICAO FROM 1 FOR 80)as "
                              "varchar(80))Descricao from RTC_LISTA_SERVICO_NACIONAL LSN"),
               QStringLiteral("LSN.status = ") + QString::number(0), QString(), QStringLiteral("LSN.CODIGO"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 605);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("LSN.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("LSN.CODIGO"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("LSN.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::RTC_cClassTrib(const QString &pCST)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de cClassTrib de IBS/CBS"),
               QStringLiteral("SELECT  r.CCLASSTRIB, cast( SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)as varchar(100) ) "
                              "Descricao, cast( SUBSTRING(list(r.CST,' ,') FROM 1 FOR 100)as varchar(100) )CST FROM "
                              "RTC_CLASSTRIB r"),
               catalogoFiscal::vigentes(QStringLiteral("r.CST"), pCST), QStringLiteral("1,2"), QStringLiteral("CCLASSTRIB"),
               QStringLiteral("CCLASSTRIB"));
    c.AddColuna(QStringLiteral("cClassTrib"), QStringLiteral("CCLASSTRIB"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("Descricao"), 300);
    c.AddColuna(QStringLiteral("CST"), QStringLiteral("CST"), 80);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("r.CCLASSTRIB_DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("CST"), QStringLiteral("CST"), QStringLiteral("r.CST"), C::Texto);
    c.AddFiltro(QStringLiteral("cClassTrib"), QStringLiteral("cClassTrib"), QStringLiteral("r.cClassTrib"), C::Texto);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::RTC_CST(const QString &pCClassTrib)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de CST de IBS/CBS"),
               QStringLiteral("SELECT  r.CST, r.CST_DESCRICAO,  cast( SUBSTRING(list(r.CCLASSTRIB,' ,') FROM 1 FOR 100)as "
                              "varchar(100) )CCLASSTRIB FROM RTC_CLASSTRIB r"),
               catalogoFiscal::vigentes(QStringLiteral("r.CCLASSTRIB"), pCClassTrib), QStringLiteral("1,2"),
               QStringLiteral("CST"), QStringLiteral("CST"));
    c.AddColuna(QStringLiteral("CST"), QStringLiteral("CST"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("CST_DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("CCLASSTRIB"), QStringLiteral("CCLASSTRIB"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("r.CST_DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("cClassTrib"), QStringLiteral("cClassTrib"), QStringLiteral("r.cClassTrib"), C::Texto);
    c.AddFiltro(QStringLiteral("CST"), QStringLiteral("CST"), QStringLiteral("r.CST"), C::Texto);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

std::function<QDate()> &TPF_Consulta::Hoje()
{
    static std::function<QDate()> f = [] { return QDate::currentDate(); };
    return f;
}
