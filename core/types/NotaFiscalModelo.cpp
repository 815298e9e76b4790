#include "core/types/NotaFiscalModelo.h"

const QList<TNotaFiscalModeloInfo> &NotaFiscalModelos()
{
    static const QList<TNotaFiscalModeloInfo> modelos{
        {QStringLiteral("01"), QStringLiteral("01 - Nota Fiscal")},
        {QStringLiteral("02"), QStringLiteral("02 - Nota Fiscal de Venda a Consumidor")},
        {QStringLiteral("04"), QStringLiteral("04 - Nota Fiscal de Produtor")},
        {QStringLiteral("06"), QStringLiteral("06 - Nota Fiscal/Conta de Energia Elétrica")},
        {QStringLiteral("07"), QStringLiteral("07 - Nota Fiscal de Serviço de Transporte")},
        {QStringLiteral("08"), QStringLiteral("08 - Conhecimento de Transporte Rodoviário de Cargas")},
        {QStringLiteral("09"), QStringLiteral("09 - Conhecimento de Transporte Aquaviário de Cargas")},
        {QStringLiteral("10"), QStringLiteral("10 - Conhecimento Aéreo")},
        {QStringLiteral("11"), QStringLiteral("11 - Conhecimento de Transporte Ferroviário de Cargas")},
        {QStringLiteral("13"), QStringLiteral("13 - Bilhete de Passagem Rodoviário")},
        {QStringLiteral("14"), QStringLiteral("14 - Bilhete de Passagem Aquaviário")},
        {QStringLiteral("15"), QStringLiteral("15 - Bilhete de Passagem e Nota de Bagagem")},
        {QStringLiteral("16"), QStringLiteral("16 - Bilhete de Passagem Ferroviário")},
        {QStringLiteral("17"), QStringLiteral("17 - Despacho de Transporte")},
        {QStringLiteral("18"), QStringLiteral("18 - Resumo de Movimento Diário")},
        {QStringLiteral("20"), QStringLiteral("20 - Ordem de Coleta de Carga")},
        {QStringLiteral("21"), QStringLiteral("21 - Nota Fiscal de Serviço de Comunicação")},
        {QStringLiteral("22"), QStringLiteral("22 - Nota Fiscal de Serviço de Telecomunicações")},
        {QStringLiteral("24"), QStringLiteral("24 - Autorização de Carregamento e Transporte")},
        {QStringLiteral("25"), QStringLiteral("25 - Manifesto de Carga")},
        {QStringLiteral("99"), QStringLiteral("99 - Outros")},
        {QStringLiteral("00"), QStringLiteral("00 - Documento não Fiscal")},
        {QStringLiteral("26"), QStringLiteral("26 - Conhecimento de Transporte Multmodal de Cargas")},
        {QStringLiteral("27"), QStringLiteral("27 - Nota Fiscal de Serviço de Transporte Ferroviário")},
        {QStringLiteral("55"), QStringLiteral("55 - Nota Fiscal Eletrônica")},
        {QStringLiteral("1B"), QStringLiteral("1B - Nota Fiscal Avulsa")},
        {QStringLiteral("2D"), QStringLiteral("2D - Cupom Fiscal")},
        {QStringLiteral("2E"), QStringLiteral("2E - Cupom Fiscal Bilhete de Passagem")},
        {QStringLiteral("8B"), QStringLiteral("8B - Conhecimento de Transporte de Cargas Avulso")},
        {QStringLiteral("28"), QStringLiteral("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado")},
        {QStringLiteral("29"), QStringLiteral("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada")},
        {QStringLiteral("57"), QStringLiteral("57 - Conhecimento de Transporte Eletrônico (CT-e)")},
        {QStringLiteral("59"), QStringLiteral("59 - Cupom Fiscal Eletrônico")},
        {QStringLiteral("65"), QStringLiteral("65 - NFC-e - Nota F. Eletr. Consumidor Final")},
        {QStringLiteral("66"), QStringLiteral("66 - NF3e - Nota F. de Energia Elétrica Eletrônica")},
        {QStringLiteral("62"), QStringLiteral("62 - Nota Fiscal de Serviço de Comunicação Eletrônica")},
    };
    return modelos;
}

QString NotaFiscalModeloCodigo(int pOrdinal)
{
    const QList<TNotaFiscalModeloInfo> &m = NotaFiscalModelos();
    return pOrdinal >= 0 && pOrdinal < m.size() ? m.at(pOrdinal).Codigo : QString();
}
