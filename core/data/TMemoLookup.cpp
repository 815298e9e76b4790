#include "core/data/TMemoLookup.h"

TMemoLookup::TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo) : QObject(AOwner), FTipo(pTipo)
{
    setObjectName((AOwner ? AOwner->objectName() : QString()) + QStringLiteral("_MemoLookup"));
}

TMemoLookup *TMemoLookup::Of(const QObject *pMemo)
{
    if (!pMemo)
        return nullptr;
    for (QObject *filho : pMemo->children())
        if (auto *marca = dynamic_cast<TMemoLookup *>(filho))
            return marca;
    return nullptr;
}
