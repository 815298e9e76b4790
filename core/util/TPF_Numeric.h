#pragma once
// Money and quantity arithmetic shared by every business area. Rounding goes
// through Arredondar only, so totals computed on different screens agree to
// the last cent.

#include <QString>

class QVariant;
enum class TPercentualTipo : int;

class TPF_Numeric
{
public:
    TPF_Numeric() = delete;

    // pParaMais: halves go away from zero; without it halves go toward zero.
    static double Arredondar(double pValue, int pDecimals, bool pParaMais = true);
    static double Truncar(double pValue, int pDecimals);

    static double GetValor(double pValorTotal, double pPerc);
    static double GetPerc(double pValorTotal, double pValorPerc);
    static double GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo);
    static double GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo);

    // The amount in Portuguese words, as receipts print it (0 to 999 999 999 999.99;
    // a larger amount, or one that is no number, raises EExceptionValidation).
    static QString NroExtenso(double pValor);

    // Null gives the default; anything else is converted, and a text that is no
    // number raises.
    static double VariantToFloat(const QVariant &pVariant, double pPadrao);
    static int VariantToInt(const QVariant &pVariant, int pPadrao);

    static bool IsInteger(const QString &pValue);
    // False when the number's text ends in an odd digit (grid row striping).
    static bool VerificarParidade(double pNro);
    // A whole part below pMaxInteger and a random "decimal part" of up to
    // pCasasDecimais*10-2, joined as text (7 and 12 give 7.12).
    static double GetRandom(int pMaxInteger, int pCasasDecimais);

    // The general-format text of a double: 15 significant digits, no trailing
    // zeros, "." as decimal point. Shared by the rounding and parity rules.
    static QString FloatToStrGeral(double pValue);
};
