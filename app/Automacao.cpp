#include "app/Automacao.h"

#include "access/forms/TfLogin.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

bool gAtiva = false;

TfLogin *formLogin()
{
    return dynamic_cast<TfLogin *>(QApplication::activeModalWidget());
}

// Runs the command once the login form is up.
void quandoLogin(std::function<void(TfLogin *)> acao)
{
    if (TfLogin *form = formLogin()) {
        acao(form);
        return;
    }
    QTimer::singleShot(50, qApp, [acao] { quandoLogin(acao); });
}

void executar(const QString &linha)
{
    const QStringList partes = linha.split(u' ', Qt::SkipEmptyParts);
    if (partes.isEmpty())
        return;
    const QString comando = partes.first().toLower();
    if (comando == QStringLiteral("login") && partes.size() >= 2) {
        const QString usuario = partes.value(1);
        const QString senha = partes.mid(2).join(u' ');
        quandoLogin([usuario, senha](TfLogin *form) {
            form->edUsuario()->setText(usuario);
            form->edSenha()->setText(senha);
            form->btnEntrar()->click();
        });
    } else if (comando == QStringLiteral("cancelar")) {
        quandoLogin([](TfLogin *form) { form->btnCancelar()->click(); });
    } else if (comando == QStringLiteral("fechar")) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow *>(w) && w->isVisible())
                w->close();
    }
}

} // namespace

bool Automacao::Ativa()
{
    return gAtiva;
}

void Automacao::Informar(const QString &pLinha)
{
    if (!gAtiva)
        return;
    std::fputs((pLinha + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void Automacao::Iniciar()
{
    gAtiva = true;
    // Messages are reported instead of waiting in a box nobody can close.
    TPF_Interface::ExibirMensagem = [](QWidget *, const QString &, const QString &mensagem, bool) {
        Informar(QStringLiteral("MENSAGEM ") + QString(mensagem).replace(u'\n', u' '));
    };
    QThread *leitor = QThread::create([] {
        QTextStream in(stdin);
        QString linha;
        while (in.readLineInto(&linha))
            QMetaObject::invokeMethod(qApp, [linha] { executar(linha.trimmed()); }, Qt::QueuedConnection);
    });
    leitor->start();
}
