#include "core/util/TPF_Geral.h"

#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "core/types/TPF_Versao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <atomic>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> gManipulandoCampos{false};
QMutex gTelaMutex;
std::function<QSize()> gProvedorTela;
std::function<bool(QObject *)> gTrazerParaFrente;

// The program a process runs: its executable's file name, else the first
// word of its command line, else its short name.
QString processExecutableName(const QString &pidDir)
{
    const QString exe = QFile::symLinkTarget(pidDir + QStringLiteral("/exe"));
    if (!exe.isEmpty())
        return QFileInfo(exe.endsWith(QStringLiteral(" (deleted)")) ? exe.chopped(10) : exe).fileName();
    QFile cmdline(pidDir + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray first = cmdline.readAll().split('\0').value(0);
        if (!first.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(first)).fileName();
    }
    QFile comm(pidDir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QString();
}

QString userName(uid_t uid)
{
    struct passwd pwd;
    struct passwd *result = nullptr;
    char buffer[4096];
    if (getpwuid_r(uid, &pwd, buffer, sizeof buffer, &result) == 0 && result)
        return QString::fromLocal8Bit(result->pw_name).trimmed();
    return QString();
}

// Calls back for every process whose executable matches; false when the
// process table cannot be read.
template <typename F>
bool scanProcesses(const QString &name, F &&onMatch)
{
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return false;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        const QString dir = QStringLiteral("/proc/") + entry;
        if (processExecutableName(dir) == name)
            onMatch(pid, dir);
    }
    return true;
}

} // namespace

bool TPF_Geral::ExecutarEsperar(const QString &pComando, qint16 pWindowState, const QString &pDiretorioPadrao)
{
    Q_UNUSED(pWindowState);
    QStringList args = QProcess::splitCommand(pComando);
    if (args.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Erro ao tentar executar um programa externo!"));
    const QString program = args.takeFirst();
    QProcess process;
    if (!pDiretorioPadrao.isEmpty())
        process.setWorkingDirectory(pDiretorioPadrao);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, args);
    if (!process.waitForStarted(-1))
        throw TExceptionErroInterno(QStringLiteral("Erro ao tentar executar um programa externo!"));
    process.waitForFinished(-1);
    return true;
}

int TPF_Geral::findProcess(const QString &pProcessName)
{
    int found = 0;
    const bool ok = scanProcesses(pProcessName, [&](int pid, const QString &) {
        if (found == 0)
            found = pid;
    });
    return ok ? found : -1;
}

int TPF_Geral::countProcess(const QString &pProcessName)
{
    int count = 0;
    const bool ok = scanProcesses(pProcessName, [&](int, const QString &) { ++count; });
    return ok ? count : -1;
}

int TPF_Geral::CountProcessForCurrentUser(const QString &pProcessName)
{
    const QString me = userName(geteuid());
    if (me.isEmpty())
        return -1;
    int count = 0;
    const bool ok = scanProcesses(pProcessName, [&](int, const QString &dir) {
        struct stat st;
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
            return; // owner unknown: does not count
        if (userName(st.st_uid) == me)
            ++count;
    });
    return ok ? count : -1;
}

bool TPF_Geral::ForceForegroundWindow(QObject *pJanela)
{
    std::function<bool(QObject *)> funcao;
    {
        QMutexLocker lock(&gTelaMutex);
        funcao = gTrazerParaFrente;
    }
    return funcao && pJanela ? funcao(pJanela) : false;
}

void TPF_Geral::SetTrazerJanelaParaFrente(std::function<bool(QObject *)> pFuncao)
{
    QMutexLocker lock(&gTelaMutex);
    gTrazerParaFrente = std::move(pFuncao);
}

bool TPF_Geral::IsMainThread()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        return QThread::currentThread() == app->thread();
    return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

bool TPF_Geral::IsConsole()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || !app->inherits("QGuiApplication");
}

bool TPF_Geral::Is64Bits()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch == QStringLiteral("x86_64") || arch == QStringLiteral("ia64") || arch == QStringLiteral("arm64");
}

bool TPF_Geral::SysWow64FolderExists()
{
    const QString windir = qEnvironmentVariable("windir");
    return !windir.isEmpty() && QDir(windir + QStringLiteral("/SysWOW64")).exists();
}

TAspectRatio TPF_Geral::AspectRatioDe(const QSize &pTela)
{
    if (pTela.height() < 1)
        return TAspectRatio::TAspRt_4_3;
    return double(pTela.width()) / double(pTela.height()) >= 1.5 ? TAspectRatio::TAspRt_16_9 : TAspectRatio::TAspRt_4_3;
}

TAspectRatio TPF_Geral::GetAspectRatio()
{
    std::function<QSize()> provider;
    {
        QMutexLocker lock(&gTelaMutex);
        provider = gProvedorTela;
    }
    return AspectRatioDe(provider ? provider() : QSize());
}

void TPF_Geral::SetProvedorTamanhoTela(std::function<QSize()> pProvedor)
{
    QMutexLocker lock(&gTelaMutex);
    gProvedorTela = std::move(pProvedor);
}

bool TPF_Geral::ManipulandoCampos()
{
    return gManipulandoCampos.load();
}

void TPF_Geral::SetManipulandoCampos(bool pValue)
{
    gManipulandoCampos.store(pValue);
}

bool TPF_Geral::SistemaCompativelDashboard2()
{
    // The programs of the family that show the dashboard home; a build of
    // this program needs only its own code.
    static const int kCompativeis[] = {
        TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer),
    };
    QString digits;
    for (QChar c : TPF_Versao::GetCurrentVersionInformation().InternalName)
        if (c.isDigit())
            digits += c;
    const int code = digits.toInt();
    for (int c : kCompativeis)
        if (c != 0 && c == code)
            return true;
    return false;
}
