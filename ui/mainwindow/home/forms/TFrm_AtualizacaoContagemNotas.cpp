#include "ui/mainwindow/home/forms/TFrm_AtualizacaoContagemNotas.h"

#include "core/data/TAbsMemDataSet.h"
#include "platform/dataset/TField.h"
#include "ui/mainwindow/forms/TMain.h"
#include "ui/mainwindow/home/TCorTexto.h"
#include "ui/mainwindow/home/TOtr_AtualizacaoNotas.h"

#include <QLabel>
#include <QToolButton>

TFrm_AtualizacaoContagem::TFrm_AtualizacaoContagem(QWidget *owner, TOtr_AtualizacaoItem *pLoader,
                                                   const QString &pTitulo, const QColor &pCor)
    : TFrm_AtualizacaoItem(owner), FLoader(pLoader)
{
    SetCor(pCor);
    Image1->hide();
    RzLabel1 = new QLabel(pTitulo, this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setAlignment(Qt::AlignCenter);
    RzLabel1->setWordWrap(true);
    RzLabel1->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 19px;"));
    RzLabel1->setGeometry(0, 4, 280, 50);
    DBLbl_Quantidade = new QLabel(QStringLiteral("0"), this);
    DBLbl_Quantidade->setObjectName(QStringLiteral("DBLbl_Quantidade"));
    DBLbl_Quantidade->setAlignment(Qt::AlignCenter);
    DBLbl_Quantidade->setStyleSheet(QStringLiteral("color: white; font-size: 48px;"));
    DBLbl_Quantidade->setGeometry(0, 56, 280, 80);
    FLoader->setParent(this);
    FLoader->Preparar();
    FLoader->FEventoAtualizaInterface = [this] { AtualizarInterface(); };
}

QWidget *TFrm_AtualizacaoContagem::GetContainer() const
{
    return DBLbl_Quantidade;
}

bool TFrm_AtualizacaoContagem::Atualizar()
{
    FLoader->Atualizar();
    return TFrm_AtualizacaoItem::Atualizar();
}

void TFrm_AtualizacaoContagem::AtualizarInterface()
{
    TAbsMemDataSet *dados = FLoader->DataSet();
    DBLbl_Quantidade->setText(dados->IsEmpty() ? QStringLiteral("0") : FLoader->Campo(QStringLiteral("TOTAL"))->AsString());
    TFrm_AtualizacaoItem::AtualizarInterface();
}

TFrm_AtualizacaoNotasContingencia::TFrm_AtualizacaoNotasContingencia(QWidget *owner)
    : TFrm_AtualizacaoContagem(owner, new TOtr_AtualizacaoNotasContingencia, QStringLiteral("Notas em Contingência"),
                               TCorTexto::StringToColor(QStringLiteral("clNavy")))
{
}

bool TFrm_AtualizacaoNotasContingencia::GetPermicao()
{
    return TMain::PermissaoModulo(QStringLiteral("TfSel_NotaFiscalEletronicaContingencia"));
}

TFrm_AtualizacaoNotasNaoConfirmadas::TFrm_AtualizacaoNotasNaoConfirmadas(QWidget *owner)
    : TFrm_AtualizacaoContagem(owner, new TOtr_AtualizacaoNotasNaoConfirmadas, QStringLiteral("Notas Não Confirmadas"),
                               TCorTexto::StringToColor(QStringLiteral("clMaroon")))
{
}

bool TFrm_AtualizacaoNotasNaoConfirmadas::GetPermicao()
{
    return TMain::PermissaoModulo(QStringLiteral("TfMov_NotaFiscal"));
}
