#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"

#include "access/TPF_ControleUsuario.h"
#include "access/TPermissaoMapeada.h"
#include "access/TSysModulos.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/Exceptions.h"
#include "core/types/Interfaces.h"
#include "core/util/Crc32.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/TMenuTabela.h"
#include "ui/mainwindow/TVariaveisForm.h"
#include "ui/mainwindow/T_Navegador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

const QString kNaoDisponivel = QStringLiteral("Esta função ainda não está disponível nesta versão do sistema.");

// The national NF-e portal's service-availability page.
const QString kStatusServicoNfe = QStringLiteral("https://www.nfe.fazenda.gov.br/portal/disponibilidade.aspx?versao=2.00");

bool usaModelo55()
{
    TSysCfg *cfg = GSysCfg();
    return cfg && cfg->Geral() && cfg->Geral()->Fiscal()->NotaFiscalModelo55;
}

bool usaModelo65()
{
    TSysCfg *cfg = GSysCfg();
    return cfg && cfg->Geral() && cfg->Geral()->Fiscal()->NotaFiscalConsumidor65;
}

// The compiled modules by upper-cased name, as the access check compares
// them; built once, the list never changes. The first of a name wins.
const TSysModulo *moduloCompilado(const QString &pNome)
{
    static const QHash<QString, TSysModulo> indice = [] {
        QHash<QString, TSysModulo> h;
        for (const TSysModulo &m : GSysModulos())
            if (const QString nome = m.MODULO.toString().toUpper(); !h.contains(nome))
                h.insert(nome, m);
        return h;
    }();
    const auto it = indice.constFind(TPermissaoEspecial::GetPermissaoEspecial(pNome).toUpper());
    return it == indice.constEnd() ? nullptr : &*it;
}

bool codigoMenu()
{
    TSysCfg *cfg = GSysCfg();
    return cfg && cfg->Geral() && cfg->Geral()->CodigoMenuUtiliza;
}

} // namespace

const QString TOtr_MainController::SemPermissao = QStringLiteral("Você não tem permissão para acessar este formulario!");

std::function<bool()> TOtr_MainController::PermissaoAdministrador = [] {
    return TPF_ControleUsuario::PermissaoAdministrador();
};
std::function<QString()> TOtr_MainController::PastaAplicacao = [] { return QCoreApplication::applicationDirPath(); };
std::function<bool(const QString &, const QStringList &)> TOtr_MainController::IniciarProgramaParametros =
    [](const QString &pPrograma, const QStringList &pParametros) {
        return QProcess::startDetached(pPrograma, pParametros, QFileInfo(pPrograma).absolutePath());
    };
std::function<bool(const QString &)> TOtr_MainController::IniciarPrograma = [](const QString &pPrograma) {
    return IniciarProgramaParametros(pPrograma, {});
};
std::function<void(const QString &)> TOtr_MainController::AbrirDialogo;
std::function<QWidget *(const QString &, const QString &)> TOtr_MainController::FabricaTelaPendente;
std::function<void()> TOtr_MainController::StatusCadastro;
std::function<void(const QString &)> TOtr_MainController::LayoutDinamico;
std::function<void()> TOtr_MainController::TransfereLayoutDinamico;

TOtr_MainController *GMainController()
{
    static TOtr_MainController *controller = new TOtr_MainController();
    return controller;
}

TOtr_MainController::TOtr_MainController(QObject *AOwner) : TOtr_MainControllerGenerica(AOwner)
{
    // The base constructor cannot reach this override.
    PreencherPermissaoAdministrador();
}

void TOtr_MainController::PreencherPermissaoAdministrador()
{
    TOtr_MainControllerGenerica::PreencherPermissaoAdministrador();
    FPermissaoAdministrador = {
        QStringLiteral("Mn_CadCredenciadoraCartao"), QStringLiteral("Mn_CadClassFiscal"),
        QStringLiteral("Mn_CadBaseLegal"),           QStringLiteral("Mn_CadOperacoes"),
        QStringLiteral("Mn_CadCEST"),                QStringLiteral("Mn_CadObsST"),
        QStringLiteral("Mn_CadSysFCP"),              QStringLiteral("Mn_CadGruFiscProd"),
        QStringLiteral("Mn_CadUniFiscal"),           QStringLiteral("Mn_CadListNaciServ"),
        QStringLiteral("Mn_CfgTransfLayoutDinamico"), QStringLiteral("Mn_CadSituacaoTrib"),
    };
}

void TOtr_MainController::TratarAlertas()
{
    if (FMainForm)
        if (IDashboard *dashboard = FMainForm->getDashboard())
            dashboard->Atualizar();
    // The layout introduction of the dashboard theme comes with that window.
}

void TOtr_MainController::AbrirCentralAlertas()
{
    if (TOtr_GlobalAlert::isEnabled())
        TOtr_GlobalAlert::getInstance()->OpenCentral();
}

TFormClass TOtr_MainController::ClasseDaLinha(const QString &pClasse, const QString &pCaption)
{
    if (const TFormClass registrada = TRegistroForms::Classe(pClasse); !registrada.Vazia())
        return registrada;
    if (!FabricaTelaPendente)
        return TFormClass(pClasse);
    return TFormClass(pClasse, [pClasse, pCaption] { return FabricaTelaPendente(pClasse, pCaption); });
}

void TOtr_MainController::SetMenus(IMainFormMenus *pMain)
{
    for (const TLinhaMenu &linha : TabelaMenu()) {
        const QString nome = QString::fromLatin1(linha.Nome);
        if (!linha.TemTela()) {
            pMain->CriarMenu(linha.CaminhoLista(), nome, true);
            continue;
        }
        const QString classe = QString::fromLatin1(linha.Classe);
        pMain->CriarMenu(linha.CaminhoLista(), TVariaveisForm::Variavel(classe),
                         ClasseDaLinha(classe, linha.Caption()), nome, true);
    }
}

QString TOtr_MainController::NomeModuloMenu(const QString &pMenu, const TFormClass &pFormClass)
{
    if (pMenu == u"Mn_ControleEntrega" || pMenu == u"Mn_ControleEntregaProcesso")
        return QStringLiteral("FuncControleEntrega");
    if (pMenu == u"Mn_GradeProduto")
        return QStringLiteral("TfCad_ProdutoGrade");
    return pFormClass.ClassName();
}

void TOtr_MainController::RegistrarMenu(QObject *pMenu, QPointer<QWidget> &pFormVariavel,
                                        const TFormClass &pFormClass, bool &pHabilitado, QString &pCaption)
{
    const QString modulo = NomeModuloMenu(pMenu->objectName(), pFormClass);
    // A class outside the compiled modules stays enabled: its screen refuses on opening.
    if (const TSysModulo *m = moduloCompilado(modulo); m && PermissaoTipo(*m) == TSysPermicao::SysPerc_Nao)
        pHabilitado = false;
    if (codigoMenu())
        pCaption += QStringLiteral(" (") + Crc32CodigoModulo(modulo) + u')';
    FRecMenu.insert(pMenu, TMenuRec{pFormClass, pMenu, &pFormVariavel});
}

void TOtr_MainController::OpenAjuda()
{
    TPF_Mensagem::Aviso(kNaoDisponivel);
}

void TOtr_MainController::OpenSuporte()
{
    QString site = qEnvironmentVariable("KELVOR_SITE_URL").trimmed();
    if (site.isEmpty())
        site = QStringLiteral("https://www.kelvor.com.br");
    while (site.endsWith(u'/'))
        site.chop(1);
    T_Navegador::SetBrowserForm(QStringLiteral("Suporte Técnico"), site + QStringLiteral("/chat/"));
}

void TOtr_MainController::ClickMenu(QObject *Sender)
{
    if (!Sender)
        return;
    const QString nome = Sender->objectName();
    if (nome == u"Mn_ConfigAmbiente") {
        if (AbrirDialogo)
            AbrirDialogo(QStringLiteral("TfCfg_Ambiente"));
        return;
    }
    if (nome == u"Mn_AjudaManual") {
        OpenAjuda();
        return;
    }
    if (nome == u"Mn_AjudaSuporteTecnico") {
        OpenSuporte();
        return;
    }
    if (nome == u"Mn_FisInutilizacao" && !usaModelo55())
        throw TExceptionValidacao(SemPermissao);
    if (nome == u"Mn_VenQuillon") {
        // Beside this program, wherever it was started from.
        const QString programa = QDir(PastaAplicacao()).filePath(QStringLiteral("Quillon.exe"));
        if (!QFileInfo::exists(programa) || !IniciarPrograma(programa))
            TPF_Mensagem::Aviso(QStringLiteral("O Quillon não foi encontrado!"));
    }
    if (nome == u"Mn_FisEnvioContingencia" && !usaModelo55() && !usaModelo65())
        throw TExceptionValidacao(SemPermissao);
    if (nome == u"Mn_FisStatusServSemCertificado")
        T_Navegador::SetBrowserForm(QStringLiteral("Status do Serviço - Nfe"), kStatusServicoNfe);
    if (nome == u"Mn_RelCadStatusCadastro") {
        if (StatusCadastro)
            StatusCadastro();
        else
            TPF_Mensagem::Aviso(kNaoDisponivel);
    }
    if (nome == u"Mn_ImpGraficoNovo" || nome == u"Mn_ImpGraficoEditar" || nome == u"Mn_ImpCozGraficoNovo" ||
        nome == u"Mn_ImpCozGraficoEditar") {
        if (LayoutDinamico)
            LayoutDinamico(nome);
        else
            TPF_Mensagem::Aviso(kNaoDisponivel);
    }
    if (nome == u"Mn_CfgTransfLayoutDinamico") {
        if (!PermissaoAdministrador())
            throw TExceptionValidacao(SemPermissao);
        if (TransfereLayoutDinamico)
            TransfereLayoutDinamico();
        else
            TPF_Mensagem::Aviso(kNaoDisponivel);
    }

    const auto it = FRecMenu.constFind(Sender);
    if (it == FRecMenu.constEnd())
        return;
    if (FPermissaoAdministrador.contains(nome) && !PermissaoAdministrador())
        throw TExceptionValidacao(SemPermissao);
    TPF_Interface::ShowForm(*it->FormVariavel, it->FormClass);
}

namespace {

QString programaKelvorUtil()
{
    return QDir::cleanPath(QDir(TOtr_MainController::PastaAplicacao()).filePath(QStringLiteral("../KelvorUtil.exe")));
}

} // namespace

bool TOtr_MainController::verificaKelvorUtil() const
{
    return QFileInfo::exists(programaKelvorUtil());
}

void TOtr_MainController::showKelvorUtil(int pTag)
{
    if (!verificaKelvorUtil())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Não foi possivel executar!.Pois o sistema Kelvor Util não está instalado no seu Computador"));
    static const QStringList modos = {QStringLiteral("BACKUP"), QStringLiteral("RESTAURE"), QStringLiteral("UPLOAD")};
    if (pTag < 0 || pTag >= modos.size())
        return;
    IniciarProgramaParametros(programaKelvorUtil(), {modos.at(pTag)});
}
