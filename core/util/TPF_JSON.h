#pragma once
// Dataset rows as a JSON array of records and back: one object per row, one
// member per field, named as the dataset spells the field.

#include "core/types/ArrayTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <utility>

class QJsonObject;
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
    static std::pair<QString, QJsonArray> DataSetToJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                                        const QString &pNome = QString());
    // The same rows as a document: the array itself with pArraySemNome, else an
    // object holding it under pNome ("json" when empty).
    static QJsonDocument DataSetToNeslibJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                             const QString &pNome, bool pArraySemNome);

    // Inserts one record from one object and leaves it unposted for the caller.
    static void JsonToDataSet(const QJsonObject &pJson, TDataSet &pDataSet);
    // Inserts and posts one record per element of an array of objects.
    static void NeslibJsonToDataSet(const QJsonValue &pJson, TDataSet &pDataSet);

    // One field's JSON value as the record writers put it.
    static QJsonValue FieldToJson(const TField &pField);
    // One member applied to a field as the readers do.
    static void JsonToField(const QJsonValue &pValor, TField &pField);
};
