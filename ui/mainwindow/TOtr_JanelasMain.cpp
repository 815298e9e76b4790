#include "ui/mainwindow/TOtr_JanelasMain.h"

#include "access/TLoginCredencialAutomatica.h"
#include "core/types/Interfaces.h"
#include "core/util/TPF_Sistema.h"
#include "ui/IMainForm.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/TfspControlRenderer.h"
#include "ui/mainwindow/TfspTaskbarTabMgr.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

namespace {

QMdiSubWindow *janelaDaTela(QObject *pTela)
{
    auto *tela = qobject_cast<QWidget *>(pTela);
    return tela ? qobject_cast<QMdiSubWindow *>(tela->parentWidget()) : nullptr;
}

void mostrar(QMdiSubWindow *pJanela)
{
    pJanela->showMaximized();
    if (QMdiArea *area = pJanela->mdiArea())
        area->setActiveSubWindow(pJanela);
}

// Redraw of the MDI area off while the passes run, back on whatever happens.
auto semRedesenho(QMdiArea *pArea)
{
    if (pArea)
        pArea->setUpdatesEnabled(false);
    return qScopeGuard([pArea] {
        if (pArea) {
            pArea->setUpdatesEnabled(true);
            pArea->update();
        }
    });
}

} // namespace

std::function<void()> TOtr_JanelasMain::EncerrarPrograma = [] {
    QCoreApplication::quit();
    QCoreApplication::processEvents();
    if (QWidget *principal = TPF_Interface::FormPrincipal())
        principal->close();
    QCoreApplication::processEvents();
};

std::function<bool(const QString &, const QString &)> TOtr_JanelasMain::IniciarPrograma =
    [](const QString &pPrograma, const QString &pPasta) {
        return TPF_Sistema::ExecuteCMD(pPrograma, QString(), pPasta, 1, true, false);
    };

TfspTaskbarTabMgr *TOtr_JanelasMain::CriarTaskbar(IMainFormMenus *pMain)
{
    auto *janela = dynamic_cast<QWidget *>(pMain);
    if (!janela || !janela->isWindow())
        return nullptr;
    auto *taskbar = new TfspTaskbarTabMgr(janela);
    LigarTaskbar(taskbar, dynamic_cast<IMainForm *>(pMain));
    taskbar->SetActive(true);
    return taskbar;
}

void TOtr_JanelasMain::LigarTaskbar(TfspTaskbarTabMgr *pTaskbar, IMainForm *pMain)
{
    pTaskbar->FOnActivateTab = [](TfspTaskbarTabMgr *, TfspTaskbarTab *pTab) {
        if (QMdiSubWindow *janela = janelaDaTela(pTab->TabData()))
            mostrar(janela);
    };
    pTaskbar->FOnCloseTab = [](TfspTaskbarTabMgr *, TfspTaskbarTab *pTab) {
        if (QMdiSubWindow *janela = janelaDaTela(pTab->TabData())) {
            mostrar(janela);
            janela->close();
        }
    };
    pTaskbar->FOnNeedIconicBitmap = [](TfspTaskbarTabMgr *, TfspTaskbarTab *pTab, int w, int h, QImage &pBitmap) {
        if (auto *tela = qobject_cast<QWidget *>(pTab->TabData()))
            pBitmap = TfspControlRenderer::CreateControlThumbnail(tela, tela->rect(), w, h, true);
    };
    pTaskbar->FOnNeedIconicLivePreview = [pMain](TfspTaskbarTabMgr *, TfspTaskbarTab *pTab, QImage &pBitmap,
                                                 QPoint &pOrigem) {
        auto *tela = qobject_cast<QWidget *>(pTab->TabData());
        if (!tela)
            return;
        pBitmap = TfspControlRenderer::CreateControlPreview(tela);
        // The preview lies where the screen lies inside the main window.
        if (QMdiArea *area = pMain ? pMain->AreaMdi() : nullptr)
            pOrigem = tela->mapTo(area->window(), QPoint(0, 0));
    };
}

bool TOtr_JanelasMain::TelaInicial(const QString &pNome)
{
    return pNome.compare(QStringLiteral("fOtr_Dashboard"), Qt::CaseInsensitive) == 0 ||
           pNome.compare(QStringLiteral("fOtr_AtualizacaoMeuSistema"), Qt::CaseInsensitive) == 0;
}

QString TOtr_JanelasMain::AvisoPendentes(int pQuantidade)
{
    return QStringLiteral("\nConclua as ") + QString::number(pQuantidade) +
           QStringLiteral(" tarefas pendentes e tente novamente.");
}

void TOtr_JanelasMain::PassagemFechamento(IMainForm *pMain, TfspTaskbarTabMgr *pTaskbar, bool pTelasIniciais)
{
    QMdiArea *area = pMain ? pMain->AreaMdi() : nullptr;
    if (!area)
        return;
    const QList<QMdiSubWindow *> janelas = area->subWindowList();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        QPointer<QMdiSubWindow> janela = *it;
        try {
            QWidget *tela = janela ? janela->widget() : nullptr;
            // A screen closed earlier and kept hidden has nothing to finish.
            if (!tela || !janela->isVisible() || TelaInicial(tela->objectName()) != pTelasIniciais)
                continue;
            QCloseEvent pergunta;
            QCoreApplication::sendEvent(tela, &pergunta);
            if (!pergunta.isAccepted())
                continue;
            if (pTaskbar && pTaskbar->TabDaCaption(tela->windowTitle())) {
                mostrar(janela);
                QCoreApplication::processEvents();
            }
            if (janela)
                janela->close();
            QCoreApplication::processEvents();
        } catch (...) {
            // One screen failing to close does not stop the others.
        }
    }
}

bool TOtr_JanelasMain::Concluir(TfspTaskbarTabMgr *pTaskbar)
{
    if (pTaskbar && pTaskbar->TabCount() > 0) {
        TPF_Mensagem::Aviso(AvisoPendentes(pTaskbar->TabCount()));
        return false;
    }
    return true;
}

bool TOtr_JanelasMain::Fechar(IMainForm *pMain, TfspTaskbarTabMgr *pTaskbar)
{
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Você deseja realmente finalizar o sistema?"), true))
        return false;
    {
        const auto redesenho = semRedesenho(pMain ? pMain->AreaMdi() : nullptr);
        PassagemFechamento(pMain, pTaskbar, false);
    }
    if (!Concluir(pTaskbar))
        return false;
    EncerrarPrograma();
    return true;
}

bool TOtr_JanelasMain::Logout(IMainForm *pMain, TfspTaskbarTabMgr *pTaskbar)
{
    {
        const auto redesenho = semRedesenho(pMain ? pMain->AreaMdi() : nullptr);
        PassagemFechamento(pMain, pTaskbar, false);
        PassagemFechamento(pMain, pTaskbar, true);
    }
    if (!Concluir(pTaskbar))
        return false;
    // Gone before the new copy starts, so that it asks for the login.
    TLoginCredencialAutomatica::Excluir();
    const QString programa = QCoreApplication::applicationFilePath();
    IniciarPrograma(programa, QFileInfo(programa).absolutePath());
    EncerrarPrograma();
    return true;
}

void TOtr_JanelasMain::Minimizar()
{
    if (QWidget *principal = TPF_Interface::FormPrincipal())
        principal->showMinimized();
}
