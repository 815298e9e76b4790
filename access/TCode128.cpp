#include "access/TCode128.h"

#include "core/types/Exceptions.h"

#include <algorithm>

namespace {

constexpr const char *kPadroes[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
constexpr int kCodeB = 100, kStartB = 104, kStartC = 105, kStop = 106;

bool SoDigitos(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

const char *TCode128::Padrao(int pValor)
{
    return kPadroes[pValor];
}

QList<int> TCode128::Simbolos(const QString &pTexto)
{
    QList<int> s;
    if (pTexto.isEmpty())
        return s;
    qsizetype i = 0;
    if (SoDigitos(pTexto) && pTexto.size() >= 2) {
        s << kStartC;
        for (; i + 1 < pTexto.size(); i += 2)
            s << pTexto.mid(i, 2).toInt();
        if (i < pTexto.size())
            s << kCodeB;
    } else {
        s << kStartB;
    }
    for (; i < pTexto.size(); ++i) {
        const ushort c = pTexto.at(i).unicode();
        if (c < 32 || c > 126)
            throw TExceptionValidacao(QStringLiteral("Caractere inválido para o código de barras."));
        s << int(c) - 32;
    }
    int soma = s.first();
    for (qsizetype k = 1; k < s.size(); ++k)
        soma += s.at(k) * int(k);
    s << soma % 103;
    return s;
}

QString TCode128::Modulos(const QString &pTexto)
{
    QString m;
    const QList<int> simbolos = Simbolos(pTexto);
    if (simbolos.isEmpty())
        return m;
    for (int v : simbolos)
        m += QLatin1String(kPadroes[v]);
    m += QLatin1String(kPadroes[kStop]);
    return m;
}
