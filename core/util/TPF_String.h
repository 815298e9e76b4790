#pragma once
// Text helpers used all over the system: digits of punctuated numbers, accent
// removal, fixed-width padding, IN-list building, splitting and joining.
// Character positions are 1-based, as stored layouts and callers count them.

#include "core/types/ArrayTypes.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class QByteArray;
class QVariant;
enum class TAlinhamento : int;

// Which side of a text AddCharacter fills.
enum class TLeftRight : int
{
    taLeftJustify = 0,  // fill on the left
    taRightJustify = 1, // fill on the right
};

class TPF_String
{
public:
    TPF_String() = delete;

    // Digits, letters and characters
    static QString GetNumber(const QString &pStr);
    static QString GetNumbersAndLetters(const QString &pStr);
    static QString DropCharacter(const QList<QChar> &pCharacter, const QString &pString);
    static QString ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString);
    static QString ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString);
    static QString DecimalCharacterToDot(const QString &pNro);
    static QString DecimalCharacterToDot(double pNro);
    static QString SemAcento(const QString &str);
    static QString SemCaracteresEspeciais(const QString &pStr);
    static QString SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar);
    // Works on 8-bit text: blanks out what would break a hand-built JSON value.
    static QByteArray TrataStringToJason(const QByteArray &pString);
    static QChar RandomLetter();

    // Padding and alignment
    static QString AddCharacter(QChar pCharacter, const QString &pString, int pSize, TLeftRight pPosition);
    static QString Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign);
    static QString Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign);

    // Lists and IN clauses
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray);
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim);
    static QString RetornaSeqNumero(const QStringList *pList);
    static QString RetornaSeq(const TArrayOfString &pArray);
    static QString GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis);
    static QString ArrayOfStrToStr(const TArrayOfString &pStr, QChar pQuebraLinha);
    static TArrayOfString GetArrayOfStr(const QString &pStr, QChar pSeparatorChar);
    // Raises EExceptionValidation for an item that is not an integer.
    static TArrayOfInteger StrToArray(const QString &pString, QChar pDelimiter);
    static TArrayOfString StrToArrayStr(const QString &pString, QChar pDelimiter);
    static QStringList StrToStrlist(const QString &pStr, QChar pQuebraLinha);

    // Searching and testing
    // Exact comparison against an array of texts.
    static bool StrIn(const QString &pString, const TArrayOfString &pStrings, bool pTodos = false);
    // A string list (passed as the list object) compares ignoring ASCII case.
    static bool StrIn(const QString &pString, const QStringList *pStrings, bool pTodos = false);
    static int StrLin(const QString &pString, const TArrayOfString &pStrings);
    static bool StrInStr(const QString &pStringIn, const QString &pString);
    static int LastPos(const QString &ASubstr, const QString &AStr);

    // Files and variants
    // Appends one line to a text file, creating its folders: only the new
    // line is written, in the encoding of the file's byte-order mark (eight-bit
    // Windows-1252 without one), after a line break when the last line was
    // left open. Raises EExceptionValidation for a file name without a folder
    // part; false when the file cannot be written.
    static bool SaveToFile(const QString &pFileName, const QString &pConteudo);
    static QString PathComDelimitador(const QString &pValue);
    static QString VariantToStr(const QVariant &pVariant, const QString &pPadrao = QString());
};
