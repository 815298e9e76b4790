#include "platform/dataset/TField.h"

#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TDataSet.h"

#include <QLocale>
#include <QUuid>
#include <cmath>

TFormatSettings &TFormatSettings::Default()
{
    static TFormatSettings settings;
    return settings;
}

TField::TField(TDataSet *dataSet, const TFieldDef &def, int index)
    : FDataSet(dataSet), FFieldName(def.Name), FDataType(def.DataType), FFieldKind(def.FieldKind),
      FIndex(index), FSize(def.Size), FReadOnly(def.Attributes & faReadonly),
      FRequired(def.Required || (def.Attributes & faRequired))
{
    TDecimal::RegisterMetaType();
    if (def.Attributes & faHiddenCol)
        FVisible = false;
    if (def.Precision > 0)
        FPrecision = def.Precision;
}

void TField::Rebind(const TFieldDef &def, int index)
{
    FIndex = index;
    FSize = def.Size;
}

QString TField::ClassName() const
{
    switch (FDataType) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
        return QStringLiteral("TStringField");
    case TFieldType::ftWideString:
    case TFieldType::ftFixedWideChar:
        return QStringLiteral("TWideStringField");
    case TFieldType::ftSmallint:
        return QStringLiteral("TSmallintField");
    case TFieldType::ftShortint:
        return QStringLiteral("TShortintField");
    case TFieldType::ftByte:
        return QStringLiteral("TByteField");
    case TFieldType::ftInteger:
        return QStringLiteral("TIntegerField");
    case TFieldType::ftWord:
        return QStringLiteral("TWordField");
    case TFieldType::ftAutoInc:
        return QStringLiteral("TAutoIncField");
    case TFieldType::ftLongWord:
        return QStringLiteral("TLongWordField");
    case TFieldType::ftLargeint:
        return QStringLiteral("TLargeintField");
    case TFieldType::ftBoolean:
        return QStringLiteral("TBooleanField");
    case TFieldType::ftFloat:
        return QStringLiteral("TFloatField");
    case TFieldType::ftCurrency:
        return QStringLiteral("TCurrencyField");
    case TFieldType::ftExtended:
        return QStringLiteral("TExtendedField");
    case TFieldType::ftSingle:
        return QStringLiteral("TSingleField");
    case TFieldType::ftBCD:
        return QStringLiteral("TBCDField");
    case TFieldType::ftFMTBcd:
        return QStringLiteral("TFMTBCDField");
    case TFieldType::ftDate:
        return QStringLiteral("TDateField");
    case TFieldType::ftTime:
        return QStringLiteral("TTimeField");
    case TFieldType::ftDateTime:
        return QStringLiteral("TDateTimeField");
    case TFieldType::ftTimeStamp:
        return QStringLiteral("TSQLTimeStampField");
    case TFieldType::ftBytes:
        return QStringLiteral("TBytesField");
    case TFieldType::ftVarBytes:
        return QStringLiteral("TVarBytesField");
    case TFieldType::ftBlob:
        return QStringLiteral("TBlobField");
    case TFieldType::ftGraphic:
        return QStringLiteral("TGraphicField");
    case TFieldType::ftMemo:
        return QStringLiteral("TMemoField");
    case TFieldType::ftWideMemo:
        return QStringLiteral("TWideMemoField");
    case TFieldType::ftGuid:
        return QStringLiteral("TGuidField");
    case TFieldType::ftVariant:
        return QStringLiteral("TVariantField");
    case TFieldType::ftUnknown:
        break;
    }
    return QStringLiteral("TField");
}

QVariant TField::Value() const
{
    return FDataSet->FieldValue(FIndex);
}

void TField::SetValue(const QVariant &value)
{
    FDataSet->SetFieldValue(*this, value);
}

void TField::FocusControl()
{
    if (FDataSet)
        FDataSet->FocusControl(this);
}

bool TField::IsNull() const
{
    return FDataSet->FieldIsNull(FIndex);
}

namespace {

[[noreturn]] void BadValue(const QVariant &v, const TField &f)
{
    throw EDatabaseError(QStringLiteral("'%1' não é um valor válido para o campo '%2'.")
                             .arg(v.toString(), f.FieldName()));
}

// Numbers typed the Brazilian way ("1.234,56") or the program's way ("1234.56").
QString NormaliseNumberText(QString t)
{
    t = t.trimmed();
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    return t;
}

QDateTime ParseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    static const char *const formats[] = {"dd/MM/yyyy HH:mm:ss.zzz", "dd/MM/yyyy HH:mm:ss",
                                          "dd/MM/yyyy HH:mm",        "dd/MM/yyyy",
                                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                                          "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss",
                                          "yyyy-MM-dd",              "dd/MM/yy"};
    for (const char *f : formats) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    return {};
}

QDateTime ToDateTime(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QTime:
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString:
        return ParseDateTime(v.toString());
    default:
        return {};
    }
}

} // namespace

QVariant TField::Coerce(const QVariant &value) const
{
    if (value.isNull())
        return {};
    const int id = value.metaType().id();
    static const int decimalId = qMetaTypeId<TDecimal>();
    const bool isText = id == QMetaType::QString;
    // An empty text is no value at all for a field that is not text.
    if (isText && !IsStringType(FDataType) && FDataType != TFieldType::ftVariant
        && !IsBinaryType(FDataType) && value.toString().trimmed().isEmpty())
        return {};

    if (IsStringType(FDataType)) {
        if (id == QMetaType::QString)
            return value;
        if (id == decimalId)
            return value.value<TDecimal>().ToString();
        if (id == QMetaType::QByteArray)
            return QString::fromUtf8(value.toByteArray());
        if (id == QMetaType::QDate)
            return value.toDate().toString(TFormatSettings::Default().ShortDateFormat);
        return value.toString();
    }
    if (IsIntegerType(FDataType) || IsLargeIntType(FDataType)) {
        bool ok = true;
        qlonglong v = 0;
        if (id == decimalId) {
            const TDecimal d = value.value<TDecimal>();
            if (d.Rescaled(0).Compare(d) != 0)
                BadValue(value, *this);
            v = d.Rescaled(0).Unscaled();
        } else if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = value.toDouble();
            if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.2e18)
                BadValue(value, *this);
            v = qlonglong(d);
        } else if (isText) {
            v = NormaliseNumberText(value.toString()).toLongLong(&ok);
        } else if (id == QMetaType::Bool) {
            v = value.toBool() ? 1 : 0;
        } else {
            v = value.toLongLong(&ok);
        }
        if (!ok)
            BadValue(value, *this);
        if (IsLargeIntType(FDataType))
            return QVariant::fromValue<qlonglong>(v);
        if (v < INT_MIN || v > INT_MAX)
            BadValue(value, *this);
        return int(v);
    }
    if (IsFloatType(FDataType)) {
        bool ok = true;
        double v = 0;
        if (id == decimalId)
            v = value.value<TDecimal>().ToDouble();
        else if (isText)
            v = NormaliseNumberText(value.toString()).toDouble(&ok);
        else
            v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            BadValue(value, *this);
        return v;
    }
    if (IsBcdType(FDataType)) {
        TDecimal d;
        bool ok = true;
        if (id == decimalId)
            d = value.value<TDecimal>();
        else if (isText)
            d = TDecimal::FromString(NormaliseNumberText(value.toString()), &ok);
        else if (id == QMetaType::Double || id == QMetaType::Float) {
            const double x = value.toDouble();
            ok = std::isfinite(x) && std::fabs(x) < 9.2e18;
            d = TDecimal::FromDouble(x, FSize > 0 ? FSize : 4);
        } else {
            d = TDecimal(value.toLongLong(&ok), 0);
        }
        if (!ok)
            BadValue(value, *this);
        const TDecimal r = d.Rescaled(qBound(0, FSize, TDecimal::MaxScale), &ok);
        if (!ok)
            BadValue(value, *this);
        return QVariant::fromValue(r);
    }
    switch (FDataType) {
    case TFieldType::ftBoolean: {
        if (isText) {
            const QString t = value.toString().trimmed().toUpper();
            if (t == u"TRUE" || t == u"T" || t == u"S" || t == u"SIM" || t == u"1")
                return true;
            if (t == u"FALSE" || t == u"F" || t == u"N" || t == u"NAO" || t == u"NÃO" || t == u"0")
                return false;
            BadValue(value, *this);
        }
        if (id == QMetaType::Bool)
            return value;
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (!ok)
            BadValue(value, *this);
        return n != 0;
    }
    case TFieldType::ftDate: {
        const QDateTime dt = ToDateTime(value);
        if (!dt.isValid())
            BadValue(value, *this);
        return dt.date();
    }
    case TFieldType::ftTime: {
        if (id == QMetaType::QTime)
            return value;
        if (isText) {
            for (const char *f : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
                const QTime t = QTime::fromString(value.toString().trimmed(), QLatin1String(f));
                if (t.isValid())
                    return t;
            }
        }
        const QDateTime dt = ToDateTime(value);
        if (!dt.isValid())
            BadValue(value, *this);
        return dt.time();
    }
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: {
        const QDateTime dt = ToDateTime(value);
        if (!dt.isValid())
            BadValue(value, *this);
        return dt;
    }
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
        if (id == QMetaType::QByteArray)
            return value;
        if (isText)
            return value.toString().toUtf8();
        BadValue(value, *this);
    default:
        return value;
    }
}

QString TField::AsString() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    if (IsBinaryType(FDataType))
        return QString::fromUtf8(v.toByteArray());
    if (IsStringType(FDataType))
        return v.toString();
    return DefaultText(false);
}

void TField::SetAsString(const QString &value)
{
    SetValue(value);
}

int TField::AsInteger() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (IsFloatType(FDataType))
        return int(std::lround(v.toDouble()));
    if (IsBcdType(FDataType))
        return int(v.value<TDecimal>().Rescaled(0).Unscaled());
    if (IsStringType(FDataType)) {
        bool ok = false;
        const int n = NormaliseNumberText(v.toString()).toInt(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(v.toString()));
        return n;
    }
    return v.toInt();
}

qint64 TField::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (IsFloatType(FDataType))
        return qint64(std::llround(v.toDouble()));
    if (IsBcdType(FDataType))
        return v.value<TDecimal>().Rescaled(0).Unscaled();
    if (IsStringType(FDataType)) {
        bool ok = false;
        const qint64 n = NormaliseNumberText(v.toString()).toLongLong(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(v.toString()));
        return n;
    }
    return v.toLongLong();
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0.0;
    if (IsBcdType(FDataType))
        return v.value<TDecimal>().ToDouble();
    if (IsStringType(FDataType)) {
        bool ok = false;
        const double d = NormaliseNumberText(v.toString()).toDouble(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' não é um valor numérico válido.").arg(v.toString()));
        return d;
    }
    return v.toDouble();
}

TDecimal TField::AsBCD() const
{
    const QVariant v = Value();
    if (v.isNull())
        return TDecimal(0, IsBcdType(FDataType) ? FSize : 0);
    if (IsBcdType(FDataType))
        return v.value<TDecimal>();
    if (IsIntegerType(FDataType) || IsLargeIntType(FDataType))
        return TDecimal(v.toLongLong(), 0);
    if (IsStringType(FDataType)) {
        bool ok = false;
        const TDecimal d = TDecimal::FromString(NormaliseNumberText(v.toString()), &ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' não é um valor numérico válido.").arg(v.toString()));
        return d;
    }
    return TDecimal::FromDouble(v.toDouble(), 4);
}

QDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    const QDateTime dt = ToDateTime(v);
    if (!dt.isValid())
        throw EDatabaseError(QStringLiteral("'%1' não é uma data válida.").arg(v.toString()));
    return dt;
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull())
        return false;
    if (FDataType == TFieldType::ftBoolean)
        return v.toBool();
    if (IsStringType(FDataType)) {
        const QString t = v.toString().trimmed().toUpper();
        if (t == u"TRUE" || t == u"T" || t == u"S" || t == u"SIM" || t == u"1")
            return true;
        if (t == u"FALSE" || t == u"F" || t == u"N" || t == u"NAO" || t == u"NÃO" || t == u"0" || t.isEmpty())
            return false;
        throw EDatabaseError(QStringLiteral("'%1' não é um valor lógico válido.").arg(v.toString()));
    }
    return v.toBool();
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

int TField::DisplayWidth() const
{
    if (FDisplayWidth > 0)
        return FDisplayWidth;
    if (IsStringType(FDataType))
        return FSize > 0 ? FSize : 20;
    return 10;
}

void TField::SetVisible(bool v)
{
    if (FVisible == v)
        return;
    FVisible = v;
    if (FDataSet)
        FDataSet->DataEvent(TDataEvent::LayoutChange);
}

TAlignment TField::Alignment() const
{
    if (FAlignmentSet)
        return FAlignment;
    return IsNumericType(FDataType) ? TAlignment::taRightJustify : TAlignment::taLeftJustify;
}

void TField::SetDisplayFormat(const QString &v)
{
    FDisplayFormat = v;
    if (FDataSet)
        FDataSet->DataEvent(TDataEvent::LayoutChange);
}

QString TField::FormatFloat(const QString &mask, double value, const TFormatSettings &fs)
{
    QString section = mask;
    // "pos;neg;zero" sections: the negative one is used without a sign.
    const QStringList sections = mask.split(u';');
    bool dropSign = false;
    if (sections.size() >= 3 && value == 0.0) {
        section = sections[2];
    } else if (sections.size() >= 2 && value < 0) {
        section = sections[1];
        dropSign = true;
    } else {
        section = sections[0];
    }
    if (section.isEmpty())
        section = sections[0];
    const bool thousands = section.contains(u',');
    const int dot = section.indexOf(u'.');
    int minDec = 0;
    int maxDec = 0;
    int minInt = 0;
    QString prefix;
    QString suffix;
    const QString intPart = dot < 0 ? section : section.left(dot);
    for (const QChar c : intPart) {
        if (c == u'0')
            ++minInt;
        else if (c != u'#' && c != u',') {
            if (minInt == 0)
                prefix += c;
            else
                suffix += c;
        }
    }
    if (dot >= 0) {
        for (const QChar c : section.mid(dot + 1)) {
            if (c == u'0') {
                ++minDec;
                ++maxDec;
            } else if (c == u'#') {
                ++maxDec;
            } else {
                suffix += c;
            }
        }
    }
    double v = value;
    if (dropSign)
        v = std::fabs(v);
    QString num = QString::number(std::fabs(v), 'f', maxDec);
    QString ip = num;
    QString fp;
    const int p = num.indexOf(u'.');
    if (p >= 0) {
        ip = num.left(p);
        fp = num.mid(p + 1);
    }
    while (fp.size() > minDec && fp.endsWith(u'0'))
        fp.chop(1);
    if (ip == u"0" && minInt == 0 && !fp.isEmpty())
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(u'0');
    if (thousands) {
        for (int i = ip.size() - 3; i > 0; i -= 3)
            ip.insert(i, fs.ThousandSeparator);
    }
    QString result = ip;
    if (!fp.isEmpty())
        result += fs.DecimalSeparator + fp;
    const bool negative = v < 0 && num.toDouble() != 0.0;
    if (negative)
        result.prepend(u'-');
    return prefix + result + suffix;
}

QString TField::DefaultText(bool display) const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    const TFormatSettings &fs = TFormatSettings::Default();
    const QString &fmt = display ? FDisplayFormat : (FEditFormat.isEmpty() ? QString() : FEditFormat);
    if (IsNumericType(FDataType)) {
        if (!fmt.isEmpty())
            return FormatFloat(fmt, IsBcdType(FDataType) ? v.value<TDecimal>().ToDouble() : v.toDouble());
        if (IsIntegerType(FDataType) || IsLargeIntType(FDataType))
            return QString::number(v.toLongLong());
        QString s = IsBcdType(FDataType) ? v.value<TDecimal>().ToString()
                                         : QString::number(v.toDouble(), 'g', qBound(1, FPrecision, 17));
        if (IsBcdType(FDataType) && s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        s.replace(u'.', fs.DecimalSeparator);
        return s;
    }
    switch (FDataType) {
    case TFieldType::ftDate:
        return v.toDate().toString(fmt.isEmpty() ? fs.ShortDateFormat : fmt);
    case TFieldType::ftTime:
        return v.toTime().toString(fmt.isEmpty() ? fs.LongTimeFormat : fmt);
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: {
        const QDateTime dt = v.toDateTime();
        if (!fmt.isEmpty())
            return dt.toString(fmt);
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(fs.ShortDateFormat);
        return dt.toString(fs.ShortDateFormat + u' ' + fs.LongTimeFormat);
    }
    case TFieldType::ftBoolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic:
        return display ? QStringLiteral("(BLOB)") : QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

QString TField::DisplayText() const
{
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<TField &>(*this), text, true);
        return text;
    }
    return DefaultText(true);
}

QString TField::Text() const
{
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<TField &>(*this), text, false);
        return text;
    }
    if (IsStringType(FDataType))
        return AsString();
    return DefaultText(false);
}

void TField::SetText(const QString &text)
{
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}
