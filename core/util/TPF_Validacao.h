#pragma once
// Validation and display masks of Brazilian identification numbers, GTIN
// barcode checks and the small validators of the registry screens. Numbers
// typed with punctuation are reduced to their digits (or digits and letters,
// for the alphanumeric CNPJ) before they are tested or masked.

#include <QDate>
#include <QString>

class TPF_Validacao
{
public:
    TPF_Validacao() = delete;

    // Tax identifiers
    static bool CNPJ_CPF_Valido(const QString &pCNPJ_CPF);
    static bool CNPJValido(const QString &pCNPJ);
    static bool CPFValido(const QString &pCPF);
    // Exactly 12 characters as given; a 12-character text with a non-digit raises.
    static bool CEIValido(const QString &pCEI);
    // The system's 12-digit PIS form (a leading 0 before the 11-digit number).
    static bool PISValido(const QString &pPIS);
    static bool InscricaoValida(const QString &pInscricao, const QString &pUF);
    // Check digits over a text of digits, weighted from the rightmost digit. A
    // character that is not a decimal digit counts as 0; any length is safe.
    // Two modulus-11 digits, the second over the number and the first; weights
    // 2, 3, 4, ... without restarting (the CPF rule for nine digits).
    static QString Modulo11Dig2(const QString &pNumero);
    // Weights 2 to 9 repeating; 1 when the digit would be 0, 1, 10 or 11 (1 to 9).
    static qint8 GetModulo11(const QString &pNumero);
    // Weights 2, 1, ... with the products not split; 10 - sum mod 10 (1 to 10).
    static qint8 GetModulo10(const QString &pNumero);

    // GTIN barcodes
    static bool Ean(const QString &pCodigo);
    static bool Ean8(const QString &pCodigo);
    static bool Ean12(const QString &pCodigo);
    static bool Ean13(const QString &pCodigo);
    static bool Ean14(const QString &pCodigo);
    static bool Ean18(const QString &pCodigo);
    static bool PrefixoGtinValido(const QString &pCodigoBarra);
    // The GS1 check digit of the data digits (all but the check digit); a
    // non-digit counts as 0, as above.
    static int DigitoGtin(const QString &pDigitosDados);

    // Display masks; those that need a length raise TExceptionValidacao.
    static QString CNPJSetMask(const QString &pCNPJ);
    static QString CNPJSetMaskNoError(const QString &pCNPJ);
    static QString CPFSetMask(const QString &pCPF);
    static QString CNPJ_CPFSetMask(const QString &pCNPJ_CPF);
    static QString CEPSetMask(const QString &pCEP);
    static QString InscrMunSPSetMask(const QString &pInscr);
    static QString IESetMask(const QString &pIE);
    static QString CNAESetMask(const QString &pCNAE);
    static QString FoneSetMask(const QString &pFoneFax);
    static QString setFoneMask(const QString &pFone, bool pPreencheZero);
    static QString PISSetMask(const QString &pPIS);

    // Small validators
    static bool UFValido(const QString &pUF);
    // A part that is not a whole number raises EExceptionValidation.
    static bool IPValido(const QString &pIP);
    // ":" (the empty time mask) is false; a text that is no time raises
    // TExceptionValidacao "Digite a Hora corretamente, ex: 12:32".
    static bool HoraValida(const QString &pHora);
    // The installation works against the tax authorities' test environments only.
    static bool HomologacaoOnly();

    // Default-value tokens typed into configurable default fields.
    struct TValorInicialContexto
    {
        int EmpresaId = 0;     // configured default company
        int ClienteId = 0;     // configured default customer
        int UsuarioId = 0;     // logged-in user
        QString Funcionario;   // employee linked to the user, empty when none
        QDate Hoje;            // today
    };
    // The token expansion itself: "[EMPRESA]", "[USUARIO]", "[VENDEDOR]",
    // "[CLIENTE]", "[DATA]" with an optional "+n" or "-n" days.
    static QString ConverteValorInicial(const QString &pValue, const TValorInicialContexto &pContexto);
    // The same with the logged-in user of the session and today's date; the
    // configured default company and customer come from the caller.
    static QString ConverteValorInicial(const QString &pValue, int pEmpresaId, int pClienteId);
    // The same with the default company and customer of the calling thread's
    // configuration.
    static QString ConverteValorInicial(const QString &pValue);
};
