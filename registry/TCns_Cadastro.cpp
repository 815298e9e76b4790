#include "registry/TCns_Cadastro.h"
#include "core/data/TPF_DataBase.h"
#include "core/util/TPF_GeralCodigos.h"
#include "core/util/TPF_String.h"
#include "core/util/TPF_Validacao.h"

namespace {

// A typed word as a quoted literal, its quotes doubled.
QString q(const QString &t)
{
    return TPF_DataBase::LiteralTexto(t);
}

QString Contem(const QString &t)
{
    return q(u'%' + t + u'%');
}

bool SoDigitos(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

// The digits of a phone stored as "(99)99999-9999": characters 2-3, 5-9
// and 11-14, each trimmed.
QString DigitosFone(const QString &coluna)
{
    return QStringLiteral("(TRIM(SUBSTRING(%1 FROM 2 FOR 2)) || TRIM(SUBSTRING(%1 FROM 5 FOR 5)) || "
                          "TRIM(SUBSTRING(%1 FROM 11 FOR 4)))")
        .arg(coluna);
}

} // namespace

bool TCns_Cadastro::ModoChave() const
{
    return !ChaveConsulta.isEmpty();
}

QList<TArrayOfString> TCns_Cadastro::Grupos() const
{
    QList<TArrayOfString> grupos;
    TPF_GeralCodigos::SeparaArray(ChaveConsulta, grupos, QStringLiteral("OU"), QStringLiteral(";"), QString());
    return grupos;
}

QString TCns_Cadastro::TermosRelevancia(const QString &pPalavra)
{
    const QString t = pPalavra.trimmed();
    const QString digitos = TPF_String::GetNumber(t);
    QString s = QStringLiteral("+(position(") + q(u'|' + t + u'|') + QStringLiteral(" in CAD.CHAVE_CONSULTA)*1000)") +
                QStringLiteral("+(position(") + q(t) + QStringLiteral("  in CAD.CHAVE_CONSULTA)*500)") +
                QStringLiteral(" + ( case \r");
    if (SoDigitos(t) && t.size() < 12)
        s += QStringLiteral("     when ") + q(t) + QStringLiteral(" = CAD.ID then (900000 * 9)\r");
    if (digitos.size() > 10 && t.size() <= 14)
        s += QStringLiteral("     when ") + q(t) + QStringLiteral(" = CAD.CNPJ_CPF then (900000 * 9)\r");
    if (digitos.size() > 5)
        s += QStringLiteral("     when ") + q(t) + QStringLiteral(" = CAD.INSCRICAO_RG then (900000 * 9)\r");
    if (t.contains(u'@')) {
        s += QStringLiteral("     when CAD.E_MAIL like ") + Contem(t) + QStringLiteral("   then (300000 * 8)\r");
        s += QStringLiteral("     when CAD.E_MAIL_ALTERNATIVO like ") + Contem(t) +
             QStringLiteral("   then (300000 * 8)\r");
    }
    s += QStringLiteral("     when UPPER(TRIM(CAD.FANTASIA)) = UPPER(TRIM(") + q(t) +
         QStringLiteral("))  then (900000 * 8)\r");
    s += QStringLiteral("     when UPPER(TRIM(CAD.RAZAO_SOCIAL)) = UPPER(TRIM(") + q(t) +
         QStringLiteral("))  then (900000 * 8)\r");
    s += QStringLiteral("     when CAD.FANTASIA like ") + Contem(t) + QStringLiteral("  then (300000 * 8)\r");
    s += QStringLiteral("     when CAD.RAZAO_SOCIAL like ") + Contem(t) + QStringLiteral("  then (300000 * 8)\r");
    s += QStringLiteral("     else 0\r    end )");
    return s;
}

QString TCns_Cadastro::RetornaSQL()
{
    QString sql = QStringLiteral("select                         \r");
    if (ModoChave()) {
        QString soma, endereco;
        for (const TArrayOfString &grupo : Grupos())
            for (const QString &palavra : grupo) {
                const QString t = palavra.trimmed();
                soma += TermosRelevancia(t);
                endereco += QStringLiteral("+(position(") + q(u'|' + t + u'|') +
                            QStringLiteral(" in CADEND.CHAVE_CONSULTA)*300)") + QStringLiteral("+(position(") + q(t) +
                            QStringLiteral("  in CADEND.CHAVE_CONSULTA)*75)");
            }
        // Only separators typed: no term, and no empty relevance column.
        if (!soma.isEmpty())
            sql += u'(' + soma + u'+' + endereco + QStringLiteral(")CONSULTA,\r");
    }
    sql += QStringList{QStringLiteral("Cad.*,"),
                       QStringLiteral("CadEnd.FONE,"),
                       QStringLiteral("CadEnd.CELULAR,"),
                       QStringLiteral("CadEnd.CIDADE,"),
                       QStringLiteral("CadEnd.CEP,"),
                       QStringLiteral("CadEnd.LOGRADOURO,"),
                       QStringLiteral("CadEnd.BAIRRO,"),
                       QStringLiteral("CadEnd.NUMERO,"),
                       QStringLiteral("CadEnd.COMPLEMENTO,"),
                       QStringLiteral("CadEnd.FAX,"),
                       QStringLiteral("CadEnd.CONTATO,"),
                       QStringLiteral("CadEnd.UF,"),
                       QStringLiteral("CadF.MATRICULA,"),
                       QStringLiteral("CadF.CTPS,"),
                       QStringLiteral("CadF.PIS,"),
                       QStringLiteral("CadF.DATA_ADMISSAO,"),
                       QStringLiteral("CadEnd.FONE_OUTRO,"),
                       QStringLiteral("(case when exists(select first 1 1 from CADASTRO_FUNC_RECON_FACIAL RF where "
                                      "RF.FK_CADASTRO = Cad.ID and UPPER(SUBSTRING(RF.DADOS_ROSTO FROM 1 FOR 30)) "
                                      "starting with '<MODELO:INSIGHTFACE>') then 1 else 0 end) "
                                      "TEM_FACIAL_INSIGHTFACE,"),
                       QStringLiteral("(case when exists(select first 1 1 from CADASTRO_FUNC_RECON_FACIAL RF where "
                                      "RF.FK_CADASTRO = Cad.ID and UPPER(SUBSTRING(RF.DADOS_ROSTO FROM 1 FOR 30)) "
                                      "starting with '<MODELO:FACENET>') then 1 else 0 end) TEM_FACIAL_FACENET512,"),
                       QStringLiteral("(case when exists(select first 1 1 from CADASTRO_FACIAL_FUNC FF where "
                                      "FF.FK_CADASTRO = Cad.ID) then 1 else 0 end) TEM_FACIAL_FUNCIONARIO"),
                       QStringLiteral("from CADASTRO Cad"),
                       QStringLiteral("left join CADASTRO_FUNCIONARIO CadF   on ( Cad.ID = CadF.FK_CADASTRO)"),
                       QStringLiteral("left join CADASTRO_ENDERECO    CadEnd on ( Cad.ID = CadEnd.FK_CADASTRO"),
                       QStringLiteral("and CadEnd.TIPO_ENDERECO =") + QString::number(0) + u')'}
               .join(u'\r');
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rwhere ") + filtro;
    if (ModoChave() && sql.contains(QStringLiteral(")CONSULTA,")))
        sql += QStringLiteral("\rorder by 1 desc");
    else if (Ordem == TConsultaOrdem::CnsOrdem_ID)
        sql += QStringLiteral("\rorder by Cad.ID");
    else
        sql += QStringLiteral("\rorder by Cad.RAZAO_SOCIAL");
    return sql;
}

QString TCns_Cadastro::RetornaFiltro()
{
    QString filtro;
    if (ModoChave()) {
        QStringList grupos;
        for (const TArrayOfString &grupo : Grupos()) {
            QStringList palavras;
            for (const QString &palavra : grupo) {
                const QString t = palavra.trimmed();
                palavras << QStringLiteral("(((CAD.CHAVE_CONSULTA LIKE ") + Contem(t) + QStringLiteral(") OR \r") +
                                QStringLiteral("  (CADEND.CHAVE_CONSULTA LIKE ") + Contem(t) + QStringLiteral(")))");
            }
            grupos << u'(' + palavras.join(QStringLiteral(" AND \r")) + u')';
        }
        if (!grupos.isEmpty())
            TPF_DataBase::Filtro(filtro, grupos.join(QStringLiteral(" OR ")));
        TPF_DataBase::Filtro(filtro, QStringLiteral("Cad.STATUS = ") + QString::number(1));
    } else {
        if (!Fones.trimmed().isEmpty()) {
            QStringList fones;
            for (const char *coluna : {"CadEnd.FONE", "CadEnd.CELULAR", "CadEnd.FAX", "CadEnd.FONE_OUTRO"})
                fones << DigitosFone(QString::fromLatin1(coluna)) + QStringLiteral(" containing ") + q(Fones.trimmed());
            TPF_DataBase::Filtro(filtro, fones.join(QStringLiteral(" or ")));
        }
        const QString cnpj = TPF_Validacao::CNPJ_CPFSetMask(CNPJ_CPF);
        if (ID != 0)
            TPF_DataBase::Filtro(filtro, QStringLiteral("Cad.ID = ") + QString::number(ID));
        if (!Razao.isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("Cad.RAZAO_SOCIAL"), Razao, RazaoTipo);
        if (!Fantasia.isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("Cad.FANTASIA"), Fantasia, TStringFiltro::Contem);
        if (!cnpj.isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("Cad.CNPJ_CPF"), cnpj, TStringFiltro::Contem);
        if (!Cidade.isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("CadEnd.CIDADE"), Cidade, TStringFiltro::Contem);
        if (!Logradouro.isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("CadEnd.LOGRADOURO"), Logradouro, TStringFiltro::Contem);
        if (!UF.isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("CadEnd.UF"), UF, TStringFiltro::IgualA);
        if (Status == int(TCadastroStatus::CadSt_Ativo) || Status == int(TCadastroStatus::CadSt_Inativo))
            TPF_DataBase::Filtro(filtro, QStringLiteral("Cad.STATUS = ") + QString::number(Status));
        const QString ultima = QStringLiteral("(select first 1 CN.OPERACAO\r  from CADASTRO_NEGATIVACAO CN\r"
                                              "  where CN.FK_CADASTRO = Cad.ID\r  order by CN.DATA_HORA DESC)");
        if (Negativado == int(TNegativacaoTipo::NegTp_Negativacao))
            TPF_DataBase::Filtro(filtro, u'(' + ultima + QStringLiteral(" = 0)"));
        else if (Negativado == int(TNegativacaoTipo::NegTp_Reativacao))
            TPF_DataBase::Filtro(filtro,
                                 QStringLiteral("((") + ultima +
                                     QStringLiteral(" = 1) or (Not Exists(Select first 1 CN.OPERACAO from "
                                                    "CADASTRO_NEGATIVACAO CN\rwhere CN.FK_CADASTRO = CAD.ID ) ) )"));
    }
    if (RepresentanteID != 0)
        TPF_DataBase::Filtro(
            filtro, QStringLiteral("((Cad.FK_VENDEDOR = %1) or (Cad.FK_REPRESENTANTE = %1))").arg(RepresentanteID));
    if (VendedorInternoID != 0)
        TPF_DataBase::Filtro(filtro, QStringLiteral("(Cad.FK_VENDEDOR = %1)").arg(VendedorInternoID));
    if (VendedorExternoID != 0)
        TPF_DataBase::Filtro(filtro, QStringLiteral("(Cad.FK_REPRESENTANTE = %1)").arg(VendedorExternoID));
    return filtro;
}

void TCns_Cadastro::LimpaFiltro()
{
    ChaveConsulta.clear();
    ID = 0;
    CNPJ_CPF.clear();
    Razao.clear();
    RazaoTipo = TStringFiltro::Contem;
    Fantasia.clear();
    Cidade.clear();
    Logradouro.clear();
    UF.clear();
    Fones.clear();
    Status = Qualquer;
    Negativado = Qualquer;
    RepresentanteID = 0;
    VendedorInternoID = 0;
    VendedorExternoID = 0;
    Ordem = TConsultaOrdem::CnsOrdem_Descricao;
    FiltraGrupoVenda = false;
}
