#pragma once
// The client-analysis icons beside a client field and the tracking icon
// beside a tracking-code field: each hands the click to the handler the
// screen supplied (the screen decides what its analysis or tracking shows).

#include "platform/widgets/TEdits.h"
#include "ui/links/TLinksTipos.h"
#include "ui/links/TcxLabel.h"

#include <QPointer>

class TDataSet;
class TRzDBLabel;
class TRzLabel;

// Beside a button-edit: the client is the edit's text.
class T_LinkAnalyticsLabel : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabel(QWidget *AOwner);

    T_AbrirAnaliseCliente AbrirAnaliseCliente;
    QPointer<TRzLabel> LLabel;
    QPointer<TRzButtonEdit> BtnEdit;

    void RzBtnEdVisible(QObject *Sender);
    void RzBtnEdEnabled(QObject *Sender);
    // A text that is not a number raises the conversion error.
    void Clicar();
};

// Beside a data-bound label: the client is the value of a dataset field.
class T_LinkAnalyticsLabelDB : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabelDB(QWidget *AOwner);

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pDataSet) { FDataSet = pDataSet; }
    const QString &FieldName() const { return FFieldName; }
    void SetFieldName(const QString &pFieldName) { FFieldName = pFieldName; }
    TRzDBLabel *LLabel() const { return FLabel; }
    void SetLLabel(TRzDBLabel *pLabel) { FLabel = pLabel; }
    T_AbrirAnaliseCliente AbrirAnaliseCliente;
    void Clicar();

private:
    QPointer<TDataSet> FDataSet;
    QString FFieldName;
    QPointer<TRzDBLabel> FLabel;
};

class T_LinkRastreioLabelDB : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkRastreioLabelDB(QWidget *AOwner);

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pDataSet) { FDataSet = pDataSet; }
    const QString &FieldName() const { return FFieldName; }
    void SetFieldName(const QString &pFieldName) { FFieldName = pFieldName; }
    TRzDBLabel *LLabel() const { return FLabel; }
    void SetLLabel(TRzDBLabel *pLabel) { FLabel = pLabel; }
    T_AbrirRastreio AbrirRastreio;
    void Clicar();

private:
    QPointer<TDataSet> FDataSet;
    QString FFieldName;
    QPointer<TRzDBLabel> FLabel;
};
