#include "core/types/FormatSettings.h"

TConfiguracaoFormato &FormatSettings()
{
    static TConfiguracaoFormato settings;
    return settings;
}
