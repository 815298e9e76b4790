#pragma once
// The new-record icon beside a data-bound button-edit of a simple registry:
// a click opens the quick-entry form of that registry and writes the key of
// the record created there into the bound field.

#include "core/types/CadastroTipos.h"
#include "platform/widgets/TEdits.h"
#include "ui/links/TcxLabel.h"

#include <QPointer>
#include <QVariant>

#include <functional>


class T_DynamicLabelDbAdd : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_DynamicLabelDbAdd(QWidget *AOwner);

    TRzDBButtonEdit *BtnEdit() const { return FBtnEdit; }
    void SetBtnEdit(TRzDBButtonEdit *pEdit) { FBtnEdit = pEdit; }
    TCadSimpTipoLkp TipoLookup() const { return FTipoLookup; }
    void SetTipoLookup(TCadSimpTipoLkp pTipo) { FTipoLookup = pTipo; }
    void Clicar();

    // Whether the user may use a module (replaceable by tests).
    static std::function<bool(const QString &pModulo)> &PermissaoModulo();

private:
    QVariant FValorTipo;
    int FID = 0;
    QPointer<TRzDBButtonEdit> FBtnEdit;
    TCadSimpTipoLkp FTipoLookup = TCadSimpTipoLkp::TpLkp_RamoAtividade;
};
