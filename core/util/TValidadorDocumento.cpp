#include "core/util/TValidadorDocumento.h"

#include <QList>
#include <QStringList>
#include <initializer_list>

namespace {

using Digitos = QList<int>;

Digitos ieDigitos(const QString &texto)
{
    Digitos d;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d.append(c.unicode() - '0');
    return d;
}

// Weighted sum of d[inicio..] with the given weights, left to right.
int ieSoma(const Digitos &d, std::initializer_list<int> pesos, int inicio = 0)
{
    int soma = 0, i = inicio;
    for (int p : pesos)
        soma += d.at(i++) * p;
    return soma;
}

// Weights n, n-1, ..., 2 over the first n-1 digits.
int ieSomaDecrescente(const Digitos &d, int quantidade, int inicio = 0)
{
    int soma = 0;
    for (int i = 0; i < quantidade; ++i)
        soma += d.at(inicio + i) * (quantidade + 1 - i);
    return soma;
}

// The most common state rule: 11 - remainder, 0 when that gives 10 or 11.
int ieDv11(int soma)
{
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

int ieNumero(const Digitos &d, int inicio, int quantidade)
{
    int n = 0;
    for (int i = 0; i < quantidade; ++i)
        n = n * 10 + d.at(inicio + i);
    return n;
}

bool ieComeca(const Digitos &d, std::initializer_list<int> prefixo)
{
    int i = 0;
    for (int p : prefixo)
        if (i >= d.size() || d.at(i++) != p)
            return false;
    return true;
}

bool ieAC(const Digitos &d)
{
    if (d.size() != 13 || !ieComeca(d, {0, 1}))
        return false;
    const int d1 = ieDv11(ieSoma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (d1 != d.at(11))
        return false;
    return ieDv11(ieSoma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d.at(12);
}

bool ieAL(const Digitos &d)
{
    if (d.size() != 9 || !ieComeca(d, {2, 4}))
        return false;
    const int tipo = d.at(2);
    if (tipo != 0 && tipo != 3 && tipo != 5 && tipo != 7 && tipo != 8)
        return false;
    int dv = (ieSomaDecrescente(d, 8) * 10) % 11;
    if (dv == 10)
        dv = 0;
    return dv == d.at(8);
}

bool ieAP(const Digitos &d)
{
    if (d.size() != 9 || !ieComeca(d, {0, 3}))
        return false;
    const int n = ieNumero(d, 0, 8);
    int p = 0, dd = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
        dd = 0;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        dd = 1;
    }
    int dv = 11 - (p + ieSomaDecrescente(d, 8)) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = dd;
    return dv == d.at(8);
}

bool ieAM(const Digitos &d)
{
    if (d.size() != 9)
        return false;
    const int soma = ieSomaDecrescente(d, 8);
    int dv;
    if (soma < 11) {
        dv = 11 - soma;
    } else {
        const int r = soma % 11;
        dv = r <= 1 ? 0 : 11 - r;
    }
    return dv == d.at(8);
}

bool ieBA(const Digitos &d)
{
    if (d.size() != 8 && d.size() != 9)
        return false;
    const int n = d.size();
    const int teste = n == 8 ? d.at(0) : d.at(1);
    const bool modulo10 = teste == 0 || teste == 1 || teste == 2 || teste == 3 || teste == 4 || teste == 5 || teste == 8;
    auto dv = [&](int soma) {
        if (modulo10) {
            const int r = soma % 10;
            return r == 0 ? 0 : 10 - r;
        }
        const int r = soma % 11;
        return r <= 1 ? 0 : 11 - r;
    };
    // The second check digit comes first and enters the first one's sum.
    const int base = n - 2;
    const int d2 = dv(ieSomaDecrescente(d, base));
    if (d2 != d.at(n - 1))
        return false;
    Digitos comD2 = d.mid(0, base);
    comD2.append(d2);
    return dv(ieSomaDecrescente(comD2, base + 1)) == d.at(n - 2);
}

// 9 digits, weights 9..2, 0 for remainders 0 and 1.
bool ieModulo11Simples(const Digitos &d)
{
    if (d.size() != 9)
        return false;
    return ieDv11(ieSomaDecrescente(d, 8)) == d.at(8);
}

bool ieDF(const Digitos &d)
{
    if (d.size() != 13 || !(ieComeca(d, {0, 7}) || ieComeca(d, {0, 8})))
        return false;
    const int d1 = ieDv11(ieSoma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (d1 != d.at(11))
        return false;
    return ieDv11(ieSoma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d.at(12);
}

bool ieGO(const Digitos &d)
{
    if (d.size() != 9)
        return false;
    const int prefixo = d.at(0) * 10 + d.at(1);
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && !(prefixo >= 20 && prefixo <= 29))
        return false;
    const int n = ieNumero(d, 0, 8);
    // A registration issued before the rule: either digit is accepted.
    if (n == 11094402)
        return d.at(8) == 0 || d.at(8) == 1;
    const int r = ieSomaDecrescente(d, 8) % 11;
    int dv;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    else
        dv = 11 - r;
    return dv == d.at(8);
}

bool ieMA(const Digitos &d)
{
    return d.size() == 9 && ieComeca(d, {1, 2}) && ieModulo11Simples(d);
}

bool ieMT(Digitos d)
{
    if (d.isEmpty() || d.size() > 11)
        return false;
    while (d.size() < 11)
        d.prepend(0);
    return ieDv11(ieSoma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d.at(10);
}

bool ieMS(const Digitos &d)
{
    if (d.size() != 9 || !(ieComeca(d, {2, 8}) || ieComeca(d, {5, 0})))
        return false;
    return ieDv11(ieSomaDecrescente(d, 8)) == d.at(8);
}

bool ieMG(const Digitos &d)
{
    if (d.size() != 13)
        return false;
    // First digit: a "0" goes after the municipality code, weights 1,2,1,2...
    // and the digits of the products are summed.
    Digitos t = d.mid(0, 3);
    t.append(0);
    t.append(d.mid(3, 8));
    int soma = 0;
    for (int i = 0; i < t.size(); ++i) {
        const int prod = t.at(i) * (i % 2 == 0 ? 1 : 2);
        soma += prod / 10 + prod % 10;
    }
    const int d1 = (10 - soma % 10) % 10;
    if (d1 != d.at(11))
        return false;
    // Second digit: weights 2..11 from the right, restarting at 2.
    soma = 0;
    int peso = 2;
    for (int i = 11; i >= 0; --i) {
        soma += d.at(i) * peso;
        peso = peso == 11 ? 2 : peso + 1;
    }
    return ieDv11(soma) == d.at(12);
}

bool iePA(const Digitos &d)
{
    return d.size() == 9 && ieComeca(d, {1, 5}) && ieModulo11Simples(d);
}

bool iePR(const Digitos &d)
{
    if (d.size() != 10)
        return false;
    const int d1 = ieDv11(ieSoma(d, {3, 2, 7, 6, 5, 4, 3, 2}));
    if (d1 != d.at(8))
        return false;
    return ieDv11(ieSoma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d.at(9);
}

bool iePE(const Digitos &d)
{
    if (d.size() == 9) {
        const int d1 = ieDv11(ieSomaDecrescente(d, 7));
        if (d1 != d.at(7))
            return false;
        return ieDv11(ieSomaDecrescente(d, 8)) == d.at(8);
    }
    if (d.size() == 14) {
        // The former 14-digit registration: 10 or 11 become 0 or 1.
        int dv = 11 - ieSoma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (dv > 9)
            dv -= 10;
        return dv == d.at(13);
    }
    return false;
}

bool iePI(const Digitos &d)
{
    return d.size() == 9 && ieModulo11Simples(d);
}

bool ieRJ(const Digitos &d)
{
    if (d.size() != 8)
        return false;
    return ieDv11(ieSoma(d, {2, 7, 6, 5, 4, 3, 2})) == d.at(7);
}

bool ieRN(const Digitos &d)
{
    if ((d.size() != 9 && d.size() != 10) || !ieComeca(d, {2, 0}))
        return false;
    const int n = d.size();
    int dv = (ieSomaDecrescente(d, n - 1) * 10) % 11;
    if (dv == 10)
        dv = 0;
    return dv == d.at(n - 1);
}

bool ieRS(const Digitos &d)
{
    if (d.size() != 10)
        return false;
    return ieDv11(ieSoma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d.at(9);
}

bool ieRO(const Digitos &d)
{
    int dv;
    if (d.size() == 14) {
        dv = 11 - ieSoma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    } else if (d.size() == 9) {
        // Before August 2000: municipality (3 digits, not weighted) and 5 digits.
        dv = 11 - ieSoma(d, {6, 5, 4, 3, 2}, 3) % 11;
    } else {
        return false;
    }
    if (dv >= 10)
        dv -= 10;
    return dv == d.at(d.size() - 1);
}

bool ieRR(const Digitos &d)
{
    if (d.size() != 9 || !ieComeca(d, {2, 4}))
        return false;
    return ieSoma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d.at(8);
}

bool ieSP(const QString &texto, const Digitos &d)
{
    if (texto.trimmed().startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
        // Rural producer: P, 8 digits, check digit, 3 digits.
        if (d.size() != 12)
            return false;
        return ieSoma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == d.at(8);
    }
    if (d.size() != 12)
        return false;
    if (ieSoma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 != d.at(8))
        return false;
    return ieSoma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == d.at(11);
}

bool ieTO(const Digitos &d)
{
    if (d.size() == 9)
        return ieModulo11Simples(d);
    if (d.size() != 11)
        return false;
    const int tipo = d.at(2) * 10 + d.at(3);
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
        return false;
    Digitos base = d.mid(0, 2);
    base.append(d.mid(4, 6));
    return ieDv11(ieSomaDecrescente(base, 8)) == d.at(10);
}

// Only the ASCII digits count: other scripts' digits ("１", "٣") would pass a
// Unicode digit test and then be dropped before the check digits are taken.
bool ieSomenteDigitosEPontuacao(const QString &texto, bool aceitaP)
{
    for (const QChar c : texto) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(' '))
            continue;
        if (aceitaP && (c == QLatin1Char('P') || c == QLatin1Char('p')))
            continue;
        return false;
    }
    return true;
}

// The states (and the Federal District) that have a registration rule below.
const QStringList &ieUFs()
{
    static const QStringList ufs = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
        QStringLiteral("SE"), QStringLiteral("TO")};
    return ufs;
}

} // namespace

bool TValidadorDocumento::Validar() const
{
    switch (TipoDocto) {
    case TTipoDocto::docPIS:
        return PISValido(Documento);
    case TTipoDocto::docInscEst:
        return InscricaoEstadualValida(Documento, Complemento);
    }
    return false;
}

bool TValidadorDocumento::PISValido(const QString &pPIS)
{
    if (!ieSomenteDigitosEPontuacao(pPIS, false))
        return false;
    const Digitos d = ieDigitos(pPIS);
    if (d.size() != 11)
        return false;
    bool todosIguais = true;
    for (int x : d)
        todosIguais = todosIguais && x == d.at(0);
    if (todosIguais)
        return false;
    return ieDv11(ieSoma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d.at(10);
}

bool TValidadorDocumento::InscricaoEstadualValida(const QString &pInscricao, const QString &pUF)
{
    const QString uf = pUF.trimmed().toUpper();
    const QString texto = pInscricao.trimmed();
    // "ISENTO" stands for a registration of a real state only.
    if (!ieUFs().contains(uf))
        return false;
    if (texto.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0)
        return true;
    if (texto.isEmpty() || !ieSomenteDigitosEPontuacao(texto, uf == QLatin1String("SP")))
        return false;
    const Digitos d = ieDigitos(texto);
    if (d.isEmpty())
        return false;

    if (uf == QLatin1String("AC")) return ieAC(d);
    if (uf == QLatin1String("AL")) return ieAL(d);
    if (uf == QLatin1String("AP")) return ieAP(d);
    if (uf == QLatin1String("AM")) return ieAM(d);
    if (uf == QLatin1String("BA")) return ieBA(d);
    if (uf == QLatin1String("CE")) return ieModulo11Simples(d);
    if (uf == QLatin1String("DF")) return ieDF(d);
    if (uf == QLatin1String("ES")) return ieModulo11Simples(d);
    if (uf == QLatin1String("GO")) return ieGO(d);
    if (uf == QLatin1String("MA")) return ieMA(d);
    if (uf == QLatin1String("MT")) return ieMT(d);
    if (uf == QLatin1String("MS")) return ieMS(d);
    if (uf == QLatin1String("MG")) return ieMG(d);
    if (uf == QLatin1String("PA")) return iePA(d);
    if (uf == QLatin1String("PB")) return ieModulo11Simples(d);
    if (uf == QLatin1String("PR")) return iePR(d);
    if (uf == QLatin1String("PE")) return iePE(d);
    if (uf == QLatin1String("PI")) return iePI(d);
    if (uf == QLatin1String("RJ")) return ieRJ(d);
    if (uf == QLatin1String("RN")) return ieRN(d);
    if (uf == QLatin1String("RS")) return ieRS(d);
    if (uf == QLatin1String("RO")) return ieRO(d);
    if (uf == QLatin1String("RR")) return ieRR(d);
    if (uf == QLatin1String("SC")) return ieModulo11Simples(d);
    if (uf == QLatin1String("SP")) return ieSP(texto, d);
    if (uf == QLatin1String("SE")) return ieModulo11Simples(d);
    if (uf == QLatin1String("TO")) return ieTO(d);
    return false;
}
