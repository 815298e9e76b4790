#pragma once
// Password hashes and salts, the reversible scrambling of stored secrets, the
// two AES text forms of stored passwords, and MD5 fingerprints.
//
// The original worked on 8-bit texts; here texts cross as Windows-1252 bytes
// (the code page of the installations), so stored values stay readable. The
// QByteArray forms are byte-exact.

#include <QByteArray>
#include <QString>

class TPF_Criptografia
{
public:
    TPF_Criptografia() = delete;

    // SHA1(salt + SHA1(salt + SHA1(pass))) in lower-case hex.
    static QString CriptografarSenha(const QString &pPass, const QString &pSalt);
    // 9 lower-case hex digits from the system's cryptographic random source.
    static QString GerarSalt();
    // 9 upper-case hex digits from the clock and random additions.
    static QString GerarNovoID();
    static QString CriptografarSha1(const QString &pValue);
    static QString CriptografarMD5(const QString &Str);
    // Raises TExceptionErroInterno when the file cannot be read.
    static QString GetMD5Arquivo(const QString &pFile);

    static QByteArray Criptografar(const QByteArray &pStr);
    static QByteArray DesCriptografar(const QByteArray &pStr);
    static QString Criptografar(const QString &pStr);
    static QString DesCriptografar(const QString &pStr);

    static QString CriptografarAES(const QString &pStr, const QString &Key);
    static QString DesCriptografarAES(const QString &pStr, const QString &Key);
    static QByteArray CriptografarAES(const QByteArray &pStr, const QByteArray &Key);
    static QByteArray DesCriptografarAES(const QByteArray &pStr, const QByteArray &Key);

    static QString CriptografarAES256(const QString &pStr, const QString &pKey);
    // Raises EExceptionValidation when the padding is not valid (wrong key or
    // damaged text). A text without "::" gives an empty text.
    static QString DescriptografarAES256(const QString &pStr, const QString &pKey);
    static QString DescriptografarAES256Silencioso(const QString &pStr, const QString &pKey);
    static QByteArray CriptografarAES256(const QByteArray &pStr, const QByteArray &pKey);
    static QByteArray DescriptografarAES256(const QByteArray &pStr, const QByteArray &pKey);

    static QString CriptografarNumeroSimples(const QString &pStr);
    static QString DesCriptografarNumeroSimples(const QString &pStr);
    static QString GetRandomPassword(int Size, int Tipo);

    // Windows-1252 conversions of the 8-bit texts.
    static QByteArray ParaAnsi(const QString &pStr);
    static QString DeAnsi(const QByteArray &pStr);
};
