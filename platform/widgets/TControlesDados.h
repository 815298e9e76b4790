#pragma once
// Labels, combos, check boxes, memos and images, plain and data-aware. The
// data-aware ones are bound by (data source, field name) and follow the
// dataset; combos, check boxes and memos put the dataset into edit mode
// when the user changes them.

#include "platform/widgets/TControle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include <memory>

class TField;
class TFieldDataLink;

// The data-aware members of every bound control.
class TControleDados
{
public:
    TControleDados();
    virtual ~TControleDados();
    QObject *DataSource() const;
    void SetDataSource(QObject *pDataSource);
    QString DataField() const;
    void SetDataField(const QString &pFieldName);
    TField *Field() const;
    TFieldDataLink &Link() const { return *FLink; }

protected:
    virtual void LerCampo() = 0;
    virtual void EstadoMudou() {}
    // Ties the link's notifications to this control (called by constructors).
    void LigarLink(QWidget *pSelf);
    bool FLendo = false;

private:
    std::unique_ptr<TFieldDataLink> FLink;
};

class TLabel : public TControleQt<QLabel>
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
protected:
    void mousePressEvent(QMouseEvent *e) override;
};

class TRzLabel : public TLabel
{
    Q_OBJECT
public:
    explicit TRzLabel(QWidget *parent = nullptr);
};

class TRzDBLabel : public TRzLabel, public TControleDados
{
    Q_OBJECT
public:
    explicit TRzDBLabel(QWidget *parent = nullptr);
protected:
    void LerCampo() override;
};

class TDBText : public TLabel, public TControleDados
{
    Q_OBJECT
public:
    explicit TDBText(QWidget *parent = nullptr);
protected:
    void LerCampo() override;
};

class TComboBox : public TControleQt<QComboBox>
{
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);
    QString Text() const { return currentText(); }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int pIndice) { setCurrentIndex(pIndice); }
    // Fired when the user picks another item.
    TNotifyEvent OnChange;
};

class TRzComboBox : public TComboBox
{
    Q_OBJECT
public:
    explicit TRzComboBox(QWidget *parent = nullptr);
};

// A combo over a field: with Values, the field holds the value of the item
// at the same index; without, the item's text.
class TDBComboBox : public TComboBox, public TControleDados
{
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget *parent = nullptr);
    QStringList Values;
protected:
    void LerCampo() override;
private:
    void Gravar(int pIndice);
};

class TRzDBComboBox : public TDBComboBox
{
    Q_OBJECT
public:
    explicit TRzDBComboBox(QWidget *parent = nullptr);
};

class TCheckBox : public TControleQt<QCheckBox>
{
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool pMarcado) { setChecked(pMarcado); }
};

class TRzCheckBox : public TCheckBox
{
    Q_OBJECT
public:
    explicit TRzCheckBox(QWidget *parent = nullptr);
};

// Checked when the field's text is ValueChecked (compared without regard to
// case); a boolean field is read as such.
class TDBCheckBox : public TCheckBox, public TControleDados
{
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget *parent = nullptr);
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
protected:
    void LerCampo() override;
};

class TRzDBCheckBox : public TDBCheckBox
{
    Q_OBJECT
public:
    explicit TRzDBCheckBox(QWidget *parent = nullptr);
};

class TMemo : public TControleQt<QPlainTextEdit>
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);
    QString Text() const { return toPlainText(); }
    void SetText(const QString &pTexto) { setPlainText(pTexto); }
};

class TRzMemo : public TMemo
{
    Q_OBJECT
public:
    explicit TRzMemo(QWidget *parent = nullptr);
};

class TDBMemo : public TMemo, public TControleDados
{
    Q_OBJECT
public:
    explicit TDBMemo(QWidget *parent = nullptr);
    // Writes the typed text to the field; true when something was written.
    bool UpdateRecord();
protected:
    void LerCampo() override;
    void EstadoMudou() override;
    void focusOutEvent(QFocusEvent *e) override;
private:
    bool FModificado = false;
};

class TRzDBMemo : public TDBMemo
{
    Q_OBJECT
public:
    explicit TRzDBMemo(QWidget *parent = nullptr);
};

class TImage : public TControleQt<QLabel>
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    void SetImagem(const QByteArray &pBytes);
protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// Shows the picture held by a blob field.
class TDBImage : public TImage, public TControleDados
{
    Q_OBJECT
public:
    explicit TDBImage(QWidget *parent = nullptr);
protected:
    void LerCampo() override;
};
