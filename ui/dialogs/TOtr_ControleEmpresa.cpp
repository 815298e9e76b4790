#include "ui/dialogs/TOtr_ControleEmpresa.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TBaseDadosPadrao.h"
#include "ui/TPF_Interface.h"

#include <QLabel>
#include <QLineEdit>

namespace {

int empresaPadrao()
{
    return GSysCfg()->Geral()->CfgDefault()->EmpresaId;
}

bool multiEmpresa()
{
    return GSysCfg()->Geral()->MultiEmpresa;
}

} // namespace

TOtr_ControleEmpresa::TOtr_ControleEmpresa(QLineEdit *pBtnEd_Empresa, QWidget *pNextFocus, QLabel *pLbl_Empresa)
    : QObject(pBtnEd_Empresa), FBtnEd_Empresa(pBtnEd_Empresa), FNextFocus(pNextFocus), FLbl_Empresa(pLbl_Empresa)
{
}

int TOtr_ControleEmpresa::GetEmpresa()
{
    const int id = empresaPadrao();
    if (FBtnEd_Empresa) {
        FBtnEd_Empresa->setText(QString::number(id));
        if (FLbl_Empresa) {
            const QString fantasia = TBaseDadosPadrao::BD()
                                         ->GetLookup(FBtnEd_Empresa->text(), QStringLiteral("ID"),
                                                     QStringLiteral("CADASTRO"), QStringLiteral("FANTASIA"),
                                                     QStringLiteral("CHK_EMPRESA = 'S'"))
                                         .toString();
            if (!fantasia.isEmpty())
                FLbl_Empresa->setText(fantasia);
        }
    }
    return id;
}

bool TOtr_ControleEmpresa::GetEnabled()
{
    const bool habilitado = empresaPadrao() == 0 || multiEmpresa();
    if (FBtnEd_Empresa)
        FBtnEd_Empresa->setEnabled(habilitado);
    return habilitado;
}

void TOtr_ControleEmpresa::SetClear()
{
    if (!multiEmpresa())
        return;
    if (empresaPadrao() != 0) {
        GetEmpresa();
        return;
    }
    if (FBtnEd_Empresa)
        FBtnEd_Empresa->clear();
    if (FLbl_Empresa)
        FLbl_Empresa->clear();
}

void TOtr_ControleEmpresa::SetFocus()
{
    const bool fixa = empresaPadrao() != 0 && !multiEmpresa();
    TPF_Interface::SetFocus(fixa ? FNextFocus : FBtnEd_Empresa);
}
