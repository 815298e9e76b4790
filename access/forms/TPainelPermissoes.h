#pragma once

// The permission tree as both permission screens show it: the system filter,
// the legend images, the rights columns that only mean something with the
// compiled module lists, the progress strip that locks the screen, and the
// reset to the whole tree before a save. Both screens' layouts name these
// widgets alike, so one template serves them.

#include "access/forms/TPermissaoPadrao.h"
#include "access/forms/TOtr_Permissoes.h"
#include "core/types/TPF_Versao.h"
#include "ui/dialogs/TFrm_ProgressBar.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace TPainelPermissoes {

template <class TUi>
void Prepara(TUi *ui)
{
    for (int s = 0; s < TOtr_PermissoesArvore::kTodosSistemas; ++s)
        ui->Cbx_Sistema->addItem(TPF_Versao::NomeSistema(TTipoModuloSistemaTipo(s)));
    ui->Cbx_Sistema->addItem(QStringLiteral("Todos"));
    ui->Cbx_Sistema->setCurrentIndex(TOtr_PermissoesArvore::kTodosSistemas);

    TOtr_PermissoesArvore::PreparaTreeList(ui->Tree_Permissoes);
    ui->Img_Permitido->setPixmap(TOtr_PermissoesArvore::Imagem(TOtr_PermissoesArvore::CodSim).pixmap(16, 16));
    ui->Img_Negado->setPixmap(TOtr_PermissoesArvore::Imagem(TOtr_PermissoesArvore::CodNao).pixmap(16, 16));
    ui->Img_ComLogin->setPixmap(TOtr_PermissoesArvore::Imagem(TOtr_PermissoesArvore::CodLogin).pixmap(16, 16));
    ui->Img_NaoSeAplica->setPixmap(TOtr_PermissoesArvore::Imagem(TOtr_PermissoesArvore::CodNaoSeAplica).pixmap(16, 16));
    // Without the compiled module lists only the access right means anything.
    if (!TPermissaoPadrao::ModulosCarregados()) {
        for (int c = 2; c <= 4; ++c)
            ui->Tree_Permissoes->setColumnHidden(c, true);
        ui->Img_NaoSeAplica->hide();
        ui->Lbl_NaoSeAplica->hide();
    }

    // A long step locks the whole screen until its strip is hidden again.
    ui->Frm_Progress->OnProgressStartEvent = [ui](QObject *, TProgressOperacao pOp) {
        ui->Pnl_Main->setEnabled(pOp != TProgressOperacao::ProgressOp_Show);
    };
}

// Back to every system and no filter, without reloading: the whole tree is
// what a save writes.
template <class TUi>
void MostraTudo(TUi *ui)
{
    const QSignalBlocker b1(ui->Cbx_Sistema), b2(ui->Ed_Filtro);
    ui->Cbx_Sistema->setCurrentIndex(TOtr_PermissoesArvore::kTodosSistemas);
    ui->Ed_Filtro->clear();
}

// Fills the tree from the rights rows with the screen's filters.
template <class TUi, class TOtr, class TCad>
void CarregaArvore(TUi *ui, TOtr *pOtr, TCad *pModulos)
{
    pOtr->CarregarTreeList(ui->Tree_Permissoes, pModulos, ui->Ed_Filtro->text(), ui->Cbx_Sistema->currentIndex());
    // The module types open, so the groups show without a click.
    if (ui->Ed_Filtro->text().isEmpty())
        ui->Tree_Permissoes->expandToDepth(0);
}

} // namespace TPainelPermissoes
