#include "access/forms/TfOtr_ImportarPermissao.h"

#include "access/TOtr_JSONPermissoes.h"
#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsMemDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Interface.h"

#include "ui_TfOtr_ImportarPermissao.h"

#include <QPainter>

namespace {

QColor CorDelphi(unsigned pCor)
{
    return QColor(int(pCor & 0xFF), int((pCor >> 8) & 0xFF), int((pCor >> 16) & 0xFF));
}

} // namespace

TfOtr_ImportarPermissao::TfOtr_ImportarPermissao(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfOtr_ImportarPermissao>())
{
    ui->setupUi(this);
    TPF_Interface::SetupInterface(this);
    FPermissoes = new TOtr_JSONPermissoes(this);
    ui->DBGrd_Modelos->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 380);
    ui->DBGrd_Modelos->SetDataSource(FPermissoes->DataSource());
    ui->DBGrd_Modelos->OnDrawColumnCell = [this](TDBGrid &, QPainter *p, const QStyleOptionViewItem &opcao, int linha,
                                                 const TColumn &, bool &tratado) {
        TAbsMemDataSet *ds = FPermissoes->DataSet();
        const TBookmark atual = ds->GetBookmark();
        ds->SetRecNo(linha + 1);
        const bool selecionado = ds->FieldByName(QStringLiteral("SELECIONADO"))->AsBoolean();
        const QString nome = ds->FieldByName(QStringLiteral("NOME"))->AsString();
        ds->GotoBookmark(atual);
        p->fillRect(opcao.rect, selecionado ? CorDelphi(kCorSelecionado) : QColor(Qt::white));
        p->setPen(Qt::black);
        p->drawText(opcao.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, nome);
        tratado = true;
    };
    connect(ui->DBGrd_Modelos, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { AlternaSelecao(i.row()); });
    ui->Btn_Importar->OnClick = [this](QObject *) {
        try {
            Btn_ImportarClick();
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionShow(this, e);
        }
    };
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) {
        if (k == VK::Escape) {
            k = 0;
            reject();
            return;
        }
        TPF_Interface::KeyDown(s, k, m, false);
    });
    try {
        FPermissoes->ConectaJSON();
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(this, e);
    }
}

TfOtr_ImportarPermissao::~TfOtr_ImportarPermissao()
{
    ui->DBGrd_Modelos->SetDataSource(nullptr);
}

void TfOtr_ImportarPermissao::AlternaSelecao(int pLinha)
{
    TAbsMemDataSet *ds = FPermissoes->DataSet();
    if (pLinha < 0 || pLinha >= ds->RecordCount())
        return;
    ds->SetRecNo(pLinha + 1);
    TField *f = ds->FieldByName(QStringLiteral("SELECIONADO"));
    ds->Edit();
    f->SetValue(!f->AsBoolean());
    ds->Post();
    ui->DBGrd_Modelos->viewport()->update();
}

void TfOtr_ImportarPermissao::Btn_ImportarClick()
{
    FPermissoes->Importar(DataSetUsuario);
    accept();
}

void TfOtr_ImportarPermissao::done(int r)
{
    FPermissoes->LimpaSelecao();
    ui->DBGrd_Modelos->viewport()->update();
    QDialog::done(r);
}
