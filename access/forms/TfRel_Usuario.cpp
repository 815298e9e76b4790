#include "access/forms/TfRel_Usuario.h"

#include "access/forms/TDMRel_Usuario.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TfRel_Usuario::TfRel_Usuario(QWidget *parent, TAbsDataBase *pBase) : QWidget(parent), FBase(pBase)
{
    setObjectName(QStringLiteral("TfRel_Usuario"));
    setWindowTitle(QStringLiteral("Relatório de Usuários"));
    auto *lay = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    auto *rotulo = new TLabel(this);
    rotulo->setText(QStringLiteral("Status"));
    Cbx_Status = new TComboBox(this);
    Cbx_Status->setObjectName(QStringLiteral("Cbx_Status"));
    Cbx_Status->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    Cbx_Status->setCurrentIndex(0);
    linha->addWidget(rotulo);
    linha->addWidget(Cbx_Status);
    auto *ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto *layOrdem = new QHBoxLayout(ordem);
    Rgp_Ordem = new QButtonGroup(this);
    int i = 0;
    for (const QString &t : {QStringLiteral("Código"), QStringLiteral("Descrição")}) {
        auto *r = new QRadioButton(t, ordem);
        r->setObjectName(QStringLiteral("Rb_Ordem%1").arg(i));
        r->setChecked(i == 0);
        Rgp_Ordem->addButton(r, i++);
        layOrdem->addWidget(r);
    }
    auto *gerar = new TRzButton(this);
    gerar->setObjectName(QStringLiteral("Btn_GerarRelatorio"));
    gerar->setText(QStringLiteral("Gerar Relatório"));
    gerar->OnClick = [this](QObject *) {
        try {
            Btn_GerarRelatorioClick();
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionShow(this, e);
        }
    };
    lay->addLayout(linha);
    lay->addWidget(ordem);
    lay->addWidget(gerar);
    lay->addStretch();
    TPF_Interface::SetKeyPreview(this, [](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
        TPF_Interface::KeyDown(s, k, m, true);
    });
}

void TfRel_Usuario::Btn_GerarRelatorioClick()
{
    TDMRel_Usuario rel(FBase);
    rel.Ordem = Rgp_Ordem->checkedId() == 1 ? 1 : 0;
    rel.Status = Cbx_Status->currentIndex();
    rel.Gerar();
}

void TfRel_Usuario::Registrar()
{
    TRegistroForms::Registrar<TfRel_Usuario>(QStringLiteral("TfRel_Usuario"));
}
