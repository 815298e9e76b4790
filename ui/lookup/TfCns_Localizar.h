#pragma once
// The find dialog of a grid: it only collects a column, a kind of
// comparison and a value, and hands them back as a TResultLoc ("Localizar"
// closes it, "Próximo" [F8] reports them and leaves it open).

#include "ui/dialogs/TModal.h"
#include "ui/lookup/T_LinkSearchGrid.h"

#include <functional>

class QLabel;
class TButton;
class TComboBox;
class TEdit;
class TRzMaskEdit;

class TfCns_Localizar : public TModal
{
    Q_OBJECT
public:
    TfCns_Localizar(QWidget *pOwner, const QList<TFieldInfo> &pFields, const QString &pColunaSelecionada,
                    TStringFiltro pFiltro, bool pConsultaPaginada);

    std::function<void(QObject *Sender, const TResultLoc &Resultado)> FOnProximo;
    const TResultLoc &Resultado() const { return FResultado; }
    const TFieldInfo *Atual() const;

    TComboBox *CmbBox_FiltrarPor;
    TComboBox *CmbBox_TextTipo;
    TEdit *Edt_ValorCampo;
    TEdit *NumEd_IntValorCampo;
    TRzMaskEdit *MskEd_ValorCampo;
    QLabel *Lbl_ValorCampo;
    QLabel *Lbl_TextTipoFiltro;
    QLabel *Lbl_AvisoPaginacao = nullptr;
    TButton *Btn_Localizar;
    TButton *Btn_Proximo;

    void CmbBox_FiltrarPorChange();
    // Build the criteria; TExceptionValidacao on an unparsable date.
    void Btn_LocalizarClick();
    void Btn_ProximoClick();
    void MskEd_ValorCampoExit();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void montarResultado();
    void teclaValor(QChar &Key);

    TResultLoc FResultado;
    int FAtual = -1;
    QList<TFieldInfo> FCampos;
    QString FSetaColuna;
    TStringFiltro FSetaFiltro;
    bool FConsultaPaginada;
};
