#include "core/util/TPF_JSON.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>

namespace {

const QString &jsonNomePadrao()
{
    static const QString n = QStringLiteral("json");
    return n;
}

// A null date or time field is written as the zero date at midnight.
QDateTime jsonDataHora(const TField &f)
{
    if (f.IsNull())
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return f.AsDateTime();
}

QJsonArray jsonLinhas(TDataSet &ds, const TArrayOfString &naoCopia)
{
    QJsonArray linhas;
    ds.Last(); // every row fetched before the walk
    ds.First();
    while (!ds.Eof()) {
        QJsonObject obj;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const TField *f = ds.Fields(i);
            if (naoCopia.contains(f->FieldName().toUpper()))
                continue;
            obj.insert(f->FieldName(), TPF_JSON::FieldToJson(*f));
        }
        linhas.append(obj);
        ds.Next();
    }
    return linhas;
}

void jsonAplicar(const QJsonObject &obj, TDataSet &ds)
{
    ds.Insert();
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it)
        TPF_JSON::JsonToField(it.value(), *ds.FieldByName(it.key()));
}

} // namespace

QJsonValue TPF_JSON::FieldToJson(const TField &pField)
{
    switch (pField.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
        return pField.IsNull() ? QString() : pField.AsString();
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
        return pField.IsNull() ? 0 : pField.AsInteger();
    case TFieldType::ftDate:
        return jsonDataHora(pField).toString(QStringLiteral("yyyy\\MM\\dd"));
    case TFieldType::ftTime:
        return jsonDataHora(pField).toString(QStringLiteral("HH:mm:ss.zzz"));
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return jsonDataHora(pField).toString(QStringLiteral("yyyy\\MM\\dd HH:mm:ss.zzz"));
    default:
        return pField.AsString();
    }
}

void TPF_JSON::JsonToField(const QJsonValue &pValor, TField &pField)
{
    switch (pValor.type()) {
    case QJsonValue::Double:
        pField.SetAsFloat(pValor.toDouble());
        break;
    case QJsonValue::Bool:
        pField.SetAsBoolean(pValor.toBool());
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        pField.Clear();
        break;
    case QJsonValue::String: {
        const QString s = pValor.toString();
        if (s.toUpper() == QLatin1String("NULL"))
            pField.Clear();
        else
            pField.SetText(QString(s).replace(QLatin1Char('|'), QLatin1Char('\\')));
        break;
    }
    case QJsonValue::Array:
    case QJsonValue::Object:
        pField.SetValue(QString(QLatin1String("")));
        break;
    }
}

std::pair<QString, QJsonArray> TPF_JSON::DataSetToJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                                       const QString &pNome)
{
    const QString nome = pNome.isEmpty() ? jsonNomePadrao() : pNome;
    return {nome, jsonLinhas(pDataSet, pNaoCopia)};
}

QJsonDocument TPF_JSON::DataSetToNeslibJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                            const QString &pNome, bool pArraySemNome)
{
    const QString nome = pNome.isEmpty() ? jsonNomePadrao() : pNome;
    const QJsonArray linhas = jsonLinhas(pDataSet, pNaoCopia);
    if (pArraySemNome)
        return QJsonDocument(linhas);
    QJsonObject raiz;
    raiz.insert(nome, linhas);
    return QJsonDocument(raiz);
}

void TPF_JSON::JsonToDataSet(const QJsonObject &pJson, TDataSet &pDataSet)
{
    try {
        jsonAplicar(pJson, pDataSet);
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &e) {
        throw TExceptionValidacao(ExceptionMessage(e));
    }
}

void TPF_JSON::NeslibJsonToDataSet(const QJsonValue &pJson, TDataSet &pDataSet)
{
    try {
        for (const QJsonValue &elemento : pJson.toArray()) {
            jsonAplicar(elemento.toObject(), pDataSet);
            pDataSet.Post();
        }
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &e) {
        throw TExceptionValidacao(ExceptionMessage(e));
    }
}
