#include "ui/dialogs/TMultiSelect.h"

#include "platform/widgets/TTeclas.h"
#include "ui/TIconesFonte.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr int kPassoRolagem = 20;
constexpr int kLarguraBotao = 30;
constexpr int kPixelsPorLetra = 6;

const char *const kPropriedadeChip = "qsChip";

void pintarFundo(QWidget *pWidget, const QColor &pCor)
{
    QPalette paleta = pWidget->palette();
    paleta.setColor(QPalette::Window, pCor);
    pWidget->setPalette(paleta);
    pWidget->setAutoFillBackground(true);
}

QToolButton *novoBotao(QWidget *pPai, const QString &pNome, const QString &pImagem)
{
    auto *b = new QToolButton(pPai);
    b->setObjectName(pNome);
    b->setFixedWidth(kLarguraBotao);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setIcon(QIcon(pImagem));
    b->setAutoRaise(false);
    return b;
}

} // namespace

TMultiSelect::TMultiSelect(QWidget *AOwner) : QFrame(AOwner)
{
    resize(450, 25);
    setFrameShape(QFrame::NoFrame);
    OnDisable = [this](QObject *) { DefinirEstadoPartes(false); };
    OnEnable = [this](QObject *) { DefinirEstadoPartes(true); };
    MontarPartes();
}

TMultiSelect::~TMultiSelect() = default;

void TMultiSelect::MontarPartes()
{
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);

    FEd_Pesquisa = new QLineEdit(this);
    FEd_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    FEd_Pesquisa->setFixedWidth(90);
    FEd_Pesquisa->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    FEd_Pesquisa->installEventFilter(this);

    FScrollLeft = novoBotao(this, QStringLiteral("ScrollLeft"), QStringLiteral(":/imagens/left_bmp.png"));
    FScrollLeft->setFocusPolicy(Qt::NoFocus);
    connect(FScrollLeft, &QToolButton::clicked, this, [this] { RolarEsquerda(); });

    // The background: a flat frame, 1 px in from the top and the bottom.
    FFundo = new QFrame(this);
    FFundo->setObjectName(QStringLiteral("Fundo"));
    FFundo->setFrameStyle(QFrame::Box | QFrame::Plain);
    FFundo->setLineWidth(1);
    FFundo->setFocusPolicy(Qt::NoFocus);
    FFundo->setPalette(QPalette(QColor(160, 160, 160)));
    auto *dentro = new QVBoxLayout(FFundo);
    dentro->setContentsMargins(0, 0, 0, 0);
    FScrollBox = new QWidget(FFundo);
    FScrollBox->setObjectName(QStringLiteral("Faixa"));
    FScrollBox->setFocusPolicy(Qt::NoFocus);
    pintarFundo(FScrollBox, palette().color(QPalette::Button));
    dentro->addWidget(FScrollBox);
    auto *moldura = new QVBoxLayout;
    moldura->setContentsMargins(0, 1, 0, 1);
    moldura->addWidget(FFundo);

    FScrollRight = novoBotao(this, QStringLiteral("ScrollRight"), QStringLiteral(":/imagens/right_bmp.png"));
    FScrollRight->setFocusPolicy(Qt::NoFocus);
    connect(FScrollRight, &QToolButton::clicked, this, [this] { RolarDireita(); });

    FButon = novoBotao(this, QStringLiteral("Buton"), QStringLiteral(":/imagens/lupa.png"));
    connect(FButon, &QToolButton::clicked, this, [this] {
        if (OnClickButton)
            OnClickButton(this);
    });

    linha->addWidget(FEd_Pesquisa);
    linha->addWidget(FScrollLeft);
    linha->addLayout(moldura, 1);
    linha->addWidget(FScrollRight);
    linha->addWidget(FButon);
    FEd_Pesquisa->setContentsMargins(0, 0, 0, 0);
    linha->setContentsMargins(0, 0, 0, 0);
    AplicarOrdemTab();
}

void TMultiSelect::Add(const QString &Texto, const QVariant &Key)
{
    if (!InsereValorRepetido && FListaKey.contains(Key))
        return;
    if (layout())
        layout()->activate();
    const int altura = FScrollBox->height();
    const int esquerda = FChips.isEmpty() ? 0 : FChips.last()->geometry().right() + 1;
    const int letras = int(Texto.size()) + 2;
    const int texto = kPixelsPorLetra * letras;
    const int icone = altura - 2;

    auto *chip = new QFrame(FScrollBox);
    chip->setObjectName(QStringLiteral("Chip"));
    // A thin grey outline tells the chips apart on the strip.
    chip->setFrameStyle(QFrame::Box | QFrame::Plain);
    chip->setFocusPolicy(Qt::ClickFocus);
    pintarFundo(chip, FLkpColor);
    QPalette contorno = chip->palette();
    contorno.setColor(QPalette::WindowText, QColor(170, 170, 170));
    chip->setPalette(contorno);
    const int largura = texto + (ExibeSetLink ? 2 * icone : icone);
    chip->setGeometry(esquerda, 1, largura, altura - 2);
    chip->setEnabled(FScrollBox->isEnabled());
    chip->installEventFilter(this);

    QLabel *rotulo = NovoRotulo(chip, QStringLiteral("Texto"), u' ' + Texto + u' ', 0);
    rotulo->setGeometry(1, 1, largura - 2, altura - 4);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rotulo->lower();

    QLabel *remover = NovoRotulo(chip, QStringLiteral("Remover"), QStringLiteral("X"), texto + (ExibeSetLink ? icone : 0));
    QFont negrito = remover->font();
    negrito.setBold(true);
    remover->setFont(negrito);
    remover->setCursor(Qt::PointingHandCursor);
    if (ExibeSetLink) {
        QLabel *link = NovoRotulo(chip, QStringLiteral("Link"), TIconesFonte::Glifo(TIconesFonte::Lapis), texto);
        link->setFont(TIconesFonte::Fonte(altura - 8));
        link->setCursor(Qt::PointingHandCursor);
    }
    chip->show();

    FScrollPosIni += largura;
    FChips << chip;
    if (FScrollPosIni > FScrollBox->width())
        while (chip->x() + chip->width() > FScrollBox->width())
            RolarDireita();
    FListaLookup << Texto;
    FListaKey << Key;
}

QLabel *TMultiSelect::NovoRotulo(QFrame *pChip, const QString &pNome, const QString &pTexto, int pLeft)
{
    const int altura = FScrollBox->height();
    auto *rotulo = new QLabel(pTexto, pChip);
    rotulo->setObjectName(pNome);
    rotulo->setProperty(kPropriedadeChip, QVariant::fromValue<QObject *>(pChip));
    rotulo->setGeometry(pLeft, 1, altura - 3, altura - 4);
    rotulo->setAlignment(Qt::AlignCenter);
    QFont fonte = rotulo->font();
    fonte.setPixelSize(11);
    rotulo->setFont(fonte);
    pintarFundo(rotulo, FLkpColor);
    QPalette texto = rotulo->palette(); // not the chip's grey outline colour
    texto.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    rotulo->setPalette(texto);
    rotulo->installEventFilter(this);
    rotulo->raise();
    return rotulo;
}

void TMultiSelect::Remove(QObject *Sender)
{
    QFrame *chip = nullptr;
    for (QObject *o = Sender; o && !chip; o = o->parent())
        if (auto *f = qobject_cast<QFrame *>(o); f && FChips.contains(f))
            chip = f;
    if (!chip)
        return;
    FScroolRetroceder = true;
    for (QFrame *outro : std::as_const(FChips))
        if (outro->x() > chip->x())
            outro->move(outro->x() - chip->width(), outro->y());
    while (FScroolRetroceder)
        RolarEsquerda();
    const int indice = int(FChips.indexOf(chip));
    FListaKey.removeAt(indice);
    FListaLookup.removeAt(indice);
    FChips.removeAt(indice);
    chip->deleteLater();
    chip->hide();
    chip->setParent(nullptr);
}

void TMultiSelect::Clear()
{
    while (!FChips.isEmpty()) {
        QFrame *chip = FChips.takeLast();
        chip->hide();
        chip->setParent(nullptr);
        chip->deleteLater();
    }
    FListaKey.clear();
    FListaLookup.clear();
}

int TMultiSelect::Count() const
{
    return int(FListaKey.size());
}

QVariant TMultiSelect::RetornaListaKeyItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaKey.size())
        throw std::out_of_range("Índice da lista fora dos limites");
    return FListaKey.at(pIndex);
}

QString TMultiSelect::RetornaListaLookupItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaLookup.size())
        throw std::out_of_range("Índice da lista fora dos limites");
    return FListaLookup.at(pIndex);
}

void TMultiSelect::SetEditFocus()
{
    if (FEd_Pesquisa->isVisible())
        FEd_Pesquisa->setFocus(Qt::OtherFocusReason);
}

void TMultiSelect::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == VK::Delete && FChips.contains(qobject_cast<QFrame *>(Sender)))
        Remove(Sender);
}

void TMultiSelect::MoverConteudo(int pDeslocamento)
{
    for (QFrame *chip : std::as_const(FChips))
        chip->move(chip->x() + pDeslocamento, chip->y());
}

void TMultiSelect::RolarDireita()
{
    if (!FChips.isEmpty() && FChips.last()->x() + FChips.last()->width() > FScrollBox->width())
        MoverConteudo(-kPassoRolagem);
}

void TMultiSelect::RolarEsquerda()
{
    if (!FChips.isEmpty() && FChips.first()->x() < 0)
        MoverConteudo(kPassoRolagem);
    else
        FScroolRetroceder = false;
}

void TMultiSelect::SetEnabled(bool pEnabled)
{
    setEnabled(pEnabled);
    const TNotifyEvent &evento = pEnabled ? OnEnable : OnDisable;
    if (evento)
        evento(this);
}

void TMultiSelect::DefinirEstadoPartes(bool pEnabled)
{
    FButon->setEnabled(pEnabled);
    FEd_Pesquisa->setEnabled(pEnabled);
    FScrollBox->setEnabled(pEnabled);
    FScrollLeft->setEnabled(pEnabled);
    FScrollRight->setEnabled(pEnabled);
    for (auto i = FChips.size(); i-- > 0;)
        FChips.at(i)->setEnabled(pEnabled);
}

bool TMultiSelect::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FEd_Pesquisa) {
        switch (pEvento->type()) {
        case QEvent::KeyPress: {
            auto *e = static_cast<QKeyEvent *>(pEvento);
            quint16 tecla = TTeclas::DeEvento(*e);
            edKeyDown(tecla, e->modifiers());
            if (tecla == 0)
                return true;
            if (edtOnKeyPress && !e->text().isEmpty()) {
                QChar c = e->text().at(0);
                edtOnKeyPress(this, c);
                if (c.isNull())
                    return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (edtOnEnter)
                edtOnEnter(this);
            break;
        case QEvent::FocusOut:
            if (edtOnExit)
                edtOnExit(this);
            break;
        default:
            break;
        }
        return QFrame::eventFilter(pObjeto, pEvento);
    }
    if (pEvento->type() == QEvent::KeyPress && FChips.contains(qobject_cast<QFrame *>(pObjeto))) {
        auto *e = static_cast<QKeyEvent *>(pEvento);
        quint16 tecla = TTeclas::DeEvento(*e);
        KeyDown(pObjeto, tecla, e->modifiers());
        return tecla == VK::Delete;
    }
    if (pEvento->type() == QEvent::MouseButtonRelease) {
        auto *rotulo = qobject_cast<QLabel *>(pObjeto);
        if (!rotulo || !rotulo->isEnabled() || !rotulo->property(kPropriedadeChip).isValid())
            return QFrame::eventFilter(pObjeto, pEvento);
        if (rotulo->objectName() == QLatin1String("Remover")) {
            if (OnClickLookupButton)
                OnClickLookupButton(this);
            Remove(rotulo);
            return true;
        }
        if (rotulo->objectName() == QLatin1String("Link") && OnClickLinkButton) {
            OnClickLinkButton(rotulo);
            return true;
        }
    }
    return QFrame::eventFilter(pObjeto, pEvento);
}

void TMultiSelect::edKeyDown(quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::Return && FEd_Pesquisa->text().trimmed().isEmpty()) {
        FocarProximo();
        Key = 0;
        return;
    }
    if (edtOnKeyDown)
        edtOnKeyDown(this, Key, Shift);
}

// The next control of the window in tab order, after this control's parts.
void TMultiSelect::FocarProximo()
{
    QWidget *janela = window();
    for (QWidget *n = FEd_Pesquisa->nextInFocusChain(); n && n != FEd_Pesquisa; n = n->nextInFocusChain()) {
        if (n == this || isAncestorOf(n) || !janela->isAncestorOf(n))
            continue;
        if (n->isEnabled() && n->isVisible() && (n->focusPolicy() & Qt::TabFocus)) {
            n->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TMultiSelect::AplicarOrdemTab()
{
    if (FTabOrder == TTabOrdem::tbBtn)
        setTabOrder(FButon, FEd_Pesquisa);
    else
        setTabOrder(FEd_Pesquisa, FButon);
}

void TMultiSelect::SetTabPrimario(TTabOrdem pOrdem)
{
    FTabOrder = pOrdem;
    AplicarOrdemTab();
}

void TMultiSelect::SetButtonAlign(TAlinhamento pAlinhamento)
{
    FButtonAlign = pAlinhamento;
    auto *linha = static_cast<QHBoxLayout *>(layout());
    linha->removeWidget(FButon);
    if (pAlinhamento == TAlinhamento::alEsquerda)
        linha->insertWidget(0, FButon);
    else
        linha->addWidget(FButon);
}

void TMultiSelect::SetLkpColor(const QColor &pCor)
{
    FLkpColor = pCor;
    if (FChips.isEmpty())
        return;
    QFrame *recente = FChips.last();
    pintarFundo(recente, pCor);
    for (QLabel *rotulo : recente->findChildren<QLabel *>())
        pintarFundo(rotulo, pCor);
}

QColor TMultiSelect::BackGroundColor() const
{
    return FScrollBox->palette().color(QPalette::Window);
}

void TMultiSelect::SetBackGroundColor(const QColor &pCor)
{
    pintarFundo(FScrollBox, pCor);
}

bool TMultiSelect::EditVisible() const { return !FEd_Pesquisa->isHidden(); }
void TMultiSelect::SetEditVisible(bool pVisivel) { FEd_Pesquisa->setVisible(pVisivel); }
int TMultiSelect::EditWidth() const { return FEd_Pesquisa->width(); }
void TMultiSelect::SetEditWidth(int pLargura) { FEd_Pesquisa->setFixedWidth(pLargura); }
QString TMultiSelect::EditText() const { return FEd_Pesquisa->text(); }
void TMultiSelect::SetEditText(const QString &pTexto) { FEd_Pesquisa->setText(pTexto); }
bool TMultiSelect::EditTabStop() const { return FEd_Pesquisa->focusPolicy() & Qt::TabFocus; }
void TMultiSelect::SetEditTabStop(bool pTabStop)
{
    FEd_Pesquisa->setFocusPolicy(pTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}
bool TMultiSelect::ButtonTabStop() const { return FButon->focusPolicy() & Qt::TabFocus; }
void TMultiSelect::SetButtonTabStop(bool pTabStop)
{
    FButon->setFocusPolicy(pTabStop ? Qt::StrongFocus : Qt::NoFocus);
}
void TMultiSelect::SetButtonGlyph(const QIcon &pGlifo) { FButon->setIcon(pGlifo); }
void TMultiSelect::SetScrollLeftGlyph(const QIcon &pGlifo) { FScrollLeft->setIcon(pGlifo); }
void TMultiSelect::SetScrollRightGlyph(const QIcon &pGlifo) { FScrollRight->setIcon(pGlifo); }
