#include "ui/mainwindow/TOtr_LinksUteis.h"

#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/home/TOtr_MostraAtualizacoes.h"

#include <QHash>

namespace {

constexpr int kLinkUltimasAtualizacoes = 12;

const QHash<int, TLinkUtil> &linksUteisPadrao()
{
    static const QHash<int, TLinkUtil> links = {
        {0, {QStringLiteral("Consulta Nfe (Validade Jurídica)"),
             QStringLiteral("https://www.nfe.fazenda.gov.br/portal/consulta.aspx?tipoConsulta=completa")}},
        {1, {QStringLiteral("Nota Fiscal Paulista"), QStringLiteral("https://portal.fazenda.sp.gov.br/servicos/nfp")}},
        {2, {QStringLiteral("Sintegra"), QStringLiteral("http://www.sintegra.gov.br/")}},
        {3, {QStringLiteral("Consulta Nacional ao CNPJ"),
             QStringLiteral("https://servicos.receita.fazenda.gov.br/servicos/cnpjreva/cnpjreva_solicitacao.asp")}},
        {4, {QStringLiteral("Consulta ao CPF"),
             QStringLiteral("https://servicos.receita.fazenda.gov.br/servicos/cpf/consultasituacao/consultapublica.asp")}},
        {7, {QStringLiteral("Consulta aos Optantes pelo Simples Nacional"),
             QStringLiteral("https://www8.receita.fazenda.gov.br/SimplesNacional/aplicacoes.aspx?id=21")}},
        {8, {QStringLiteral("NFe de serviços - SP"), QStringLiteral("https://nfe.prefeitura.sp.gov.br/nfe")}},
        {9, {QStringLiteral("Prest. de Serviços de Outros Municipios (fora de SP)"),
             QStringLiteral("https://cpom.prefeitura.sp.gov.br/prestador/SituacaoCadastral")}},
        {10, {QStringLiteral("CEP"), QStringLiteral("https://www.buscacep.correios.com.br/sistemas/buscacep/")}},
        {11, {QStringLiteral("Status do Serviço - Nfe"),
              QStringLiteral("https://www.nfe.fazenda.gov.br/portal/disponibilidade.aspx?versao=2.00")}},
        {13, {QStringLiteral("Consultas da Anvisa"), QStringLiteral("https://consultas.anvisa.gov.br/servicos")}},
        {14, {QStringLiteral("SNGPC"), QStringLiteral("https://sngpc.anvisa.gov.br/")}},
    };
    return links;
}

} // namespace

std::optional<TLinkUtil> TOtr_LinksUteis::Link(int pTag)
{
    if (pTag == kLinkUltimasAtualizacoes)
        return TLinkUtil{QStringLiteral("Últimas Atualizações"), TOtr_MostraAtualizacoes::GetUrlUtimaVersao()};
    const auto padrao = linksUteisPadrao().constFind(pTag);
    if (padrao == linksUteisPadrao().cend())
        return std::nullopt;
    TLinkUtil link = *padrao;
    const QString configurado = qEnvironmentVariable(qPrintable(QStringLiteral("KELVOR_LINK_UTIL_%1").arg(pTag))).trimmed();
    if (!configurado.isEmpty())
        link.Url = configurado;
    return link;
}

bool TOtr_LinksUteis::Abrir(int pTag)
{
    const std::optional<TLinkUtil> link = Link(pTag);
    return link && T_Navegador::SetBrowserForm(link->Titulo, link->Url);
}
