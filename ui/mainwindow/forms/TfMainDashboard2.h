#pragma once
// The dashboard main window, "Kelvor Server", for users whose theme is the
// dashboard one: search edit and icons on top, the main menu's bar, the tabs
// of the open screens and the home screen "Meu Sistema" behind them.

#include "ui/mainwindow/forms/TMainDashboard.h"

#include <QImage>

#include <functional>
#include <memory>

namespace Ui {
class TfMainDashboard2;
}

class TfMainDashboard2 : public TMainDashboard, public IMainKelvorServerForm
{
public:
    explicit TfMainDashboard2(QWidget *parent = nullptr);
    ~TfMainDashboard2() override;

    // IMainForm
    QMdiArea *AreaMdi() const override;
    QTabBar *getTbCtrl() const override;
    // IMainFormMenus
    QWidget *getEdPesquisa() override;
    IDashboard *getDashboard() override;
    void ShowPedido(int pPedidoID) override;
    // IMainKelvorServerForm
    void ShowPedidoCompra(int pPedidoID) override;
    void ShowPedidoDevolucao(int pPedidoID) override;

    QLabel *getImgUser() const override;
    QWidget *getPnlTelaMaisAcessadas() const override;
    QWidget *getPnlMenu() const override;
    QWidget *getPnlMaisInfo() const override;
    QWidget *getPnlInfoUsuario() const override;
    QLabel *getLblDashBoard() const override;
    QWidget *getPnDashBoardBar() const override;
    QTabBar *getTabControl() const override;
    QWidget *getPnlCarregandoTela() const override;

    // The user menu's "Perfil".
    void AbrirPerfil();
    // The user's photo, or the designed avatar; a user without a photo asks
    // for a drawn one in the background.
    void CarregarFoto();
    void MostrarAvatar(const QImage &pImagem);
    bool AvatarProjetado() const { return FAvatarProjetado; }
    void Btn_FecharClick();
    void Btn_MinimizarClick();
    QWidget *Componente(const char *pNome) const;

    // Services other areas fill: the drawn avatar of a user without a photo
    // (calls back with the picture, or never) and the user settings dialog.
    static std::function<void(QObject *pContexto, std::function<void(const QImage &)> pPronto)> BaixarAvatar;
    static std::function<void(QWidget *pDono)> ConfiguracaoUsuario;

protected:
    void FormShow() override;
    void CriarMenusFixos() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

private:
    T_MenuDinamicoItem *AdicionarItemMenu(T_MenuDinamico *pMenu, const QStringList &pCaminho, char32_t pIcone,
                                          std::function<void(QObject *)> pClick, int pTag, bool pEnabled,
                                          const QString &pNome = QString());
    void Estilizar();
    void IniciarMovimento();

    std::unique_ptr<Ui::TfMainDashboard2> ui;
    bool FAvatarProjetado = true;
    QTimer *FTimerMovimento = nullptr;
    QRect FAreaAntes;
    QString FMonitorAntes;
};
