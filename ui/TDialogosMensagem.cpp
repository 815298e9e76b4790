#include "ui/TDialogosMensagem.h"

#include "core/types/Exceptions.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/T_ExceptionForm.h"
#include "ui/dialogs/Tf_ConfirmacaoDashboard2.h"
#include "ui/dialogs/Tf_ExceptionDashboard2.h"
#include "ui/dialogs/Tf_ExceptionFormTouch.h"
#include "ui/dialogs/Tf_MessageBoxTouch.h"
#include "ui/dialogs/Tf_Toast.h"
#include "ui/touch/TDialogosFMX.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The window the dialogs centre on: the active one, when there is one.
QWidget *janelaMae()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton botaoDe(int resposta)
{
    switch (resposta) {
    case TDialogosMensagem::IDOK: return QMessageBox::Ok;
    case TDialogosMensagem::IDCANCEL: return QMessageBox::Cancel;
    case TDialogosMensagem::IDABORT: return QMessageBox::Abort;
    case TDialogosMensagem::IDRETRY: return QMessageBox::Retry;
    case TDialogosMensagem::IDIGNORE: return QMessageBox::Ignore;
    case TDialogosMensagem::IDYES: return QMessageBox::Yes;
    case TDialogosMensagem::IDNO: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon iconeDe(int flags)
{
    switch (flags & 0xF0) {
    case TDialogosMensagem::MB_ICONERROR: return QMessageBox::Critical;
    case TDialogosMensagem::MB_ICONQUESTION: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int caixaClassica(const QString &texto, const QString &titulo, int flags)
{
    QMessageBox box(iconeDe(flags), titulo, texto, QMessageBox::NoButton, janelaMae());
    const QList<int> respostas = TDialogosMensagem::Respostas(flags);
    for (int r : respostas)
        box.addButton(botaoDe(r));
    box.setDefaultButton(botaoDe(TDialogosMensagem::RespostaPadrao(flags)));
    // Closing the window answers like its cancelling button, else the last.
    if (respostas.contains(TDialogosMensagem::IDCANCEL))
        box.setEscapeButton(botaoDe(TDialogosMensagem::IDCANCEL));
    else if (respostas.size() == 1)
        box.setEscapeButton(botaoDe(respostas.first()));
    box.exec();
    for (int r : respostas)
        if (box.clickedButton() == box.button(botaoDe(r)))
            return r;
    return respostas.contains(TDialogosMensagem::IDCANCEL) ? TDialogosMensagem::IDCANCEL : respostas.last();
}

// The long-text window: 800 x 200, a borderless scroll box over the whole
// client area with its vertical bar always shown, and a word-wrapping label.
void avisoForm(const QString &formCaption, const QString &labelCaption, int vertScrollRange)
{
    QDialog d(janelaMae());
    d.setObjectName(QStringLiteral("AvisoForm"));
    d.setWindowTitle(formCaption);
    d.resize(800, 200);
    auto *layout = new QVBoxLayout(&d);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(&d);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(true);
    auto *label = new QLabel(labelCaption);
    label->setObjectName(QStringLiteral("lblTexto"));
    label->setProperty("Tag", 99);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(8);
    label->setFont(QFont(QStringLiteral("Segoe UI Light"), 12));
    // Room for every line of the text at the caller's height per line.
    const int altura = vertScrollRange * int(labelCaption.split(u'\n').size());
    if (altura > label->sizeHint().height())
        label->setMinimumHeight(altura);
    scroll->setWidget(label);
    layout->addWidget(scroll);
    // Keys go through the facade's key handler first (key preview).
    struct Teclas : QObject
    {
        using QObject::QObject;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() != QEvent::KeyPress)
                return false;
            auto *k = static_cast<QKeyEvent *>(e);
            int tecla = k->key();
            TPF_Mensagem::OnKeyDown(o, tecla, k->modifiers());
            return tecla == 0;
        }
    };
    Teclas teclas(&d);
    for (QWidget *w : d.findChildren<QWidget *>())
        w->installEventFilter(&teclas);
    d.installEventFilter(&teclas);
    d.exec();
}

} // namespace

QList<int> TDialogosMensagem::Respostas(int pFlags)
{
    switch (pFlags & 0xF) {
    case 1: return {IDOK, IDCANCEL};
    case 2: return {IDABORT, IDRETRY, IDIGNORE};
    case 3: return {IDYES, IDNO, IDCANCEL};
    case 4: return {IDYES, IDNO};
    case 5: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int TDialogosMensagem::RespostaPadrao(int pFlags)
{
    const QList<int> respostas = Respostas(pFlags);
    const int indice = (pFlags & 0xF00) == 0x200 ? 2 : (pFlags & 0xF00) == 0x100 ? 1 : 0;
    return respostas.value(indice, respostas.first());
}

TDialogosMensagem TDialogosMensagem::Padrao()
{
    TDialogosMensagem d;
    d.MessageBox = caixaClassica;
    d.Aviso = [](const QString &texto, const QString &) { T_ExceptionForm().SetAviso(texto); };
    d.AvisoEmbutido = [](QWidget *parent, const QString &texto) {
        T_ExceptionForm janela;
        janela.SetParentForm(parent);
        janela.SetAviso(texto);
    };
    d.Excecao = [](QObject *, const std::exception &e) { T_ExceptionForm().SetException(e); };
    d.AvisoForm = avisoForm;
    d.Toast = [](const QString &texto, int tempo) { Tf_Toast::GetInstance()->SetAviso(texto, tempo); };

    d.AvisoDashboard = [](const QString &texto, const QString &titulo) {
        Tf_ExceptionDashboard2::GetInstance()->SetAviso(texto, titulo);
    };
    d.ConfirmacaoDashboard = [](const QString &texto, const QString &titulo, bool defaultYes) {
        return Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(texto, titulo, defaultYes);
    };
    d.ErroDashboard = [](const QString &texto, const QString &titulo) {
        Tf_ExceptionDashboard2::GetInstance()->SetError(texto, titulo);
    };
    d.TriConfirmacaoDashboard = [](const QString &texto, const QString &titulo, bool defaultYes) {
        return Tf_TriConfirmacaoDashboard2::GetInstance()->Confirmacao(texto, titulo, defaultYes);
    };
    d.ExcecaoDashboard = [](QObject *, const std::exception &e) { Tf_ExceptionDashboard2::GetInstance()->SetException(e); };

    d.MessageBoxTouch = [](const QString &texto, const QString &titulo) {
        return Tf_MessageBoxTouch::GetInstance()->SetMessageBox(texto, titulo);
    };
    d.AvisoTouch = [](const QString &texto, const QString &titulo) {
        Tf_ExceptionFormTouch::GetInstance()->SetAviso(texto, titulo);
    };
    d.ExcecaoTouch = [](QObject *, const std::exception &e) { Tf_ExceptionFormTouch::GetInstance()->SetException(e); };
    TDialogosFMX::Instalar(d);
    return d;
}

TDialogosMensagem &TDialogosMensagem::Atuais()
{
    static TDialogosMensagem atuais = Padrao();
    return atuais;
}
