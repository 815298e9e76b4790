#include "ui/mainwindow/home/TFilaSerial.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TBaseDadosPadrao.h"
#include "ui/mainwindow/home/TOtr_AtualizacaoItem.h"

#include <QCoreApplication>

#include <memory>

TFilaSerial::TFilaSerial()
{
    FPool.setMaxThreadCount(1);
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] { Encerrar(); });
}

TFilaSerial::~TFilaSerial()
{
    Encerrar();
}

TFilaSerial &TFilaSerial::Instancia()
{
    static TFilaSerial fila;
    return fila;
}

void TFilaSerial::Enfileirar(TOtr_AtualizacaoItem *pAtuItem)
{
    if (!pAtuItem)
        return;
    TEntrada entrada{pAtuItem, pAtuItem->RetornaSQL(), TBaseDadosPadrao::BD()->UltimaConexao()};
    {
        std::lock_guard lock(FMutex);
        if (FEncerrada)
            return;
        FQueue.push_back(std::move(entrada));
    }
    ExecutarProxima();
}

void TFilaSerial::ExecutarProxima()
{
    TEntrada entrada;
    {
        std::lock_guard lock(FMutex);
        // Entries of loaders destroyed meanwhile do not run at all.
        while (!FQueue.empty() && FQueue.front().Loader.isNull())
            FQueue.pop_front();
        if (FExecutando || FQueue.empty() || FEncerrada)
            return;
        FExecutando = true;
        entrada = std::move(FQueue.front());
        FQueue.pop_front();
    }
    FPool.start([this, entrada] {
        Executar(entrada);
        {
            std::lock_guard lock(FMutex);
            FExecutando = false;
        }
        ExecutarProxima();
    });
}

void TFilaSerial::Executar(const TEntrada &pEntrada)
{
    std::shared_ptr<TAbsMemDataSet> buffer;
    FUltimaThread = TBaseDadosPadrao::CurrentThreadId();
    try {
        auto db = std::make_unique<TAbsDataBase>(nullptr);
        buffer = TOtr_AtualizacaoItem::AtualizarBackGround(db.get(), pEntrada.Conexao, pEntrada.SQL);
    } catch (...) {
        // A failed load leaves the widget as it was; the next one goes on.
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    buffer->moveToThread(app->thread());
    QPointer<TOtr_AtualizacaoItem> loader = pEntrada.Loader;
    QMetaObject::invokeMethod(
        app,
        [loader, buffer] {
            if (loader)
                loader->Receber(*buffer);
        },
        Qt::QueuedConnection);
}

void TFilaSerial::Encerrar()
{
    {
        std::lock_guard lock(FMutex);
        FEncerrada = true;
        FQueue.clear();
    }
    FPool.waitForDone();
}

void TFilaSerial::AguardarOcioso()
{
    for (;;) {
        FPool.waitForDone();
        std::lock_guard lock(FMutex);
        if (!FExecutando && (FQueue.empty() || FEncerrada))
            return;
    }
}
