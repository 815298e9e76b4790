#include "ui/mainwindow/forms/TPopupPesquisa.h"

#include "core/types/Registros.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/forms/TfOtr_SearchMenuCentral.h"
#include "ui/mainwindow/forms/TfOtr_SearchMenuCentralDashboard2.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

TPopupPesquisa::TPopupPesquisa(QWidget *pOwner, int pLinhas, int pAlturaLinha)
    : QWidget(pOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FAlturaLinha(pAlturaLinha)
{
    FListaPanels.reserve(pLinhas);
    FTags.fill(-1, pLinhas);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TPopupPesquisa::Iniciar(QLineEdit *pEdit, QScrollArea *pScroll, QWidget *pLista, QLabel *pExibicao)
{
    FEdPesquisa = pEdit;
    FScrollBox = pScroll;
    FLblExibicao = pExibicao;
    FEdPesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    FEdPesquisa->installEventFilter(this);
    for (int i = 0; i < FTags.size(); ++i) {
        TListaComponentes linha = CriarLinha(pLista, i);
        linha.Panel->hide();
        for (QWidget *parte : linha.Panel->findChildren<QWidget *>())
            parte->installEventFilter(this);
        linha.Panel->installEventFilter(this);
        FListaPanels.append(linha);
    }
    if (auto *caixa = qobject_cast<QVBoxLayout *>(pLista->layout()))
        caixa->addStretch(1);
    FTimer = new QTimer(this);
    FTimer->setInterval(400);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { Pesquisar(); });
    connect(FEdPesquisa, &QLineEdit::textChanged, this, [this] { AoDigitar(); });
    // Another program in front closes the search.
    connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive && isVisible())
            Fechar();
    });
}

void TPopupPesquisa::AoDigitar()
{
    if (FFechar)
        return;
    FTimer->start();
}

void TPopupPesquisa::Pesquisar()
{
    FTimer->stop();
    if (getPesquisaText().isEmpty())
        MostrarTelasMaisAcessadas();
    else
        MostrarTelasPesquisadas();
    if (isVisible() && !FEdPesquisa->hasFocus())
        FEdPesquisa->setFocus();
}

void TPopupPesquisa::setEdPesquisaText(const QString &pText)
{
    FEdPesquisa->setText(pText);
    FEdPesquisa->setCursorPosition(int(pText.size()));
}

QString TPopupPesquisa::getPesquisaText()
{
    return FEdPesquisa->text();
}

void TPopupPesquisa::LimparLinhas()
{
    for (int i = 0; i < FListaPanels.size(); ++i) {
        const TListaComponentes &l = FListaPanels.at(i);
        l.Panel->hide();
        PintarLinha(l, CorLinha());
        for (QLabel *t : {l.Nivel1, l.Nivel2, l.Nivel3, l.Nivel4}) {
            QFont f = t->font();
            f.setBold(t == l.Nivel4 && !RealcarTermo());
            t->setFont(f);
        }
        FTags[i] = -1;
    }
    FScrollBox->verticalScrollBar()->setValue(0);
}

void TPopupPesquisa::PreencherLinha(int pLinha, const TEventoPesquisa &pEvento, int pTag, const QString &pTermo)
{
    const TListaComponentes &l = FListaPanels.at(pLinha);
    FTags[pLinha] = pTag;
    QLabel *niveis[] = {l.Nivel1, l.Nivel2, l.Nivel3};
    // Great-grandparent first.
    for (int n = 0; n < 3; ++n) {
        const int ancestral = 2 - n;
        const QString caption = pEvento.Ancestrais.value(ancestral);
        niveis[n]->setVisible(!caption.trimmed().isEmpty());
        niveis[n]->setText(caption + QStringLiteral(" ->"));
    }
    l.Nivel4->setText(pEvento.Caption);
    l.Panel->setToolTip(pEvento.Caminho);
    if (RealcarTermo() && !pTermo.isEmpty())
        for (QLabel *t : {l.Nivel1, l.Nivel2, l.Nivel3, l.Nivel4}) {
            QFont f = t->font();
            f.setBold(TOtr_GlobalSearchMenu::Normalizar(t->text()).contains(pTermo));
            t->setFont(f);
        }
    l.Panel->show();
}

void TPopupPesquisa::MostrarTelasMaisAcessadas()
{
    FTipoPesquisa = TTipoPesquisa::TpPsq_MaisAcessadas;
    AoMostrarResultados(false);
    LimparLinhas();
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    const QList<int> indices = busca->IndicesMaisAcessadas();
    for (int i = 0; i < indices.size() && i < FListaPanels.size(); ++i)
        PreencherLinha(i, busca->EventosMaisAcessadas.at(indices.at(i)), indices.at(i), QString());
    FLblExibicao->setText(QStringLiteral("Exibindo as 10 telas mais acessadas"));
}

void TPopupPesquisa::MostrarTelasPesquisadas()
{
    FTipoPesquisa = TTipoPesquisa::TpPsq_Pesquisada;
    AoMostrarResultados(true);
    setUpdatesEnabled(false);
    LimparLinhas();
    const QList<int> indices = Resultados(getPesquisaText());
    const QString termo = TOtr_GlobalSearchMenu::Normalizar(getPesquisaText());
    for (int i = 0; i < indices.size() && i < FListaPanels.size(); ++i)
        PreencherLinha(i, ListaResultados().at(indices.at(i)), indices.at(i), termo);
    FLblExibicao->setText(RodapeResultados());
    setUpdatesEnabled(true);
}

QString TPopupPesquisa::TextoExibicao() const
{
    return FLblExibicao->text();
}

QList<int> TPopupPesquisa::LinhasVisiveis() const
{
    QList<int> r;
    for (int i = 0; i < FListaPanels.size(); ++i)
        if (!FListaPanels.at(i).Panel->isHidden())
            r.append(i);
    return r;
}

int TPopupPesquisa::LinhaRealcada() const
{
    for (int i : LinhasVisiveis())
        if (FListaPanels.at(i).Panel->property("Realce").toBool())
            return i;
    return -1;
}

void TPopupPesquisa::Mover(bool pDescer)
{
    const QList<int> visiveis = LinhasVisiveis();
    if (visiveis.isEmpty())
        return;
    const int atual = LinhaRealcada();
    const int pos = int(visiveis.indexOf(atual));
    int k;
    if (atual < 0)
        k = pDescer ? visiveis.first() : -1;
    else if (pDescer)
        k = pos + 1 < visiveis.size() ? visiveis.at(pos + 1) : -1;
    else
        k = pos > 0 ? visiveis.at(pos - 1) : -1;
    if (k < 0)
        return;
    if (atual >= 0) {
        FListaPanels.at(atual).Panel->setProperty("Realce", false);
        PintarLinha(FListaPanels.at(atual), CorLinha());
    }
    FListaPanels.at(k).Panel->setProperty("Realce", true);
    PintarLinha(FListaPanels.at(k), CorRealce());
    // Pages of seven rows.
    QScrollBar *barra = FScrollBox->verticalScrollBar();
    const int h = FAlturaLinha;
    if (pDescer && (k % 7 == 0 || barra->value() < h * k))
        barra->setValue(h * (k - k % 7));
    else if (!pDescer && (k % 7 == 0 || barra->value() > h * k))
        barra->setValue(h * k - 7 * h);
}

void TPopupPesquisa::AbrirLinha(int pLinha)
{
    if (pLinha < 0 || pLinha >= FTags.size() || FTags.at(pLinha) < 0)
        return;
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    const QList<TEventoPesquisa> &lista =
        FTipoPesquisa == TTipoPesquisa::TpPsq_MaisAcessadas ? busca->EventosMaisAcessadas : ListaResultados();
    if (FTags.at(pLinha) >= lista.size())
        return;
    const TEventoPesquisa evento = lista.at(FTags.at(pLinha));
    Fechar();
    try {
        busca->Abrir(evento);
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(TPF_Interface::FormPrincipal(), e);
    }
}

void TPopupPesquisa::Mostrar()
{
    Posicionar();
    FFechar = false;
    if (!isVisible())
        show();
    raise();
    activateWindow();
    // The show step: the edit takes the focus once the window is up.
    QTimer::singleShot(10, this, [this] {
        activateWindow();
        FEdPesquisa->setFocus();
    });
}

void TPopupPesquisa::Fechar()
{
    FTimer->stop();
    FFechar = true;
    FEdPesquisa->clear();
    FFechar = false;
    hide();
}

bool TPopupPesquisa::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (!isActiveWindow())
                Fechar();
        });
    return QWidget::event(e);
}

void TPopupPesquisa::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        Fechar();
        return;
    case Qt::Key_Down:
        Mover(true);
        return;
    case Qt::Key_Up:
        Mover(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AbrirLinha(LinhaRealcada());
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

bool TPopupPesquisa::eventFilter(QObject *o, QEvent *e)
{
    if (o == FEdPesquisa && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Escape || tecla == Qt::Key_Down || tecla == Qt::Key_Up || tecla == Qt::Key_Return
            || tecla == Qt::Key_Enter) {
            keyPressEvent(static_cast<QKeyEvent *>(e));
            return true;
        }
        return false;
    }
    const QEvent::Type tipo = e->type();
    if (tipo != QEvent::Enter && tipo != QEvent::Leave && tipo != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(o, e);
    for (int i = 0; i < FListaPanels.size(); ++i) {
        const TListaComponentes &l = FListaPanels.at(i);
        const auto *w = qobject_cast<QWidget *>(o);
        if (!w || (w != l.Panel && !l.Panel->isAncestorOf(w)))
            continue;
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            AbrirLinha(i);
            return true;
        }
        if (w != l.Panel)
            return false;
        if (e->type() == QEvent::Enter)
            PintarLinha(l, CorRealce());
        else if (e->type() == QEvent::Leave && !l.Panel->property("Realce").toBool())
            PintarLinha(l, CorLinha());
        return false;
    }
    return QWidget::eventFilter(o, e);
}

QObject *CriarPopupPesquisa()
{
    QWidget *dono = TPF_Interface::FormPrincipal();
    if (TPF_Interface::CoresSistema().Tipo == TSysTheme::TSysTheme_Padrao)
        return new TfOtr_SearchMenuCentral(dono);
    return new TfOtr_SearchMenuCentralDashboard2(dono);
}

void InstalarPopupPesquisa()
{
    TOtr_GlobalSearchMenu::FabricaPopup = &CriarPopupPesquisa;
    TOtr_GlobalSearchMenu::ComponentesFormPrincipal = [] {
        QWidget *principal = TPF_Interface::FormPrincipal();
        return principal ? principal->findChildren<QObject *>() : QList<QObject *>();
    };
}
