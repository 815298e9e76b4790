#pragma once
// The error of the Firebird client, carried as one of the system's exceptions
// so the application's handler treats it like any other fault. The status
// codes stay available so callers can tell a bad password or a lost
// connection from other failures without parsing the text.

#include "core/types/Exceptions.h"

#include <QList>

class EFbError : public Exception
{
public:
    EFbError(const QString &message, const QList<qint64> &codes, int sqlCode);
    const char *ClassName() const noexcept override { return "EFbError"; }

    // The first error code of the status (0 when none).
    qint64 GdsCode() const noexcept { return FCodes.isEmpty() ? 0 : FCodes.first(); }
    const QList<qint64> &Codes() const noexcept { return FCodes; }
    bool HasCode(qint64 code) const noexcept { return FCodes.contains(code); }
    int SqlCode() const noexcept { return FSqlCode; }

    // Wrong user name or password.
    bool IsLoginFailure() const noexcept;
    // The connection to the database is gone (network, shutdown).
    bool IsConnectionLost() const noexcept;
    // A lock or update conflict (the "nowait" transactions fail at once).
    bool IsLockConflict() const noexcept;

private:
    QList<qint64> FCodes;
    int FSqlCode;
};
