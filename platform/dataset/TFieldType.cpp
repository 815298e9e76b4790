#include "platform/dataset/TFieldType.h"

bool IsStringType(TFieldType t)
{
    switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftFixedWideChar:
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
    case TFieldType::ftGuid:
        return true;
    default:
        return false;
    }
}

bool IsIntegerType(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
    case TFieldType::ftShortint:
    case TFieldType::ftByte:
        return true;
    default:
        return false;
    }
}

bool IsLargeIntType(TFieldType t)
{
    return t == TFieldType::ftLargeint || t == TFieldType::ftLongWord;
}

bool IsFloatType(TFieldType t)
{
    switch (t) {
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftExtended:
    case TFieldType::ftSingle:
        return true;
    default:
        return false;
    }
}

bool IsBcdType(TFieldType t)
{
    return t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd;
}

bool IsNumericType(TFieldType t)
{
    return IsIntegerType(t) || IsLargeIntType(t) || IsFloatType(t) || IsBcdType(t);
}

bool IsDateTimeType(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime
        || t == TFieldType::ftTimeStamp;
}

bool IsBlobType(TFieldType t)
{
    return t == TFieldType::ftBlob || t == TFieldType::ftMemo || t == TFieldType::ftGraphic
        || t == TFieldType::ftWideMemo;
}

bool IsBinaryType(TFieldType t)
{
    return t == TFieldType::ftBytes || t == TFieldType::ftVarBytes || t == TFieldType::ftBlob
        || t == TFieldType::ftGraphic;
}

QString FieldTypeName(TFieldType t)
{
    static const char *const names[] = {
        "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
        "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes",
        "ftAutoInc", "ftBlob", "ftMemo", "ftGraphic", "ftFixedChar", "ftWideString",
        "ftLargeint", "ftVariant", "ftGuid", "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar",
        "ftWideMemo", "ftLongWord", "ftShortint", "ftByte", "ftExtended", "ftSingle"};
    const int i = static_cast<int>(t);
    if (i < 0 || i >= int(sizeof(names) / sizeof(names[0])))
        return QStringLiteral("ftUnknown");
    return QString::fromLatin1(names[i]);
}
