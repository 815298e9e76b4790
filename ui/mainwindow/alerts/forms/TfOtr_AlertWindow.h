#pragma once
// The window that shows one alert's full text or its image. An image comes
// as a data URI and is checked first (TAlertConteudo): only an image is
// shown, and a double click opens the written file only as that image.

#include "ui/mainwindow/alerts/TAlertTipo.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class TfOtr_AlertWindow;
}
class QLabel;

class TfOtr_AlertWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TfOtr_AlertWindow(QWidget *AOwner = nullptr);
    ~TfOtr_AlertWindow() override;

    QLabel *LblTitulo() const;
    QLabel *LblMensagem() const;
    QLabel *ImgImagem() const;
    const QString &File() const { return FFile; }
    const QString &Extensao() const { return FExtensao; }
    void Btn_FecharClick();

    // The image file opened by a double click on the picture (tests replace it).
    static std::function<bool(const QString &pArquivo)> AbrirArquivo;
    // The last window shown (null once it is gone).
    static QPointer<TfOtr_AlertWindow> Ultima;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend class T_AlertWindow;
    std::unique_ptr<Ui::TfOtr_AlertWindow> FUi;
    QString FFile;
    QString FExtensao;
};

class T_AlertWindow
{
public:
    T_AlertWindow() = delete;
    // Shows a text alert (not modal); an empty title or text takes the kind's.
    static TfOtr_AlertWindow *Execute(TAlertTipo pTipo, const QString &pTitulo, const QString &pMensagem);
    // Shows an image alert; a refused image raises TExceptionValidacao and
    // shows nothing.
    static TfOtr_AlertWindow *ExecuteImagem(TAlertTipo pTipo, const QString &pTitulo, const QString &pDados);
};
