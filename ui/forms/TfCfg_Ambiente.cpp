#include "ui/forms/TfCfg_Ambiente.h"
#include "ui_TfCfg_Ambiente.h"

#include "core/config/GSysCfg.h"
#include "core/config/TCfg_ParametroImpresso.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TAbsDtSrc.h"
#include "core/shell/TOtr_Ambiente.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QScopeGuard>

const char *const TfCfg_Ambiente::ClasseForm = "TfCfg_Ambiente";
std::function<bool()> TfCfg_Ambiente::MultiEmpresa;

namespace {

const QString kProducao = QStringLiteral("Produção");
const QString kHomologacao = QStringLiteral("Homologação");

// One document row of a company tab: its caption, the prefix of its icon
// and combo names, its field, whether it shows, and its list.
struct TLinhaDocumento
{
    const char *Caption;
    const char *Sufixo;
    const char *Campo;
    bool Visivel;
    bool TacAgregado;
};

// The field values follow the documents' environment codes: 1 production,
// 2 test; the MDF-e also has 3 for the aggregated carrier.
const TLinhaDocumento kLinhas[] = {
    {"NF-e", "NFE", "NFE_AMBIENTE", true, false},
    {"NFC-e", "NFCE", "NFCE_AMBIENTE", true, false},
    {"NFS-e", "NFSE", "NFSE_AMBIENTE", false, false},
    {"MDF-e", "MDFE", "MDFE_AMBIENTE", false, true},
};

QColor corTema(quint32 pCor)
{
    // Theme colours are stored the screen's way, red in the low byte.
    return QColor(int(pCor & 0xFF), int((pCor >> 8) & 0xFF), int((pCor >> 16) & 0xFF));
}

bool multiEmpresa()
{
    if (TfCfg_Ambiente::MultiEmpresa)
        return TfCfg_Ambiente::MultiEmpresa();
    TSysCfg *cfg = GSysCfg();
    return cfg && cfg->Geral() && cfg->Geral()->MultiEmpresa;
}

} // namespace

void TfCfg_Ambiente::Registrar()
{
    TRegistroForms::Registrar<TfCfg_Ambiente>(QString::fromLatin1(ClasseForm));
}

QColor TfCfg_Ambiente::CorProducao()
{
    return corTema(0x006600);
}

QColor TfCfg_Ambiente::CorNotificacao()
{
    return corTema(TPF_Interface::CoresSistema().CorNotificacao);
}

TfCfg_Ambiente::TfCfg_Ambiente(QWidget *parent, TAbsDataBase *pBase, const QString &pArquivoIni)
    : QWidget(parent), ui(new Ui::TfCfg_Ambiente), FBase(pBase)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    FAmbiente = new TOtr_Ambiente(this, pArquivoIni);
    const std::pair<TDBText *, const char *> rotulos[] = {{ui->DBLbl_APIKelvor, "HOMOLOGACAO_API"},
                                                         {ui->DBLbl_PIX, "HOMOLOGACAO_PIX"},
                                                         {ui->DBLbl_Boleto, "HOMOLOGACAO_BOLETO"},
                                                         {ui->DBLbl_TEF, "TIPO_TEF"}};
    for (const auto &[rotulo, campo] : rotulos) {
        TPF_Interface::SetField(FAmbiente->DataSource(), {QString::fromLatin1(campo)}, rotulo);
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    for (QLabel *icone : {ui->Lbl_Icon_API, ui->Lbl_Icon_PIX, ui->Lbl_Icon_Boleto}) {
        QFont f = icone->font();
        f.setPointSize(14);
        icone->setFont(f);
    }
    ui->Btn_AlterarAPIKelvor->OnClick = [this](QObject *) { Btn_AlterarAPIKelvorClick(); };
    ui->Btn_AlterarPIX->OnClick = [this](QObject *) { Btn_AlterarPIXClick(); };
    ui->Btn_AlterarBoleto->OnClick = [this](QObject *) { Btn_AlterarBoletoClick(); };
    ui->Btn_AlterarTipoTEF->OnClick = [this](QObject *) { Btn_AlterarTipoTEFClick(); };
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
}

TfCfg_Ambiente::~TfCfg_Ambiente() = default;

TCfg_ParametroImpresso *TfCfg_Ambiente::ParametroEmpresa(int pEmpresaId) const
{
    const auto it = FAmbientes.find(pEmpresaId);
    return it == FAmbientes.end() ? nullptr : it->second;
}

void TfCfg_Ambiente::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FMontada)
        return;
    FMontada = true;
    MontarEmpresas();
    if (ui->PgCtrl_Empresas->count() > 0)
        ui->PgCtrl_Empresas->setCurrentIndex(0);
    TPF_Interface::SetupInterface(this);
    ColorirIcones();
    if (ui->Btn_AlterarAPIKelvor->isEnabled())
        ui->Btn_AlterarAPIKelvor->setFocus();
    else
        ui->PgCtrl_Empresas->setFocus();
}

void TfCfg_Ambiente::MontarEmpresas()
{
    TAbsDataBase *base = FBase ? FBase : TBaseDadosPadrao::BD();
    const int empresaAtual = TDadosGerais::Instance()->EmpresaID();
    QList<std::pair<int, QString>> empresas;

    std::unique_ptr<TAbsTransactionReadOnly> transacao(base->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    const auto fim = qScopeGuard([&] {
        consulta->Close();
        if (transacao->InTransaction())
            transacao->Rollback();
    });
    if (multiEmpresa()) {
        consulta->SQL().SetText(QStringLiteral("SELECT C.ID, C.FANTASIA FROM CADASTRO C WHERE C.CHK_EMPRESA = 'S'   "
                                               "AND C.STATUS = 1 ORDER BY C.ID"));
    } else {
        consulta->SQL().SetText(QStringLiteral("SELECT C.ID, C.FANTASIA FROM CADASTRO C WHERE C.ID = :ID"));
        consulta->ParamByName(QStringLiteral("ID")).SetValue(empresaAtual);
    }
    consulta->Open();
    for (consulta->First(); !consulta->Eof(); consulta->Next())
        empresas << std::pair{consulta->FieldByName(QStringLiteral("ID"))->AsInteger(),
                              consulta->FieldByName(QStringLiteral("FANTASIA"))->AsString()};
    if (!multiEmpresa() && empresas.isEmpty())
        empresas << std::pair{empresaAtual, QString()};

    for (const auto &[id, fantasia] : std::as_const(empresas))
        MontarAbaEmpresa(id, fantasia);
}

void TfCfg_Ambiente::MontarAbaEmpresa(int pEmpresaId, const QString &pFantasia)
{
    auto *&controlador = FAmbientes[pEmpresaId];
    if (!controlador) {
        controlador = TBase::Criar<TCfg_ParametroImpresso>(this, FBase);
        controlador->CarregarEmpresa(pEmpresaId);
    }

    auto *aba = new TRzTabSheet(ui->PgCtrl_Empresas);
    aba->setObjectName(QStringLiteral("TbSht_Empresa_%1").arg(pEmpresaId));
    auto *grade = new QGridLayout(aba);
    grade->setContentsMargins(12, 12, 12, 12);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(6);
    grade->setColumnStretch(3, 1);
    int linha = 0;
    for (const TLinhaDocumento &doc : kLinhas) {
        auto *caption = new TLabel(aba);
        caption->setObjectName(QStringLiteral("Lbl_%1_%2").arg(QLatin1String(doc.Sufixo)).arg(pEmpresaId));
        caption->setText(QString::fromLatin1(doc.Caption) + QLatin1Char(':'));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setMinimumWidth(60);
        auto *icone = new TLabel(aba);
        icone->setObjectName(QStringLiteral("Lbl_Icon_%1_%2").arg(QLatin1String(doc.Sufixo)).arg(pEmpresaId));
        icone->setText(QStringLiteral("●"));
        icone->setFixedSize(18, 18);
        icone->setAlignment(Qt::AlignCenter);
        QFont f = icone->font();
        f.setPointSize(14);
        icone->setFont(f);
        auto *combo = new TDBComboBox(aba);
        combo->setObjectName(QStringLiteral("CmbBx_%1_%2").arg(QLatin1String(doc.Sufixo)).arg(pEmpresaId));
        combo->addItems({kProducao, kHomologacao});
        combo->Values = {QStringLiteral("1"), QStringLiteral("2")};
        if (doc.TacAgregado) {
            combo->addItem(QStringLiteral("TAC Agregado"));
            combo->Values << QStringLiteral("3");
        }
        combo->setMinimumWidth(160);
        TPF_Interface::SetField(controlador->DataSource(), {QString::fromLatin1(doc.Campo)}, combo);
        combo->OnChange = [this](QObject *Sender) { CmbBxChange(Sender); };
        grade->addWidget(caption, linha, 0);
        grade->addWidget(icone, linha, 1);
        grade->addWidget(combo, linha, 2);
        for (QWidget *w : {static_cast<QWidget *>(caption), static_cast<QWidget *>(icone),
                           static_cast<QWidget *>(combo)})
            w->setVisible(doc.Visivel);
        ColorirIcone(icone, combo->currentText().compare(kProducao, Qt::CaseInsensitive) == 0);
        ++linha;
    }
    grade->setRowStretch(linha, 1);
    ui->PgCtrl_Empresas->addTab(aba, pFantasia);
}

void TfCfg_Ambiente::CmbBxChange(QObject *Sender)
{
    auto *combo = qobject_cast<TComboBox *>(Sender);
    if (!combo)
        return;
    const QString nome = combo->objectName();
    const int empresaId = nome.section(QLatin1Char('_'), -1).toInt();
    const QString documento = nome.section(QLatin1Char('_'), 1, 1);
    // The item picked: putting the record in edit re-reads the field into
    // the combo before the pick is written.
    const QString escolhido = combo->currentText();
    if (TCfg_ParametroImpresso *controlador = ParametroEmpresa(empresaId))
        controlador->EditarEmpresa(empresaId);
    if (auto *icone = findChild<QLabel *>(QStringLiteral("Lbl_Icon_%1_%2").arg(documento).arg(empresaId)))
        ColorirIcone(icone, escolhido.compare(kProducao, Qt::CaseInsensitive) == 0);
}

void TfCfg_Ambiente::ColorirIcone(QLabel *pIcone, bool pProducao)
{
    QPalette p = pIcone->palette();
    p.setColor(QPalette::WindowText, pProducao ? CorProducao() : CorNotificacao());
    pIcone->setPalette(p);
    pIcone->setStyleSheet(QStringLiteral("color: %1;").arg(p.color(QPalette::WindowText).name()));
}

void TfCfg_Ambiente::ColorirIcones()
{
    ColorirIcone(ui->Lbl_Icon_API, ui->DBLbl_APIKelvor->text() == kProducao);
    ColorirIcone(ui->Lbl_Icon_PIX, ui->DBLbl_PIX->text() == kProducao);
    ColorirIcone(ui->Lbl_Icon_Boleto, ui->DBLbl_Boleto->text() == kProducao);
    // The company rows too: the styling pass may have repainted them.
    for (TDBComboBox *combo : ui->PgCtrl_Empresas->findChildren<TDBComboBox *>()) {
        const QString icone = combo->objectName().replace(QLatin1String("CmbBx_"), QLatin1String("Lbl_Icon_"));
        if (auto *l = ui->PgCtrl_Empresas->findChild<QLabel *>(icone))
            ColorirIcone(l, combo->currentText().compare(kProducao, Qt::CaseInsensitive) == 0);
    }
}

void TfCfg_Ambiente::Btn_AlterarAPIKelvorClick()
{
    FAmbiente->ClickApiKelvor(ui->DBLbl_APIKelvor->text() == kHomologacao ? TAmbienteTipo::TAmbntTp_Producao
                                                                          : TAmbienteTipo::TAmbntTp_Homologacao);
    ColorirIcones();
}

void TfCfg_Ambiente::Btn_AlterarPIXClick()
{
    FAmbiente->ClickPix(ui->DBLbl_PIX->text() == kHomologacao ? TAmbienteTipo::TAmbntTp_Producao
                                                              : TAmbienteTipo::TAmbntTp_Homologacao);
    ColorirIcones();
}

void TfCfg_Ambiente::Btn_AlterarBoletoClick()
{
    FAmbiente->ClickBoleto(ui->DBLbl_Boleto->text() == kHomologacao ? TAmbienteTipo::TAmbntTp_Producao
                                                                    : TAmbienteTipo::TAmbntTp_Homologacao);
    ColorirIcones();
}

void TfCfg_Ambiente::Btn_AlterarTipoTEFClick()
{
    const QString paygo = TOtr_Ambiente::NomeTEF(TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Paygo);
    FAmbiente->ClickTEF(ui->DBLbl_TEF->text() == paygo ? TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Sitef
                                                       : TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Paygo);
    ColorirIcones();
}

bool TfCfg_Ambiente::FormCloseQuery()
{
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Ao fechar esta tela, todas as configurações de ambiente serão "
                                                  "salvas. Deseja continuar?")))
        return false;
    // A record that fails its checks raises its own message and the
    // screen stays open.
    SalvarEmpresas();
    FFechamentoDecidido = true;
    return true;
}

void TfCfg_Ambiente::SalvarEmpresas()
{
    for (const auto &[id, controlador] : FAmbientes) {
        if (!controlador->EmEdicao())
            continue;
        controlador->Gravar();
        controlador->SendToDB();
    }
}

void TfCfg_Ambiente::closeEvent(QCloseEvent *event)
{
    try {
        if (!FFechamentoDecidido && !FormCloseQuery()) {
            event->ignore();
            return;
        }
    } catch (const std::exception &e) {
        event->ignore();
        TPF_Interface::ExceptionShow(this, e);
        return;
    }
    event->accept();
}
