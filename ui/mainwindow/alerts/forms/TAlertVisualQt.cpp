#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"

#include "core/types/Registros.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceEstilo.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"
#include "ui/mainwindow/alerts/TTrd_Alert.h"
#include "ui/mainwindow/alerts/forms/TAlrt_Tipos.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertCentral.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertPopup.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kDeletar = QStringLiteral("DELETAR");
constexpr quint32 kCorPadrao = 7951140; // the forms' own colour (BGR)

// Clicks on any control of an entry: the close and silence pictures have
// their own actions, everything else opens the alert; the right button
// offers to silence the kind.
class TFiltroEntrada : public QObject
{
public:
    TFiltroEntrada(TOtr_GlobalAlert *pServico, int pId, QObject *pParent)
        : QObject(pParent), FServico(pServico), FId(pId)
    {
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            const QString nome = o->objectName();
            Executar(o, [this, &nome] {
                if (nome == QLatin1String("Img_Close"))
                    FServico->FecharAlerta(FId);
                else if (nome == QLatin1String("Img_Silenciar"))
                    FServico->SilenciarTipo(FId);
                else
                    FServico->ClickAlerta(FId);
            });
            return true;
        }
        if (e->type() == QEvent::ContextMenu) {
            QMenu menu;
            menu.setObjectName(QStringLiteral("Mnu_Entrada"));
            QAction *silenciar = menu.addAction(QStringLiteral("Nunca mais alertar!"));
            if (menu.exec(static_cast<QContextMenuEvent *>(e)->globalPos()) == silenciar)
                Executar(o, [this] { FServico->SilenciarTipo(FId); });
            return true;
        }
        return false;
    }

private:
    static void Executar(QObject *pSender, const std::function<void()> &pAcao)
    {
        try {
            pAcao();
        } catch (const std::exception &ex) {
            TPF_Interface::ExceptionShow(pSender, ex);
        }
    }

    TOtr_GlobalAlert *FServico;
    int FId;
};

QLabel *rotulo(QWidget *pParent, const QString &pNome, const QString &pTexto, int pPontos, bool pNegrito,
               const QColor &pCor)
{
    auto *l = new QLabel(pTexto, pParent);
    l->setObjectName(pNome);
    QFont f(TPF_InterfaceEstilo::FamiliaFonte(QStringLiteral("Segoe UI")));
    f.setPointSize(pPontos);
    f.setBold(pNegrito);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, pCor);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLabel *figura(QWidget *pParent, const QString &pNome, const QPixmap &pImagem, int pLado)
{
    auto *l = new QLabel(pParent);
    l->setObjectName(pNome);
    l->setPixmap(pImagem.scaled(pLado, pLado, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setFixedSize(pLado, pLado);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// --- look helpers ------------------------------------------------------------------

QRect AreaDeTrabalho(QWidget *pReferencia)
{
    QWidget *ref = pReferencia ? pReferencia : TPF_Interface::FormPrincipal();
    QScreen *tela = nullptr;
    if (ref)
        tela = QGuiApplication::screenAt(ref->mapToGlobal(ref->rect().center()));
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

QColor CorTema()
{
    const quint32 cor = TPF_Interface::CoresSistema().CorNotificacao;
    return TPF_InterfaceEstilo::Cor(cor ? cor : kCorPadrao);
}

QColor ClarearCor(const QColor &pCor, int pPercentual)
{
    auto clarear = [pPercentual](int c) { return c + (255 - c) * pPercentual / 100; };
    return QColor(clarear(pCor.red()), clarear(pCor.green()), clarear(pCor.blue()));
}

void PintarFundo(QWidget *pWidget, const QColor &pCor)
{
    QPalette pal = pWidget->palette();
    pal.setColor(QPalette::Window, pCor);
    pWidget->setPalette(pal);
    pWidget->setAutoFillBackground(true);
}

// --- entry -------------------------------------------------------------------------

QWidget *CriarEntrada(TOtr_GlobalAlert *pServico, TfOtr_AlertCentral *pCentral, const TAlert &pAlert,
                      bool pModoCentral, QWidget *pParent)
{
    const QColor branco(Qt::white);
    const QColor escuro = QColor(Qt::white).darker(125); // white darkened by 20 per cent
    auto *principal = new QWidget(pParent);
    principal->setObjectName(QStringLiteral("Pnl_Alerta"));
    auto *externo = new QVBoxLayout(principal);
    if (pModoCentral)
        externo->setContentsMargins(10, 5, 10, 5);
    else
        externo->setContentsMargins(0, 0, 0, 0);

    auto *interno = new QFrame(principal);
    interno->setObjectName(QStringLiteral("Pnl_Interno"));
    PintarFundo(interno, pModoCentral ? ClarearCor(CorTema(), 10) : CorTema());
    externo->addWidget(interno);
    auto *grade = new QGridLayout(interno);
    grade->setContentsMargins(5, 3, 5, 3);
    grade->setHorizontalSpacing(5);
    grade->setVerticalSpacing(2);

    auto *titulo = new QWidget(interno);
    titulo->setObjectName(QStringLiteral("Pnl_Titulo"));
    titulo->setFixedHeight(20);
    auto *linhaTitulo = new QHBoxLayout(titulo);
    linhaTitulo->setContentsMargins(0, 0, 2, 0);
    linhaTitulo->setSpacing(2);
    QLabel *lblTitulo = rotulo(titulo, QStringLiteral("Lbl_Titulo"), pAlert.FTitulo, 12, true, branco);
    lblTitulo->setTextFormat(Qt::PlainText);
    linhaTitulo->addWidget(lblTitulo, 1);
    linhaTitulo->addWidget(figura(titulo, QStringLiteral("Img_Silenciar"), TfOtr_AlertCentral::ImagemSilenciar(), 18));
    linhaTitulo->addWidget(figura(titulo, QStringLiteral("Img_Close"), TfOtr_AlertCentral::ImagemFechar(), 18));
    grade->addWidget(titulo, 0, 0, 1, 2);

    auto *icone = new QLabel(interno);
    icone->setObjectName(QStringLiteral("Img_Tipo"));
    icone->setPixmap(TfOtr_AlertCentral::ImagemTipo(pAlert.FTipo));
    icone->setFixedWidth(30);
    icone->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const bool comIcone = pModoCentral && AlertTipoInfo(pAlert.FTipo).Icone;
    icone->setVisible(comIcone);
    grade->addWidget(icone, 1, 0);

    QLabel *texto = rotulo(interno, QStringLiteral("Lbl_Mensagem"), pAlert.FMensagem.trimmed(), 10, false, branco);
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    if (comIcone)
        grade->addWidget(texto, 1, 1);
    else
        grade->addWidget(texto, 1, 0, 1, 2);

    auto *rodape = new QWidget(interno);
    rodape->setObjectName(QStringLiteral("Pnl_Rodape"));
    rodape->setFixedHeight(15);
    auto *linhaRodape = new QHBoxLayout(rodape);
    linhaRodape->setContentsMargins(0, 0, 0, 0);
    linhaRodape->addWidget(rotulo(rodape, QStringLiteral("Lbl_Data"),
                                  pAlert.FData.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   "), 8,
                                  false, escuro));
    if (pAlert.FEmpresa > 0) {
        QLabel *empresa = rotulo(rodape, QStringLiteral("Lbl_Empresa"),
                                 QStringLiteral("Empresa: ") + QString::number(pAlert.FEmpresa), 8, false, escuro);
        empresa->setMinimumWidth(60);
        linhaRodape->addWidget(empresa);
    }
    linhaRodape->addStretch(1);
    grade->addWidget(rodape, 2, 0, 1, 2);
    grade->setRowStretch(1, 1);

    if (pModoCentral) {
        // As tall as its text needs: the list does not stretch its entries.
        principal->setFixedWidth(TfOtr_AlertCentral::kLargura - 20);
        principal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    }
    auto *filtro = new TFiltroEntrada(pServico, pAlert.ID, principal);
    principal->setProperty("Tag", pAlert.ID);
    principal->installEventFilter(filtro);
    principal->setCursor(Qt::PointingHandCursor);
    for (QWidget *w : principal->findChildren<QWidget *>()) {
        w->setProperty("Tag", pAlert.ID);
        w->installEventFilter(filtro);
    }
    Q_UNUSED(pCentral);
    return principal;
}

// --- one alert's visuals ----------------------------------------------------------------

TAlertVisualQt::TAlertVisualQt(TOtr_GlobalAlert *pServico, QWidget *pEntrada, TfOtr_AlertPopup *pPopup)
    : FServico(pServico), FEntrada(pEntrada), FPopup(pPopup)
{
}

TAlertVisualQt::~TAlertVisualQt()
{
    if (FPopup) {
        if (FPopup->isVisible())
            FServico->LiberarPosicao(FPopup->Posicao());
        FPopup->hide();
        FPopup->deleteLater();
    }
    if (FEntrada) {
        FEntrada->hide();
        FEntrada->deleteLater();
    }
}

TfOtr_AlertPopup *TAlertVisualQt::Popup() const
{
    return FPopup;
}

bool TAlertVisualQt::PopupVisivel() const
{
    return FPopup && FPopup->isVisible();
}

int TAlertVisualQt::PopupPosicao() const
{
    return FPopup ? FPopup->Posicao() : 0;
}

void TAlertVisualQt::EsconderPopup()
{
    if (FPopup)
        FPopup->hide();
}

void TAlertVisualQt::EsconderEntrada()
{
    if (!FEntrada)
        return;
    FEntrada->setToolTip(kDeletar);
    FEntrada->hide();
}

void TAlertVisualQt::LiberarPopupOculto()
{
    if (FPopup && !FPopup->isVisible())
        FPopup->deleteLater();
}

// --- the windows ---------------------------------------------------------------------

std::unique_ptr<IAlertJanelas> CriarAlertJanelas(TOtr_GlobalAlert *pServico)
{
    return std::make_unique<TAlertJanelasQt>(pServico);
}

TAlertJanelasQt::TAlertJanelasQt(TOtr_GlobalAlert *pServico)
    : FServico(pServico), FCentral(new TfOtr_AlertCentral(pServico))
{
    if (!TTrd_Alert::Reportar)
        TTrd_Alert::Reportar = [](const std::exception &pErro) {
            TPF_Interface::ExceptionSave(nullptr, pErro);
            TPF_Interface::SendException(pErro, QStringLiteral("TTrd_Alert"));
        };
}

TAlertJanelasQt::~TAlertJanelasQt()
{
    delete FCentral.data();
}

void TAlertJanelasQt::IniciarServico(QWidget *pJanela, QObject *pContador, QObject *pForma)
{
    if (!TOtr_GlobalAlert::isEnabled())
        return;
    TOtr_GlobalAlert *alertas = TOtr_GlobalAlert::getInstance();
    if (pContador)
        alertas->SetDisplay(pContador, pForma ? pForma : pContador);
    if (auto *janelas = dynamic_cast<TAlertJanelasQt *>(alertas->Janelas()); janelas && janelas->Central())
        janelas->Central()->AbrirHistorico = [] { ExecutarAcaoAlerta(TAlertTipo::TAlrTp_NotificacoesPendentes); };
    TPF_Interface::ExecutaProtegido(pJanela, [alertas] { alertas->Inicializa(); });
}

TfOtr_AlertCentral *TAlertJanelasQt::Central() const
{
    return FCentral;
}

bool TAlertJanelasQt::BarraModular()
{
    if (TPF_Interface::CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        return true;
    QWidget *principal = TPF_Interface::FormPrincipal();
    if (!principal)
        return false;
    const auto filhos = principal->findChildren<QObject *>();
    return std::any_of(filhos.cbegin(), filhos.cend(), [](const QObject *o) {
        const QString nome = o->objectName().toUpper();
        return nome == QLatin1String("FRM_BARRAMODULAR") || nome == QLatin1String("FRM_BARRAMODULARMAINCONTROLLER");
    });
}

std::unique_ptr<IAlertVisual> TAlertJanelasQt::CriarVisual(const TAlert &pAlert, bool pPopup)
{
    QWidget *entrada = CriarEntrada(FServico, FCentral, pAlert, true, FCentral->ScrollConteudo());
    FCentral->AdicionarEntrada(entrada);
    TfOtr_AlertPopup *popup = nullptr;
    if (pPopup) {
        popup = new TfOtr_AlertPopup(FServico, TPF_Interface::FormPrincipal());
        QWidget *conteudo = CriarEntrada(FServico, FCentral, pAlert, false, popup->ScrollBox());
        popup->ScrollBox()->layout()->addWidget(conteudo);
        popup->Mostrar();
    }
    return std::make_unique<TAlertVisualQt>(FServico, entrada, popup);
}

void TAlertJanelasQt::CheckAlerts()
{
    if (FCentral)
        FCentral->CheckAlerts();
}

void TAlertJanelasQt::MostrarCentral()
{
    if (!FCentral)
        return;
    if (!FCentral->isVisible())
        FCentral->show();
    FCentral->Animation(false);
}

void TAlertJanelasQt::AtualizarContador(QObject *pLabel, QObject *pShape, int pCount)
{
    auto *label = qobject_cast<QWidget *>(pLabel);
    auto *shape = qobject_cast<QWidget *>(pShape);
    if (!label || !shape)
        return;
    label->setVisible(pCount > 0);
    shape->setVisible(pCount > 0);
    if (auto *texto = qobject_cast<QLabel *>(label); texto && pCount > 0)
        texto->setText(QString::number(pCount));
    const int largura = pCount < 10 ? 10 : pCount < 100 ? 11 : 13;
    label->setMinimumWidth(largura);
    if (shape != label)
        shape->setMinimumWidth(largura);
    label->raise();
}

void TAlertJanelasQt::LiberarEntradasOcultas()
{
    if (!FCentral)
        return;
    for (QWidget *w : FCentral->ScrollConteudo()->findChildren<QWidget *>(QStringLiteral("Pnl_Alerta"),
                                                                          Qt::FindDirectChildrenOnly))
        if (w->toolTip() == kDeletar)
            w->deleteLater();
}

void TAlertJanelasQt::AbrirJanela(TAlertTipo pTipo, const QString &pTitulo, const QString &pMensagem)
{
    T_AlertWindow::Execute(pTipo, pTitulo, pMensagem);
}

void TAlertJanelasQt::Beep()
{
    QApplication::beep();
}
