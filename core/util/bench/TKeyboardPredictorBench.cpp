// Completions of a two-letter prefix over a 100,000-word frequency file:
// the predictor's prefix tree against a linear scan of the same words
// picking the five best by the same order, in the same process.

#include "core/util/TKeyboardPredictor.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPalavrasPreditor = 100000;
const QString kPrefixoPreditor = QStringLiteral("ca");

TKeyboardPredictor &preditorBench()
{
    static TKeyboardPredictor p;
    static bool pronto = false;
    if (pronto)
        return p;
    pronto = true;
    QTemporaryDir pasta;
    const QString icf = pasta.filePath(QStringLiteral("icf.txt"));
    QFile f(icf);
    if (!f.open(QIODevice::WriteOnly))
        return p;
    QRandomGenerator aleatorio(41);
    QByteArray linhas;
    for (int i = 1; i <= kPalavrasPreditor; ++i) {
        QByteArray palavra;
        const int tamanho = 3 + int(aleatorio.bounded(8));
        for (int c = 0; c < tamanho; ++c)
            palavra += char('a' + aleatorio.bounded(26));
        linhas += palavra + ',' + QByteArray::number(i) + '\n';
    }
    f.write(linhas);
    f.close();
    p.LoadFromFiles(icf, QString());
    return p;
}

void BM_SugestaoArvore(benchmark::State &state)
{
    TKeyboardPredictor &p = preditorBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Suggest(kPrefixoPreditor, 5));
    state.counters["palavras"] = double(p.Entries().size());
}
BENCHMARK(BM_SugestaoArvore);

void BM_SugestaoVarreduraLinear(benchmark::State &state)
{
    const auto &entradas = preditorBench().Entries();
    const auto antes = [](const TKeyboardPredictor::TPredictionEntry *a, const TKeyboardPredictor::TPredictionEntry *b) {
        const double sa = a->StaticScore + a->UserCount, sb = b->StaticScore + b->UserCount;
        if (std::abs(sa - sb) > 0.000001)
            return sa > sb;
        if (a->UserCount != b->UserCount)
            return a->UserCount > b->UserCount;
        return a->Word.compare(b->Word, Qt::CaseInsensitive) < 0;
    };
    for (auto _ : state) {
        const QString prefixo = TKeyboardPredictor::NormalizeWord(kPrefixoPreditor);
        std::vector<const TKeyboardPredictor::TPredictionEntry *> achadas;
        for (const auto &e : entradas)
            if (e.Word.startsWith(prefixo))
                achadas.push_back(&e);
        const size_t n = std::min<size_t>(5, achadas.size());
        std::partial_sort(achadas.begin(), achadas.begin() + qsizetype(n), achadas.end(), antes);
        TPredictionSuggestions s;
        for (size_t i = 0; i < n; ++i)
            s.append({achadas[i]->Word, achadas[i]->StaticScore + achadas[i]->UserCount, achadas[i]->UserCount});
        benchmark::DoNotOptimize(s);
    }
    state.counters["palavras"] = double(entradas.size());
}
BENCHMARK(BM_SugestaoVarreduraLinear);

} // namespace
