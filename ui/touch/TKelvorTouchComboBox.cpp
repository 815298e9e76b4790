#include "ui/touch/TKelvorTouchComboBox.h"

#include "platform/widgets/TTeclas.h"
#include "ui/touch/TPF_KelvorTouchComboDialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

template <class TItem, class TValor>
TKelvorTouchComboBase<TItem, TValor>::TKelvorTouchComboBase(QWidget *pOwner, TValor pNenhum)
    : TFmxView(pOwner),
      FButtonView(new TButtonView(QStringLiteral("▼"), this)),
      FTextView(new TTextView(QString(), this)),
      FItemIndex(pNenhum),
      FNenhum(pNenhum)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    FTextView->SetGravidade(Qt::AlignLeft | Qt::AlignVCenter);
    FTextView->setAttribute(Qt::WA_TransparentForMouseEvents);
    linha->addWidget(FTextView, 1);
    FButtonView->setFixedWidth(20);
    FButtonView->SetGravidade(Qt::AlignRight | Qt::AlignVCenter);
    // Touches on the arrow go to the combo box.
    FButtonView->setAttribute(Qt::WA_TransparentForMouseEvents);
    FButtonView->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(FButtonView);
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::Clear()
{
    FItemIndex = FNenhum;
    FTextView->SetText(QString());
    FList.clear();
}

template <class TItem, class TValor>
QStringList TKelvorTouchComboBase<TItem, TValor>::ItemTexts() const
{
    QStringList textos;
    for (const TItem &i : FList)
        textos << i.Text;
    return textos;
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::SetItemIndex(const TValor &pValor)
{
    FItemIndex = pValor;
    for (const TItem &i : std::as_const(FList))
        if (i.Value == pValor && FTextView->Text() != i.Text) {
            FTextView->SetText(i.Text);
            if (OnTextChanged)
                OnTextChanged(this);
        }
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::Selecionar(int pPosicao, bool pAvisar)
{
    FItemIndex = FList.at(pPosicao).Value;
    FTextView->SetText(FList.at(pPosicao).Text);
    if (pAvisar && OnTextChanged)
        OnTextChanged(this);
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::MoveSelection(bool pUp)
{
    if (FList.isEmpty())
        return;
    int atual = -1;
    for (int i = 0; i < FList.size() && atual < 0; ++i)
        if (FList.at(i).Value == FItemIndex)
            atual = i;
    if (atual < 0) {
        Selecionar(0, false);
        return;
    }
    const int nova = pUp ? atual - 1 : atual + 1;
    if (nova >= 0 && nova < FList.size())
        Selecionar(nova, true);
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::Confirmar(int pPosicao)
{
    if (pPosicao < 0 || pPosicao >= FList.size())
        return;
    SetItemIndex(FList.at(pPosicao).Value);
    setFocus();
    if (OnAfterSelect)
        OnAfterSelect(this);
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::Click()
{
    if (OnClick)
        OnClick(this);
    const auto confirmar = [this](int p) { Confirmar(p); };
    const auto cancelar = [this] { setFocus(); };
    if (FDialog) {
        FDialog->ShowDialog(ItemTexts(), confirmar, cancelar);
        return;
    }
    // Without a dialog object the plain full-screen list serves.
    TPF_KelvorTouchComboDialog(QStringLiteral("Selecione um Item")).ShowDialog(ItemTexts(), confirmar, cancelar);
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::KeyDown(quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (Key == 0 && KeyChar == QLatin1Char('+') && !(Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        Click();
        Key = 0;
        KeyChar = QChar();
    }
    if (Key == VK::Up)
        MoveSelection(true);
    else if (Key == VK::Down)
        MoveSelection(false);
    if (OnKeyDown)
        OnKeyDown(this, Key, KeyChar, Shift);
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::mouseReleaseEvent(QMouseEvent *e)
{
    TFmxView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Click();
}

template <class TItem, class TValor>
void TKelvorTouchComboBase<TItem, TValor>::keyPressEvent(QKeyEvent *e)
{
    // A printable character arrives as a character with key code 0.
    QChar caractere = e->text().isEmpty() ? QChar() : e->text().at(0);
    quint16 tecla = caractere.isPrint() ? 0 : TTeclas::DeEvento(*e);
    if (!caractere.isPrint())
        caractere = QChar();
    KeyDown(tecla, caractere, e->modifiers());
    if (tecla == 0 && caractere.isNull())
        e->accept();
    else
        e->ignore();
}

template class TKelvorTouchComboBase<TRecItems, qint32>;
template class TKelvorTouchComboBase<TRecItemsText, QString>;

TKelvorTouchComboBox::TKelvorTouchComboBox(QWidget *pOwner) : TKelvorTouchComboBase(pOwner, -1) {}

TKelvorTouchComboBoxText::TKelvorTouchComboBoxText(QWidget *pOwner) : TKelvorTouchComboBase(pOwner, QString()) {}
