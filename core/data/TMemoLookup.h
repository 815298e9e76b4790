#pragma once
// The mark a memo control carries to say which kind of observation texts its
// lookup offers: a child object of the memo, named after it with the suffix
// "_MemoLookup". The memo's link control finds it with Of and reads GetTipo.

#include "core/types/TipoComum.h"

#include <QObject>

class TMemoLookup : public QObject
{
public:
    // Owned by AOwner (the memo control it marks).
    TMemoLookup(QObject *AOwner, TObservacaoTipo pTipo);

    TObservacaoTipo GetTipo() const { return FTipo; }

    // The mark of pMemo (a direct child), or nullptr when it has none.
    static TMemoLookup *Of(const QObject *pMemo);

private:
    TObservacaoTipo FTipo;
};
