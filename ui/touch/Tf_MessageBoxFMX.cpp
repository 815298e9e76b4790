#include "ui/touch/Tf_MessageBoxFMX.h"

#include "platform/widgets/TTeclas.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QBoxLayout>
#include <QPointer>

namespace {
constexpr int kSim = 6;
constexpr int kNao = 7;
constexpr int kCaracteresPorLinha = 42;
constexpr int kAlturaScrollCaixa = 430;

TInstanciasFMX<Tf_MessageBoxFMX> &instanciasCaixa()
{
    static TInstanciasFMX<Tf_MessageBoxFMX> i;
    return i;
}

TButtonView *botaoCaixa(const QString &pNome, const QString &pTexto, const QString &pEstilo, QWidget *pPai)
{
    auto *b = new TButtonView(pTexto, pPai);
    b->setObjectName(pNome);
    b->SetStyleName(pEstilo);
    b->setFixedSize(128, 49);
    b->SetRaioCanto(7);
    QFont f = b->font();
    f.setPixelSize(18);
    b->setFont(f);
    return b;
}
} // namespace

Tf_MessageBoxFMX *Tf_MessageBoxFMX::GetInstance()
{
    return instanciasCaixa().Nova();
}

Tf_MessageBoxFMX *Tf_MessageBoxFMX::Instancia()
{
    return instanciasCaixa().Atual();
}

Tf_MessageBoxFMX::Tf_MessageBoxFMX(QWidget *pParent)
    : TDialogoModalFMX(kNao, pParent),
      Ll_Titulo(new TLinearLayout(Qt::Horizontal, Ll_Content)),
      TxtVw_Titulo(new TTextView(QString(), Ll_Titulo)),
      VertScrollView1(new TVertScrollView(Ll_Content)),
      TxtVw_Conteudo(new TTextView),
      Ll_Botoes(new TLinearLayout(Qt::Horizontal, Ll_Content)),
      Btn_Nao(botaoCaixa(QStringLiteral("Btn_Nao"), QStringLiteral("Não"), QStringLiteral("CorBotaoInvertido"), Ll_Botoes)),
      Btn_Sim(botaoCaixa(QStringLiteral("Btn_Sim"), QStringLiteral("Sim"), QStringLiteral("CorBotaoPrincipal"), Ll_Botoes))
{
    setObjectName(QStringLiteral("f_MessageBoxFMX"));
    Ll_Content->setMinimumWidth(480);
    Ll_Content->setMaximumSize(640, 620);
    Ll_Content->Layout()->setContentsMargins(0, 8, 0, 0);
    Ll_Content->Layout()->addWidget(Ll_Titulo);
    Ll_Content->Layout()->addWidget(VertScrollView1);
    Ll_Content->Layout()->addWidget(Ll_Botoes);

    Ll_Titulo->setObjectName(QStringLiteral("Ll_Titulo"));
    Ll_Titulo->SetStyleName(QStringLiteral("CorFrente"));
    Ll_Titulo->Layout()->setContentsMargins(18, 14, 16, 4);
    Ll_Titulo->Layout()->addWidget(TxtVw_Titulo);
    TxtVw_Titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->SetStyleName(QStringLiteral("CorFonteDestaque"));
    QFont titulo(QStringLiteral("Segoe UI Semibold"));
    titulo.setPixelSize(26);
    titulo.setBold(true);
    TxtVw_Titulo->setFont(titulo);

    VertScrollView1->setObjectName(QStringLiteral("VertScrollView1"));
    VertScrollView1->SetStyleName(QStringLiteral("CorFrente"));
    VertScrollView1->setMaximumHeight(550);
    VertScrollView1->setWidget(TxtVw_Conteudo);
    TxtVw_Conteudo->setAutoFillBackground(false); // the scroll view turned it on
    TxtVw_Conteudo->setObjectName(QStringLiteral("TxtVw_Conteudo"));
    TxtVw_Conteudo->SetStyleName(QStringLiteral("CorFonte"));
    TxtVw_Conteudo->SetQuebraLinha(true);
    TxtVw_Conteudo->SetGravidade(Qt::AlignLeft | Qt::AlignTop);
    TxtVw_Conteudo->SetPaddingEsquerdo(14);
    QFont conteudo = TxtVw_Conteudo->font();
    conteudo.setPixelSize(22);
    TxtVw_Conteudo->setFont(conteudo);

    Ll_Botoes->setObjectName(QStringLiteral("Ll_Botoes"));
    Ll_Botoes->SetStyleName(QStringLiteral("CorFrente"));
    Ll_Botoes->Layout()->setContentsMargins(16, 12, 16, 16);
    Ll_Botoes->Layout()->setSpacing(12);
    Ll_Botoes->Layout()->addStretch();
    Ll_Botoes->Layout()->addWidget(Btn_Nao);
    Ll_Botoes->Layout()->addWidget(Btn_Sim);
    // The card's corners stay round: the white rows inside keep to them.
    Ll_Titulo->SetRaioCanto(14);
    Ll_Botoes->SetRaioCanto(14);

    Btn_Sim->OnClick = [this](QObject *) { Responder(kSim); };
    Btn_Nao->OnClick = [this](QObject *) { Responder(kNao); };
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK::Return) {
            Key = 0;
            Responder(kSim);
        } else if (Key == VK::Escape) {
            Key = 0;
            Responder(kNao);
        }
    };
    TPF_InterfaceFMX::SetupInterfacePDV(this);
}

Tf_MessageBoxFMX::~Tf_MessageBoxFMX() = default;

int Tf_MessageBoxFMX::AlturaTexto(int pCaracteres)
{
    const int linhas = pCaracteres / kCaracteresPorLinha;
    return linhas <= 2 ? 86 : 86 + (linhas - 2) * 22;
}

void Tf_MessageBoxFMX::Preencher(const QString &pText, const QString &pCaption)
{
    setWindowTitle(pCaption);
    TxtVw_Titulo->SetText(pCaption);
    TxtVw_Conteudo->SetText(pText);
    setResult(0);
    CobrirTela();
}

void Tf_MessageBoxFMX::DimensionarTexto()
{
    // The estimate from the length is a floor: a text that wraps into more
    // lines than it guessed gets the room it needs, up to the cap.
    DimensionarAreaTexto(VertScrollView1, TxtVw_Conteudo, Ll_Content->maximumWidth(),
                         AlturaTexto(int(TxtVw_Conteudo->Text().size())), kAlturaScrollCaixa);
}

int Tf_MessageBoxFMX::SetMessageBox(const QString &pText, const QString &pCaption)
{
    Preencher(pText, pCaption);
    return exec();
}
