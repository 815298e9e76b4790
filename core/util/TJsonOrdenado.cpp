#include "core/util/TJsonOrdenado.h"

#include "core/types/Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// Deep enough for any record document; a hostile text cannot exhaust the stack.
constexpr int kJsonProfundidadeMaxima = 256;

// One single value as its JSON text, through Qt's writer (an array of one
// element, without the brackets).
QByteArray jsonTextoValor(const QJsonValue &v)
{
    const QJsonValue valor = v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
    const QByteArray t = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    return t.mid(1, t.size() - 2);
}

// Walks the text in document order: the structure ({ } [ ] : ,) here, every
// single value (text, number, literal) through Qt's reader.
class LeitorJson
{
public:
    explicit LeitorJson(const QByteArray &texto) : FTexto(texto)
    {
        if (FTexto.startsWith("\xEF\xBB\xBF"))
            FPos = 3;
    }

    TJsonOrdenado Documento()
    {
        TJsonOrdenado v = Valor(0);
        Espacos();
        if (FPos < FTexto.size())
            Erro(QStringLiteral("texto após o fim do documento"));
        return v;
    }

private:
    [[noreturn]] void Erro(const QString &motivo) const
    {
        throw EExceptionValidation(QStringLiteral("JSON inválido na posição %1: %2.").arg(FPos + 1).arg(motivo));
    }

    void Espacos()
    {
        while (FPos < FTexto.size()) {
            const char c = FTexto.at(FPos);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++FPos;
        }
    }

    char Atual()
    {
        Espacos();
        if (FPos >= FTexto.size())
            Erro(QStringLiteral("fim inesperado do texto"));
        return FTexto.at(FPos);
    }

    void Espera(char c)
    {
        if (Atual() != c)
            Erro(QStringLiteral("esperado '%1'").arg(QLatin1Char(c)));
        ++FPos;
    }

    // The raw text of a quoted string, quotes included.
    QByteArray TokenTexto()
    {
        const qsizetype inicio = FPos++;
        while (FPos < FTexto.size()) {
            const char c = FTexto.at(FPos);
            if (c == '\\')
                FPos += 2;
            else if (c == '"')
                return FTexto.mid(inicio, ++FPos - inicio);
            else
                ++FPos;
        }
        FPos = inicio;
        Erro(QStringLiteral("texto sem aspas de fechamento"));
    }

    // The raw text of a number or literal: up to the next delimiter.
    QByteArray TokenSimples()
    {
        const qsizetype inicio = FPos;
        while (FPos < FTexto.size()) {
            const char c = FTexto.at(FPos);
            if (c == ',' || c == ']' || c == '}' || c == ':' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
                break;
            ++FPos;
        }
        return FTexto.mid(inicio, FPos - inicio);
    }

    QJsonValue Simples(const QByteArray &token, qsizetype inicio)
    {
        QJsonParseError erro;
        const QJsonDocument d = QJsonDocument::fromJson('[' + token + ']', &erro);
        if (erro.error != QJsonParseError::NoError || !d.isArray() || d.array().size() != 1) {
            FPos = inicio;
            Erro(QStringLiteral("valor inválido"));
        }
        return d.array().at(0);
    }

    TJsonOrdenado Valor(int profundidade)
    {
        if (profundidade > kJsonProfundidadeMaxima)
            Erro(QStringLiteral("aninhamento profundo demais"));
        const char c = Atual();
        if (c == '{')
            return Objeto(profundidade);
        if (c == '[')
            return Array(profundidade);
        const qsizetype inicio = FPos;
        const QByteArray token = c == '"' ? TokenTexto() : TokenSimples();
        if (token.isEmpty())
            Erro(QStringLiteral("valor esperado"));
        return TJsonOrdenado(Simples(token, inicio));
    }

    TJsonOrdenado Objeto(int profundidade)
    {
        TJsonOrdenado o = TJsonOrdenado::NovoObjeto();
        ++FPos;
        if (Atual() == '}') {
            ++FPos;
            return o;
        }
        for (;;) {
            if (Atual() != '"')
                Erro(QStringLiteral("nome de membro esperado"));
            const qsizetype inicio = FPos;
            const QString nome = Simples(TokenTexto(), inicio).toString();
            Espera(':');
            o.Insert(nome, Valor(profundidade + 1));
            const char c = Atual();
            ++FPos;
            if (c == '}')
                return o;
            if (c != ',') {
                --FPos;
                Erro(QStringLiteral("esperado ',' ou '}'"));
            }
        }
    }

    TJsonOrdenado Array(int profundidade)
    {
        TJsonOrdenado a = TJsonOrdenado::NovoArray();
        ++FPos;
        if (Atual() == ']') {
            ++FPos;
            return a;
        }
        for (;;) {
            a.Append(Valor(profundidade + 1));
            const char c = Atual();
            ++FPos;
            if (c == ']')
                return a;
            if (c != ',') {
                --FPos;
                Erro(QStringLiteral("esperado ',' ou ']'"));
            }
        }
    }

    const QByteArray &FTexto;
    qsizetype FPos = 0;
};

} // namespace

TJsonOrdenado::TJsonOrdenado(const QJsonValue &pValor) : FValor(pValor) {}

TJsonOrdenado TJsonOrdenado::NovoArray()
{
    TJsonOrdenado a;
    a.FTipo = TTipo::Array;
    a.FValor = QJsonValue(QJsonValue::Undefined);
    return a;
}

TJsonOrdenado TJsonOrdenado::NovoObjeto()
{
    TJsonOrdenado o;
    o.FTipo = TTipo::Objeto;
    o.FValor = QJsonValue(QJsonValue::Undefined);
    return o;
}

QJsonValue TJsonOrdenado::Valor() const
{
    return FTipo == TTipo::Valor ? FValor : QJsonValue(QJsonValue::Undefined);
}

TJsonOrdenado TJsonOrdenado::Value(const QString &pNome) const
{
    for (size_t i = 0; i < FNomes.size(); ++i)
        if (FNomes[i] == pNome)
            return FValores[i];
    return TJsonOrdenado(QJsonValue(QJsonValue::Undefined));
}

void TJsonOrdenado::Append(const TJsonOrdenado &pValor)
{
    Q_ASSERT(FTipo == TTipo::Array);
    FValores.push_back(pValor);
}

void TJsonOrdenado::Insert(const QString &pNome, const TJsonOrdenado &pValor)
{
    Q_ASSERT(FTipo == TTipo::Objeto);
    for (size_t i = 0; i < FNomes.size(); ++i)
        if (FNomes[i] == pNome) {
            FValores[i] = pValor;
            return;
        }
    FNomes.push_back(pNome);
    FValores.push_back(pValor);
}

QByteArray TJsonOrdenado::ToJson() const
{
    switch (FTipo) {
    case TTipo::Valor:
        return jsonTextoValor(FValor);
    case TTipo::Array: {
        QByteArray t = "[";
        for (size_t i = 0; i < FValores.size(); ++i) {
            if (i > 0)
                t += ',';
            t += FValores[i].ToJson();
        }
        return t + ']';
    }
    case TTipo::Objeto: {
        QByteArray t = "{";
        for (size_t i = 0; i < FValores.size(); ++i) {
            if (i > 0)
                t += ',';
            t += jsonTextoValor(FNomes[i]) + ':' + FValores[i].ToJson();
        }
        return t + '}';
    }
    }
    return QByteArray();
}

TJsonOrdenado TJsonOrdenado::FromJson(const QByteArray &pTexto)
{
    return LeitorJson(pTexto).Documento();
}
