// The fiscal and tax pickers of TfOtr_ConsultaTipo.

#include "ui/dialogs/TfOtr_ConsultaTipo.h"

#include "core/types/NotaFiscalModelo.h"
#include "core/types/NotaFiscalTipos.h"
#include "core/types/TipoComum.h"
#include "core/types/TiposCompartilhados.h"


namespace {

using NFM = TNotaFiscalModelo;

QString tf(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

// The models of acquired services: rows are the models' descriptions; the
// chosen row's text is compared with every model's description and the last
// equal one is the answer.
TNotaFiscalModelo aquisicaoServicos(std::initializer_list<NFM> pModelos)
{
    const QList<TNotaFiscalModeloInfo> &modelos = NotaFiscalModelos();
    QStringList linhas;
    for (NFM m : pModelos)
        linhas << modelos.at(int(m)).Descricao;
    const int i = TfOtr_ConsultaTipo::Escolher(tf("Modelo de Nota Fiscal de Aquisição de Serviços."), linhas, 500);
    if (i < 0)
        return NFM(255);
    int escolhido = 255;
    for (int m = 0; m < modelos.size(); ++m)
        if (modelos.at(m).Descricao == linhas.at(i))
            escolhido = m;
    return NFM(escolhido);
}

} // namespace

TNotaFiscalModelo TfOtr_ConsultaTipo::DocumentoFiscalEletronico()
{
    // The models shown are collected while their rows are added.
    QList<NFM> mostrados;
    QStringList linhas;
    const QList<TNotaFiscalModeloInfo> &modelos = NotaFiscalModelos();
    for (int m = 0; m < modelos.size(); ++m)
        if (NFM(m) == NFM::NFMod_Nota_Fiscal_Eletronica || NFM(m) == NFM::NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
            mostrados << NFM(m);
            linhas << modelos.at(m).Descricao;
        }
    return EscolherValor(tf("Documento Fiscal Eletrônico"), linhas, mostrados);
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicos()
{
    return aquisicaoServicos({NFM::NFMod_Energia_Eletrica, NFM::NFMod_Servico_Transporte,
                              NFM::NFMod_Conhecimento_Transporte_Rodoviario, NFM::NFMod_Conhecimento_Transporte_Aquaviario,
                              NFM::NFMod_Conhecimento_Transporte_Aereo, NFM::NFMod_Conhecimento_Transporte_Ferroviario,
                              NFM::NFMod_Servico_Comunicacao, NFM::NFMod_Servico_Telecomunicacoes,
                              NFM::NFMod_Conhecimento_Transporte_Multmodal, NFM::NFMod_Servico_Transporte_Ferroviario,
                              NFM::NFMod_Conhecimento_Transporte_Cargas_Avulso,
                              NFM::NFMod_Nota_Fiscal_Conta_Fornecimento_Gas_Canalizado,
                              NFM::NFMod_Nota_Fiscal_Conta_Fornecimento_Agua_Canalizada,
                              NFM::NFMod_Conhecimento_Transporte_Eletronico, NFM::NFMod_Energia_Eletrica_Eletronica});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosC500()
{
    return aquisicaoServicos({NFM::NFMod_Energia_Eletrica, NFM::NFMod_Energia_Eletrica_Eletronica,
                              NFM::NFMod_Nota_Fiscal_Conta_Fornecimento_Gas_Canalizado,
                              NFM::NFMod_Nota_Fiscal_Conta_Fornecimento_Agua_Canalizada});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosD100()
{
    return aquisicaoServicos({NFM::NFMod_Servico_Transporte, NFM::NFMod_Conhecimento_Transporte_Rodoviario,
                              NFM::NFMod_Conhecimento_Transporte_Aquaviario, NFM::NFMod_Conhecimento_Transporte_Aereo,
                              NFM::NFMod_Conhecimento_Transporte_Ferroviario, NFM::NFMod_Conhecimento_Transporte_Multmodal,
                              NFM::NFMod_Servico_Transporte_Ferroviario, NFM::NFMod_Conhecimento_Transporte_Cargas_Avulso,
                              NFM::NFMod_Conhecimento_Transporte_Eletronico});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosD500D700()
{
    return aquisicaoServicos({NFM::NFMod_Servico_Comunicacao, NFM::NFMod_Servico_Telecomunicacoes,
                              NFM::NFMod_Servico_Comunicacao_Eletronica});
}

TNotaFiscalModelo TfOtr_ConsultaTipo::NFEAquisicaoServicosD500()
{
    return NFEAquisicaoServicosD500D700();
}

TTipoPagamentoFiscal TfOtr_ConsultaTipo::TipoPagamento()
{
    return EscolherEnum<TTipoPagamentoFiscal>(tf("Tipo de Pagamento"), DescricoesTipoPagamentoFiscal());
}

TNotaFiscalInformacoesAdicionais TfOtr_ConsultaTipo::NfInformacoesAdd()
{
    // "Nenhum" (ordinal 0) is not offered: row i is ordinal i + 1.
    const int i = Escolher(tf("Tipo de informação Adicional:"),
                           {tf("Veículos Novos"), tf("Medicamentos e Matérias-Primas Farmacêuticas"), tf("Armas"),
                            tf("Combustíveis Líquidos e Lubrificantes"), tf("Papel Imune"), tf("Exportação")});
    return TNotaFiscalInformacoesAdicionais(i < 0 ? 255 : i + 1);
}

TNotaFiscalOperacao TfOtr_ConsultaTipo::OperacaoNotaFiscal()
{
    return EscolherEnum<TNotaFiscalOperacao>(
        tf("Nota Fiscal"),
        {tf("Digitação Manual"), tf("Importar do Pedido"), tf("Importar do ECF"), tf("Importar do XML")});
}

TNotaFiscalOperacaoFinalidade TfOtr_ConsultaTipo::OperacaoFinalidade(bool, const QString &pDescricaoAdicional)
{
    using F = TNotaFiscalOperacaoFinalidade;
    QString titulo = tf("Operação de Finalidade");
    if (!pDescricaoAdicional.isEmpty())
        titulo += QStringLiteral(" - ") + pDescricaoAdicional;
    const QList<F> valores{F::NtFsOp_OperacaoNormalSt, F::NtFsOp_UsoConsumo, F::NtFsOp_UsoConsumoComDiferencialAliquota,
                           F::NtFsOp_OperacaoSemRetSTBefenificoDecreto};
    QStringList linhas;
    for (F v : valores)
        linhas << DescricoesOperacaoFinalidade().at(int(v));
    return EscolherValor(titulo, linhas, valores);
}

TNotaFiscalEmissao TfOtr_ConsultaTipo::NFEmissaoTipo()
{
    return EscolherEnum<TNotaFiscalEmissao>(tf("Emissão"), {tf("Emissão Própria"), tf("Emissão Terceiros")});
}

TNFEServicoGeracao TfOtr_ConsultaTipo::NFEGeraServico()
{
    return EscolherEnum<TNFEServicoGeracao>(
        tf("Gera Serviço"),
        {tf("Gerar Nota Fiscal de Serviço Municipal"), tf("Ignorar os Serviços e gerar somente NF-e de produtos")}, 370);
}

TNotaFiscalServicoEmissao TfOtr_ConsultaTipo::NFEServicoEmissao()
{
    return EscolherEnum<TNotaFiscalServicoEmissao>(tf("Nota Fiscal de Serviço, Emissao."),
                                                   {tf("Própria"), tf("Terceiros")});
}

TGeracaoNF TfOtr_ConsultaTipo::TipoGeracaoNF()
{
    return EscolherEnum<TGeracaoNF>(
        tf("Gerar nota de: "),
        {tf("NFS-e (serviços) e NF-e (produtos)"), tf("Apenas NF-e (produtos)"), tf("Apenas NFS-e (serviços)")}, 400);
}

TTipoDigitacao TfOtr_ConsultaTipo::DigitacaoTipo()
{
    return EscolherEnum<TTipoDigitacao>(tf("Tipo de Digitação"), {tf("Automático"), tf("Manual")});
}

TBaseLegalDesc_EspecCalc TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc()
{
    return EscolherEnum<TBaseLegalDesc_EspecCalc>(tf("Especificação de Cálculo"), DescricoesBaseLegalEspecCalc());
}

TBaseLegalDesc_EspecCalc TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc(const TBaseLegalDestino &pBaseLegalDestino)
{
    using E = TBaseLegalDesc_EspecCalc;
    const QStringList &todas = DescricoesBaseLegalEspecCalc();
    if (pBaseLegalDestino == TBaseLegalDestino::BsLglDest_Interno) {
        // One possible answer: shown for the record, given whatever the user does.
        Escolher(tf("Especificação de Cálculo"), {todas.at(int(E::BldEc_ImbutidoICMSProprio))});
        return E::BldEc_ImbutidoICMSProprio;
    }
    return EscolherEnum<E>(tf("Especificação de Cálculo"), todas.mid(0, int(E::BldEc_ImbutidoICMSProprio)));
}

TBaseLegalDescTipo TfOtr_ConsultaTipo::BaseLegalDescTipo()
{
    return EscolherEnum<TBaseLegalDescTipo>(tf("Tipo de Descrição de Base Legal"), {tf("IVA"), tf("Pauta")});
}

TGNRETipoEmissao TfOtr_ConsultaTipo::GNRETipo()
{
    return EscolherEnum<TGNRETipoEmissao>(tf("Tipo de GNRE"), {tf("Normal (Sistema Desktop)"), tf("GNRE On-Line")});
}

TRTCNotaCreditoTipo TfOtr_ConsultaTipo::RTCCredito()
{
    using R = TRTCNotaCreditoTipo;
    static const QList<R> oferecidos{R::RtcCred_RecusaOuNaoLocalizado, R::RtcCred_ReducaoQuantidadeValor,
                                     R::RtcCred_RecusaParcial};
    QStringList linhas;
    for (R v : oferecidos)
        linhas << DescricoesRTCNotaCredito().at(int(v));
    return EscolherValor(tf("Tipo de Nota de Crédito RTC"), linhas, oferecidos);
}

TMDFeFluxoNFe TfOtr_ConsultaTipo::MDFeFluxoNFe()
{
    return EscolherEnum<TMDFeFluxoNFe>(tf("Manifestar sobre NFe's"), {tf("Saída"), tf("Entrada")});
}

TEventoEntrega TfOtr_ConsultaTipo::EventoEntrega()
{
    return EscolherEnum<TEventoEntrega>(tf("Evento de Entrega"),
                                        {tf("Comprovante Entrega da NF-e"), tf("Insucesso na Entrega da NF-e")});
}

TTipoNotaBenef TfOtr_ConsultaTipo::TipoNotaBeneficiamento()
{
    return EscolherEnum<TTipoNotaBenef>(tf("Tipo de Nota de Beneficiamento"), {tf("Produto Acabado"), tf("Tecido")});
}

QString TfOtr_ConsultaTipo::UFSigla()
{
    static const QStringList siglas = {
        QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"), QStringLiteral("RS"),
        QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"), QStringLiteral("RJ"), QStringLiteral("PR"),
        QStringLiteral("PI"), QStringLiteral("PE"), QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"),
        QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
        QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP"),
    };
    return siglas.value(Escolher(QStringLiteral("UF"), siglas));
}
