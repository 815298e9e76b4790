#pragma once
// Without TZ, the C library looks /etc/localtime up again (a stat call) on
// every local-time conversion, which every QDateTime read from the database
// makes. Naming the file once in TZ makes it read the zone a single time.
// Call at the very start of a process, before any thread starts.

#include <QFile>
#include <QtGlobal>

inline void FixarFusoHorarioProcesso()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    if (QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}
