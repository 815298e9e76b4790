#pragma once
// A JSON value whose object members keep their order: the order they were
// added in, or the order of the text they were read from. Qt's QJsonObject
// sorts its keys, which loses the field order a reader of the text expects and
// applies members alphabetically. Single values (texts, numbers, true, false,
// null) are held as QJsonValue and written and read by Qt's own JSON code, so
// escapes and non-ASCII text follow the standard.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <vector>

class TJsonOrdenado
{
public:
    enum class TTipo { Valor, Array, Objeto };

    // A single value (null by default).
    TJsonOrdenado(const QJsonValue &pValor = QJsonValue(QJsonValue::Null));
    static TJsonOrdenado NovoArray();
    static TJsonOrdenado NovoObjeto();

    TTipo Tipo() const { return FTipo; }
    bool IsArray() const { return FTipo == TTipo::Array; }
    bool IsObjeto() const { return FTipo == TTipo::Objeto; }
    // The single value; Undefined for an array or an object.
    QJsonValue Valor() const;

    // Elements of an array or members of an object, in order.
    int Count() const { return int(FValores.size()); }
    const TJsonOrdenado &At(int pIndice) const { return FValores.at(size_t(pIndice)); }
    // The name of member pIndice of an object.
    const QString &NomeAt(int pIndice) const { return FNomes.at(size_t(pIndice)); }
    // The first member of that name; an Undefined value when there is none.
    TJsonOrdenado Value(const QString &pNome) const;

    // Adds an element at the end of an array.
    void Append(const TJsonOrdenado &pValor);
    // Adds a member at the end of an object (a name already present is
    // replaced where it stands).
    void Insert(const QString &pNome, const TJsonOrdenado &pValor);

    // The compact text, members in their order.
    QByteArray ToJson() const;
    // Reads a UTF-8 text; members keep the order of the text. Raises
    // EExceptionValidation, with the position, for a text that is not JSON.
    static TJsonOrdenado FromJson(const QByteArray &pTexto);

private:
    TTipo FTipo = TTipo::Valor;
    QJsonValue FValor;
    std::vector<QString> FNomes;          // objects: one per member
    std::vector<TJsonOrdenado> FValores;  // array elements or member values
};
