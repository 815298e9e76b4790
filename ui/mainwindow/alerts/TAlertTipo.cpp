#include "ui/mainwindow/alerts/TAlertTipo.h"

#include "core/types/Exceptions.h"
#include "core/types/TPF_Versao.h"

#include <algorithm>
#include <array>

namespace {

using S = TTipoModuloSistemaTipo;

struct Linha
{
    const char16_t *Caption;
    const char *Formulario;
    const char *Chave;
    bool Aqui;
    const char16_t *Titulo = nullptr;   // null: the caption
    const char16_t *Mensagem = nullptr; // null: a sentence from the caption
};

// clang-format off
const std::array<Linha, kAlertTipoQuantidade> kLinhas{{
    {u"Atualizações da Versão", "", "MostraAtualizacoes", false},
    {u"Replicação Parada", "", "ReplicacaoParada", false},
    {u"Base fiscal desatualizada", "", "BaseFiscalDesatualizada", false},
    {u"Novos pedidos do EKelvor", "TfMov_VendaPedido", "NovoPedidoEKelvor", false},
    {u"Novos pedidos do Tablet", "TfMov_VendaPedido", "NovoPedidoTablet", false},
    {u"ABC Farma não importado", "", "ABCFarmaUmMesParado", false},
    {u"SNGPC não enviado", "", "SNGPCCincoDiasParado", false},
    {u"REP não coletado", "TfMov_REPNApuracao", "REPSemColeteTresDias", false},
    {u"Contas a Pagar Pendentes - Farmacia Popular", "", "FarmaciaPopularConta", false},
    {u"Comissão pendente", "TfMov_CtaPagarComissao", "ComissaoPendente", false},
    {u"Boleto pendente", "TfSel_ContaBoletoGerar", "BoletoPendente", false},
    {u"Instrução pendente", "TfSel_ContaBoletoGerar", "InstrucaoPendente", false},
    {u"Boleto pendente Não Confirmado", "TfSel_ContaBoletoInstrucao", "BoletoPendenteNaoConfirmado", false},
    {u"Boleto Aberto no Sistema", "TfSel_ContaBoletoInstrucao", "BoletoAbertoSistema", false},
    {u"Boleto Aberto no Banco", "TfSel_ContaBoletoInstrucao", "BoletoAbertoBanco", false},
    {u"Última verificação no SERASA", "TfCad_Cliente", "UltimaVerificacaoSerasa", false},
    {u"Acompanhamento Pendente", "TfCad_Acompanhamento", "Acompanhamento", false},
    {u"Notas Contingência", "TfSel_NotaFiscalEletronicaContingencia", "NotasContingencia", false},
    {u"Notas Não Confirmadas", "TfMov_NotaFiscal", "NotasNaoConfirmadas", false},
    {u"", "", "", false},
    {u"", "", "", false},
    {u"Nova Interação - Kelvor", "TfCad_MeuChamadoTecnico", "Interacao", false},
    {u"Nova Tarefa", "TfCad_TarefaExecucao", "NovaTarefa", false},
    {u"Novo Teste", "TfCad_RequisicaoTeste", "NovoTeste", false},
    {u"Erro na Requisição", "TfCad_Requisicao", "ErroRequisicao", false},
    {u"Novo Suporte", "TfCad_NovoSuporte", "NovoSuporte", false},
    {u"Nova Tarefa de Suporte", "TfCad_TarefaExecucao", "NovaTarefaSuporte", false},
    {u"Tarefa Liberada", "TfCad_Tarefa", "TarefaLiberada", false},
    {u"Relatório/Layout Dinâmico", "", "RelatorioDinamico", false},
    {u"Aviso", "", "AvisoGenerico", true, u"Aviso Generico", u"Aviso Generico"},
    {u"Relatório Gerado", "", "RelatorioGerado", false},
    {u"Dashboard 2.0", "", "NovoLayout", true, u"Dashboard 2.0", u"Novo Tema Dashboard 2.0 Disponível"},
    {u"Conta Liquidada - Orçamento", "", "ContaLiquidadaOrcamento", false},
    {u"Aviso da Kelvor", "", "KelvorCliente", true, u"Aviso da Kelvor", u"Aviso da Kelvor"},
    {u"Evento Ponto Mobile", "", "RepnEventoMobile", false},
    {u"Fechamento de Caixa", "TfRel_VendaPDV", "FechamentoCaixa", false},
    {u"Nova Sugestão", "TfCad_MeuChamadoTecnicoSugestao", "NovaSugestao", false},
    {u"Cliente Ativo na Matera", "TfCad_ContaMatera", "SucessoContaMatera", false},
    {u"Erro na Conta Matera", "TfCad_ContaMatera", "ErroContaMatera", false},
    {u"Nova Chave Pix Aprovada", "TfCad_ContaMatera", "SucessoPixInclusaoManualMatera", false},
    {u"Nova Chave Pix Rejeitada", "TfCad_ContaMatera", "ErroPixInclusaoManualMatera", false},
    {u"Chave Pix Excluída", "TfCad_ContaMatera", "SucessoPixExclusaoManualMatera", false},
    {u"Erro ao Excluir Chave Pix", "TfCad_ContaMatera", "ErroPixExclusaoManualMatera", false},
    {u"Pix Cobrança Liquidado", "TfMov_ContaReceber", "PagamentoPixCobrancaLiquidado", false},
    {u"Novo Cadastro Matera", "TfCad_ContaMatera", "NovaContaMatera", false},
    {u"Manifestação do Destinatário", "TfOtr_NfeManifestacaoDestinatario", "NovaManifestacaoDest", false},
    {u"Erro ao enviar MDF-e Contingência", "TfSel_MDFeContingencia", "MdfeContErro", true,
     u"Erro ao enviar MDF-e Contingência", u"Ocorreram alguns erros ao tentar enviar as MDF-e de Contingência."},
    {u"Erro ao enviar NF-e Contingência", "TfSel_NotaFiscalEletronicaContingencia", "NfeContErro", true,
     u"Erro ao enviar NF-e Contingência", u"Ocorreram alguns erros ao tentar enviar as NF-e de Contingência."},
    {u"Agendamentos Pendentes", "", "AgendaPendente", true,
     u"Agendamentos Pendentes", u"Você possui agendamentos pendentes! Clique para ver"},
    {u"Novo Agendamento", "", "NovoAgendamento", true,
     u"Novo Agendamento", u"Você possui um novo agendamento! Clique para ver"},
    {u"Notificações Pendentes", "", "NotifiacaoPendente", true,
     u"Notificações Pendentes", u"Você possuí mais notificações Pendentes. Clique aqui para ver"},
    {u"Boleto Liquidado", "TfMov_ContaReceber", "PagamentoBoletoLiquidado", false},
    {u"Tarefa Finalizada", "", "AvisoFinalizadoTarefa", true,
     u"Tarefa Finalizada no Atualizador Fiscal;   ", u"A Tarefa que estava em andamento foi concluída"},
}};
// clang-format on

std::array<TAlertTipoInfo, kAlertTipoQuantidade> montarTabela()
{
    std::array<TAlertTipoInfo, kAlertTipoQuantidade> tabela;
    for (int i = 0; i < kAlertTipoQuantidade; ++i) {
        const Linha &l = kLinhas[std::size_t(i)];
        TAlertTipoInfo &info = tabela[std::size_t(i)];
        info.Caption = QString::fromUtf16(l.Caption);
        info.Titulo = l.Titulo ? QString::fromUtf16(l.Titulo) : info.Caption;
        if (l.Mensagem)
            info.Mensagem = QString::fromUtf16(l.Mensagem);
        else if (!info.Caption.isEmpty())
            info.Mensagem = QStringLiteral("Há um novo alerta: %1.").arg(info.Caption);
        info.Formulario = QString::fromLatin1(l.Formulario);
        info.Chave = QString::fromLatin1(l.Chave);
        info.Icone = i <= 15;
        // The maker's other programs are not part of this system; only this
        // program's own entry is kept.
        if (l.Aqui)
            info.Sistemas = {S::TpMdlSis_QuillonServer};
    }
    return tabela;
}

const std::array<TAlertTipoInfo, kAlertTipoQuantidade> &tabela()
{
    static const auto t = montarTabela();
    return t;
}

} // namespace

bool AlertTipoValido(int pTipo)
{
    return pTipo >= 0 && pTipo < kAlertTipoQuantidade;
}

const TAlertTipoInfo &AlertTipoInfo(int pTipo)
{
    if (!AlertTipoValido(pTipo))
        throw TExceptionErroInterno(QStringLiteral("Tipo de alerta inválido: %1").arg(pTipo));
    return tabela()[std::size_t(pTipo)];
}

const TAlertTipoInfo &AlertTipoInfo(TAlertTipo pTipo)
{
    return AlertTipoInfo(int(pTipo));
}

int AlertTipoPorChave(const QString &pChave)
{
    if (pChave.isEmpty())
        return -1;
    for (int i = 0; i < kAlertTipoQuantidade; ++i)
        if (tabela()[std::size_t(i)].Chave == pChave)
            return i;
    return -1;
}

bool AlertTipoOferecido(TAlertTipo pTipo, int pSistema)
{
    if (!AlertTipoValido(int(pTipo)))
        return false;
    const auto &sistemas = AlertTipoInfo(pTipo).Sistemas;
    return std::any_of(sistemas.cbegin(), sistemas.cend(),
                       [pSistema](S s) { return TPF_Versao::CodigoSistema(s) == pSistema; });
}

QString AlertTipoEnvioCaption(TAlertTipoEnvio pTipo)
{
    switch (pTipo) {
    case TAlertTipoEnvio::TAlrTpEnvio_Texto:
        return QStringLiteral("Texto");
    case TAlertTipoEnvio::TAlrTpEnvio_Imagem:
        return QStringLiteral("Imagem");
    case TAlertTipoEnvio::TAlrTpEnvio_Link:
        return QStringLiteral("Link");
    }
    return {};
}
