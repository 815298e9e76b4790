#include "core/types/TipoComumInitialization.h"

#include "core/types/FormatSettings.h"

#include <QString>

namespace {
TTeclasAtalho &atalhos()
{
    static TTeclasAtalho keys;
    return keys;
}
} // namespace

const TTeclasAtalho &TeclasAtalho()
{
    return atalhos();
}

void TTipoComumInitialization()
{
    atalhos() = TTeclasAtalho();
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
}
