#include "ui/links/T_LinkCalendarLabel.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TEdits.h"
#include "core/types/Registros.h"
#include "core/types/TemasSistema.h"
#include "ui/TPF_Interface.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QEvent>

namespace {
std::function<void(QObject *)> gOnAbrirParametros;
}

void T_LinkCalendarLabel::SetOnAbrirParametros(std::function<void(QObject *)> pEvento)
{
    gOnAbrirParametros = std::move(pEvento);
}

void T_LinkCalendarLabel::AplicarCores(QCalendarWidget *pCalendario, const TCoresSistema &pCores)
{
    const auto cor = [](quint32 c) { return TPF_Interface::Cor(c); };
    const bool dashboard = pCores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    const QColor dia = cor(dashboard ? pCores.CorFontTitulo : pCores.CorFontSecundaria);
    const QColor outroMes = cor(dashboard ? pCores.CorFontSecundaria : pCores.CorFontTitulo);
    QPalette p = pCalendario->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, cor(pCores.CorFundo));
        p.setColor(g, QPalette::Base, cor(pCores.CorFundo));
        p.setColor(g, QPalette::AlternateBase, cor(pCores.CorFundo));
        p.setColor(g, QPalette::Button, cor(pCores.CorFundo));
        p.setColor(g, QPalette::ButtonText, cor(pCores.CorFont));
        p.setColor(g, QPalette::Highlight, cor(pCores.CorBotaoOutros));
    }
    // The calendar draws the days of the shown month with the active text
    // colour and the neighbouring months' days with the disabled one.
    p.setColor(QPalette::Active, QPalette::Text, dia);
    p.setColor(QPalette::Inactive, QPalette::Text, dia);
    p.setColor(QPalette::Disabled, QPalette::Text, outroMes);
    pCalendario->setPalette(p);
    pCalendario->setAutoFillBackground(true);
}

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
    if (!edit->isEnabled())
        esconder();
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
    criarCalendario();
    FCalendar->setSelectedDate(DataInicial(edit));
    // The button shows only in parameters mode with a handler to call.
    FParameterButton->setVisible(FExibeBotaoParametros && gOnAbrirParametros);
    FJanela->adjustSize();
    posicionarCalendario(edit);
    FJanela->show();
    FJanela->raise();
    FCalendar->setFocus();
}

void T_LinkCalendarLabel::criarCalendario()
{
    if (FCalendar)
        return;
    FJanela = new QFrame(this, Qt::Popup);
    FJanela->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(FJanela);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    FCalendar = new QCalendarWidget(FJanela);
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FCalendar->setGridVisible(false);
    AplicarCores(FCalendar, GCoresSistema());
    connect(FCalendar, &QCalendarWidget::clicked, this, &T_LinkCalendarLabel::EscolherData);
    layout->addWidget(FCalendar);
    FParameterButton = new QPushButton(FTextoBotaoParametros, FJanela);
    FParameterButton->setFixedHeight(23);
    FParameterButton->hide();
    // Pressed, not clicked: it acts before the drop-down loses the mouse.
    connect(FParameterButton, &QPushButton::pressed, this, &T_LinkCalendarLabel::abrirParametros);
    layout->addWidget(FParameterButton);
}

void T_LinkCalendarLabel::esconder()
{
    if (FJanela)
        FJanela->hide();
}

void T_LinkCalendarLabel::abrirParametros()
{
    esconder();
    if (gOnAbrirParametros)
        gOnAbrirParametros(this);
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
    const QSize tamanho = FJanela->sizeHint();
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
    FJanela->move(pos);
}

void T_LinkCalendarLabel::EscolherData(const QDate &pData)
{
    auto *edit = qobject_cast<TCustomEdit *>(FParentEdit.data());
    esconder();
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
