#pragma once
// Colours as the stored widget settings write them: a colour constant's name
// ("clMaroon", any letter case) or "$" followed by eight hexadecimal digits
// in the order 00BBGGRR (red in the low byte).

#include <QColor>
#include <QString>

class TCorTexto
{
public:
    TCorTexto() = delete;

    // The constant's name when the colour has one, else "$00BBGGRR".
    static QString ColorToString(const QColor &pCor);
    // Raises Exception for a text that is neither a name nor a number.
    static QColor StringToColor(const QString &pTexto);
    // The colour of a 00BBGGRR value and back.
    static QColor FromTColor(quint32 pValor);
    static quint32 ToTColor(const QColor &pCor);
};
