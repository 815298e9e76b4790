#include "platform/fmx/TFMXButtonEdit.h"

#include "platform/widgets/TTeclas.h"

#include <QKeyEvent>

namespace {
constexpr int kLarguraMinimaBotao = 24;
}

TFMXButtonEdit::TFMXButtonEdit(QWidget *pParent) : TEditView(pParent), FButton(new TButtonView(QStringLiteral("F5"), this))
{
    FButton->setObjectName(QStringLiteral("ButtonEditButton"));
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::PointingHandCursor);
    FButton->SetRaioCanto(8);
    FButton->SetFundo(0xFFFFFFFF);
    FButton->SetFundoDestaque(0xFFF4F7FA);
    FButton->SetBorda(0xFFE7EEF4);
    FButton->SetLarguraBorda(1);
    FButton->SetCorTexto(0xFF434343);
    FButton->SetGravidade(Qt::AlignCenter);
    QFont f = FButton->font();
    f.setPixelSize(16);
    FButton->setFont(f);
    FButton->OnClick = [this](QObject *) { DoButtonClick(); };
    setFixedHeight(40);
    QFont texto = font();
    texto.setPixelSize(18);
    setFont(texto);
    AlignButtons();
}

void TFMXButtonEdit::DoButtonClick()
{
    if (OnButtonClick)
        OnButtonClick(this);
}

void TFMXButtonEdit::ClickButton()
{
    if (FButtonVisible && FButton->isEnabled())
        DoButtonClick();
}

void TFMXButtonEdit::AlignButtons()
{
    const int w = FButtonVisible ? FButtonWidth : 0;
    // Margins top 2, right 2, bottom 2 inside the edit; the text stops
    // before the button.
    FButton->setGeometry(width() - w, 2, qMax(0, w - 2), qMax(0, height() - 4));
    FButton->setVisible(FButtonVisible);
    setTextMargins(0, 0, w, 0);
}

void TFMXButtonEdit::SetButtonWidth(int pLargura)
{
    FButtonWidth = qMax(pLargura, kLarguraMinimaBotao);
    AlignButtons();
}

void TFMXButtonEdit::SetButtonVisible(bool pVisivel)
{
    if (FButtonVisible == pVisivel)
        return;
    FButtonVisible = pVisivel;
    AlignButtons();
}

bool TFMXButtonEdit::ButtonEnabled() const
{
    return FButton->isEnabled();
}

void TFMXButtonEdit::SetButtonEnabled(bool pHabilitado)
{
    FButton->setEnabled(pHabilitado);
}

QString TFMXButtonEdit::ButtonText() const
{
    return FButton->Text();
}

void TFMXButtonEdit::SetButtonText(const QString &pTexto)
{
    FButton->SetText(pTexto);
}

QFont TFMXButtonEdit::ButtonFont() const
{
    return FButton->font();
}

void TFMXButtonEdit::SetButtonFont(const QFont &pFonte)
{
    FButton->setFont(pFonte);
}

void TFMXButtonEdit::keyPressEvent(QKeyEvent *e)
{
    if (ShortcutKey != 0 && TTeclas::DeEvento(*e) == ShortcutKey &&
        !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        FButtonVisible && FButton->isEnabled()) {
        DoButtonClick();
        e->accept();
        return;
    }
    TEditView::keyPressEvent(e);
}

void TFMXButtonEdit::resizeEvent(QResizeEvent *e)
{
    TEditView::resizeEvent(e);
    AlignButtons();
}
