#pragma once
// The tax authority's taxpayer-registry query of a company number. Until
// the electronic-invoice services are in place the query is switched off
// (Consultar false) and answers nothing; a subclass gives the real answer.

#include <QObject>
#include <QString>

struct TInformacoesCadastro
{
    QString FIE;
    QString FCNPJ;
    QString FCPF;
    QString FUF;
    QString FxNome;
    QString FxFant;
    int FxRegApur = 0;
    int FCNAE = 0;
    QString FxLgr;
    QString Fnro;
    QString FxCpl;
    QString FxBairro;
    int FcMun = 0;
    QString FCep;
};

class TOtr_NotaFiscalEletronicaConsultaCadastro : public QObject
{
public:
    TOtr_NotaFiscalEletronicaConsultaCadastro(QObject *AOwner, int pEmpresaID);

    bool Consultar() const { return FConsultar; }
    void SetConsultar(bool v) { FConsultar = v; }
    int EmpresaID() const { return FEmpresaID; }

    // Fills pInfo for the number (digits only) in the state; true when the
    // registry answered.
    virtual bool Consulta(TInformacoesCadastro &pInfo, const QString &pCNPJCPF, const QString &pUF);

protected:
    bool FConsultar = false;

private:
    int FEmpresaID = 0;
};
