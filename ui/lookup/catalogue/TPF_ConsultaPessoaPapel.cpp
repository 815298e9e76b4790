// Persons in one role or context (sellers, carriers, suppliers, exporters,
// partner companies, employees and technicians, clients with their
// address), one address of a person, job functions and client statuses.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ComercialTipos.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoPessoa {

using C = TConstrucaoConsulta;

const QString kAtivo = QString::number(int(TCadastroStatus::CadSt_Ativo));

void colunas(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
}

void filtros(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"), C::Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, QStringLiteral("999.999.999-99;1; "));
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
}

// Active persons of one role flag, on top of the caller's condition.
QString ativosComPapel(const QString &pWhere, const QString &pPapel)
{
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.STATUS"), kAtivo, TNumericoFiltro::Igual);
    TPF_DataBase::FiltraStr(where, pPapel, QStringLiteral("S"));
    return where;
}

// The person's main (billing) address.
QString joinEnderecoPrincipal()
{
    return QStringLiteral("left join CADASTRO_ENDERECO CadEnd on ( (CadEnd.FK_CADASTRO = Cad.ID) and "
                          "(CADEND.TIPO_ENDERECO = ") +
           QString::number(int(TEnderecoTipo::EndTp_Fatura)) + QStringLiteral("))");
}

// A part of an address, with its separator, only when it holds something.
QString parte(const QString &pSeparador, const QString &pColuna)
{
    return QStringLiteral("case when coalesce(%1, '') <> '' then '%2' || %1 else '' end").arg(pColuna, pSeparador);
}

QString parteNumero(const QString &pColuna)
{
    return QStringLiteral("case when coalesce(%1, 0) <> 0 then ', ' || %1 else '' end").arg(pColuna);
}

// Street kind, street, number, complement, district and city.
QString enderecoTransportadora()
{
    return QStringLiteral("  (coalesce(CadEnd.TIPO, '') || ") + parte(QStringLiteral(" "), QStringLiteral("CadEnd.LOGRADOURO")) +
           QStringLiteral(" || ") + parteNumero(QStringLiteral("CadEnd.NUMERO")) + QStringLiteral(" || ") +
           parte(QStringLiteral(", "), QStringLiteral("CadEnd.COMPLEMENTO")) + QStringLiteral(" || ") +
           parte(QStringLiteral(", "), QStringLiteral("CadEnd.BAIRRO")) + QStringLiteral(" || ") +
           parte(QStringLiteral(" - "), QStringLiteral("CadEnd.CIDADE")) + QStringLiteral(") LKP_CADENDERECO");
}

// Street kind, street, number and city; empty when the street or the city
// is missing.
QString enderecoCliente()
{
    return QStringLiteral("  (coalesce(CadEnd.TIPO, '')||' '||CadEnd.LOGRADOURO||") + parteNumero(QStringLiteral("CadEnd.NUMERO")) +
           QStringLiteral("||' - ' || CadEnd.CIDADE) LKP_CADENDERECO,");
}

int clientePorEndereco(const QString &pWhere, bool pConsultaAutomatica, bool pCelular)
{
    QStringList sql{QStringLiteral("select distinct"), QStringLiteral(" Cad.*,"), enderecoCliente()};
    if (pCelular)
        sql << QStringLiteral(" CadEnd.FONE,") << QStringLiteral(" CadEnd.CELULAR");
    else
        sql << QStringLiteral(" CadEnd.FONE");
    sql << QStringLiteral("from CADASTRO Cad") << joinEnderecoPrincipal();
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Clientes"), C::Linhas(sql),
               ativosComPapel(pWhere, QStringLiteral("Cad.CHK_CLIENTE")), QString(), QStringLiteral("Cad.RAZAO_SOCIAL"),
               QStringLiteral("ID"));
    if (pCelular) {
        c.AddColuna(QStringLiteral("Endereço"), QStringLiteral("LKP_CADENDERECO"), 290);
        c.AddColuna(QStringLiteral("Telefone"), QStringLiteral("FONE"), 100);
        c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 260);
    } else {
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 260);
        c.AddColuna(QStringLiteral("Telefone"), QStringLiteral("FONE"), 100);
        c.AddColuna(QStringLiteral("Endereço"), QStringLiteral("LKP_CADENDERECO"), 290);
    }
    if (!pConsultaAutomatica)
        filtros(c);
    c.ConsultaAutomatico = pConsultaAutomatica;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// The caller's text, pJuncao when it holds something, then the fixed part.
QString juntar(const QString &pWhere, const QString &pJuncao, const QString &pCondicao)
{
    return pWhere.isEmpty() ? pCondicao : pWhere + pJuncao + pCondicao;
}

} // namespace catalogoPessoa

int TPF_Consulta::Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa)
{
    return TPF_ConsultaComum::Vendedor(int(pTipoVendedor), pEmpresa);
}

int TPF_Consulta::VendedorInterno()
{
    return TPF_ConsultaComum::VendedorInterno(int(TVendedorTipo::VendTp_Interno));
}

int TPF_Consulta::VendedorExterno()
{
    return TPF_ConsultaComum::VendedorExterno(int(TVendedorTipo::VendTp_Externo));
}

QVariant TPF_Consulta::VendedorComLogin(int pEmpresa, const QString &pFieldResult)
{
    using C = TConstrucaoConsulta;
    QString where;
    TPF_DataBase::FiltraStr(where, QStringLiteral("Cad.CHK_VENDEDOR"), QStringLiteral("S"));
    TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.STATUS"), catalogoPessoa::kAtivo, TNumericoFiltro::Igual);
    // The user table has a company of its own: the seller's is named with
    // its alias, or the statement would not know which one is meant.
    if (pEmpresa != 0)
        TPF_DataBase::Filtro(where, QStringLiteral("(Cad.FK_EMPRESA is null or Cad.FK_EMPRESA = ") +
                                        QString::number(pEmpresa) + QLatin1Char(')'));
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Garçom"),
               C::Linhas({QStringLiteral("select Cad.*, Usu.NOME from CADASTRO Cad"),
                          QStringLiteral("inner join SYS_USUARIO USU on (CAD.ID = USU.FK_FUNCIONARIO)")}),
               where, QString(), QStringLiteral("Cad.RAZAO_SOCIAL"), pFieldResult);
    catalogoPessoa::colunas(c);
    catalogoPessoa::filtros(c);
    const QVariant r = c.Execute();
    return r.isValid() && r.isNull() ? QVariant(0) : r;
}

int TPF_Consulta::Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    QString where = pWhere;
    TPF_DataBase::FiltraStr(where, QStringLiteral("Cad.CHK_TRANSPORTADORA"), QStringLiteral("S"));
    return Cadastro(QStringLiteral("Consulta de Transportadora"), where, pAddFiltro, pConsultaAutomatica, true, nullptr,
                    false, false);
}

int TPF_Consulta::Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Transportadora"),
               C::Linhas({QStringLiteral("select distinct"), QStringLiteral(" Cad.*"), QStringLiteral("from CADASTRO Cad"),
                          QStringLiteral("left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID)")}),
               catalogoPessoa::ativosComPapel(pWhere, QStringLiteral("Cad.CHK_TRANSPORTADORA")), QString(),
               QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    catalogoPessoa::colunas(c);
    if (pAddFiltro) {
        catalogoPessoa::filtros(c);
        c.AddFiltro(QStringLiteral("Fone"), QStringLiteral("FONE"), QStringLiteral("CadEnd.FONE"),
                    TFiltroTipo::TpFltr_ComMascara, QStringLiteral("!(99) 9999-9999;1; "));
    }
    c.ConsultaAutomatico = pConsultaAutomatica;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Transportadora"),
               C::Linhas({QStringLiteral("select distinct"), QStringLiteral(" Cad.*,"), QStringLiteral(" CadEnd.FONE,"),
                          catalogoPessoa::enderecoTransportadora(), QStringLiteral("from CADASTRO Cad"),
                          catalogoPessoa::joinEnderecoPrincipal()}),
               catalogoPessoa::ativosComPapel(pWhere, QStringLiteral("Cad.CHK_TRANSPORTADORA")), QString(),
               QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 250);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 250);
    c.AddColuna(QStringLiteral("Telefone"), QStringLiteral("FONE"), 100);
    c.AddColuna(QStringLiteral("Endereço"), QStringLiteral("LKP_CADENDERECO"), 390);
    if (pAddFiltro)
        catalogoPessoa::filtros(c);
    c.ConsultaAutomatico = pConsultaAutomatica;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Fornecedor(const QString &pWhere, bool pAtivo)
{
    QString where = pWhere;
    TPF_DataBase::FiltraStr(where, QStringLiteral("Cad.CHK_FORNECEDOR"), QStringLiteral("S"));
    if (!pAtivo)
        TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.Status"), QString::number(int(TCadastroStatus::CadSt_Inativo)),
                                TNumericoFiltro::Igual);
    return Cadastro(QStringLiteral("Consulta de Fornecedor"), where, true, false, pAtivo, nullptr, false, false);
}

int TPF_Consulta::FornecedorExterno(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.STATUS"), catalogoPessoa::kAtivo, TNumericoFiltro::Igual);
    TPF_DataBase::FiltraStr(where, QStringLiteral("CEnd.UF"), QStringLiteral("EX"), TStringFiltro::IgualA);
    TConsultaGenerica c;
    C::Definir(c,
               QStringLiteral("EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para cadastrar um "
                              "novo."),
               C::Linhas({QStringLiteral("select Cad.*, CEnd.PAIS from CADASTRO Cad"),
                          QStringLiteral("inner join CADASTRO_ENDERECO CEnd on ( (Cad.ID = CEnd.FK_CADASTRO) and "
                                         "(CEnd.TIPO_ENDERECO = ") +
                              QString::number(int(TEnderecoTipo::EndTp_Fatura)) + QStringLiteral(") )")}),
               where, QString(), QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    c.AddColuna(QStringLiteral("Pais"), QStringLiteral("PAIS"), 260);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    QString where = pWhere;
    TPF_DataBase::FiltraStr(where, QStringLiteral("Cad.CHK_EMPRESA"), QStringLiteral("S"));
    return Cadastro(QStringLiteral("Consulta de Empresa"), where, pAddFiltro, false, true, pTransaction, false, false);
}

int TPF_Consulta::EmpresaConveniada()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Empresas Conveniadas"),
               C::Linhas({QStringLiteral("select distinct Cad.ID,"), QStringLiteral("Cad.RAZAO_SOCIAL, "),
                          QStringLiteral("Cad.FANTASIA "), QStringLiteral("from CADASTRO Cad"),
                          QStringLiteral(" inner join CADASTRO_CREDIARIO CC on (CC.FK_EMPREGO = Cad.ID and "
                                         "CC.EMPRESA_CONVENIADA = 'S')")}),
               QString(), QString(), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Razao Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    c.AddFiltro(QStringLiteral("Razao social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"), C::Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Funcionario(const QString &pWhere)
{
    return Cadastro(QStringLiteral("Consulta de Funcionário"),
                    catalogoPessoa::juntar(pWhere, QStringLiteral(" AND "), QStringLiteral("CHK_FUNCIONARIO = 'S'")), true, false,
                    true, nullptr, false, false);
}

int TPF_Consulta::Tecnico(const QString &pWhere)
{
    return Funcionario(catalogoPessoa::juntar(pWhere, QStringLiteral(" And "), QStringLiteral("CHK_TECNICO = 'S'")));
}

int TPF_Consulta::ClienteFornecedor(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    QString filtro = QStringLiteral("(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = ") +
                     catalogoPessoa::kAtivo + QLatin1Char(')');
    if (!pWhere.trimmed().isEmpty())
        filtro += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Cliente/Fornecedor"), QStringLiteral("select Cad.* from CADASTRO Cad"),
               filtro, QString(), QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    catalogoPessoa::colunas(c);
    catalogoPessoa::filtros(c);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ClientePorContabilista(int pContabilista)
{
    QString where;
    if (pContabilista != 0)
        TPF_DataBase::FiltraNro(where, QStringLiteral("FK_CONTABILISTA"), QString::number(pContabilista),
                                TNumericoFiltro::Igual);
    return Cadastro(QStringLiteral("Consulta de Empresas"), where, true, false, true, nullptr, false, false);
}

int TPF_Consulta::ClientePorEndereco(const QString &pWhere, bool pConsultaAutomatica)
{
    return catalogoPessoa::clientePorEndereco(pWhere, pConsultaAutomatica, false);
}

int TPF_Consulta::ClientePorEnderecoMod2(const QString &pWhere, bool pConsultaAutomatica)
{
    return catalogoPessoa::clientePorEndereco(pWhere, pConsultaAutomatica, true);
}

int TPF_Consulta::EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd)
{
    using C = TConstrucaoConsulta;
    const QString endereco =
        QStringLiteral("select (") + catalogoPessoa::parte(QStringLiteral(" "), QStringLiteral("CEND.LOGRADOURO")) +
        QStringLiteral(" || ") + catalogoPessoa::parteNumero(QStringLiteral("CEND.NUMERO")) + QStringLiteral(" || ") +
        catalogoPessoa::parte(QStringLiteral(", "), QStringLiteral("CEND.BAIRRO")) + QStringLiteral(" || ") +
        catalogoPessoa::parte(QStringLiteral(", "), QStringLiteral("CEND.COMPLEMENTO")) + QStringLiteral(" || ") +
        catalogoPessoa::parte(QStringLiteral(", "), QStringLiteral("CEND.CIDADE")) + QStringLiteral(" || ") +
        catalogoPessoa::parte(QStringLiteral(", "), QStringLiteral("CEND.UF")) + QStringLiteral(" || ") +
        catalogoPessoa::parte(QStringLiteral(", "), QStringLiteral("CEND.CEP")) + QStringLiteral(") LKP_ENDERECO,");
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Cadastro de Endereço."),
               C::Linhas({endereco, QStringLiteral("CEND.ID, CEND.DESCRICAO"),
                          QStringLiteral("from CADASTRO_ENDERECO CEND inner join CADASTRO CAD on (CAD.ID = "
                                         "CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO =") +
                              QString::number(int(pTipoEnd)) + QStringLiteral(") and (CEND.FK_CADASTRO = ") +
                              QString::number(pIdCliente) + QLatin1Char(')')}),
               QString(), QString(), QStringLiteral("CEND.ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 150);
    c.AddColuna(QStringLiteral("End. Completo"), QStringLiteral("LKP_ENDERECO"), 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::EnderecoEntrega(int pIdCliente)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Cadastro de Endereço de Entrega."),
               QStringLiteral("select CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join CADASTRO CAD on "
                              "(CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO = ") +
                   QString::number(int(TEnderecoTipo::EndTp_Entrega)) + QStringLiteral(") and (CEND.FK_CADASTRO = ") +
                   QString::number(pIdCliente) + QLatin1Char(')'),
               QString(), QString(), QStringLiteral("CEND.ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Funcao()
{
    return TPF_ConsultaComum::Funcao();
}

int TPF_Consulta::StatusCliente()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Status de Cliente"),
                                 QStringLiteral("select SC.ID,SC.DESCRICAO from STATUS_CLIENTE SC"), QString(), QString(),
                                 QStringLiteral("SC.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("SC."));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
