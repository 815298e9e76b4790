#include "core/util/TKeyboardPredictor.h"

#include "core/types/Exceptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

constexpr double kEmpatePreditor = 0.000001;

// Ordinal comparison with the letters a to z folded to upper case.
int compararTextoPreditor(const QString &a, const QString &b)
{
    const auto dobrar = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
    };
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = dobrar(a.at(i)), y = dobrar(b.at(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The count of a user-dictionary element: its text read as a 32-bit
// integer, 0 when it is not one.
int contagemPreditor(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::trunc(d) != d || d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
            return 0;
        return int(d);
    }
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QString textoJsonPreditor(const QString &pTexto)
{
    QString s;
    s.reserve(pTexto.size() + 2);
    s += QLatin1Char('"');
    for (const QChar c : pTexto) {
        const char16_t u = c.unicode();
        if (u == u'"')
            s += QStringLiteral("\\\"");
        else if (u == u'\\')
            s += QStringLiteral("\\\\");
        else if (u < 32 || u > 127)
            s += QString::asprintf("\\u%04X", uint(u));
        else
            s += c;
    }
    s += QLatin1Char('"');
    return s;
}

QString lerUtf8Preditor(QFile &pArquivo)
{
    QByteArray bytes = pArquivo.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

} // namespace

// Tree -----------------------------------------------------------------------

TKeyboardPredictor::TTrieNode::TTrieNode()
{
    FTop.fill(-1);
}

TKeyboardPredictor::TTrieNode *TKeyboardPredictor::TTrieNode::FindChild(QChar pKey) const
{
    for (const TTrieChild &c : FChildren)
        if (c.Key == pKey)
            return c.Node.get();
    return nullptr;
}

TKeyboardPredictor::TTrieNode *TKeyboardPredictor::TTrieNode::AddChild(QChar pKey)
{
    if (TTrieNode *n = FindChild(pKey))
        return n;
    FChildren.push_back({pKey, std::make_unique<TTrieNode>()});
    return FChildren.back().Node.get();
}

// Predictor ------------------------------------------------------------------

TKeyboardPredictor::TKeyboardPredictor() : FRoot(std::make_unique<TTrieNode>()) {}

TKeyboardPredictor::~TKeyboardPredictor()
{
    try {
        SaveUserDictionary();
    } catch (...) {
        // The words learnt since the last save are lost; the program goes on.
    }
}

void TKeyboardPredictor::Clear()
{
    FRoot = std::make_unique<TTrieNode>();
    FEntries.clear();
    FWordIndex.clear();
    FLoaded = false;
}

QString TKeyboardPredictor::NormalizeWord(const QString &pWord)
{
    qsizetype inicio = 0, fim = pWord.size();
    while (inicio < fim && pWord.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && pWord.at(fim - 1).unicode() <= 32)
        --fim;
    QString palavra = pWord.mid(inicio, fim - inicio);
    for (QChar &c : palavra)
        c = c.toLower();
    return palavra;
}

double TKeyboardPredictor::EntryScore(int pIndex) const
{
    if (pIndex < 0 || pIndex >= int(FEntries.size()))
        return 0;
    const TPredictionEntry &e = FEntries[size_t(pIndex)];
    return e.StaticScore + e.UserCount;
}

bool TKeyboardPredictor::Before(int a, int b) const
{
    if (b < 0)
        return true;
    if (a < 0)
        return false;
    const double sa = EntryScore(a), sb = EntryScore(b);
    if (std::abs(sa - sb) > kEmpatePreditor)
        return sa > sb;
    const TPredictionEntry &ea = FEntries[size_t(a)], &eb = FEntries[size_t(b)];
    if (ea.UserCount != eb.UserCount)
        return ea.UserCount > eb.UserCount;
    return compararTextoPreditor(ea.Word, eb.Word) < 0;
}

int TKeyboardPredictor::AddEntry(const QString &pWord, double pStaticScore, int pUserCount, bool pLearned)
{
    FEntries.push_back({pWord, pStaticScore, pUserCount, pLearned});
    const int indice = int(FEntries.size()) - 1;
    FWordIndex.insert(pWord, indice);
    return indice;
}

void TKeyboardPredictor::UpdateTop(TTrieNode *pNode, int pIndex)
{
    if (!pNode || pIndex < 0)
        return;
    auto &top = pNode->FTop;
    int pos = -1;
    for (int i = 0; i < pNode->FTopCount; ++i)
        if (top[size_t(i)] == pIndex)
            pos = i;
    if (pos < 0) {
        if (pNode->FTopCount < TopSize) {
            pos = pNode->FTopCount++;
        } else {
            if (!Before(pIndex, top[TopSize - 1]))
                return;
            pos = TopSize - 1;
        }
        top[size_t(pos)] = pIndex;
    }
    for (; pos > 0 && Before(top[size_t(pos)], top[size_t(pos - 1)]); --pos)
        std::swap(top[size_t(pos)], top[size_t(pos - 1)]);
    // A word already listed whose score grew may now be out of place.
    for (int i = 0; i < pNode->FTopCount - 1; ++i)
        for (int j = i + 1; j < pNode->FTopCount; ++j)
            if (Before(top[size_t(j)], top[size_t(i)]))
                std::swap(top[size_t(i)], top[size_t(j)]);
}

void TKeyboardPredictor::InsertWord(const QString &pWord, int pIndex)
{
    TTrieNode *no = FRoot.get();
    UpdateTop(no, pIndex);
    for (const QChar c : pWord) {
        no = no->AddChild(c);
        UpdateTop(no, pIndex);
    }
    no->FWordIndex = pIndex;
}

void TKeyboardPredictor::LoadIcfFile(const QString &pFileName)
{
    QFile arquivo(pFileName);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return;
    QLocale numeros(QLocale::English, QLocale::UnitedStates);
    numeros.setNumberOptions(QLocale::RejectGroupSeparator);
    QTextStream texto(&arquivo);
    texto.setEncoding(QStringConverter::Utf8);
    texto.setAutoDetectUnicode(false);
    bool primeira = true;
    QString linha;
    while (texto.readLineInto(&linha)) {
        if (primeira && linha.startsWith(QChar(0xFEFF)))
            linha.remove(0, 1);
        primeira = false;
        linha = linha.trimmed();
        const qsizetype virgula = linha.indexOf(QLatin1Char(','));
        if (linha.isEmpty() || virgula <= 0)
            continue;
        const QString palavra = NormalizeWord(linha.left(virgula));
        bool ok = false;
        const double valor = numeros.toDouble(linha.mid(virgula + 1).trimmed(), &ok);
        if (palavra.isEmpty() || !ok || !std::isfinite(valor) || valor <= 0)
            continue;
        const double pontos = 100.0 / valor;
        int indice = FWordIndex.value(palavra, -1);
        if (indice >= 0)
            FEntries[size_t(indice)].StaticScore = qMax(FEntries[size_t(indice)].StaticScore, pontos);
        else
            indice = AddEntry(palavra, pontos, 0, false);
        InsertWord(palavra, indice);
    }
}

void TKeyboardPredictor::LoadUserDictionaryFile(const QString &pFileName)
{
    QFile arquivo(pFileName);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(lerUtf8Preditor(arquivo).toUtf8());
    if (!doc.isArray())
        return;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        if (!v.isObject() || !o.contains(QStringLiteral("word")) || !o.contains(QStringLiteral("count")))
            continue;
        const QJsonValue w = o.value(QStringLiteral("word"));
        const QString palavra = NormalizeWord(w.isString() ? w.toString() : w.toVariant().toString());
        const int n = contagemPreditor(o.value(QStringLiteral("count")));
        if (palavra.isEmpty() || n <= 0)
            continue;
        int indice = FWordIndex.value(palavra, -1);
        if (indice >= 0) {
            TPredictionEntry &e = FEntries[size_t(indice)];
            e.UserCount = qMax(e.UserCount, n);
            e.Learned = true;
        } else {
            indice = AddEntry(palavra, 0, n, true);
        }
        InsertWord(palavra, indice);
    }
}

void TKeyboardPredictor::LoadFromFiles(const QString &pIcfFileName, const QString &pUserDictionaryFileName)
{
    Clear();
    FUserDictionaryPath = pUserDictionaryFileName;
    LoadIcfFile(pIcfFileName);
    LoadUserDictionaryFile(pUserDictionaryFileName);
    FLoaded = !FEntries.empty();
}

void TKeyboardPredictor::LearnWord(const QString &pWord)
{
    const QString palavra = NormalizeWord(pWord);
    if (palavra.isEmpty())
        return;
    int indice = FWordIndex.value(palavra, -1);
    if (indice >= 0) {
        TPredictionEntry &e = FEntries[size_t(indice)];
        ++e.UserCount;
        e.Learned = true;
    } else {
        indice = AddEntry(palavra, 0, 1, true);
    }
    InsertWord(palavra, indice);
}

TPredictionSuggestions TKeyboardPredictor::Suggest(const QString &pPrefix, int pLimit) const
{
    TPredictionSuggestions resultado;
    const QString prefixo = NormalizeWord(pPrefix);
    if (prefixo.isEmpty() || pLimit <= 0)
        return resultado;
    const TTrieNode *no = FRoot.get();
    for (const QChar c : prefixo)
        if (!(no = no->FindChild(c)))
            return resultado;
    const int n = qMin(pLimit, no->FTopCount);
    for (int i = 0; i < n; ++i) {
        const int indice = no->FTop[size_t(i)];
        const TPredictionEntry &e = FEntries[size_t(indice)];
        resultado.append({e.Word, EntryScore(indice), e.UserCount});
    }
    return resultado;
}

void TKeyboardPredictor::SaveUserDictionary() const
{
    if (FUserDictionaryPath.isEmpty())
        return;
    QString json = QStringLiteral("[");
    bool primeiro = true;
    for (const TPredictionEntry &e : FEntries) {
        if (!e.Learned || e.UserCount <= 0)
            continue;
        if (!primeiro)
            json += QLatin1Char(',');
        primeiro = false;
        json += QStringLiteral("{\"word\":") + textoJsonPreditor(e.Word) + QStringLiteral(",\"count\":")
                + QString::number(e.UserCount) + QLatin1Char('}');
    }
    json += QLatin1Char(']');
    QSaveFile arquivo(FUserDictionaryPath);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + json.toUtf8();
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o dicionário do usuário em %1: %2")
                            .arg(FUserDictionaryPath, arquivo.errorString()));
}
