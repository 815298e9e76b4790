#include "ui/dialogs/Tf_Progress.h"

#include "core/types/TDadosGerais.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogoComum.h"
#include "ui/dialogs/TProgressCircular.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSegoeProgresso = QStringLiteral("Segoe UI");
constexpr int kAlturaGeral = 225;
constexpr int kAlturaCancelar = 33;

void processarEventos()
{
    QCoreApplication::processEvents();
}
} // namespace

// ---- Tf_ProgressVCL

Tf_ProgressVCL::Tf_ProgressVCL(QWidget *parent) : TModal(parent)
{
    setObjectName(QStringLiteral("f_ProgressVCL"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    setFixedWidth(530);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    Pnl_GeralNovo = new QWidget(this);
    Pnl_GeralNovo->setObjectName(QStringLiteral("Pnl_GeralNovo"));
    Pnl_GeralNovo->setFixedHeight(kAlturaGeral);
    auto *geral = new QVBoxLayout(Pnl_GeralNovo);
    geral->setContentsMargins(10, 6, 10, 4);
    geral->setSpacing(2);
    Lbl_Titulo = new QLabel(QStringLiteral("Aguarde"), Pnl_GeralNovo);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    Lbl_Titulo->setFont(TDialogoComum::Fonte(kSegoeProgresso, 21));
    geral->addWidget(Lbl_Titulo);
    auto *centro = new QHBoxLayout;
    ProgressFixo = new TProgressGiratorio(Pnl_GeralNovo);
    ProgressFixo->setObjectName(QStringLiteral("ProgressFixo"));
    ProgressDinamico = new TProgressPercentual(Pnl_GeralNovo);
    ProgressDinamico->setObjectName(QStringLiteral("ProgressDinamico"));
    centro->addStretch();
    centro->addWidget(ProgressFixo);
    centro->addWidget(ProgressDinamico);
    centro->addStretch();
    geral->addLayout(centro, 1);
    Lbl_Status = new QLabel(Pnl_GeralNovo);
    Lbl_Status->setObjectName(QStringLiteral("Lbl_Status"));
    Lbl_Status->setAlignment(Qt::AlignCenter);
    Lbl_Status->setWordWrap(true);
    Lbl_Status->setFixedHeight(52);
    Lbl_Status->setFont(TDialogoComum::Fonte(kSegoeProgresso, 19));
    geral->addWidget(Lbl_Status);
    raiz->addWidget(Pnl_GeralNovo);

    Pnl_CancelarNovo = new QWidget(this);
    Pnl_CancelarNovo->setObjectName(QStringLiteral("Pnl_CancelarNovo"));
    Pnl_CancelarNovo->setFixedHeight(kAlturaCancelar);
    auto *cancelar = new QHBoxLayout(Pnl_CancelarNovo);
    cancelar->setContentsMargins(0, 0, 0, 4);
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), Pnl_CancelarNovo);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setFixedWidth(110);
    Btn_Cancelar->setFlat(true);
    cancelar->addStretch();
    cancelar->addWidget(Btn_Cancelar);
    cancelar->addStretch();
    raiz->addWidget(Pnl_CancelarNovo);
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });

    SetMensagem(QString());
    SetButtonCancelar(false);
    SetProgressBarVisivel(false);
    SetProgressBarVisivel(true);

    OnShow = [this](QObject *s) { Exibicao(s); };
    TDialogoComum::InstalarTeclas(this, [this](quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(this, k, m); });
}

QString Tf_ProgressVCL::Titulo() const
{
    return Lbl_Titulo->text();
}

void Tf_ProgressVCL::SetTitulo(const QString &pTitulo)
{
    Lbl_Titulo->setText(pTitulo);
    Lbl_Titulo->setVisible(!pTitulo.isEmpty());
}

QString Tf_ProgressVCL::Mensagem() const
{
    return Lbl_Status->text();
}

void Tf_ProgressVCL::SetMensagem(const QString &pMensagem)
{
    Lbl_Status->setText(pMensagem);
    Lbl_Status->setVisible(!pMensagem.isEmpty());
}

bool Tf_ProgressVCL::ButtonCancelar() const
{
    return !Pnl_CancelarNovo->isHidden();
}

void Tf_ProgressVCL::SetButtonCancelar(bool pVisivel)
{
    Pnl_CancelarNovo->setVisible(pVisivel);
    Ajustar();
}

bool Tf_ProgressVCL::ProgressBarVisivel() const
{
    return !ProgressDinamico->isHidden();
}

void Tf_ProgressVCL::SetProgressBarVisivel(bool pVisivel)
{
    ProgressDinamico->setVisible(pVisivel);
    ProgressFixo->setVisible(!pVisivel);
    Ajustar();
}

void Tf_ProgressVCL::Ajustar()
{
    setFixedHeight(Pnl_GeralNovo->height() + (ButtonCancelar() ? Pnl_CancelarNovo->height() : 0));
}

int Tf_ProgressVCL::Percentual(int pPos, int pMax)
{
    if (pMax < 1)
        return 0;
    return int(qBound(qint64(0), qint64(pPos) * 100 / pMax, qint64(100)));
}

void Tf_ProgressVCL::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case TProgressOperacao::ProgressOp_Show:
        show();
        break;
    case TProgressOperacao::ProgressOp_Hide:
        close();
        break;
    case TProgressOperacao::ProgressOp_Atualizar:
        ProgressDinamico->SetPosicao(Percentual(pPos, pMax));
        SetMensagem(pMensagem);
        break;
    }
    processarEventos();
}

void Tf_ProgressVCL::Exibicao(QObject *)
{
    TDialogoComum::CentralizarNoPrincipal(this);
    Lbl_Titulo->setVisible(!Lbl_Titulo->text().isEmpty());
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    const bool dashboard = cores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    const QColor botao = TDialogoComum::CorDoTema(cores.CorBotaoPrincipal);
    const QColor fonteBotao = dashboard ? TDialogoComum::CorDoTema(cores.CorFonteBotaoPrincipal) : QColor(Qt::white);
    Btn_Cancelar->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; }")
                                    .arg(botao.name(), fonteBotao.name()));
    if (!dashboard)
        return;
    const QColor titulo = TDialogoComum::CorDoTema(cores.CorTitulo);
    const QColor card = TDialogoComum::CorDoTema(cores.CorCard);
    const QColor readOnly = TDialogoComum::CorDoTema(cores.CorReadOnly);
    for (QLabel *l : {Lbl_Titulo, Lbl_Status}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, titulo);
        l->setPalette(p);
    }
    ProgressDinamico->CorCaneta = titulo;
    ProgressDinamico->CorFundo = card;
    ProgressFixo->CorAtiva = readOnly;
    ProgressFixo->CorInativa = card;
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, card);
    setPalette(fundo);
}

void Tf_ProgressVCL::DispararCancelar()
{
    if (ButtonCancelar() && OnCancel)
        OnCancel(this);
}

void Tf_ProgressVCL::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::Escape) {
        DispararCancelar();
        Key = 0;
        return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, false);
}

void Tf_ProgressVCL::Btn_CancelarClick()
{
    DispararCancelar();
}

// ---- Tf_Progress

std::function<Tf_ProgressVCL *()> &Tf_Progress::FabricaFMX()
{
    static std::function<Tf_ProgressVCL *()> f;
    return f;
}

Tf_Progress::Tf_Progress(QObject *AOwner) : QObject(AOwner)
{
    TDadosGerais *dados = TDadosGerais::Instance();
    FUsaFMX = dados && dados->SistemaTouchNew();
    if (FUsaFMX && FabricaFMX())
        FProgress.reset(FabricaFMX()());
    else
        FProgress = std::make_unique<Tf_ProgressVCL>();
    FProgress->OnCancel = [this](QObject *) {
        if (OnCancel)
            OnCancel(this);
    };
}

Tf_Progress::~Tf_Progress() = default;

QString Tf_Progress::Titulo() const { return FProgress->Titulo(); }
void Tf_Progress::SetTitulo(const QString &pTitulo) { FProgress->SetTitulo(pTitulo); }
QString Tf_Progress::Mensagem() const { return FProgress->Mensagem(); }
void Tf_Progress::SetMensagem(const QString &pMensagem) { FProgress->SetMensagem(pMensagem); }
bool Tf_Progress::ButtonCancelar() const { return FProgress->ButtonCancelar(); }
void Tf_Progress::SetButtonCancelar(bool pVisivel) { FProgress->SetButtonCancelar(pVisivel); }
bool Tf_Progress::ProgressBarVisivel() const { return FProgress->ProgressBarVisivel(); }
void Tf_Progress::SetProgressBarVisivel(bool pVisivel) { FProgress->SetProgressBarVisivel(pVisivel); }
bool Tf_Progress::Showing() const { return FProgress->isVisible(); }

void Tf_Progress::SetVisible(bool pVisivel)
{
    if (pVisivel)
        Show();
    else
        Hide();
}

void Tf_Progress::Show()
{
    FProgress->show();
    processarEventos();
}

void Tf_Progress::Hide()
{
    FProgress->hide();
    processarEventos();
}

void Tf_Progress::Close()
{
    FProgress->close();
    processarEventos();
}

void Tf_Progress::Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    FProgress->Progress(pSender, pMensagem, pPos, pMax, pOperacao);
}

TAbsProgressEvent Tf_Progress::ProgressEvent()
{
    return [this](QObject *s, const QString &m, int pos, int max, TProgressOperacao op) { Progress(s, m, pos, max, op); };
}
