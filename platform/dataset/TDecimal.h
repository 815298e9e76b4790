#pragma once
// An exact scaled decimal: an unscaled 64-bit integer and a count of decimal
// places (0 to 18). Firebird NUMERIC/DECIMAL columns hold money, quantities
// and rates; a double would turn 0.1 + 0.2 into 0.30000000000000004 in a
// total, so BCD fields keep this value instead.
//
// It is registered with QMetaType: a QVariant holding it converts to double
// and to QString (text with '.' as decimal separator and exactly Scale()
// places), and it streams through QDataStream.

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class TDecimal
{
public:
    static constexpr int MaxScale = 18;

    constexpr TDecimal() = default;
    constexpr TDecimal(qint64 unscaled, int scale) : FUnscaled(unscaled), FScale(scale) {}

    // Parses "123", "-1.50", "0,25" ('.' or ',' as separator, no thousands);
    // ok is false for anything else, or for a value beyond 18 digits.
    static TDecimal FromString(const QString &text, bool *ok = nullptr);
    // Rounds half away from zero to the given number of places.
    static TDecimal FromDouble(double value, int scale);

    qint64 Unscaled() const { return FUnscaled; }
    int Scale() const { return FScale; }

    double ToDouble() const;
    QString ToString() const;
    // The same value with another number of places, rounded half away from
    // zero when places are dropped; ok is false on overflow.
    TDecimal Rescaled(int scale, bool *ok = nullptr) const;

    // Compares values, whatever their scales ("1.50" equals "1.5").
    int Compare(const TDecimal &other) const;
    friend bool operator==(const TDecimal &a, const TDecimal &b) { return a.Compare(b) == 0; }
    friend bool operator!=(const TDecimal &a, const TDecimal &b) { return a.Compare(b) != 0; }
    friend bool operator<(const TDecimal &a, const TDecimal &b) { return a.Compare(b) < 0; }

    // Makes the converters known to QMetaType; called by the dataset classes,
    // idempotent and thread-safe.
    static void RegisterMetaType();

private:
    qint64 FUnscaled = 0;
    int FScale = 0;
};

QDataStream &operator<<(QDataStream &out, const TDecimal &value);
QDataStream &operator>>(QDataStream &in, TDecimal &value);

Q_DECLARE_METATYPE(TDecimal)
