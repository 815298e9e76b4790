#include "ui/mainwindow/forms/TfOtr_Dashboard.h"

#include "ui/IMainForm.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoMeuSistema.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<TfOtr_Dashboard> gInstancia;

} // namespace

TfOtr_Dashboard::TfOtr_Dashboard()
{
    setObjectName(QStringLiteral("fOtr_Dashboard"));
    setWindowTitle(QStringLiteral("Meu Sistema"));
    auto *caixa = new QVBoxLayout(this);
    caixa->setContentsMargins(0, 0, 0, 0);
    Pnl_Principal = new QWidget(this);
    Pnl_Principal->setObjectName(QStringLiteral("Pnl_Principal"));
    caixa->addWidget(Pnl_Principal);
    auto *caixaQuadro = new QVBoxLayout(Pnl_Principal);
    caixaQuadro->setContentsMargins(0, 0, 0, 0);
    Quadro = new TfOtr_AtualizacaoMeuSistema(Pnl_Principal);
    caixaQuadro->addWidget(Quadro);
}

void TfOtr_Dashboard::Atualizar()
{
    Quadro->Atualizar();
}

bool TfOtr_Dashboard::Existe()
{
    return gInstancia;
}

TfOtr_Dashboard *TfOtr_Dashboard::GetInstance()
{
    if (gInstancia)
        return gInstancia;
    auto *principal = dynamic_cast<IMainForm *>(TPF_Interface::FormPrincipal());
    QMdiArea *area = principal ? principal->AreaMdi() : nullptr;
    auto *tela = new TfOtr_Dashboard;
    gInstancia = tela;
    if (!area)
        return tela;
    area->setUpdatesEnabled(false);
    QMdiSubWindow *janela = area->addSubWindow(tela);
    janela->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // Closing it frees it; the next use makes it again.
    janela->setAttribute(Qt::WA_DeleteOnClose, true);
    janela->showMaximized();
    area->setUpdatesEnabled(true);
    return tela;
}
