#include "ui/mainwindow/TOtr_MainControllerGenerica.h"

#include "access/TPF_ControleUsuario.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TCIDados.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/Interfaces.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "ui/IMainForm.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/TOtr_LinksUteis.h"
#include "ui/mainwindow/TReplicacao.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/TOtr_JanelasMain.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/TfspTaskbarTabMgr.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

std::function<bool()> TOtr_MainControllerGenerica::TemFormPrincipal = [] {
    return TPF_Interface::FormPrincipal() != nullptr;
};
std::function<void(const std::exception &)> TOtr_MainControllerGenerica::MostrarExcecao =
    [](const std::exception &e) { TPF_Interface::ExceptionShow(nullptr, e); };
std::function<bool()> TOtr_MainControllerGenerica::LoginAutomatico;
std::function<TSysPermicao(const TSysModulo &)> TOtr_MainControllerGenerica::PermissaoModuloTipo =
    [](const TSysModulo &pModulo) { return TPF_ControleUsuario::PermissaoTipo(pModulo); };
std::function<void()> TOtr_MainControllerGenerica::LimparLoginAutomatico;
std::function<void()> TOtr_MainControllerGenerica::AoConcluirInicializacao;

TOtr_MainControllerGenerica::TOtr_MainControllerGenerica(QObject *AOwner) : QObject(AOwner)
{
    PreencherPermissaoAdministrador();
}

TOtr_MainControllerGenerica::~TOtr_MainControllerGenerica() = default;

QString TOtr_MainControllerGenerica::SecaoPesquisa()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void TOtr_MainControllerGenerica::Inicializar(IMainFormMenus *pMain)
{
    FMainForm = pMain;
    // The taskbar tabs belong to the main window; the tab popup comes with its own area.
    delete FActTaskBar;
    FActTaskBar = TOtr_JanelasMain::CriarTaskbar(pMain);
    delete FTimerInicializacao;
    FTimerInicializacao = new QTimer(this);
    FTimerInicializacao->setInterval(300);
    FTimerInicializacao->setProperty("Tag", 0);
    connect(FTimerInicializacao, &QTimer::timeout, this, [this] { InicializaAfterShow(); });
    FTimerInicializacao->start();
}

void TOtr_MainControllerGenerica::InicializaAfterShow()
{
    if (FTimerInicializacao) {
        if (FTimerInicializacao->property("Tag").toInt() == 1)
            return;
        FTimerInicializacao->setProperty("Tag", 1);
        if (!TemFormPrincipal()) {
            FTimerInicializacao->setProperty("Tag", 0);
            return;
        }
        FTimerInicializacao->stop();
    }
    // A failing step is shown, and the work still counts as done: the window
    // must not stay half started (no alerts, no moving) for the session.
    try {
        TratarAlertas();
        CarregarConfiguracoes();
    } catch (const std::exception &e) {
        MostrarExcecao(e);
    }
    FIniciado = true;
    if (LoginAutomatico && LoginAutomatico()) {
        TPF_Mensagem::Toast(QStringLiteral("Login automático realizado. Bem-vindo, %1!")
                                .arg(TDadosGerais::Instance()->UsuarioAtual()->Nome),
                            0);
        if (LimparLoginAutomatico)
            LimparLoginAutomatico();
    }
    if (AoConcluirInicializacao) {
        try {
            AoConcluirInicializacao();
        } catch (const std::exception &e) {
            MostrarExcecao(e);
        }
    }
}

void TOtr_MainControllerGenerica::showLinkUteis(int pTag)
{
    TOtr_LinksUteis::Abrir(pTag);
}

void TOtr_MainControllerGenerica::clickShowStatusReplicacao()
{
    if (!TReplicacao::Replica())
        throw Exception(QStringLiteral("Não foram encontradas as tabelas de replicação na base conectada."));
    TSysCfg *cfg = GSysCfg();
    const int empresa = cfg && cfg->Geral() ? cfg->Geral()->CIEmpresaID : 0;
    if (empresa == 9999 || empresa == 12345 || empresa == 54321)
        throw TExceptionValidacao(QStringLiteral("Base de Teste!\rNão é possível consultar o status da replicação "
                                                 "para o cliente Demonstração.\rPor favor, entre em contato com a "
                                                 "Kelvor Sistemas."));
    QString base = qEnvironmentVariable("KELVOR_REPLICACAO_URL").trimmed();
    if (base.isEmpty())
        base = QStringLiteral("https://replicacao.kelvor.com.br");
    while (base.endsWith(u'/'))
        base.chop(1);
    T_Navegador::SetBrowserForm(QStringLiteral("Status da Replicação"),
                                base + QStringLiteral("/index.php?class=replicacao%5Ccliente%5Ccns%5CconsultaReplicacao"
                                                      "Cliente&method=onShow&CI=") +
                                    QString::number(empresa));
}

void TOtr_MainControllerGenerica::CarregarConfiguracoes()
{
    if (FalhaPastaGravavel(PathSistema()).isEmpty())
        TOtr_Consulta::CriaPesquisaIni();
    if (auto *principal = dynamic_cast<IMainForm *>(FMainForm))
        principal->CriarMenuRelatorioDinamico();
    FEventos.clear();
    if (FMainForm)
        FMainForm->SetMenuItens();
    FEventosRegistrados = true;
    OrdernarLista();
    AbrirPaginaInicial();
    TOtr_GlobalSearchMenu::getInstance()->SetMenuItens();
}

void TOtr_MainControllerGenerica::ShowSearchMenu()
{
    TOtr_GlobalSearchMenu::getInstance()->OpenCentral(QString());
}

void TOtr_MainControllerGenerica::AbrirPaginaInicial()
{
    if (QCoreApplication::applicationName().compare(QStringLiteral("KelvorUtil"), Qt::CaseInsensitive) == 0 ||
        TPF_Interface::CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        return;
    const QString inicial = qEnvironmentVariable("KELVOR_PAGINA_INICIAL_URL").trimmed();
    if (inicial.isEmpty())
        return;
    TCIDados *ci = TBaseDadosPadrao::BD()->DadosCI();
    const QString texto = ci ? ci->GetCI() : QString();
    bool numero = false;
    const int empresa = (texto.mid(20, 4) + texto.left(4)).toInt(&numero);
    if (texto.size() < 24 || !numero)
        return;
    QUrl url(inicial);
    url.setPath(url.path().section(u'/', 0, -2) + QStringLiteral("/redirect/"));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("dir"), QStringLiteral("Inicial"));
    consulta.addQueryItem(QStringLiteral("obj"), SecaoPesquisa().chopped(qMin(4, SecaoPesquisa().size())));
    consulta.addQueryItem(QStringLiteral("idempresa"), QString::number(empresa));
    url.setQuery(consulta);
    T_Navegador::SetBrowserForm(QStringLiteral("Kelvor Sistemas"), url.toString());
}

std::function<void(QObject *)> TOtr_MainControllerGenerica::RegistrarEvento(QObject *pMenu,
                                                                          std::function<void(QObject *)> pEvento,
                                                                          const TIniFile &pIni)
{
    const QString nome = pMenu->objectName();
    bool ok = false;
    const int acessos = pIni.ReadString(SecaoPesquisa(), nome, QStringLiteral("0")).trimmed().toInt(&ok);
    FEventos.append(TEventos{std::move(pEvento), pMenu, nome, ok ? acessos : 0});
    return [this](QObject *s) { ShowClickGenerico(s); };
}

void TOtr_MainControllerGenerica::ReRegistrarMenus()
{
    if (!FEventosRegistrados || !FMainForm)
        return;
    QHash<QString, int> contagens;
    for (const TEventos &e : std::as_const(FEventos))
        contagens.insert(e.FNome, e.FAcessos);
    FEventos.clear();
    FMainForm->SetMenuItens();
    for (TEventos &e : FEventos)
        e.FAcessos = contagens.value(e.FNome, e.FAcessos);
    OrdernarLista();
    // The search lists the new entries, not the ones that went.
    TOtr_GlobalSearchMenu::getInstance()->SetMenuItens();
}

void TOtr_MainControllerGenerica::ShowClickGenerico(QObject *Sender)
{
    if (!Sender)
        return;
    const auto it = std::find_if(FEventos.begin(), FEventos.end(),
                                 [Sender](const TEventos &e) { return e.FMenu == Sender && e.FEvento; });
    if (it == FEventos.end())
        return;
    const qsizetype indice = it - FEventos.begin();
    const std::function<void(QObject *)> evento = it->FEvento;
    // Only a handler that returned counts: a refused screen leaves it unchanged.
    evento(Sender);
    if (indice >= FEventos.size() || FEventos[indice].FMenu != Sender)
        return;
    TEventos &entrada = FEventos[indice];
    ++entrada.FAcessos;
    TOtr_Consulta::SetIniStr(SecaoPesquisa(), Sender->objectName(), QString::number(entrada.FAcessos));
}

void TOtr_MainControllerGenerica::ShowClickBarraDinamica(QObject *Sender)
{
    if (!Sender)
        return;
    bool ok = false;
    const int indice = Sender->property("Tag").toInt(&ok);
    if (!ok || indice < 0 || indice >= FEventos.size())
        return;
    ShowClickGenerico(FEventos[indice].FMenu);
}

void TOtr_MainControllerGenerica::OrdernarLista()
{
    std::stable_sort(FEventos.begin(), FEventos.end(),
                     [](const TEventos &a, const TEventos &b) { return a.FAcessos > b.FAcessos; });
    if (FMainForm)
        FMainForm->PreencheTelasMaisAcessadas();
}

TSysPermicao TOtr_MainControllerGenerica::PermissaoTipo(const TSysModulo &pModulo) const
{
    return PermissaoModuloTipo(pModulo);
}

void TOtr_MainControllerGenerica::clickFechar(QObject *)
{
    TOtr_JanelasMain::Fechar(dynamic_cast<IMainForm *>(FMainForm), FActTaskBar);
}

void TOtr_MainControllerGenerica::clickLogout(QObject *)
{
    TOtr_JanelasMain::Logout(dynamic_cast<IMainForm *>(FMainForm), FActTaskBar);
}

void TOtr_MainControllerGenerica::clickMinimize(QObject *)
{
    TOtr_JanelasMain::Minimizar();
}
