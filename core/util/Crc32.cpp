#include "core/util/Crc32.h"

#include <QStringEncoder>
#include <array>
#include <atomic>

namespace {

std::array<quint32, 256> gCrc32Tabela;
std::atomic<bool> gCrc32TabelaPronta{false};

} // namespace

void Crc32Inicializar()
{
    // Two threads building it at once write the same values; the flag is only
    // set after the table is complete.
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : (c >> 1);
        gCrc32Tabela[i] = c;
    }
    gCrc32TabelaPronta.store(true, std::memory_order_release);
}

quint32 Crc32Atualizar(quint32 pCrc, const char *pData, qsizetype pCount)
{
    if (!gCrc32TabelaPronta.load(std::memory_order_acquire))
        Crc32Inicializar();
    const auto *p = reinterpret_cast<const unsigned char *>(pData);
    for (qsizetype i = 0; i < pCount; ++i)
        pCrc = (pCrc >> 8) ^ gCrc32Tabela[(pCrc ^ p[i]) & 0xFFu];
    return pCrc;
}

void Crc32Inicio(quint32 &pCrc)
{
    pCrc = 0xFFFFFFFFu;
}

quint32 Crc32Buffer(const char *pData, qsizetype pCount)
{
    quint32 crc;
    Crc32Inicio(crc);
    crc = Crc32Atualizar(crc, pData, pCount);
    return ~crc;
}

quint32 Crc32String(const QByteArray &pText)
{
    return Crc32Buffer(pText.constData(), pText.size());
}

QString Crc32CodigoModulo(const QString &pNomeModulo)
{
    QStringEncoder enc("windows-1252");
    const QByteArray bytes = enc.encode(pNomeModulo.toUpper());
    return QStringLiteral("%1").arg(Crc32String(bytes), 8, 16, QLatin1Char('0')).toUpper();
}
