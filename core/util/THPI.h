#pragma once
// The description of the physical disk that holds a volume, read from the
// kernel's device tree (sysfs) through the mount table. Disk geometry does
// not exist for today's disks on this platform: those fields stay empty.

#include <QString>

struct THPI
{
    QString Caption;
    QString Model;
    QString InterfaceType;
    QString MediaType;
    QString PNPDeviceID;
    QString DeviceID;
    QString Size;
    QString Partitions;
    QString BytesPerSector;
    QString SectorsPerTrack;
    QString TotalCylinders;
    QString TotalHeads;
    QString TotalSectors;
    QString TotalTracks;
    QString TracksPerCylinder;
    QString FirmwareRevision;
    QString SerialNumber;
};

// pDrive: a path on the volume ("/" for the system volume). All fields empty
// when the volume is not on a physical disk (network, overlay, memory).
THPI LerDadosHPI(const QString &pDrive);

// The volume's file-system UUID as the kernel lists it (/dev/disk/by-uuid),
// empty when it has none.
QString LerUUIDVolumeHPI(const QString &pDrive);

// Serial number of the first disk of the machine that reports one.
QString LerSerialPrimeiroDiscoHPI();

// Tests point these readers at a copy of /proc and /sys; empty restores "/".
void SetRaizSistemaHPI(const QString &pRaiz);
