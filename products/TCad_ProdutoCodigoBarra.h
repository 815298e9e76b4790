#pragma once
// The barcodes of a product (PRODUTO_CODIGO_BARRA), a detail of the product
// controller. Internal codes come from one generator completed with an
// EAN-13 check digit; a typed code is cleaned of line breaks and gets its
// GTIN status; a code must be filled, unique in the whole table, different
// from every combo code and not made of zeros only.

#include "core/entity/TBaseSistema.h"

class TCad_ProdutoCodigoBarra : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

    // The EAN-13 check digit of twelve digits.
    static QChar DigitoEan13(const QString &pDozeDigitos);
    // Whether a code is a GTIN the system accepts as valid (an EAN-13 in the
    // in-store range, leading "2", is not).
    static bool GtinValido(const QString &pCodigo);

    // Appends a row holding a fresh internal code no barcode row holds.
    void InsereCodigodeBarras();
    // Deletes the current, saved row after moving every foreign-key
    // reference to it onto a neighbouring barcode of the same product; the
    // move and the deletion are one transaction, so a failure leaves both
    // undone.
    void ExclueCodigodeBarras();
    // Saving adds a barcode equal to the product id to a product that has
    // none; on by default.
    bool CadastraCodigoIgualID() const { return FCadastraCodigoIgualID; }
    void SetCadastraCodigoIgualID(bool v) { FCadastraCodigoIgualID = v; }
    void CadastrarCodigoBarraIgualID();
    void SendToDB() override;
    // A fresh internal code: the generator's next value and its check digit.
    QString NovoCodigoInterno();
    // Clears VALIDADO on every row: the product's NCM or CEST changed, so the
    // codes need a new GTIN check.
    void onChangeCestNcm();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField &Sender) override;
    virtual void DtSetNewRecord(TDataSet &DataSet);
    virtual void DtSetBeforePost(TDataSet &DataSet);
    virtual void DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText);
    virtual void DtSetOnSetText(TField &Sender, const QString &Text);

private:
    bool FCadastraCodigoIgualID = true;
};
