#include "platform/db/FbClient.h"
#include "platform/db/FbError.h"

#include <QString>

namespace qsfb {

Firebird::IMaster *Master()
{
    static Firebird::IMaster *master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil *Util()
{
    static Firebird::IUtil *util = Master()->getUtilInterface();
    return util;
}

Firebird::IProvider *Provider()
{
    // Kept for the life of the process: releasing the dispatcher while other
    // threads still hold attachments would unload the engine under them.
    static Firebird::IProvider *provider = Master()->getDispatcher();
    return provider;
}

Status::Status() : FStatus(Master()->getStatus()), FWrapper(FStatus) {}

Status::~Status()
{
    FStatus->dispose();
}

static QString DecodeMessage(const QByteArray &raw)
{
    // The engine formats messages in the system's locale or in the
    // attachment's character set; fall back to Latin-1 for anything that is
    // not valid UTF-8 so no byte is lost.
    QString text = QString::fromUtf8(raw);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(raw);
    return text.trimmed();
}

void RaiseFb(const Firebird::FbException &e)
{
    Firebird::IStatus *status = e.getStatus();
    QList<qint64> codes;
    const intptr_t *v = status->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t arg = *v++;
        switch (arg) {
        case isc_arg_gds:
            codes.append(qint64(*v++));
            break;
        case isc_arg_cstring:
            v += 2;
            break;
        default:
            ++v;
            break;
        }
    }
    char buffer[2048];
    Util()->formatStatus(buffer, sizeof buffer, status);
    ISC_STATUS_ARRAY legacy{};
    int i = 0;
    for (const intptr_t *p = status->getErrors(); p && *p != isc_arg_end && i < ISC_STATUS_LENGTH - 1; ++p)
        legacy[i++] = ISC_STATUS(*p);
    const int sqlCode = int(isc_sqlcode(legacy));
    throw EFbError(DecodeMessage(QByteArray(buffer)), codes, sqlCode);
}

} // namespace qsfb
