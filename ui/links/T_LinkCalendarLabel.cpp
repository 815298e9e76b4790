#include "ui/links/T_LinkCalendarLabel.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TEdits.h"

#include <QCalendarWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QEvent>

T_LinkCalendarLabel::T_LinkCalendarLabel(QWidget *AOwner)
    : TcxLabel(AOwner), FIconePesquisaPadrao(QString::fromUcs4(&TGlifos::CalendarioParametros, 1)),
      FTextoBotaoParametros(QStringLiteral("Alt Data Pad."))
{
    SetTag(-999);
    SetGlyph(TGlifos::Calendario);
    OnClick = [this](QObject *) { AbrirCalendario(); };
}

void T_LinkCalendarLabel::AtualizarIconePesquisaPadrao()
{
    SetGlyph(FExibeBotaoParametros ? TGlifos::CalendarioParametros : TGlifos::Calendario);
}

void T_LinkCalendarLabel::EditEnabled(QObject *Sender)
{
    auto *edit = qobject_cast<QWidget *>(Sender);
    if (!edit)
        return;
    setEnabled(edit->isEnabled());
    if (!edit->isEnabled() && FCalendar)
        FCalendar->hide();
}

void T_LinkCalendarLabel::EditVisible(QObject *Sender)
{
    if (auto *edit = qobject_cast<QWidget *>(Sender))
        setVisible(edit->isVisible());
}

void T_LinkCalendarLabel::AbrirCalendario()
{
    auto *edit = qobject_cast<TCustomEdit *>(FParentEdit.data());
    if (!edit)
        return;
    if (qobject_cast<TRzMaskEdit *>(edit)) {
        FExibeBotaoParametros = edit->Tag() == -998;
        AtualizarIconePesquisaPadrao();
    }
    if (!edit->isEnabled() || edit->ReadOnly())
        return;
    if (!FCalendar) {
        FCalendar = new QCalendarWidget(this);
        FCalendar->setWindowFlags(Qt::Popup);
        FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        FCalendar->setGridVisible(false);
        connect(FCalendar, &QCalendarWidget::clicked, this, &T_LinkCalendarLabel::EscolherData);
    }
    FCalendar->setSelectedDate(DataInicial(edit));
    posicionarCalendario(edit);
    FCalendar->show();
    FCalendar->raise();
    FCalendar->setFocus();
}

QDate T_LinkCalendarLabel::DataInicial(TCustomEdit *pEdit)
{
    // An empty mask shows only its separators ("/  /").
    const QString texto = pEdit->Text().trimmed();
    const bool vazio = texto.isEmpty() || texto == QLatin1String("/  /")
                       || !texto.contains(QRegularExpression(QStringLiteral("\\d")));
    QDate data = vazio ? QDate() : QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        data = QDate::currentDate();
    // A bound edit shows at once the day the calendar opens on.
    if (qobject_cast<TRzDBEdit *>(pEdit) || qobject_cast<TDBEdit *>(pEdit))
        pEdit->SetText(data.toString(QStringLiteral("dd/MM/yyyy")));
    return data;
}

void T_LinkCalendarLabel::posicionarCalendario(QWidget *pEdit)
{
    // Below the edit's right end, as far as the screen allows: above the edit
    // near the bottom, to its left near the right edge.
    FCalendar->adjustSize();
    const QSize tamanho = FCalendar->sizeHint();
    const QPoint canto = pEdit->mapToGlobal(QPoint(pEdit->width(), pEdit->height()));
    QPoint pos = canto;
    const QScreen *tela = pEdit->screen();
    const QRect area = tela ? tela->availableGeometry() : QRect(canto, tamanho);
    if (pos.x() + tamanho.width() > area.right())
        pos.setX(canto.x() - pEdit->width() - tamanho.width());
    if (pos.y() + tamanho.height() > area.bottom())
        pos.setY(canto.y() - pEdit->height() - tamanho.height());
    pos.setX(qMax(area.left(), pos.x()));
    pos.setY(qMax(area.top(), pos.y()));
    FCalendar->move(pos);
}

void T_LinkCalendarLabel::EscolherData(const QDate &pData)
{
    auto *edit = qobject_cast<TCustomEdit *>(FParentEdit.data());
    if (FCalendar)
        FCalendar->hide();
    if (!edit)
        return;
    if (auto *db = qobject_cast<TRzDBEdit *>(edit); db && db->Field()) {
        TDataSet *ds = db->Field()->DataSet();
        if (ds && ds->State() != TDataSetState::dsInsert && ds->State() != TDataSetState::dsEdit)
            ds->Edit();
        db->Field()->SetAsDateTime(pData.startOfDay());
    } else if (auto *dbe = qobject_cast<TDBEdit *>(edit); dbe && dbe->Field()) {
        dbe->Field()->SetAsDateTime(pData.startOfDay());
    } else {
        edit->SetText(pData.toString(QStringLiteral("dd/MM/yyyy")));
    }
    edit->setFocus();
}

bool T_LinkCalendarLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FParentEdit) {
        if (pEvento->type() == QEvent::EnabledChange)
            EditEnabled(pObjeto);
        else if (pEvento->type() == QEvent::ShowToParent || pEvento->type() == QEvent::HideToParent)
            EditVisible(pObjeto);
    }
    return TcxLabel::eventFilter(pObjeto, pEvento);
}
