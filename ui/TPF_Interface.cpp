#include "ui/TPF_Interface.h"

#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Mensagem.h"

#include "core/data/TAbsDataBase.h"
#include "core/shell/ServicosProvisorios.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Sistema.h"
#include "platform/dataset/DataSetExceptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace {

// Touched on the main thread only: true while an error dialog is open.
bool gMostrandoExcecao = false;
QMutex gLogMutex;
QMutex gHooksMutex;
std::function<QDateTime()> gRelogio;
std::function<int()> gVersaoMaior;
QMutex gFontesMutex;
QList<int> gFontesInstaladas;

bool naThreadPrincipal()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QDateTime agora()
{
    QMutexLocker lock(&gHooksMutex);
    return gRelogio ? gRelogio() : QDateTime::currentDateTime();
}

int versaoMaior()
{
    std::function<int()> versao;
    {
        QMutexLocker lock(&gHooksMutex);
        versao = gVersaoMaior;
    }
    return versao ? versao() : TPF_Versao::GetCurrentVersion().MajorVersion;
}

// Every line of the log ends with CR LF, also inside a message.
QString linhasCRLF(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return texto;
}

void relatar(const std::exception &E, const QString &pClassName)
{
    if (TAbsDataBase::AplicacaoTerminando())
        return;
    if (versaoMaior() == 2099)
        return;
    if (IsUserMessageException(E))
        return;
    TSentryReporter::SendErrorReport(E, pClassName);
}

} // namespace

TCoresSistema &TPF_Interface::CoresSistema()
{
    return GCoresSistema();
}

void TPF_Interface::SetRelogio(std::function<QDateTime()> pRelogio)
{
    QMutexLocker lock(&gHooksMutex);
    gRelogio = std::move(pRelogio);
}

void TPF_Interface::SetVersaoMaior(std::function<int()> pVersaoMaior)
{
    QMutexLocker lock(&gHooksMutex);
    gVersaoMaior = std::move(pVersaoMaior);
}

void TPF_Interface::ExecutaProtegido(QObject *Sender, const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &e) {
        ExceptionShow(Sender, e);
    }
}

void TPF_Interface::ExceptionShow(QObject *Sender, const std::exception &E)
{
    try {
        if (gMostrandoExcecao) {
            // Another error is on screen: this one gets no dialog, but must
            // not vanish either.
            SendException(E, QString());
            if (!IsValidationException(E))
                ExceptionSave(Sender, E);
            return;
        }
    } catch (...) {
        return;
    }

    gMostrandoExcecao = true;
    struct Limpar
    {
        ~Limpar() { gMostrandoExcecao = false; }
    } limpar;

    bool tratada = false;
    try {
        SendException(E, QString());
        if (TPF_Mensagem::LayoutDashboard() && !TPF_Mensagem::LayoutTouchNew()) {
            TPF_MensagemDashboard2::ExceptionShow(Sender, E);
        } else if (TPF_Mensagem::LayoutTouchNew()) {
            TPF_MensagemTouch::ExceptionShowNew(Sender, E);
        } else {
            TDialogosMensagem::Atuais().Excecao(Sender, E);
            if (!IsValidationException(E))
                ExceptionSave(Sender, E);
        }
        tratada = true;
    } catch (const std::exception &falha) {
        // The dialog failed: keep both in the log; the handler itself never raises.
        if (!tratada && !IsValidationException(E))
            ExceptionSave(Sender, E);
        ExceptionSave(Sender, falha);
    } catch (...) {
        if (!tratada && !IsValidationException(E))
            ExceptionSave(Sender, E);
    }
}

QString TPF_Interface::EntradaLog(const QString &pJanela, const QDateTime &pMomento, const QString &pIP,
                                  const QString &pClasse, const QString &pMensagem)
{
    QString momento = pMomento.toString(QStringLiteral("dd/MM/yyyy"));
    if (pMomento.time() != QTime(0, 0))
        momento += pMomento.toString(QStringLiteral(" HH:mm:ss"));
    const QString crlf = QStringLiteral("\r\n");
    return linhasCRLF(pJanela) + crlf + QStringLiteral("Data/Hora: ") + momento + QStringLiteral(" - ") + pIP + crlf
           + pClasse + crlf + linhasCRLF(pMensagem) + crlf + QString(60, u'-') + crlf;
}

bool TPF_Interface::AnexarLog(const QString &pTexto)
{
    const QByteArray bytes = TPF_Criptografia::ParaAnsi(pTexto);
    QMutexLocker lock(&gLogMutex);
    const QString arquivo = ArquivoLogExcecao();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool escrito = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    return escrito;
}

QString TPF_Interface::JanelaAtual()
{
    const QString indisponivel = QStringLiteral("Janela Indisponível");
    if (!naThreadPrincipal() || !FormPrincipal())
        return indisponivel;
    QWidget *ativa = QApplication::activeModalWidget();
    if (!ativa)
        ativa = QApplication::activeWindow();
    return ativa ? ativa->windowTitle().toUpper() : indisponivel;
}

void TPF_Interface::ExceptionSave(QObject *Sender, const std::exception &E)
{
    Q_UNUSED(Sender);
    if (dynamic_cast<const EAbort *>(&E))
        return;
    try {
        AnexarLog(EntradaLog(JanelaAtual(), agora(), TPF_Sistema::GetIP(), ExceptionClassName(E), ExceptionMessage(E)));
    } catch (...) {
        // The log is a help, never a reason for a second failure.
    }
}

void TPF_Interface::SendException(const std::exception &E, const QString &pClassName)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || naThreadPrincipal()) {
        relatar(E, pClassName);
        return;
    }
    // A closing application runs no more events: a worker would wait forever.
    if (TAbsDataBase::AplicacaoTerminando())
        return;
    QMetaObject::invokeMethod(app, [&E, &pClassName] { relatar(E, pClassName); }, Qt::BlockingQueuedConnection);
}

QStringList TPF_Interface::FontesIcones()
{
    return {QStringLiteral("Font Awesome 5 Brands-Regular-400.otf"), QStringLiteral("Font Awesome 5 Pro-Light-300.otf"),
            QStringLiteral("Font Awesome 5 Pro-Regular-400.otf"), QStringLiteral("Font Awesome 5 Pro-Solid-900.otf")};
}

void TPF_Interface::InstalarFontes()
{
    QMutexLocker lock(&gFontesMutex);
    QDir().mkpath(PathSistema());
    for (const QString &font : FontesIcones()) {
        const QString target = PathSistema() + font;
        const QString beside = QCoreApplication::applicationDirPath() + u'/' + font;
        if (!QFile::exists(target) && QFile::exists(beside))
            QFile::copy(beside, target);
        if (QFile::exists(target)) {
            const int id = QFontDatabase::addApplicationFont(target);
            if (id >= 0)
                gFontesInstaladas << id;
        }
    }
}

void TPF_Interface::RemoverFontes()
{
    QMutexLocker lock(&gFontesMutex);
    for (int id : std::as_const(gFontesInstaladas))
        QFontDatabase::removeApplicationFont(id);
    gFontesInstaladas.clear();
}
