#include "ui/mainwindow/alerts/forms/TfOtr_AlertWindow.h"

#include "ui/TPF_Interface.h"
#include "core/types/Exceptions.h"
#include "ui/mainwindow/alerts/TAlertConteudo.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"

#include "ui_TfOtr_AlertWindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QUrl>

namespace {

bool abrirPadrao(const QString &pArquivo)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pArquivo));
}

QWidget *principal()
{
    return TPF_Interface::FormPrincipal();
}

} // namespace

std::function<bool(const QString &)> TfOtr_AlertWindow::AbrirArquivo = abrirPadrao;
QPointer<TfOtr_AlertWindow> TfOtr_AlertWindow::Ultima;

TfOtr_AlertWindow::TfOtr_AlertWindow(QWidget *AOwner)
    : QDialog(AOwner), FUi(std::make_unique<Ui::TfOtr_AlertWindow>())
{
    FUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(250.0 / 255.0);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(FUi->Btn_Fechar, &QPushButton::clicked, this, [this] { Btn_FecharClick(); });
    FUi->Img_Imagem->installEventFilter(this);
    FUi->Img_Imagem->hide();
    Ultima = this;
}

TfOtr_AlertWindow::~TfOtr_AlertWindow() = default;

QLabel *TfOtr_AlertWindow::LblTitulo() const
{
    return FUi->Lbl_Titulo;
}

QLabel *TfOtr_AlertWindow::LblMensagem() const
{
    return FUi->Lbl_Mensagem;
}

QLabel *TfOtr_AlertWindow::ImgImagem() const
{
    return FUi->Img_Imagem;
}

void TfOtr_AlertWindow::Btn_FecharClick()
{
    if (!FExtensao.isEmpty())
        QFile::remove(TAlertConteudo::ArquivoImagemTemporaria(FExtensao));
    close();
}

bool TfOtr_AlertWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == FUi->Img_Imagem && e->type() == QEvent::MouseButtonDblClick && !FFile.isEmpty() && AbrirArquivo) {
        AbrirArquivo(FFile);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfOtr_AlertWindow::showEvent(QShowEvent *e)
{
    const QColor tema = CorTema();
    PintarFundo(this, tema);
    PintarFundo(FUi->ScrollBoxConteudo, tema);
    PintarFundo(FUi->Pnl_Bottom, tema);
    FUi->Btn_Fechar->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-family: 'Segoe "
                                                  "UI'; padding: 4px 14px; border: none; }")
                                       .arg(ClarearCor(tema, 20).name()));
    if (QWidget *p = principal())
        move(p->geometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TfOtr_AlertWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Btn_FecharClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

TfOtr_AlertWindow *T_AlertWindow::Execute(TAlertTipo pTipo, const QString &pTitulo, const QString &pMensagem)
{
    const TAlertTipoInfo &info = AlertTipoInfo(pTipo);
    auto *janela = new TfOtr_AlertWindow();
    janela->FUi->Lbl_Titulo->setText(pTitulo.isEmpty() ? info.Titulo : pTitulo);
    janela->FUi->Lbl_Mensagem->setText(pMensagem.isEmpty() ? info.Mensagem : pMensagem);
    janela->FUi->Img_Imagem->hide();
    janela->resize(534, 222);
    janela->show();
    return janela;
}

TfOtr_AlertWindow *T_AlertWindow::ExecuteImagem(TAlertTipo pTipo, const QString &pTitulo, const QString &pDados)
{
    const TAlertImagem imagem = TAlertConteudo::DecodificarImagem(pDados);
    QPixmap pixmap;
    if (!pixmap.loadFromData(imagem.Bytes))
        throw TExceptionValidacao(QStringLiteral("Imagem inválida ou de tipo não permitido."));
    const TAlertTipoInfo &info = AlertTipoInfo(pTipo);
    auto janela = std::make_unique<TfOtr_AlertWindow>();
    janela->FUi->Lbl_Titulo->setText(pTitulo.isEmpty() ? info.Titulo : pTitulo);
    janela->FUi->Lbl_Mensagem->clear();
    janela->FUi->Lbl_Mensagem->hide();
    janela->FExtensao = imagem.Extensao;
    janela->FFile = TAlertConteudo::GravarImagemTemporaria(imagem);
    janela->FUi->Img_Imagem->setPixmap(pixmap.width() > 700 ? pixmap.scaledToWidth(700, Qt::SmoothTransformation)
                                                            : pixmap);
    janela->FUi->Img_Imagem->show();
    janela->resize(700, 600);
    janela->show();
    return janela.release();
}
