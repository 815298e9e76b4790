#pragma once
// Buttons, panels, frames, page controls and shapes.

#include "platform/widgets/TControle.h"

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// The button family: a click (mouse, keyboard or Click()) runs OnClick,
// which rights wrappers replace and chain.
class TButton : public TControleQt<QPushButton>
{
    Q_OBJECT
public:
    explicit TButton(QWidget *parent = nullptr);
    // Runs the click as the user's would.
    void Click() { click(); }
    QString Caption() const { return text(); }
};

class TBitBtn : public TButton
{
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *parent = nullptr);
};

class TRzCustomButton : public TButton
{
    Q_OBJECT
public:
    explicit TRzCustomButton(QWidget *parent = nullptr);
};

class TRzButton : public TRzCustomButton
{
    Q_OBJECT
public:
    explicit TRzButton(QWidget *parent = nullptr);
};

class TRzBitBtn : public TRzCustomButton
{
    Q_OBJECT
public:
    explicit TRzBitBtn(QWidget *parent = nullptr);
};

class TSpeedButton : public TControleQt<QToolButton>
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);
    void Click() { click(); }
};

class TPanel : public TControleQt<QFrame>
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
};

class TRzPanel : public TPanel
{
    Q_OBJECT
public:
    explicit TRzPanel(QWidget *parent = nullptr);
};

// The panel that holds an edit and its link buttons; container operations
// enter it as if its controls sat on the form.
class T_PanelParent : public TPanel
{
    Q_OBJECT
public:
    explicit T_PanelParent(QWidget *parent = nullptr);
};

class TGroupBox : public TPanel
{
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent = nullptr);
};

// A frame: a reusable piece of screen that owns its components; walks
// enter it as a unit of its own.
class TCustomFrame : public TControleQt<QFrame>
{
    Q_OBJECT
public:
    explicit TCustomFrame(QWidget *parent = nullptr);
};

class TFrame : public TCustomFrame
{
    Q_OBJECT
public:
    explicit TFrame(QWidget *parent = nullptr);
};

class TRzTabSheet : public TControleQt<QWidget>
{
    Q_OBJECT
public:
    explicit TRzTabSheet(QWidget *parent = nullptr);
};

class TRzPageControl : public TControleQt<QTabWidget>
{
    Q_OBJECT
public:
    explicit TRzPageControl(QWidget *parent = nullptr);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int pIndice) { setCurrentIndex(pIndice); }
    TRzTabSheet *AddPage(const QString &pNome, const QString &pCaption);
    // Fired when the user or the code shows another page.
    TNotifyEvent OnChange;
};

// A coloured rectangle; colour legends are shapes with Tag -9999.
class TShape : public TControleQt<QWidget>
{
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);
    QColor BrushColor() const { return FBrush; }
    void SetBrushColor(const QColor &pCor);
    QColor PenColor() const { return FPen; }
    void SetPenColor(const QColor &pCor);
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    QColor FBrush = Qt::white;
    QColor FPen = Qt::black;
};
