#include "access/forms/Tf_LoginSecundario.h"

#include "access/T_LoginSecundario.h"
#include "access/TOtr_KelvorRemoteUtils.h"
#include "access/forms/TfLoginBase.h"
#include "access/forms/TfLoginEstilo.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/TDadosGerais.h"
#include "ui/TPF_Mensagem.h"
#include "ui/touch/TFrm_TecladoTouch.h"
#include "ui/touch/TPF_FMXBindContext.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The dialog of each layout while a run shows it.
QPointer<Tf_LoginSecundario> gAbertosLoginSec[3];

QPointer<Tf_LoginSecundario> &abertoLoginSec(TLayoutLoginSecundario pLayout)
{
    return gAbertosLoginSec[int(pLayout)];
}

bool codigoPadraoLoginSec()
{
    try {
        const TSysCfg *cfg = GSysCfg();
        return cfg && cfg->Geral() && cfg->Geral()->LoginTipoPadrao == TControleUsuario::TCtrlUsu_Codigo;
    } catch (...) {
        return false;
    }
}

QLineEdit *campoLoginSec(QWidget *pPai, const char *pNome, bool pOculto)
{
    auto *e = new QLineEdit(pPai);
    e->setObjectName(QString::fromLatin1(pNome));
    if (pOculto)
        e->setEchoMode(QLineEdit::Password);
    QFont f = e->font();
    f.setPointSize(8);
    e->setFont(f);
    TfLoginEstilo::Maiusculas(e);
    return e;
}

} // namespace

Tf_LoginSecundario::Tf_LoginSecundario(QWidget *parent)
    : Tf_LoginSecundario(parent, TLayoutLoginSecundario::Classico)
{
}

Tf_LoginSecundario::Tf_LoginSecundario(QWidget *parent, TLayoutLoginSecundario pLayout)
    : QDialog(parent), FLayout(pLayout)
{
    static const char *const nomes[] = {"f_LoginSecundario", "f_LoginSecundarioDashboard2", "f_LoginSecundarioFMX"};
    setObjectName(QString::fromLatin1(nomes[int(pLayout)]));
    setWindowTitle(QStringLiteral("Login"));
    Montar();
    // The client area is taller when the machine types on a touch keyboard.
    const QSize cliente(415, TDadosGerais::Instance()->TecladoTouch ? 650 : 382);
    setMinimumSize(cliente);
    resize(cliente);
}

void Tf_LoginSecundario::Montar()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(24, 20, 24, 20);
    Lbl_Permissao = new QLabel(this);
    Lbl_Permissao->setObjectName(FLayout == TLayoutLoginSecundario::Touch ? QStringLiteral("TxtVw_Permissao")
                                                                          : QStringLiteral("Lbl_Permissao"));
    Lbl_Permissao->setWordWrap(true);
    Lbl_Permissao->setAlignment(Qt::AlignCenter);
    raiz->addWidget(Lbl_Permissao);

    Pnl_Usuario = new QWidget(this);
    Pnl_Usuario->setObjectName(QStringLiteral("Pnl_Usuario"));
    auto *usuario = new QVBoxLayout(Pnl_Usuario);
    usuario->setContentsMargins(0, 0, 0, 0);
    usuario->addWidget(new QLabel(QStringLiteral("Usuário"), Pnl_Usuario));
    Ed_Nome = campoLoginSec(Pnl_Usuario, "Ed_Nome", false);
    usuario->addWidget(Ed_Nome);
    usuario->addWidget(new QLabel(QStringLiteral("Senha"), Pnl_Usuario));
    Ed_Senha = campoLoginSec(Pnl_Usuario, "Ed_Senha", true);
    usuario->addWidget(Ed_Senha);
    raiz->addWidget(Pnl_Usuario);

    Pnl_Codigo = new QWidget(this);
    Pnl_Codigo->setObjectName(QStringLiteral("Pnl_Codigo"));
    auto *codigo = new QVBoxLayout(Pnl_Codigo);
    codigo->setContentsMargins(0, 0, 0, 0);
    codigo->addWidget(new QLabel(QStringLiteral("Código"), Pnl_Codigo));
    Ed_Codigo = campoLoginSec(Pnl_Codigo, "Ed_Codigo", true);
    codigo->addWidget(Ed_Codigo);
    raiz->addWidget(Pnl_Codigo);
    Pnl_Codigo->hide();

    auto *troca = new QPushButton(this);
    troca->setObjectName(Dashboard() ? QStringLiteral("Lbl_LoginChange") : QStringLiteral("Btn_LoginChange"));
    troca->setFlat(true);
    troca->setCursor(Qt::PointingHandCursor);
    troca->setText(LegendaTroca(false));
    Btn_LoginChange = troca;
    raiz->addWidget(troca, 0, Qt::AlignLeft);
    raiz->addStretch(1);

    auto *botoes = new QHBoxLayout;
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->setDefault(false);
    Btn_Confirmar->setAutoDefault(false);
    Btn_Cancelar->setAutoDefault(false);
    botoes->addWidget(Btn_Cancelar);
    botoes->addWidget(Btn_Confirmar);
    raiz->addLayout(botoes);

    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { Btn_ConfirmarClick(); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });
    connect(troca, &QPushButton::clicked, this, [this] { LoginChangeClick(); });
    for (QWidget *w : {static_cast<QWidget *>(Ed_Nome), static_cast<QWidget *>(Ed_Senha),
                       static_cast<QWidget *>(Ed_Codigo), static_cast<QWidget *>(Btn_Confirmar),
                       static_cast<QWidget *>(Btn_Cancelar)})
        w->installEventFilter(this);
}

QString Tf_LoginSecundario::LegendaTroca(bool pModoCodigo) const
{
    // The switch names the mode it leads to.
    if (FLayout != TLayoutLoginSecundario::Classico)
        return pModoCodigo ? QStringLiteral("Login por usuário") : QStringLiteral("Login por código");
    return pModoCodigo ? QStringLiteral("Login por Usuário") : QStringLiteral("Login por Código");
}

bool Tf_LoginSecundario::ModoCodigo() const
{
    return !Pnl_Codigo->isHidden();
}

bool Tf_LoginSecundario::ModoCodigoPermitido() const
{
    return T_LoginSecundario::ModoCodigoPermitido(FLoginBaseDados, FCodigo);
}

void Tf_LoginSecundario::SetModoCodigo(bool pModoCodigo)
{
    pModoCodigo = pModoCodigo && ModoCodigoPermitido();
    Pnl_Codigo->setVisible(pModoCodigo);
    Pnl_Usuario->setVisible(!pModoCodigo);
    Btn_LoginChange->setText(LegendaTroca(pModoCodigo));
}

void Tf_LoginSecundario::LoginChangeClick()
{
    const bool codigo = !ModoCodigo() && ModoCodigoPermitido();
    SetModoCodigo(codigo);
    if (codigo) {
        Ed_Nome->clear();
        Ed_Senha->clear();
        Ed_Codigo->setFocus();
    } else {
        Ed_Codigo->clear();
        Ed_Nome->setFocus();
    }
}

void Tf_LoginSecundario::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const bool requerido = !FUsuario.isEmpty();
    // A fixed-credentials run without a required code has no code mode.
    Btn_LoginChange->setVisible(!requerido && ModoCodigoPermitido());
    if (Dashboard() && requerido)
        Pnl_Codigo->hide();
    SetModoCodigo(!requerido && codigoPadraoLoginSec());
    if (FLayout == TLayoutLoginSecundario::Touch) {
        AbrirTouch();
        return;
    }
    if (Dashboard()) {
        // The name a run puts in stays, as in the classic dialog.
        Ed_Senha->clear();
        Ed_Codigo->clear();
    }
    if (ModoCodigo())
        Ed_Codigo->setFocus();
    else if (!Ed_Nome->text().isEmpty())
        Ed_Senha->setFocus();
    else
        Ed_Nome->setFocus();
}

void Tf_LoginSecundario::Recusar()
{
    const bool codigo = ModoCodigo();
    Ed_Nome->clear();
    Ed_Senha->clear();
    Ed_Codigo->clear();
    TPF_Mensagem::Aviso(T_LoginSecundario::MensagemInvalido(), static_cast<QObject *>(this));
    (codigo ? Ed_Codigo : Ed_Nome)->setFocus();
}

void Tf_LoginSecundario::Btn_ConfirmarClick()
{
    if (FConfirmando)
        return;
    FConfirmando = true;
    const auto fim = qScopeGuard([this] { FConfirmando = false; });
    if (FLoginBaseDados) {
        const int id = T_LoginSecundario::ConfirmarBaseDados(Ed_Nome->text(), Ed_Senha->text(), Ed_Codigo->text(),
                                                             ModoCodigo());
        if (id == 0) {
            Recusar();
            return;
        }
        FIDUsuario = id;
        accept();
        return;
    }
    if (!T_LoginSecundario::ConfirmarCredenciais(Ed_Nome->text(), Ed_Senha->text(), Ed_Codigo->text(), ModoCodigo(),
                                                 FUsuario, FSenha, FCodigo)) {
        Recusar();
        return;
    }
    accept();
}

void Tf_LoginSecundario::Btn_CancelarClick()
{
    if (FLayout != TLayoutLoginSecundario::Touch) {
        reject();
        return;
    }
    // The touch layout first lets the remote update swap pending program
    // files, then closes with "No".
    TOtr_KelvorRemoteUtils::RenameEXE(this);
    done(7);
}

bool Tf_LoginSecundario::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Escape) {
            Btn_CancelarClick();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (pObjeto == Ed_Nome) {
                Ed_Senha->setFocus();
            } else if ((pObjeto == Ed_Senha || pObjeto == Ed_Codigo)
                       && !static_cast<QLineEdit *>(pObjeto)->text().trimmed().isEmpty()) {
                Btn_ConfirmarClick();
            }
            return true;
        }
    } else if (pEvento->type() == QEvent::FocusOut && pObjeto == Ed_Senha && isVisible()) {
        // Leaving a filled password confirms, except towards the buttons
        // (confirming or cancelling themselves, or switching modes) and back
        // to the name: those must not be overtaken by a confirmation.
        QWidget *destino = QApplication::focusWidget();
        if (!Ed_Senha->text().trimmed().isEmpty() && destino && destino->window() == this && destino != Btn_Cancelar
            && destino != Btn_Confirmar && destino != Btn_LoginChange && destino != Ed_Nome)
            QTimer::singleShot(0, this, [this] {
                if (isVisible() && result() == 0 && !Ed_Senha->text().trimmed().isEmpty())
                    Btn_ConfirmarClick();
            });
    } else if (pEvento->type() == QEvent::FocusIn && TDadosGerais::Instance()->TecladoTouch
               && (pObjeto == Btn_Confirmar || pObjeto == Btn_Cancelar)) {
        // A touch press focuses before it releases: entering clicks.
        static_cast<QPushButton *>(pObjeto)->click();
        return false;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

// The runs --------------------------------------------------------------------

std::function<int(Tf_LoginSecundario &)> &Tf_LoginSecundario::Mostrar()
{
    static std::function<int(Tf_LoginSecundario &)> mostrar = [](Tf_LoginSecundario &d) { return d.exec(); };
    return mostrar;
}

Tf_LoginSecundario *Tf_LoginSecundario::Aberto(TLayoutLoginSecundario pLayout)
{
    return abertoLoginSec(pLayout).data();
}

void Tf_LoginSecundario::Preparar(TRun pRun, const QString &pCaption, const QString &pUsuario, const QString &pSenha,
                                  const QString &pCodigo, const TSysModulo *pModulo)
{
    if (!pCaption.isEmpty())
        setWindowTitle(pCaption);
    if (pRun == TRun::Credenciais) {
        FLoginBaseDados = false;
        FUsuario = pUsuario;
        FSenha = pSenha;
        FCodigo = pCodigo;
    } else {
        FLoginBaseDados = true;
        FUsuario.clear();
        FSenha.clear();
        if (!pUsuario.isEmpty())
            Ed_Nome->setText(pUsuario.toUpper());
    }
    if (pModulo) {
        Lbl_Permissao->setText(T_LoginSecundario::RotuloModulo(*pModulo));
        Lbl_Permissao->show();
    } else if (FLayout != TLayoutLoginSecundario::Classico) {
        // The label's two lines are kept with a carriage return; a label
        // breaks lines at a line feed.
        const QString rotulo = pRun == TRun::Usuario ? QStringLiteral("Login\rAdministrador")
                                                     : T_LoginSecundario::RotuloAdministrador(pCaption);
        Lbl_Permissao->setText(QString(rotulo).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        Lbl_Permissao->show();
    } else {
        Lbl_Permissao->hide();
    }
}

int Tf_LoginSecundario::Rodar(TRun pRun, const QString &pCaption, const QString &pUsuario, const QString &pSenha,
                              const QString &pCodigo, const TSysModulo *pModulo)
{
    const TLayoutLoginSecundario layout = T_LoginSecundario::Layout();
    QPointer<Tf_LoginSecundario> &instancia = abertoLoginSec(layout);
    // A run while the layout's dialog is on screen (a timer, a queued
    // click) is refused instead of stacking a second dialog over it.
    if (instancia)
        return 0;
    QWidget *pai = QApplication::activeWindow();
    Tf_LoginSecundario *d = layout == TLayoutLoginSecundario::Touch       ? new Tf_LoginSecundarioFMX(pai)
                            : layout == TLayoutLoginSecundario::Dashboard ? new Tf_LoginSecundarioDashboard2(pai)
                                                                          : new Tf_LoginSecundario(pai);
    instancia = d;
    const auto libera = qScopeGuard([d] { delete d; });
    d->Preparar(pRun, pCaption, pUsuario, pSenha, pCodigo, pModulo);
    if (Mostrar()(*d) != QDialog::Accepted)
        return 0;
    return pRun == TRun::Credenciais ? 1 : d->FIDUsuario;
}

int Tf_LoginSecundario::ExecutarUsuario(const QString &pCaption, const QString &pUsuario)
{
    return Rodar(TRun::Usuario, pCaption, pUsuario, QString(), QString(), nullptr);
}

bool Tf_LoginSecundario::ExecutarCredenciais(const QString &pCaption, const QString &pUsuarioRequerido,
                                             const QString &pSenhaRequerida, const QString &pCodigoRequerido)
{
    return Rodar(TRun::Credenciais, pCaption, pUsuarioRequerido, pSenhaRequerida, pCodigoRequerido, nullptr) > 0;
}

int Tf_LoginSecundario::ExecutarModulo(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)
{
    return Rodar(TRun::Modulo, pCaption, pUsuario, QString(), QString(), &pModulo);
}

void Tf_LoginSecundario::Instalar()
{
    T_LoginSecundario::ExecutarUsuario = &Tf_LoginSecundario::ExecutarUsuario;
    T_LoginSecundario::ExecutarCredenciais = &Tf_LoginSecundario::ExecutarCredenciais;
    T_LoginSecundario::ExecutarModulo = &Tf_LoginSecundario::ExecutarModulo;
}

// Dashboard -------------------------------------------------------------------

Tf_LoginSecundarioDashboard2::Tf_LoginSecundarioDashboard2(QWidget *parent)
    : Tf_LoginSecundario(parent, TLayoutLoginSecundario::Dashboard)
{
    setWindowFlag(Qt::FramelessWindowHint);
    auto *sombra = new QGraphicsDropShadowEffect(this);
    sombra->setBlurRadius(18);
    sombra->setOffset(0, 2);
    sombra->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(sombra);
    TfLoginEstilo::AplicarEstilo(this, TfLoginEstilo::CorTitulo(), 10);
}

// Touch -----------------------------------------------------------------------

Tf_LoginSecundarioFMX::Tf_LoginSecundarioFMX(QWidget *parent)
    : Tf_LoginSecundario(parent, TLayoutLoginSecundario::Touch), Frm_Teclado(new TFrm_TecladoTouch(this)),
      FBindContext(new TPF_FMXBindContext(this))
{
    Frm_Teclado->setObjectName(QStringLiteral("Frm_Teclado"));
    Frm_Teclado->setFixedSize(400, 400);
    layout()->addWidget(Frm_Teclado);
    layout()->setAlignment(Frm_Teclado, Qt::AlignHCenter);
    setMinimumSize(460, 760);
    resize(minimumSize());
    TfLoginEstilo::AplicarEstilo(this, TfLoginEstilo::CorTitulo(), 12);
    // Name and password take letters (predictions off in the password),
    // the code the pad: the binding context switches the keyboard.
    FBindContext->SetKeyboardFrame(Frm_Teclado);
    FBindContext->SetInputKind(Ed_Nome, TPF_FMXInputKind::fmxikText);
    FBindContext->SetInputKind(Ed_Senha, TPF_FMXInputKind::fmxikText);
    FBindContext->SetInputKind(Ed_Codigo, TPF_FMXInputKind::fmxikNumeric);
}

void Tf_LoginSecundarioFMX::AbrirTouch()
{
    const QStringList args = TfLoginBase::Argumentos();
    if (args.size() >= 2) {
        SetModoCodigo(false);
        Ed_Nome->setText(args.at(0).toUpper());
        Ed_Senha->setText(args.at(1).toUpper());
        QTimer::singleShot(0, this, [this] { Btn_ConfirmarClick(); });
        return;
    }
    const QString modo = TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("0"));
    // The remembered mode applies only where the run offers it.
    SetModoCodigo(modo != QStringLiteral("0"));
    Ed_Senha->clear();
    Ed_Codigo->clear();
    (ModoCodigo() ? Ed_Codigo : Ed_Nome)->setFocus();
}
