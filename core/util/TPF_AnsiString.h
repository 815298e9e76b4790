#pragma once
// The text helpers over 8-bit texts (one byte per character, Windows-1252),
// for fixed-layout records and device files that must stay single-byte.

#include "core/types/ArrayTypes.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

enum class TAlinhamento : int;
enum class TLeftRight : int;

class TPF_AnsiString
{
public:
    TPF_AnsiString() = delete;

    static QByteArray GetNumber(const QByteArray &pStr);
    static QByteArray DropCharacter(const QList<char> &pCharacter, const QByteArray &pAnsiString);
    static QByteArray ChangeCharacter(char pOldChar, char pNewChar, const QByteArray &pAnsiString);
    static QByteArray AddCharacter(char pCharacter, const QByteArray &pAnsiString, int pSize, TLeftRight pPosition);
    static QByteArray Alinhar(int pTam, char pCharacter, const QByteArray &pStr, TAlinhamento pAlign);
    static QByteArray DecimalCharacterToDot(const QByteArray &pNro);
    static QByteArray DecimalCharacterToDot(double pNro);
    static QByteArray SemAcento(const QByteArray &str);
    static QByteArray RetornaSeqNumero(const TArrayOfInteger &pArray);
    static QByteArray RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim);
    static QByteArray RetornaSeqNumero(const QStringList *pList);
    static QByteArray ArrayOfStrToStr(const QList<QByteArray> &pStr, char pQuebraLinha);
    static bool StrIn(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings, bool pTodos = false);
    static int StrLin(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings);
    static bool StrInStr(const QByteArray &pAnsiStringIn, const QByteArray &pAnsiString);
    static QByteArray PathComDelimitador(const QByteArray &pValue);
};
