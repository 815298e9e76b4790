#include "core/util/TPF_Numeric.h"

#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QVariant>
#include <cmath>

namespace {

// 10^n built in single precision by repeated multiplication: exact up to 10^10,
// and the same factor the stored totals were computed with.
double numericPowerOfTen(int decimals)
{
    float f = 1.0f;
    for (int i = 0; i < decimals; ++i)
        f *= 10.0f;
    return static_cast<double>(f);
}

// Scales and strips binary noise (267.49999999999997 becomes 267.5) before the
// integer and fractional parts are taken.
double numericScaled(double value, double factor)
{
    return TPF_Numeric::FloatToStrGeral(value * factor).toDouble();
}

double numericTextToDouble(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    double v = QLocale::c().toDouble(t, ok);
    if (!*ok)
        v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, ok);
    return v;
}

// 999 999 999 999.99 in cents: twelve integer digits, as the words are grouped.
constexpr qint64 kNroExtensoMaximoCentavos = 99999999999999LL;

[[noreturn]] void numericConversionError(const QVariant &v, const char *target)
{
    throw EExceptionValidation(QStringLiteral("Não foi possível converter o valor \"%1\" para %2.")
                        .arg(v.toString(), QString::fromUtf8(target)));
}

} // namespace

QString TPF_Numeric::FloatToStrGeral(double pValue)
{
    if (pValue == 0.0)
        return QStringLiteral("0");
    return QString::number(pValue, 'g', 15);
}

double TPF_Numeric::Arredondar(double pValue, int pDecimals, bool pParaMais)
{
    const double f = numericPowerOfTen(pDecimals);
    const double v = numericScaled(pValue, f);
    double i = std::trunc(v);
    const double r = v - i;
    if (pParaMais) {
        if (r >= 0.5)
            i += 1;
        else if (r <= -0.5)
            i -= 1;
    } else {
        if (r > 0.5)
            i += 1;
        else if (r < -0.5)
            i -= 1;
    }
    return i / f;
}

double TPF_Numeric::Truncar(double pValue, int pDecimals)
{
    const double f = numericPowerOfTen(pDecimals);
    return std::trunc(numericScaled(pValue, f)) / f;
}

double TPF_Numeric::GetValor(double pValorTotal, double pPerc)
{
    if (pValorTotal == 0 || pPerc == 0)
        return 0;
    return pValorTotal * pPerc / 100;
}

double TPF_Numeric::GetPerc(double pValorTotal, double pValorPerc)
{
    if (pValorTotal == 0 || pValorPerc == 0)
        return 0;
    return pValorPerc * 100 / pValorTotal;
}

double TPF_Numeric::GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo)
{
    if (pValorVenda == 0 || pValorCusto == 0)
        return 0;
    if (Tipo == TPercentualTipo::PerTp_BaseadoPrecoVenda)
        return 100 - pValorCusto * 100 / pValorVenda;
    return pValorVenda * 100 / pValorCusto - 100;
}

double TPF_Numeric::GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo)
{
    if (pValorCusto == 0 || pPerc == 0)
        return 0;
    if (Tipo == TPercentualTipo::PerTp_BaseadoPrecoVenda) {
        if (pPerc == 100)
            return 0;
        return pValorCusto * 100 / (100 - pPerc);
    }
    return (pPerc / 100 + 1) * pValorCusto;
}

QString TPF_Numeric::NroExtenso(double pValor)
{
    static const char *const centenas[] = {"Cem", "Cento", "Duzentos", "Trezentos", "Quatrocentos",
                                           "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos",
                                           "Novecentos"};
    static const char *const dezenas[] = {"Vinte", "Trinta", "Quarenta", "Cinquenta",
                                          "Sessenta", "Setenta", "Oitenta", "Noventa"};
    static const char *const dezAdezenove[] = {"Dez", "Onze", "Doze", "Treze", "Quatorze",
                                               "Quinze", "Dezesseis", "Dezessete", "Dezoito",
                                               "Dezenove"};
    static const char *const unidades[] = {"Um", "Dois", "Tres", "Quatro", "Cinco",
                                           "Seis", "Sete", "Oito", "Nove"};

    // The amount as whole cents, rounded the way a "0.00" picture rounds (halves
    // away from zero on the decimal text). The words reach the hundreds of
    // billions: a larger amount (or one that is no number) has no spelling here
    // and must never index past the word tables.
    const double centavosTotais = std::fabs(Arredondar(pValor, 2, true)) * 100;
    const bool cabe = std::isfinite(pValor) && std::isfinite(centavosTotais) && centavosTotais < 1e15
                      && std::llround(centavosTotais) <= kNroExtensoMaximoCentavos;
    if (!cabe)
        throw EExceptionValidation(
            QStringLiteral("O valor %1 não pode ser escrito por extenso: o limite é 999.999.999.999,99.")
                .arg(QString::number(pValor, 'f', 2)));
    const qint64 total = static_cast<qint64>(std::llround(centavosTotais));
    const qint64 inteiro = total / 100;
    const int centavos = static_cast<int>(total % 100);

    QString texto;
    auto grupo = [&](int n) {
        const int a = n / 100, b = (n / 10) % 10, c = n % 10;
        QString s = QStringLiteral(" ");
        if (a > 0) {
            QString palavra;
            if (a == 1 && b == 0 && c == 0) {
                palavra = QString::fromLatin1(centenas[0]);
                if (!texto.isEmpty())
                    s = QStringLiteral(" e ");
            } else {
                palavra = QString::fromLatin1(centenas[a]);
            }
            texto += s + palavra;
            s = QStringLiteral(" e ");
        } else {
            s = QStringLiteral(" ");
        }
        if (b > 1) {
            texto += s + QString::fromLatin1(dezenas[b - 2]);
            s = QStringLiteral(" e ");
        } else {
            s = QStringLiteral(" ");
        }
        if (b == 1)
            texto += s + QString::fromLatin1(dezAdezenove[c]);
        else if (c > 0)
            texto += s + QString::fromLatin1(unidades[c - 1]);
    };

    const int bilhoes = static_cast<int>(inteiro / 1000000000LL);
    const int milhoes = static_cast<int>((inteiro / 1000000LL) % 1000);
    const int milhares = static_cast<int>((inteiro / 1000LL) % 1000);
    const int unidadesGrupo = static_cast<int>(inteiro % 1000);

    if (bilhoes > 0) {
        grupo(bilhoes);
        texto += bilhoes == 1 ? QStringLiteral(" bilhão ") : QStringLiteral(" bilhões ");
    }
    if (milhoes > 0) {
        grupo(milhoes);
        texto += milhoes == 1 ? QStringLiteral(" milhão ") : QStringLiteral(" milhões ");
    }
    if (milhares > 0) {
        grupo(milhares);
        texto += QStringLiteral(" mil ");
    }
    if (unidadesGrupo > 0)
        grupo(unidadesGrupo);

    if (inteiro == 1)
        texto += QStringLiteral(" Real");
    else if (inteiro > 1)
        texto += QStringLiteral(" Reais");

    if (centavos > 0) {
        texto += inteiro > 0 ? QStringLiteral(" e ") : QStringLiteral(" ");
        grupo(centavos);
        texto += centavos == 1 ? QStringLiteral(" Centavo") : QStringLiteral(" Centavos");
    }
    return texto;
}

double TPF_Numeric::VariantToFloat(const QVariant &pVariant, double pPadrao)
{
    if (pVariant.isNull())
        return pPadrao;
    if (pVariant.metaType().id() == QMetaType::QString) {
        const QString t = pVariant.toString();
        if (t.isEmpty())
            numericConversionError(pVariant, "número");
        bool ok = false;
        const double v = numericTextToDouble(t, &ok);
        if (!ok)
            numericConversionError(pVariant, "número");
        return v;
    }
    bool ok = false;
    const double v = pVariant.toDouble(&ok);
    if (!ok)
        numericConversionError(pVariant, "número");
    return v;
}

int TPF_Numeric::VariantToInt(const QVariant &pVariant, int pPadrao)
{
    if (pVariant.isNull())
        return pPadrao;
    bool ok = false;
    if (pVariant.metaType().id() == QMetaType::QString) {
        const QString t = pVariant.toString().trimmed();
        const int v = t.toInt(&ok);
        if (ok)
            return v;
        // A decimal text converts to the nearest integer, as a float Variant does.
        const double d = numericTextToDouble(t, &ok);
        if (!ok || std::fabs(d) > 2147483647.0)
            numericConversionError(pVariant, "inteiro");
        return static_cast<int>(std::llround(d));
    }
    switch (pVariant.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = pVariant.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 2147483647.0)
            numericConversionError(pVariant, "inteiro");
        // Banker's rounding, as the Variant type system converts floats.
        return static_cast<int>(std::nearbyint(d));
    }
    default:
        break;
    }
    const int v = pVariant.toInt(&ok);
    if (!ok)
        numericConversionError(pVariant, "inteiro");
    return v;
}

bool TPF_Numeric::IsInteger(const QString &pValue)
{
    QString t = pValue.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        // Hexadecimal texts ("$FF", "0xFF") convert as 32-bit values.
        t = t.mid(t.startsWith(QLatin1Char('$')) ? 1 : 2);
        t.toUInt(&ok, 16);
        return ok && !t.isEmpty();
    }
    t.toInt(&ok, 10);
    return ok;
}

bool TPF_Numeric::VerificarParidade(double pNro)
{
    const QString t = FloatToStrGeral(pNro);
    const QChar last = t.isEmpty() ? QChar() : t.back();
    return !(last == QLatin1Char('1') || last == QLatin1Char('3') || last == QLatin1Char('5')
             || last == QLatin1Char('7') || last == QLatin1Char('9'));
}

double TPF_Numeric::GetRandom(int pMaxInteger, int pCasasDecimais)
{
    auto *gen = QRandomGenerator::global();
    const int a = pMaxInteger > 0 ? static_cast<int>(gen->bounded(pMaxInteger)) : 0;
    const int limite = pCasasDecimais * 10 - 1;
    const int b = (pCasasDecimais > 0 && limite > 0) ? static_cast<int>(gen->bounded(limite)) : 0;
    return QStringLiteral("%1.%2").arg(a).arg(b).toDouble();
}
