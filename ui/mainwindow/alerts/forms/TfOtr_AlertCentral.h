#pragma once
// The alert centre: a full-height panel at the right edge of the work area
// (365 wide) listing the alerts' entries, newest on top, with the links to
// the notice panel, the history, the settings and "Limpar Notificações". It
// closes itself when it or the application loses the focus.

#include "ui/mainwindow/alerts/forms/TAlertCommon.h"
#include "ui/mainwindow/alerts/TAlertTipo.h"

#include <QPixmap>

#include <functional>
#include <memory>

namespace Ui {
class TfOtr_AlertCentral;
}
class QLabel;
class QMenu;
class QScrollArea;
class QVBoxLayout;
class TOtr_GlobalAlert;

class TfOtr_AlertCentral : public TAlertCommon
{
    Q_OBJECT
public:
    static constexpr int kLargura = 365;

    explicit TfOtr_AlertCentral(TOtr_GlobalAlert *pServico);
    ~TfOtr_AlertCentral() override;

    void CheckAlerts();
    // Places the form at the right edge of the work area, full height.
    void Posicionar();
    // Adds an entry on top of the list.
    void AdicionarEntrada(QWidget *pEntrada);
    QScrollArea *ScrollBox() const;
    QWidget *ScrollConteudo() const;
    QLabel *Controle(const char *pNome) const;
    QMenu *MnuPrincipal() const { return Mnu_Principal; }
    // The kind's 30 x 30 icon (the centre's image list).
    static QPixmap ImagemTipo(TAlertTipo pTipo);
    static QPixmap ImagemFechar();
    static QPixmap ImagemSilenciar();

    // "Gerenciar Notificações" and "Configurações": the settings form, modal.
    void AbrirConfiguracao();

    // Set by the main window before it opens the centre; an unset one hides
    // its link.
    std::function<void()> AbrirPainelCentral;
    std::function<void()> AbrirNotificacaoCliente;
    std::function<void()> AbrirHistorico;
    // Runs the settings form (tests replace it to answer it).
    static std::function<void(TfOtr_AlertCentral *pCentral)> ExecutarConfiguracao;

protected:
    void showEvent(QShowEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Link(QLabel *pLink);
    void ClicarLink(QObject *pLink);

    std::unique_ptr<Ui::TfOtr_AlertCentral> FUi;
    TOtr_GlobalAlert *FServico = nullptr;
    QMenu *Mnu_Principal = nullptr;
};
