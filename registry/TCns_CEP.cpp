#include "registry/TCns_CEP.h"
#include "core/data/TBaseDadosCEP.h"
#include "core/data/TPF_DataBase.h"

TCns_CEP::TCns_CEP(QObject *AOwner, TAbsDataBase *pBase) : TBasePesquisa(AOwner, TBaseDadosCEP::BD())
{
    Q_UNUSED(pBase);
}

TCns_CEP::~TCns_CEP() = default;

QString TCns_CEP::RetornaSQL()
{
    QString sql;
    if (TBaseDadosCEP::BD()->BaseNova()) {
        sql = QStringLiteral("select a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, "
                             "a.CEP, a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA\rFROM CEPS a");
    } else {
        sql = QStringList{QStringLiteral("select"),
                          QStringLiteral(" (MN.CEP)CEP,"),
                          QStringLiteral(" (MN.NOME)LOGRADOURO_COMPLETO,"),
                          QStringLiteral(" (loc.NOME)CIDADE,"),
                          QStringLiteral(" (loc.UF)UF,"),
                          QStringLiteral(" (BAI.NOME)BAIRRO"),
                          QStringLiteral("from MAIN mn"),
                          QStringLiteral(" inner join  localidades loc on (mn.localidade = loc.codigo)"),
                          QStringLiteral(" inner join  bairros bai on ( (bai.codigo = (MN.codigo_bairro_ini + "
                                         "MN.codigo_bairro_fim )) and (bai.localidade = loc.codigo))")}
                  .join(u'\r');
    }
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += QStringLiteral("\rwhere ") + filtro;
    return sql;
}

QString TCns_CEP::RetornaFiltro()
{
    QString filtro;
    if (TBaseDadosCEP::BD()->BaseNova()) {
        if (!ChaveConsulta.trimmed().isEmpty())
            return TBaseDadosCEP::FiltroChaveConsulta(ChaveConsulta);
        if (!Logradouro.trimmed().isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("a.LOGRADOURO_COMPLETO"), Logradouro, TStringFiltro::Contem);
        if (!Cidade.trimmed().isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("a.CIDADE"), Cidade, TStringFiltro::IniciaCom);
        if (!UF.trimmed().isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("a.UF"), UF, TStringFiltro::IgualA);
    } else {
        if (!Logradouro.trimmed().isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("MN.NOME"), Logradouro, TStringFiltro::IniciaCom);
        if (!Cidade.trimmed().isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("loc.NOME"), Cidade, TStringFiltro::IniciaCom);
        if (!UF.trimmed().isEmpty())
            TPF_DataBase::FiltraStr(filtro, QStringLiteral("loc.UF"), UF, TStringFiltro::IgualA);
    }
    return filtro;
}

void TCns_CEP::LimpaFiltro()
{
    Logradouro.clear();
    UF.clear();
    Cidade.clear();
    ChaveConsulta.clear();
}
