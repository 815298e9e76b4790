// The commercial, financial, registry and service-desk pickers of
// TfOtr_ConsultaTipo.

#include "ui/dialogs/TfOtr_ConsultaTipo.h"

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoaderIntegracao.h"
#include "core/shell/TSysCfgKelvor.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ComercialTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/EstoqueTipos.h"
#include "core/types/TipoComum.h"
#include "core/types/TiposCompartilhados.h"

#include <QListWidget>

namespace {

QString tc(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

const QStringList &cobrancas()
{
    static const QStringList c = {tc("Em Carteira"), tc("Boleto"), tc("Depósito"), tc("Cartão"), tc("Cheque"), tc("PIX")};
    return c;
}

} // namespace

// Orders, deliveries and the sales process.

TTipoPedidoTipo TfOtr_ConsultaTipo::TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar)
{
    QStringList linhas;
    for (TTipoPedidoTipo tipo : pConsultar)
        linhas << TSysCfg::DescricaoTipoPedidoTipo(tipo);
    return EscolherValor(tc("Tipo de Pedido"), linhas, pConsultar);
}

TPedidoCalculoTipo TfOtr_ConsultaTipo::PedidoCalculoTipo()
{
    return EscolherEnum<TPedidoCalculoTipo>(tc("Tipo de Calculo"),
                                            {tc("Digita Itens/Produtos"), tc("Somente Valores (Sem Produtos)")});
}

TPedidoBaixaParcial TfOtr_ConsultaTipo::PedidoBaixa()
{
    return EscolherEnum<TPedidoBaixaParcial>(tc("Baixa Do Pedido"), {tc("Baixa Normal"), tc("Baixa Parcial dos Itens")});
}

TTipoDevolucao TfOtr_ConsultaTipo::OperacaoDevolucao()
{
    return EscolherEnum<TTipoDevolucao>(tc("Devolução"), {tc("Selecionar Pedido"), tc("Digitação Manual")});
}

TPedidoEntregaTipoData TfOtr_ConsultaTipo::PedidoEntregaTipoData()
{
    return EscolherEnum<TPedidoEntregaTipoData>(tc("Tipo de Data"), {tc("Data de Abertura"), tc("Data de Envio")});
}

TEntregaTipo TfOtr_ConsultaTipo::EntregaTipo()
{
    return EscolherEnum<TEntregaTipo>(tc("Tipo de Entrega"), {tc("Completa"), tc("Parcial")});
}

TTipoControleProcessoVenda TfOtr_ConsultaTipo::TipoProcessoVenda()
{
    // The last step, "Conferência de Entrega", is not offered.
    return EscolherEnum<TTipoControleProcessoVenda>(
        tc("Processo de Venda"), {tc("Processo Inicial"), tc("Liberação Financeira"), tc("Separação"), tc("Conferência"),
                                 tc("Baixa"), tc("Faturamento"), tc("Controle de Entrega"), tc("Pedido Cancelado")});
}

TTipoRefeicaoQuillon TfOtr_ConsultaTipo::TipoRefeicaoQuillon()
{
    return EscolherEnum<TTipoRefeicaoQuillon>(
        tc("Tipo de Refeição"),
        {tc("Refeição"), tc("Montagem de Refeição"), tc("Refeição com Porções Diferentes"), tc("Pizza")});
}

int TfOtr_ConsultaTipo::TipoImpressaoRomaneio()
{
    return Escolher(tc("Tipo de Impressao"), {tc("Impressao Cliente"), tc("Impressao Conferente")});
}

TOrcamentoStatus TfOtr_ConsultaTipo::RequisicaoOrcamento()
{
    // "Digitação" (ordinal 0) is not offered and is the answer on cancel.
    const int i = Escolher(tc("Finalização"),
                           {tc("Aprovado"), tc("Parcialmente Aprovado"), tc("Reprovado"), tc("Abandonado")});
    return TOrcamentoStatus(i + 1);
}

TOSTipoPrimeiroPedido TfOtr_ConsultaTipo::OSAbrirPrimeiroPedido()
{
    return EscolherEnum<TOSTipoPrimeiroPedido>(
        tc("Abrir o pedido"), {tc("Abrir pedido com os Serviços"), tc("Abrir pedido com os Produtos")});
}

TOSTipoSistemaAbrirPedido TfOtr_ConsultaTipo::OSSistemaAbrirPedido()
{
    return EscolherEnum<TOSTipoSistemaAbrirPedido>(tc("Abrir o Pedido da OS"), {tc("Kelvor Server"), tc("PDV")});
}

// Receivables, payables and collection.

TCobrancaTipo TfOtr_ConsultaTipo::TipoCobranca()
{
    return EscolherEnum<TCobrancaTipo>(tc("Tipo de Cobrança"), cobrancas());
}

int TfOtr_ConsultaTipo::TipoCobrancaInt()
{
    // The answer is found by the caption the chosen (numbered) row holds.
    TfOtr_ConsultaTipo form;
    form.setWindowTitle(tc("Tipo de Cobrança"));
    form.ListBox_Principal->addItems(cobrancas());
    const int i = form.Execute(700);
    if (i < 0)
        return -1;
    const QString escolhida = form.ListBox_Principal->item(i)->text();
    int resultado = -1;
    for (int c = 0; c < cobrancas().size(); ++c)
        if (escolhida.contains(cobrancas().at(c)))
            resultado = c;
    return resultado;
}

TFinanceiroTipoMovimento TfOtr_ConsultaTipo::CtaPagarPgtoChequeTipo()
{
    // Rows are ordinals 2 and 3; a cancel is 255, never a movement kind.
    return EscolherValor(tc("Pagamento Com Cheque"), {tc("Emissão de Cheque"), tc("Repasse de Cheque")},
                         QList<TFinanceiroTipoMovimento>{TFinanceiroTipoMovimento::FinTpMov_ChqEmitido,
                                                         TFinanceiroTipoMovimento::FinTpMov_ChqRepasse});
}

TOperacaoTipo TfOtr_ConsultaTipo::OperacaoFinanceira()
{
    return EscolherEnum<TOperacaoTipo>(tc("Tipo de Pagamento"), {tc("Débito"), tc("Crédito")});
}

TImpressaoBoletoTipo TfOtr_ConsultaTipo::ImpressaoBoletoTipo()
{
    return EscolherEnum<TImpressaoBoletoTipo>(
        tc("Impressão de Boletos"),
        {tc("Todos"), tc("Somente Ativos"), tc("Todos Pendentes"), tc("Somente Ativos e Pendentes")});
}

TTipoChavePIX TfOtr_ConsultaTipo::ChavePIX()
{
    return EscolherEnum<TTipoChavePIX>(tc("Tipo de Chave PIX"),
                                       {tc("CNPJ/CPF"), tc("Telefone Celular"), tc("E-Mail"), tc("Chave Aleatória")});
}

TTipoConfiguracaoPix TfOtr_ConsultaTipo::ConfigPixMatera()
{
    return EscolherEnum<TTipoConfiguracaoPix>(tc("Tipo de Configuração PIX"), {tc("Kelvor Pix"), tc("Outros")});
}

TFreteTipo TfOtr_ConsultaTipo::FreteConfigTipo()
{
    return EscolherEnum<TFreteTipo>(tc("Tipo de Frete"), {tc("Correios"), tc("Intelipost"), tc("DLog")});
}

TFreteModoConsulta TfOtr_ConsultaTipo::FreteTipo()
{
    return EscolherEnum<TFreteModoConsulta>(tc("Tipo de Frete"),
                                            {tc("Dimensões dos produtos (Projeção)"), tc("Digitar volumes")});
}

// Products, stock and movements.

TProdutoTipo TfOtr_ConsultaTipo::ProdutoTipo()
{
    return EscolherEnum<TProdutoTipo>(
        tc("Tipo de Produto"),
        {tc("00 - Mercadoria para Revenda"), tc("09 - Serviço"), tc("07 - Material de Uso e Consumo"),
         tc("01 - Matéria Prima"), tc("02 - Embalagem"), tc("03 - Produto em Processo"), tc("04 - Produto Acabado"),
         tc("05 - Sub Produto"), tc("06 - Produto Intermediário"), tc("08 - Ativo Imobilizado"),
         tc("10 - Outros Insumos"), tc("99 - Documento Regular"), tc("00 - Mercadoria para Revenda - Medicamentos"),
         tc("00 - Mercadoria para Revenda - Refeição"), tc("00 - Mercadoria para Revenda - Grade"),
         tc("01 - Materia Prima - Ingredientes"), tc("04 - Produto Acabado - Grade"),
         tc("00 - Mercadoria para Revenda - Vale Presente")});
}

TProdutoStatus TfOtr_ConsultaTipo::StatusProduto()
{
    return EscolherEnum<TProdutoStatus>(tc("Status do Produto"), {tc("Ativo"), tc("Inativo")});
}

TCentroCustoStatus TfOtr_ConsultaTipo::StatusCentroCusto()
{
    return EscolherEnum<TCentroCustoStatus>(tc("Status do Centro de Custo"), {tc("Ativo"), tc("Inativo")});
}

TProdUnidCadTipo TfOtr_ConsultaTipo::TipoCadastroUnidade()
{
    return EscolherEnum<TProdUnidCadTipo>(tc("Cadastro de Unidade Conversão/Semelhante"),
                                          {tc("Unidade de Conversão"), tc("Unidade Semelhante")});
}

TProdutoExcluir TfOtr_ConsultaTipo::ProdutoExcluir()
{
    return EscolherEnum<TProdutoExcluir>(tc("Excluir"), {tc("Todos"), tc("Somente este produto")});
}

TComodatoTipoMovimento TfOtr_ConsultaTipo::ComodatoTipo()
{
    // "Ajuste" is not offered.
    return EscolherEnum<TComodatoTipoMovimento>(tc("Movimento de Comodato"),
                                                {tc("Remessa"), tc("Devolução"), tc("Venda")});
}

TConsignacaoTipoMovimento TfOtr_ConsultaTipo::ConsignacaoTipo()
{
    return EscolherEnum<TConsignacaoTipoMovimento>(
        tc("Movimento de Consignação"),
        {tc("Remessa Consignação"), tc("Entrada Simbólica"), tc("Venda"), tc("Devolução Real")});
}

TTipoLayOut TfOtr_ConsultaTipo::ModoLayoutMiniImpressora()
{
    return EscolherEnum<TTipoLayOut>(
        tc("Tipo de Layout de Mini Impressora"),
        {tc("Legado (Não respeita tamanho de fonte)"), tc("Novo (Respeita tamanho de fonte)")});
}

// Persons, addresses and registry.

TEnderecoTipo TfOtr_ConsultaTipo::TipoDeEndereco(bool pEntrega, bool pPrestacaoServico)
{
    // "Emprego" is never offered.
    QStringList linhas{tc("Fatura"), tc("Cobrança")};
    QList<TEnderecoTipo> valores{TEnderecoTipo::EndTp_Fatura, TEnderecoTipo::EndTp_Cobranca};
    if (pEntrega) {
        linhas << tc("Entrega");
        valores << TEnderecoTipo::EndTp_Entrega;
    }
    if (pPrestacaoServico) {
        linhas << tc("Prestação de Serviço");
        valores << TEnderecoTipo::EndTp_PrestacaoServico;
    }
    return EscolherValor(tc("Tipo de Endereco"), linhas, valores);
}

TEnderecoTipo TfOtr_ConsultaTipo::TipoDeEnderecoPDV(bool pCobranca)
{
    QStringList linhas{tc("Fatura"), tc("Entrega")};
    QList<TEnderecoTipo> valores{TEnderecoTipo::EndTp_Fatura, TEnderecoTipo::EndTp_Entrega};
    if (pCobranca) {
        linhas.insert(1, tc("Cobrança"));
        valores.insert(1, TEnderecoTipo::EndTp_Cobranca);
    }
    return EscolherValor(tc("Tipo de Endereco"), linhas, valores);
}

TVendedorTipo TfOtr_ConsultaTipo::TipoDeVendedor()
{
    return EscolherEnum<TVendedorTipo>(tc("Tipo de Vendedor"), {tc("Interno"), tc("Externo")});
}

TImpClienteDuplicado TfOtr_ConsultaTipo::ImpClienteDuplicado()
{
    return EscolherEnum<TImpClienteDuplicado>(tc("Caso haja registros com o mesmo CPF/CNPJ"),
                                              {tc("Atualizar registro"), tc("Ignorar registro")});
}

QString TfOtr_ConsultaTipo::CnpjCPFPinpad()
{
    return Escolher(tc("Tipo de Pessoa"), {tc("Jurídico"), tc("Físico")}) == 0 ? QStringLiteral("J")
                                                                            : QStringLiteral("F");
}

TFuncaoTipo TfOtr_ConsultaTipo::TipoFuncao()
{
    return EscolherEnum<TFuncaoTipo>(tc("Função"), {tc("Geral"), tc("Departamento")});
}

TTurnoTipo TfOtr_ConsultaTipo::TipoTurno()
{
    return EscolherEnum<TTurnoTipo>(tc("Tipo de Turno"), {tc("Dia Útil"), tc("Feriado"), tc("Folga em Dia Útil")});
}

// Service desk.

TCargoTipo TfOtr_ConsultaTipo::DepartamentoCargo()
{
    return EscolherEnum<TCargoTipo>(tc("Consulta de Departamento"),
                                    {tc("Administrativo"), tc("Suporte"), tc("Programador"), tc("Fiscal"),
                                     tc("Representante"), tc("Setor de Testes"), tc("Suporte SP"), tc("Suporte Nível 2"),
                                     tc("Suporte Nível 3"), tc("Requisitos")});
}

TTarefaTipo TfOtr_ConsultaTipo::TarefaTipo()
{
    return EscolherEnum<TTarefaTipo>(tc("Tipo de Tarefa"),
                                     {tc("Erro"), tc("Nova Função"), tc("Importação"), tc("Erro Crítico"),
                                      tc("Configuração"), tc("Análise Problema"), tc("Check List"),
                                      tc("Teste Automatizado"), tc("Dinâmico")});
}

TFinalizacaoSuporte TfOtr_ConsultaTipo::FinalizacaoDeSuporte(bool pPrimeiroAtendimento)
{
    QStringList linhas{tc("Finalizar como Concluido"),         tc("Repassar para o próximo Grau"),
                       tc("Repassar para outro Departamento"), tc("Repassar para outro Técnico"),
                       tc("Pausar Atendimento"),               tc("Finalizar sem Solução"),
                       tc("Sem Contato com cliente - Pausar")};
    if (!pPrimeiroAtendimento)
        linhas << tc("Sem Contato com cliente - Lista de Espera");
    return EscolherEnum<TFinalizacaoSuporte>(tc("Finalização de Suporte"), linhas);
}

TFinalizacaoTarefaInterna TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna)
{
    QStringList linhas{tc("Finalizar como Concluido"), tc("Pausar Atendimento")};
    if (!pFinalizacaoTarefaExterna)
        linhas << tc("Repassar para outro Técnico");
    return EscolherEnum<TFinalizacaoTarefaInterna>(pFinalizacaoTarefaExterna ? tc("Finalização de Tarefa Externa")
                                                                             : tc("Finalização de Tarefa Interna"),
                                                   linhas);
}

TSuporteDeptoGrau TfOtr_ConsultaTipo::GrauRepasseSuporte(TSuporteDeptoGrau GrauMaximo)
{
    // "Administrador" (ordinal 0) is never offered: row i is grade i + 1.
    QStringList linhas;
    for (int g = 1; g <= int(GrauMaximo); ++g)
        linhas << QStringLiteral("Grau %1").arg(g);
    const int i = Escolher(tc("Repasse para o próximo Grau"), linhas);
    return TSuporteDeptoGrau(i < 0 ? 255 : i + 1);
}

TChamadoConclusao TfOtr_ConsultaTipo::ChamadoConclusao(bool pChamadoSugestao)
{
    QStringList linhas{tc("Outros"), tc("Dúvida"), tc("Erro"), tc("Configuração"),
                       tc("Erro - Somente em ambiente de produção"), tc("Tarefa em desenvolvimento")};
    if (pChamadoSugestao)
        linhas << tc("Sugestão Aprovada") << tc("Sugestão Reprovada");
    return EscolherEnum<TChamadoConclusao>(tc("Tipo"), linhas);
}

quint8 TfOtr_ConsultaTipo::RequisicaoTesteErro()
{
    // The error kinds of a test request; four are offered, each answering
    // its position in this table.
    static const QStringList tipos = {
        tc("Sem Erro"),
        tc("Erro nos Dados da Requisição - Dados Erro"),
        tc("Erro na Função Desenvolvida -  Func Erro"),
        tc("Erro novo não especificado nos requisitos - Novo Erro"),
        tc("Erro de verificação de checklist - Check List"),
        tc("Desenvolvimento não satisfaz requisitos - Req. Insatis."),
        tc("Alteração nos requisitos."),
        tc("Descrição Insuficiente"),
    };
    static const QList<quint8> oferecidos{0, 1, 3, 6};
    QStringList linhas;
    for (quint8 o : oferecidos)
        linhas << tipos.at(o);
    return EscolherValor(tc("Tipo de Erro"), linhas, oferecidos);
}

int TfOtr_ConsultaTipo::ReceitaTipo()
{
    return Escolher(tc("Tipo de Receita"),
                    {tc("Mensalidade"), tc("Implantações"), tc("A.C."), tc("Revenda"), tc("Certificados"),
                     tc("Aluguel de Equipamento"), tc("TEF"), tc("C6 - Cartões"), tc("Serasa - Consulta Crédito"),
                     tc("Conta Digital")});
}
