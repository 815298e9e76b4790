#include "ui/TDialogosMensagem.h"

#include "core/types/Exceptions.h"
#include "ui/TPF_Mensagem.h"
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

struct TAparencia
{
    QString Titulo;
    QString Subtitulo;
    QColor Cor;
};

// Title, subtitle and text-box colour of the error window by class.
TAparencia aparenciaDe(const std::exception &e, bool classico)
{
    const bool validacao = dynamic_cast<const TExceptionValidacao *>(&e)
                           || (classico && dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&e));
    if (validacao)
        return {QStringLiteral("Validação"), QStringLiteral("Ocorreu um erro de validação"), QColor(192, 220, 192)};
    if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&e))
        return {QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Kelvor Sistemas - Recurso não disponivel!"),
                QColor(251, 249, 168)};
    if (dynamic_cast<const TExceptionErroInterno *>(&e))
        return {QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Kelvor Sistemas"), QColor(254, 171, 186)};
    return {QStringLiteral("Erro não identificado:"), QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(e),
            QColor(192, 192, 192)};
}

// A window with a subtitle line, a read-only coloured text box and one
// button, shown modally.
void janelaTexto(const QString &titulo, const QString &subtitulo, const QString &texto, const QColor &cor,
                 const QString &botao)
{
    QDialog d(janelaMae());
    d.setObjectName(QStringLiteral("ExceptionForm"));
    d.setWindowTitle(titulo);
    d.resize(510, 287);
    auto *layout = new QVBoxLayout(&d);
    auto *sub = new QLabel(subtitulo, &d);
    sub->setObjectName(QStringLiteral("lblSubtitulo"));
    QFont negrito = sub->font();
    negrito.setBold(true);
    sub->setFont(negrito);
    sub->setVisible(!subtitulo.isEmpty());
    auto *memo = new QPlainTextEdit(&d);
    memo->setObjectName(QStringLiteral("memoMensagem"));
    memo->setReadOnly(true);
    memo->setPlainText(texto);
    if (cor.isValid()) {
        QPalette p = memo->palette();
        p.setColor(QPalette::Base, cor);
        p.setColor(QPalette::Text, Qt::black);
        memo->setPalette(p);
    }
    auto *fechar = new QPushButton(botao, &d);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    fechar->setDefault(true);
    QObject::connect(fechar, &QPushButton::clicked, &d, &QDialog::accept);
    auto *botoes = new QHBoxLayout();
    botoes->addStretch();
    botoes->addWidget(fechar);
    botoes->addStretch();
    layout->addWidget(sub);
    layout->addWidget(memo, 1);
    layout->addLayout(botoes);
    fechar->setFocus();
    d.exec();
}

// A short notice: the text beside an icon and one button.
void caixaAviso(const QString &texto, const QString &titulo, QMessageBox::Icon icone, const QString &botao)
{
    QMessageBox box(icone, titulo, texto, QMessageBox::NoButton, janelaMae());
    box.setObjectName(QStringLiteral("Aviso"));
    QPushButton *b = box.addButton(botao, QMessageBox::AcceptRole);
    box.setDefaultButton(b);
    box.setEscapeButton(b);
    box.exec();
}

void janelaExcecao(const std::exception &e, bool classico)
{
    const TAparencia a = aparenciaDe(e, classico);
    janelaTexto(a.Titulo, a.Subtitulo, ExceptionMessage(e), a.Cor,
                classico ? QStringLiteral("&Fechar") : QStringLiteral("Confirmar"));
}

// A question with buttons of the given answers and captions.
int pergunta(const QString &texto, const QString &titulo, const QList<QPair<int, QString>> &botoes, int padrao)
{
    QMessageBox box(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, janelaMae());
    QList<QPair<QAbstractButton *, int>> criados;
    for (const auto &[resposta, legenda] : botoes) {
        QPushButton *b = box.addButton(legenda, resposta == TDialogosMensagem::IDCANCEL || resposta == TDialogosMensagem::IDNO
                                                    ? QMessageBox::RejectRole
                                                    : QMessageBox::AcceptRole);
        criados.append({b, resposta});
        if (resposta == padrao)
            box.setDefaultButton(b);
    }
    box.exec();
    for (const auto &[b, resposta] : criados)
        if (box.clickedButton() == b)
            return resposta;
    return botoes.last().first;
}

void toast(const QString &texto, int tempo)
{
    auto *janela = new QLabel(texto);
    janela->setObjectName(QStringLiteral("Toast"));
    janela->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setAttribute(Qt::WA_ShowWithoutActivating);
    janela->setMargin(14);
    janela->setStyleSheet(QStringLiteral("QLabel { background: #323232; color: white; border-radius: 6px; }"));
    janela->adjustSize();
    if (QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        janela->move(area.right() - janela->width() - 24, area.bottom() - janela->height() - 24);
    }
    janela->show();
    QTimer::singleShot(tempo > 0 ? tempo : TDialogosMensagem::ToastTempoPadrao, janela, &QWidget::close);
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

[[noreturn]] void indisponivel()
{
    throw TExceptionRecursoNaoDisponivel(
        TExceptionErroInterno::MensagemErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel));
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
    d.Aviso = [](const QString &texto, const QString &titulo) {
        caixaAviso(texto, titulo, QMessageBox::Warning, QStringLiteral("&Fechar"));
    };
    d.AvisoEmbutido = [](QWidget *parent, const QString &texto) {
        // The notice takes the panel's place until it is closed.
        auto *quadro = new QFrame(parent);
        quadro->setObjectName(QStringLiteral("AvisoEmbutido"));
        quadro->setFrameShape(QFrame::StyledPanel);
        quadro->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(quadro);
        auto *label = new QLabel(texto, quadro);
        label->setWordWrap(true);
        auto *ok = new QPushButton(QStringLiteral("OK"), quadro);
        layout->addWidget(label, 1);
        layout->addWidget(ok, 0, Qt::AlignHCenter);
        quadro->setGeometry(parent ? parent->rect() : QRect(0, 0, 400, 120));
        QEventLoop loop;
        QObject::connect(ok, &QPushButton::clicked, &loop, &QEventLoop::quit);
        QObject::connect(quadro, &QObject::destroyed, &loop, &QEventLoop::quit);
        quadro->show();
        ok->setFocus();
        loop.exec();
        delete quadro;
    };
    d.Excecao = [](QObject *, const std::exception &e) { janelaExcecao(e, true); };
    d.AvisoForm = avisoForm;
    d.Toast = toast;

    d.AvisoDashboard = [](const QString &texto, const QString &titulo) {
        caixaAviso(texto, titulo, QMessageBox::Warning, QStringLiteral("Confirmar"));
    };
    d.ConfirmacaoDashboard = [](const QString &texto, const QString &titulo, bool defaultYes) {
        return pergunta(texto, titulo, {{IDYES, QStringLiteral("Sim")}, {IDNO, QStringLiteral("Não")}},
                        defaultYes ? IDYES : IDNO)
               == IDYES;
    };
    d.ErroDashboard = [](const QString &texto, const QString &titulo) {
        caixaAviso(texto, titulo, QMessageBox::Information, QStringLiteral("Confirmar"));
    };
    d.TriConfirmacaoDashboard = [](const QString &texto, const QString &titulo, bool defaultYes) {
        return pergunta(texto, titulo,
                        {{IDRETRY, QStringLiteral("Repetir")}, {IDIGNORE, QStringLiteral("Ignorar")},
                         {IDCANCEL, QStringLiteral("Cancelar")}},
                        defaultYes ? IDRETRY : IDCANCEL);
    };
    d.ExcecaoDashboard = [](QObject *, const std::exception &e) { janelaExcecao(e, false); };

    d.MessageBoxTouch = [](const QString &, const QString &) -> int { indisponivel(); };
    d.AvisoTouch = [](const QString &, const QString &) { indisponivel(); };
    d.ExcecaoTouch = [](QObject *, const std::exception &) { indisponivel(); };
    TDialogosFMX::Instalar(d);
    return d;
}

TDialogosMensagem &TDialogosMensagem::Atuais()
{
    static TDialogosMensagem atuais = Padrao();
    return atuais;
}
