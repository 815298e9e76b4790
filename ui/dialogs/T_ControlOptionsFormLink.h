#pragma once
// The two icons in the top right corner of every screen in the main window:
// "Mais Opções" (close other screens, edit the layout, save, share or print
// a picture of the screen, the screen's manual page) and "Duplicar Tela"
// (a second instance of the screen). The controller owns both.

#include "ui/links/TcxLabel.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class TOptionsFormLink;
class T_CloneFormLink;

// Layout editing is not available yet: the editor only tells the user so.
class T_ManipulaLayout : public QObject
{
    Q_OBJECT
public:
    T_ManipulaLayout(QObject *pOwner, QWidget *pForm, const QString &pNome);
    // "FS_" and the screen's class name cut to 50 characters.
    static QString Nome(const QWidget *pForm);
    // False for report and viewer screens and without the layout right.
    bool HabilitaEditar() const;
    void EditarClick();
    // Whether the user holds the layout right (tests replace it).
    static std::function<bool()> &PermissaoLayout();

private:
    QPointer<QWidget> FForm;
};

// What the menu hands to services that do not exist here yet; the defaults
// record nothing and open nothing (screen print, browser).
struct TServicosTela
{
    std::function<void(const QString &pArquivo, const QString &pCaption, const QString &pFantasia)> ImprimirAba;
    std::function<void(const QString &pEndereco, const QString &pCaption, bool pModal)> Navegador;
    // The save dialog of "Salvar" ("" when cancelled).
    std::function<QString(QWidget *pParent)> SalvarImagem;
    static TServicosTela &Atuais();
};

// One row of the help-page table.
struct TAjudaTela
{
    QString FormClass, Endereco, Chave;
};

class T_ControlOptionsFormLink : public QObject
{
    Q_OBJECT
public:
    T_ControlOptionsFormLink(QWidget *pForm, bool pHabilitarManipulaLayout);
    TOptionsFormLink *OptionsLink() const { return FOptionsLink; }
    T_CloneFormLink *CloneLink() const { return FCloneLink; }
    // Brings the icons of a screen's controllers to the front again.
    static void BringToFront(QWidget *pForm);

private:
    QPointer<QWidget> FForm;
    T_CloneFormLink *FCloneLink;
    TOptionsFormLink *FOptionsLink;
};

class TOptionsFormLink : public TcxLabel
{
    Q_OBJECT
public:
    TOptionsFormLink(QObject *pAowner, QWidget *pForm, bool pHabilitarManipulaLayout);
    void setPosicao();

    QMenu *PopupMenu() const { return FPopupMenu; }
    T_ManipulaLayout *ManipulaLayout() const { return FManipulaLayout; }
    QAction *FMnItFecharTodas, *FMnItFecharTodasDireita, *FMnItFecharTodasEsquerda, *FMnItSeparador1, *FMnItEditar,
        *FMnItSeparador2, *FMnItSalvar, *FMnItCompartilharEmail, *FMnItCompartilharWhats, *FMnItSeparador3,
        *FMnItImprimir, *FMnItSeparador4, *FMnItInformacoes;

    void FecharTodas();
    void FecharTodasDireita();
    void FecharTodasEsquerda();
    void Salvar();
    void CompartilharEmail();
    void CompartilharWhats();
    void Imprimir();
    void Informacoes();

    // Closes one screen as the close actions do; false when it refused.
    static bool FecharTela(QWidget *pTela);
    // A picture of the screen (white outline) to pArquivo as JPEG.
    static bool TirarFoto(QWidget *pTela, const QString &pArquivo);
    // The help table (may be empty) and the manual site's host.
    static QList<TAjudaTela> &TabelaAjuda();
    static QString &HostManual();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void fecharCaptions(const QStringList &pCaptions);
    QString fotoTemporaria();

    QPointer<QWidget> FForm;
    T_ManipulaLayout *FManipulaLayout = nullptr;
    QMenu *FPopupMenu;
};

class T_CloneFormLink : public TcxLabel
{
    Q_OBJECT
public:
    T_CloneFormLink(QObject *pAowner, QWidget *pForm);
    void setPosicao();
    void DuplicarTelaClick();
    // The caption of a duplicate: pCaption plus the first free " #c" n.
    static QString CaptionLivre(const QString &pCaption, const QStringList &pAbertas);

private:
    QPointer<QWidget> FForm;
};
