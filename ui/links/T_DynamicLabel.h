#pragma once
// The open-record icons beside the button-edits of selection and report
// filter screens: the icon knows the lookup kind and reads the key from the
// edit's text. T_DynamicLabel also asks the screen's hooks which kind of
// record a key denotes; T_DynamicLabelDb (a data-bound edit) uses the fixed
// kinds alone.

#include "core/types/TipoComum.h"
#include "platform/widgets/TEdits.h"
#include "ui/links/TLinksTipos.h"
#include "ui/links/TcxLabel.h"

#include <QPointer>
#include <QVariant>

#include <functional>

class TRzLabel;

class T_DynamicLabel : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_DynamicLabel(QWidget *AOwner);

    T_OperacaoCadastro OperacaoCadastro;
    T_OperacaoProduto OperacaoProduto;
    T_OperacaoProdutoTipo OperacaoProdutoTipo;
    T_ValidaCadastro ValidaCadastro;

    QPointer<TRzLabel> LLabel;
    QPointer<TRzButtonEdit> BtnEdit;
    TRelDinamicoTipoLkp TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;

    quint8 Sistema() const { return FSistema; }
    void SetSistema(int pIDSistema);
    const QVariant &ValorTipo() const { return FValorTipo; }
    // The upper-case class name a click would open for the edit's text.
    QString FormName();

    void RzBtnEdVisible(QObject *Sender);
    void RzBtnEdEnabled(QObject *Sender);
    void Clicar();

    // The key and the value a screen of that class is handed for the
    // edit's text (the CEST and classification screens find the record by
    // its code).
    static std::pair<int, QVariant> ChaveEntregue(const QString &pFormName, int pID, const QVariant &pValor,
                                                  const QString &pTexto);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QString formName(const QString &pTexto);
    QString porGancho(TRelDinamicoTipoLkp pTipo);

    QVariant FValorTipo;
    int FID = 0;
    quint8 FSistema = 255;
};

class T_DynamicLabelDb : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_DynamicLabelDb(QWidget *AOwner);

    TRzDBButtonEdit *BtnEdit() const { return FBtnEdit; }
    void SetBtnEdit(TRzDBButtonEdit *pEdit) { FBtnEdit = pEdit; }
    TRelDinamicoTipoLkp TipoLookup() const { return FTipoLookup; }
    void SetTipoLookup(TRelDinamicoTipoLkp pTipo) { FTipoLookup = pTipo; }
    const QVariant &ValorTipo() const { return FValorTipo; }
    QString FormName();
    void Clicar();

private:
    QVariant FValorTipo;
    int FID = 0;
    QPointer<TRzDBButtonEdit> FBtnEdit;
    TRelDinamicoTipoLkp FTipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;
};
