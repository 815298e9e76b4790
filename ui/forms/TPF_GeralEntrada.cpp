#include "ui/forms/TPF_GeralEntrada.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

std::function<int(QDialog &)> TPF_GeralEntrada::Executar = [](QDialog &d) { return d.exec(); };
TPF_GeralEntrada::TInputQueryFMX TPF_GeralEntrada::InputQueryFMX;
std::function<QIcon(int)> TPF_GeralEntrada::IconeTeclado;

namespace {

const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

bool layoutTecladoTouch()
{
    const TDadosGerais *dg = TDadosGerais::Instance();
    return dg->SistemaTouch && dg->TecladoTouch;
}

// A dialog over every window, owned by nobody (freed by the caller).
std::unique_ptr<QDialog> novoDialogo(const QString &pCaption)
{
    auto d = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                                    | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    d->setObjectName(QStringLiteral("fInputQuery"));
    d->setWindowTitle(pCaption);
    return d;
}

void centrar(QWidget &pForm, QWidget *pSobre)
{
    QRect area;
    if (pSobre && pSobre->isVisible())
        area = pSobre->frameGeometry();
    else if (QScreen *tela = QGuiApplication::primaryScreen())
        area = tela->availableGeometry();
    if (area.isValid())
        pForm.move(area.center() - QPoint(pForm.width() / 2, pForm.height() / 2));
}

// Upper-case entry: what is typed or pasted turns upper case in place.
void maiusculas(QLineEdit *pEdit)
{
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &t) {
        const QString m = t.toUpper();
        if (m == t)
            return;
        const int cursor = pEdit->cursorPosition();
        pEdit->setText(m);
        pEdit->setCursorPosition(cursor);
    });
}

TButton *botao(QWidget *pPai, const char *pNome, const QString &pCaption, int pTag)
{
    auto *b = new TButton(pPai);
    b->setObjectName(QString::fromLatin1(pNome));
    b->setText(pCaption);
    b->SetTag(pTag);
    return b;
}

// Shows the dialog as the classic ones do: set up by the framework,
// stay-on-top, modal; true when confirmed.
bool mostrar(QDialog &pDialogo)
{
    TPF_Interface::SetupInterface(&pDialogo);
    return TPF_GeralEntrada::Executar(pDialogo) == QDialog::Accepted;
}

// The classic text dialog (built, not shown).
struct TDialogoTexto
{
    std::unique_ptr<QDialog> dialogo;
    TEdit *edit = nullptr;
};

TDialogoTexto montarTexto(const QString &ACaption, const QString &APrompt, const QString &Value, bool pUpperCase,
                          bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel, int AMaxInputLength)
{
    using G = TPF_GeralEntrada;
    TDialogoTexto r{novoDialogo(ACaption)};
    QDialog *d = r.dialogo.get();
    const int cx = G::LarguraMedia(d->font()), cy = G::AlturaMedia(d->font());
    const int k = G::FatorLargura(int(APrompt.size()));
    const int largura = G::MulDiv(180, cx, k);

    auto *prompt = new TLabel(d);
    prompt->setObjectName(QStringLiteral("Lbl_Prompt"));
    prompt->setWordWrap(true);
    prompt->setText(APrompt);
    const int maxLargura = G::MulDiv(175, cx, k);
    const int larguraTexto = QFontMetrics(prompt->font()).horizontalAdvance(APrompt) + 2;
    const int larguraPrompt = qMin(maxLargura, larguraTexto);
    prompt->setGeometry(G::MulDiv(8, cx, 4), G::MulDiv(8, cy, 8), larguraPrompt,
                        qMax(prompt->heightForWidth(larguraPrompt), QFontMetrics(prompt->font()).height()));

    r.edit = new TEdit(d);
    TEdit *edit = r.edit;
    edit->setObjectName(QStringLiteral("Edt_Valor"));
    edit->setGeometry(prompt->x(), prompt->geometry().bottom() + 1 + 7, G::MulDiv(175, cx, k),
                      edit->sizeHint().height());
    if (pUpperCase)
        maiusculas(edit);
    if (pNumeric) {
        edit->OnKeyPress = &G::OnKeyPressNumeric;
        edit->OnExit = &G::OnExitNumeric;
    }
    edit->setMaxLength(AMaxInputLength >= 1 ? AMaxInputLength : 255);
    edit->setText(Value);
    edit->selectAll();

    const int topo = edit->geometry().bottom() + 1 + 17;
    const int larguraBotao = G::MulDiv(54, cx, k), alturaBotao = G::MulDiv(16, cy, 8);
    TButton *ok = botao(d, "Btn_Confirmar", pButtonOK.isEmpty() ? QStringLiteral("Gravar") : pButtonOK, 1);
    ok->setGeometry(G::MulDiv(40, cx, k), topo, larguraBotao, alturaBotao);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    TButton *cancelar =
        botao(d, "Btn_Cancelar", pButtonCancel.isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel, 1);
    cancelar->setGeometry(G::MulDiv(94, cx, k), topo, larguraBotao, alturaBotao);
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);

    d->setFixedSize(largura, cancelar->geometry().bottom() + 1 + 13);
    if (layoutTecladoTouch())
        d->setFixedSize(800, 600);
    centrar(*d, nullptr);
    return r;
}

// The classic date (pComHora false) and date-and-time dialogs.
bool dataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                   const TPF_GeralEntrada::TNotify &pValidacao, bool pComHora)
{
    using G = TPF_GeralEntrada;
    std::unique_ptr<QDialog> d = novoDialogo(ACaption);
    const int cx = G::LarguraMedia(d->font()), cy = G::AlturaMedia(d->font());

    auto *prompt = new TLabel(d.get());
    prompt->setObjectName(QStringLiteral("Lbl_Prompt"));
    prompt->setWordWrap(true);
    prompt->setText(APrompt);
    const int larguraPrompt =
        qMin(G::MulDiv(164, cx, 4), QFontMetrics(prompt->font()).horizontalAdvance(APrompt) + 2);
    prompt->setGeometry(G::MulDiv(8, cx, 4), G::MulDiv(8, cy, 8), larguraPrompt,
                        qMax(prompt->heightForWidth(larguraPrompt), QFontMetrics(prompt->font()).height()));

    auto *edit = new TRzMaskEdit(d.get());
    edit->setObjectName(pComHora ? QStringLiteral("Edt_DataHora") : QStringLiteral("Edt_Data"));
    edit->SetEditMask(pComHora ? QStringLiteral("99/99/9999 99:99:99;1; ") : QStringLiteral("99/99/9999;1; "));
    if (!pComHora)
        maiusculas(edit);
    edit->setGeometry(prompt->x(), prompt->geometry().bottom() + 1 + 5, G::MulDiv(164, cx, 4),
                      edit->sizeHint().height());
    edit->setMaxLength(qMax(edit->maxLength(), 255));
    edit->SetText(Value);
    edit->selectAll();
    if (pValidacao)
        edit->OnExit = pValidacao;

    const int topo = edit->geometry().bottom() + 1 + 15;
    const int larguraBotao = G::MulDiv(50, cx, 4), alturaBotao = G::MulDiv(14, cy, 8);
    TButton *ok = botao(d.get(), "Btn_Confirmar", QStringLiteral("OK"), 0);
    ok->setGeometry(G::MulDiv(38, cx, 4), topo, larguraBotao, alturaBotao);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d.get(), &QDialog::accept);
    TButton *cancelar = botao(d.get(), "Btn_Cancelar", QStringLiteral("Cancelar"), 1);
    cancelar->setGeometry(G::MulDiv(92, cx, 4), topo, larguraBotao, alturaBotao);
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, d.get(), &QDialog::reject);

    d->setFixedSize(G::MulDiv(180, cx, 4), cancelar->geometry().bottom() + 1 + (pComHora ? 13 : 100));
    centrar(*d, nullptr);
    if (!mostrar(*d))
        return false;
    Value = edit->Text();
    return true;
}

QFont fonteTouch(const char *pFamilia, int pAlturaPixels, bool pNegrito = false)
{
    QFont f{QString::fromLatin1(pFamilia)};
    f.setPixelSize(pAlturaPixels);
    f.setBold(pNegrito);
    return f;
}

} // namespace

// Dialog units ------------------------------------------------------------------

int TPF_GeralEntrada::MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    return int(std::lround(double(a) * double(b) / double(c)));
}

int TPF_GeralEntrada::LarguraMedia(const QFont &pFonte)
{
    return QFontMetrics(pFonte).horizontalAdvance(kLetras) / 52;
}

int TPF_GeralEntrada::AlturaMedia(const QFont &pFonte)
{
    return QFontMetrics(pFonte).height();
}

int TPF_GeralEntrada::FatorLargura(int pTamanhoPrompt)
{
    if (pTamanhoPrompt <= 50)
        return 4;
    if (pTamanhoPrompt <= 150)
        return 3;
    if (pTamanhoPrompt <= 500)
        return 2;
    return 1;
}

// Handlers ------------------------------------------------------------------------

void TPF_GeralEntrada::OnKeyPressNumeric(QObject *, QChar &Key)
{
    if (Key != QChar(0x08) && !(Key >= QLatin1Char('0') && Key <= QLatin1Char('9')))
        Key = QChar(0);
}

void TPF_GeralEntrada::OnExitNumeric(QObject *Sender)
{
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit)
        return;
    const QString texto = edit->text();
    const bool soDigitos = std::all_of(texto.begin(), texto.end(),
                                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!soDigitos)
        edit->clear();
}

void TPF_GeralEntrada::ConfirmarClick(QObject *Sender)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (auto *form = w ? qobject_cast<QDialog *>(w->window()) : nullptr)
        form->done(QDialog::Accepted);
}

void TPF_GeralEntrada::CancelarClick(QObject *Sender)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (auto *form = w ? qobject_cast<QDialog *>(w->window()) : nullptr)
        form->done(QDialog::Rejected);
}

// Classic dialogs ----------------------------------------------------------------

bool TPF_GeralEntrada::InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                           bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                           const QString &pButtonCancel, int AMaxInputLength)
{
    TDialogoTexto d =
        montarTexto(ACaption, APrompt, Value, pUpperCase, pNumeric, pButtonOK, pButtonCancel, AMaxInputLength);
    if (!mostrar(*d.dialogo))
        return false;
    Value = d.edit->text();
    return true;
}

QString TPF_GeralEntrada::InputBoxStayOnTop(const QString &ACaption, const QString &APrompt,
                                            const QString &ADefault, bool pUpperCase)
{
    QString valor = ADefault;
    return InputQueryStayOnTop(ACaption, APrompt, valor, pUpperCase, false) ? valor : ADefault;
}

QString TPF_GeralEntrada::InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt,
                                                  const QString &ADefault, bool pUpperCase, bool pNumeric,
                                                  const QString &pOk, const QString &pCancel)
{
    QString valor = ADefault;
    return InputQueryStayOnTop(ACaption, APrompt, valor, pUpperCase, pNumeric, pOk, pCancel) ? valor : ADefault;
}

bool TPF_GeralEntrada::InputQueryDataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                               TNotify pValidacao)
{
    return dataStayOnTop(ACaption, APrompt, Value, pValidacao, false);
}

QString TPF_GeralEntrada::InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt,
                                                const QString &ADefault, TNotify pValidacao)
{
    QString valor = ADefault;
    return InputQueryDataStayOnTop(ACaption, APrompt, valor, std::move(pValidacao)) ? valor : ADefault;
}

bool TPF_GeralEntrada::InputQueryDataHoraStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                                   TNotify pValidacao)
{
    return dataStayOnTop(ACaption, APrompt, Value, pValidacao, true);
}

// Touch dialogs ---------------------------------------------------------------------

bool TPF_GeralEntrada::InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value)
{
    std::unique_ptr<QDialog> d = novoDialogo(ACaption);
    d->setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto *prompt = new TLabel(d.get());
    prompt->setObjectName(QStringLiteral("Lbl_Prompt"));
    prompt->setFont(fonteTouch("Tahoma", 29));
    prompt->setForegroundRole(QPalette::WindowText);
    prompt->setText(APrompt);
    prompt->move(15, 8);
    prompt->adjustSize();
    prompt->resize(qMax(prompt->width(), 9), qMax(prompt->height(), 35));

    auto *edit = new TEdit(d.get());
    edit->setObjectName(QStringLiteral("Edt_Valor"));
    edit->setFont(fonteTouch("Segoe UI Light", 29));
    edit->setGeometry(15, 49, 538, 50);
    edit->setMaxLength(20);
    maiusculas(edit);
    edit->SetTag(1);
    edit->setText(Value);
    edit->selectAll();

    auto *painel = new TPanel(d.get());
    painel->setObjectName(QStringLiteral("Pnl_Botoes"));
    painel->setFrameShape(QFrame::NoFrame);
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    auto speed = [&](const char *nome, const QString &caption, int icone, void (*clique)(QObject *)) {
        auto *b = new TSpeedButton(painel);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(caption);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFixedSize(105, 86);
        b->setFont(fonteTouch("Tahoma", 13, true));
        b->setIcon(IconeTeclado ? IconeTeclado(icone) : QIcon());
        b->setIconSize(QSize(48, 48));
        b->OnClick = clique;
        return b;
    };
    TSpeedButton *cancelar = speed("Btn_Cancelar", QStringLiteral("Cancelar"), 4, &CancelarClick);
    TSpeedButton *confirmar = speed("Btn_Confirmar", QStringLiteral("Confirmar"), 3, &ConfirmarClick);
    linha->addWidget(cancelar);
    linha->addStretch();
    linha->addWidget(confirmar);

    // The edit is wider than the described 350 pixels: the dialog grows to
    // show it whole instead of cutting it.
    const int largura = qMax(350, edit->geometry().right() + 1 + 15);
    const int alturaPainel = 92;
    const int altura = edit->geometry().bottom() + 1 + 10 + alturaPainel;
    painel->setGeometry(0, altura - alturaPainel, largura, alturaPainel);
    d->setFixedSize(largura, altura);
    if (layoutTecladoTouch()) {
        d->setFixedSize(800, 600);
        painel->setGeometry(0, 600 - alturaPainel, 800, alturaPainel);
    }
    centrar(*d, TPF_Interface::FormPrincipal());
    if (!mostrar(*d))
        return false;
    Value = edit->text();
    return true;
}

QString TPF_GeralEntrada::InputBoxStayOnTopTouch(const QString &ACaption, const QString &APrompt,
                                                 const QString &ADefault)
{
    QString valor = ADefault;
    return InputQueryStayOnTopTouch(ACaption, APrompt, valor) ? valor : ADefault;
}

bool TPF_GeralEntrada::InputQueryNumericStayOnTopTouch(const QString &ACaption, const QString &APrompt,
                                                       QString &Value)
{
    std::unique_ptr<QDialog> d = novoDialogo(ACaption);
    auto *coluna = new QVBoxLayout(d.get());
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    auto *topo = new TPanel(d.get());
    topo->setObjectName(QStringLiteral("Pnl_Topo"));
    topo->setFrameShape(QFrame::NoFrame);
    topo->setFixedHeight(150);
    auto *colunaTopo = new QVBoxLayout(topo);
    auto *prompt = new TLabel(topo);
    prompt->setObjectName(QStringLiteral("Lbl_Prompt"));
    prompt->setWordWrap(true);
    prompt->setText(APrompt);
    auto *edit = new TEdit(topo);
    edit->setObjectName(QStringLiteral("Edt_Valor"));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A number read at arm's length on a touch screen.
    edit->setFont(fonteTouch("Segoe UI Light", 29));
    maiusculas(edit);
    edit->SetTag(4);
    edit->setText(Value);
    edit->selectAll();
    colunaTopo->addWidget(prompt);
    colunaTopo->addWidget(edit, 1);

    auto *baixo = new TPanel(d.get());
    baixo->setObjectName(QStringLiteral("Pnl_Botoes"));
    baixo->setFrameShape(QFrame::NoFrame);
    baixo->setFixedHeight(94);
    auto *linha = new QHBoxLayout(baixo);
    linha->setContentsMargins(0, 0, 0, 0);
    TButton *ok = botao(baixo, "Btn_Confirmar", QStringLiteral("OK"), 0);
    ok->setFixedSize(105, 94);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d.get(), &QDialog::accept);
    TButton *cancelar = botao(baixo, "Btn_Cancelar", QStringLiteral("Cancelar"), 1);
    cancelar->setFixedSize(105, 94);
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, d.get(), &QDialog::reject);
    linha->addWidget(ok);
    linha->addStretch();
    linha->addWidget(cancelar);

    coluna->addWidget(topo);
    coluna->addWidget(baixo);
    d->setFixedSize(350, 150 + 94);
    if (layoutTecladoTouch())
        d->setFixedSize(800, 600);
    centrar(*d, TPF_Interface::FormPrincipal());
    if (!mostrar(*d))
        return false;
    Value = edit->text();
    return true;
}

// The touch-keyboard forward ---------------------------------------------------------

bool TPF_GeralEntrada::InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
                                                   bool pUpperCase, bool pNumeric, const QString &pButtonOK,
                                                   const QString &pButtonCancel, int AMaxInputLength)
{
    if (!InputQueryFMX)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O teclado touch não está disponível neste programa!"));
    return InputQueryFMX(ACaption, APrompt, Value, pUpperCase, pNumeric, pButtonOK, pButtonCancel, AMaxInputLength);
}

QString TPF_GeralEntrada::InputBoxStayOnTopFMX(const QString &ACaption, const QString &APrompt,
                                               const QString &ADefault, bool pUpperCase)
{
    QString valor = ADefault;
    return InputQueryStayOnTopTouchNew(ACaption, APrompt, valor, pUpperCase, false) ? valor : ADefault;
}
