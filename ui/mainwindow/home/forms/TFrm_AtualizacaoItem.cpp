#include "ui/mainwindow/home/forms/TFrm_AtualizacaoItem.h"

#include "ui/mainwindow/home/TCorTexto.h"
#include "ui/mainwindow/home/TOtr_AtualizacaoConfig.h"
#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoItemCores.h"

#include <QLabel>
#include <QToolButton>

TMedidasTamanho MedidasTamanho(TTamanho pTamanho)
{
    switch (pTamanho) {
    case TTamanho::Tm_P:
        return {280, 180, 100};
    case TTamanho::Tm_M:
        return {350, 300, 230};
    case TTamanho::Tm_G:
        return {560, 480, 410};
    case TTamanho::Tm_Custom:
        return {516, 267, 167};
    case TTamanho::Tm_GG:
        return {860, 580, 510};
    }
    return {350, 300, 230};
}

namespace {

QToolButton *icone(QWidget *pDono, const QString &pNome, const QString &pTexto, int pLeft)
{
    auto *b = new QToolButton(pDono);
    b->setObjectName(pNome);
    b->setText(pTexto);
    b->setAutoRaise(true);
    b->setGeometry(pLeft, 266, 33, 31);
    return b;
}

} // namespace

TFrm_AtualizacaoItem::TFrm_AtualizacaoItem(QWidget *owner) : QFrame(owner)
{
    resize(350, 300);
    setFont(QFont(QStringLiteral("Segoe UI Light")));
    setAutoFillBackground(true);
    Img_SemRegistro = new QLabel(this);
    Img_SemRegistro->setObjectName(QStringLiteral("Img_SemRegistro"));
    Img_SemRegistro->setAlignment(Qt::AlignCenter);
    Img_SemRegistro->setText(QStringLiteral("Nenhum registro"));
    Img_SemRegistro->setGeometry(0, 36, 350, 228);
    Img_Fechar = icone(this, QStringLiteral("Img_Fechar"), QStringLiteral("✕"), 314);
    Image1 = icone(this, QStringLiteral("Image1"), QStringLiteral("☰"), 275);
    Img_Cores = icone(this, QStringLiteral("Img_Cores"), QStringLiteral("◐"), 236);
    connect(Img_Fechar, &QToolButton::clicked, this, [this] { Fechar(); });
    connect(Img_Cores, &QToolButton::clicked, this, [this] { EscolherCor(); });
}

TFrm_AtualizacaoItem::~TFrm_AtualizacaoItem()
{
    try {
        Salvar();
    } catch (...) {
        // A widget going away must not take the board with it.
    }
}

void TFrm_AtualizacaoItem::Preparar()
{
    FOtr_AtualizacaoConfig = std::make_unique<TOtr_AtualizacaoConfig>(TOtr_AtualizacaoConfig::UsuarioLogado(),
                                                                      GetUUID());
    const TMedidasTamanho medidas = MedidasTamanho(GetTamanho());
    resize(medidas.Largura, medidas.Altura);
    Img_SemRegistro->resize(medidas.Largura, medidas.AlturaSemRegistro);
    // The icons keep to the bottom right corner.
    const int topo = medidas.Altura - 34;
    Img_Fechar->move(medidas.Largura - 36, topo);
    Image1->move(medidas.Largura - 75, topo);
    Img_Cores->move(Image1->isHidden() ? Image1->pos() : QPoint(medidas.Largura - 114, topo));
    FCorPadrao = CorAtual();
}

bool TFrm_AtualizacaoItem::Atualizar()
{
    AlternarDados();
    return true;
}

void TFrm_AtualizacaoItem::AtualizarInterface()
{
    AlternarDados();
}

void TFrm_AtualizacaoItem::AlternarDados()
{
    const bool tem = TemRegistro();
    if (QWidget *container = GetContainer())
        container->setVisible(tem);
    Img_SemRegistro->setVisible(!tem);
}

QColor TFrm_AtualizacaoItem::Cor()
{
    const QString texto = FOtr_AtualizacaoConfig ? FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Cor")) : QString();
    if (texto.trimmed().isEmpty())
        return {};
    const QColor cor = TCorTexto::StringToColor(texto);
    SetCor(cor);
    return cor;
}

void TFrm_AtualizacaoItem::SetCorPadrao()
{
    SetCor(FCorPadrao);
}

QColor TFrm_AtualizacaoItem::CorAtual() const
{
    return palette().color(QPalette::Window);
}

void TFrm_AtualizacaoItem::SetCor(const QColor &pCor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, pCor);
    setPalette(p);
}

int TFrm_AtualizacaoItem::LeftLembrado() const
{
    const QString v = FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Left")).trimmed();
    return v.isEmpty() ? GetDefaultLeft() : v.toInt();
}

int TFrm_AtualizacaoItem::TopLembrado() const
{
    const QString v = FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Top")).trimmed();
    return v.isEmpty() ? GetDefaultTop() : v.toInt();
}

bool TFrm_AtualizacaoItem::VisibleLembrado() const
{
    const QString v = FOtr_AtualizacaoConfig->getConfig(QStringLiteral("Visible"));
    if (GetVisiblePadrao() || !v.isEmpty())
        return v.trimmed().toUpper() != QLatin1String("FALSE");
    return false;
}

void TFrm_AtualizacaoItem::Fechar()
{
    if (QWidget *painel = parentWidget())
        painel->hide();
}

std::function<QColor()> &TFrm_AtualizacaoItem::SeletorCor()
{
    static std::function<QColor()> seletor = [] { return TCorSelecao::SelecionarCor(); };
    return seletor;
}

void TFrm_AtualizacaoItem::EscolherCor()
{
    const QColor cor = SeletorCor()();
    if (cor.isValid())
        SetCor(cor);
}

void TFrm_AtualizacaoItem::Salvar()
{
    QWidget *painel = parentWidget();
    if (!painel || !FOtr_AtualizacaoConfig)
        return;
    FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Left"), QString::number(painel->x()));
    FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Top"), QString::number(painel->y()));
    FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Visible"),
                                      painel->isHidden() ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
    FOtr_AtualizacaoConfig->setConfig(QStringLiteral("Cor"), TCorTexto::ColorToString(CorAtual()));
}
