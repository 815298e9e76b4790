#include "access/forms/Tf_Login.h"

#include "access/forms/TfLoginEstilo.h"
#include "ui/TPF_Interface.h"

#include "ui_Tf_Login.h"

#include <QRandomGenerator>

namespace {

struct TSlide
{
    const char *titulo;
    const char *texto;
    const char *url;
};

// The slides the installation does not set otherwise.
const TSlide kSlides[] = {
    {"Gestão completa do seu negócio", "Vendas, estoque, financeiro e fiscal em um só lugar.", "https://www.kelvor.com.br"},
    {"Frente de caixa ágil", "Atendimento rápido no balcão, na mesa ou no delivery.", "https://www.kelvor.com.br"},
    {"Controle de estoque", "Saiba o que entra e o que sai, em tempo real.", "https://www.kelvor.com.br"},
    {"Notas fiscais sem complicação", "Emissão de NF-e e NFC-e integrada às vendas.", "https://www.kelvor.com.br"},
    {"Suporte especializado", "Nossa equipe está pronta para ajudar você.", "https://www.kelvor.com.br"},
};

QString setting(int pSlide, const char *pChave, const char *pPadrao)
{
    const QString v = qEnvironmentVariable(QStringLiteral("KELVOR_PROPAGANDA_%1_%2").arg(pSlide + 1).arg(QLatin1String(pChave))
                                               .toLatin1()
                                               .constData());
    return v.isEmpty() ? QString::fromUtf8(pPadrao) : v;
}

} // namespace

Tf_Login::Tf_Login(QWidget *parent) : TfLoginBase(parent, false), ui(std::make_unique<Ui::Tf_Login>())
{
    ui->setupUi(this);
    Inicializar();
}

Tf_Login::~Tf_Login() = default;

void Tf_Login::Estilizar()
{
    TPF_Interface::SetupInterface(this);
    const QColor cor = TfLoginEstilo::CorTitulo();
    TfLoginEstilo::AplicarEstilo(this, cor, 14);
    TfLoginEstilo::PintarLateral(ui->Pnl_Lateral, cor);
    // The client area the layout was drawn for, and no smaller.
    resize(660, 468);
    setMinimumSize(660, 468);

    FSlide = int(QRandomGenerator::global()->bounded(5));
    const TSlide &s = kSlides[FSlide];
    ui->Lbl_Titulo->setText(setting(FSlide, "TITULO", s.titulo));
    ui->Lbl_Titulo->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: 600;"));
    ui->Lbl_Texto->setText(setting(FSlide, "TEXTO", s.texto));
    ui->Lbl_SaibaMais->setProperty("Endereco", setting(FSlide, "URL", s.url));
    ui->Lbl_SaibaMais->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    ui->Lbl_Texto->setProperty("Endereco", ui->Lbl_SaibaMais->property("Endereco"));
    TfLoginEstilo::CarregarImagem(ui->Img_Propaganda,
                                  QStringLiteral("KELVOR_PROPAGANDA_%1_IMAGEM").arg(FSlide + 1).toLatin1().constData());
}
