#pragma once
// "Meu Sistema", the home board: every permitted widget on a panel of its
// own that the user drags, hides or shows; a manual refresh, a show/hide menu
// and the default layout. Visible widgets refresh at most every ten minutes,
// and only while the board is the active screen; a key typed on it opens the
// screen search.

#include "core/types/Interfaces.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <memory>

class QFrame;
class QMenu;
class QTimer;
class Tf_Log;
class TFrm_AtualizacaoItem;
class TOtr_AtualizacaoMeuSistema;
namespace Ui {
class TfOtr_AtualizacaoMeuSistema;
}

class TfOtr_AtualizacaoMeuSistema : public QWidget, public IDashboard
{
public:
    explicit TfOtr_AtualizacaoMeuSistema(QWidget *parent = nullptr);
    ~TfOtr_AtualizacaoMeuSistema() override;

    // Refreshes the visible widgets when the last refresh is 600 s old or more.
    void Atualizar() override;
    void Btn_AtualizarClick();
    void Btn_ExibirClick();
    void Btn_ExibirTodosClick();
    // The show/hide menu's toggle of the host panel pPainel.
    void AlternarPainel(QFrame *pPainel);
    void FormActivate();
    void FormDeactivate();
    // Frees the widgets, which save their layout.
    void FormClose();

    // The host panels in creation order, and the widget on one.
    QList<QFrame *> Paineis() const;
    static TFrm_AtualizacaoItem *WidgetDoPainel(const QFrame *pPainel);
    QMenu *MenuVisible() const { return FMenuVisible; }
    Tf_Log *LogErros() const { return FLog; }
    QTimer *Timer() const { return FFTimer; }
    int Atualizacoes() const { return FAtualizacoes; }

    // The clock of the refresh throttle (tests move it; empty: now).
    static std::function<QDateTime()> Relogio;

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool event(QEvent *pEvento) override;

private:
    void Hospedar(TFrm_AtualizacaoItem *pWidget);
    void Forcar();
    void MontarMenu();
    QDateTime Agora() const;

    std::unique_ptr<Ui::TfOtr_AtualizacaoMeuSistema> ui;
    TOtr_AtualizacaoMeuSistema *FOtr_Controle = nullptr;
    Tf_Log *FLog = nullptr;
    QTimer *FFTimer = nullptr;
    QMenu *FMenuVisible = nullptr;
    // In creation order (raising a panel changes only the stacking).
    QList<QPointer<QFrame>> FPaineis;
    QDateTime FUltimaAtualizacao;
    int FAtualizacoes = 0;
};
