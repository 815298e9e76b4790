#pragma once
// One column of an open dataset, with typed access to the current row.
//
// Values are QVariants; a Null is a null QVariant. Each type is held in one
// canonical QVariant type, whatever was assigned:
//   text kinds (string, fixed char, memo, guid)      QString
//   smallint, integer, word, shortint, byte, autoinc int
//   largeint, longword                               qlonglong
//   float, currency, extended, single                double
//   BCD, FMTBcd (Firebird NUMERIC/DECIMAL)           TDecimal, rescaled to
//                                                    the definition's Size
//                                                    (its decimal places)
//   date / time / date-time and time-stamp           QDate / QTime / QDateTime
//   boolean                                          bool
//   bytes, var-bytes, blob, graphic                  QByteArray
//   variant                                          as assigned
// A value that does not convert raises EDatabaseError with the field's name.
//
// Handlers are plain std::function members: other components save, replace
// and chain them (a lookup controller wraps OnChange, a screen adds OnSetText).

#include "platform/dataset/TDecimal.h"
#include "platform/dataset/TFieldDef.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class TDataSet;

// How texts are read and written: the system formats numbers and dates the
// Brazilian way once the user has logged in.
struct TFormatSettings
{
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    QString LongTimeFormat = QStringLiteral("HH:mm:ss");

    static TFormatSettings &Default();
};

class TField
{
public:
    using TFieldNotifyEvent = std::function<void(TField &)>;
    // (field, text to fill, displayText): displayText is false for the text
    // shown while editing.
    using TFieldGetTextEvent = std::function<void(TField &, QString &, bool)>;
    using TFieldSetTextEvent = std::function<void(TField &, const QString &)>;

    TField(TDataSet *dataSet, const TFieldDef &def, int index);
    TField(const TField &) = delete;
    TField &operator=(const TField &) = delete;

    TDataSet *DataSet() const { return FDataSet; }
    const QString &FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    TFieldKind FieldKind() const { return FFieldKind; }
    // Position among the dataset's fields, from 0.
    int Index() const { return FIndex; }
    int FieldNo() const { return FIndex + 1; }
    int Size() const { return FSize; }
    // The toolkit class this field stands for ("TIntegerField", "TBCDField").
    QString ClassName() const;

    // Value of the current row (or of the edit buffer while editing).
    QVariant Value() const;
    void SetValue(const QVariant &value);
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    void SetAsString(const QString &value);
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(value); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value) { SetValue(QVariant::fromValue<qlonglong>(value)); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(value); }
    double AsCurrency() const { return AsFloat(); }
    void SetAsCurrency(double value) { SetValue(value); }
    TDecimal AsBCD() const;
    void SetAsBCD(const TDecimal &value) { SetValue(QVariant::fromValue(value)); }
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &value) { SetValue(value); }
    QDate AsDate() const { return AsDateTime().date(); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetValue(value); }
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray &value) { SetValue(value); }

    // Texts for display and edit: OnGetText when assigned, else formatted by
    // DisplayFormat / EditFormat.
    QString DisplayText() const;
    QString Text() const;
    // OnSetText when assigned, else AsString.
    void SetText(const QString &text);

    // The value converted to this field's canonical type; raises
    // EDatabaseError when it does not convert.
    QVariant Coerce(const QVariant &value) const;

    // The control bound to this field takes the focus (observers do it).
    void FocusControl();

    // Display properties read by grids and data-aware controls.
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString &v) { FDisplayLabel = v; }
    int DisplayWidth() const;
    void SetDisplayWidth(int v) { FDisplayWidth = v; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    TAlignment Alignment() const;
    void SetAlignment(TAlignment v) { FAlignment = v; FAlignmentSet = true; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v) { FReadOnly = v; }
    bool Required() const { return FRequired; }
    void SetRequired(bool v) { FRequired = v; }
    const QString &DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString &v);
    const QString &EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString &v) { FEditFormat = v; }
    const QString &EditMask() const { return FEditMask; }
    void SetEditMask(const QString &v) { FEditMask = v; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int v) { FPrecision = v; }
    int Tag() const { return FTag; }
    void SetTag(int v) { FTag = v; }

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

    // Delphi-style number mask (",0.00", "#,##0.00", "0.", ",0.") with the
    // given separators.
    static QString FormatFloat(const QString &mask, double value,
                               const TFormatSettings &fs = TFormatSettings::Default());

private:
    friend class TDataSet;
    void Rebind(const TFieldDef &def, int index);
    QString DefaultText(bool display) const;

    TDataSet *FDataSet;
    QString FFieldName;
    TFieldType FDataType;
    TFieldKind FFieldKind;
    int FIndex;
    int FSize;
    QString FDisplayLabel;
    int FDisplayWidth = 0;
    bool FVisible = true;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAlignmentSet = false;
    bool FReadOnly = false;
    bool FRequired = false;
    QString FDisplayFormat;
    QString FEditFormat;
    QString FEditMask;
    int FPrecision = 15;
    int FTag = 0;
};
