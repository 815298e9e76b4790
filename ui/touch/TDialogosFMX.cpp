#include "ui/touch/TDialogosFMX.h"

#include "ui/TDialogosMensagem.h"
#include "ui/touch/Tf_ExceptionDashboard2FMX.h"
#include "ui/touch/Tf_MessageBoxFMX.h"
#include "ui/touch/Tf_ProgressFMX.h"
#include "ui/touch/Tf_ToastFMX.h"
#include "ui/touch/TfOtr_ConsultaTipoFMX.h"

void TDialogosFMX::Instalar(TDialogosMensagem &d)
{
    d.MessageBoxFMX = [](const QString &texto, const QString &titulo) {
        return Tf_MessageBoxFMX::GetInstance()->SetMessageBox(texto, titulo);
    };
    d.AvisoFMX = [](const QString &texto, const QString &titulo) {
        Tf_ExceptionDashboard2FMX::GetInstance()->SetAviso(texto, titulo);
    };
    d.ExcecaoFMX = [](QObject *, const std::exception &e) {
        Tf_ExceptionDashboard2FMX::GetInstance()->SetException(e);
    };
    d.ToastFMX = [](const QString &texto, int tempo) { Tf_ToastFMX::GetInstance()->SetAviso(texto, tempo); };
    Tf_ProgressFMX::RegistrarProgressFMX();
    TfOtr_ConsultaTipoFMX::RegistrarConsultaTipoFMX();
}
