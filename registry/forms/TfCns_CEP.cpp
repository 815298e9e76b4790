#include "registry/forms/TfCns_CEP.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TBaseDadosCEP.h"
#include "registry/TCns_CEP.h"
#include "registry/T_CadastroTipos.h"
#include "ui_TfCns_CEP.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

struct Coluna
{
    const char *Titulo;
    const char *Campo;
};

const Coluna kColunas[] = {{"Logradouro", "LOGRADOURO_COMPLETO"},
                           {"Bairro", "BAIRRO"},
                           {"Localidade", "CIDADE"},
                           {"UF", "UF"},
                           {"CEP", "CEP"}};

} // namespace

TfCns_CEP::TfCns_CEP(QWidget *parent) : QDialog(parent), FUi(std::make_unique<Ui::TfCns_CEP>())
{
    FUi->setupUi(this);
    FConsulta = TBase::Criar<TCns_CEP>(this);
    FModelo = new QStandardItemModel(0, int(std::size(kColunas)), this);
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        FModelo->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(kColunas[i].Titulo));
    FUi->Grd_Consulta->setModel(FModelo);
    FUi->Grd_Consulta->verticalHeader()->hide();
    FUi->Grd_Consulta->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FUi->Grd_Consulta->installEventFilter(this);
    FUi->CmbBx_UF->addItems(CadastroTipos::UFs());
    FUi->CmbBx_UF->setCurrentIndex(-1);
    FUi->GrpBx_Simplificada->SetLegenda(QStringLiteral("Pesquisa Simplificada"));
    FUi->GrpBx_Simplificada->SetAlturaAberta(80);
    FUi->GrpBx_Avancada->SetLegenda(QStringLiteral("Pesquisa Avançada"));
    FUi->GrpBx_Avancada->SetAlturaAberta(80);
    for (QLineEdit *e : {FUi->Edt_Consulta, FUi->Edt_Logradouro, FUi->Edt_Cidade})
        SempreMaiusculas(e);
    connect(FUi->Btn_Pesquisar, &QPushButton::clicked, this, [this] { PesquisarSimplificada(); });
    connect(FUi->Btn_PesquisarAvancada, &QPushButton::clicked, this, [this] { PesquisarAvancada(); });
    connect(FUi->Btn_LimparPesquisa, &QPushButton::clicked, this, [this] { LimparPesquisa(1); });
    connect(FUi->Btn_LimparPesquisaAvancada, &QPushButton::clicked, this, [this] { LimparPesquisa(2); });
}

TfCns_CEP::~TfCns_CEP() = default;

void TfCns_CEP::SempreMaiusculas(QLineEdit *pEdit)
{
    connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &t) {
        const int pos = pEdit->cursorPosition();
        pEdit->setText(t.toUpper());
        pEdit->setCursorPosition(pos);
    });
}

void TfCns_CEP::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FMostrado)
        return;
    FMostrado = true;
    FBaseNova = TBaseDadosCEP::BD()->BaseNova();
    if (FBaseNova) {
        FUi->GrpBx_Simplificada->Abrir();
        FUi->GrpBx_Avancada->Fechar();
        Acopla();
        FUi->Edt_Consulta->setFocus();
    } else {
        FUi->GrpBx_Simplificada->Fechar();
        FUi->GrpBx_Simplificada->hide();
        FUi->GrpBx_Avancada->Abrir();
        FUi->Edt_Logradouro->setFocus();
    }
}

// Opening or closing one group puts the other into the opposite state, the
// other's own handlers detached meanwhile so that the change does not bounce.
void TfCns_CEP::Acopla()
{
    TGroupBoxDinamico *a = FUi->GrpBx_Simplificada;
    TGroupBoxDinamico *b = FUi->GrpBx_Avancada;
    auto oposto = [](TGroupBoxDinamico *outro, bool abrir) {
        auto abre = std::move(outro->OnAbrir);
        auto fecha = std::move(outro->OnFechar);
        outro->OnAbrir = nullptr;
        outro->OnFechar = nullptr;
        if (abrir)
            outro->Abrir();
        else
            outro->Fechar();
        outro->OnAbrir = std::move(abre);
        outro->OnFechar = std::move(fecha);
    };
    a->OnAbrir = [=] { oposto(b, false); };
    a->OnFechar = [=] { oposto(b, true); };
    b->OnAbrir = [=] { oposto(a, false); };
    b->OnFechar = [=] { oposto(a, true); };
}

void TfCns_CEP::Mostra()
{
    FModelo->removeRows(0, FModelo->rowCount());
    TAbsQuery *q = FConsulta->DtSet();
    for (q->First(); !q->Eof(); q->Next()) {
        QList<QStandardItem *> linha;
        for (const Coluna &c : kColunas) {
            TField *f = q->FindField(QString::fromLatin1(c.Campo));
            linha << new QStandardItem(f ? f->AsString() : QString());
        }
        FModelo->appendRow(linha);
    }
    if (FModelo->rowCount() > 0)
        FUi->Grd_Consulta->setCurrentIndex(FModelo->index(0, 0));
    for (int c = 1; c < FModelo->columnCount(); ++c)
        FUi->Grd_Consulta->resizeColumnToContents(c);
}

void TfCns_CEP::PesquisarSimplificada()
{
    if (!FUi->Edt_Consulta->text().trimmed().isEmpty())
        FConsulta->ChaveConsulta = FUi->Edt_Consulta->text();
    FConsulta->Abrir();
    Mostra();
    if (FModelo->rowCount() == 0)
        FUi->Edt_Consulta->setFocus();
}

void TfCns_CEP::PesquisarAvancada()
{
    if (!FUi->CmbBx_UF->currentText().trimmed().isEmpty())
        FConsulta->UF = FUi->CmbBx_UF->currentText();
    if (!FUi->Edt_Logradouro->text().trimmed().isEmpty())
        FConsulta->Logradouro = FUi->Edt_Logradouro->text();
    if (!FUi->Edt_Cidade->text().trimmed().isEmpty())
        FConsulta->Cidade = FUi->Edt_Cidade->text();
    FConsulta->Abrir();
    Mostra();
    if (FModelo->rowCount() > 0)
        FUi->Grd_Consulta->setFocus();
    else
        FUi->CmbBx_UF->setFocus();
}

void TfCns_CEP::LimparPesquisa(int pBotao)
{
    FUi->Edt_Consulta->clear();
    FUi->Edt_Cidade->clear();
    FUi->Edt_Logradouro->clear();
    FUi->CmbBx_UF->setCurrentIndex(-1);
    FConsulta->Fechar(true);
    FModelo->removeRows(0, FModelo->rowCount());
    if (pBotao == 1 || (pBotao != 2 && FBaseNova))
        FUi->Edt_Consulta->setFocus();
    else
        FUi->Edt_Logradouro->setFocus();
}

QString TfCns_CEP::CEPAtual() const
{
    const QModelIndex i = FUi->Grd_Consulta->currentIndex();
    if (!i.isValid())
        return QString();
    return FModelo->item(i.row(), int(std::size(kColunas)) - 1)->text();
}

bool TfCns_CEP::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FUi->Grd_Consulta && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (!CEPAtual().isEmpty())
                accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfCns_CEP::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F4:
        LimparPesquisa(0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter accepts only from the grid; elsewhere it does not close the dialog.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

QString TCns_CepLogradouro::Consulta(QWidget *pParent)
{
    TfCns_CEP dialogo(pParent);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.CEPAtual();
}
