#pragma once
// The record controller of a product (PRODUTO). It declares the table and
// the select that brings the display texts of the product's references,
// keeps those texts in step while the user edits, gives a new product its
// defaults, shows and takes the coded columns as captions and reacts to
// field changes (NCM, CEST, IPI class, kind, conversion factor,
// manufacturer CNPJ, container). Before a row is posted it sets the cost
// origin for the database triggers, hands out the scale code and refuses
// rows that break the product rules; after a row is written it tidies it.
//
// The NCM-dependent pickers are dialogs; they are reached through
// TEscolhasFiscaisProduto so that a form plugs in its dialogs and a test or
// a batch import its own choice.

#include "core/entity/TBaseSistema.h"
#include "core/data/TDtSetTemp.h"

#include <functional>

// The choices the NCM change asks of the user. Each gets the NCM id (and
// the CEST picker the title) and returns the chosen id or code; an empty
// QVariant or 0 means nothing was chosen. Unset members choose nothing.
struct TEscolhasFiscaisProduto
{
    std::function<QVariant(int pNcm)> ClassificacaoFiscalIpi;
    std::function<QVariant(int pNcm)> ClassificacaoSemSimilar;
    std::function<QVariant(int pNcm, const QString &pTitulo)> Cest;

    // The choices every new product controller starts with.
    static TEscolhasFiscaisProduto &Padrao();
};

class TCad_Produto : public TBaseSistema
{
public:
    using TOnChangeClassFiscal = std::function<void(TCad_Produto &Sender, const QVariant &pNcm)>;
    using TAbsStartEvent = std::function<void(TCad_Produto &Sender)>;
    // The automatic reference of a product that has just got its ID; an
    // empty text leaves REFERENCIA null.
    using TReferenciaAutomatica = std::function<QString(TCad_Produto &Sender)>;

    using TBaseSistema::TBaseSistema;

    bool Validar() const { return FValidar; }
    void SetValidar(bool v) { FValidar = v; }
    bool AdicionarInfo() const { return FAdicionarInfo; }
    void SetAdicionarInfo(bool v) { FAdicionarInfo = v; }
    bool ExitChange() const { return FExitChange; }
    void SetExitChange(bool v) { FExitChange = v; }

    TAbsStartEvent OnChangeNCM;
    TAbsStartEvent OnChangeCest;
    TOnChangeClassFiscal OnChangeClassFiscal;
    TReferenciaAutomatica ReferenciaAutomatica;
    TEscolhasFiscaisProduto Escolhas = TEscolhasFiscaisProduto::Padrao();

    void SetClassificacaoCest();
    void SetClassificacaoIPI();
    void SetClassificacaoSemSimilar();
    void SetVasilhame();
    void DesvincularIfood(int pProduto);
    QString VerificarStatusIfood();
    bool VerificaStrings(const QString &pParametro);

    // Where a cost change comes from, for the triggers that log it.
    static constexpr int TCustoOrigem_CadastroProduto = 2;

protected:
    void CreateBefore() override;
    void CriaCamposExtras(TAbsDtSet &pDtSet) override;
    void CreateAfter() override;
    void FieldOnChange(TField &Sender) override;

    virtual void DtSetNewRecord(TDataSet &DataSet);
    virtual void DtSetBeforePost(TDataSet &DataSet);
    virtual void DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText);
    virtual void DtSetOnSetText(TField &Sender, const QString &Text);
    void DtSetAfterSendReg(TAbsDtSet &Sender, TRegStatus pRegstatus);

public:
    void SendToDB() override;

private:
    bool RegrasAtivas() const;
    TField *F(const char *pCampo);
    [[noreturn]] void Recusa(const char *pCampo, const QString &pMensagem);
    QVariant Lookup(const QVariant &pChave, const char *pChaveCampo, const char *pTabela, const char *pCampo,
                    const QString &pCondicao = QString());

    void DefineCustoOrigem(int pOrigem);
    void AtribuiCodigoPeso();
    void ValidaRegistro();
    void ValidaReferencia();
    void ValidaLimites();
    void TrocaNCM(TField &Sender);
    void VerificaCestDaNCM();
    void TrocaVasilhame();

    bool FValidar = true;
    bool FAdicionarInfo = true;
    bool FExitChange = false;
    bool FLimpandoVasilhame = false;
};
