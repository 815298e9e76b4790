#include "core/util/THPI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace {

std::mutex gHpiMutex;
QString gHpiRaiz;

QString hpiRaiz()
{
    std::lock_guard lock(gHpiMutex);
    return gHpiRaiz;
}

QString hpiLer(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

struct HpiMontagem
{
    QString Dispositivo;  // "major:minor"
    QString Origem;       // e.g. /dev/sda1
};

// The mount that holds the path: the longest mount point that prefixes it.
bool hpiMontagemDe(const QString &caminho, HpiMontagem &out)
{
    QFile f(hpiRaiz() + QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString alvo = QDir::cleanPath(caminho);
    int melhor = -1;
    for (const QByteArray &linhaBytes : f.readAll().split('\n')) {
        const QString linha = QString::fromUtf8(linhaBytes);
        const QStringList campos = linha.split(u' ', Qt::SkipEmptyParts);
        const qsizetype sep = campos.indexOf(QStringLiteral("-"));
        if (campos.size() < 5 || sep < 0 || sep + 2 >= campos.size())
            continue;
        QString ponto = campos.at(4);
        ponto.replace(QStringLiteral("\\040"), QStringLiteral(" "));
        const bool prefixo = ponto == QStringLiteral("/") || alvo == ponto || alvo.startsWith(ponto + u'/');
        if (prefixo && ponto.size() > melhor) {
            melhor = int(ponto.size());
            out.Dispositivo = campos.at(2);
            out.Origem = campos.at(sep + 2);
        }
    }
    return melhor >= 0;
}

// The sysfs folder of the whole disk under a block device "major:minor".
QString hpiPastaDisco(const QString &dispositivo)
{
    const QString raiz = hpiRaiz();
    QString pasta = QFileInfo(raiz + QStringLiteral("/sys/dev/block/") + dispositivo).canonicalFilePath();
    if (pasta.isEmpty())
        return {};
    if (QFileInfo::exists(pasta + QStringLiteral("/partition")))
        pasta = QFileInfo(pasta).path();
    // Only real disks have a device folder (not loop, overlay or memory).
    if (!QFileInfo::exists(pasta + QStringLiteral("/device")))
        return {};
    return pasta;
}

QString hpiSerial(const QString &pasta)
{
    for (const char *arq : {"/device/serial", "/serial"}) {
        const QString s = hpiLer(pasta + QString::fromLatin1(arq));
        if (!s.isEmpty())
            return s;
    }
    // SCSI and SATA disks: the unit serial number page, after its 4-byte header.
    QFile f(pasta + QStringLiteral("/device/vpd_pg80"));
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray pagina = f.readAll();
        if (pagina.size() > 4) {
            const int n = qMin(int(quint8(pagina.at(3))), int(pagina.size()) - 4);
            QByteArray serial = pagina.mid(4, n);
            serial.replace('\0', ' ');
            return QString::fromLatin1(serial).trimmed();
        }
    }
    return {};
}

} // namespace

void SetRaizSistemaHPI(const QString &pRaiz)
{
    std::lock_guard lock(gHpiMutex);
    gHpiRaiz = pRaiz;
}

THPI LerDadosHPI(const QString &pDrive)
{
    THPI hpi;
    HpiMontagem m;
    if (pDrive.trimmed().isEmpty() || !QDir::isAbsolutePath(pDrive) || !hpiMontagemDe(pDrive, m))
        return hpi;
    const QString pasta = hpiPastaDisco(m.Dispositivo);
    if (pasta.isEmpty())
        return hpi;
    const QString nome = QFileInfo(pasta).fileName();

    hpi.Model = hpiLer(pasta + QStringLiteral("/device/model"));
    hpi.Caption = hpi.Model;
    if (nome.startsWith(QStringLiteral("nvme")))
        hpi.InterfaceType = QStringLiteral("SCSI");
    else if (pasta.contains(QStringLiteral("/usb")))
        hpi.InterfaceType = QStringLiteral("USB");
    else if (pasta.contains(QStringLiteral("/ata")))
        hpi.InterfaceType = QStringLiteral("IDE");
    else
        hpi.InterfaceType = QStringLiteral("SCSI");
    hpi.MediaType = hpiLer(pasta + QStringLiteral("/removable")) == QStringLiteral("1")
                        ? QStringLiteral("Removable Media")
                        : QStringLiteral("Fixed hard disk media");
    hpi.PNPDeviceID = pasta.mid(hpiRaiz().size());
    hpi.DeviceID = QStringLiteral("/dev/") + nome;
    const qint64 setores = hpiLer(pasta + QStringLiteral("/size")).toLongLong();
    if (setores > 0) {
        hpi.Size = QString::number(setores * 512);
        hpi.TotalSectors = QString::number(setores);
    }
    int particoes = 0;
    for (const QFileInfo &sub : QDir(pasta).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(sub.filePath() + QStringLiteral("/partition")))
            ++particoes;
    hpi.Partitions = QString::number(particoes);
    hpi.BytesPerSector = hpiLer(pasta + QStringLiteral("/queue/logical_block_size"));
    hpi.FirmwareRevision = hpiLer(pasta + QStringLiteral("/device/firmware_rev"));
    if (hpi.FirmwareRevision.isEmpty())
        hpi.FirmwareRevision = hpiLer(pasta + QStringLiteral("/device/rev"));
    hpi.SerialNumber = hpiSerial(pasta);
    return hpi;
}

QString LerUUIDVolumeHPI(const QString &pDrive)
{
    HpiMontagem m;
    if (pDrive.trimmed().isEmpty() || !QDir::isAbsolutePath(pDrive) || !QFileInfo::exists(pDrive)
        || !hpiMontagemDe(pDrive, m))
        return {};
    const QString raiz = hpiRaiz();
    // Compare device folders in sysfs: the mount's "major:minor" against the
    // device each UUID link points to.
    const QString alvo = QFileInfo(raiz + QStringLiteral("/sys/dev/block/") + m.Dispositivo).canonicalFilePath();
    const QDir porUuid(raiz + QStringLiteral("/dev/disk/by-uuid"));
    for (const QFileInfo &link : porUuid.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString destino = link.canonicalFilePath();  // e.g. <raiz>/dev/sda1
        if (destino.isEmpty())
            continue;
        const QString nomeDisp = QFileInfo(destino).fileName();
        if (destino == QFileInfo(raiz + m.Origem).canonicalFilePath())
            return link.fileName();
        if (!alvo.isEmpty() && QFileInfo(alvo).fileName() == nomeDisp)
            return link.fileName();
    }
    return {};
}

QString LerSerialPrimeiroDiscoHPI()
{
    const QDir blocos(hpiRaiz() + QStringLiteral("/sys/block"));
    for (const QString &nome : blocos.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (nome.startsWith(QStringLiteral("loop")) || nome.startsWith(QStringLiteral("ram"))
            || nome.startsWith(QStringLiteral("zram")) || nome.startsWith(QStringLiteral("dm-"))
            || nome.startsWith(QStringLiteral("sr")) || nome.startsWith(QStringLiteral("md")))
            continue;
        const QString pasta = QFileInfo(blocos.filePath(nome)).canonicalFilePath();
        if (pasta.isEmpty() || !QFileInfo::exists(pasta + QStringLiteral("/device")))
            continue;
        const QString s = hpiSerial(pasta);
        if (!s.isEmpty())
            return s;
    }
    return {};
}
