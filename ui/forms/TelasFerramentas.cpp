#include "ui/forms/TelasFerramentas.h"

#include "ui/forms/TfCfg_Ambiente.h"
#include "ui/forms/TfOtr_SQLDML.h"

void RegistrarTelasFerramentas()
{
    TfOtr_SQLDML::Registrar();
    TfCfg_Ambiente::Registrar();
}
