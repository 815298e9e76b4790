#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoItemCores.h"

#include "core/types/Exceptions.h"
#include "ui/TPF_Interface.h"

#include "ui_TfOtr_AtualizacaoItemCores.h"

#include <QLabel>
#include <QMouseEvent>

#include <array>

namespace {

struct TMatiz
{
    const char *Nome;
    std::array<const char *, 3> Tons; // 700, 800, 900 as RRGGBB
};

constexpr std::array<TMatiz, 20> kMatizes{{
    {"Vermelho", {"D32F2F", "C62828", "B71C1C"}},
    {"Rosa", {"C2185B", "AD1457", "880E4F"}},
    {"Roxo", {"7B1FA2", "6A1B9A", "4A148C"}},
    {"Roxo Profundo", {"512DA8", "4527A0", "311B92"}},
    {"Indigo", {"303F9F", "283593", "1A237E"}},
    {"Azul", {"1976D2", "1565C0", "0D47A1"}},
    {"Azul Claro", {"0288D1", "0277BD", "01579B"}},
    {"Ciano", {"0097A7", "00838F", "006064"}},
    {"Cerceta", {"00796B", "00695C", "004D40"}},
    {"Verde", {"388E3C", "2E7D32", "1B5E20"}},
    {"Verde Claro", {"689F38", "558B2F", "33691E"}},
    {"Limao", {"AFB42B", "9E9D24", "827717"}},
    {"Amarelo", {"FBC02D", "F9A825", "F57F17"}},
    {"Ambar", {"FFA000", "FF8F00", "FF6F00"}},
    {"Laranja", {"F57C00", "EF6C00", "E65100"}},
    {"Laranja Profundo", {"E64A19", "D84315", "BF360C"}},
    {"Marron", {"5D4037", "4E342E", "3E2723"}},
    {"Cinza", {"616161", "424242", "212121"}},
    {"Cinza Azulado", {"455A64", "37474F", "263238"}},
    {"Preto", {"000000", "000000", "000000"}},
}};

} // namespace

TfOtr_AtualizacaoItemCores::TfOtr_AtualizacaoItemCores(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfOtr_AtualizacaoItemCores>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(539, 443);
    ui->CmbBox_Intensidade->addItems({QStringLiteral("700"), QStringLiteral("800"), QStringLiteral("900")});
    for (const TMatiz &m : kMatizes) {
        auto *rotulo = new QLabel(QString::fromLatin1(m.Nome), ui->Pnl_Cores);
        rotulo->setFixedHeight(33);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setAutoFillBackground(true);
        rotulo->installEventFilter(this);
        ui->caixaCores->addWidget(rotulo);
        FRotulos.append(rotulo);
    }
    connect(ui->CmbBox_Intensidade, &QComboBox::currentIndexChanged, this, [this] { Colorir(); });
    ui->CmbBox_Intensidade->setCurrentIndex(0);
    Colorir();
}

TfOtr_AtualizacaoItemCores::~TfOtr_AtualizacaoItemCores() = default;

QStringList TfOtr_AtualizacaoItemCores::Nomes()
{
    QStringList nomes;
    for (const TMatiz &m : kMatizes)
        nomes << QString::fromLatin1(m.Nome);
    return nomes;
}

QColor TfOtr_AtualizacaoItemCores::CorDoRotulo(int pIndice) const
{
    const int tom = qBound(0, ui->CmbBox_Intensidade->currentIndex(), 2);
    return QColor(QLatin1Char('#') + QLatin1String(kMatizes.at(pIndice).Tons.at(tom)));
}

void TfOtr_AtualizacaoItemCores::SetIntensidade(int pIndiceCombo)
{
    ui->CmbBox_Intensidade->setCurrentIndex(pIndiceCombo);
}

void TfOtr_AtualizacaoItemCores::Colorir()
{
    for (int i = 0; i < FRotulos.size(); ++i) {
        QPalette p = FRotulos[i]->palette();
        p.setColor(QPalette::Window, CorDoRotulo(i));
        p.setColor(QPalette::WindowText, Qt::white);
        FRotulos[i]->setPalette(p);
    }
    if (isVisible())
        ui->ScrBox_Fundo->setFocus();
}

void TfOtr_AtualizacaoItemCores::Escolher(int pIndice)
{
    ResultColor = CorDoRotulo(pIndice);
    accept();
}

bool TfOtr_AtualizacaoItemCores::eventFilter(QObject *pAlvo, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::MouseButtonRelease) {
        const int i = FRotulos.indexOf(static_cast<QLabel *>(pAlvo));
        if (i >= 0) {
            Escolher(i);
            return true;
        }
    }
    return QDialog::eventFilter(pAlvo, pEvento);
}

QColor TCorSelecao::SelecionarCor()
{
    TfOtr_AtualizacaoItemCores tela(TPF_Interface::FormPrincipal());
    const int resultado = tela.exec();
    if (resultado == QDialog::Accepted)
        return tela.ResultColor;
    if (resultado == QDialog::Rejected)
        return {};
    throw TExceptionErroInterno(QStringLiteral("Retorno não esperado!"));
}
