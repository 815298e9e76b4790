#include "core/util/TPF_Cores.h"

#include "core/types/Exceptions.h"

QString TPF_Cores::TColorToHex(TColor pCor)
{
    const quint32 v = static_cast<quint32>(pCor);
    return QStringLiteral("#%1%2%3")
        .arg(v & 0xFFu, 2, 16, QLatin1Char('0'))
        .arg((v >> 8) & 0xFFu, 2, 16, QLatin1Char('0'))
        .arg((v >> 16) & 0xFFu, 2, 16, QLatin1Char('0'))
        .toUpper();
}

TColor TPF_Cores::HexToTColor(const QString &pHex)
{
    if (!pHex.startsWith(QLatin1Char('#')))
        return clWhite;
    // Blue, green and red pairs, as the colour value is written in hexadecimal.
    const QString valor = pHex.mid(5, 2) + pHex.mid(3, 2) + pHex.mid(1, 2);
    bool ok = false;
    const quint32 v = valor.toUInt(&ok, 16);
    if (!ok || valor.isEmpty())
        throw Exception(QStringLiteral("'$%1' não é um valor de cor válido").arg(valor));
    return static_cast<TColor>(v);
}

bool TPF_Cores::VerificaHexValido(const QString &pHex)
{
    for (const QChar c : pHex) {
        const bool ok = c == QLatin1Char('#') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
                        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!ok)
            return false;
    }
    return true;
}
