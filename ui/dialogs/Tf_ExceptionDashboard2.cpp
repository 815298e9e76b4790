#include "ui/dialogs/Tf_ExceptionDashboard2.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TIconesFonte.h"
#include "ui/dialogs/TCartaoDashboard.h"
#include "ui/dialogs/TDialogoComum.h"
#include "ui/dialogs/TExceptionApresentacao.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QHBoxLayout>

namespace {
QPointer<Tf_ExceptionDashboard2> gExceptionDashboard;
}

std::function<int(QDialog *)> &Tf_ExceptionDashboard2::Executar()
{
    static std::function<int(QDialog *)> f = [](QDialog *d) { return d->exec(); };
    return f;
}

Tf_ExceptionDashboard2 *Tf_ExceptionDashboard2::GetInstance()
{
    // A dialog still on screen (a notice raised from its own button) goes
    // once its modal run has returned.
    if (Tf_ExceptionDashboard2 *anterior = gExceptionDashboard.data()) {
        if (anterior->isVisible())
            anterior->deleteLater();
        else
            delete anterior;
    }
    gExceptionDashboard = new Tf_ExceptionDashboard2();
    return gExceptionDashboard;
}

Tf_ExceptionDashboard2::Tf_ExceptionDashboard2() : TModal(nullptr)
{
    setObjectName(QStringLiteral("f_ExceptionDashboard2"));
    FCartao = std::make_unique<TCartaoDashboard>(this, QSize(630, 200));
    FCartao->SetIcone(TIconesFonte::ExclamacaoCirculo, TDialogoComum::CorDestaqueSistema());

    Lbl_Copiar = new QLabel(QStringLiteral("Copiar para área de transferência"), FCartao->Pnl_Bottom);
    Lbl_Copiar->setObjectName(QStringLiteral("Lbl_Copiar"));
    QFont negrito = TDialogoComum::Fonte(QStringLiteral("Segoe UI"), 12, true);
    Lbl_Copiar->setFont(negrito);
    Lbl_Copiar->setCursor(Qt::PointingHandCursor);
    // The link sits under the subtitle, leaving the buttons room.
    FCartao->ColunaSubTitulo->insertWidget(2, Lbl_Copiar);
    Lbl_Copiar->installEventFilter(this);

    Btn_CorrecaoAut = FCartao->NovoBotao(QStringLiteral("Btn_CorrecaoAut"), QStringLiteral("Correção Automática"));
    Btn_CorrecaoAut->hide();
    Btn_Fechar = FCartao->NovoBotao(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"));
    connect(Btn_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_CorrecaoAut, &QPushButton::clicked, this, [this] { Btn_CorrecaoAutClick(); });

    OnShow = [this](QObject *s) { FormShow(s); };
    TDialogoComum::InstalarTeclas(this, [this](quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(this, k, m); });
    TDialogoComum::AplicarEstilo(this);
}

Tf_ExceptionDashboard2::~Tf_ExceptionDashboard2() = default;

bool Tf_ExceptionDashboard2::eventFilter(QObject *o, QEvent *e)
{
    if (o == Lbl_Copiar && e->type() == QEvent::MouseButtonRelease) {
        Lbl_CopiarClick();
        return true;
    }
    return TModal::eventFilter(o, e);
}

void Tf_ExceptionDashboard2::SetException(const std::exception &E)
{
    FCartao->SetIcone(TIconesFonte::ExclamacaoCirculo, FCartao->CorIcone());
    const bool corrige = T_ExceptionCorrecaoAut::verificaCorrecaoAut(ExceptionMessage(E), FTipoException);
    Btn_CorrecaoAut->setVisible(corrige);
    const TApresentacaoErro a = TExceptionApresentacao::Dashboard(E);
    FCartao->SetIcone(a.Icone, a.CorIcone);
    Mostrar(a.Texto, a.Titulo, a.Subtitulo);
}

void Tf_ExceptionDashboard2::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    FCartao->SetIcone(TIconesFonte::ExclamacaoCirculo, TDialogoComum::CorDestaqueSistema());
    Mostrar(TExceptionApresentacao::PrepararTexto(pAviso), pTitulo, QString());
}

void Tf_ExceptionDashboard2::SetError(const QString &pAviso, const QString &pTitulo)
{
    FCartao->SetIcone(TIconesFonte::InfoCirculo, TExceptionApresentacao::Vermelho());
    Mostrar(TExceptionApresentacao::PrepararTexto(pAviso), pTitulo, QString());
}

void Tf_ExceptionDashboard2::Mostrar(const QString &pTexto, const QString &pTitulo, const QString &pSubTitulo)
{
    FCartao->Preencher(pTexto, pTitulo, pSubTitulo);
    Executar()(this);
}

void Tf_ExceptionDashboard2::FormShow(QObject *)
{
    TDialogoComum::CentralizarNoPrincipal(this);
    TCartaoDashboard::PintarBotao(Btn_Fechar, FCartao->CorIcone(), Qt::white);
    TCartaoDashboard::PintarBotao(Btn_CorrecaoAut, FCartao->CorIcone(), Qt::white);
    if (TDadosGerais::Instance()->SistemaTouch) {
        FCartao->Pnl_Bottom->setFixedHeight(60);
        Btn_Fechar->setFixedWidth(90);
        Btn_CorrecaoAut->setFixedWidth(150);
    }
    Btn_Fechar->setFocus();
}

void Tf_ExceptionDashboard2::FormKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == quint16('C') && (Shift & Qt::ControlModifier)) {
        Lbl_CopiarClick();
        Key = 0;
    } else if (Key == VK::Escape) {
        Key = 0;
        reject();
    }
}

void Tf_ExceptionDashboard2::Lbl_CopiarClick()
{
    QString texto = FCartao->Lbl_Titulo->text() + u'\r' + FCartao->Lbl_Mensagem->text();
    if (!FCartao->Lbl_SubTitulo->text().isEmpty())
        texto += u'\r' + FCartao->Lbl_SubTitulo->text();
    QApplication::clipboard()->setText(texto);
    Lbl_Copiar->setText(QStringLiteral("Copiado!"));
}

void Tf_ExceptionDashboard2::Btn_CorrecaoAutClick()
{
    T_ExceptionCorrecaoAut::executarPeloDialogo(FTipoException);
    accept();
}
