#include "ui/mainwindow/alerts/TTrd_Alert.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "ui/mainwindow/alerts/TAlertTipo.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace {

// The single worker; guarded because the event handler, the worker and the
// service's end meet here.
QMutex gInstanciaMutex;
TTrd_Alert *gTrdAlertInstancia = nullptr;

// Runs pPasso on the main thread and waits for it; an exception raised there
// is raised again here.
void naThreadPrincipal(QObject *pContexto, const std::function<void()> &pPasso)
{
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        pContexto,
        [&] {
            try {
                pPasso();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro)
        std::rethrow_exception(erro);
}

} // namespace

std::function<void(const std::exception &)> TTrd_Alert::Reportar;

TTrd_Alert::TTrd_Alert(int pRegistroId, TOtr_GlobalAlert *pServico) : FRegistroId(pRegistroId), FServico(pServico)
{
    {
        QMutexLocker lock(&gInstanciaMutex);
        if (gTrdAlertInstancia)
            throw Exception(QStringLiteral("Violação do padrão singleton em TTrd_Alert"));
        gTrdAlertInstancia = this;
    }
    FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    start(QThread::NormalPriority);
}

TTrd_Alert::~TTrd_Alert()
{
    {
        std::lock_guard lock(FMutex);
        FParar = true;
    }
    FSinal.notify_all();
    // The worker may be waiting for the main thread (the hand-over) while the
    // main thread waits here: keep the main thread's queue moving.
    while (!wait(20))
        if (QThread::currentThread() == qApp->thread())
            QCoreApplication::sendPostedEvents();
    QMutexLocker lock(&gInstanciaMutex);
    if (gTrdAlertInstancia == this)
        gTrdAlertInstancia = nullptr;
}

TTrd_Alert *TTrd_Alert::Instance()
{
    QMutexLocker lock(&gInstanciaMutex);
    return gTrdAlertInstancia;
}

void TTrd_Alert::Encerrar()
{
    TTrd_Alert *worker = nullptr;
    {
        QMutexLocker lock(&gInstanciaMutex);
        worker = gTrdAlertInstancia;
    }
    delete worker;
}

void TTrd_Alert::AddLista(const QString &pString)
{
    {
        std::lock_guard lock(FMutex);
        if (!FLista.contains(pString))
            FLista.append(pString);
        FSinalizado = true;
    }
    FSinal.notify_one();
}

int TTrd_Alert::Pendentes()
{
    std::lock_guard lock(FMutex);
    return int(FLista.size());
}

QString TTrd_Alert::Retirar()
{
    std::lock_guard lock(FMutex);
    return FLista.isEmpty() ? QString() : FLista.takeFirst();
}

void TTrd_Alert::run()
{
    std::unique_ptr<TAbsDataBase> db(new TAbsDataBase(nullptr));
    FDB = db.get();
    for (;;) {
        {
            std::unique_lock lock(FMutex);
            FSinal.wait(lock, [this] { return FSinalizado || FParar; });
            if (FParar)
                break;
            FSinalizado = false;
        }
        try {
            Conectar();
            Drenar();
        } catch (const std::exception &e) {
            ReportarErro(e);
        } catch (...) {
            ReportarErro(TExceptionErroInterno(QStringLiteral("Erro desconhecido no serviço de alertas")));
        }
        ++FPassagens;
    }
    FDB = nullptr;
    db->Desconectar();
}

void TTrd_Alert::Conectar()
{
    if (FDB->Connected() && FDB->TestConnected())
        return;
    if (FDB->Connected())
        FDB->Desconectar();
    FDB->Conectar(FConexao);
}

void TTrd_Alert::Drenar()
{
    for (;;) {
        {
            std::lock_guard lock(FMutex);
            if (FParar)
                return;
        }
        const QString nome = Retirar();
        if (nome.isEmpty())
            return;
        const int tipo = AlertTipoPorChave(nome);
        if (tipo >= 0)
            EnviarAlertas(tipo);
    }
}

void TTrd_Alert::EnviarAlertas(int pTipo)
{
    ++FLeituras;
    std::unique_ptr<TAbsTransaction> tr(FDB->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    tr->StartTransaction();
    try {
        q->SQL().SetText(QStringLiteral("SELECT * FROM ALERTA WHERE TIPO = :TIPO AND EXIBIDO = :EXIBIDO AND "
                                        "FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
        q->ParamByName(QStringLiteral("TIPO")).SetValue(pTipo);
        q->ParamByName(QStringLiteral("EXIBIDO")).SetValue(QStringLiteral("N"));
        q->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).SetValue(FRegistroId);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            TAlertaLinha linha;
            linha.ID = q->FieldByName(QStringLiteral("ID"))->AsInteger();
            linha.Tipo = TAlertTipo(pTipo);
            linha.Mensagem = q->FieldByName(QStringLiteral("MENSAGEM"))->AsString();
            linha.Assunto = q->FieldByName(QStringLiteral("ASSUNTO"))->AsString();
            linha.MetaData = q->FieldByName(QStringLiteral("METADATA"))->AsString();
            linha.Data = q->FieldByName(QStringLiteral("DATA_HORA"))->AsDateTime();
            linha.Empresa = q->FieldByName(QStringLiteral("FK_EMPRESA"))->AsInteger();
            TOtr_GlobalAlert *servico = FServico;
            naThreadPrincipal(servico, [servico, linha] { servico->ExibirDoWorker(linha); });
        }
        q->Close();
        tr->Rollback();
    } catch (...) {
        try {
            tr->Rollback();
        } catch (...) {
        }
        throw;
    }
}

void TTrd_Alert::ReportarErro(const std::exception &pErro)
{
    if (!Reportar || !FServico) {
        qWarning("TTrd_Alert: %s", pErro.what());
        return;
    }
    try {
        naThreadPrincipal(FServico, [&pErro] { Reportar(pErro); });
    } catch (...) {
    }
}
