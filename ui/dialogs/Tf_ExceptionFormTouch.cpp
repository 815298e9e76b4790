#include "ui/dialogs/Tf_ExceptionFormTouch.h"

#include "ui/dialogs/TDialogoComum.h"
#include "ui/dialogs/TExceptionApresentacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<Tf_ExceptionFormTouch> gExceptionFormTouch;
}

std::function<int(QDialog *)> &Tf_ExceptionFormTouch::Executar()
{
    static std::function<int(QDialog *)> f = [](QDialog *d) { return d->exec(); };
    return f;
}

Tf_ExceptionFormTouch *Tf_ExceptionFormTouch::GetInstance()
{
    if (Tf_ExceptionFormTouch *anterior = gExceptionFormTouch.data()) {
        if (anterior->isVisible())
            anterior->deleteLater();
        else
            delete anterior;
    }
    gExceptionFormTouch = new Tf_ExceptionFormTouch();
    return gExceptionFormTouch;
}

Tf_ExceptionFormTouch::Tf_ExceptionFormTouch() : TModal(nullptr)
{
    setObjectName(QStringLiteral("f_ExceptionFormTouch"));
    // A dialog with its frame, unlike the other modal bases.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Atenção"));
    resize(494, 364);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(6, 4, 6, 4);
    Lbl_Subtitulo = new QLabel(this);
    Lbl_Subtitulo->setObjectName(QStringLiteral("Lbl_Subtitulo"));
    Lbl_Subtitulo->setFixedHeight(27);
    Lbl_Subtitulo->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 16, true));
    coluna->addWidget(Lbl_Subtitulo);
    Mm_Mensagem = new QPlainTextEdit(this);
    Mm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    Mm_Mensagem->setReadOnly(true);
    Mm_Mensagem->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 16));
    coluna->addWidget(Mm_Mensagem, 1);
    auto *baixo = new QWidget(this);
    baixo->setFixedHeight(104);
    auto *linha = new QHBoxLayout(baixo);
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), baixo);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->setFixedSize(105, 86);
    Btn_Fechar->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 16));
    linha->addStretch();
    linha->addWidget(Btn_Fechar);
    linha->addStretch();
    coluna->addWidget(baixo);
    connect(Btn_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    TDialogoComum::AplicarEstilo(this);
}

void Tf_ExceptionFormTouch::SetException(const std::exception &E)
{
    const TApresentacaoErro a = TExceptionApresentacao::Dashboard(E);
    QPalette p = Mm_Mensagem->palette();
    p.setColor(QPalette::Base, a.CorMemo);
    p.setColor(QPalette::Text, Qt::black);
    Mm_Mensagem->setPalette(p);
    Mostrar(a.Titulo, a.Subtitulo, a.Texto);
}

void Tf_ExceptionFormTouch::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    Mostrar(pTitulo, QString(), TExceptionApresentacao::PrepararTexto(pAviso));
}

void Tf_ExceptionFormTouch::Mostrar(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    setWindowTitle(pTitulo);
    Lbl_Subtitulo->setText(pSubtitulo);
    TDialogoComum::AplicarEstilo(this);
    Mm_Mensagem->setPlainText(pTexto);
    TDialogoComum::CentralizarNoPrincipal(this);
    Btn_Fechar->setFocus();
    Executar()(this);
}
