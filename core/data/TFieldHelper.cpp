#include "core/data/TFieldHelper.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFbParams.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringEncoder>

namespace {

QMutex gFieldHelperFocadorMutex;
std::function<void(TField &)> gFieldHelperFocador;

} // namespace

QDate TFieldHelper::AsDataSemHora(const TField &field)
{
    return field.AsDateTime().date();
}

QTime TFieldHelper::AsHoraSemData(const TField &field)
{
    return field.AsDateTime().time();
}

qint64 TFieldHelper::AsInteiro64(const TField &field)
{
    return field.AsLargeInt();
}

void TFieldHelper::SetFocadorDeCampo(std::function<void(TField &)> focador)
{
    QMutexLocker lock(&gFieldHelperFocadorMutex);
    gFieldHelperFocador = std::move(focador);
}

void TFieldHelper::FocaSeVisivel(TField *field)
{
    if (!field || !field->Visible())
        return;
    std::function<void(TField &)> focador;
    {
        QMutexLocker lock(&gFieldHelperFocadorMutex);
        focador = gFieldHelperFocador;
    }
    if (focador)
        focador(*field);
}

void TFieldHelper::SalvaEmStream(const TField &field, QIODevice &stream)
{
    if (IsBinaryType(field.DataType())) {
        stream.write(field.AsBytes());
        return;
    }
    if (field.DataType() == TFieldType::ftMemo) {
        // An 8-bit memo holds the system's text in Windows-1252.
        QStringEncoder encoder("windows-1252");
        stream.write(encoder(field.AsString()));
        return;
    }
    const QString text = field.AsString();
    if (text.isEmpty())
        return;
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    stream.write(bytes);
}

void TFieldHelper::SalvaEmArquivo(const TField &field, const QString &fileName)
{
    // Written whole or not at all: a failure leaves any older file untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(fileName, file.errorString()));
    SalvaEmStream(field, file);
    if (!file.commit())
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
}

void TFDParamHelper::SetDataSemHora(TFbParam &param, const QDateTime &value)
{
    param.SetValue(QDateTime(value.date(), QTime(0, 0)));
}

void TFDParamHelper::SetValor(TFbParam &param, const QVariant &value)
{
    param.SetValue(value);
}

void TFDParamHelper::CarregaArquivoBlob(TFbParam &param, const QString &fileName)
{
    CarregaArquivo(param, fileName, TFieldType::ftBlob);
}

void TFDParamHelper::CarregaArquivo(TFbParam &param, const QString &fileName, TFieldType blobType)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(fileName, file.errorString()));
    CarregaStream(param, file, blobType);
}

void TFDParamHelper::CarregaStream(TFbParam &param, QIODevice &stream, TFieldType blobType)
{
    const QByteArray bytes = stream.readAll();
    param.SetDataType(blobType);
    // Raw bytes, even empty: an empty blob is not a null.
    param.SetValue(bytes.isNull() ? QByteArray("") : bytes);
}
