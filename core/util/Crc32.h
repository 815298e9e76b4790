#pragma once
// CRC-32 (the zip/PNG checksum) of bytes and 8-bit texts. Support staff read
// module codes built from it, so the values must stay the standard ones.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void Crc32Inicializar();
quint32 Crc32Atualizar(quint32 pCrc, const char *pData, qsizetype pCount);
void Crc32Inicio(quint32 &pCrc);
quint32 Crc32Buffer(const char *pData, qsizetype pCount);
quint32 Crc32String(const QByteArray &pText);

// The code shown beside a permission or report module: the name upper-cased,
// in the system's 8-bit code page, as 8 upper-case hexadecimal digits.
QString Crc32CodigoModulo(const QString &pNomeModulo);
