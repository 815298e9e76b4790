#include "ui/touch/TPF_KelvorTouchComboDialog.h"

#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/widgets/TTeclas.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QBoxLayout>

namespace {
constexpr int kCabecalhoCombo = 68;
constexpr int kRodapeCombo = 11;
constexpr int kLinhaCombo = 60;
}

// The rows: one button view per item, recycled as the list scrolls.
class TKelvorTouchComboAdapter : public TListAdapterBase
{
public:
    QStringList Itens;
    int GetCount() override { return int(Itens.size()); }
    int ItemDefaultHeight() override { return kLinhaCombo; }
    QWidget *GetView(int pIndice, QWidget *pReciclada, QWidget *pPai) override
    {
        auto *linha = static_cast<TViewGroup *>(pReciclada);
        TButtonView *botao = nullptr;
        if (linha)
            botao = linha->findChild<TButtonView *>();
        else {
            linha = new TViewGroup(pPai);
            auto *caixa = new QVBoxLayout(linha);
            caixa->setContentsMargins(8, 0, 8, 8);
            botao = new TButtonView(QString(), linha);
            botao->SetStyleName(QStringLiteral("CorBotaoInvertido"));
            botao->SetRaioCanto(7);
            botao->SetFundo(0xFFFFFFFF);
            botao->SetLarguraBorda(1);
            botao->setFixedHeight(52);
            botao->setCursor(Qt::PointingHandCursor);
            botao->SetGravidade(Qt::AlignCenter);
            QFont f = botao->font();
            f.setPixelSize(18);
            botao->setFont(f);
            // The list receives the touch.
            botao->setAttribute(Qt::WA_TransparentForMouseEvents);
            caixa->addWidget(botao);
        }
        botao->SetBorda(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")));
        botao->SetCorTexto(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonte")));
        botao->SetText(Itens.value(pIndice));
        return linha;
    }
};

std::function<void(TfOtr_KelvorTouchComboDialogFMX *)> &TPF_KelvorTouchComboDialog::AoExibir()
{
    static std::function<void(TfOtr_KelvorTouchComboDialogFMX *)> f;
    return f;
}

void TPF_KelvorTouchComboDialog::ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar,
                                            TOnCancelar pOnCancelar)
{
    TfOtr_KelvorTouchComboDialogFMX lista;
    lista.Execute(FTitle, pItens, std::move(pOnConfirmar), std::move(pOnCancelar));
}

TfOtr_KelvorTouchComboDialogFMX::TfOtr_KelvorTouchComboDialogFMX(QWidget *pParent)
    : TDialogoModalFMX(QDialog::Rejected, pParent),
      Ll_Cabecalho(new TLinearLayout(Qt::Horizontal, Ll_Content)),
      Txt_Titulo(new TTextView(QStringLiteral("Selecione uma opção"), Ll_Cabecalho)),
      Btn_Cancelar(new TButtonView(QStringLiteral("Cancelar"), Ll_Cabecalho)),
      Vw_Itens(new TKelvorFMXListView(Ll_Content)),
      FAdapter(new TKelvorTouchComboAdapter)
{
    setObjectName(QStringLiteral("fOtr_KelvorTouchComboDialogFMX"));
    Ll_Content->setFixedWidth(680);
    Ll_Content->Layout()->setContentsMargins(0, 0, 0, kRodapeCombo);
    Ll_Content->Layout()->setSpacing(0);

    Ll_Cabecalho->setFixedHeight(kCabecalhoCombo);
    Ll_Cabecalho->Layout()->setContentsMargins(24, 0, 16, 0);
    QFont titulo(QStringLiteral("Segoe UI Semibold"));
    titulo.setPixelSize(24);
    Txt_Titulo->setFont(titulo);
    Txt_Titulo->SetStyleName(QStringLiteral("CorFonteDestaque"));
    Ll_Cabecalho->Layout()->addWidget(Txt_Titulo, 1);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetStyleName(QStringLiteral("CorBotaoInvertido"));
    Btn_Cancelar->setFixedSize(125, 46);
    Btn_Cancelar->SetRaioCanto(7);
    Btn_Cancelar->SetGravidade(Qt::AlignCenter);
    QFont fonteBotao = Btn_Cancelar->font();
    fonteBotao.setPixelSize(16);
    Btn_Cancelar->setFont(fonteBotao);
    Btn_Cancelar->OnClick = [this](QObject *) { Responder(QDialog::Rejected); };
    Ll_Cabecalho->Layout()->addWidget(Btn_Cancelar);
    Ll_Content->Layout()->addWidget(Ll_Cabecalho);

    Vw_Itens->setObjectName(QStringLiteral("Vw_Itens"));
    Vw_Itens->setContentsMargins(16, 12, 16, 12);
    Vw_Itens->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Vw_Itens->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Vw_Itens->SetDragScroll(true);
    Vw_Itens->SetMouseDragThreshold(8);
    Vw_Itens->SetAdapter(FAdapter);
    Vw_Itens->SetDivider(TPF_InterfaceFMX::GetCor(QStringLiteral("CorFundo")));
    Vw_Itens->OnItemClick = [this](QObject *, int i, QWidget *) { SelecionarItem(i); };
    Vw_Itens->OnItemClickEx = Vw_Itens->OnItemClick;
    Ll_Content->Layout()->addWidget(Vw_Itens, 1);

    OnKeyDown = [this](QObject *, quint16 &k, Qt::KeyboardModifiers) {
        if (k == VK::Escape) {
            Responder(QDialog::Rejected);
            k = 0;
        }
    };
    TPF_InterfaceFMX::SetupInterfacePDV(this);
}

TfOtr_KelvorTouchComboDialogFMX::~TfOtr_KelvorTouchComboDialogFMX()
{
    Vw_Itens->SetAdapter(nullptr);
    delete FAdapter;
}

int TfOtr_KelvorTouchComboDialogFMX::AlturaDialogo(int pItens, int pAlturaCliente)
{
    const int altura = kCabecalhoCombo + kRodapeCombo + kLinhaCombo * pItens + 8;
    return qMin(altura, pAlturaCliente * 8 / 10);
}

void TfOtr_KelvorTouchComboDialogFMX::DimensionarTexto()
{
    FAdapter->Itens = FItems;
    FAdapter->NotifyDataChanged();
    const int cliente = height() > 0 ? height() : screen()->geometry().height();
    Ll_Content->setFixedHeight(AlturaDialogo(int(FItems.size()), cliente));
}

void TfOtr_KelvorTouchComboDialogFMX::SelecionarItem(int pPosicao)
{
    if (Fechando() || pPosicao < 0 || pPosicao >= FItems.size())
        return;
    FSelectedIndex = pPosicao;
    Responder(QDialog::Accepted);
}

void TfOtr_KelvorTouchComboDialogFMX::Execute(const QString &ATitle, const QStringList &AItems,
                                              T_DialogBaseClass::TOnConfirmar AOnConfirmar,
                                              T_DialogBaseClass::TOnCancelar AOnCancelar)
{
    FItems = AItems;
    FSelectedIndex = -1;
    if (!ATitle.isEmpty())
        Txt_Titulo->SetText(ATitle);
    if (TPF_KelvorTouchComboDialog::AoExibir())
        TPF_KelvorTouchComboDialog::AoExibir()(this);
    const int resposta = exec();
    if (resposta == QDialog::Accepted && FSelectedIndex >= 0) {
        if (AOnConfirmar)
            AOnConfirmar(FSelectedIndex);
    } else if (AOnCancelar)
        AOnCancelar();
}
