// The common finance, address and system pickers: bank and cash accounts,
// PIX settings, issued cheques, document kinds, sender e-mail accounts,
// text layouts, municipalities, countries and postal codes.

#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosCEP.h"
#include "core/data/TPF_DataBase.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

#include <memory>

namespace catalogoComumFinanceiro {

using C = TConstrucaoConsulta;

const QString kAtiva = QString::number(int(TContaCorrenteStatus::CcSt_Ativo));

// The kinds (or-joined), the status, the PIX charge setting and the
// company; accounts without company serve every company.
QString condicaoContas(int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pStatus, bool pPix)
{
    QString r;
    for (TCtaCorrenteTipo t : {TCtaCorrenteTipo::CCTp_Banco, TCtaCorrenteTipo::CCTp_Caixa, TCtaCorrenteTipo::CCTp_Cheque})
        if (pTipos.count(t))
            TPF_DataBase::FiltraNro(r, QStringLiteral("TIPO_CONTA"), QString::number(int(t)), TNumericoFiltro::Igual,
                                    false);
    if (pStatus)
        TPF_DataBase::FiltraNro(r, QStringLiteral("STATUS"), kAtiva, TNumericoFiltro::Igual);
    if (!r.isEmpty())
        r = QLatin1Char('(') + r + QLatin1Char(')');
    if (pPix)
        TPF_DataBase::Filtro(r, QStringLiteral("(exists(select p.id from SYS_CONFIG_PIX p where p.fk_conta_corrente = "
                                               "CC.ID AND P.UTILIZA_PIX_COBRANCA = 'S' AND P.status = ") +
                                    kAtiva + QStringLiteral("))"));
    if (pEmpresaID != 0)
        TPF_DataBase::Filtro(r, QStringLiteral("(FK_EMPRESA = ") + QString::number(pEmpresaID) + QStringLiteral(")") +
                                    QStringLiteral(" or ") + QStringLiteral("(FK_EMPRESA Is Null)"));
    const QString status = QStringLiteral("CC.STATUS =") + kAtiva;
    return r.trimmed().isEmpty() ? status : status + QStringLiteral(" and ") + r;
}

int layout(const QString &pFiltro)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de LayOut"), QStringLiteral("select * from LAYOUT"), pFiltro, QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

void definirCEPNovo(TConsultaGenerica &c)
{
    c.vDefinicao.SQLSelect =
        C::Linhas({QStringLiteral("SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, "
                                  "a.CEP, a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA"),
                   QStringLiteral("FROM CEPS a")});
    c.AddColuna(QStringLiteral("CEP"), QStringLiteral("CEP"), 100);
    c.AddColuna(QStringLiteral("Logradouro"), QStringLiteral("LOGRADOURO_COMPLETO"), 300);
    c.AddColuna(QStringLiteral("Bairro"), QStringLiteral("BAIRRO"), 250);
    c.AddColuna(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 250);
    c.AddColuna(QStringLiteral("UF"), QStringLiteral("UF"), 50);
    c.AddFiltro(QStringLiteral("CEP"), QStringLiteral("CEP"), QStringLiteral("a.CEP"), C::Texto);
    c.AddFiltro(QStringLiteral("Logradouro"), QStringLiteral("LOGRADOURO_COMPLETO"), QStringLiteral("a.LOGRADOURO_COMPLETO"),
                C::Texto);
    c.AddFiltro(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), QStringLiteral("a.CIDADE"), C::Texto);
}

void definirCEPAntigo(TConsultaGenerica &c)
{
    c.vDefinicao.SQLSelect = C::Linhas({
        QStringLiteral("select (MN.CEP)CEP,"),
        QStringLiteral("       (MN.NOME)NOME_RUA,"),
        QStringLiteral("       (loc.NOME)NOME_CIDADE,"),
        QStringLiteral("       (loc.UF)UF,"),
        QStringLiteral("       (BAI.NOME)BAIRRO"),
        QStringLiteral("from MAIN mn"),
        QStringLiteral("inner join localidades loc on (mn.localidade = loc.codigo)"),
        QStringLiteral("inner join bairros bai on ( (bai.codigo = (MN.codigo_bairro_ini + MN.codigo_bairro_fim )) and "
                       "(bai.localidade = loc.codigo))"),
    });
    c.vDefinicao.SQLOrdem = QStringLiteral("MN.NOME");
    c.AddColuna(QStringLiteral("CEP"), QStringLiteral("CEP"), 100);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME_RUA"), 300);
    c.AddColuna(QStringLiteral("Bairro"), QStringLiteral("BAIRRO"), 150);
    c.AddColuna(QStringLiteral("Cidade"), QStringLiteral("NOME_CIDADE"), 300);
    c.AddColuna(QStringLiteral("UF"), QStringLiteral("UF"), 50);
    c.AddFiltro(QStringLiteral("CEP"), QStringLiteral("CEP"), QStringLiteral("MN.CEP"), C::Texto);
    c.AddFiltro(QStringLiteral("Rua"), QStringLiteral("NOME_RUA"), QStringLiteral("MN.NOME"), C::Texto);
    c.AddFiltro(QStringLiteral("Cidade"), QStringLiteral("NOME_CIDADE"), QStringLiteral("loc.NOME"), C::Texto);
}

} // namespace catalogoComumFinanceiro

int TPF_ConsultaComum::ContaCorrente(int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool, bool pStatus, bool pPix)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(
        c, QStringLiteral("Consulta da Conta Corrente"),
        QStringLiteral("select CC.*,CC.NUMERO||'-'||CC.DIGITO_NUMERO NUMERO_CONTA from CONTA_CORRENTE CC"),
        catalogoComumFinanceiro::condicaoContas(pEmpresaID, pTipos, pStatus, pPix), QString(), QStringLiteral("CC.DESCRICAO"),
        QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString(), 260, false);
    c.AddColuna(QStringLiteral("Número"), QStringLiteral("NUMERO_CONTA"), 100);
    TConsultaRegistroSimples::FiltrosDescricaoCodigo(c, QStringLiteral("CC."));
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::ConfigPix(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Configuração PIX"),
               QStringLiteral("select pix.ID,pix.PIX_KEY, (bc.DESCRICAO) BANCO from SYS_CONFIG_PIX pix left join banco bc on "
                              "bc.id = pix.fk_banco"),
               pWhere.isEmpty() ? QString() : QLatin1Char('(') + pWhere + QLatin1Char(')'), QString(),
               QStringLiteral("PIX_KEY"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Chave Pix"), QStringLiteral("PIX_KEY"), 260);
    c.AddColuna(QStringLiteral("Banco"), QStringLiteral("BANCO"), 260);
    c.AddFiltro(QStringLiteral("Chave"), QStringLiteral("PIX_KEY"), QStringLiteral("PIX_KEY"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("pix.ID"), C::Inteiro);
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::ConfiguracaoPix(int pContaCorrente)
{
    using C = TConstrucaoConsulta;
    QString where;
    if (pContaCorrente != 0)
        TPF_DataBase::FiltraNro(where, QStringLiteral("FK_CONTA_CORRENTE"), QString::number(pContaCorrente),
                                TNumericoFiltro::Igual);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Configuração PIX"), QStringLiteral("select CC.* from SYS_CONFIG_PIX CC"),
               where, QString(), QStringLiteral("CC.PIX_KEY"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Chave Pix"), QStringLiteral("PIX_KEY"), 400);
    c.AddFiltro(QStringLiteral("Chave Pix"), QStringLiteral("PIX_KEY"), QStringLiteral("CC.PIX_KEY"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("CC.ID"), C::Inteiro);
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Cheque Emitido"),
               C::Linhas({QStringLiteral("select C.*, (B.DESCRICAO)BANCO, (CC.NUMERO||'-'||CC.DIGITO_NUMERO)CONTA  from "
                                         "TALAO_CHEQUE C"),
                          QStringLiteral("inner join TALAO T on (T.ID = C.FK_TALAO)"),
                          QStringLiteral("inner join CONTA_CORRENTE CC on (CC.ID = T.FK_CONTA_CORRENTE)"),
                          QStringLiteral("left join BANCO  B on (B.ID = CC.FK_BANCO)")}),
               pWhere, QString(), QStringLiteral("NUMERO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Banco"), QStringLiteral("BANCO"), 120);
    c.AddColuna(QStringLiteral("C/C"), QStringLiteral("CONTA"), 80);
    c.AddColuna(QStringLiteral("Nro."), QStringLiteral("NUMERO"), 70);
    c.AddColuna(QStringLiteral("Nominal"), QStringLiteral("NOMINAL"), 250);
    c.AddColuna(QStringLiteral("Dt. Venc."), QStringLiteral("DATA_VENCTO"), 100);
    c.AddColuna(QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100);
    if (pFiltro) {
        c.AddFiltro(QStringLiteral("Nominal"), QStringLiteral("NOMINAL"), QStringLiteral("C.NOMINAL"), C::Texto);
        c.AddFiltro(QStringLiteral("Numero"), QStringLiteral("NUMERO"), QStringLiteral("C.NUMERO"), C::Inteiro);
    }
    c.ConsultaAutomatico = pConsultaAutomatica;
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::Documento(const QString &pWhere)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Documentos"), QStringLiteral("select * from DOCUMENTO"),
                                 pWhere, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::EMail()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de E-Mails"), QStringLiteral("select * from EMAIL"), QString(), QString(),
               QStringLiteral("NOME"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 200);
    c.AddColuna(QStringLiteral("E-Mail"), QStringLiteral("EMAIL"), 260);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::LayOut(TLayOutTipo pTipo)
{
    return catalogoComumFinanceiro::layout(QStringLiteral("TIPO = ") + QString::number(int(pTipo)));
}

int TPF_ConsultaComum::LayOut(const QString &pWhere)
{
    return catalogoComumFinanceiro::layout(pWhere);
}

int TPF_ConsultaComum::Municipios(const QString &pWhere, bool pConsultaAutomatica, const QString &pOrder)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Município"), QStringLiteral("select * from UF_MUNICIPIO_IBGE"), pWhere,
               QString(), pOrder.isEmpty() ? QStringLiteral("MUNICIPIO") : pOrder, QStringLiteral("CODIGO_MUNICIPIO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO_MUNICIPIO"), 80);
    c.AddColuna(QStringLiteral("Município"), QStringLiteral("MUNICIPIO"), 300);
    c.AddColuna(QStringLiteral("UF"), QStringLiteral("UF"), 50);
    c.AddFiltro(QStringLiteral("Município"), QStringLiteral("MUNICIPIO"), QStringLiteral("MUNICIPIO"), C::Texto);
    c.AddFiltro(QStringLiteral("UF"), QStringLiteral("UF"), QStringLiteral("UF"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("CODIGO_MUNICIPIO"),
                C::Inteiro);
    c.ConsultaAutomatico = pConsultaAutomatica;
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::Paises(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Paises"), QStringLiteral("select * from PAISES"), pWhere, QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 80);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("DESCRICAO"), 300);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Inteiro);
    return ParaInteiro(c.Execute());
}

QString TPF_ConsultaComum::CEP(const QString &pWhere)
{
    TBaseDadosCEP *bd = TBaseDadosCEP::BD();
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta CEP");
    if (bd->BaseNova())
        catalogoComumFinanceiro::definirCEPNovo(c);
    else
        catalogoComumFinanceiro::definirCEPAntigo(c);
    c.vDefinicao.SQLFiltro = pWhere;
    c.vDefinicao.FieldResult = QStringLiteral("CEP");
    std::unique_ptr<TAbsTransaction> t(bd->GetNewAbsTransaction());
    return ParaTexto(c.Execute(t.get()));
}
