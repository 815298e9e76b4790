#include "core/types/ConfiguracaoTipos.h"

#include <QHash>

TArrayOfInteger TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(const TTipoPedidoTipos &pTipoPedidoTipos)
{
    TArrayOfInteger result;
    for (TTipoPedidoTipo tipo : pTipoPedidoTipos) // std::set keeps ordinal order
        result << static_cast<int>(tipo);
    return result;
}

quint8 TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(const QString &pSigla)
{
    static const QHash<QString, quint8> codes = {
        {QStringLiteral("RO"), 11}, {QStringLiteral("AC"), 12}, {QStringLiteral("AM"), 13},
        {QStringLiteral("RR"), 14}, {QStringLiteral("PA"), 15}, {QStringLiteral("AP"), 16},
        {QStringLiteral("TO"), 17}, {QStringLiteral("MA"), 21}, {QStringLiteral("PI"), 22},
        {QStringLiteral("CE"), 23}, {QStringLiteral("RN"), 24}, {QStringLiteral("PB"), 25},
        {QStringLiteral("PE"), 26}, {QStringLiteral("AL"), 27}, {QStringLiteral("SE"), 28},
        {QStringLiteral("BA"), 29}, {QStringLiteral("MG"), 31}, {QStringLiteral("ES"), 32},
        {QStringLiteral("RJ"), 33}, {QStringLiteral("SP"), 35}, {QStringLiteral("PR"), 41},
        {QStringLiteral("SC"), 42}, {QStringLiteral("RS"), 43}, {QStringLiteral("MS"), 50},
        {QStringLiteral("MT"), 51}, {QStringLiteral("GO"), 52}, {QStringLiteral("DF"), 53},
    };
    return codes.value(pSigla, 0);
}
