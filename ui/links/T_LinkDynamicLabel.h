#pragma once
// The open-record icon beside a data-bound display label of a registry
// screen: it knows the controller's dataset, the key field and the looked-up
// table; a click maps the table (and the record it points at) to the class
// of the registry screen, opens it through the main window's menu table and
// tells it which record to load.

#include "core/types/TipoComum.h"
#include "ui/links/TcxLabel.h"

#include <QPointer>
#include <QVariant>

class TDataSet;
class TRzDBLabel;

class T_LinkDynamicLabel : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkDynamicLabel(QWidget *AOwner);

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pDataSet) { FDataSet = pDataSet; }
    const QString &FieldName() const { return FFieldName; }
    void SetFieldName(const QString &pFieldName) { FFieldName = pFieldName; }
    const QString &LookupName() const { return FLookupName; }
    void SetLookupName(const QString &pLookupName) { FLookupName = pLookupName.toUpper(); }
    const QString &TableLookup() const { return FTableLookup; }
    void SetTableLookup(const QString &pTableLookup) { FTableLookup = pTableLookup; }
    TTipoLookup TipoLookup() const { return FTipoLookup; }
    void SetTipoLookup(TTipoLookup pTipo) { FTipoLookup = pTipo; }
    TRzDBLabel *LLabel() const { return FLabel; }
    void SetLLabel(TRzDBLabel *pLabel) { FLabel = pLabel; }
    // The family member the program runs as: the position of its system ID
    // in the system table, 255 for an ID the table does not hold.
    quint8 Sistema() const { return FSistema; }
    void SetSistema(int pIDSistema);
    const QVariant &ValorTipo() const { return FValorTipo; }

    // The click: prepares the key and the kind from the record, maps the
    // table to a screen and opens it.
    void Clicar();
    // The upper-case class name for the table and a key (empty: no screen).
    // May set ValorTipo, as a click does.
    QString FormName(int pID);

private:
    bool preparar(int &pID, TTipoLookup &pTipo);
    QString mapaFixo(const QString &pTabela, TTipoLookup pTipo, int pID);
    QString regraRestaurante(const QString &pTabela, int pID, const QString &pNome);
    QVariant valorCampo(const QString &pCampo) const;
    QVariant lerLookup(int pID, const QString &pTabela, const QString &pCampo) const;

    QPointer<TDataSet> FDataSet;
    QString FFieldName;
    QString FLookupName;
    QString FTableLookup;
    TTipoLookup FTipoLookup = TTipoLookup::TpLk_Generico;
    bool FEntrada = false;
    bool FEntradaServico = false;
    QVariant FValorTipo;
    quint8 FSistema = 255;
    QPointer<TRzDBLabel> FLabel;
    // The kind a single click works with (step h and the employee rule
    // change it for that click only, the configured kind stays).
    TTipoLookup FTipoClique = TTipoLookup::TpLk_Generico;
};
