#include "platform/dataset/TDecimal.h"

#include <QLocale>
#include <cmath>
#include <mutex>

namespace {

const qint64 kPow10[] = {1LL,
                         10LL,
                         100LL,
                         1000LL,
                         10000LL,
                         100000LL,
                         1000000LL,
                         10000000LL,
                         100000000LL,
                         1000000000LL,
                         10000000000LL,
                         100000000000LL,
                         1000000000000LL,
                         10000000000000LL,
                         100000000000000LL,
                         1000000000000000LL,
                         10000000000000000LL,
                         100000000000000000LL,
                         1000000000000000000LL};

int ClampScale(int scale)
{
    return qBound(0, scale, TDecimal::MaxScale);
}

} // namespace

TDecimal TDecimal::FromString(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    int i = 0;
    bool negative = false;
    if (t[0] == u'-' || t[0] == u'+') {
        negative = t[0] == u'-';
        ++i;
    }
    qint64 unscaled = 0;
    int scale = 0;
    int digits = 0;
    bool seenSep = false;
    bool any = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' || c == u',') {
            if (seenSep)
                return {};
            seenSep = true;
            continue;
        }
        if (!c.isDigit())
            return {};
        any = true;
        if (seenSep) {
            if (scale == MaxScale)
                return {};
            ++scale;
        }
        if (digits > 0 || c != u'0')
            ++digits;
        if (digits > 18)
            return {};
        unscaled = unscaled * 10 + (c.unicode() - u'0');
    }
    if (!any)
        return {};
    if (ok)
        *ok = true;
    return TDecimal(negative ? -unscaled : unscaled, scale);
}

TDecimal TDecimal::FromDouble(double value, int scale)
{
    scale = ClampScale(scale);
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return TDecimal(0, scale);
    // The shortest text that reads back as the same double ("1.005", not
    // 1.00499999999999989...), so a typed value rounds the way it reads.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const int dot = text.indexOf(u'.');
    if (dot >= 0 && text.size() - dot - 1 > scale + 1)
        text.truncate(dot + scale + 2); // one digit past the scale decides the rounding
    bool ok = false;
    const TDecimal parsed = FromString(text, &ok);
    if (ok) {
        const TDecimal r = parsed.Rescaled(scale, &ok);
        if (ok)
            return r;
    }
    return TDecimal(qint64(std::round(value * double(kPow10[scale]))), scale);
}

double TDecimal::ToDouble() const
{
    // Dividing the integer and fraction apart keeps values like 0.1 exact to
    // the last bit that a double can hold.
    const qint64 p = kPow10[ClampScale(FScale)];
    return double(FUnscaled / p) + double(FUnscaled % p) / double(p);
}

QString TDecimal::ToString() const
{
    const int scale = ClampScale(FScale);
    const bool negative = FUnscaled < 0;
    // Work on the magnitude as unsigned so that the minimum value prints.
    quint64 mag = negative ? quint64(0) - quint64(FUnscaled) : quint64(FUnscaled);
    QString digits = QString::number(mag);
    if (scale > 0) {
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale, u'.');
    }
    return negative ? u'-' + digits : digits;
}

TDecimal TDecimal::Rescaled(int scale, bool *ok) const
{
    scale = ClampScale(scale);
    if (ok)
        *ok = true;
    const int from = ClampScale(FScale);
    if (scale == from)
        return *this;
    if (scale > from) {
        const qint64 p = kPow10[scale - from];
        qint64 result;
        if (__builtin_mul_overflow(FUnscaled, p, &result)) {
            if (ok)
                *ok = false;
            return *this;
        }
        return TDecimal(result, scale);
    }
    const qint64 p = kPow10[from - scale];
    qint64 q = FUnscaled / p;
    const qint64 r = FUnscaled % p;
    if (2 * (r < 0 ? -r : r) >= p)
        q += FUnscaled < 0 ? -1 : 1;
    return TDecimal(q, scale);
}

int TDecimal::Compare(const TDecimal &other) const
{
    const int scale = qMax(ClampScale(FScale), ClampScale(other.FScale));
    bool okA = true;
    bool okB = true;
    const TDecimal a = Rescaled(scale, &okA);
    const TDecimal b = other.Rescaled(scale, &okB);
    if (okA && okB)
        return a.FUnscaled < b.FUnscaled ? -1 : (a.FUnscaled > b.FUnscaled ? 1 : 0);
    const double da = ToDouble();
    const double db = other.ToDouble();
    return da < db ? -1 : (da > db ? 1 : 0);
}

void TDecimal::RegisterMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<TDecimal>("TDecimal");
        QMetaType::registerConverter<TDecimal, double>(&TDecimal::ToDouble);
        QMetaType::registerConverter<TDecimal, QString>(&TDecimal::ToString);
    });
}

namespace {
// Registered before main so that QVariants read from a stream find the type.
const bool kRegistered = [] {
    TDecimal::RegisterMetaType();
    return true;
}();
} // namespace

QDataStream &operator<<(QDataStream &out, const TDecimal &value)
{
    out << qint64(value.Unscaled()) << qint32(value.Scale());
    return out;
}

QDataStream &operator>>(QDataStream &in, TDecimal &value)
{
    qint64 unscaled = 0;
    qint32 scale = 0;
    in >> unscaled >> scale;
    value = TDecimal(unscaled, qBound(0, int(scale), TDecimal::MaxScale));
    return in;
}
