#pragma once
// The edit controls: plain, masked, with buttons, numeric and date, and
// their data-aware forms bound by (data source, field name).
//
// Text() is the screens' text: for a masked edit, the mask's text with
// literals and blanks as the mask says (an empty date mask reads
// "  /  /    "), which QLineEdit::text() does not give.

#include "platform/widgets/TControle.h"
#include "platform/widgets/TMascaraEdicao.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

#include <memory>

class QAction;
class TDataSet;
class TField;
class TFieldDataLink;

class TCustomEdit : public TControleQt<QLineEdit>
{
    Q_OBJECT
public:
    explicit TCustomEdit(QWidget *parent = nullptr);
    ~TCustomEdit() override;

    QString Text() const;
    void SetText(const QString &pTexto);
    const QString &EditMask() const { return FMascara.Mascara(); }
    void SetEditMask(const QString &pMascara);
    const TMascaraEdicao &Mascara() const { return FMascara; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool pReadOnly);

protected:
    // Data-aware edits: the link is created by their constructors.
    void HabilitarDados();
    TFieldDataLink *Link() const { return FLink.get(); }
    QObject *DataSourceLink() const;
    void SetDataSourceLink(QObject *pDataSource);
    QString DataFieldLink() const;
    void SetDataFieldLink(const QString &pFieldName);
    TField *FieldLink() const;
    // Writes the typed text to the field; true when something was written.
    bool UpdateRecord();

    // Button edits: the main button and the alternative one at the right.
    void HabilitarBotoes();

    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

public:
    // Button edits (empty otherwise).
    TNotifyEvent OnButtonClick;
    TNotifyEvent OnAltBtnClick;
    bool ButtonVisible() const;
    void SetButtonVisible(bool pVisible);
    bool AltBtnVisible() const;
    void SetAltBtnVisible(bool pVisible);
    // The buttons disappear while the edit is read-only.
    bool HideButtonsOnReadOnly() const { return FOcultarBotoesSomenteLeitura; }
    void SetHideButtonsOnReadOnly(bool pOcultar);
    void ClickButton();
    void ClickAltButton();

private:
    void LerCampo();
    void AtualizarSomenteLeitura();
    void AtualizarBotoes();

    TMascaraEdicao FMascara;
    std::unique_ptr<TFieldDataLink> FLink;
    bool FModificado = false;
    bool FLendo = false;
    bool FSomenteLeituraProprio = false;
    QAction *FBotao = nullptr;
    QAction *FBotaoAlt = nullptr;
    bool FBotaoVisivel = true;
    bool FBotaoAltVisivel = false;
    bool FOcultarBotoesSomenteLeitura = false;
};

class TEdit : public TCustomEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);
};

class TRzEdit : public TCustomEdit
{
    Q_OBJECT
public:
    explicit TRzEdit(QWidget *parent = nullptr);
};

class TRzMaskEdit : public TRzEdit
{
    Q_OBJECT
public:
    explicit TRzMaskEdit(QWidget *parent = nullptr);
};

class TRzCustomButtonEdit : public TRzEdit
{
    Q_OBJECT
public:
    explicit TRzCustomButtonEdit(QWidget *parent = nullptr);
};

class TRzButtonEdit : public TRzCustomButtonEdit
{
    Q_OBJECT
public:
    explicit TRzButtonEdit(QWidget *parent = nullptr);
};

// The data-aware members shared by the data edits.
#define QS_MEMBROS_EDIT_DADOS                                                                     \
    QObject *DataSource() const { return DataSourceLink(); }                                      \
    void SetDataSource(QObject *pDataSource) { SetDataSourceLink(pDataSource); }                  \
    QString DataField() const { return DataFieldLink(); }                                         \
    void SetDataField(const QString &pFieldName) { SetDataFieldLink(pFieldName); }                \
    TField *Field() const { return FieldLink(); }                                                 \
    using TCustomEdit::UpdateRecord;

class TDBEdit : public TEdit
{
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr);
    QS_MEMBROS_EDIT_DADOS
};

class TRzDBEdit : public TRzEdit
{
    Q_OBJECT
public:
    explicit TRzDBEdit(QWidget *parent = nullptr);
    QS_MEMBROS_EDIT_DADOS
};

class TRzDBButtonEdit : public TRzDBEdit
{
    Q_OBJECT
public:
    explicit TRzDBButtonEdit(QWidget *parent = nullptr);
};

class TRzDBNumericEdit : public TRzDBEdit
{
    Q_OBJECT
public:
    explicit TRzDBNumericEdit(QWidget *parent = nullptr);
};

class TRzDBDateTimeEdit : public TRzDBEdit
{
    Q_OBJECT
public:
    explicit TRzDBDateTimeEdit(QWidget *parent = nullptr);
};

class TRzSpinEdit : public TControleQt<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit TRzSpinEdit(QWidget *parent = nullptr);
};
