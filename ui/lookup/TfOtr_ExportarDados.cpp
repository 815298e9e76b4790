#include "ui/lookup/TfOtr_ExportarDados.h"

#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfOtr_ExportarDados::TfOtr_ExportarDados(QWidget *Aowner, TTipoGrid pTipoGrid)
    : QDialog(Aowner), FTipoGrid(pTipoGrid),
      FExportarDados(pTipoGrid == TTipoGrid::TTpGrd_DBGrid ? static_cast<TOtr_ExportarDados *>(new TOtr_ExportarDadosDBGrid(this))
                                                         : new TOtr_ExportarDadosCxGrid(this))
{
    setObjectName(QStringLiteral("fOtr_ExportarDados"));
    setWindowTitle(QStringLiteral("Exportar Dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto *arquivo = new QGroupBox(this);
    auto *linhaArquivo = new QHBoxLayout(arquivo);
    linhaArquivo->addWidget(new QLabel(QStringLiteral("Tipo de Arquivo"), arquivo));
    CmbBox_Tipo = new TComboBox(arquivo);
    CmbBox_Tipo->setObjectName(QStringLiteral("CmbBox_Tipo"));
    CmbBox_Tipo->addItems(TTipoArquivoCaptions());
    CmbBox_Tipo->SetItemIndex(0);
    linhaArquivo->addWidget(CmbBox_Tipo, 1);
    Btn_Salvar = new TButton(arquivo);
    Btn_Salvar->setObjectName(QStringLiteral("Btn_Salvar"));
    Btn_Salvar->setText(QStringLiteral("Salvar Arquivo"));
    linhaArquivo->addWidget(Btn_Salvar);

    auto *compartilhar = new QGroupBox(this);
    auto *linhaCompartilhar = new QHBoxLayout(compartilhar);
    linhaCompartilhar->addWidget(new QLabel(QStringLiteral("Compartilhar por"), compartilhar));
    linhaCompartilhar->addStretch(1);
    Btn_Email = new TButton(compartilhar);
    Btn_Email->setObjectName(QStringLiteral("Btn_Email"));
    Btn_Email->setText(QStringLiteral("Email"));
    linhaCompartilhar->addWidget(Btn_Email);
    Btn_WhatsApp = new TButton(compartilhar);
    Btn_WhatsApp->setObjectName(QStringLiteral("Btn_WhatsApp"));
    Btn_WhatsApp->setText(QStringLiteral("WhatsApp"));
    linhaCompartilhar->addWidget(Btn_WhatsApp);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(arquivo);
    layout->addWidget(compartilhar);

    Btn_Salvar->OnClick = [this](QObject *) { Btn_SalvarClick(); };
    Btn_Email->OnClick = [this](QObject *) { Btn_EmailClick(); };
    Btn_WhatsApp->OnClick = [this](QObject *) { Btn_WhatsAppClick(); };
    TPF_Interface::SetupInterface(this);
    TPF_Interface::SetKeyPreview(this, [](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
        TPF_Interface::KeyDown(s, k, m, true);
    });
}

std::function<int(TfOtr_ExportarDados &)> &TfOtr_ExportarDados::Executar()
{
    static std::function<int(TfOtr_ExportarDados &)> executar = [](TfOtr_ExportarDados &d) { return d.exec(); };
    return executar;
}

void TfOtr_ExportarDados::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    CmbBox_Tipo->setFocus();
}

TTipoArquivo TfOtr_ExportarDados::tipoSelecionado() const
{
    return CmbBox_Tipo->ItemIndex() == 1 ? TTipoArquivo::TTpArq_HTML : TTipoArquivo::TTpArq_CSV;
}

void TfOtr_ExportarDados::executarAcao(const std::function<bool()> &pAcao)
{
    bool fechar = false;
    try {
        fechar = pAcao();
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(this, e);
        return;
    }
    if (fechar)
        accept();
}

void TfOtr_ExportarDados::Btn_SalvarClick()
{
    executarAcao([this] { return FExportarDados->Salvar(tipoSelecionado(), QString()); });
}

// A send that could not write its file keeps the dialog open.
void TfOtr_ExportarDados::Btn_EmailClick()
{
    executarAcao([this] { return FExportarDados->Email(tipoSelecionado()); });
}

void TfOtr_ExportarDados::Btn_WhatsAppClick()
{
    executarAcao([this] { return FExportarDados->WhatsApp(tipoSelecionado()); });
}

namespace {

void exportar(TDBGrid *pGrid, TTipoGrid pTipo)
{
    TfOtr_ExportarDados d(QApplication::activeWindow(), pTipo);
    d.ExportarDados()->SetGrid(pGrid);
    TfOtr_ExportarDados::Executar()(d);
}

} // namespace

void TOtr_ExportarDadosClass::ExportarDados(TDBGrid *pGrid)
{
    TDataSet *ds = pGrid ? pGrid->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        TPF_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    exportar(pGrid, TTipoGrid::TTpGrd_DBGrid);
}

void TOtr_ExportarDadosClass::ExportarDadosCxGrid(TDBGrid *pGrid)
{
    if (!pGrid) {
        TPF_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    exportar(pGrid, TTipoGrid::TTpGrd_CxGrid);
}
