#pragma once
// Edit masks in the screens' notation ("99/99/9999;1; ", "!(99) 999999999;1; ",
// "99:99"): the mask, whether literals are kept in the text, and the blank
// character, separated by ";". Translated to a QLineEdit input mask, and the
// text the screens read back built the way they compare it: with literals
// kept, every position (blanks included); without, only what was typed.
//
// Mask characters: 0 required digit, 9 optional digit, # optional digit or
// sign, L/l letter (required/optional), A/a letter or digit, C/c any
// character, > upper case, < lower case, <> case as typed, \ the next
// character is literal, ! blanks kept at the start. Anything else is literal.
// Without a blank field the blank is a space, so an empty date reads "  /  /    ".

#include <QList>
#include <QString>

class TMascaraEdicao
{
public:
    TMascaraEdicao() = default;
    explicit TMascaraEdicao(const QString &pMascara);

    bool Vazia() const { return FMascaraQt.isEmpty(); }
    const QString &Mascara() const { return FMascara; }
    // The input mask for QLineEdit::setInputMask ("" for no mask).
    const QString &MascaraQt() const { return FMascaraQt; }
    bool SalvaLiterais() const { return FSalvaLiterais; }
    QChar Branco() const { return FBranco; }
    int Posicoes() const { return int(FLiteral.size()); }
    bool Literal(int pPosicao) const { return FLiteral.value(pPosicao, true); }

    // The text of a masked edit from what QLineEdit displays.
    QString Texto(const QString &pTextoExibido) const;
    // The text of an empty edit.
    QString TextoVazio() const;

private:
    QString FMascara;
    QString FMascaraQt;
    bool FSalvaLiterais = true;
    QChar FBranco = u' ';
    QList<bool> FLiteral;
    QString FLiterais; // the literal at each literal position, a blank elsewhere
};
