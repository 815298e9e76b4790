#include "app/Automacao.h"

#include "access/forms/TfLoginBase.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/TVariaveisForm.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/forms/TMain.h"
#include "ui/mainwindow/forms/TMainDashboard.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include "core/types/Exceptions.h"

#include <cstdio>

namespace {

bool gAtiva = false;

TfLoginBase *formLogin()
{
    return dynamic_cast<TfLoginBase *>(QApplication::activeModalWidget());
}

// Runs the command once the login form is up.
void quandoLogin(std::function<void(TfLoginBase *)> acao)
{
    if (TfLoginBase *form = formLogin()) {
        acao(form);
        return;
    }
    QTimer::singleShot(50, qApp, [acao] { quandoLogin(acao); });
}

// Opens a registered screen through the main window, as its menu entry does.
void abrirTela(const QString &classe)
{
    if (!TRegistroForms::Registrada(classe)) {
        Automacao::Informar(QStringLiteral("TELA DESCONHECIDA ") + classe);
        return;
    }
    // The screen's own variable, the one its menu entry opens too.
    QPointer<QWidget> &tela = TVariaveisForm::Variavel(classe);
    TPF_Interface::ShowForm(tela, TRegistroForms::Classe(classe));
    Automacao::Informar(QStringLiteral("TELA ") + (tela ? tela->windowTitle() : QString()));
}

// Clicks an entry of the main window's menu, as a user does (through its use
// counter), and reports the screen it opened.
// The dashboard window's entries go by name or by their captions joined with
// ">"; an entry with children opens its panels instead.
void clicarMenuDashboard(TMainDashboard *pPrincipal, const QString &nome)
{
    T_MenuDinamicoItem *item = pPrincipal->ItemPorNome(nome);
    if (!item)
        item = pPrincipal->ItemPorCaminho(nome.split(u'>'));
    if (!item) {
        Automacao::Informar(QStringLiteral("MENU DESCONHECIDO ") + nome);
        return;
    }
    if (!item->Filhos().isEmpty()) {
        item->AbrirCadeia();
        Automacao::Informar(QStringLiteral("MENU ABERTO ") + item->Caption());
        return;
    }
    if (!item->Enabled()) {
        Automacao::Informar(QStringLiteral("MENU DESABILITADO ") + nome);
        return;
    }
    item->ItemClick();
    const auto rec = pPrincipal->getRecMenu()->constFind(item);
    if (rec == pPrincipal->getRecMenu()->constEnd())
        return;
    QWidget *tela = rec->FormVariavel ? rec->FormVariavel->data() : nullptr;
    Automacao::Informar(QStringLiteral("TELA ") + (tela ? tela->windowTitle() : QString()));
}

void clicarMenu(const QString &nome)
{
    if (auto *dashboard = dynamic_cast<TMainDashboard *>(TPF_Interface::FormPrincipal())) {
        clicarMenuDashboard(dashboard, nome);
        return;
    }
    auto *principal = dynamic_cast<TMain *>(TPF_Interface::FormPrincipal());
    QAction *acao = principal ? principal->getMainMenu()->findChild<QAction *>(nome) : nullptr;
    if (!acao) {
        Automacao::Informar(QStringLiteral("MENU DESCONHECIDO ") + nome);
        return;
    }
    if (!acao->isEnabled()) {
        Automacao::Informar(QStringLiteral("MENU DESABILITADO ") + nome);
        return;
    }
    acao->trigger();
    const auto rec = principal->getRecMenu()->constFind(acao);
    if (rec == principal->getRecMenu()->constEnd())
        return;
    QWidget *tela = rec->FormVariavel ? rec->FormVariavel->data() : nullptr;
    Automacao::Informar(QStringLiteral("TELA ") + (tela ? tela->windowTitle() : QString()));
}

// Saves a picture of the window a person would be looking at: the modal
// dialog on top, else the active window, else the visible main window.
void salvarImagem(const QString &arquivo)
{
    QWidget *janela = QApplication::activeModalWidget();
    if (!janela)
        janela = QApplication::activeWindow();
    if (!janela)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow *>(w) && w->isVisible())
                janela = w;
    const bool salva = janela && janela->grab().save(arquivo);
    Automacao::Informar((salva ? QStringLiteral("IMAGEM ") : QStringLiteral("IMAGEM FALHOU ")) + arquivo);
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
        quandoLogin([usuario, senha](TfLoginBase *form) {
            if (form->ModoCodigo())
                form->LoginChangeClick();
            // Typed as a user would: the fields upper-case it.
            form->Controle<QLineEdit>("Ed_Nome")->setText(usuario.toUpper());
            form->Controle<QLineEdit>("Ed_Senha")->setText(senha.toUpper());
            form->Controle<QAbstractButton>("Btn_Confirmar")->click();
        });
    } else if (comando == QStringLiteral("codigo") && partes.size() >= 2) {
        const QString codigo = partes.mid(1).join(u' ');
        quandoLogin([codigo](TfLoginBase *form) {
            if (!form->ModoCodigo())
                form->LoginChangeClick();
            form->Controle<QLineEdit>("Ed_Codigo")->setText(codigo.toUpper());
            form->Controle<QAbstractButton>("Btn_Confirmar")->click();
        });
    } else if (comando == QStringLiteral("cancelar")) {
        quandoLogin([](TfLoginBase *form) { form->Btn_CancelarClick(); });
    } else if (comando == QStringLiteral("lembrar")) {
        // Turns "Lembrar Senha" on for the next login command.
        quandoLogin([](TfLoginBase *form) { form->LabelCheckMarcar(true); });
    } else if (comando == QStringLiteral("abrir") && partes.size() >= 2) {
        abrirTela(partes.value(1));
    } else if (comando == QStringLiteral("menu") && partes.size() >= 2) {
        clicarMenu(partes.mid(1).join(u' '));
    } else if (comando == QStringLiteral("pesquisa")) {
        // The screen search, as its edit opens it; with a text, its results.
        TOtr_GlobalSearchMenu::getInstance()->OpenCentral(partes.mid(1).join(u' '));
        Automacao::Informar(QStringLiteral("PESQUISA ") + partes.mid(1).join(u' '));
    } else if (comando == QStringLiteral("imagem") && partes.size() >= 2) {
        salvarImagem(partes.mid(1).join(u' '));
    } else if (comando == QStringLiteral("fechar")) {
        // Closing a window may free other top-level windows (its screens' popups).
        QList<QPointer<QWidget>> janelas;
        for (QWidget *w : QApplication::topLevelWidgets())
            janelas << w;
        for (const QPointer<QWidget> &w : std::as_const(janelas))
            if (w && qobject_cast<QMainWindow *>(w.data()) && w->isVisible())
                w->close();
    }
}

void mensagem(const QString &texto)
{
    Automacao::Informar(QStringLiteral("MENSAGEM ") + QString(texto).replace(u'\n', u' ').replace(u'\r', u' '));
}

// Every dialog reports its text instead of waiting for a person, and gives
// the answer of its default button.
void responderDialogos()
{
    TDialogosMensagem &d = TDialogosMensagem::Atuais();
    d.MessageBox = [](const QString &texto, const QString &, int flags) {
        mensagem(texto);
        return TDialogosMensagem::RespostaPadrao(flags);
    };
    d.Aviso = [](const QString &texto, const QString &) { mensagem(texto); };
    d.AvisoEmbutido = [](QWidget *, const QString &texto) { mensagem(texto); };
    d.Excecao = [](QObject *, const std::exception &e) { mensagem(ExceptionMessage(e)); };
    d.AvisoForm = [](const QString &, const QString &texto, int) { mensagem(texto); };
    d.Toast = [](const QString &texto, int) { mensagem(texto); };
    d.AvisoDashboard = d.Aviso;
    d.ConfirmacaoDashboard = [](const QString &texto, const QString &, bool padraoSim) {
        mensagem(texto);
        return padraoSim;
    };
    d.ErroDashboard = d.Aviso;
    d.TriConfirmacaoDashboard = [](const QString &texto, const QString &, bool padraoSim) {
        mensagem(texto);
        return padraoSim ? TDialogosMensagem::IDRETRY : TDialogosMensagem::IDCANCEL;
    };
    d.ExcecaoDashboard = d.Excecao;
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
    responderDialogos();
    QThread *leitor = QThread::create([] {
        QTextStream in(stdin);
        QString linha;
        while (in.readLineInto(&linha))
            QMetaObject::invokeMethod(qApp, [linha] { executar(linha.trimmed()); }, Qt::QueuedConnection);
    });
    leitor->start();
}
