#pragma once
// The icons the field binding places beside fields that refer to other
// records: record link (pencil), new record (plus), client analysis, tracking
// and phone. They hold what a click needs (the reference control, dataset,
// lookup and the screen's callbacks) and follow their control's visibility
// and enabled state.
//
// Clicks here are the plain ones: the analysis and tracking icons call their
// callbacks; the record and new-record icons hand their request to the
// replaceable AbrirRegistro / AbrirNovoRegistro, which the registry link
// controls install (nothing is opened until then).

#include "core/types/TipoComum.h"
#include "ui/links/TLinksTipos.h"
#include "ui/links/TcxLabel.h"

#include <QPointer>
#include <QVariant>

#include <functional>

class TDataSet;
class TRzButtonEdit;
class TRzDBButtonEdit;
class TRzDBLabel;
class TRzLabel;

// An icon that shows and enables itself with its reference control.
class TIconeVinculo : public TcxLabel
{
    Q_OBJECT
public:
    explicit TIconeVinculo(QWidget *AOwner);
    QWidget *Referencia() const { return FReferencia; }
    // Follows pControle's visibility and enabled state from now on.
    void Seguir(QWidget *pControle);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<QWidget> FReferencia;
};

class T_LinkPhoneLabel : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_LinkPhoneLabel(QWidget *AOwner);
    QObject *ParentEdit() const { return Referencia(); }
};

// Record link on a data label of a lookup field.
class T_LinkDynamicLabel : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_LinkDynamicLabel(QWidget *AOwner);
    TRzDBLabel *LLabel = nullptr;
    QPointer<TDataSet> DataSet;
    QString FieldKey, LookupName, TableLookup;
    TTipoLookup TipoLookup = TTipoLookup::TpLk_Generico;
    int Sistema = 0;
};

class T_LinkAnalyticsLabelDB : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabelDB(QWidget *AOwner);
    TRzDBLabel *LLabel = nullptr;
    QPointer<TDataSet> DataSet;
    QString FieldName;
    T_AbrirAnaliseCliente AbrirAnaliseCliente;
    // Calls the callback with the key field's value (nothing without one).
    void Abrir();
};

class T_LinkRastreioLabelDB : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_LinkRastreioLabelDB(QWidget *AOwner);
    TRzDBLabel *LLabel = nullptr;
    QPointer<TDataSet> DataSet;
    QString FieldName;
    T_AbrirRastreio AbrirRastreio;
};

// Record link on the label of a plain button edit.
class T_DynamicLabel : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_DynamicLabel(QWidget *AOwner);
    TRzLabel *LLabel = nullptr;
    TRzButtonEdit *BtnEdit = nullptr;
    TRelDinamicoTipoLkp TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;
    T_OperacaoCadastro OperacaoCadastro;
    T_OperacaoProduto OperacaoProduto;
    T_OperacaoProdutoTipo OperacaoProdutoTipo;
    T_ValidaCadastro ValidaCadastro;
    int Sistema = 0;
};

class T_LinkAnalyticsLabel : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabel(QWidget *AOwner);
    TRzLabel *LLabel = nullptr;
    TRzButtonEdit *BtnEdit = nullptr;
    T_AbrirAnaliseCliente AbrirAnaliseCliente;
    // Calls the callback with the edit's key (nothing without one).
    void Abrir();
};

// Record link on the data label of a data button edit.
class T_DynamicLabelDb : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_DynamicLabelDb(QWidget *AOwner);
    TRzDBLabel *LLabel = nullptr;
    TRzDBButtonEdit *BtnEdit = nullptr;
    TRelDinamicoTipoLkp TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;
};

// New record beside a data button edit of a simplified registry.
class T_DynamicLabelDbAdd : public TIconeVinculo
{
    Q_OBJECT
public:
    explicit T_DynamicLabelDbAdd(QWidget *AOwner);
    TRzDBLabel *LLabel = nullptr;
    TRzDBButtonEdit *BtnEdit = nullptr;
    TCadSimpTipoLkp TipoLookup = TCadSimpTipoLkp::TpLkp_RamoAtividade;
};

// What a click on a record or new-record icon does; installed by the
// registry link controls (empty: nothing).
struct TLinksRegistro
{
    static std::function<void(TIconeVinculo &pIcone)> &AbrirRegistro();
    static std::function<void(T_DynamicLabelDbAdd &pIcone)> &AbrirNovoRegistro();
};
