#pragma once
// A filter field that collects several values as chips: a horizontally
// scrolling strip of small panels (the value's text and a bold "X" that
// removes it), a search edit and a lookup button. The control never searches
// by itself: the host handles the button and the edit's keys, runs its own
// lookup and calls Add; it reads the filter back through the two lists,
// which hold the keys and the texts in chip order.
//
// Chips are laid out by fixed arithmetic over the strip's height H and the
// text's length L (the text with one blank each side): width 6*L + (H-2),
// plus another H-2 with the link icon; the "X" at 6*L (after the icon).
// Scrolling moves every chip by 20 px; the strip never shows scroll bars.

#include <QColor>
#include <QFrame>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QIcon;
class QLabel;
class QLineEdit;
class QToolButton;

class TMultiSelect : public QFrame
{
    Q_OBJECT
public:
    enum class TAlinhamento { alDireita, alEsquerda };
    enum class TTabOrdem { tbBtn, tbEdit };

    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TKeyEvent = std::function<void(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)>;
    using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

    explicit TMultiSelect(QWidget *AOwner = nullptr);
    ~TMultiSelect() override;

    // One chip; a key already present is ignored unless InsereValorRepetido.
    void Add(const QString &Texto, const QVariant &Key);
    // Removes the chip that owns Sender (an "X" or link label, or the chip).
    void Remove(QObject *Sender);
    void Clear();
    int Count() const;

    // The live lists: a host that changes them desynchronises the chips.
    QVariantList &RetornarListaKey() { return FListaKey; }
    QStringList &RetornarListaLookup() { return FListaLookup; }
    // An index out of range raises std::out_of_range.
    QVariant RetornaListaKeyItem(int pIndex) const;
    QString RetornaListaLookupItem(int pIndex) const;

    void SetEditFocus();
    // Delete on a chip removes it.
    void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    // Enables or disables the control, then fires OnEnable or OnDisable,
    // whose defaults carry the state to every part and chip.
    void SetEnabled(bool pEnabled);
    bool Enabled() const { return isEnabled(); }

    TNotifyEvent OnEnable, OnDisable;
    TNotifyEvent OnClickButton;
    // Fired by a chip's "X" before the chip goes (Sender = the control).
    TNotifyEvent OnClickLookupButton;
    // A chip's link icon; Sender is the icon, whose parent is the chip.
    TNotifyEvent OnClickLinkButton;
    TKeyEvent edtOnKeyDown;
    TKeyPressEvent edtOnKeyPress;
    TNotifyEvent edtOnExit, edtOnEnter;

    bool InsereValorRepetido = false;
    bool ExibeSetLink = false;

    TAlinhamento ButtonAlign() const { return FButtonAlign; }
    void SetButtonAlign(TAlinhamento pAlinhamento);
    TTabOrdem TabPrimario() const { return FTabOrder; }
    void SetTabPrimario(TTabOrdem pOrdem);
    QColor lkpColor() const { return FLkpColor; }
    // Also recolours the most recent chip.
    void SetLkpColor(const QColor &pCor);
    QColor BackGroundColor() const;
    void SetBackGroundColor(const QColor &pCor);

    bool EditVisible() const;
    void SetEditVisible(bool pVisivel);
    int EditWidth() const;
    void SetEditWidth(int pLargura);
    QString EditText() const;
    void SetEditText(const QString &pTexto);
    bool EditTabStop() const;
    void SetEditTabStop(bool pTabStop);
    bool ButtonTabStop() const;
    void SetButtonTabStop(bool pTabStop);
    void SetButtonGlyph(const QIcon &pGlifo);
    void SetScrollLeftGlyph(const QIcon &pGlifo);
    void SetScrollRightGlyph(const QIcon &pGlifo);

    QToolButton *Button() const { return FButon; }
    QToolButton *ScrollLeft() const { return FScrollLeft; }
    QToolButton *ScrollRight() const { return FScrollRight; }
    QLineEdit *EdPesquisa() const { return FEd_Pesquisa; }
    // The strip and its chips in order; a chip's children are its text
    // label ("Texto"), its "X" ("Remover") and maybe its link ("Link").
    QWidget *Faixa() const { return FScrollBox; }
    QList<QFrame *> Chips() const { return FChips; }
    // The sum of the widths of all chips ever added (never reduced).
    int ScrollPosIni() const { return FScrollPosIni; }

    void RolarDireita();
    void RolarEsquerda();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void MontarPartes();
    void DefinirEstadoPartes(bool pEnabled);
    void MoverConteudo(int pDeslocamento);
    QLabel *NovoRotulo(QFrame *pChip, const QString &pNome, const QString &pTexto, int pLeft);
    void edKeyDown(quint16 &Key, Qt::KeyboardModifiers Shift);
    void FocarProximo();
    void AplicarOrdemTab();

    QFrame *FFundo = nullptr;
    QWidget *FScrollBox = nullptr;
    QToolButton *FButon = nullptr;
    QLineEdit *FEd_Pesquisa = nullptr;
    QToolButton *FScrollLeft = nullptr;
    QToolButton *FScrollRight = nullptr;
    QList<QFrame *> FChips;
    QVariantList FListaKey;
    QStringList FListaLookup;
    TAlinhamento FButtonAlign = TAlinhamento::alDireita;
    TTabOrdem FTabOrder = TTabOrdem::tbEdit;
    QColor FLkpColor = QColor(255, 255, 255);
    int FScrollPosIni = 0;
    bool FScroolRetroceder = false;
};
