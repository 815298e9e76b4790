#pragma once
// Small operations on fields and parameters that business code of every area
// uses: date and time parts, 64-bit reads, saving a field to a file or stream
// and loading a parameter's blob from one.

#include "platform/dataset/TFieldType.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

#include <functional>

class QIODevice;
class TField;
class TFbParam;

class TFieldHelper
{
public:
    // The date part of AsDateTime.
    static QDate AsDataSemHora(const TField &field);
    // The time part of AsDateTime.
    static QTime AsHoraSemData(const TField &field);
    static qint64 AsInteiro64(const TField &field);
    // Focuses the field's control when the field exists and is visible; the
    // widget layer installs how (the data layer knows no widgets).
    static void FocaSeVisivel(TField *field);
    static void SetFocadorDeCampo(std::function<void(TField &)> focador);
    // Creates (or replaces) the file and writes SalvaEmStream into it; raises
    // TExceptionValidacao when the file cannot be written.
    static void SalvaEmArquivo(const TField &field, const QString &fileName);
    // A binary blob writes its bytes, an 8-bit memo its Windows-1252 bytes;
    // any other field the characters of AsString as UTF-16 little-endian
    // code units, without byte-order mark; nothing for an empty text.
    static void SalvaEmStream(const TField &field, QIODevice &stream);
};

class TFDParamHelper
{
public:
    static void SetDataSemHora(TFbParam &param, const QDateTime &value);
    static void SetValor(TFbParam &param, const QVariant &value);
    static void CarregaArquivoBlob(TFbParam &param, const QString &fileName);
    // Raises TExceptionValidacao when the file cannot be read.
    static void CarregaArquivo(TFbParam &param, const QString &fileName, TFieldType blobType);
    // The bytes from the stream's position to its end; the parameter's type
    // becomes blobType (empty blob data when there are none).
    static void CarregaStream(TFbParam &param, QIODevice &stream, TFieldType blobType);
};
