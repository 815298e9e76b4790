#include "ui/links/Tf_PopUpListEdit.h"

#include "platform/widgets/TControlesDados.h"
#include "ui/TPF_Interface.h"

#include <QFrame>
#include <QVBoxLayout>

Tf_PopUpListEdit::Tf_PopUpListEdit(QWidget *AOwner) : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("f_PopUpListEdit"));
    setFixedSize(282, 123);
    setProperty("KeyPreview", true);
    auto *fundo = new QFrame(this);
    fundo->setObjectName(QStringLiteral("pnl_background"));
    fundo->setProperty("Tag", 1);
    fundo->setFrameShape(QFrame::Box);
    auto *texto = new TRzLabel(fundo);
    texto->setObjectName(QStringLiteral("lbl_txt1"));
    texto->SetTag(10);
    texto->setText(Texto());
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    auto *layoutFundo = new QVBoxLayout(fundo);
    layoutFundo->setContentsMargins(6, 6, 6, 6);
    layoutFundo->addWidget(texto);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fundo);
}

QString Tf_PopUpListEdit::Texto()
{
    return QStringList{QStringLiteral("Este campo aceita mais "),
                       QStringLiteral("de um valor, contanto que"),
                       QStringLiteral(" esteja separado por vírgula ',' ou espaço em branco ' '."),
                       QStringLiteral("Ex.: '123, 456, 789 11'"),
                       QString(),
                       QStringLiteral("Ao adicionar o parâmetro 'OU' ou ';' "),
                       QStringLiteral("irá retornar itens que tenha ao menos um "),
                       QStringLiteral("dos parâmetros de busca.")}
        .join(u'\n');
}

void Tf_PopUpListEdit::showEvent(QShowEvent *e)
{
    TPF_Interface::SetupInterface(this);
    QWidget::showEvent(e);
}
