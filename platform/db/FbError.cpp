#include "platform/db/FbError.h"

#include <ibase.h>

EFbError::EFbError(const QString &message, const QList<qint64> &codes, int sqlCode)
    : Exception(message), FCodes(codes), FSqlCode(sqlCode)
{
}

bool EFbError::IsLoginFailure() const noexcept
{
    return HasCode(isc_login);
}

bool EFbError::IsConnectionLost() const noexcept
{
    static const qint64 lost[] = {isc_network_error, isc_net_read_err,       isc_net_write_err,
                                  isc_conn_lost,     isc_lost_db_connection, isc_shutdown,
                                  isc_att_shutdown,  isc_bad_db_handle};
    for (qint64 code : lost)
        if (HasCode(code))
            return true;
    return false;
}

bool EFbError::IsLockConflict() const noexcept
{
    return HasCode(isc_lock_conflict) || HasCode(isc_update_conflict) || HasCode(isc_deadlock);
}
