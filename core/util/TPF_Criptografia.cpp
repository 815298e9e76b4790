#include "core/util/TPF_Criptografia.h"

#include "core/types/Exceptions.h"
#include "core/util/TPF_String.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <openssl/evp.h>

#include <memory>

namespace {

// The scrambling constant every reader and writer of scrambled columns shares.
constexpr unsigned char kScrambleK = 0xA7;
// Entry d stands for the decimal digit d.
const QString kDigitTable = QStringLiteral("K7PZ3MXA9R");

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx newCtx()
{
    return CipherCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

[[noreturn]] void cryptoFailure()
{
    throw TExceptionErroInterno(QStringLiteral("Falha na biblioteca de criptografia!"));
}

// One block through AES-256 in ECB mode (no padding).
QByteArray aesBlock(const QByteArray &key32, const QByteArray &block, bool encrypt)
{
    CipherCtx ctx = newCtx();
    QByteArray out(32, '\0');
    int len1 = 0, len2 = 0;
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr,
                                  reinterpret_cast<const unsigned char *>(key32.constData()), nullptr,
                                  encrypt ? 1 : 0) != 1)
        cryptoFailure();
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len1,
                         reinterpret_cast<const unsigned char *>(block.constData()), 16) != 1
        || EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + len1, &len2) != 1)
        cryptoFailure();
    out.resize(len1 + len2);
    return out;
}

// AES-256-CBC over whole blocks, no padding.
QByteArray aesCbc(const QByteArray &key32, const QByteArray &iv16, const QByteArray &data, bool encrypt)
{
    if (data.isEmpty())
        return QByteArray();
    CipherCtx ctx = newCtx();
    QByteArray out(data.size() + 32, '\0');
    int len1 = 0, len2 = 0;
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char *>(key32.constData()),
                                  reinterpret_cast<const unsigned char *>(iv16.constData()), encrypt ? 1 : 0) != 1)
        cryptoFailure();
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len1,
                         reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + len1, &len2) != 1)
        cryptoFailure();
    out.resize(len1 + len2);
    return out;
}

QByteArray key32From(const QByteArray &key)
{
    QByteArray k = key.left(32);
    if (k.size() < 32)
        k.append(QByteArray(32 - k.size(), '\0'));
    return k;
}

QByteArray xorBytes(const QByteArray &a, const QByteArray &b)
{
    QByteArray r(a.size(), '\0');
    for (int i = 0; i < a.size(); ++i)
        r[i] = char(a[i] ^ b[i]);
    return r;
}

QString hex(const QByteArray &digest, bool upper)
{
    const QString h = QString::fromLatin1(digest.toHex());
    return upper ? h.toUpper() : h;
}

QString randomFrom(const QString &alphabet, int size, QRandomGenerator *rng)
{
    QString r;
    r.reserve(size);
    for (int i = 0; i < size; ++i)
        r += alphabet.at(int(rng->bounded(quint32(alphabet.size()))));
    return r;
}

QString alphabetOf(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    case 2: return QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 3: return QStringLiteral("1234567890abcdefghijklmnopqrstuvwxyz");
    case 4: return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    case 5: return QStringLiteral("1234567890");
    case 6: return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 7: return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    default: return QString();
    }
}

} // namespace

QByteArray TPF_Criptografia::ParaAnsi(const QString &pStr)
{
    QStringEncoder enc("windows-1252");
    return enc.isValid() ? QByteArray(enc(pStr)) : pStr.toLatin1();
}

QString TPF_Criptografia::DeAnsi(const QByteArray &pStr)
{
    QStringDecoder dec("windows-1252");
    return dec.isValid() ? QString(dec(pStr)) : QString::fromLatin1(pStr);
}

QString TPF_Criptografia::CriptografarSha1(const QString &pValue)
{
    return hex(QCryptographicHash::hash(pValue.toUtf8(), QCryptographicHash::Sha1), false);
}

QString TPF_Criptografia::CriptografarSenha(const QString &pPass, const QString &pSalt)
{
    const QString h1 = CriptografarSha1(pPass);
    const QString h2 = CriptografarSha1(pSalt + h1);
    return CriptografarSha1(pSalt + h2);
}

QString TPF_Criptografia::GerarNovoID()
{
    QRandomGenerator *rng = QRandomGenerator::global();
    const QDateTime now = QDateTime::currentDateTime();
    const int parts[] = {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute(), now.time().second(), now.time().msec()};
    QString text;
    for (int p : parts)
        text += QStringLiteral("%1").arg(p + int(rng->bounded(100)), 2, 16, QLatin1Char('0')).toUpper();
    return text.left(9);
}

QString TPF_Criptografia::GerarSalt()
{
    // A salt must not be guessable from the clock: it comes from the system's
    // cryptographic source, in the stored shape (9 lower-case hex digits).
    return randomFrom(QStringLiteral("0123456789abcdef"), 9, QRandomGenerator::system());
}

QString TPF_Criptografia::CriptografarMD5(const QString &Str)
{
    QByteArray ascii;
    ascii.reserve(Str.size());
    for (QChar c : Str)
        ascii += c.unicode() < 128 ? char(c.unicode()) : '?';
    return hex(QCryptographicHash::hash(ascii, QCryptographicHash::Md5), false);
}

QString TPF_Criptografia::GetMD5Arquivo(const QString &pFile)
{
    QFile file(pFile);
    if (!file.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                        .arg(pFile, file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível ler o arquivo \"%1\"!").arg(pFile));
    return hex(hash.result(), true);
}

QByteArray TPF_Criptografia::Criptografar(const QByteArray &pStr)
{
    QByteArray r = pStr;
    for (char &c : r)
        c = char((kScrambleK - static_cast<unsigned char>(c)) & 0xFF);
    return r;
}

QByteArray TPF_Criptografia::DesCriptografar(const QByteArray &pStr)
{
    return Criptografar(pStr);
}

QString TPF_Criptografia::Criptografar(const QString &pStr)
{
    return DeAnsi(Criptografar(ParaAnsi(pStr)));
}

QString TPF_Criptografia::DesCriptografar(const QString &pStr)
{
    return DeAnsi(DesCriptografar(ParaAnsi(pStr)));
}

QByteArray TPF_Criptografia::CriptografarAES(const QByteArray &pStr, const QByteArray &Key)
{
    const QByteArray key = QCryptographicHash::hash(Key, QCryptographicHash::Sha256);
    const QByteArray iv = aesBlock(key, QByteArray(16, '\0'), true);
    const int whole = int(pStr.size() / 16) * 16;
    QByteArray cipher = aesCbc(key, iv, pStr.left(whole), true);
    if (whole < pStr.size()) {
        const QByteArray chain = whole > 0 ? cipher.right(16) : iv;
        const QByteArray pad = aesBlock(key, chain, true);
        const QByteArray tail = pStr.mid(whole);
        cipher += xorBytes(tail, pad.left(tail.size()));
    }
    return cipher.toBase64();
}

QByteArray TPF_Criptografia::DesCriptografarAES(const QByteArray &pStr, const QByteArray &Key)
{
    const QByteArray cipher = QByteArray::fromBase64(pStr);
    const QByteArray key = QCryptographicHash::hash(Key, QCryptographicHash::Sha256);
    const QByteArray iv = aesBlock(key, QByteArray(16, '\0'), true);
    const int whole = int(cipher.size() / 16) * 16;
    QByteArray plain = aesCbc(key, iv, cipher.left(whole), false);
    if (whole < cipher.size()) {
        const QByteArray chain = whole > 0 ? cipher.mid(whole - 16, 16) : iv;
        const QByteArray pad = aesBlock(key, chain, true);
        const QByteArray tail = cipher.mid(whole);
        plain += xorBytes(tail, pad.left(tail.size()));
    }
    return plain;
}

QString TPF_Criptografia::CriptografarAES(const QString &pStr, const QString &Key)
{
    return QString::fromLatin1(CriptografarAES(ParaAnsi(pStr), ParaAnsi(Key)));
}

QString TPF_Criptografia::DesCriptografarAES(const QString &pStr, const QString &Key)
{
    return DeAnsi(DesCriptografarAES(ParaAnsi(pStr), ParaAnsi(Key)));
}

QByteArray TPF_Criptografia::CriptografarAES256(const QByteArray &pStr, const QByteArray &pKey)
{
    // The initial vector keeps its stored shape (16 letters and digits) but
    // comes from the system's cryptographic source.
    const QByteArray iv = randomFrom(alphabetOf(1), 16, QRandomGenerator::system()).toLatin1();
    const int n = 16 - int(pStr.size() % 16);
    QByteArray padded = pStr;
    padded.append(QByteArray(n, char(n)));
    const QByteArray cipher = aesCbc(key32From(pKey), iv, padded, true);
    const QByteArray c = cipher.toBase64();
    return (c + "::" + iv).toBase64().trimmed();
}

QByteArray TPF_Criptografia::DescriptografarAES256(const QByteArray &pStr, const QByteArray &pKey)
{
    const QByteArray whole = QByteArray::fromBase64(pStr);
    const int sep = int(whole.indexOf("::"));
    if (sep < 0)
        return QByteArray();
    const QByteArray iv = whole.mid(sep + 2, 16);
    if (iv.size() < 16)
        throw EExceptionValidation(QStringLiteral("Texto criptografado inválido!"));
    const QByteArray cipher = QByteArray::fromBase64(whole.left(sep));
    if (cipher.isEmpty() || cipher.size() % 16 != 0)
        throw EExceptionValidation(QStringLiteral("Texto criptografado inválido!"));
    QByteArray plain = aesCbc(key32From(pKey), iv, cipher, false);
    // Exactly the padding goes; blanks of the text itself stay.
    const int n = static_cast<unsigned char>(plain.back());
    bool valid = n >= 1 && n <= 16 && n <= plain.size();
    for (int i = 0; valid && i < n; ++i)
        valid = static_cast<unsigned char>(plain.at(plain.size() - 1 - i)) == n;
    if (!valid)
        throw EExceptionValidation(QStringLiteral("Não foi possível descriptografar o texto: chave inválida ou texto danificado!"));
    plain.chop(n);
    return plain;
}

QString TPF_Criptografia::CriptografarAES256(const QString &pStr, const QString &pKey)
{
    return QString::fromLatin1(CriptografarAES256(ParaAnsi(pStr), ParaAnsi(pKey)));
}

QString TPF_Criptografia::DescriptografarAES256(const QString &pStr, const QString &pKey)
{
    return DeAnsi(DescriptografarAES256(ParaAnsi(pStr), ParaAnsi(pKey)));
}

QString TPF_Criptografia::DescriptografarAES256Silencioso(const QString &pStr, const QString &pKey)
{
    try {
        return DescriptografarAES256(pStr, pKey);
    } catch (...) {
        return QString();
    }
}

QString TPF_Criptografia::CriptografarNumeroSimples(const QString &pStr)
{
    QString r;
    for (QChar d : TPF_String::GetNumber(pStr))
        r += kDigitTable.at(d.unicode() - u'0');
    return r;
}

QString TPF_Criptografia::DesCriptografarNumeroSimples(const QString &pStr)
{
    QString r;
    for (QChar c : pStr)
        r += QString::number(kDigitTable.indexOf(c));
    return r;
}

QString TPF_Criptografia::GetRandomPassword(int Size, int Tipo)
{
    const QString alphabet = alphabetOf(Tipo);
    if (alphabet.isEmpty() || Size <= 0)
        return QString();
    return randomFrom(alphabet, Size, QRandomGenerator::system());
}
