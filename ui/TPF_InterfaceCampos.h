#pragma once
// Field binding and the icons that go with it. A screen binds each data
// control to a data source (a controller's TAbsDtSrc or a dataset) with one
// SetField call; on the way, date and phone edits get their calendar and
// phone icons, and data labels of lookup fields their record link (with the
// client analysis or tracking icon the screen offers). SetValue writes a
// lookup's choice back into the control that asked for it.
//
// The record-link family (record, new record, analysis, tracking) exists only
// in the generic build (copyright marker "KelvorGenerico"); calendar and
// phone icons exist in every build. Each icon is created at most once per
// control. Main thread only.

#include "core/types/TipoComum.h"
#include "ui/links/TLinksTipos.h"

#include <QStringList>

#include <functional>
#include <QVariant>

class QObject;
class QWidget;
class T_DynamicLabel;
class T_DynamicLabelDb;
class T_DynamicLabelDbAdd;
enum class TCadSimpTipoLkp : int;
class TRzButtonEdit;
class TRzDBButtonEdit;
class TRzDBLabel;
class TRzLabel;
class TField;
struct TFieldMasterDetail;

class TPF_InterfaceCampos
{
public:
    TPF_InterfaceCampos() = delete;

    // Binds pComponent to pDtSrc: a single control takes pFields' first
    // name, a grid one name per column (fewer names than columns is an
    // internal error naming the grid, and nothing is bound). A class the
    // binding does not know is bound through its "DataSource" and
    // "DataField" properties, or raises the internal error.
    static void SetField(QObject *pDtSrc, const QStringList &pFields, QObject *pComponent, bool pExibeLookup = true,
                         T_AbrirAnaliseCliente pAbrirAnaliseCliente = {}, T_AbrirRastreio pAbrirRastreio = {});
    // Binds a grid as the detail of a master (key fields of both sides).
    static void SetField(QObject *pDtSrc, const QStringList &pFields, QObject *pComponent,
                         const TFieldMasterDetail &pFieldMasterDetail);
    // Writes a lookup's value back into Sender (a button edit's or data memo's
    // field, an edit's, memo's or label's text).
    static void SetValue(QObject *Sender, const QVariant &pValue);
    // A field: its dataset edits (inserts when empty); an empty text is
    // Null; the field is written only when the value differs.
    static void SetValue(TField *pField, const QVariant &pValue);

    // The internal-error text of a class the binding cannot handle.
    static QString MensagemClasseNaoCadastrada(const QString &pClasse);

    // --- Record link icons ---
    static T_DynamicLabel *setLink(TRzLabel *pLabel, TRzButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup,
                                   T_OperacaoCadastro pOperacaoCadastro = {}, T_OperacaoProduto pOperacaoProduto = {},
                                   T_OperacaoProdutoTipo pOperacaoProdutoTipo = {},
                                   T_AbrirAnaliseCliente pAbrirAnaliseCliente = {},
                                   T_ValidaCadastro pValidaCadastro = {});
    static T_DynamicLabelDb *setLink(TRzDBLabel *pLabel, TRzDBButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup);
    static T_DynamicLabelDbAdd *setAdd(TRzDBLabel *pLabel, TRzDBButtonEdit *pBtnEdit, TCadSimpTipoLkp pTipoLookup);
    // Opens every menu screen of the form class pFormName and hands it the
    // record key through IRegisterForm.
    static void OpenFormSetLink(const QString &pFormName, int pValue, const QVariant &pTipo);
    // Record links are not offered inside modal forms (and their frames).
    static void MultLinksInModal(QObject *pComponente);
    // Puts every icon of the form back beside its control.
    static void FixAllIconPosition(QWidget *pForm);
    // Whether this build shows the record-link family.
    static bool LinksRegistroPermitidos();
    // The build marker the gate reads (tests set it; empty: the program's).
    static void SetCopyright(std::function<QString()> pCopyright);

    // Empties the lookup and property caches (start-up, tests).
    static void LimparCachesCampos();
};
