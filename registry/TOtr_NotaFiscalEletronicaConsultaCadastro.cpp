#include "registry/TOtr_NotaFiscalEletronicaConsultaCadastro.h"

TOtr_NotaFiscalEletronicaConsultaCadastro::TOtr_NotaFiscalEletronicaConsultaCadastro(QObject *AOwner, int pEmpresaID)
    : QObject(AOwner), FEmpresaID(pEmpresaID)
{
}

bool TOtr_NotaFiscalEletronicaConsultaCadastro::Consulta(TInformacoesCadastro &pInfo, const QString &pCNPJCPF,
                                                          const QString &pUF)
{
    Q_UNUSED(pInfo);
    Q_UNUSED(pCNPJCPF);
    Q_UNUSED(pUF);
    return false;
}
