#pragma once
// What the dialog tests share: the modal runs replaced by a step that looks
// at the dialog and closes it, and the layout and theme put back afterwards.

#include "core/types/TDadosGerais.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TModal.h"
#include "ui/dialogs/T_ExceptionForm.h"
#include "ui/dialogs/Tf_ConfirmacaoDashboard2.h"
#include "ui/dialogs/Tf_ExceptionDashboard2.h"
#include "ui/dialogs/Tf_ExceptionFormTouch.h"
#include "ui/dialogs/Tf_MessageBoxTouch.h"

#include <QDialog>

#include <functional>

struct TEstadoDialogos
{
    TDialogosMensagem Dialogos = TDialogosMensagem::Atuais();
    TCoresSistema Cores = TPF_Interface::CoresSistema();
    bool Touch = TDadosGerais::Instance()->SistemaTouch;

    ~TEstadoDialogos()
    {
        TDialogosMensagem::Atuais() = Dialogos;
        TPF_Interface::CoresSistema() = Cores;
        TDadosGerais::Instance()->SistemaTouch = Touch;
        const auto exec = [](QDialog *d) { return d->exec(); };
        T_ExceptionForm::Executar() = exec;
        Tf_ExceptionDashboard2::Executar() = exec;
        Tf_ExceptionFormTouch::Executar() = exec;
        TPerguntaDashboard::Executar() = exec;
        Tf_MessageBoxTouch::Executar() = exec;
    }
};

inline void UsarDashboard(bool pSim)
{
    TPF_Interface::CoresSistema().Tipo = pSim ? TSysTheme::TSysTheme_Dashboard2 : TSysTheme::TSysTheme_Padrao;
}
