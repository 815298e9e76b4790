#pragma once
// The touch screens' combo boxes: they show the chosen item's text and,
// when touched (or on "+"), open a pick list over the whole screen through
// their dialog object. TKelvorTouchComboBox's items carry an integer value,
// TKelvorTouchComboBoxText's a text value; ItemIndex is the chosen item's
// value (a key, not a position), kept even when no item has it.

#include "platform/fmx/TFmxControles.h"
#include "ui/dialogs/TModal.h"

#include <QList>

#include <memory>

struct TRecItems
{
    qint32 Value = 0;
    QString Text;
};

struct TRecItemsText
{
    QString Value;
    QString Text;
};

// The pack's key event: the key code (0 for a character), the character and
// the modifiers, as they stand after the control's own handling.
using TFmxKeyEvent = std::function<void(QObject *Sender, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)>;

template <class TItem, class TValor>
class TKelvorTouchComboBase : public TFmxView
{
public:
    explicit TKelvorTouchComboBase(QWidget *pOwner, TValor pNenhum);

    void Add(const TItem &pRec) { FList.append(pRec); }
    // No selection, no text, no items; raises nothing.
    void Clear();
    const QList<TItem> &Items() const { return FList; }
    QStringList ItemTexts() const;

    TValor ItemIndex() const { return FItemIndex; }
    void SetItemIndex(const TValor &pValor);
    // Selects the previous (pUp) or next item; never wraps.
    void MoveSelection(bool pUp);

    // Opens the pick list (a tap does the same).
    void Click();
    // "+" opens the pick list, Up and Down step, then OnKeyDown.
    void KeyDown(quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);

    // The pick-list dialog; the combo box owns it.
    T_DialogBaseClass *Dialog() const { return FDialog.get(); }
    void SetDialog(std::unique_ptr<T_DialogBaseClass> pDialog) { FDialog = std::move(pDialog); }
    TTextView *TextView() const { return FTextView; }
    TButtonView *ButtonView() const { return FButtonView; }

    TNotifyEvent OnTextChanged;
    TNotifyEvent OnAfterSelect;
    TFmxKeyEvent OnKeyDown;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Selecionar(int pPosicao, bool pAvisar);
    void Confirmar(int pPosicao);

    TButtonView *FButtonView;
    TTextView *FTextView;
    QList<TItem> FList;
    TValor FItemIndex;
    const TValor FNenhum;
    std::unique_ptr<T_DialogBaseClass> FDialog;
};

class TKelvorTouchComboBox : public TKelvorTouchComboBase<TRecItems, qint32>
{
public:
    explicit TKelvorTouchComboBox(QWidget *pOwner = nullptr);
};

class TKelvorTouchComboBoxText : public TKelvorTouchComboBase<TRecItemsText, QString>
{
public:
    explicit TKelvorTouchComboBoxText(QWidget *pOwner = nullptr);
};
