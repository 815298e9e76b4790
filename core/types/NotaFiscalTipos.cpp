#include "core/types/NotaFiscalTipos.h"

const QStringList &DescricoesTipoPagamentoFiscal()
{
    static const QStringList d = {
        QStringLiteral("01 - Dinheiro"),
        QStringLiteral("02 - Cheque"),
        QStringLiteral("03 - Cartão de Crédito"),
        QStringLiteral("04 - Cartão de Débito"),
        QStringLiteral("05 - Cartão da Loja (Parcelamento Proprio)"),
        QStringLiteral("10 - Vale Alimentação"),
        QStringLiteral("11 - Vale Refeição"),
        QStringLiteral("12 - Vale Presente"),
        QStringLiteral("13 - Vale Combustível"),
        QStringLiteral("15 - Boleto Bancário"),
        QStringLiteral("90 - Sem pagamento"),
        QStringLiteral("99 - Outros"),
        QStringLiteral("14 - Duplicata Mercantil"),
        QStringLiteral("16 - Depósito Bancário"),
        QStringLiteral("17 - Pagamento Instantâneo (PIX) - Dinamico"),
        QStringLiteral("18 - Transferência bancária, Carteira Digital"),
        QStringLiteral("19 - Programa de fidelidade, Cashback, Crédito Virtual"),
        QStringLiteral("20 - Pagamento Instantâneo (PIX) - Estatico"),
        QStringLiteral("21 - Trocas e Devoluções (Credito em loja)"),
        QStringLiteral("22 - Pagamento Eletronico não informado (falha no hardware)"),
        QStringLiteral("91 - Pagamento Posterior"),
        QStringLiteral("23 - Pagamento Instantâneo (PIX) - Automático"),
        QStringLiteral("24 - TEF - \"Book Transfer\""),
    };
    return d;
}

const QStringList &DescricoesOperacaoFinalidade()
{
    static const QStringList d = {
        QStringLiteral("Operação Normal/ST"),
        QStringLiteral("Uso/Consumo"),
        QStringLiteral("Uso/Consumo com diferencial de Alíquota"),
        QStringLiteral("(Em Desenvolvimento)"),
        QStringLiteral("Operação sem retencão de ST por decreto/benefício"),
    };
    return d;
}

const QStringList &DescricoesBaseLegalEspecCalc()
{
    static const QStringList d = {
        QStringLiteral("Ajusta com FCP"),
        QStringLiteral("Ajusta sem FCP"),
        QStringLiteral("Nao Ajusta"),
        QStringLiteral("Equivalencia XX"),
        QStringLiteral("Somente a 4% com FCP"),
        QStringLiteral("Somente a 4% sem FCP"),
        QStringLiteral("Imbutido no ICMS Proprio"),
    };
    return d;
}

const QStringList &DescricoesRTCNotaCredito()
{
    static const QStringList d = {
        QStringLiteral("Não se aplica"),
        QStringLiteral("Multa e juros"),
        QStringLiteral("Apropriação de crédito presumido de IBS sobre o saldo devedor"),
        QStringLiteral("Retorno por recusa total na entrega ou por não localização"),
        QStringLiteral("Redução de valores (Quantidade / Valor Unit.)"),
        QStringLiteral("Transferência de crédito na sucessão"),
        QStringLiteral("Retorno por recusa parcial na entrega."),
    };
    return d;
}
