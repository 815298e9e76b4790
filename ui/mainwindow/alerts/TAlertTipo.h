#pragma once
// The 53 fixed alert kinds, stored by ordinal in TIPO, and their constant
// data: caption of the settings list, default title and text, the programs
// that offer the kind, the screen whose right the kind needs, the database
// event name (key) and whether the centre shows the kind's icon.

#include "core/types/TipoComum.h"

#include <QList>
#include <QString>

enum class TAlertTipo : int
{
    TAlrTp_MostraAtualizacoes = 0,
    TAlrTp_ReplicacaoParada,
    TAlrTp_BaseFiscalDesatualizada,
    TAlrTp_NovoPedidoEKelvor,
    TAlrTp_NovoPedidoTablet,
    TAlrTp_ABCFarmaUmMesParado,
    TAlrTp_SNGPCCincoDiasParado,
    TAlrTp_REPSemColeteTresDias,
    TAlrTp_FarmaciaPopularConta,
    TAlrTp_ComissaoPendente,
    TAlrTp_BoletoPendente,
    TAlrTp_InstrucaoPendente,
    TAlrTp_BoletoPendenteNaoConfirmado,
    TAlrTp_BoletoAbertoSistema,
    TAlrTp_BoletoAbertoBanco,
    TAlrTp_UltimaVerificacaoSERASA,
    TAlrTp_Acompanhamento,
    TAlrTp_NotasContingencia,
    TAlrTp_NotasNaoConfirmadas,
    TAlrTp_Reservado19,
    TAlrTp_Reservado20,
    TAlrTp_Interacao,
    TAlrTp_NovaTarefa,
    TAlrTp_NovoTeste,
    TAlrTp_ErroRequisicao,
    TAlrTp_NovoSuporte,
    TAlrTp_NovaTarefaSuporte,
    TAlrTp_TarefaLiberada,
    TAlrTp_RelatorioDinamico,
    TAlrTp_Generico,
    TAlrTp_RelatorioGerado,
    TAlrTp_NovoLayout,
    TAlrTp_ContaLiquidadaOrcamento,
    TAlrTp_KelvorCliente,
    TAlrTp_RepnEventoMobile,
    TAlrTp_FechamentoCaixa,
    TAlrTp_NovaSugestao,
    TAlrTp_SucessoContaMatera,
    TAlrTp_ErroContaMatera,
    TAlrTp_SucessoPixInclusaoManualMatera,
    TAlrTp_ErroPixInclusaoManualMatera,
    TAlrTp_SucessoPixExclusaoManualMatera,
    TAlrTp_ErroPixExclusaoManualMatera,
    TAlrTp_PagamentoPixCobrancaLiquidado,
    TAlrTp_NovaContaMatera,
    TAlrtTp_CnsManifestacaoDestinatario,
    TAlrTp_MDFeContingenciaErro,
    TAlrTp_NFeContingenciaErro,
    TAlrTp_Agenda,
    TAlrTp_NovoAgendamento,
    TAlrTp_NotificacoesPendentes,
    TAlrTp_PagamentoBoletoLiquidado,
    TAlrTp_AvisoFinalizadoTarefa,
};

constexpr int kAlertTipoQuantidade = 53;

// How a notice carries its content in the metadata ("tipo").
enum class TAlertTipoEnvio : int
{
    TAlrTpEnvio_Texto = 0,
    TAlrTpEnvio_Imagem = 1,
    TAlrTpEnvio_Link = 2,
};

struct TAlertTipoInfo
{
    QString Caption;
    QString Titulo;
    QString Mensagem;
    QList<TTipoModuloSistemaTipo> Sistemas;
    QString Formulario;
    QString Chave;
    bool Icone = false;
};

// The data of one kind; an ordinal outside 0..52 raises TExceptionErroInterno.
const TAlertTipoInfo &AlertTipoInfo(TAlertTipo pTipo);
const TAlertTipoInfo &AlertTipoInfo(int pTipo);
bool AlertTipoValido(int pTipo);
// The kind whose key is pChave (kinds searched in order); -1 when none.
int AlertTipoPorChave(const QString &pChave);
// The kind is offered in the program whose code is pSistema.
bool AlertTipoOferecido(TAlertTipo pTipo, int pSistema);
// "Texto", "Imagem", "Link".
QString AlertTipoEnvioCaption(TAlertTipoEnvio pTipo);
