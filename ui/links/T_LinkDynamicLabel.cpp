#include "ui/links/T_LinkDynamicLabel.h"

#include "core/data/TAbsDataBase.h"
#include "core/entity/TBase.h"
#include "core/entity/TBaseSistema.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "ui/links/T_DynamicLabelOpEsp.h"
#include "ui/links/T_Validacao.h"
#include "ui/links/TMapasRegistro.h"

#include <QHash>

namespace {

int inteiro(const QVariant &v)
{
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The registry screens of the tables whose name alone decides.
const QHash<QString, QString> &tabelasFixas()
{
    static const QHash<QString, QString> mapa{
        {"TIPO_PEDIDO", "TfCfg_TipoPedido"},
        {"PRODUTO_UNIDADE", "TfCad_Unidade"},
        {"PRODUTO_COR", "TfCad_ProdutoCor"},
        {"PRODUTO_TAMANHO", "TfCad_ProdutoTamanho"},
        {"PRODUTO_GRADE", "TfCad_ProdutoGrade"},
        {"PRODUTO_GRADE_DINAMIC_ID", "TfCad_ProdutoGrade"},
        {"BANCO", "TfCad_Banco"},
        {"TIPO_PAGAMENTO", "TfCad_TipoPagamento"},
        {"CARTAO", "TfCad_Cartao"},
        {"CADASTRO_DEPARTAMENTO", "TfCad_Departamento"},
        {"TABELA_PRECO", "TfCad_TabelaPreco"},
        {"FATURA_PRAZO", "TfCad_FaturaPrazo"},
        {"CADASTRO_RAMO_ATIVIDADE", "TfCad_Ramo_Atividade"},
        {"CADASTRO_FUNCAO", "TfCad_Funcao"},
        {"SYS_USUARIO_PERFIL", "TfCad_UsuarioPerfil"},
        {"CADASTRO_GRUPO", "TFCad_EmpresasGrupo"},
        {"CADASTRO_ESCOLA", "TfCad_Escola"},
        {"SYS_USUARIO", "TfCad_Usuario"},
        {"LISTA_ESCOLAR_SERIE", "TfCad_Serie"},
        {"CADASTRO_GRUPO_VENDA", "TfCad_GrupoVenda"},
        {"PRODUTO_DEPARTAMENTO", "TfCad_ProdutoDepartamento"},
        {"PRODUTO_ESPECIFICACAO", "TfCad_ProdutoEspecificacao"},
        {"PRODUTO_MARCA", "TfCad_ProdutoMarca"},
        {"ICMS", "TfCad_ICMS"},
        {"ICMS_RED_ST", "TfCad_ReducaoICMSST"},
        {"BASE_LEGAL", "TfCad_BaseLegal"},
        {"OPERACAO_ST", "TfCad_Operacao_ST"},
        {"FCP", "TfCad_FCP"},
        {"CFOP", "TfCad_CFOp"},
        {"CEST", "TfCad_CEST"},
        {"EMAIL", "TfCad_Email"},
        {"SITUACAO_TRIB", "TfCad_SitTributaria"},
        {"MOEDA", "TfCad_Moeda"},
        {"REGIAO", "TfCad_Regiao"},
        {"CARTAO_CREDENCIADORA", "TfCad_CartaoCredenciadora"},
        {"FERIADO", "TfCad_Feriado"},
        {"CLASSIFICACAO_FISCAL", "TfCad_ClassificacaoFiscal"},
        {"SYS_PRODUTO_UNIDADE", "TfCad_UnidadeFiscal"},
        {"PEDIDO_SITUACAO", "TfCad_PedidoSituacao"},
        {"PRODUTO_CTL_EST", "TfCad_EstoqueUnificado"},
        {"SYS_FIDELIDADE", "TfCad_Fidelidade"},
        {"LINGUAGEM", "TfCad_Linguagem"},
        {"LISTA_SERVICO_NACIONAL", "TfCad_ProdutoServicoLista"},
        {"LISTA_SERVICO_MUNICIPAL", "TfCad_ProdutoServicoListaMunicipal"},
        {"LISTA_SERVICO", "TfCad_ListaServicoSubServico"},
        {"MESA", "TfCad_Mesa"},
        {"META", "TfCad_Meta"},
        {"MOBILE_NOTIFICACAO", "TfCad_NotificacaoMobile"},
        {"OBSERVACAO", "TfCad_Observacao"},
        {"OBSERVACAO_FISCAL", "TfCad_ObservacaoFiscal"},
        {"PEDIDO_DESCONTO", "TfCad_PedidoDesconto"},
        {"PEDIDO_PROMOCAO", "TfCad_PedidoPromocao"},
        {"LAYOUT_HTML", "TfCad_LayoutHTML"},
        {"PRODUTO_FISCAL_GRUPO", "TfCad_ProdutoFiscalGrupo"},
        {"CONTA_CORRENTE", "TfCad_ContaCorrente"},
        {"OPERACAO", "TfCad_OperacaoFinanceira"},
        {"SYS_CONTROLE_ENTREGA_TIPO", "TfCad_ControleEntrega"},
        {"INTEGRACAO_WP_TEMPLATE", "TfCad_IntegracaoWPTemplate"},
        {"CONFIGURACAO_TOKEN_MOBILE", "TfCfg_ConfiguracaoTokenMobile"},
        {"EMAIL_TEMPLATE", "TfCad_LayoutEmail"},
        {"SYS_CONFIG_PIX", "TfCfg_ConfiguracaoPix"},
        {"ECF", "TfCad_ECF"},
        {"NOTA_FISCAL", "TfMov_NotaFiscal"},
        {"REPN_HORARIO", "TfCad_REPNHorario"},
        {"REPN_JUSTIFICATIVA_CATEGORIA", "TfCad_JustificativaCategoria"},
        {"CADASTRO_VEICULO", "TfCad_Veiculo"},
        {"SAT_EQUIPAMENTO", "TfCad_SatEquipamento"},
        {"RTC_LISTA_SERVICO_NACIONAL", "TfCad_ListaServicoNacional"},
        {"PRODUTO_GRUPO", "TfCad_ProdutoGrupoSubGrupo"},
        {"PRODUTO_SUBGRUPO", "TfCad_ProdutoGrupoSubGrupo"},
        {"IMPRESSORA_COZINHA", "TfCad_ImpressoraCozinha"},
    };
    return mapa;
}

// The text layouts by the kind of layout the field holds.
QString layoutPorTipo(TTipoLookup t)
{
    using T = TTipoLookup;
    switch (t) {
    case T::TpLk_LayoutNotaFiscal: return QStringLiteral("TfCad_LayOutNotaFiscal");
    case T::TpLk_LayoutPedido: return QStringLiteral("TfCad_LayOutPedido");
    case T::TpLk_LayoutMiniImpressora: return QStringLiteral("TfCad_LayOutMiniImpr");
    case T::TpLk_LayoutAutenticacao: return QStringLiteral("TfCad_LayOutAutenticacao");
    case T::TpLk_LayoutDuplicata: return QStringLiteral("TfCad_LayOutDuplicata");
    case T::TpLk_LayoutPacoteEntregaRecibo: return QStringLiteral("TfCad_LayOutPacoteEntregaRecibo");
    case T::TpLk_LayoutPedidoEntrega: return QStringLiteral("TfCad_LayOutEntrega");
    case T::TpLk_LayoutPedidoConferencia: return QStringLiteral("TfCad_LayOutPedidoConferencia");
    case T::TpLk_LayoutEtiqueta: return QStringLiteral("TfCad_LayOutEtiqueta");
    case T::TpLk_LayoutEtiquetaNFE: return QStringLiteral("TfCad_LayOutEtiquetaNFE");
    case T::TpLk_LayoutMovimentacaoCaixa: return QStringLiteral("TfCad_LayOutMovimentacaoCaixa");
    case T::TpLk_LayoutSangriaSuprimento: return QStringLiteral("TfCad_LayOutSangriaSuprimento");
    case T::TpLk_LayoutProcessoVendaSeparacao: return QStringLiteral("TfCad_LayOutPedidoSeparacao");
    case T::TpLk_LayoutProcessoVendaConfDevolucao: return QStringLiteral("TfCad_LayOutPedidoConfDevolucao");
    case T::TpLk_LayoutKelvorMobile: return QStringLiteral("TFCad_LayoutKelvorMobile");
    case T::TpLk_LayoutListaEscolar: return QStringLiteral("TfCad_LayOutListaEscolar");
    case T::TpLk_LayoutListaCasamento: return QStringLiteral("TfCad_LayOutListaCasamento");
    case T::TpLk_LayoutMovimentacaoCaixaMobile: return QStringLiteral("TfCad_LayOutMovimentacaoCaixaMobile");
    case T::TpLk_LayoutKiosk: return QStringLiteral("TfCad_LayoutKelvorKiosk");
    case T::TpLk_LayoutComandas: return QStringLiteral("TfCad_LayOutComandas");
    default: return {};
    }
}

} // namespace

T_LinkDynamicLabel::T_LinkDynamicLabel(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-703);
    SetGlyph(TIconesFonte::Lapis);
    setCursor(Qt::PointingHandCursor);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_LinkDynamicLabel::SetSistema(int pIDSistema)
{
    FSistema = TMapasRegistro::IndiceSistema(pIDSistema);
}

QVariant T_LinkDynamicLabel::valorCampo(const QString &pCampo) const
{
    // A missing field raises: the callers' guards count that as "stop".
    return FDataSet->FieldByName(pCampo)->Value();
}

QVariant T_LinkDynamicLabel::lerLookup(int pID, const QString &pTabela, const QString &pCampo) const
{
    auto *base = FDataSet ? dynamic_cast<TBase *>(FDataSet->Owner()) : nullptr;
    if (!base || !base->DataBase())
        return {};
    return base->DataBase()->GetLookup(pID, QStringLiteral("ID"), pTabela, pCampo, QString(), base->Transaction());
}

bool T_LinkDynamicLabel::preparar(int &pID, TTipoLookup &pTipo)
{
    bool seguir = false;
    const auto passo = [&seguir](auto &&f) {
        try {
            f();
        } catch (...) {
            seguir = false;
        }
    };
    passo([&] { seguir = !valorCampo(FFieldName).toString().trimmed().isEmpty(); });
    passo([&] {
        if (pTipo != TTipoLookup::TpLK_PedidoCadastro)
            return;
        const int tipoPedido = inteiro(valorCampo(QStringLiteral("Lkp_Tipo_Pedido_Tipo")));
        FEntrada = tipoPedido == 1 || tipoPedido == 3;
        seguir = true;
    });
    passo([&] {
        if (pTipo != TTipoLookup::TpLk_NotaFiscal)
            return;
        const int tipoPedido = inteiro(valorCampo(QStringLiteral("FK_TIPO_PEDIDO")));
        FEntrada = valorCampo(QStringLiteral("ENTRADA_SAIDA")).toString() == QLatin1String("E") || tipoPedido == 25
                   || tipoPedido == 27;
        seguir = true;
    });
    passo([&] {
        if (pTipo != TTipoLookup::TpLk_NotaServico)
            return;
        FEntradaServico = inteiro(valorCampo(QStringLiteral("TIPO_EMISSAO"))) == 1;
        seguir = true;
    });
    passo([&] {
        if (FTableLookup != QLatin1String("ITEM_DESCRICAO"))
            return;
        const QVariant produto = valorCampo(QStringLiteral("FK_PRODUTO"));
        if (produto.toString().trimmed().isEmpty())
            return;
        FFieldName = QStringLiteral("FK_PRODUTO");
        FTableLookup = QStringLiteral("PRODUTO");
        pID = inteiro(produto);
        seguir = true;
    });
    passo([&] {
        if (FTableLookup != QLatin1String("PRODUTO") && FTableLookup != QLatin1String("PRODUTO_GRADE_DINAMIC_ID"))
            return;
        if (dynamic_cast<TBase *>(FDataSet->Owner())) {
            if (inteiro(lerLookup(pID, QStringLiteral("PRODUTO"), QStringLiteral("TIPO"))) == 14) {
                FTableLookup = QStringLiteral("PRODUTO_GRADE_DINAMIC_ID");
                FValorTipo = 9998;
            } else {
                FTableLookup = QStringLiteral("PRODUTO");
                FValorTipo = QVariant();
            }
        }
        seguir = true;
    });
    // Steps g and h read the party through the controller's transaction.
    if (pTipo == TTipoLookup::TpLk_Funcionario || pTipo == TTipoLookup::TpLk_Colaborador) {
        const bool funcionario =
            pID == 0 || lerLookup(pID, QStringLiteral("CADASTRO"), QStringLiteral("CHK_FUNCIONARIO")).toString() == "S";
        if (pTipo == TTipoLookup::TpLk_Funcionario && !funcionario)
            pTipo = TTipoLookup::TpLk_Contabilidade;
        else if (pTipo == TTipoLookup::TpLk_Colaborador)
            FValorTipo = funcionario ? 1 : 0;
    }
    if (pTipo == TTipoLookup::TpLk_Cliente || pTipo == TTipoLookup::TpLk_Fornecedor) {
        const bool fornecedor =
            lerLookup(pID, QStringLiteral("CADASTRO"), QStringLiteral("CHK_FORNECEDOR")).toString() == "S";
        pTipo = fornecedor ? TTipoLookup::TpLk_Fornecedor : TTipoLookup::TpLk_Cliente;
        FTipoLookup = pTipo;
    }
    return seguir;
}

void T_LinkDynamicLabel::Clicar()
{
    if (!FDataSet)
        return;
    FValorTipo = QVariant();
    FEntrada = false;
    FEntradaServico = false;
    int id = 0;
    try {
        id = inteiro(valorCampo(FFieldName));
    } catch (...) {
        id = 0;
    }
    FTipoClique = FTipoLookup;
    if (!preparar(id, FTipoClique))
        return;
    if (id == 0) {
        try {
            id = inteiro(valorCampo(FFieldName));
        } catch (...) {
            id = 0;
        }
    }
    const QString nome = FormName(id);
    if (nome.isEmpty())
        return;
    TAberturaRegistro::Abrir(nome, id, FValorTipo, true);
}

QString T_LinkDynamicLabel::FormName(int pID)
{
    QString tabela = FTableLookup.section(QLatin1Char(' '), 0, 0);
    TTipoLookup tipo = FTipoClique;
    int valor = pID;
    const QString gancho = T_DynamicLabelOpEsp::PerguntarLink(tipo, tabela, valor);
    if (!gancho.isEmpty())
        return gancho;
    const QString nome = mapaFixo(tabela.toUpper(), tipo, pID).toUpper();
    return regraRestaurante(tabela.toUpper(), pID, nome);
}

QString T_LinkDynamicLabel::mapaFixo(const QString &pTabela, TTipoLookup pTipo, int pID)
{
    using T = TTipoLookup;
    if (const auto it = tabelasFixas().constFind(pTabela); it != tabelasFixas().constEnd()) {
        if (pTabela == QLatin1String("PRODUTO_GRUPO"))
            FValorTipo = 0;
        return it.value();
    }
    if (pTabela == QLatin1String("PRODUTO")) {
        if (pTipo == T::TpLk_Generico && FDataSet && dynamic_cast<TBaseSistema *>(FDataSet->Owner())) {
            QVariant chave;
            try {
                chave = valorCampo(FFieldName);
            } catch (...) {
            }
            const int tipoProduto = inteiro(lerLookup(inteiro(chave), pTabela, QStringLiteral("TIPO")));
            return tipoProduto == 1 ? QStringLiteral("TfCad_Servico") : QStringLiteral("TfCad_Produto");
        }
        return pTipo == T::TpLk_Servico ? QStringLiteral("TfCad_Servico") : QStringLiteral("TfCad_Produto");
    }
    if (pTabela == QLatin1String("PEDIDO")) {
        int tipoPedido = -1;
        try {
            const QVariant v = valorCampo(QStringLiteral("LKP_TP_TIPO"));
            if (!v.isNull())
                tipoPedido = inteiro(v);
        } catch (...) {
        }
        switch (tipoPedido) {
        case 0: return QStringLiteral("TfMov_VendaPedido");
        case 1:
        case 12: return QStringLiteral("TfMov_CompraPedido");
        case 3: return QStringLiteral("TfMov_CompraDevolucao");
        case 10:
        case 11: return QStringLiteral("TfMov_RemessaPedido");
        default: return {};
        }
    }
    if (pTabela == QLatin1String("CONTA")) {
        if (pTipo == T::TpLk_ContaReceber)
            return QStringLiteral("TfMov_ContaReceber");
        if (pTipo == T::TpLk_ContaPagar)
            return QStringLiteral("TfMov_ContaPagar");
        return {};
    }
    if (pTabela == QLatin1String("CADASTRO")) {
        switch (pTipo) {
        case T::TpLk_NotaFiscal:
        case T::TpLK_PedidoCadastro:
            return FEntrada ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Cliente");
        case T::TpLk_Empresa: return QStringLiteral("TfCad_Empresa");
        case T::TpLk_Cliente: return QStringLiteral("TfCad_Cliente");
        case T::TpLk_Fornecedor: return QStringLiteral("TfCad_Fornecedor");
        case T::TpLk_Transportadora: return QStringLiteral("TfCad_Transportadora");
        case T::TpLk_Contabilidade: return QStringLiteral("TfCad_Contabilidade");
        case T::TpLk_Vendedor:
        case T::TpLk_Funcionario: return QStringLiteral("TfCad_Funcionario");
        case T::TpLk_NotaServico:
            return FEntradaServico ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Cliente");
        case T::TpLk_Representante: return QStringLiteral("TfCad_Vendedor");
        case T::TpLk_Colaborador:
            return FValorTipo.toInt() == 0 ? QStringLiteral("TfCad_Fornecedor") : QStringLiteral("TfCad_Funcionario");
        default: return {};
        }
    }
    if (pTabela == QLatin1String("LAYOUT"))
        return layoutPorTipo(pTipo);
    if (pTabela == QLatin1String("CAD_CONTAS_ITEM") || pTabela == QLatin1String("LISTA_SERVICO_ITEM")) {
        try {
            FValorTipo = inteiro(valorCampo(FFieldName));
        } catch (...) {
            FValorTipo = 0;
        }
        if (pTipo == T::TpLk_CentroCusto)
            return QStringLiteral("TfCad_CentroCusto");
        if (pTipo == T::TpLk_ServicoLista)
            return QStringLiteral("TfCad_ListaServicoSubServico");
        return {};
    }
    return {};
}

QString T_LinkDynamicLabel::regraRestaurante(const QString &pTabela, int pID, const QString &pNome)
{
    if (FSistema != quint8(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer) || pTabela != QLatin1String("PRODUTO")
        || !FDataSet || !dynamic_cast<TBase *>(FDataSet->Owner()))
        return pNome;
    const QVariant refeicao = lerLookup(pID, QStringLiteral("PRODUTO"), QStringLiteral("TIPO_REFEICAO"));
    if (refeicao.isNull() || refeicao.toString().trimmed().isEmpty())
        return pNome;
    const QString porRefeicao = TMapasRegistro::FormPorRefeicao(inteiro(refeicao), true);
    return porRefeicao.isEmpty() ? pNome : porRefeicao.toUpper();
}
