#include "ui/dialogs/TExtratorZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {

struct FecharZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FecharArquivo
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// The entry's path inside pBase, or empty when it would leave it.
QString destinoSeguro(const QDir &pBase, const QString &pNome)
{
    if (pNome.isEmpty() || QDir::isAbsolutePath(pNome) || pNome.contains(u'\\') || pNome.contains(u':'))
        return {};
    const QString limpo = QDir::cleanPath(pNome);
    if (limpo == u".." || limpo.startsWith(QStringLiteral("../")))
        return {};
    return pBase.absoluteFilePath(limpo);
}

} // namespace

bool TExtratorZip::Extrair(const QString &pArquivoZip, const QString &pPastaDestino, const TDecisao &pSobrescrever,
                           QStringList *pGravados)
{
    int erro = 0;
    std::unique_ptr<zip_t, FecharZip> zip(zip_open(QFile::encodeName(pArquivoZip).constData(), ZIP_RDONLY, &erro));
    if (!zip)
        return false;
    QDir().mkpath(pPastaDestino);
    const QDir base(pPastaDestino);
    const zip_int64_t total = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return false;
        const QString nome = QString::fromUtf8(st.name);
        const QString destino = destinoSeguro(base, nome);
        if (destino.isEmpty())
            continue;
        if (nome.endsWith(u'/')) {
            QDir().mkpath(destino);
            continue;
        }
        QDir().mkpath(QFileInfo(destino).absolutePath());
        if (QFileInfo::exists(destino) && !(pSobrescrever && pSobrescrever(destino)))
            continue;
        std::unique_ptr<zip_file_t, FecharArquivo> entrada(zip_fopen_index(zip.get(), zip_uint64_t(i), 0));
        if (!entrada)
            return false;
        QFile saida(destino);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        char buffer[64 * 1024];
        zip_int64_t lidos;
        while ((lidos = zip_fread(entrada.get(), buffer, sizeof buffer)) > 0)
            if (saida.write(buffer, lidos) != lidos)
                break;
        saida.close();
        if (lidos < 0) {
            saida.remove();
            return false;
        }
        if (pGravados)
            *pGravados << destino;
    }
    return true;
}
