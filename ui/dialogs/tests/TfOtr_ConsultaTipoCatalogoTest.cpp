#include "core/config/TSysCfgLoaderIntegracao.h"
#include "core/shell/TSysCfgKelvor.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ComercialTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/EstoqueTipos.h"
#include "core/types/NotaFiscalModelo.h"
#include "core/types/NotaFiscalTipos.h"
#include "core/types/TipoComum.h"
#include "core/types/TiposCompartilhados.h"
#include "ui/dialogs/TfOtr_ConsultaTipo.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

QString t(const char *p)
{
    return QString::fromUtf8(p);
}

// The picker shown last: its title, its rows without the numbers Execute
// put before them, and the width asked of Execute.
struct TMostrado
{
    bool mostrado = false;
    QString titulo;
    QStringList linhas;
    int largura = 0;
};

// Each case calls one picker; the scripted runner picks pEscolha (-1: Esc).
class SeletoresCatalogo : public ::testing::Test
{
protected:
    void SetUp() override { anterior = TfOtr_ConsultaTipo::Executor(); }
    void TearDown() override { TfOtr_ConsultaTipo::Executor() = anterior; }

    QVariant Rodar(int pEscolha, const std::function<QVariant()> &pPicker)
    {
        visto = TMostrado();
        TfOtr_ConsultaTipo::Executor() = [&](TfOtr_ConsultaTipo &f) {
            visto.mostrado = true;
            visto.titulo = f.windowTitle();
            for (int i = 0; i < f.ListBox_Principal->count(); ++i)
                visto.linhas << f.ListBox_Principal->item(i)->text().remove(QRegularExpression(QStringLiteral("^\\d+- ")));
            visto.largura = f.width();
            if (pEscolha < 0)
                return int(QDialog::Rejected);
            f.ListBox_Principal->setCurrentRow(pEscolha);
            return int(QDialog::Accepted);
        };
        return pPicker();
    }

    struct Caso
    {
        const char *nome;
        std::function<QVariant()> picker;
        QString titulo;
        QStringList linhas; // empty: only the count and the ends are checked
        int escolha;
        QVariant esperado;
        int largura = 700;
        int quantas = -1;
        QString primeira, ultima;
    };

    void Verificar(const QList<Caso> &pCasos)
    {
        // The form is the asked width plus its border.
        Rodar(-1, [] { return QVariant(TfOtr_ConsultaTipo::Escolher(QStringLiteral("x"), {QStringLiteral("a")}, 700)); });
        const int borda = visto.largura - 700;
        for (const Caso &c : pCasos) {
            const QVariant r = Rodar(c.escolha, c.picker);
            EXPECT_EQ(r, c.esperado) << c.nome;
            EXPECT_EQ(visto.titulo, c.titulo) << c.nome;
            EXPECT_EQ(visto.largura - borda, c.largura) << c.nome;
            if (!c.linhas.isEmpty())
                EXPECT_EQ(visto.linhas, c.linhas) << c.nome;
            if (c.quantas >= 0)
                EXPECT_EQ(visto.linhas.size(), c.quantas) << c.nome;
            if (!c.primeira.isEmpty())
                EXPECT_EQ(visto.linhas.value(0), c.primeira) << c.nome;
            if (!c.ultima.isEmpty())
                EXPECT_EQ(visto.linhas.value(visto.linhas.size() - 1), c.ultima) << c.nome;
        }
    }

    TfOtr_ConsultaTipo::TExecutor anterior;
    TMostrado visto;
};

template <typename E>
std::function<QVariant()> ord(E (*pPicker)())
{
    return [pPicker] { return QVariant(int(pPicker())); };
}

template <typename E>
QVariant o(E pValor)
{
    return QVariant(int(pValor));
}

TEST_F(SeletoresCatalogo, FiscalPickers)
{
    using NFM = TNotaFiscalModelo;
    using C = TfOtr_ConsultaTipo;
    const TBaseLegalDestino interno = TBaseLegalDestino::BsLglDest_Interno,
                            interestadual = TBaseLegalDestino::BsLglDest_Interestadual;
    const QList<Caso> casos = {
        {"electronic document, second row", ord(&C::DocumentoFiscalEletronico), t("Documento Fiscal Eletrônico"),
         {t("55 - Nota Fiscal Eletrônica"), t("65 - NFC-e - Nota F. Eletr. Consumidor Final")}, 1,
         o(NFM::NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)},
        {"electronic document, Esc", ord(&C::DocumentoFiscalEletronico), t("Documento Fiscal Eletrônico"), {}, -1, 255},
        {"C500 rows and the second", ord(&C::NFEAquisicaoServicosC500),
         t("Modelo de Nota Fiscal de Aquisição de Serviços."),
         {t("06 - Nota Fiscal/Conta de Energia Elétrica"), t("66 - NF3e - Nota F. de Energia Elétrica Eletrônica"),
          t("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"),
          t("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada")},
         1, 34, 500},
        {"C500, Esc", ord(&C::NFEAquisicaoServicosC500), t("Modelo de Nota Fiscal de Aquisição de Serviços."), {}, -1,
         255, 500},
        {"all acquired services, last", ord(&C::NFEAquisicaoServicos),
         t("Modelo de Nota Fiscal de Aquisição de Serviços."), {}, 14, o(NFM::NFMod_Energia_Eletrica_Eletronica), 500,
         15, t("06 - Nota Fiscal/Conta de Energia Elétrica"), t("66 - NF3e - Nota F. de Energia Elétrica Eletrônica")},
        {"D100, CT-e last", ord(&C::NFEAquisicaoServicosD100), t("Modelo de Nota Fiscal de Aquisição de Serviços."), {},
         8, o(NFM::NFMod_Conhecimento_Transporte_Eletronico), 500, 9, t("07 - Nota Fiscal de Serviço de Transporte")},
        {"D500 is D500/D700", ord(&C::NFEAquisicaoServicosD500), t("Modelo de Nota Fiscal de Aquisição de Serviços."),
         {t("21 - Nota Fiscal de Serviço de Comunicação"), t("22 - Nota Fiscal de Serviço de Telecomunicações"),
          t("62 - Nota Fiscal de Serviço de Comunicação Eletrônica")},
         2, o(NFM::NFMod_Servico_Comunicacao_Eletronica), 500},
        {"payment, last row", ord(&C::TipoPagamento), t("Tipo de Pagamento"), {}, 22,
         o(TTipoPagamentoFiscal::TtpPagtoFscl_TEFbookTransfer), 700, 23, t("01 - Dinheiro"),
         t("24 - TEF - \"Book Transfer\"")},
        {"additional information: no Nenhum", ord(&C::NfInformacoesAdd), t("Tipo de informação Adicional:"),
         {t("Veículos Novos"), t("Medicamentos e Matérias-Primas Farmacêuticas"), t("Armas"),
          t("Combustíveis Líquidos e Lubrificantes"), t("Papel Imune"), t("Exportação")},
         0, o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_VeiculosNovos)},
        {"additional information, Esc", ord(&C::NfInformacoesAdd), t("Tipo de informação Adicional:"), {}, -1, 255},
        {"invoice operation", ord(&C::OperacaoNotaFiscal), t("Nota Fiscal"), {}, 3,
         o(TNotaFiscalOperacao::NfOp_ImpXML), 700, 4, t("Digitação Manual")},
        {"purpose, plain title, fourth row", [] { return o(C::OperacaoFinalidade(false, QString())); },
         t("Operação de Finalidade"),
         {t("Operação Normal/ST"), t("Uso/Consumo"), t("Uso/Consumo com diferencial de Alíquota"),
          t("Operação sem retencão de ST por decreto/benefício")},
         3, 4},
        {"purpose with extra text", [] { return o(C::OperacaoFinalidade(true, t("Cliente"))); },
         t("Operação de Finalidade - Cliente"), {}, 1, o(TNotaFiscalOperacaoFinalidade::NtFsOp_UsoConsumo)},
        {"issue", ord(&C::NFEmissaoTipo), t("Emissão"), {t("Emissão Própria"), t("Emissão Terceiros")}, 1, 1},
        {"service generation", ord(&C::NFEGeraServico), t("Gera Serviço"), {}, 1,
         o(TNFEServicoGeracao::NFEFrmEms_SemServico), 370, 2},
        {"service invoice issue", ord(&C::NFEServicoEmissao), t("Nota Fiscal de Serviço, Emissao."),
         {t("Própria"), t("Terceiros")}, 0, 0},
        {"invoices to generate", ord(&C::TipoGeracaoNF), t("Gerar nota de: "), {}, 2,
         o(TGeracaoNF::TGerNF_Servico), 400, 3, t("NFS-e (serviços) e NF-e (produtos)")},
        {"typing", ord(&C::DigitacaoTipo), t("Tipo de Digitação"), {t("Automático"), t("Manual")}, 1, 1},
        {"calculation, all seven", [] { return o(C::BaseLegalDescEspecificacaoCalc()); },
         t("Especificação de Cálculo"), {}, 6, o(TBaseLegalDesc_EspecCalc::BldEc_ImbutidoICMSProprio), 700, 7,
         t("Ajusta com FCP"), t("Imbutido no ICMS Proprio")},
        {"calculation, internal, Esc", [&] { return o(C::BaseLegalDescEspecificacaoCalc(interno)); },
         t("Especificação de Cálculo"), {t("Imbutido no ICMS Proprio")}, -1,
         o(TBaseLegalDesc_EspecCalc::BldEc_ImbutidoICMSProprio)},
        {"calculation, interstate: six rows", [&] { return o(C::BaseLegalDescEspecificacaoCalc(interestadual)); },
         t("Especificação de Cálculo"), {}, 5, o(TBaseLegalDesc_EspecCalc::BldEc_Somente4SemFCP), 700, 6, {},
         t("Somente a 4% sem FCP")},
        {"calculation, interstate, Esc", [&] { return o(C::BaseLegalDescEspecificacaoCalc(interestadual)); },
         t("Especificação de Cálculo"), {}, -1, 255},
        {"legal basis kind", ord(&C::BaseLegalDescTipo), t("Tipo de Descrição de Base Legal"), {t("IVA"), t("Pauta")},
         1, 1},
        {"GNRE kind", ord(&C::GNRETipo), t("Tipo de GNRE"), {t("Normal (Sistema Desktop)"), t("GNRE On-Line")}, 1, 1},
        {"tax-reform credit note", ord(&C::RTCCredito), t("Tipo de Nota de Crédito RTC"),
         {t("Retorno por recusa total na entrega ou por não localização"),
          t("Redução de valores (Quantidade / Valor Unit.)"), t("Retorno por recusa parcial na entrega.")},
         2, o(TRTCNotaCreditoTipo::RtcCred_RecusaParcial)},
        {"MDF-e flow", ord(&C::MDFeFluxoNFe), t("Manifestar sobre NFe's"), {t("Saída"), t("Entrada")}, 1, 1},
        {"delivery event", ord(&C::EventoEntrega), t("Evento de Entrega"), {}, 1, 1, 700, 2},
        {"beneficiation note", ord(&C::TipoNotaBeneficiamento), t("Tipo de Nota de Beneficiamento"),
         {t("Produto Acabado"), t("Tecido")}, 1, o(TTipoNotaBenef::TNB_Tecido)},
        {"state, fourth", [] { return QVariant(C::UFSigla()); }, t("UF"), {}, 3, QStringLiteral("SC"), 700, 28,
         QStringLiteral("EX"), QStringLiteral("SP")},
        {"state, Esc", [] { return QVariant(C::UFSigla()); }, t("UF"), {}, -1, QString()},
    };
    Verificar(casos);
}

TEST_F(SeletoresCatalogo, CommercialFinancialRegistryAndServiceDeskPickers)
{
    using C = TfOtr_ConsultaTipo;
    using G = TSuporteDeptoGrau;
    const QList<Caso> casos = {
        {"address, both flags, fourth", [] { return o(C::TipoDeEndereco(true, true)); }, t("Tipo de Endereco"),
         {t("Fatura"), t("Cobrança"), t("Entrega"), t("Prestação de Serviço")}, 3,
         o(TEnderecoTipo::EndTp_PrestacaoServico)},
        {"address, service only, third", [] { return o(C::TipoDeEndereco(false, true)); }, t("Tipo de Endereco"),
         {t("Fatura"), t("Cobrança"), t("Prestação de Serviço")}, 2, o(TEnderecoTipo::EndTp_PrestacaoServico)},
        {"address, no flags, Esc", [] { return o(C::TipoDeEndereco(false, false)); }, t("Tipo de Endereco"),
         {t("Fatura"), t("Cobrança")}, -1, 255},
        {"point-of-sale address without collection", [] { return o(C::TipoDeEnderecoPDV(false)); },
         t("Tipo de Endereco"), {t("Fatura"), t("Entrega")}, 1, o(TEnderecoTipo::EndTp_Entrega)},
        {"point-of-sale address with collection", [] { return o(C::TipoDeEnderecoPDV(true)); }, t("Tipo de Endereco"),
         {t("Fatura"), t("Cobrança"), t("Entrega")}, 1, o(TEnderecoTipo::EndTp_Cobranca)},
        {"order kinds from the argument",
         [] { return o(C::TipoDePedidoTipo({TTipoPedidoTipo::TpPedTp_DevVenda, TTipoPedidoTipo::TpPedTp_Venda})); },
         t("Tipo de Pedido"), {t("Devolução de Venda"), t("Venda")}, 1, o(TTipoPedidoTipo::TpPedTp_Venda)},
        {"order calculation", ord(&C::PedidoCalculoTipo), t("Tipo de Calculo"), {}, 1, 1, 700, 2},
        {"order settlement", ord(&C::PedidoBaixa), t("Baixa Do Pedido"), {}, 1, o(TPedidoBaixaParcial::PedBx_Parcial),
         700, 2},
        {"return", ord(&C::OperacaoDevolucao), t("Devolução"), {t("Selecionar Pedido"), t("Digitação Manual")}, 0, 0},
        {"delivery date", ord(&C::PedidoEntregaTipoData), t("Tipo de Data"), {}, 1, 1, 700, 2},
        {"delivery", ord(&C::EntregaTipo), t("Tipo de Entrega"), {t("Completa"), t("Parcial")}, 1,
         o(TEntregaTipo::TEntParcial)},
        {"sales process: delivery check not offered", ord(&C::TipoProcessoVenda), t("Processo de Venda"), {}, 7,
         o(TTipoControleProcessoVenda::TTpCtrlPrVn_PedidoCancelado), 700, 8, t("Processo Inicial"),
         t("Pedido Cancelado")},
        {"meal", ord(&C::TipoRefeicaoQuillon), t("Tipo de Refeição"), {}, 3, 3, 700, 4, t("Refeição"), t("Pizza")},
        {"packing list print, Esc", [] { return QVariant(C::TipoImpressaoRomaneio()); }, t("Tipo de Impressao"),
         {t("Impressao Cliente"), t("Impressao Conferente")}, -1, -1},
        {"quotation, Esc", ord(&C::RequisicaoOrcamento), t("Finalização"), {}, -1, o(TOrcamentoStatus::TOrcSt_Digitacao),
         700, 4},
        {"quotation, fourth", ord(&C::RequisicaoOrcamento), t("Finalização"), {}, 3,
         o(TOrcamentoStatus::TOrcSt_Abandonado), 700, 4, t("Aprovado"), t("Abandonado")},
        {"service order, first order", ord(&C::OSAbrirPrimeiroPedido), t("Abrir o pedido"), {}, 1, 1, 700, 2},
        {"service order, system", ord(&C::OSSistemaAbrirPedido), t("Abrir o Pedido da OS"),
         {t("Kelvor Server"), t("PDV")}, 1, 1},
        {"collection, Esc", ord(&C::TipoCobranca), t("Tipo de Cobrança"),
         {t("Em Carteira"), t("Boleto"), t("Depósito"), t("Cartão"), t("Cheque"), t("PIX")}, -1, 255},
        {"collection as integer, sixth", [] { return QVariant(C::TipoCobrancaInt()); }, t("Tipo de Cobrança"), {}, 5,
         5, 700, 6},
        {"collection as integer, second", [] { return QVariant(C::TipoCobrancaInt()); }, t("Tipo de Cobrança"), {}, 1,
         1},
        {"collection as integer, Esc", [] { return QVariant(C::TipoCobrancaInt()); }, t("Tipo de Cobrança"), {}, -1,
         -1},
        {"cheque payment, second", ord(&C::CtaPagarPgtoChequeTipo), t("Pagamento Com Cheque"),
         {t("Emissão de Cheque"), t("Repasse de Cheque")}, 1, o(TFinanceiroTipoMovimento::FinTpMov_ChqRepasse)},
        {"cheque payment, Esc is no movement kind", ord(&C::CtaPagarPgtoChequeTipo), t("Pagamento Com Cheque"), {}, -1,
         255},
        {"financial operation", ord(&C::OperacaoFinanceira), t("Tipo de Pagamento"), {t("Débito"), t("Crédito")}, 1,
         1},
        {"boleto print", ord(&C::ImpressaoBoletoTipo), t("Impressão de Boletos"), {}, 3,
         o(TImpressaoBoletoTipo::TimpBolTp_AtivosPendentes), 700, 4},
        {"PIX key", ord(&C::ChavePIX), t("Tipo de Chave PIX"), {}, 3, o(TTipoChavePIX::TTpChvPix_ChaveAleatoria), 700, 4,
         t("CNPJ/CPF")},
        {"PIX set-up", ord(&C::ConfigPixMatera), t("Tipo de Configuração PIX"), {t("Kelvor Pix"), t("Outros")}, 0, 0},
        {"freight carrier", ord(&C::FreteConfigTipo), t("Tipo de Frete"), {t("Correios"), t("Intelipost"), t("DLog")},
         2, o(TFreteTipo::TFrtTp_DLog)},
        {"freight volumes", ord(&C::FreteTipo), t("Tipo de Frete"), {}, 1, o(TFreteModoConsulta::TFrtMdCns_Real), 700,
         2},
        {"product kind", ord(&C::ProdutoTipo), t("Tipo de Produto"), {}, 17,
         o(TProdutoTipo::PrTp_RevendaValePresente), 700, 18, t("00 - Mercadoria para Revenda")},
        {"product status", ord(&C::StatusProduto), t("Status do Produto"), {t("Ativo"), t("Inativo")}, 1, 1},
        {"cost centre status", ord(&C::StatusCentroCusto), t("Status do Centro de Custo"), {}, 0, 0, 700, 2},
        {"unit", ord(&C::TipoCadastroUnidade), t("Cadastro de Unidade Conversão/Semelhante"), {}, 1, 1, 700, 2},
        {"product delete", ord(&C::ProdutoExcluir), t("Excluir"), {t("Todos"), t("Somente este produto")}, 1, 1},
        {"loan: no adjustment", ord(&C::ComodatoTipo), t("Movimento de Comodato"),
         {t("Remessa"), t("Devolução"), t("Venda")}, 2, o(TComodatoTipoMovimento::TCmdtTpMv_Venda)},
        {"consignment", ord(&C::ConsignacaoTipo), t("Movimento de Consignação"), {}, 3,
         o(TConsignacaoTipoMovimento::TCsgTpMv_DevolucaoReal), 700, 4},
        {"mini printer layout", ord(&C::ModoLayoutMiniImpressora), t("Tipo de Layout de Mini Impressora"), {}, 1, 1,
         700, 2},
        {"seller", ord(&C::TipoDeVendedor), t("Tipo de Vendedor"), {t("Interno"), t("Externo")}, 1, 1},
        {"duplicate client", ord(&C::ImpClienteDuplicado), t("Caso haja registros com o mesmo CPF/CNPJ"), {}, 1, 1,
         700, 2},
        {"person kind, Esc", [] { return QVariant(C::CnpjCPFPinpad()); }, t("Tipo de Pessoa"),
         {t("Jurídico"), t("Físico")}, -1, QStringLiteral("F")},
        {"person kind, first", [] { return QVariant(C::CnpjCPFPinpad()); }, t("Tipo de Pessoa"), {}, 0,
         QStringLiteral("J")},
        {"function", ord(&C::TipoFuncao), t("Função"), {t("Geral"), t("Departamento")}, 1, 1},
        {"shift", ord(&C::TipoTurno), t("Tipo de Turno"), {}, 2, o(TTurnoTipo::TurnoTp_Folga), 700, 3},
        {"department", ord(&C::DepartamentoCargo), t("Consulta de Departamento"), {}, 9,
         o(TCargoTipo::CarTp_Requisitos), 700, 10},
        {"task", ord(&C::TarefaTipo), t("Tipo de Tarefa"), {}, 8, o(TTarefaTipo::TrfTp_Dinamico), 700, 9},
        {"support closing, first call", [] { return o(C::FinalizacaoDeSuporte(true)); }, t("Finalização de Suporte"),
         {}, 6, o(TFinalizacaoSuporte::Final_SemContatoAguardando), 700, 7},
        {"support closing, later call", [] { return o(C::FinalizacaoDeSuporte(false)); }, t("Finalização de Suporte"),
         {}, 7, o(TFinalizacaoSuporte::Final_SemContatoEmEspera), 700, 8},
        {"internal task", [] { return o(C::FinalizacaoTarefaInterna(false)); }, t("Finalização de Tarefa Interna"),
         {t("Finalizar como Concluido"), t("Pausar Atendimento"), t("Repassar para outro Técnico")}, 2,
         o(TFinalizacaoTarefaInterna::FinalTrf_RepasseOutroTecnico)},
        {"external task", [] { return o(C::FinalizacaoTarefaInterna(true)); }, t("Finalização de Tarefa Externa"),
         {t("Finalizar como Concluido"), t("Pausar Atendimento")}, 1,
         o(TFinalizacaoTarefaInterna::FinalTrf_Aguardar)},
        {"grade up to 3, second", [] { return o(C::GrauRepasseSuporte(G::TSprtDeptoGrau_Grau3)); },
         t("Repasse para o próximo Grau"), {t("Grau 1"), t("Grau 2"), t("Grau 3")}, 1, o(G::TSprtDeptoGrau_Grau2)},
        {"grade up to Adm: empty", [] { return o(C::GrauRepasseSuporte(G::TSprtDeptoGrau_Adm)); },
         t("Repasse para o próximo Grau"), {}, -1, 255, 700, 0},
        {"call conclusion without suggestions", [] { return o(C::ChamadoConclusao(false)); }, t("Tipo"), {}, 5,
         o(TChamadoConclusao::ChmCncl_Desenvolvimento), 700, 6},
        {"call conclusion with suggestions", [] { return o(C::ChamadoConclusao(true)); }, t("Tipo"), {}, 7,
         o(TChamadoConclusao::ChmCncl_SugestaoReprovada), 700, 8, {}, t("Sugestão Reprovada")},
        {"revenue, Esc", [] { return QVariant(C::ReceitaTipo()); }, t("Tipo de Receita"), {}, -1, -1, 700, 10,
         t("Mensalidade"), t("Conta Digital")},
    };
    Verificar(casos);
}

TEST_F(SeletoresCatalogo, TestErrorKindsAnswerTheirTablePositions)
{
    const QStringList linhas = {t("Sem Erro"), t("Erro nos Dados da Requisição - Dados Erro"),
                                t("Erro novo não especificado nos requisitos - Novo Erro"),
                                t("Alteração nos requisitos.")};
    const int esperados[] = {0, 1, 3, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Rodar(i, [] { return QVariant(int(TfOtr_ConsultaTipo::RequisicaoTesteErro())); }).toInt(),
                  esperados[i]);
        EXPECT_EQ(visto.titulo, t("Tipo de Erro"));
        EXPECT_EQ(visto.linhas, linhas);
    }
    EXPECT_EQ(Rodar(-1, [] { return QVariant(int(TfOtr_ConsultaTipo::RequisicaoTesteErro())); }).toInt(), 255);
}

} // namespace
