#include "registry/T_EMail.h"

bool T_EMail::ValidarEmail(const QString &pEmail)
{
    if (!pEmail.contains(u'@') || !pEmail.contains(u'.'))
        return false;
    if (pEmail.startsWith(u'@') || pEmail.endsWith(u'.'))
        return false;
    for (const char *proibido : {"@.", ".@", "@@", ","})
        if (pEmail.contains(QLatin1String(proibido)))
            return false;
    return true;
}
