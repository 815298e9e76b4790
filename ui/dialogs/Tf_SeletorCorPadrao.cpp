#include "ui/dialogs/Tf_SeletorCorPadrao.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHash>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr TColor corPaleta(quint32 pHex)
{
    // 0xRRGGBB as written in the palette, to a TColor (red lowest).
    return TColor(((pHex >> 16) & 0xFF) | (pHex & 0xFF00) | ((pHex & 0xFF) << 16));
}

QColor qcorDe(TColor pCor)
{
    return QColor(pCor & 0xFF, (pCor >> 8) & 0xFF, (pCor >> 16) & 0xFF);
}

constexpr int kLadoSwatch = 28;
constexpr int kPassoSwatch = 32;
constexpr int kMargemSwatch = 12;

} // namespace

const QList<TPaletaCor> &Tf_SeletorCorPadrao::Paleta()
{
    static const QList<TPaletaCor> paleta = {
        {QStringLiteral("Vermelho"), {corPaleta(0xFFEBEE), corPaleta(0xFFCDD2), corPaleta(0xEF9A9A)}},
        {QStringLiteral("Rosa"), {corPaleta(0xFCE4EC), corPaleta(0xF8BBD0), corPaleta(0xF48FB1)}},
        {QStringLiteral("Roxo"), {corPaleta(0xF3E5F5), corPaleta(0xE1BEE7), corPaleta(0xCE93D8)}},
        {QStringLiteral("Roxo escuro"), {corPaleta(0xEDE7F6), corPaleta(0xD1C4E9), corPaleta(0xB39DDB)}},
        {QStringLiteral("Índigo"), {corPaleta(0xE8EAF6), corPaleta(0xC5CAE9), corPaleta(0x9FA8DA)}},
        {QStringLiteral("Azul"), {corPaleta(0xE3F2FD), corPaleta(0xBBDEFB), corPaleta(0x90CAF9)}},
        {QStringLiteral("Azul claro"), {corPaleta(0xE1F5FE), corPaleta(0xB3E5FC), corPaleta(0x81D4FA)}},
        {QStringLiteral("Ciano"), {corPaleta(0xE0F7FA), corPaleta(0xB2EBF2), corPaleta(0x80DEEA)}},
        {QStringLiteral("Verde-azulado"), {corPaleta(0xE0F2F1), corPaleta(0xB2DFDB), corPaleta(0x80CBC4)}},
        {QStringLiteral("Verde"), {corPaleta(0xE8F5E9), corPaleta(0xC8E6C9), corPaleta(0xA5D6A7)}},
        {QStringLiteral("Verde claro"), {corPaleta(0xF1F8E9), corPaleta(0xDCEDC8), corPaleta(0xC5E1A5)}},
        {QStringLiteral("Lima"), {corPaleta(0xF9FBE7), corPaleta(0xF0F4C3), corPaleta(0xE6EE9C)}},
        {QStringLiteral("Amarelo"), {corPaleta(0xFFFDE7), corPaleta(0xFFF9C4), corPaleta(0xFFF59D)}},
        {QStringLiteral("Âmbar"), {corPaleta(0xFFF8E1), corPaleta(0xFFECB3), corPaleta(0xFFE082)}},
        {QStringLiteral("Laranja"), {corPaleta(0xFFF3E0), corPaleta(0xFFE0B2), corPaleta(0xFFCC80)}},
        {QStringLiteral("Laranja escuro"), {corPaleta(0xFBE9E7), corPaleta(0xFFCCBC), corPaleta(0xFFAB91)}},
        {QStringLiteral("Marrom"), {corPaleta(0xEFEBE9), corPaleta(0xD7CCC8), corPaleta(0xBCAAA4)}},
        {QStringLiteral("Cinza"), {corPaleta(0xFAFAFA), corPaleta(0xF5F5F5), corPaleta(0xEEEEEE)}},
        {QStringLiteral("Cinza azulado"), {corPaleta(0xECEFF1), corPaleta(0xCFD8DC), corPaleta(0xB0BEC5)}},
    };
    return paleta;
}

// --- swatch

TSwatchCor::TSwatchCor(Tf_SeletorCorPadrao *pSeletor, TColor pCor, QWidget *parent)
    : QWidget(parent), FSeletor(pSeletor), FCor(pCor)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kLadoSwatch, kLadoSwatch);
}

void TSwatchCor::SetDestacado(bool pDestacado)
{
    if (FDestacado == pDestacado)
        return;
    FDestacado = pDestacado;
    update();
}

void TSwatchCor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), qcorDe(FCor));
    const int largura = FDestacado ? 2 : 1;
    QPen pen(FDestacado ? QColor(Qt::black) : QColor(192, 192, 192), largura);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The outline lies inside the square.
    const qreal meio = largura / 2.0;
    p.drawRect(QRectF(rect()).adjusted(meio, meio, -meio, -meio));
}

void TSwatchCor::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        FSeletor->Selecionar(this);
    QWidget::mousePressEvent(e);
}

void TSwatchCor::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        FSeletor->Confirmar(this);
}

// --- picker

Tf_SeletorCorPadrao::Tf_SeletorCorPadrao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_SeletorCorPadrao"));
    setWindowTitle(QStringLiteral("Selecionar Cor - [Pressione ESC para Cancelar]"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(628, 145);
    FormCreate();
}

Tf_SeletorCorPadrao::~Tf_SeletorCorPadrao() = default;

void Tf_SeletorCorPadrao::FormCreate()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFixedHeight(110);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    auto *quadro = new QWidget;
    // The grid takes the focus first: arrows choose, Enter confirms.
    FGrade = quadro;
    quadro->setObjectName(QStringLiteral("Grade"));
    quadro->setFocusPolicy(Qt::StrongFocus);
    quadro->installEventFilter(this);
    FCorSelecionada = 0;
    FSwatchAtual = nullptr;
    const QList<TPaletaCor> &paleta = Paleta();
    for (int c = 0; c < paleta.size(); ++c)
        for (int r = 0; r < 3; ++r) {
            auto *s = new TSwatchCor(this, paleta.at(c).Cores[r], quadro);
            s->move(c * kPassoSwatch + kMargemSwatch, r * kPassoSwatch + kMargemSwatch);
            // The clerk reads the colour's name in the hint.
            s->setToolTip(QStringLiteral("%1 %2").arg(paleta.at(c).Familia).arg(r == 0 ? 50 : r * 100));
            FSwatches << s;
        }
    quadro->setFixedSize(paleta.size() * kPassoSwatch + kMargemSwatch, 3 * kPassoSwatch + kMargemSwatch);
    ScrollBox->setWidget(quadro);
    layout->addWidget(ScrollBox);

    Pn_Rodape = new QWidget(this);
    Pn_Rodape->setObjectName(QStringLiteral("Pn_Rodape"));
    auto *rodape = new QHBoxLayout(Pn_Rodape);
    rodape->setContentsMargins(kMargemSwatch, 4, kMargemSwatch, 6);
    rodape->addStretch();
    Btn_Confirmar = new QPushButton(QStringLiteral("Confirmar"), Pn_Rodape);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->setDefault(true);
    Btn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), Pn_Rodape);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setAutoDefault(false);
    rodape->addWidget(Btn_Confirmar);
    rodape->addWidget(Btn_Cancelar);
    layout->addWidget(Pn_Rodape);
    Btn_Confirmar->setAutoDefault(false);
    quadro->setFocus();
    connect(Btn_Confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TSwatchCor *Tf_SeletorCorPadrao::Swatch(int pColuna, int pLinha) const
{
    const int i = pColuna * 3 + pLinha;
    return pLinha >= 0 && pLinha < 3 && i >= 0 && i < FSwatches.size() ? FSwatches.at(i) : nullptr;
}

void Tf_SeletorCorPadrao::Selecionar(TSwatchCor *pSwatch)
{
    if (FSwatchAtual && FSwatchAtual != pSwatch)
        FSwatchAtual->SetDestacado(false);
    FSwatchAtual = pSwatch;
    if (pSwatch) {
        pSwatch->SetDestacado(true);
        FCorSelecionada = pSwatch->Cor();
    }
}

void Tf_SeletorCorPadrao::Confirmar(TSwatchCor *pSwatch)
{
    Selecionar(pSwatch);
    accept();
}

void Tf_SeletorCorPadrao::SetCorInicial(TColor pCor)
{
    FCorSelecionada = pCor;
    if (FSwatchAtual)
        FSwatchAtual->SetDestacado(false);
    FSwatchAtual = nullptr;
    for (TSwatchCor *s : std::as_const(FSwatches))
        if (s->Cor() == pCor) {
            Selecionar(s);
            break;
        }
}

bool Tf_SeletorCorPadrao::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto != FGrade || pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    // The arrows walk the grid, so the keyboard alone can choose a colour.
    int dc = 0, dr = 0;
    switch (static_cast<QKeyEvent *>(pEvento)->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default:
        return false;
    }
    const int atual = FSwatchAtual ? int(FSwatches.indexOf(FSwatchAtual)) : -1;
    const int coluna = atual < 0 ? 0 : std::clamp(atual / 3 + dc, 0, int(Paleta().size()) - 1);
    const int linha = atual < 0 ? 0 : std::clamp(atual % 3 + dr, 0, 2);
    Selecionar(Swatch(coluna, linha));
    return true;
}

std::function<int(Tf_SeletorCorPadrao &)> &Tf_SeletorCorPadrao::Executor()
{
    static std::function<int(Tf_SeletorCorPadrao &)> executor = [](Tf_SeletorCorPadrao &f) { return f.exec(); };
    return executor;
}

// --- colour cache

namespace {

const QString kSemCacheCores = QStringLiteral("Cache de cores nao foi inicializado pela Biblioteca.");
const QString kSemTransacaoCores = QStringLiteral("Transacao deve ser informada.");
const QString kPrefixoCores = QStringLiteral("[XSHP]");

struct TCacheCores
{
    std::unique_ptr<QMutex> Lock;
    std::unique_ptr<QHash<int, QHash<QString, int>>> Mapa;
    QPointer<Tf_SeletorCorPadrao> Seletor;
};

TCacheCores &cacheCores()
{
    static TCacheCores c;
    return c;
}

// The default database's read-only transaction of the calling thread, when
// it has a default database.
std::unique_ptr<TAbsTransaction> transacaoPadraoCores()
{
    try {
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        if (bd && bd->Connected())
            return std::unique_ptr<TAbsTransaction>(bd->GetNewAbsTransactionReadOnly());
    } catch (const Exception &) {
        // A worker without a default database: no transaction can be had.
    }
    return nullptr;
}

void preencherCores(int pUsuario, TAbsTransaction *pTransaction, QHash<QString, int> &pMapa)
{
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *t = pTransaction;
    if (!t) {
        propria = transacaoPadraoCores();
        t = propria.get();
    }
    if (!t)
        throw Exception(kSemTransacaoCores);
    const bool iniciou = !t->InTransaction();
    if (iniciou)
        t->StartTransaction();
    try {
        // Without owner: the transaction may belong to another thread's objects.
        auto q = std::make_unique<TAbsQuery>();
        q->SetAbsTransaction(t);
        q->SQL().SetText(QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO\r"
                                        " WHERE FK_SYS_USUARIO = :FK_SYS_USUARIO\r"
                                        "   AND PARAMETRO STARTING WITH :PREFIXO"));
        q->ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetValue(pUsuario);
        q->ParamByName(QStringLiteral("PREFIXO")).SetValue(kPrefixoCores);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            const QString chave = q->FieldByName(QStringLiteral("UUID"))->AsString().trimmed();
            bool ok = false;
            const int valor = q->FieldByName(QStringLiteral("VALOR"))->AsString().toInt(&ok, 10);
            if (!chave.isEmpty() && ok)
                pMapa.insert(chave, valor);
        }
        q->Close();
        if (iniciou)
            t->Commit();
    } catch (...) {
        if (iniciou) {
            try {
                t->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

// The user's colours, read from the database on first use; under the lock.
QHash<QString, int> &carregarCoresUsuario(int pUsuario, TAbsTransaction *pTransaction)
{
    TCacheCores &c = cacheCores();
    auto it = c.Mapa->find(pUsuario);
    if (it == c.Mapa->end()) {
        QHash<QString, int> cores;
        preencherCores(pUsuario, pTransaction, cores);
        it = c.Mapa->insert(pUsuario, std::move(cores));
    }
    return *it;
}

QMutex &lockCacheCores()
{
    TCacheCores &c = cacheCores();
    if (!c.Lock || !c.Mapa)
        throw Exception(kSemCacheCores);
    return *c.Lock;
}

} // namespace

void InicializarCacheCores()
{
    TCacheCores &c = cacheCores();
    if (!c.Lock)
        c.Lock = std::make_unique<QMutex>();
    c.Mapa = std::make_unique<QHash<int, QHash<QString, int>>>();
    c.Seletor = nullptr;
}

void FinalizarCacheCores()
{
    TCacheCores &c = cacheCores();
    delete c.Seletor.data();
    c.Mapa.reset();
    c.Lock.reset();
}

TColor EscolherCorPadrao(TColor pCor)
{
    TCacheCores &c = cacheCores();
    // One picker, reused; centred on the main window when there is one.
    if (!c.Seletor)
        c.Seletor = new Tf_SeletorCorPadrao(TPF_Interface::FormPrincipal());
    Tf_SeletorCorPadrao &seletor = *c.Seletor;
    seletor.SetCorInicial(pCor);
    return Tf_SeletorCorPadrao::Executor()(seletor) == QDialog::Accepted ? seletor.CorSelecionada() : pCor;
}

bool GetCorUsuario(int pUsuario, const QString &pChave, TAbsTransaction *pTransaction, int &pCor)
{
    QMutexLocker lock(&lockCacheCores());
    const QHash<QString, int> &cores = carregarCoresUsuario(pUsuario, pTransaction);
    const auto it = cores.constFind(pChave.trimmed());
    if (it == cores.constEnd())
        return false;
    pCor = *it;
    return true;
}

void SetCorUsuario(int pUsuario, const QString &pChave, int pCor)
{
    QMutexLocker lock(&lockCacheCores());
    carregarCoresUsuario(pUsuario, nullptr).insert(pChave.trimmed(), pCor);
}
