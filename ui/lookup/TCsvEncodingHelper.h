#pragma once
// Prepares a CSV file chosen by the user for the importers (price-table
// update, product update, inventory import), which read one form only:
// UTF-8 with a byte-order mark, CR LF line ends, fields separated by ";",
// no quotes. The input's encoding (UTF-8, UTF-16 by its mark, Windows-1252
// or ISO-8859-1 by score) and separator (";", ",", "|" or tab) are
// detected; the header must name the importer's columns and every data line
// must have as many fields as the header.
//
// A quoted value is kept whole: a separator inside quotes is part of the
// value. A value that would still hold a ";" or a line break cannot be
// written unquoted without moving the columns after it, so its line is
// rejected rather than shifted. Widget-free; any thread.

#include <QString>
#include <QStringList>

class TCsvEncodingHelper
{
public:
    TCsvEncodingHelper() = delete;

    // Writes the normalised copy beside AFileName ("precos.csv" gives
    // "precos.processado.csv"; a name without extension gets the suffix
    // appended), replacing any file of that name, and returns its path.
    // Rejections raise TExceptionValidacao "Arquivo CSV inválido:" + CR +
    // the reason; the copy then holds the lines before the rejected one. A
    // file that cannot be read or written raises Exception with the
    // system's file error.
    static QString ProcessFile(const QString &AFileName, const QStringList &ExpectedFields);

    static QString NomeProcessado(const QString &AFileName);

    // The encodings the detection tells apart.
    enum class Codificacao
    {
        Utf8,
        Utf16LE,
        Utf16BE,
        Windows1252,
        Iso88591,
    };
    // From the first 4096 bytes of a file (or fewer).
    static Codificacao DetectarCodificacao(const QByteArray &pInicio);
    // The separator of a raw header line: the most frequent of ";", ",",
    // "|" and tab, the earlier of them on a tie.
    static QChar DetectarSeparador(const QString &pLinha);
};
