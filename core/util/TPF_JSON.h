#pragma once
// Dataset rows as a JSON array of records and back: one object per row, one
// member per field, named as the dataset spells the field. Members are
// written in the dataset's field order and read in the order of the text
// (TJsonOrdenado keeps both; QJsonObject would sort them by name).

#include "core/types/ArrayTypes.h"
#include "core/util/TJsonOrdenado.h"

#include <QString>
#include <utility>

class QJsonValue;
class TDataSet;
class TField;

class TPF_JSON
{
public:
    TPF_JSON() = delete;

    // A name and the array of row objects (the name is "json" when pNome is
    // empty). Fields whose upper-cased name is in pNaoCopia are left out. The
    // dataset ends positioned after its last row.
    static std::pair<QString, TJsonOrdenado> DataSetToJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                                        const QString &pNome = QString());
    // The same rows as a document: the array itself with pArraySemNome, else an
    // object holding it under pNome ("json" when empty).
    static TJsonOrdenado DataSetToNeslibJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                             const QString &pNome, bool pArraySemNome);

    // Inserts one record from one object, applying its members in their
    // order, and leaves it unposted for the caller.
    static void JsonToDataSet(const TJsonOrdenado &pJson, TDataSet &pDataSet);
    // Inserts and posts one record per element of an array of objects.
    static void NeslibJsonToDataSet(const TJsonOrdenado &pJson, TDataSet &pDataSet);

    // One field's JSON value as the record writers put it.
    static QJsonValue FieldToJson(const TField &pField);
    // One member applied to a field as the readers do.
    static void JsonToField(const TJsonOrdenado &pValor, TField &pField);
};
