#pragma once
// The touch screens' controls over Qt Widgets. Each carries the Tag and the
// style name of TControle (the style name says which colour of the touch
// colour table it takes) and ARGB colours (0xAARRGGBB; 0 means "none").
//
// Views paint themselves: a fill, a border (whole or a bottom line) and
// rounded corners. Text views add a text with its own colour, alignment and
// optional glyph font; button views are text views that click.

#include "platform/widgets/TControle.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <functional>

class QBoxLayout;

using TAlphaColor = quint32;

// The Qt colour of an ARGB colour.
QColor CorFmx(TAlphaColor pCor);

class TFmxView : public TControleQt<QFrame>
{
public:
    explicit TFmxView(QWidget *pParent = nullptr);

    TAlphaColor Fundo() const { return FFundo; }
    void SetFundo(TAlphaColor pCor);
    // The border is drawn only with a width above 0 (none by default).
    TAlphaColor Borda() const { return FBorda; }
    void SetBorda(TAlphaColor pCor);
    // The border colour while the control or a child has the focus (0: Borda).
    TAlphaColor BordaFoco() const { return FBordaFoco; }
    void SetBordaFoco(TAlphaColor pCor);
    int LarguraBorda() const { return FLarguraBorda; }
    void SetLarguraBorda(int pLargura);
    // The border drawn as a single line at the bottom.
    bool SoLinhaInferior() const { return FSoLinhaInferior; }
    void SetSoLinhaInferior(bool pSo);
    qreal RaioCanto() const { return FRaio; }
    void SetRaioCanto(qreal pRaio);

protected:
    void paintEvent(QPaintEvent *e) override;
    // Where the content goes (inside the border).
    QRectF AreaConteudo() const;

private:
    TAlphaColor FFundo = 0;
    TAlphaColor FBorda = 0;
    TAlphaColor FBordaFoco = 0;
    int FLarguraBorda = 0;
    bool FSoLinhaInferior = false;
    qreal FRaio = 0;
};

// A view that groups others; the layouts below arrange them.
class TViewGroup : public TFmxView
{
public:
    using TFmxView::TFmxView;
};

// A view group with a vertical or horizontal box layout.
class TLinearLayout : public TViewGroup
{
public:
    explicit TLinearLayout(Qt::Orientation pOrientacao = Qt::Vertical, QWidget *pParent = nullptr);
    QBoxLayout *Layout() const { return FLayout; }

private:
    QBoxLayout *FLayout;
};

// A plain shape: a rounded rectangle with fill and stroke.
class TRectangle : public TFmxView
{
public:
    using TFmxView::TFmxView;
};

class TTextView : public TFmxView
{
public:
    explicit TTextView(const QString &pTexto = QString(), QWidget *pParent = nullptr);

    const QString &Text() const { return FTexto; }
    void SetText(const QString &pTexto);
    TAlphaColor CorTexto() const { return FCorTexto; }
    void SetCorTexto(TAlphaColor pCor);
    Qt::Alignment Gravidade() const { return FGravidade; }
    void SetGravidade(Qt::Alignment pGravidade);
    bool QuebraLinha() const { return FQuebra; }
    void SetQuebraLinha(bool pQuebra);
    int PaddingEsquerdo() const { return FPaddingEsquerdo; }
    void SetPaddingEsquerdo(int pPadding);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return FQuebra; }
    int heightForWidth(int pLargura) const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int FlagsTexto() const;

    QString FTexto;
    TAlphaColor FCorTexto = 0xFF353535;
    Qt::Alignment FGravidade = Qt::AlignLeft | Qt::AlignVCenter;
    bool FQuebra = false;
    int FPaddingEsquerdo = 0;
};

// A text view that clicks: a left press and release inside run OnClick.
class TButtonView : public TTextView
{
public:
    explicit TButtonView(const QString &pTexto = QString(), QWidget *pParent = nullptr);

    // The fill while hovered or focused (0: Fundo).
    TAlphaColor FundoDestaque() const { return FFundoDestaque; }
    void SetFundoDestaque(TAlphaColor pCor);
    // Runs OnClick, as a tap does.
    void Click();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    TAlphaColor FFundoDestaque = 0;
    bool FPressionado = false;
    bool FSobre = false;
};

// The touch pack's edit: its colours, an optional bottom-line border.
class TEditView : public TControleQt<QLineEdit>
{
public:
    explicit TEditView(QWidget *pParent = nullptr);
    void SetCores(TAlphaColor pFundo, TAlphaColor pTexto, TAlphaColor pBorda, TAlphaColor pBordaFoco,
                  bool pSoLinhaInferior);
};

// The plain edit, memo and label of the touch forms.
class TFmxEdit : public TControleQt<QLineEdit>
{
public:
    explicit TFmxEdit(QWidget *pParent = nullptr);
    bool Password() const { return echoMode() == QLineEdit::Password; }
    // Runs on every change the user types.
    TNotifyEvent OnChangeTracking;
};

class TFmxMemo : public TControleQt<QPlainTextEdit>
{
public:
    using TControleQt<QPlainTextEdit>::TControleQt;
};

class TFmxLabel : public TControleQt<QLabel>
{
public:
    using TControleQt<QLabel>::TControleQt;
    void SetCorFonte(TAlphaColor pCor);
};

class TVertScrollView : public TControleQt<QScrollArea>
{
public:
    explicit TVertScrollView(QWidget *pParent = nullptr);
};

// A touch form: a dialog whose keys go to OnKeyDown (the form's key
// handler) before the focused control's own handling is left, and whose
// show, activation, close query and destruction have replaceable handlers.
class TFmxForm : public TControleQt<QDialog>
{
public:
    explicit TFmxForm(QWidget *pParent = nullptr);
    ~TFmxForm() override;

    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDestroy;
    // Whether the form may close now (empty: yes).
    std::function<bool()> OnCloseQuery;
    bool CloseQuery() const { return !OnCloseQuery || OnCloseQuery(); }

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

// Whether pObjeto is a touch form.
bool EhFormFmx(const QObject *pObjeto);
