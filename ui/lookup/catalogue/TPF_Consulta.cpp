#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

namespace {

int veiculo(const QString &pCaption, const QString &pFiltro)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pCaption;
    c.vDefinicao.SQLSelect = QStringLiteral("select * from CADASTRO_VEICULO");
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLOrdem = QStringLiteral("PLACA");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Placa"), QStringLiteral("PLACA"), 160);
    c.AddColuna(QStringLiteral("Modelo"), QStringLiteral("MODELO"), 260);
    c.AddFiltro(QStringLiteral("Placa"), QStringLiteral("PLACA"), QStringLiteral("PLACA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// Vehicles of one kind (0 traction unit, 1 trailer), active only.
QString filtroTipoVeiculo(const QString &pWhere, int pTipo)
{
    const QString resto = QString::number(pTipo) + QStringLiteral(" and STATUS = ") + QString::number(0);
    if (pWhere.isEmpty())
        return QStringLiteral("TIPO_VEICULO = ") + resto;
    return TPF_ConsultaComum::JuntaFragmento(pWhere, QStringLiteral("AND TIPO_VEICULO = ")) + resto;
}

// The caption at the value's position, "INDEFINIDO" for null; a value
// beyond the list shows its number.
void legenda(TField &Sender, QString &Text, const QStringList &pNomes, const QStringList &pLegendas)
{
    if (!pNomes.contains(Sender.FieldName(), Qt::CaseInsensitive))
        return;
    if (Sender.IsNull()) {
        Text = QStringLiteral("INDEFINIDO");
        return;
    }
    const int v = Sender.AsInteger();
    Text = v >= 0 && v < pLegendas.size() ? pLegendas.at(v) : QString::number(v);
}

} // namespace

int TPF_Consulta::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                           bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
                           bool pDestacarNegativado)
{
    return TPF_ConsultaComum::Cadastro(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction,
                                       pListarAtivoInativo, pDestacarNegativado);
}

int TPF_Consulta::Empresa(const QString &pWhere, bool pAddFiltro)
{
    QString where = pWhere;
    TPF_DataBase::FiltraStr(where, QStringLiteral("Cad.CHK_EMPRESA"), QStringLiteral("S"));
    return Cadastro(QStringLiteral("Consulta de Empresa"), where, pAddFiltro, false, true, nullptr, false, false);
}

int TPF_Consulta::Cliente(const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado,
                          const QString &pTitulo)
{
    const QString titulo = pTitulo.trimmed().isEmpty() ? QStringLiteral("Consulta de Cliente") : pTitulo;
    QString where = pWhere;
    TPF_DataBase::FiltraStr(where, QStringLiteral("Cad.CHK_CLIENTE"), QStringLiteral("S"));
    return Cadastro(titulo, where, true, false, pAtivo, nullptr, pListarAtivoInativo, pDestacarNegativado);
}

int TPF_Consulta::Representante()
{
    return TPF_ConsultaComum::Vendedor(int(TVendedorTipo::VendTp_Externo), 0);
}

int TPF_Consulta::Veiculo(const QString &pWhere)
{
    const QString status = QStringLiteral("STATUS = ") + QString::number(0);
    return veiculo(QStringLiteral("Consulta de Veículos"),
                   pWhere.isEmpty() ? status : TPF_ConsultaComum::JuntaFragmento(pWhere, QStringLiteral(" and ") + status));
}

int TPF_Consulta::VeiculoReboque(const QString &pWhere)
{
    return veiculo(QStringLiteral("Consulta de Reboque"), filtroTipoVeiculo(pWhere, 1));
}

int TPF_Consulta::VeiculoTracao(const QString &pWhere)
{
    return veiculo(QStringLiteral("Consulta de Veículos"), filtroTipoVeiculo(pWhere, 0));
}

void TPF_Consulta::StatusPedidoGetText(TField &Sender, QString &Text, bool)
{
    legenda(Sender, Text, {QStringLiteral("STATUS"), QStringLiteral("LKP_STATUS_VENDA")},
            {QStringLiteral("Digitação"), QStringLiteral("Aberto"), QStringLiteral("Baixado"),
             QStringLiteral("Cancelado"), QStringLiteral("Faturado")});
}

void TPF_Consulta::OperacaoConversaoGetText(TField &Sender, QString &Text, bool)
{
    if (Sender.FieldName().compare(QStringLiteral("LKP_OPERACAO"), Qt::CaseInsensitive) != 0)
        return;
    Text.clear();
    if (Sender.IsNull())
        return;
    const int v = Sender.AsInteger();
    if (v == 0)
        Text = QStringLiteral("/");
    else if (v == 1)
        Text = QStringLiteral("*");
}

void TPF_Consulta::TipoFaturaPrazoGetText(TField &Sender, QString &Text, bool)
{
    legenda(Sender, Text, {QStringLiteral("TIPO")},
            {QStringLiteral("Corrido"), QStringLiteral("Fixo"), QStringLiteral("Dias iguais para todas as parcelas"),
             QStringLiteral("Escolher os dias de vencimento de cada parcela")});
}

void TPF_Consulta::TipoOperacaoFinanceiraGetText(TField &Sender, QString &Text, bool)
{
    legenda(Sender, Text, {QStringLiteral("TIPO")}, {QStringLiteral("Débito"), QStringLiteral("Crédito")});
}
