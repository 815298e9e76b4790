// Scales, card POS machines, restaurant tables, point-of-sale terminals,
// mobile-notification and WhatsApp settings, e-mail and WhatsApp templates;
// the SAT equipment model shown by the fiscal device lookups.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoDispositivo {

using C = TConstrucaoConsulta;

// A messaging setting or template, read through pTransaction when given.
int mensagem(const QString &pCaption, const QString &pSelect, const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    C::Definir(c, pCaption, pSelect, pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 450);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

} // namespace catalogoDispositivo

int TPF_Consulta::BalancaEletronica()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Balanças Eletrônicas"),
                                 QStringLiteral("select * from BALANCA_ELETRONICA BC"), QString(), QString(),
                                 QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("BC."));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::MaquinaPOS(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Maquina POS"),
               QStringLiteral("SELECT ID, NRO_SERIE, DESCRICAO FROM MAQUINA_POS"), pWhere, QString(), QStringLiteral("ID"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Número de Série"), QStringLiteral("NRO_SERIE"), 260);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Mesa(const QString &)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Mesas"), QStringLiteral("select MS.* from MESA MS"), QString(), QString(),
               QStringLiteral("Ms.NRO_MESA"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Nro. Mesa"), QStringLiteral("NRO_MESA"), 300);
    c.AddFiltro(QStringLiteral("Nro. Mesa"), QStringLiteral("NRO_MESA"), QStringLiteral("Ms.NRO_MESA"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Ms.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Terminal()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Terminal"), QStringLiteral("select Ter.* from TERMINAL Ter"),
                                 QString(), QString(), QStringLiteral("Ter.COD_TERMINAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Nro Terminal"), QStringLiteral("COD_TERMINAL"), 100);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::TerminalNumero(const QString &pWhere)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Terminal"),
                                 QStringLiteral("select Ter.* from TERMINAL as Ter"), pWhere, QString(),
                                 QStringLiteral("Ter.COD_TERMINAL"), QStringLiteral("COD_TERMINAL"));
    c.AddColuna(QStringLiteral("Nro Terminal"), QStringLiteral("COD_TERMINAL"), 120);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ConfiguracaoTokenMobile(const QString &)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Configurações de Notificação - Mobile"),
                                 QStringLiteral("select * from CONFIGURACAO_TOKEN_MOBILE"), QString(), QString(),
                                 QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ConfiguracaoWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return catalogoDispositivo::mensagem(QStringLiteral("Consulta de Configuração WhatsApp"),
                                 QStringLiteral("SELECT * FROM INTEGRACAO_WP"), pWhere, pTransaction);
}

int TPF_Consulta::TemplateEmail(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return catalogoDispositivo::mensagem(QStringLiteral("Consulta de Template E-Mail"), QStringLiteral("SELECT * FROM EMAIL_TEMPLATE"),
                                 pWhere, pTransaction);
}

int TPF_Consulta::TemplateWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return catalogoDispositivo::mensagem(QStringLiteral("Consulta de Template WhatsApp"),
                                 QStringLiteral("SELECT * FROM INTEGRACAO_WP_TEMPLATE"), pWhere, pTransaction);
}

void TPF_Consulta::ModeloSatGetText(TField &Sender, QString &Text, bool)
{
    TConsultaRegistroSimples::Legenda(Sender, Text, QStringLiteral("MODELO"),
                               {QStringLiteral("Emulador"), QStringLiteral("DIMEP"), QStringLiteral("Kryptus"),
                                QStringLiteral("Elgin"), QStringLiteral("Sweda"), QStringLiteral("Bematech"),
                                QStringLiteral("Gertec"), QStringLiteral("Urano"), QStringLiteral("Tanca"),
                                QStringLiteral("Nitere"), QStringLiteral("Epson"), QStringLiteral("Control ID"),
                                QStringLiteral("Sat-Care")});
}
