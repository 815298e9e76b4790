#pragma once
// The fiscal document models an invoice row stores by ordinal
// (NOTA_FISCAL.MODELO_DOC_FISCAL): each has its two-character official code
// and a caption that begins with it.

#include <QList>
#include <QString>

enum class TNotaFiscalModelo : int
{
    NFMod_Nota_Fiscal = 0,
    NFMod_Venda_Consumidor = 1,
    NFMod_Produtor = 2,
    NFMod_Energia_Eletrica = 3,
    NFMod_Servico_Transporte = 4,
    NFMod_Conhecimento_Transporte_Rodoviario = 5,
    NFMod_Conhecimento_Transporte_Aquaviario = 6,
    NFMod_Conhecimento_Transporte_Aereo = 7,
    NFMod_Conhecimento_Transporte_Ferroviario = 8,
    NFMod_Passagem_Rodoviario = 9,
    NFMod_Passagem_Aquaviario = 10,
    NFMod_Passagem_Nota_Bagagem = 11,
    NFMod_Passagem_Ferroviario = 12,
    NFMod_Despacho_Transporte = 13,
    NFMod_Resumo_Movimento_Diario = 14,
    NFMod_Ordem_Coleta_Carga = 15,
    NFMod_Servico_Comunicacao = 16,
    NFMod_Servico_Telecomunicacoes = 17,
    NFMod_Autorizacao_Carregamento_Transporte = 18,
    NFMod_Manifesto_Carga = 19,
    NFMod_Outros = 20,
    NFMod_Documento_nao_Fiscal = 21,
    NFMod_Conhecimento_Transporte_Multmodal = 22,
    NFMod_Servico_Transporte_Ferroviario = 23,
    NFMod_Nota_Fiscal_Eletronica = 24,
    NFMod_Nota_Fiscal_Avulsa = 25,
    NFMod_Cupom_Fiscal = 26,
    NFMod_Cupom_Fiscal_Bilhete_Passagem = 27,
    NFMod_Conhecimento_Transporte_Cargas_Avulso = 28,
    NFMod_Nota_Fiscal_Conta_Fornecimento_Gas_Canalizado = 29,
    NFMod_Nota_Fiscal_Conta_Fornecimento_Agua_Canalizada = 30,
    NFMod_Conhecimento_Transporte_Eletronico = 31,
    NFMod_Cupom_Fiscal_Eletronico = 32,
    NFMod_Nota_Fiscal_Eletronica_Consumidor_Final = 33,
    NFMod_Energia_Eletrica_Eletronica = 34,
    NFMod_Servico_Comunicacao_Eletronica = 35,
};

struct TNotaFiscalModeloInfo
{
    QString Codigo;    // "01", "55", "1B" ...
    QString Descricao; // "55 - Nota Fiscal Eletrônica"
};

// One entry per model, indexed by the ordinal.
const QList<TNotaFiscalModeloInfo> &NotaFiscalModelos();
// The model's code; empty for an ordinal outside the table.
QString NotaFiscalModeloCodigo(int pOrdinal);
