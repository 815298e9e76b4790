#include "ui/mainwindow/forms/TMenuDialogos.h"

#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/TOtr_MainController.h"

#include <QDialog>
#include <QEventLoop>
#include <QWidget>

#include <memory>

void TMenuDialogos::Instalar()
{
    TOtr_MainController::AbrirDialogo = &TMenuDialogos::AbrirDialogo;
}

void TMenuDialogos::AbrirDialogo(const QString &pClasse)
{
    std::unique_ptr<QWidget> dialogo(TRegistroForms::Criar(TRegistroForms::Classe(pClasse)));
    if (!dialogo)
        return;
    if (auto *modal = qobject_cast<QDialog *>(dialogo.get())) {
        modal->exec();
        return;
    }
    // A plain window: modal over the main window until it is closed.
    dialogo->setParent(TPF_Interface::FormPrincipal(), Qt::Dialog);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogo->show();
    QEventLoop espera;
    while (dialogo->isVisible())
        espera.processEvents(QEventLoop::WaitForMoreEvents);
}
