#include "core/shell/TTrd_LogsKelvor.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TCIDados.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/THttpRequisicao.h"
#include "platform/dataset/TField.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>

#include <mutex>
#include <optional>

namespace {

std::mutex gLogsKelvorMutex;
std::optional<TApiUtilKelvorConfig> gLogsKelvorApi;
std::function<void(const QString &, const QString &)> gLogsKelvorReportador;

QString logsKelvorAmbiente(const char *nome, const QString &padrao)
{
    const QString v = qEnvironmentVariable(nome);
    return v.isEmpty() ? padrao : v;
}

// The legal-basis controller of the maker's utility API: true exactly when
// the answer is HTTP 200; no request at all without a token.
bool logsKelvorEnviarPadrao(const QByteArray &json)
{
    const TApiUtilKelvorConfig api = TApiUtilKelvorConfig::Atual();
    if (api.TokenBaseLegal.trimmed().isEmpty() || api.UrlBase().trimmed().isEmpty())
        return false;
    QString base = api.UrlBase().trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/v2/baselegal/logbaselegal"));
    const THttpResposta r = THttpRequisicao::Post(
        url, json, "application/json", 10000,
        {{QByteArray("Authorization"), "bearer " + api.TokenBaseLegal.trimmed().toUtf8()}});
    return !r.ErroDeRede && r.Status == 200;
}

QString logsKelvorHora(const QTime &t)
{
    return t.toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString logsKelvorData(const QDate &d)
{
    // year, month and day joined by backslashes, as the service reads them
    return QStringLiteral("%1\\%2\\%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

// ------------------------------------------------------------ API settings

TApiUtilKelvorConfig TApiUtilKelvorConfig::Atual()
{
    {
        std::lock_guard lock(gLogsKelvorMutex);
        if (gLogsKelvorApi)
            return *gLogsKelvorApi;
    }
    TApiUtilKelvorConfig c;
    c.UrlProducao = logsKelvorAmbiente("KELVOR_URL_API_UTIL", QStringLiteral("https://api.kelvor.com.br/util"));
    c.UrlHomologacao = logsKelvorAmbiente("KELVOR_URL_API_UTIL_HOMOLOGACAO",
                                          QStringLiteral("https://homologacao.api.kelvor.com.br/util"));
    c.TokenBaseLegal = qEnvironmentVariable("KELVOR_TOKEN_API_BASELEGAL");
    return c;
}

void TApiUtilKelvorConfig::Set(const TApiUtilKelvorConfig &pConfig)
{
    std::lock_guard lock(gLogsKelvorMutex);
    gLogsKelvorApi = pConfig;
}

void TApiUtilKelvorConfig::Limpar()
{
    std::lock_guard lock(gLogsKelvorMutex);
    gLogsKelvorApi.reset();
}

QString TApiUtilKelvorConfig::UrlBase() const
{
    const TDadosGerais *dg = TDadosGerais::Instance();
    return dg && dg->HomologacaoAPIUtil ? UrlHomologacao : UrlProducao;
}

namespace QsShell {

const QString TTrd_LogsKelvor::SQLSelecao = QStringLiteral(
    "select first 10 * from SYS_BASE_LEGAL\r"
    "where ENVIADO = 'N'\r"
    "and STATUS = 1\r"
    "and ((KELVOR_ENVIADO_DATA_HORA IS NULL) OR (CAST(KELVOR_ENVIADO_DATA_HORA AS DATE) < dateadd(-5 day to current_timestamp)))\r"
    "with lock");

const QString TTrd_LogsKelvor::SQLAtualizacao = QStringLiteral(
    "update SYS_BASE_LEGAL set ENVIADO = 'S', KELVOR_ENVIADO_DATA_HORA = current_timestamp where ");

void TTrd_LogsKelvor::SetReportadorPadrao(std::function<void(const QString &, const QString &)> pReportador)
{
    std::lock_guard lock(gLogsKelvorMutex);
    gLogsKelvorReportador = std::move(pReportador);
}

TTrd_LogsKelvor::TTrd_LogsKelvor(const TConexao &pConexao, TLogsKelvorServicos pServicos, bool pIniciar)
    : FConexao(pConexao), FServicos(std::move(pServicos))
{
    setObjectName(QStringLiteral("TTrd_LogsKelvor"));
    FDataBase = std::make_unique<TAbsDataBase>(nullptr);
    FTransaction = FDataBase->GetNewAbsTransaction();
    FSQLClienteSysLogSel = FTransaction->GetNewAbsQuery();
    FSQLClienteSysLogUpd = FTransaction->GetNewAbsSQL();

    FMinutosAleatorios = FServicos.SortearMinutos ? FServicos.SortearMinutos()
                                                  : 1 + int(QRandomGenerator::global()->bounded(30));

    if (!FDataBase->Connected())
        FDataBase->Conectar(FConexao);
    // An identifier without digits where the customer number lives cannot
    // name a customer: such a base sends nothing, like the test bases.
    try {
        FEmpresaID = TCIDados::ClienteNumero(FDataBase->DadosCI() ? FDataBase->DadosCI()->GetCI() : QString());
    } catch (const Exception &) {
        FEmpresaID = 0;
    }
    FSQLClienteSysLogSel->SQL().SetText(SQLSelecao);
    if (pIniciar)
        start(QThread::NormalPriority);
}

TTrd_LogsKelvor::~TTrd_LogsKelvor()
{
    requestInterruption();
    wait();
    try {
        delete FSQLClienteSysLogSel;
        delete FSQLClienteSysLogUpd;
        if (FDataBase && FDataBase->Connected())
            FDataBase->Desconectar();
        FDataBase.reset();
    } catch (...) {
    }
}

TTrd_LogsKelvor *TTrd_LogsKelvor::Iniciar()
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    if (!bd)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não há base de dados conectada."));
    auto *t = new TTrd_LogsKelvor(bd->UltimaConexao(), {}, false);
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start(QThread::NormalPriority);
    return t;
}

bool TTrd_LogsKelvor::EmpresaSemEnvio(int pEmpresaID)
{
    return pEmpresaID == 0 || pEmpresaID == 9999 || pEmpresaID == 12345 || pEmpresaID == 54321;
}

bool TTrd_LogsKelvor::Esperar(qint64 ms)
{
    if (FServicos.Esperar)
        return FServicos.Esperar(*this, ms);
    // Short sleeps, so that the end of the session is never kept waiting.
    QDeadlineTimer prazo(ms);
    while (!isInterruptionRequested()) {
        const qint64 resta = prazo.remainingTime();
        if (resta <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(resta, 500)));
    }
    return false;
}

void TTrd_LogsKelvor::Reportar(const QString &classe, const QString &mensagem)
{
    std::function<void(const QString &, const QString &)> reportar = FServicos.ReportarErro;
    if (!reportar) {
        std::lock_guard lock(gLogsKelvorMutex);
        reportar = gLogsKelvorReportador;
    }
    if (!reportar) {
        qWarning("TTrd_LogsKelvor: %s: %s", qPrintable(classe), qPrintable(mensagem));
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->thread() != QThread::currentThread())
        QMetaObject::invokeMethod(app, [&] { reportar(classe, mensagem); }, Qt::BlockingQueuedConnection);
    else
        reportar(classe, mensagem);
}

QJsonValue TTrd_LogsKelvor::ValorJson(const TField &pField)
{
    if (pField.IsNull())
        return QJsonValue(QJsonValue::Null);
    switch (pField.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftFixedWideChar:
        return pField.AsString().trimmed();
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftShortint:
    case TFieldType::ftByte:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLongWord:
    case TFieldType::ftLargeint:
        return double(pField.AsLargeInt());
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
    case TFieldType::ftExtended:
    case TFieldType::ftSingle:
        return pField.AsFloat();
    case TFieldType::ftDate:
        return logsKelvorData(pField.AsDateTime().date());
    case TFieldType::ftTime:
        return logsKelvorHora(pField.AsDateTime().time());
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: {
        const QDateTime dt = pField.AsDateTime();
        return logsKelvorData(dt.date()) + u' ' + logsKelvorHora(dt.time());
    }
    case TFieldType::ftBlob:
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
    case TFieldType::ftGraphic:
        return pField.AsString();
    default:
        return pField.AsString().trimmed();
    }
}

QByteArray TTrd_LogsKelvor::MontarMensagem(const QJsonArray &pDados) const
{
    QJsonObject msg;
    msg.insert(QStringLiteral("EMPRESA_BL"), QString::number(FEmpresaID));
    msg.insert(QStringLiteral("DADOS_BL"), pDados);
    return QJsonDocument(msg).toJson(QJsonDocument::Compact);
}

bool TTrd_LogsKelvor::ExecutarCiclo()
{
    if (!FDataBase->Connected())
        FDataBase->Conectar(FConexao);
    FTransaction->StartTransaction();
    bool pausa = false;
    try {
        FSQLClienteSysLogSel->Close();
        FSQLClienteSysLogSel->Open();
        QJsonArray dados;
        QStringList ids;
        while (!FSQLClienteSysLogSel->Eof()) {
            // Members in column order: QJsonObject sorts its keys, so the
            // object is written by hand to keep the order of the columns.
            QJsonObject linha;
            for (int i = 0; i < FSQLClienteSysLogSel->FieldCount(); ++i) {
                const TField *f = FSQLClienteSysLogSel->Fields(i);
                linha.insert(f->FieldName(), ValorJson(*f));
            }
            dados.append(linha);
            ids << QString::number(FSQLClienteSysLogSel->FieldByName(QStringLiteral("ID"))->AsLargeInt());
            FSQLClienteSysLogSel->Next();
        }
        pausa = dados.size() < TamanhoLote;
        if (!dados.isEmpty()) {
            const QByteArray mensagem = MontarMensagem(dados);
            const bool aceito = FServicos.EnviarLogBaseLegal ? FServicos.EnviarLogBaseLegal(mensagem)
                                                             : logsKelvorEnviarPadrao(mensagem);
            if (aceito) {
                // The ids come from the database as numbers: no outside text
                // reaches this statement.
                FSQLClienteSysLogUpd->SQL().SetText(SQLAtualizacao + QStringLiteral("ID in (")
                                                    + ids.join(u',') + u')');
                FSQLClienteSysLogUpd->ExecSQL();
            } else {
                Esperar(EsperaRecusaMs);
            }
        }
        FSQLClienteSysLogSel->Close();
        FTransaction->Commit();
    } catch (...) {
        try {
            FSQLClienteSysLogSel->Close();
            FTransaction->Rollback();
        } catch (...) {
        }
        throw;
    }
    return pausa;
}

void TTrd_LogsKelvor::run()
{
    try {
        if (!Esperar(qint64(FMinutosAleatorios) * 60000))
            return;
        bool pausa = false;
        while (!isInterruptionRequested()) {
            if (FDataBase->Connected())
                FDataBase->Desconectar();
            if (pausa) {
                pausa = false;
                if (!Esperar(PausaMs))
                    break;
                continue;
            }
            if (!Esperar(EsperaEntreCiclosMs))
                break;
            if (EmpresaSemEnvio(FEmpresaID))
                pausa = true;
            else
                pausa = ExecutarCiclo();
        }
    } catch (const std::exception &e) {
        const QString mensagem = ExceptionMessage(e);
        if (mensagem.contains(QStringLiteral("DEADLOCK"), Qt::CaseInsensitive))
            return;  // another program holds the rows: it is sending them
        FErroFinal = mensagem;
        Reportar(ExceptionClassName(e), mensagem);
        Esperar(EsperaAposErroMs);
    } catch (...) {
        FErroFinal = QStringLiteral("Erro desconhecido no envio dos logs da base legal.");
        Reportar(QStringLiteral("Exception"), FErroFinal);
        Esperar(EsperaAposErroMs);
    }
}

} // namespace QsShell
