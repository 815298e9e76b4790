#pragma once
// The addresses of one kind of one party (CADASTRO_ENDERECO), a detail of
// the party controller. Beyond plain editing it fills an address from its
// postal code (ColocaCep), normalises and resolves fields while they are
// typed (postal code, municipality, country, phones), shows the coded phone
// columns as captions and validates an address before it is posted.
//
// Subclasses fix the kind: billing (TCad_CadastroEnderecoFaturamento) and
// collection (TCad_CadastroEnderecoCobranca); the kind is set before the
// table set-up because the select depends on it.

#include "core/entity/TBaseSistema.h"
#include "registry/T_CadastroTipos.h"

class TCad_CadastroEndereco : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

    TEnderecoTipo TipoEndereco() const { return vTipoEndereco; }
    void SetTipoEndereco(TEnderecoTipo v) { vTipoEndereco = v; }
    bool Validar() const { return FValidar; }
    void SetValidar(bool v) { FValidar = v; }

    // Fills the current address (editing it, or inserting one when there is
    // none) from its CEP: the postal-code database first, the postal web
    // service when that knows no street and the machine is online.
    void ColocaCep();

protected:
    void CreateBefore() override;
    void CriaDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField &Sender) override;

    virtual void DtSetNewRecord(TDataSet &DataSet);
    virtual void DtSetBeforePost(TDataSet &DataSet);
    virtual void DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText);
    virtual void DtSetOnSetText(TField &Sender, const QString &Text);

    TEnderecoTipo vTipoEndereco = TEnderecoTipo::EndTp_Fatura;
    bool FValidar = false;

private:
    // Writes pValor into the field with its change handler detached, then
    // puts the handler back (also when the write fails).
    static void AtribuiSemEvento(TField *pCampo, const QVariant &pValor);
    void ResolveMunicipio();
    void ResolvePais();
    void AplicaUF();
    bool ValidaFaturamentoCompleto();
    QVariant IdBrasil();
};

class TCad_CadastroEnderecoFaturamento : public TCad_CadastroEndereco
{
public:
    using TCad_CadastroEndereco::TCad_CadastroEndereco;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DtSetNewRecord(TDataSet &DataSet) override;
    void DtSetBeforePost(TDataSet &DataSet) override;
    virtual void DtSetOperadoraOnGetText(TField &Sender, QString &Text, bool DisplayText);
    virtual void DtSetOperadoraOnSetText(TField &Sender, const QString &Text);
};

class TCad_CadastroEnderecoCobranca : public TCad_CadastroEndereco
{
public:
    using TCad_CadastroEndereco::TCad_CadastroEndereco;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DtSetOperadoraOnGetText(TField &Sender, QString &Text, bool DisplayText);
    virtual void DtSetOperadoraOnSetText(TField &Sender, const QString &Text);
};
