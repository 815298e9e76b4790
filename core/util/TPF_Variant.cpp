#include "core/util/TPF_Variant.h"

#include <QString>
#include <QVariant>

bool TPF_Variant::IsEmptyOrNull(const QVariant &pValue)
{
    if (!pValue.isValid() || pValue.isNull())
        return true;
    if (pValue.metaType().id() == QMetaType::QString)
        return pValue.toString().isEmpty();
    return false;
}

bool TPF_Variant::IsNotEmptyOrNotNull(const QVariant &pValue)
{
    return !IsEmptyOrNull(pValue);
}
