#include "ui/TPF_DatePesquisa.h"

#include "core/util/TPF_Date.h"

#include <QLineEdit>
#include <QVariant>

namespace {

void prepararEdit(QLineEdit *pEdit)
{
    pEdit->setProperty("Tag", TPF_Date::TagPesquisaPadrao);
    pEdit->clear();
}

void escreverData(QLineEdit *pEdit, const QDate &pData)
{
    if (pData.isValid())
        pEdit->setText(pData.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace

void TPF_DatePesquisa::GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal)
{
    GetPesquisaPadrao(pDataInicial, pDataFinal, QDate::currentDate());
}

void TPF_DatePesquisa::GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal, const QDate &pHoje)
{
    prepararEdit(pDataInicial);
    prepararEdit(pDataFinal);
    QDate inicial;
    QDate final;
    TPF_Date::GetPeriodoPesquisaPadrao(pHoje, inicial, final);
    escreverData(pDataInicial, inicial);
    escreverData(pDataFinal, final);
}
