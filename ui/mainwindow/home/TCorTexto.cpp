#include "ui/mainwindow/home/TCorTexto.h"

#include "core/types/Exceptions.h"

#include <array>
#include <utility>

namespace {

// The named constants, values as 00BBGGRR.
constexpr std::array<std::pair<const char *, quint32>, 20> kNomes{{
    {"clBlack", 0x000000},     {"clMaroon", 0x000080}, {"clGreen", 0x008000},     {"clOlive", 0x008080},
    {"clNavy", 0x800000},      {"clPurple", 0x800080}, {"clTeal", 0x808000},      {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},     {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},   {"clMedGray", 0xA4A0A0},
}};

} // namespace

QColor TCorTexto::FromTColor(quint32 pValor)
{
    return QColor(int(pValor & 0xFF), int((pValor >> 8) & 0xFF), int((pValor >> 16) & 0xFF));
}

quint32 TCorTexto::ToTColor(const QColor &pCor)
{
    return quint32(pCor.red()) | (quint32(pCor.green()) << 8) | (quint32(pCor.blue()) << 16);
}

QString TCorTexto::ColorToString(const QColor &pCor)
{
    const quint32 valor = ToTColor(pCor);
    for (const auto &[nome, v] : kNomes)
        if (v == valor)
            return QString::fromLatin1(nome);
    return QStringLiteral("$%1").arg(valor, 8, 16, QLatin1Char('0')).toUpper();
}

QColor TCorTexto::StringToColor(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    for (const auto &[nome, v] : kNomes)
        if (texto.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return FromTColor(v);
    bool ok = false;
    quint32 valor = 0;
    if (texto.startsWith(QLatin1Char('$')))
        valor = texto.mid(1).toUInt(&ok, 16);
    else
        valor = quint32(texto.toInt(&ok));
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(pTexto));
    return FromTColor(valor);
}
