#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

struct TBaseDadosPadraoRegistry
{
    QMutex Mutex;
    QHash<QString, TAbsDataBase *> Databases;
    TGetEspecificoID KeyProvider;
    TBaseDadosPadrao *Main = nullptr;
    std::function<void(const Exception &, int, const QString &)> Reporter;
};

TBaseDadosPadraoRegistry &BdRegistry()
{
    static TBaseDadosPadraoRegistry registry;
    return registry;
}

} // namespace

TBaseDadosPadrao::TBaseDadosPadrao() : TAbsDataBase() {}

TBaseDadosPadrao::TBaseDadosPadrao(QObject *owner) : TAbsDataBase(owner) {}

TBaseDadosPadrao::~TBaseDadosPadrao()
{
    if (FLogGerar) {
        Connection().SetTraceHook(nullptr);
        GravarLog();
    }
    QMutexLocker lock(&BdRegistry().Mutex);
    if (BdRegistry().Main == this)
        BdRegistry().Main = nullptr;
}

qint64 TBaseDadosPadrao::CurrentThreadId()
{
    return qint64(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QString TBaseDadosPadrao::CurrentThreadKey()
{
    return QString::number(CurrentThreadId());
}

void TBaseDadosPadrao::SetReportadorErroBD(std::function<void(const Exception &, int, const QString &)> r)
{
    QMutexLocker lock(&BdRegistry().Mutex);
    BdRegistry().Reporter = std::move(r);
}

void TBaseDadosPadrao::ComConsulta(TAbsTransaction *pTrans, const std::function<void(TAbsQuery &)> &pPasso)
{
    std::unique_ptr<TAbsTransaction> propria;
    if (!pTrans) {
        propria.reset(BD()->GetNewAbsTransaction());
        pTrans = propria.get();
    }
    std::unique_ptr<TAbsQuery> q(pTrans->GetNewAbsQuery());
    pTrans->EmTransacao([&] {
        try {
            pPasso(*q);
        } catch (...) {
            try {
                q->Close();
            } catch (...) {
            }
            throw;
        }
        q->Close();
    });
}

TAbsDataBase *TBaseDadosPadrao::BD()
{
    try {
        if (IsMainThread()) {
            // Only the main thread creates and reads the main default database.
            if (!BdRegistry().Main)
                BdRegistry().Main = new TBaseDadosPadrao();
            return BdRegistry().Main;
        }
        QString key;
        TGetEspecificoID provider;
        {
            QMutexLocker lock(&BdRegistry().Mutex);
            provider = BdRegistry().KeyProvider;
        }
        key = provider ? provider() : CurrentThreadKey();
        TAbsDataBase *db = GetRegisterTThread(key);
        if (!db)
            throw TExceptionRecursoNaoDisponivel(
                QStringLiteral("TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!"));
        return db;
    } catch (const Exception &e) {
        std::function<void(const Exception &, int, const QString &)> reporter;
        {
            QMutexLocker lock(&BdRegistry().Mutex);
            reporter = BdRegistry().Reporter;
        }
        if (reporter) {
            try {
                reporter(e, 9999, QStringLiteral("TBaseDadosPadrao em TThread"));
            } catch (...) {
            }
        }
        throw;
    }
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb)
{
    TAbsDataBase *previous = nullptr;
    {
        QMutexLocker lock(&BdRegistry().Mutex);
        TAbsDataBase *current = BdRegistry().Databases.value(pThreadID);
        if (current == pDb)
            return pDb;
        previous = BdRegistry().Databases.take(pThreadID);
        BdRegistry().Databases.insert(pThreadID, pDb);
    }
    // Freed outside the lock: its destruction may take time and never needs the registry.
    delete previous;
    return pDb;
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(qint64 pThreadID, TAbsDataBase *pDb)
{
    return RegisterTThread(QString::number(pThreadID), pDb);
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(const QString &pThreadID)
{
    QMutexLocker lock(&BdRegistry().Mutex);
    return BdRegistry().Databases.take(pThreadID);
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(qint64 pThreadID)
{
    return UnRegisterTThread(QString::number(pThreadID));
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(const QString &pThreadID)
{
    QMutexLocker lock(&BdRegistry().Mutex);
    return BdRegistry().Databases.value(pThreadID);
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(qint64 pThreadID)
{
    return GetRegisterTThread(QString::number(pThreadID));
}

void TBaseDadosPadrao::AddonGetEspecificoID(TGetEspecificoID pEventSession)
{
    QMutexLocker lock(&BdRegistry().Mutex);
    BdRegistry().KeyProvider = std::move(pEventSession);
}

QString TBaseDadosPadrao::PastaLog()
{
    return PathSistema();
}

void TBaseDadosPadrao::Registrar(const QString &className, const QString &objectName, const QString &message)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString line1 = QStringLiteral("Data Hora: ") + now.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
                          + now.toString(QStringLiteral("HH:mm:ss"));
    const QString line2 = className + QLatin1Char('.') + objectName + QStringLiteral(": ") + message;
    QMutexLocker lock(&BdRegistry().Mutex);
    FStr << line1 << line2 << QString();
}

QStringList TBaseDadosPadrao::LinhasLog() const
{
    QMutexLocker lock(&BdRegistry().Mutex);
    return FStr;
}

void TBaseDadosPadrao::SetLogGerar(bool value)
{
    if (value == FLogGerar)
        return;
    FLogGerar = value;
    if (value) {
        // The statement layer masks secret-looking parameters; the connection
        // parameters (and so the password) are never traced at all.
        Connection().SetTraceHook([this](const QString &c, const QString &o, const QString &m) { Registrar(c, o, m); });
    } else {
        Connection().SetTraceHook(nullptr);
        GravarLog();
    }
}

void TBaseDadosPadrao::GravarLog() const
{
    const QString pasta = PastaLog();
    if (pasta.isEmpty() || !QDir(pasta).exists())
        return;
    const QString nome = QStringLiteral("SQLKelvor_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm"))
                         + QStringLiteral(".log");
    QFile f(QDir(pasta).filePath(nome));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    const QStringList lines = LinhasLog();
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
    f.write("\n");
}
