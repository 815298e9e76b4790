#pragma once
// The data types of dataset fields and the states of a dataset.

#include <QString>

enum class TFieldType : int
{
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftVariant,
    ftGuid,
    ftTimeStamp,
    ftFMTBcd,
    ftFixedWideChar,
    ftWideMemo,
    ftLongWord,
    ftShortint,
    ftByte,
    ftExtended,
    ftSingle,
};

// Kinds that decide how a value is stored and compared.
bool IsStringType(TFieldType t);       // every text kind, memos included
bool IsIntegerType(TFieldType t);      // 8/16/32-bit and auto-increment (stored as int)
bool IsLargeIntType(TFieldType t);     // 64-bit integers and unsigned 32-bit (stored as qlonglong)
bool IsFloatType(TFieldType t);        // float, currency, extended, single (stored as double)
bool IsBcdType(TFieldType t);          // exact scaled decimals (stored as TDecimal)
bool IsNumericType(TFieldType t);      // any of the four above
bool IsDateTimeType(TFieldType t);     // date, time, date-time and time-stamp
bool IsBlobType(TFieldType t);         // binary and memo blobs
bool IsBinaryType(TFieldType t);       // bytes, var-bytes, blob, graphic (stored as QByteArray)
QString FieldTypeName(TFieldType t);   // "ftInteger", as logs and messages show it

enum class TDataSetState : int
{
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsFilter,  // while a filter handler looks at a candidate row
};

enum class TFieldKind : int
{
    fkData,
    fkCalculated,
    fkInternalCalc,
};

enum class TAlignment : int
{
    taLeftJustify,
    taRightJustify,
    taCenter,
};
