#include "core/shell/InternetStatus.h"

#include "core/util/THttpRequisicao.h"

#include <QMutex>
#include <QSet>
#include <QUrl>

namespace {

QMutex gInternetMutex;
bool gInternetStatus = true;

QMutex gProbesMutex;
QSet<TTrd_InternetStatus *> gProbes;

constexpr int kTimeoutMs = 5000;
constexpr int kEsperaOnlineMs = 10000;
constexpr int kEsperaOfflineMs = 2000;

} // namespace

bool GetGInternetStatus()
{
    QMutexLocker lock(&gInternetMutex);
    return gInternetStatus;
}

void SetGInternetStatus(bool pStatus)
{
    QMutexLocker lock(&gInternetMutex);
    gInternetStatus = pStatus;
}

TTrd_InternetStatus::TTrd_InternetStatus()
{
    {
        QMutexLocker lock(&gProbesMutex);
        gProbes.insert(this);
    }
    SetGInternetStatus(true);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start(QThread::NormalPriority);
}

TTrd_InternetStatus::~TTrd_InternetStatus()
{
    QMutexLocker lock(&gProbesMutex);
    gProbes.remove(this);
}

QString TTrd_InternetStatus::Endereco()
{
    const QString configured = qEnvironmentVariable("KELVOR_INTERNET_STATUS_URL").trimmed();
    return configured.isEmpty() ? QStringLiteral("http://connectivitycheck.gstatic.com/generate_204") : configured;
}

bool TTrd_InternetStatus::Verificar(const QString &pEndereco)
{
    return THttpRequisicao::Get(QUrl(pEndereco), kTimeoutMs).Ok();
}

void TTrd_InternetStatus::EncerrarTodos()
{
    QList<TTrd_InternetStatus *> probes;
    {
        QMutexLocker lock(&gProbesMutex);
        probes = gProbes.values();
    }
    for (TTrd_InternetStatus *probe : probes) {
        probe->requestInterruption();
        probe->wait();
    }
}

void TTrd_InternetStatus::run()
{
    const QString address = Endereco();
    while (!isInterruptionRequested()) {
        const bool online = Verificar(address);
        SetGInternetStatus(online);
        // Sleep in short steps so that the end of the process is not held up.
        const int wait = online ? kEsperaOnlineMs : kEsperaOfflineMs;
        for (int slept = 0; slept < wait && !isInterruptionRequested(); slept += 100)
            msleep(100);
    }
}

void T_SysControlledInicializationInternetStatus::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    SetEvent(T_SysControlledEvents::SysCntrlldEv_LoginBefore);
    SetPriority(T_SysControlledPriority::SysCntrlldPrrt_VeryHigh);
}

void T_SysControlledInicializationInternetStatus::Execute()
{
    new TTrd_InternetStatus();
}
