#include "core/types/FalhaArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString CausaFalhaArquivo(int pErrno)
{
    switch (pErrno) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permissão negada");
    case ENOSPC:
        return QStringLiteral("disco cheio");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("cota de disco esgotada");
#endif
    case EROFS:
        return QStringLiteral("sistema de arquivos somente leitura");
    case ENOTDIR:
        return QStringLiteral("parte do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um arquivo");
    case ENOENT:
        return QStringLiteral("não existe");
    case ENAMETOOLONG:
        return QStringLiteral("nome longo demais");
    case EIO:
        return QStringLiteral("erro de entrada e saída do disco");
    default:
        return QStringLiteral("erro do sistema %1 (%2)").arg(pErrno).arg(QString::fromLocal8Bit(std::strerror(pErrno)));
    }
}

QString FalhaPastaGravavel(const QString &pPasta)
{
    const QString pasta = QDir::cleanPath(QFileInfo(pPasta).absoluteFilePath());
    // The missing levels, outermost first, each made with its own error.
    QStringList faltam;
    QString atual = pasta;
    while (!QFileInfo::exists(atual)) {
        faltam.prepend(atual);
        const QString pai = QFileInfo(atual).path();
        if (pai == atual)
            break;
        atual = pai;
    }
    if (QFileInfo::exists(atual) && !QFileInfo(atual).isDir())
        return QStringLiteral("\"%1\" não é uma pasta").arg(atual);
    for (const QString &nivel : faltam)
        if (::mkdir(QFile::encodeName(nivel).constData(), 0777) != 0 && errno != EEXIST)
            return CausaFalhaArquivo(errno);

    // A probe file says more than the permission bits (ACLs, read-only mounts).
    const QByteArray sonda = QFile::encodeName(pasta + QStringLiteral("/.gravavel-%1").arg(::getpid()));
    const int fd = ::open(sonda.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return CausaFalhaArquivo(errno);
    ::close(fd);
    ::unlink(sonda.constData());
    return QString();
}

QString FalhaArquivoLegivel(const QString &pArquivo)
{
    const int fd = ::open(QFile::encodeName(pArquivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return CausaFalhaArquivo(errno);
    ::close(fd);
    return QString();
}
