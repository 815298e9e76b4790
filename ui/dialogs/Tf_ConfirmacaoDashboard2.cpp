#include "ui/dialogs/Tf_ConfirmacaoDashboard2.h"

#include "core/types/TDadosGerais.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TCartaoDashboard.h"
#include "ui/dialogs/TDialogoComum.h"
#include "ui/dialogs/TExceptionApresentacao.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<Tf_ConfirmacaoDashboard2> gConfirmacao;
QPointer<Tf_TriConfirmacaoDashboard2> gTriConfirmacao;

template <class T>
void liberar(QPointer<T> &p)
{
    if (T *anterior = p.data()) {
        if (anterior->isVisible())
            anterior->deleteLater();
        else
            delete anterior;
    }
}

void pintarSecundario(QPushButton *b)
{
    TCartaoDashboard::PintarBotao(b, QApplication::palette().color(QPalette::Button),
                                  TDialogoComum::CorDoTema(TPF_Interface::CoresSistema().CorFont));
}

} // namespace

// ---- shared

std::function<int(QDialog *)> &TPerguntaDashboard::Executar()
{
    static std::function<int(QDialog *)> f = [](QDialog *d) { return d->exec(); };
    return f;
}

TPerguntaDashboard::TPerguntaDashboard(QSize pTamanho, char32_t pIcone) : TModalEscurecer(nullptr)
{
    FCartao = std::make_unique<TCartaoDashboard>(this, pTamanho);
    FCartao->SetIcone(pIcone, TDialogoComum::CorDestaqueSistema());
    TDialogoComum::InstalarTeclas(this, [this](quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(k, m); });
}

TPerguntaDashboard::~TPerguntaDashboard() = default;

QPushButton *TPerguntaDashboard::NovoBotao(const QString &pNome, const QString &pTexto)
{
    QPushButton *b = FCartao->NovoBotao(pNome, pTexto);
    FBotoes << b;
    return b;
}

void TPerguntaDashboard::FormKeyDown(quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == VK::Escape) {
        Key = 0;
        BotaoCancelar()->click();
        return;
    }
    if (Key == VK::Down || Key == VK::Right || Key == VK::Up || Key == VK::Left) {
        const int passo = (Key == VK::Down || Key == VK::Right) ? 1 : -1;
        const int atual = int(FBotoes.indexOf(qobject_cast<QPushButton *>(focusWidget())));
        const int n = int(FBotoes.size());
        FBotoes.at(((atual < 0 ? 0 : atual + passo) % n + n) % n)->setFocus();
        Key = 0;
    }
}

// ---- two buttons

Tf_ConfirmacaoDashboard2 *Tf_ConfirmacaoDashboard2::GetInstance()
{
    liberar(gConfirmacao);
    gConfirmacao = new Tf_ConfirmacaoDashboard2();
    return gConfirmacao;
}

Tf_ConfirmacaoDashboard2::Tf_ConfirmacaoDashboard2()
    : TPerguntaDashboard(QSize(630, 200), TIconesFonte::InterrogacaoCirculo)
{
    setObjectName(QStringLiteral("f_ConfirmacaoDashboard2"));
    Btn_Fechar = NovoBotao(QStringLiteral("Btn_Fechar"), QStringLiteral("Confirmar"));
    Btn_Cancelar = NovoBotao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"));
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    OnShow = [this](QObject *s) { FormShow(s); };
}

bool Tf_ConfirmacaoDashboard2::Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    FDefaultYes = pDefaultYes;
    FCartao->SetIcone(TIconesFonte::InterrogacaoCirculo, TDialogoComum::CorDestaqueSistema());
    FCartao->Preencher(TExceptionApresentacao::PrepararTexto(pConfirmacao), pTitulo, QString());
    return Executar()(this) == QDialog::Accepted;
}

void Tf_ConfirmacaoDashboard2::FormShow(QObject *)
{
    TDialogoComum::CentralizarNoPrincipal(this);
    TCartaoDashboard::PintarBotao(Btn_Fechar, FCartao->CorIcone(), Qt::white);
    pintarSecundario(Btn_Cancelar);
    if (TDadosGerais::Instance()->SistemaTouch)
        FCartao->AjustarTouch(90);
    (FDefaultYes ? Btn_Fechar : Btn_Cancelar)->setFocus();
}

// ---- three buttons

Tf_TriConfirmacaoDashboard2 *Tf_TriConfirmacaoDashboard2::GetInstance()
{
    liberar(gTriConfirmacao);
    gTriConfirmacao = new Tf_TriConfirmacaoDashboard2();
    return gTriConfirmacao;
}

Tf_TriConfirmacaoDashboard2::Tf_TriConfirmacaoDashboard2()
    : TPerguntaDashboard(QSize(584, 180), TIconesFonte::ExclamacaoCirculo)
{
    setObjectName(QStringLiteral("f_TriConfirmacaoDashboard2"));
    Btn_Repetir = NovoBotao(QStringLiteral("Btn_Repetir"), QStringLiteral("Repetir"));
    Btn_Ignorar = NovoBotao(QStringLiteral("Btn_Ignorar"), QStringLiteral("Ignorar"));
    Btn_Cancelar = NovoBotao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"));
    auto responder = [this](int r) {
        FResult = r;
        done(r);
    };
    connect(Btn_Repetir, &QPushButton::clicked, this, [responder] { responder(4); });
    connect(Btn_Ignorar, &QPushButton::clicked, this, [responder] { responder(5); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [responder] { responder(2); });
    OnShow = [this](QObject *s) { FormShow(s); };
}

int Tf_TriConfirmacaoDashboard2::Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes)
{
    FDefaultYes = pDefaultYes;
    FResult = 2;
    FCartao->SetIcone(TIconesFonte::ExclamacaoCirculo, TDialogoComum::CorDestaqueSistema());
    FCartao->Preencher(TExceptionApresentacao::PrepararTexto(pConfirmacao), pTitulo, QString());
    Executar()(this);
    return FResult;
}

void Tf_TriConfirmacaoDashboard2::FormShow(QObject *)
{
    TDialogoComum::CentralizarNoPrincipal(this);
    TCartaoDashboard::PintarBotao(Btn_Repetir, FCartao->CorIcone(), Qt::white);
    pintarSecundario(Btn_Ignorar);
    pintarSecundario(Btn_Cancelar);
    // The focus the user first sees: one button on from Repetir when Yes
    // is the default, else the row wrapped round from Cancelar.
    (FDefaultYes ? Btn_Ignorar : Btn_Repetir)->setFocus();
}
