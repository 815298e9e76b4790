#include "core/util/TPF_Validacao.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_String.h"
#include "core/util/TValidadorDocumento.h"

#include <QRegularExpression>
#include <QTime>

namespace {

// The value of a decimal digit. Any other character counts as 0, so a stray
// character can neither make a weighted sum negative nor lift it out of range.
int valDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

// The weighted sum of the digits, modulo `modulo`. pesoDaPosicao gives the
// weight of the digit at a position counted from the rightmost one (0), and
// must stay below `modulo`. The sum is reduced as it goes, so a text of any
// length gives the same result as the exact sum would, with no overflow.
template <typename PesoDaPosicao>
int valSomaPonderada(const QString &numero, int modulo, PesoDaPosicao pesoDaPosicao)
{
    int soma = 0;
    qsizetype posicao = 0;
    for (qsizetype i = numero.size() - 1; i >= 0; --i, ++posicao)
        soma = (soma + valDigito(numero.at(i)) * pesoDaPosicao(posicao)) % modulo;
    return soma;
}

bool valSoDigitos(const QString &s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Text-to-integer as the platform converts: leading blanks and a sign allowed,
// nothing after the digits. Raises for anything else.
int valStrToInt(const QString &texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char(' '))
        ++i;
    const QString resto = texto.mid(i);
    bool ok = !resto.isEmpty() && !resto.at(resto.size() - 1).isSpace();
    int v = 0;
    if (ok)
        v = resto.toInt(&ok, 10);
    if (!ok)
        throw EExceptionValidation(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

const QString &valMsgCNPJ()
{
    static const QString m = QStringLiteral("CNPJ Invalido!");
    return m;
}

// GS1 company-prefix ranges (first three digits) the system accepts.
struct ValFaixaGtin { int de, ate; };
constexpr ValFaixaGtin kValFaixasGtin[] = {
    {0, 139}, {201, 298}, {300, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440},
    {450, 471}, {474, 482}, {484, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560},
    {569, 579}, {590, 590}, {594, 594}, {599, 601}, {603, 604}, {608, 609}, {611, 611}, {613, 613},
    {615, 616}, {618, 619}, {621, 622}, {624, 629}, {640, 649}, {680, 681}, {690, 709}, {729, 746},
    {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786},
    {789, 790}, {793, 793}, {800, 850}, {858, 860}, {865, 865}, {867, 880}, {884, 885}, {888, 888},
    {890, 890}, {893, 893}, {896, 896}, {899, 919}, {930, 951}, {955, 955}, {958, 958}, {960, 969},
    {977, 999},
};

bool valGtin(const QString &codigo, int tamanho, bool testaPrefixo, const QString &prefixoDe,
             bool recusaInicio2 = false)
{
    const QString d = TPF_String::GetNumber(codigo);
    if (d.size() != tamanho)
        return false;
    if (recusaInicio2 && d.at(0) == QLatin1Char('2'))
        return false;
    if (testaPrefixo && !TPF_Validacao::PrefixoGtinValido(prefixoDe))
        return false;
    return TPF_Validacao::DigitoGtin(d.left(tamanho - 1)) == valDigito(d.at(tamanho - 1));
}

} // namespace

// ---------------------------------------------------------------- identifiers

bool TPF_Validacao::CNPJ_CPF_Valido(const QString &pCNPJ_CPF)
{
    QString t = TPF_String::GetNumbersAndLetters(pCNPJ_CPF);
    if (t.size() != 14)
        t = TPF_String::GetNumber(t);
    if (t.size() == 11)
        return CPFValido(t);
    if (t.size() == 14)
        return CNPJValido(t);
    return false;
}

bool TPF_Validacao::CNPJValido(const QString &pCNPJ)
{
    static const QRegularExpression formato(QStringLiteral("^[A-Z0-9]{14}$"));
    const QString t = TPF_String::GetNumbersAndLetters(pCNPJ);
    if (t.size() != 14 || !formato.match(t).hasMatch())
        return false;
    if (t.count(t.at(0)) == 14)
        return false;
    // A base of one repeated digit passes the check digits for nine numbers.
    if (t.at(0).isDigit() && t.left(12).count(t.at(0)) == 12)
        return false;

    auto digito = [&](int n, std::initializer_list<int> pesos) {
        int soma = 0, i = 0;
        for (int p : pesos) {
            soma += (t.at(i).unicode() - 48) * p;
            if (++i >= n)
                break;
        }
        const int r = soma % 11;
        return r > 1 ? 11 - r : 0;
    };
    const int d1 = digito(12, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digito(13, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return QString::number(d1) + QString::number(d2) == t.mid(12, 2);
}

bool TPF_Validacao::CPFValido(const QString &pCPF)
{
    const QString t = TPF_String::GetNumber(pCPF);
    if (t.size() != 11)
        return false;
    if (t.left(9).count(t.at(0)) == 9)
        return false;
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += valDigito(t.at(i)) * (10 - i);
    int d1 = 11 - soma % 11;
    if (d1 >= 10)
        d1 = 0;
    soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += valDigito(t.at(i)) * (11 - i);
    soma += d1 * 2;
    int d2 = 11 - soma % 11;
    if (d2 >= 10)
        d2 = 0;
    return d1 == valDigito(t.at(9)) && d2 == valDigito(t.at(10));
}

bool TPF_Validacao::CEIValido(const QString &pCEI)
{
    if (pCEI.size() != 12)
        return false;
    if (!valSoDigitos(pCEI))
        throw EExceptionValidation(QStringLiteral("'%1' não é um valor inteiro válido").arg(pCEI));
    if (pCEI.count(pCEI.at(0)) == 12)
        return false;
    static const int pesos[] = {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4};
    int s = 0;
    for (int i = 0; i < 11; ++i)
        s += valDigito(pCEI.at(i)) * pesos[i];
    const int t = (s / 10) % 10, u = s % 10;
    int dv = 10 - (t + u) % 10;
    if (dv == 10)
        dv = 0;
    return dv == valDigito(pCEI.at(11));
}

bool TPF_Validacao::PISValido(const QString &pPIS)
{
    TValidadorDocumento v;
    v.TipoDocto = TTipoDocto::docPIS;
    v.Documento = TPF_String::GetNumber(pPIS).mid(1);
    return v.Validar();
}

bool TPF_Validacao::InscricaoValida(const QString &pInscricao, const QString &pUF)
{
    TValidadorDocumento v;
    v.TipoDocto = TTipoDocto::docInscEst;
    v.Complemento = pUF;
    v.Documento = pInscricao;
    return v.Validar();
}

QString TPF_Validacao::Modulo11Dig2(const QString &pNumero)
{
    // Weights 2, 3, 4, ... without restarting; only their value modulo 11 matters.
    auto passo = [](const QString &n) {
        const int resto = valSomaPonderada(n, 11, [](qsizetype p) { return int((p + 2) % 11); });
        const int dv = 11 - resto;
        return dv >= 10 ? QStringLiteral("0") : QString::number(dv);
    };
    const QString d1 = passo(pNumero);
    return d1 + passo(pNumero + d1);
}

qint8 TPF_Validacao::GetModulo11(const QString &pNumero)
{
    const int resto = valSomaPonderada(pNumero, 11, [](qsizetype p) { return int(2 + p % 8); });
    const int b = 11 - resto;
    return static_cast<qint8>((b == 0 || b == 1 || b == 10 || b == 11) ? 1 : b);
}

qint8 TPF_Validacao::GetModulo10(const QString &pNumero)
{
    const int resto = valSomaPonderada(pNumero, 10, [](qsizetype p) { return p % 2 == 0 ? 2 : 1; });
    return static_cast<qint8>(10 - resto);
}

// ---------------------------------------------------------------------- GTIN

int TPF_Validacao::DigitoGtin(const QString &pDigitosDados)
{
    const int u = valSomaPonderada(pDigitosDados, 10, [](qsizetype p) { return p % 2 == 0 ? 3 : 1; });
    return u == 0 ? 0 : 10 - u;
}

bool TPF_Validacao::Ean(const QString &pCodigo)
{
    try {
        if (pCodigo.size() != TPF_String::GetNumber(pCodigo).size())
            return false;
        return Ean8(pCodigo) || Ean12(pCodigo) || Ean13(pCodigo) || Ean14(pCodigo) || Ean18(pCodigo);
    } catch (...) {
        return false;
    }
}

bool TPF_Validacao::Ean8(const QString &pCodigo)
{
    return valGtin(pCodigo, 8, true, TPF_String::GetNumber(pCodigo));
}

bool TPF_Validacao::Ean12(const QString &pCodigo)
{
    return valGtin(pCodigo, 12, true, QStringLiteral("0") + TPF_String::GetNumber(pCodigo));
}

bool TPF_Validacao::Ean13(const QString &pCodigo)
{
    return valGtin(pCodigo, 13, true, TPF_String::GetNumber(pCodigo), true);
}

bool TPF_Validacao::Ean14(const QString &pCodigo)
{
    return valGtin(pCodigo, 14, true, TPF_String::GetNumber(pCodigo).mid(1));
}

bool TPF_Validacao::Ean18(const QString &pCodigo)
{
    return valGtin(pCodigo, 18, false, QString());
}

bool TPF_Validacao::PrefixoGtinValido(const QString &pCodigoBarra)
{
    if (pCodigoBarra.size() <= 2)
        return false;
    const QString p = pCodigoBarra.left(3);
    if (!valSoDigitos(p))
        return false;
    const int n = p.toInt();
    for (const auto &f : kValFaixasGtin)
        if (n >= f.de && n <= f.ate)
            return true;
    return false;
}

// --------------------------------------------------------------------- masks

QString TPF_Validacao::CNPJSetMask(const QString &pCNPJ)
{
    const QString c = TPF_String::GetNumbersAndLetters(pCNPJ);
    if (c.size() != 14)
        throw TExceptionValidacao(valMsgCNPJ());
    return c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/')
           + c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
}

QString TPF_Validacao::CNPJSetMaskNoError(const QString &pCNPJ)
{
    try {
        return CNPJSetMask(pCNPJ);
    } catch (...) {
        return QString();
    }
}

QString TPF_Validacao::CPFSetMask(const QString &pCPF)
{
    const QString d = TPF_String::GetNumber(pCPF);
    if (d.size() != 11)
        throw TExceptionValidacao(QStringLiteral("CPF Invalido!"));
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-')
           + d.mid(9, 2);
}

QString TPF_Validacao::CNPJ_CPFSetMask(const QString &pCNPJ_CPF)
{
    QString c = TPF_String::GetNumbersAndLetters(pCNPJ_CPF);
    if (c.size() != 14)
        c = TPF_String::GetNumber(c);
    switch (c.size()) {
    case 0:
        return QString();
    case 11:
        return CPFSetMask(c);
    case 14:
        return CNPJSetMask(c);
    default:
        throw TExceptionValidacao(QStringLiteral("CNPJ/CPF Invalido!"));
    }
}

QString TPF_Validacao::CEPSetMask(const QString &pCEP)
{
    const QString d = TPF_String::GetNumber(pCEP);
    if (d.size() != 8)
        throw TExceptionValidacao(QStringLiteral("CEP Invalido!"));
    return d.mid(0, 5) + QLatin1Char('-') + d.mid(5, 3);
}

QString TPF_Validacao::InscrMunSPSetMask(const QString &pInscr)
{
    const QString d = TPF_String::GetNumber(pInscr);
    return d.mid(0, 1) + QLatin1Char('.') + d.mid(1, 3) + QLatin1Char('.') + d.mid(4, 3) + QLatin1Char('-')
           + d.mid(7, 1);
}

QString TPF_Validacao::IESetMask(const QString &pIE)
{
    const QString d = TPF_String::GetNumber(pIE);
    if (d.isEmpty())
        return pIE.toUpper();
    if (d.size() == 12)
        return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('.')
               + d.mid(9, 3);
    return pIE;
}

QString TPF_Validacao::CNAESetMask(const QString &pCNAE)
{
    const QString d = TPF_String::GetNumber(pCNAE);
    if (d.size() != 7)
        return QString();
    return d.mid(0, 4) + QLatin1Char('-') + d.mid(4, 1) + QLatin1Char('/') + d.mid(5, 2);
}

QString TPF_Validacao::FoneSetMask(const QString &pFoneFax)
{
    QString d = TPF_String::GetNumber(pFoneFax);
    if (d.size() <= 8)
        d = QStringLiteral("00") + d.rightJustified(8, QLatin1Char('0'));
    else if (d.size() <= 10)
        d = d.rightJustified(10, QLatin1Char('0'));
    if (d.size() == 10)
        return QLatin1Char('(') + d.mid(0, 2) + QStringLiteral(") ") + d.mid(2, 4) + QLatin1Char('-') + d.mid(6, 4);
    if (d.size() == 11)
        return QLatin1Char('(') + d.mid(0, 2) + QStringLiteral(") ") + d.mid(2, 5) + QLatin1Char('-') + d.mid(7, 4);
    return QString();
}

QString TPF_Validacao::setFoneMask(const QString &pFone, bool pPreencheZero)
{
    if (pPreencheZero)
        return FoneSetMask(pFone);
    const QString t = TPF_String::GetNumber(pFone).trimmed();
    const QString a = t.mid(0, 2);
    if (t.size() != 11)
        return QStringLiteral("(%1) %2-%3").arg(a, t.mid(2, 4), t.mid(6, 4));
    return QStringLiteral("(%1)%2-%3").arg(a, t.mid(2, 5), t.mid(7, 4));
}

QString TPF_Validacao::PISSetMask(const QString &pPIS)
{
    const QString d = TPF_String::GetNumber(pPIS);
    if (d.size() == 11)
        return QLatin1Char('0') + d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 5) + QLatin1Char('.') + d.mid(8, 2)
               + QLatin1Char('/') + d.mid(10, 1);
    return d.mid(0, 4) + QLatin1Char('.') + d.mid(4, 5) + QLatin1Char('.') + d.mid(9, 2) + QLatin1Char('/')
           + d.mid(11, 1);
}

// ---------------------------------------------------------- small validators

bool TPF_Validacao::UFValido(const QString &pUF)
{
    static const QStringList ufs = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
        QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
        QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO"), QStringLiteral("EX")};
    return pUF.size() == 2 && ufs.contains(pUF);
}

bool TPF_Validacao::IPValido(const QString &pIP)
{
    QStringList partes;
    QString resto = pIP;
    for (int i = 0; i < 3; ++i) {
        const qsizetype p = resto.indexOf(QLatin1Char('.'));
        if (p < 0) {
            partes.append(resto);
            resto.clear();
            continue;
        }
        QString parte = resto.left(p);
        while (parte.endsWith(QLatin1Char(' ')))
            parte.chop(1);
        partes.append(parte);
        resto = resto.mid(p + 1);
    }
    partes.append(resto);
    bool valido = true;
    for (const QString &parte : partes) {
        const int v = valStrToInt(parte);
        valido = valido && v >= 0 && v <= 255;
    }
    return valido;
}

bool TPF_Validacao::HoraValida(const QString &pHora)
{
    const QString t = pHora.trimmed();
    if (t == QLatin1String(":"))
        return false;
    static const char *const formatosHora[] = {"H:m", "H:m:s", "H:m:s.z"};
    static const char *const formatosData[] = {"d/M/yyyy", "d/M/yy"};
    for (const char *f : formatosHora)
        if (QTime::fromString(t, QLatin1String(f)).isValid())
            return true;
    for (const char *fd : formatosData) {
        if (QDate::fromString(t, QLatin1String(fd)).isValid())
            return true;
        for (const char *fh : formatosHora) {
            const QString formato = QLatin1String(fd) + QLatin1Char(' ') + QLatin1String(fh);
            if (QDateTime::fromString(t, formato).isValid())
                return true;
        }
    }
    throw TExceptionValidacao(QStringLiteral("Digite a Hora corretamente, ex: 12:32"));
}

QString TPF_Validacao::ConverteValorInicial(const QString &pValue, const TValorInicialContexto &pContexto)
{
    QString result = pValue;
    if (TPF_String::StrInStr(QStringLiteral("[EMPRESA]"), pValue))
        result = QString::number(pContexto.EmpresaId);
    if (TPF_String::StrInStr(QStringLiteral("[USUARIO]"), pValue))
        result = QString::number(pContexto.UsuarioId);
    if (TPF_String::StrInStr(QStringLiteral("[VENDEDOR]"), pValue))
        result = pContexto.Funcionario;
    if (TPF_String::StrInStr(QStringLiteral("[CLIENTE]"), pValue))
        result = QString::number(pContexto.ClienteId);
    if (TPF_String::StrInStr(QStringLiteral("[DATA]"), pValue)) {
        QDate data = pContexto.Hoje;
        const qsizetype mais = pValue.indexOf(QLatin1Char('+'));
        const qsizetype menos = pValue.indexOf(QLatin1Char('-'));
        if (mais >= 0)
            data = data.addDays(valStrToInt(pValue.mid(mais + 1).trimmed()));
        else if (menos >= 0)
            data = data.addDays(-valStrToInt(pValue.mid(menos + 1).trimmed()));
        result = data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return result;
}

bool TPF_Validacao::HomologacaoOnly()
{
    return TDadosGerais::Instance()->HomologacaoOnly;
}

QString TPF_Validacao::ConverteValorInicial(const QString &pValue, int pEmpresaId, int pClienteId)
{
    TValorInicialContexto ctx;
    ctx.EmpresaId = pEmpresaId;
    ctx.ClienteId = pClienteId;
    ctx.Hoje = QDate::currentDate();
    if (const TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual()) {
        ctx.UsuarioId = u->ID;
        ctx.Funcionario = u->Funcionario.isNull() ? QString() : u->Funcionario.toString();
    }
    return ConverteValorInicial(pValue, ctx);
}

QString TPF_Validacao::ConverteValorInicial(const QString &pValue)
{
    const TSysCfgGeralDefault *padrao = GSysCfg()->Geral()->CfgDefault();
    return ConverteValorInicial(pValue, padrao->EmpresaId, padrao->ClienteId);
}
