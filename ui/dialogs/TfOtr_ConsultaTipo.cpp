#include "ui/dialogs/TfOtr_ConsultaTipo.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TemasSistema.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Interface.h"
#include "ui_TfOtr_ConsultaTipo.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

// The keypad digits 1 to 9, told apart from the digit row (VK_NUMPAD1..9).
constexpr quint16 kTecladoNumerico1 = 0x61;
constexpr quint16 kTecladoNumerico9 = 0x69;

constexpr int kAlturaLinha = 22, kAlturaLinhaTouch = 42;
constexpr int kAlturaListaMaxima = 600;

TfOtr_ConsultaTipo *gAtual = nullptr;

// Theme colours are stored the screen's way, red in the lowest byte.
QColor corDoTema(quint32 pCor)
{
    return QColor(int(pCor & 0xFF), int((pCor >> 8) & 0xFF), int((pCor >> 16) & 0xFF));
}

// The session's theme; the first classic theme while none has been applied
// yet (an empty record would paint the selection and the title black).
const TCoresSistema &cores()
{
    const TCoresSistema &atual = TPF_Interface::CoresSistema();
    const bool definido = !atual.Descricao.isEmpty() || atual.CorTitulo != 0 || atual.CorDestaque != 0;
    return definido ? atual : TTemasSistema::Tema(0);
}

// The rows: the selected one in the theme's colour with white text while
// the list has the focus (light grey with black text without it), in the
// semibold face; one line each, ellipsis at the end, 6 px in from the sides.
class TDesenhoLinha : public QStyledItemDelegate
{
public:
    TDesenhoLinha(QListWidget *pLista, int pAltura) : QStyledItemDelegate(pLista), FLista(pLista), FAltura(pAltura) {}

    QSize sizeHint(const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        return {QStyledItemDelegate::sizeHint(pOpcao, pIndice).width(), FAltura};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        if (pIndice.row() < 0 || pIndice.row() >= FLista->count())
            return;
        QFont fonte = FLista->font();
        QColor fundo = FLista->palette().color(QPalette::Base), texto = FLista->palette().color(QPalette::Text);
        if (pOpcao.state & QStyle::State_Selected) {
            if (FLista->hasFocus()) {
                const TCoresSistema &tema = cores();
                fundo = corDoTema(tema.Tipo == TSysTheme::TSysTheme_Dashboard2 ? tema.CorTitulo : tema.CorDestaque);
                texto = Qt::white;
            } else {
                fundo = QColor(230, 230, 230);
                texto = Qt::black;
            }
            fonte.setFamily(QStringLiteral("Segoe UI SemiBold"));
        } else {
            fonte.setFamily(QStringLiteral("Segoe UI"));
        }
        p->save();
        p->fillRect(pOpcao.rect, fundo);
        p->setPen(texto);
        p->setFont(fonte);
        const QRect area = pOpcao.rect.adjusted(6, 0, -6, 0);
        const QString linha = QFontMetrics(fonte).elidedText(pIndice.data().toString(), Qt::ElideRight, area.width());
        p->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, linha);
        p->restore();
    }

private:
    QListWidget *FLista;
    int FAltura;
};

} // namespace

TfOtr_ConsultaTipo::TfOtr_ConsultaTipo(QWidget *parent) : TModal(parent), FUi(std::make_unique<Ui::TfOtr_ConsultaTipo>())
{
    FUi->setupUi(this);
    setObjectName(QStringLiteral("fOtr_ConsultaTipo"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    ListBox_Principal = FUi->ListBox_Principal;
    SistemaTouch = TDadosGerais::Exists() && TDadosGerais::Instance()->SistemaTouch;
    NovoTouch = UsaPickerFMX();
    installEventFilter(this);
    ListBox_Principal->installEventFilter(this);
    connect(ListBox_Principal, &QListWidget::itemClicked, this, [this] { ListBox_PrincipalClick(); });
    connect(ListBox_Principal, &QListWidget::itemDoubleClicked, this, [this] { ListBox_PrincipalDblClick(); });
    connect(this, &QWidget::windowTitleChanged, FUi->Lbl_Titulo, &QLabel::setText);
    OnShow = [this](QObject *) {
        raise();
        activateWindow();
    };
    gAtual = this;
    FormCreate();
}

TfOtr_ConsultaTipo::~TfOtr_ConsultaTipo()
{
    if (gAtual == this)
        gAtual = nullptr;
}

TfOtr_ConsultaTipo *TfOtr_ConsultaTipo::Atual()
{
    return gAtual;
}

void TfOtr_ConsultaTipo::FormCreate()
{
    TPF_Interface::SetupInterface(this);
    // The title bar in the theme's title colours (a frameless dialog shows
    // no caption of its own).
    const TCoresSistema &tema = cores();
    QPalette paleta = FUi->Pnl_Titulo_Topo_Form->palette();
    paleta.setColor(QPalette::Window, corDoTema(tema.CorTitulo));
    paleta.setColor(QPalette::WindowText, corDoTema(tema.CorFontTitulo));
    FUi->Pnl_Titulo_Topo_Form->setPalette(paleta);
    FUi->Lbl_Titulo->setPalette(paleta);
    QFont fonte(QStringLiteral("Segoe UI"), 10);
    fonte.setBold(true);
    FUi->Lbl_Titulo->setFont(fonte);
    FUi->Lbl_Titulo->setText(windowTitle());
}

TfOtr_ConsultaTipo::TExecutor &TfOtr_ConsultaTipo::Executor()
{
    static TExecutor e = [](TfOtr_ConsultaTipo &f) { return f.exec(); };
    return e;
}

TfOtr_ConsultaTipo::TExecutorFMX &TfOtr_ConsultaTipo::ExecutorFMX()
{
    static TExecutorFMX e = [](const QString &, const QStringList &, int) -> int {
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Seletor da interface touch não disponível."));
    };
    return e;
}

bool TfOtr_ConsultaTipo::UsaPickerFMX()
{
    if (!TDadosGerais::Exists() || !TDadosGerais::Instance()->SistemaTouchNew())
        return false;
    TSysCfgEmpresa *empresa = GSysCfg()->Empresa(TDadosGerais::Instance()->EmpresaID());
    return empresa && empresa->LayoutPDV == TModeloLayoutPDV::TML_PDV_NewTouch;
}

int TfOtr_ConsultaTipo::Execute(int pWidth)
{
    if (NovoTouch) {
        QStringList itens;
        for (int i = 0; i < ListBox_Principal->count(); ++i)
            itens << ListBox_Principal->item(i)->text();
        return ExecutorFMX()(windowTitle(), itens, 540);
    }

    layout()->activate();
    const int linhas = ListBox_Principal->count();
    const int titulo = GetAlturaTitulo();
    int alturaLinha = 20, tamanhoFonte = 10;
    int altura = std::min(linhas * kAlturaLinha, kAlturaListaMaxima) + titulo;
    if (SistemaTouch) {
        altura = linhas * kAlturaLinhaTouch + titulo;
        alturaLinha = 40;
        tamanhoFonte = 20;
    }
    QFont fonte = ListBox_Principal->font();
    fonte.setPointSize(tamanhoFonte);
    ListBox_Principal->setFont(fonte);
    ListBox_Principal->setItemDelegate(new TDesenhoLinha(ListBox_Principal, alturaLinha));
    resize(pWidth + GetLarguraBorda(), altura);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    if (linhas > 0)
        ListBox_Principal->setCurrentRow(0);
    for (int i = 0; i < linhas; ++i) {
        QListWidgetItem *item = ListBox_Principal->item(i);
        item->setText(QString::number(i + 1) + QStringLiteral("- ") + item->text());
    }
    ListBox_Principal->setFocus();

    if (Executor()(*this) == QDialog::Rejected)
        return -1;
    return ListBox_Principal->currentRow();
}

int TfOtr_ConsultaTipo::Escolher(const QString &pTitulo, const QStringList &pOpcoes, int pWidth)
{
    TfOtr_ConsultaTipo form;
    form.setWindowTitle(pTitulo);
    form.ListBox_Principal->addItems(pOpcoes);
    return form.Execute(pWidth);
}

quint8 TfOtr_ConsultaTipo::EscolherByte(const QString &pTitulo, const QStringList &pOpcoes, int pWidth)
{
    const int i = Escolher(pTitulo, pOpcoes, pWidth);
    return i < 0 ? 255 : quint8(i);
}

bool TfOtr_ConsultaTipo::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress || (pObjeto != this && pObjeto != ListBox_Principal))
        return TModal::eventFilter(pObjeto, pEvento);
    const auto *e = static_cast<QKeyEvent *>(pEvento);
    quint16 tecla = TTeclas::DeEvento(*e);
    if ((e->modifiers() & Qt::KeypadModifier) && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9)
        tecla = quint16(kTecladoNumerico1 + (e->key() - Qt::Key_1));
    if (tecla == 0)
        return false;
    ListBox_PrincipalKeyDown(pObjeto, tecla, e->modifiers());
    // Digits never reach the list's type-ahead search: the rows all begin
    // with their numbers, so a digit would move the selection unasked.
    const bool digito = e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9;
    return tecla == 0 || digito;
}

void TfOtr_ConsultaTipo::ListBox_PrincipalKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    const int linhas = ListBox_Principal->count(), atual = ListBox_Principal->currentRow();
    if (SistemaTouch) {
        if (Key == VK::Down) {
            if (atual + 1 < linhas)
                ListBox_Principal->setCurrentRow(atual + 1);
            Key = 0;
        } else if (Key == VK::Up) {
            if (linhas > 1 && atual > 0)
                ListBox_Principal->setCurrentRow(atual - 1);
            Key = 0;
        } else if (Key == VK::Left || Key == VK::Right) {
            Key = 0;
        }
    }
    if (Key == VK::Escape) {
        Key = 0;
        reject();
    } else if (Key == VK::Return) {
        Key = 0;
        accept();
    } else if (Key >= kTecladoNumerico1 && Key <= kTecladoNumerico9 && linhas <= 9) {
        const int n = Key - kTecladoNumerico1 + 1;
        Key = 0;
        if (linhas >= n) {
            ListBox_Principal->setCurrentRow(n - 1);
            accept();
        }
    }
}

void TfOtr_ConsultaTipo::ListBox_PrincipalClick()
{
    if (SistemaTouch)
        accept();
}

void TfOtr_ConsultaTipo::ListBox_PrincipalDblClick()
{
    accept();
}
