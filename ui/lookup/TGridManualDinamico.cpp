#include "ui/lookup/TGridManualDinamico.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControle.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The room a fitted card width leaves free at the container's edge.
constexpr int kFolgaAjuste = 60;
// The step of a card of size 0.
constexpr int kPassoPadrao = 200;
// A statement whose own FIRST starts before this position limits itself.
constexpr int kPosicaoFirstPropria = 20;

} // namespace

// ---- T_GridLayoutDinamicoPropriedades ----------------------------------------

QVariant T_GridLayoutDinamicoPropriedades::getDados(const QString &pChave) const
{
    const auto it = FDados.constFind(pChave);
    return it == FDados.cend() ? QVariant::fromValue(nullptr) : it.value();
}

// ---- plain rules ------------------------------------------------------------

int TGridManualDinamico::LarguraAjustada(int pLarguraContainer, int pLargura)
{
    if (pLargura <= 0)
        return pLargura;
    const int n = pLarguraContainer / pLargura;
    if (n < 1)
        return pLargura;
    return pLargura + (pLarguraContainer - n * pLargura - kFolgaAjuste) / n;
}

void TGridManualDinamico::AvancarCursor(TCursorPainel &pCursor, TGridPanelAlign pAlign, int pLargura, int pAltura,
                                        int pLarguraContainer, bool pLinhaUnica)
{
    const auto direita = [&] { pCursor.Left += pLargura != 0 ? pLargura : kPassoPadrao; };
    // One pixel of gap below each card, none beside it.
    const auto abaixo = [&] { pCursor.Top += pAltura != 0 ? pAltura + 1 : kPassoPadrao; };
    switch (pAlign) {
    case TGridPanelAlign::alNone:
        if (2 * pLargura + pCursor.Left <= pLarguraContainer || pLinhaUnica) {
            direita();
        } else {
            abaixo();
            pCursor.Left = 0;
        }
        return;
    case TGridPanelAlign::alTop:
        abaixo();
        return;
    case TGridPanelAlign::alLeft:
        direita();
        return;
    default:
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    }
}

QString TGridManualDinamico::SQLPaginacao(const QString &pSQL, bool pPaginacao, int pRange, int pRangeCount)
{
    const qsizetype first = pSQL.indexOf(QStringLiteral("first"), 0, Qt::CaseInsensitive) + 1; // from 1; 0: none
    if (first > 1 && first < kPosicaoFirstPropria)
        return pSQL;
    if (!pPaginacao)
        return pSQL;
    const qsizetype select = pSQL.indexOf(QStringLiteral("select"), 0, Qt::CaseInsensitive);
    if (select < 0)
        return pSQL;
    QString r = pSQL;
    return r.replace(select, 6, QStringLiteral("select first ") + QString::number(pRange) + QStringLiteral(" skip ") +
                                    QString::number(pRange * pRangeCount));
}

// ---- the grid ---------------------------------------------------------------

TGridManualDinamico::TGridManualDinamico(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    const auto *form = qobject_cast<QWidget *>(AOwner);
    if (!form || !form->isWindow())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Owner tem que ser o form"));
    FQuery.reset(Transaction()->GetNewAbsQuery());
}

TGridManualDinamico::~TGridManualDinamico()
{
    try {
        Limpar();
        Excluir();
    } catch (...) {
    }
    delete FButtonPaginacao.data();
    delete FPanelPaginacao.data();
}

QWidget *TGridManualDinamico::Form() const
{
    return qobject_cast<QWidget *>(Owner());
}

QWidget *TGridManualDinamico::Conteudo()
{
    auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data());
    if (!rolagem)
        return FMainParent;
    if (!rolagem->widget()) {
        auto *conteudo = new QWidget;
        conteudo->setObjectName(rolagem->objectName() + QStringLiteral("_conteudo"));
        rolagem->setWidget(conteudo);
    }
    return rolagem->widget();
}

QList<QWidget *> TGridManualDinamico::ObjectList() const
{
    QList<QWidget *> l;
    for (const QPointer<QWidget> &c : FObjectList)
        l << c.data();
    return l;
}

QString TGridManualDinamico::GetCompName(int pTag, const QString &pCompName) const
{
    const QString container = FMainParent ? FMainParent->objectName() : QString();
    return container + QStringLiteral("_panel") + QString::number(pTag) + pCompName;
}

QWidget *TGridManualDinamico::CartaoPorNumero(int pNumero) const
{
    return EncontrarComponente<QWidget>(Form(), GetCompName(pNumero, QString()));
}

void TGridManualDinamico::Avancar()
{
    AvancarCursor(FCursor, PanelAlign, PanelWidth, PanelHeight, FMainParent ? FMainParent->width() : 0, LinhaUnica);
}

QWidget *TGridManualDinamico::NovoCartao()
{
    auto *cartao = new TPanel(Conteudo());
    new T_GridLayoutDinamicoPropriedades(cartao);
    cartao->setObjectName(GetCompName(FContador, QString()));
    cartao->hide();
    cartao->setFrameStyle(QFrame::Panel | QFrame::Raised);
    cartao->setGeometry(FCursor.Left, FCursor.Top, PanelWidth, PanelHeight);
    Avancar();
    FObjectList.append(cartao);
    ++FContador;
    return cartao;
}

void TGridManualDinamico::Instanciar()
{
    if (!FPanelPaginacao) {
        auto *pagina = new TPanel(Conteudo());
        pagina->setObjectName(FMainParent->objectName() + QStringLiteral("_panelPag"));
        pagina->hide();
        pagina->setFrameStyle(QFrame::Panel | QFrame::Raised);
        FPanelPaginacao = pagina;
    }
    if (!FButtonPaginacao) {
        auto *botao = new TButton(FPanelPaginacao);
        auto *layout = new QVBoxLayout(FPanelPaginacao);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->addWidget(botao);
        botao->setText(QStringLiteral("+"));
        botao->SetTag(-1);
        QFont fonte(QStringLiteral("Tahoma"));
        fonte.setBold(true);
        fonte.setPixelSize(24);
        botao->setFont(fonte);
        QObject::connect(botao, &QPushButton::clicked, this, [this] {
            try {
                Consultar(TTipoConsulta::TpCns_Adicionar);
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(Form(), e);
            }
        });
        FButtonPaginacao = botao;
    }
    FPanelWidthOriginal = PanelWidth;
}

void TGridManualDinamico::Rolar(bool pFim)
{
    if (auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data())) {
        QScrollBar *barra = rolagem->verticalScrollBar();
        barra->setValue(pFim ? barra->maximum() : 0);
    }
}

void TGridManualDinamico::AjustarConteudo()
{
    // A scroll area's content grows to hold every card shown.
    auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data());
    if (!rolagem || !rolagem->widget() || rolagem->widgetResizable())
        return;
    QRect limite;
    for (QWidget *w : rolagem->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            limite = limite.united(w->geometry());
    rolagem->widget()->resize(limite.right() + 1, limite.bottom() + 1);
}

void TGridManualDinamico::Consultar(TTipoConsulta pTipo)
{
    if (pTipo == TTipoConsulta::TpCns_Limpar)
        Limpar();
    // Fitted while the width is the one recorded; once fitted, it stays.
    if (PanelWidth == FPanelWidthOriginal && PanelWidth != 0 && FMainParent)
        PanelWidth = LarguraAjustada(FMainParent->width(), PanelWidth);
    Rolar(false);

    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(SQLPaginacao(SQLText, Paginacao, Range, FRangeCount));
        FQuery->Open();
        FQuery->Last();
        FQuery->First();
        if (Paginacao && FQuery->IsEmpty() && FRangeCount > 0) {
            TPF_Mensagem::Aviso(QStringLiteral("Nenhum registro adicional encontrado!"));
            t->Commit();
            Rolar(FRangeCount > 1);
            return;
        }
        int i = Range * FRangeCount;
        for (; !FQuery->Eof(); FQuery->Next(), ++i) {
            if (FAtualizacao == TTipoAtualizacao::TpAt_Atualizar && i < FContador) {
                FPanelAtual = CartaoPorNumero(i);
                Avancar();
            } else {
                FPanelAtual = NovoCartao();
                if (IncrementoObjeto)
                    IncrementoObjeto(*this, FPanelAtual, *FQuery);
            }
            if (IncrementoDados)
                IncrementoDados(*this, FPanelAtual, *FQuery, TagField);
        }
        if (FPanelPaginacao) {
            FPanelPaginacao->setGeometry(FCursor.Left, FCursor.Top, PanelWidth, PanelHeight);
            FPanelPaginacao->setVisible(Paginacao);
        }
        ++FRangeCount;
        for (int n = 0; n < FContador; ++n)
            if (QWidget *cartao = CartaoPorNumero(n))
                cartao->setVisible(n < i);
        AjustarConteudo();
        t->Commit();
        Rolar(FRangeCount > 1);
    } catch (...) {
        try {
            if (t->InTransaction())
                t->Rollback();
        } catch (...) {
        }
        throw;
    }
}

void TGridManualDinamico::Limpar()
{
    const bool criar = FAtualizacao == TTipoAtualizacao::TpAt_Criar;
    // Hidden while its cards go, so the container is not repainted for each.
    const QPointer<QWidget> container = FMainParent;
    const bool mostrar = criar && container && !container->isHidden();
    if (mostrar) {
        container->hide();
        if (FPanelPaginacao)
            FPanelPaginacao->hide();
    }
    FCursor = {};
    FRangeCount = 0;
    try {
        if (criar)
            Excluir();
    } catch (...) {
        if (mostrar && container)
            container->show();
        throw;
    }
    if (mostrar && container)
        container->show();
}

void TGridManualDinamico::Excluir()
{
    // A card already destroyed with the form is only dropped from the list.
    while (!FObjectList.isEmpty())
        delete FObjectList.takeLast().data();
    FContador = 0;
}

void TGridManualDinamico::SetAtualizacao(TTipoAtualizacao pTipo)
{
    Limpar();
    Excluir();
    FAtualizacao = pTipo;
}

TField *TGridManualDinamico::Campo(const QString &pFieldName)
{
    return FQuery->FieldByName(pFieldName);
}

int TGridManualDinamico::RecordCount() const
{
    int n = 0;
    for (int i = 0; i < FContador; ++i)
        if (const QWidget *cartao = CartaoPorNumero(i); cartao && !cartao->isHidden())
            ++n;
    return n;
}

bool TGridManualDinamico::EmptyDataSet() const
{
    return RecordCount() == 0;
}

QList<T_GridLayoutDinamicoPropriedades *> TGridManualDinamico::Lojas(QWidget *pControle)
{
    QList<T_GridLayoutDinamicoPropriedades *> lojas;
    for (QObject *filho : pControle->children())
        if (auto *loja = dynamic_cast<T_GridLayoutDinamicoPropriedades *>(filho))
            lojas << loja;
    return lojas;
}

void TGridManualDinamico::SetDados(QWidget *pSender, const QString &pChave, const QVariant &pValor)
{
    for (QWidget *w = pSender; w; w = w->parentWidget())
        if (const auto lojas = Lojas(w); !lojas.isEmpty()) {
            for (T_GridLayoutDinamicoPropriedades *loja : lojas)
                loja->SetDados(pChave, pValor);
            return;
        }
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Dados não encontrado!"));
}

QVariant TGridManualDinamico::getDados(QWidget *pSender, const QString &pChave)
{
    for (QWidget *w = pSender; w; w = w->parentWidget())
        if (const auto lojas = Lojas(w); !lojas.isEmpty())
            return lojas.last()->getDados(pChave);
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Dados não encontrado!"));
}
