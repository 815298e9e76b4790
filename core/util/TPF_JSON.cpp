#include "core/util/TPF_JSON.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

#include <QDateTime>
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

TJsonOrdenado jsonLinhas(TDataSet &ds, const TArrayOfString &naoCopia)
{
    TJsonOrdenado linhas = TJsonOrdenado::NovoArray();
    ds.Last(); // every row fetched before the walk
    ds.First();
    while (!ds.Eof()) {
        TJsonOrdenado obj = TJsonOrdenado::NovoObjeto();
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const TField *f = ds.Fields(i);
            if (naoCopia.contains(f->FieldName().toUpper()))
                continue;
            obj.Insert(f->FieldName(), TPF_JSON::FieldToJson(*f));
        }
        linhas.Append(obj);
        ds.Next();
    }
    return linhas;
}

void jsonAplicar(const TJsonOrdenado &obj, TDataSet &ds)
{
    ds.Insert();
    for (int i = 0; i < obj.Count(); ++i)
        TPF_JSON::JsonToField(obj.At(i), *ds.FieldByName(obj.NomeAt(i)));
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

void TPF_JSON::JsonToField(const TJsonOrdenado &pJson, TField &pField)
{
    if (pJson.Tipo() != TJsonOrdenado::TTipo::Valor) {
        // An array or an object has no text of its own.
        pField.SetValue(QString(QLatin1String("")));
        return;
    }
    const QJsonValue pValor = pJson.Valor();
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

std::pair<QString, TJsonOrdenado> TPF_JSON::DataSetToJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                                       const QString &pNome)
{
    const QString nome = pNome.isEmpty() ? jsonNomePadrao() : pNome;
    return {nome, jsonLinhas(pDataSet, pNaoCopia)};
}

TJsonOrdenado TPF_JSON::DataSetToNeslibJSON(TDataSet &pDataSet, const TArrayOfString &pNaoCopia,
                                            const QString &pNome, bool pArraySemNome)
{
    const QString nome = pNome.isEmpty() ? jsonNomePadrao() : pNome;
    TJsonOrdenado linhas = jsonLinhas(pDataSet, pNaoCopia);
    if (pArraySemNome)
        return linhas;
    TJsonOrdenado raiz = TJsonOrdenado::NovoObjeto();
    raiz.Insert(nome, linhas);
    return raiz;
}

void TPF_JSON::JsonToDataSet(const TJsonOrdenado &pJson, TDataSet &pDataSet)
{
    try {
        jsonAplicar(pJson, pDataSet);
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &e) {
        throw TExceptionValidacao(ExceptionMessage(e));
    }
}

void TPF_JSON::NeslibJsonToDataSet(const TJsonOrdenado &pJson, TDataSet &pDataSet)
{
    try {
        for (int i = 0; i < pJson.Count(); ++i) {
            jsonAplicar(pJson.At(i), pDataSet);
            pDataSet.Post();
        }
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &e) {
        throw TExceptionValidacao(ExceptionMessage(e));
    }
}
