#include "ui/touch/TfOtr_ConsultaTipoFMX.h"

#include "core/types/TDadosGerais.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/widgets/TTeclas.h"
#include "ui/dialogs/TfOtr_ConsultaTipo.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QBoxLayout>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kLinhaTipo = 68;
constexpr int kLarguraMinimaTipo = 480;
constexpr quint16 kTeclado1 = 97;
constexpr quint16 kTeclado9 = 105;

TAlphaColor corTipo(const char *pNome)
{
    return TPF_InterfaceFMX::GetCor(QLatin1String(pNome));
}

QFont semiboldTipo(int pTamanho)
{
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setPixelSize(pTamanho);
    return f;
}
} // namespace

class TConsultaTipoFMXAdapter : public TListAdapterBase
{
public:
    QStringList Itens;
    int FSelectedIndex = -1;

    void SetSelectedIndex(int AIndex)
    {
        FSelectedIndex = AIndex;
        NotifyDataChanged();
    }
    int GetCount() override { return int(Itens.size()); }
    int ItemDefaultHeight() override { return kLinhaTipo; }
    QWidget *GetView(int pIndice, QWidget *pReciclada, QWidget *pPai) override
    {
        auto *linha = static_cast<TViewGroup *>(pReciclada);
        if (!linha) {
            linha = new TViewGroup(pPai);
            // A layout, not fixed positions: the row follows the list's width
            // even when it was built before the list had its final size.
            auto *caixa = new QHBoxLayout(linha);
            caixa->setContentsMargins(16, 0, 14, 0);
            caixa->setSpacing(16);
        }
        qDeleteAll(linha->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        const bool selecionada = pIndice == FSelectedIndex;
        const TAlphaColor destaque = corTipo("CorTitulo") ? corTipo("CorTitulo") : corTipo("CorFonteDestaque");
        linha->SetStyleName(QStringLiteral("CorFrente"));
        linha->SetFundo(corTipo("CorFrente"));
        linha->SetRaioCanto(6);
        linha->SetLarguraBorda(1);
        linha->SetBorda(selecionada ? destaque : TPF_GeralCores::ClareiaAlphaColor(corTipo("CorBorda"), 50));
        auto *caixa = static_cast<QHBoxLayout *>(linha->layout());

        auto *numero = new TTextView(QString::number(pIndice + 1), linha);
        numero->setFixedSize(36, 36);
        numero->SetRaioCanto(6);
        numero->setFont(semiboldTipo(16));
        numero->SetGravidade(Qt::AlignCenter);
        numero->SetFundo(selecionada ? destaque : corTipo("CorFundo"));
        numero->SetCorTexto(selecionada ? corTipo("CorFonteTitulo") : corTipo("CorFonte"));
        caixa->addWidget(numero);

        auto *texto = new TTextView(Itens.value(pIndice), linha);
        texto->setFont(semiboldTipo(16));
        texto->SetCorTexto(corTipo("CorFonte"));
        texto->setMinimumWidth(0);
        texto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        caixa->addWidget(texto, 1);

        auto *seta = new TTextView(QStringLiteral(">"), linha);
        QFont f(QStringLiteral("Segoe UI"));
        f.setPixelSize(18);
        seta->setFont(f);
        seta->setFixedWidth(32);
        seta->SetGravidade(Qt::AlignCenter);
        seta->SetCorTexto(corTipo("CorFonte"));
        caixa->addWidget(seta);
        for (QWidget *w : {static_cast<QWidget *>(numero), static_cast<QWidget *>(texto), static_cast<QWidget *>(seta)})
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return linha;
    }
};

namespace {
QPointer<TfOtr_ConsultaTipoFMX> gConsultaTipoFMX;
}

TfOtr_ConsultaTipoFMX *TfOtr_ConsultaTipoFMX::Atual()
{
    return gConsultaTipoFMX;
}

std::function<void(TfOtr_ConsultaTipoFMX *)> &TfOtr_ConsultaTipoFMX::AoExibir()
{
    static std::function<void(TfOtr_ConsultaTipoFMX *)> f;
    return f;
}

void TfOtr_ConsultaTipoFMX::RegistrarConsultaTipoFMX()
{
    TfOtr_ConsultaTipo::ExecutorFMX() = [](const QString &pCaption, const QStringList &pItens, int pWidth) {
        TfOtr_ConsultaTipoFMX picker;
        picker.setWindowTitle(pCaption);
        picker.AssignItems(pItens);
        return picker.Execute(pWidth);
    };
}

TfOtr_ConsultaTipoFMX::TfOtr_ConsultaTipoFMX(QWidget *pParent)
    : TDialogoModalFMX(QDialog::Rejected, pParent),
      Ll_Titulo(new TLinearLayout(Qt::Horizontal, Ll_Content)),
      Txt_Titulo(new TTextView(QString(), Ll_Titulo)),
      ListBox_Principal(new TKelvorFMXListView(Ll_Content)),
      Txt_Dica(new TTextView(QStringLiteral("Toque na opcao ou digite o numero"))),
      Btn_Cancelar(new TButtonView(QStringLiteral("Cancelar"))),
      FAdapter(new TConsultaTipoFMXAdapter)
{
    setObjectName(QStringLiteral("fOtr_ConsultaTipoFMX"));
    gConsultaTipoFMX = this;
    Ll_Content->SetRaioCanto(7);
    Ll_Content->setMinimumWidth(kLarguraMinimaTipo);
    Ll_Content->setMaximumWidth(640);
    Ll_Content->Layout()->setContentsMargins(0, 0, 0, 12);
    Ll_Content->Layout()->setSpacing(0);

    Ll_Titulo->setObjectName(QStringLiteral("Ll_Titulo"));
    Ll_Titulo->SetStyleName(QStringLiteral("CorTitulo"));
    Ll_Titulo->SetRaioCanto(7);
    Ll_Titulo->setFixedHeight(60);
    Ll_Titulo->Layout()->setContentsMargins(20, 0, 20, 0);
    Txt_Titulo->setObjectName(QStringLiteral("Txt_Titulo"));
    Txt_Titulo->SetStyleName(QStringLiteral("CorFonteTitulo"));
    Txt_Titulo->setFont(semiboldTipo(22));
    Ll_Titulo->Layout()->addWidget(Txt_Titulo);
    Ll_Content->Layout()->addWidget(Ll_Titulo);

    ListBox_Principal->setObjectName(QStringLiteral("ListBox_Principal"));
    ListBox_Principal->setContentsMargins(5, 5, 5, 5);
    ListBox_Principal->SetDividerHeight(7);
    ListBox_Principal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox_Principal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox_Principal->SetDragScroll(true);
    ListBox_Principal->SetMouseDragThreshold(8);
    ListBox_Principal->SetAdapter(FAdapter);
    ListBox_Principal->OnItemClick = [this](QObject *, int i, QWidget *) { ItemTocado(i); };
    ListBox_Principal->OnItemClickEx = ListBox_Principal->OnItemClick;
    ListBox_Principal->OnDblClick = [this](QObject *) { Responder(QDialog::Accepted); };
    Ll_Content->Layout()->addWidget(ListBox_Principal);

    auto *rodape = new TLinearLayout(Qt::Horizontal, Ll_Content);
    rodape->Layout()->setContentsMargins(20, 10, 16, 0);
    Txt_Dica->setParent(rodape);
    Txt_Dica->SetStyleName(QStringLiteral("CorFonte"));
    rodape->Layout()->addWidget(Txt_Dica, 1);
    Btn_Cancelar->setParent(rodape);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetStyleName(QStringLiteral("CorBotaoInvertido"));
    Btn_Cancelar->setFixedSize(125, 46);
    Btn_Cancelar->SetRaioCanto(7);
    Btn_Cancelar->SetGravidade(Qt::AlignCenter);
    Btn_Cancelar->setFont(semiboldTipo(16));
    Btn_Cancelar->OnClick = [this](QObject *) { Responder(QDialog::Rejected); };
    rodape->Layout()->addWidget(Btn_Cancelar);
    Ll_Content->Layout()->addWidget(rodape);

    OnKeyDown = [this](QObject *, quint16 &k, Qt::KeyboardModifiers) { FormKeyDown(k); };
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    ListBox_Principal->SetDivider(corTipo("CorFrente"));
}

TfOtr_ConsultaTipoFMX::~TfOtr_ConsultaTipoFMX()
{
    ListBox_Principal->SetAdapter(nullptr);
    delete FAdapter;
}

void TfOtr_ConsultaTipoFMX::AssignItems(const QStringList &pItems)
{
    FItems = pItems;
    FAdapter->Itens = pItems;
    FAdapter->NotifyDataChanged();
}

void TfOtr_ConsultaTipoFMX::showEvent(QShowEvent *e)
{
    TDialogoModalFMX::showEvent(e);
    // The keys (arrows, Enter, digits) reach the form through the list.
    if (ListBox_Principal->isEnabled())
        ListBox_Principal->setFocus();
}

int TfOtr_ConsultaTipoFMX::LarguraConteudo(int pWidth)
{
    return qMax(pWidth, kLarguraMinimaTipo);
}

int TfOtr_ConsultaTipoFMX::AlturaLista(int pItens, int pAlturaTrabalho)
{
    return qMin(kLinhaTipo * pItens + 180, pAlturaTrabalho);
}

bool TfOtr_ConsultaTipoFMX::ModoTouch() const
{
    return TDadosGerais::Exists() && TDadosGerais::Instance()->SistemaTouch;
}

void TfOtr_ConsultaTipoFMX::SelecionarItem(int pPosicao)
{
    FItemIndex = pPosicao >= 0 && pPosicao < FItems.size() ? pPosicao : -1;
    FAdapter->SetSelectedIndex(FItemIndex);
    if (FItemIndex == 0)
        ListBox_Principal->SetPosicao(0);
    else if (FItemIndex > 0 && FItemIndex > ListBox_Principal->LastVisibleIndex())
        ListBox_Principal->RolarAteUltimaVisivel(FItemIndex);
}

void TfOtr_ConsultaTipoFMX::ItemTocado(int pPosicao)
{
    SelecionarItem(pPosicao);
    if (ModoTouch() && FItemIndex >= 0)
        Responder(QDialog::Accepted);
}

void TfOtr_ConsultaTipoFMX::FormKeyDown(quint16 &Key)
{
    if (ModoTouch()) {
        if (Key == VK::Down && FItemIndex + 1 < FItems.size()) {
            SelecionarItem(FItemIndex + 1);
            Key = 0;
        } else if (Key == VK::Up && FItemIndex > 0 && FItems.size() >= 2) {
            SelecionarItem(FItemIndex - 1);
            Key = 0;
        } else if (Key == VK::Left || Key == VK::Right)
            Key = 0;
    }
    if (Key == VK::Escape) {
        Responder(QDialog::Rejected);
        Key = 0;
    } else if (Key == VK::Return) {
        Responder(QDialog::Accepted);
        Key = 0;
    } else if (Key >= kTeclado1 && Key <= kTeclado9 && FItems.size() <= 9) {
        const int linha = Key - kTeclado1;
        Key = 0;
        if (linha < FItems.size()) {
            SelecionarItem(linha);
            Responder(QDialog::Accepted);
        }
    }
}

int TfOtr_ConsultaTipoFMX::Execute(int pWidth)
{
    Ll_Content->setFixedWidth(LarguraConteudo(pWidth));
    QScreen *tela = QGuiApplication::primaryScreen();
    const int trabalho = tela ? tela->availableGeometry().height() - 40 : 0;
    const int maxima = trabalho > 0 ? trabalho : (tela ? tela->geometry().height() : 720);
    ListBox_Principal->setFixedHeight(AlturaLista(int(FItems.size()), maxima));
    Txt_Titulo->SetText(windowTitle());
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    ListBox_Principal->SetDivider(corTipo("CorFrente"));
    FAdapter->NotifyDataChanged();
    SelecionarItem(FItems.isEmpty() ? -1 : 0);
    if (AoExibir())
        AoExibir()(this);
    const int resposta = exec();
    if (resposta == QDialog::Rejected || FItems.isEmpty())
        return -1;
    return FItemIndex;
}
