#pragma once
// A touch edit with a button inside its right edge ("F5" by default) that
// runs OnButtonClick when tapped or when its shortcut key is pressed without
// modifiers; a hidden or disabled button raises nothing and leaves the key
// to the edit.

#include "platform/fmx/TFmxControles.h"

class TFMXButtonEdit : public TEditView
{
public:
    explicit TFMXButtonEdit(QWidget *pParent = nullptr);

    // Raises OnButtonClick when the button is visible and enabled.
    void ClickButton();
    TNotifyEvent OnButtonClick;

    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int pLargura);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool pVisivel);
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool pHabilitado);
    QString ButtonText() const;
    void SetButtonText(const QString &pTexto);
    QFont ButtonFont() const;
    void SetButtonFont(const QFont &pFonte);
    // The virtual key code that clicks the button (0: none; F5 by default).
    quint16 ShortcutKey = 116;

    TButtonView *Button() const { return FButton; }

protected:
    virtual void DoButtonClick();
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void AlignButtons();

    TButtonView *FButton;
    int FButtonWidth = 58;
    bool FButtonVisible = true;
};
