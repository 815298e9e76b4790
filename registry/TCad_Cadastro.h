#pragma once
// The record controller of a person or company (CADASTRO). Every party is
// one row whatever its roles (client, supplier, carrier, employee, own
// company, salesperson, accountant: CHK_* flags); the role controllers
// derive from this one and call each inherited handler first.
//
// It gives a new row its defaults, shows and takes the coded columns as
// captions, switches the number mask with the person kind, checks the
// CNPJ/CPF, fills a new company from the taxpayer registry or the public
// CNPJ services when it is typed on a screen, validates the row before it
// is posted and, after an employee is saved inactive, inactivates the
// employee's system user. The business handlers run only while the dataset
// is in DtSetSt_Browsing, so loading and writing never recompute values.

#include "core/entity/TBaseSistema.h"
#include "core/data/TDtSetTemp.h"

class TOtr_NotaFiscalEletronicaConsultaCadastro;
struct TInformacoesCadastro;

class TCad_Cadastro : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

    // The picture file into FOTO: at least 600 pixels wide, stored as a
    // copy resampled to 600 pixels.
    void CarregaImagem(const QString &pPath);
    // The file unchanged into the blob field pField.
    void CarregaImagem(const QString &pPath, const QString &pField);
    // The ID of another party whose CNPJ_CPF is exactly pCNPJ (as stored,
    // with its punctuation); 0 when there is none.
    int EncontraCNPJ_CPF(const QString &pCNPJ, TDataSetState pState = TDataSetState::dsBrowse);
    // Checks the current row's number: required, valid CNPJ for a company
    // ('J'), valid CPF otherwise.
    void Valida_CPF_CNPJ();

    // The taxpayer-registry query the automatic company lookup asks first.
    TOtr_NotaFiscalEletronicaConsultaCadastro *ConsultaCadastro() const { return FOtr_NfeConsCad; }
    // Replaces it (the controller takes ownership); for other registries.
    void SetConsultaCadastro(TOtr_NotaFiscalEletronicaConsultaCadastro *pConsulta);

    // Texts the masked number edit shows when nothing was typed.
    static QString MascaraVaziaCNPJ() { return QStringLiteral(".   .   /    -"); }
    static QString MascaraVaziaCPF() { return QStringLiteral(".   .   -"); }
    // True when the text holds a typed number (not null, not blank, not an empty mask).
    static bool NumeroPreenchido(const TField *pCampo);

protected:
    void CreateBefore() override;
    void CriaCamposExtras(TAbsDtSet &pDtSet) override;
    void CreateAfter() override;

    virtual void CNPJ_CPFOnChange(TField &Sender);
    virtual void DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText);
    virtual void DtSetOnSetText(TField &Sender, const QString &Text);
    virtual void DtSetNewRecord(TDataSet &DataSet);
    virtual void DtSetBeforePost(TDataSet &DataSet);
    virtual void DtSetBeforeEdit(TDataSet &DataSet);

    // Raises TExceptionValidacao pMensagem (focusing the field) when the
    // field has no value.
    bool CampoValido(const QString &pCampo, const QString &pMensagem);
    void DtSetAfterSendReg(TAbsDtSet &Sender, TRegStatus pRegstatus);

    // True while the business hooks act (the dataset is in DtSetSt_Browsing).
    bool RegrasAtivas() const;
    QString Texto(const char *pCampo);
    // Raises TExceptionValidacao pMensagem after focusing the field.
    [[noreturn]] void Recusa(const char *pCampo, const QString &pMensagem);

private:
    void ConsultaAutomaticaCNPJ();
    bool ConsultaRegistroContribuintes();
    void PreencheDoRegistro(const TInformacoesCadastro &pInfo);
    void InativaUsuarioDoFuncionario();

    TOtr_NotaFiscalEletronicaConsultaCadastro *FOtr_NfeConsCad = nullptr;
};
