#include "ui/lookup/TOpenCnsThreading.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsRelDataset.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "ui/TPF_Interface.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <memory>

namespace {

const QString kInicioPre = QStringLiteral("/*<executar_antes>");
const QString kFimPre = QStringLiteral("</executar_antes>*/");

bool temSQLRelatorio(const TAbsQuery *q)
{
    return !const_cast<TAbsQuery *>(q)->SQL().Text().trimmed().isEmpty();
}

// Rows of the open query into the report dataset: its field definitions,
// then every row field by field; read-only afterwards.
void copiarParaRelatorio(TAbsQuery &pQuery, TAbsRelDataset &pDataSet)
{
    pDataSet.Close();
    pDataSet.FieldDefs().Clear();
    TPF_DataBase::SetFieldInDtSet(pQuery, pDataSet);
    pDataSet.SetLogChanges(false);
    pDataSet.DisableControls();
    const auto habilita = qScopeGuard([&] { pDataSet.EnableControls(); });
    pDataSet.CreateDataSet();
    for (; !pQuery.Eof(); pQuery.Next()) {
        pDataSet.Append();
        TPF_DataBase::SendDtSetToDtSet(pQuery, pDataSet);
        pDataSet.Post();
    }
    for (int i = 0; i < pDataSet.FieldCount(); ++i)
        pDataSet.Fields(i)->SetReadOnly(true);
    pDataSet.First();
}

} // namespace

TOpenCnsThreading::TOpenCnsThreading(QObject *parent) : QThread(parent)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TOpenCnsThreading::~TOpenCnsThreading() = default;

QString TOpenCnsThreading::PreComando(const QString &pSQL)
{
    const int inicio = pSQL.indexOf(kInicioPre, 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return {};
    const int corpo = inicio + kInicioPre.size();
    const int fim = pSQL.indexOf(kFimPre, corpo, Qt::CaseInsensitive);
    return (fim < 0 ? pSQL.mid(corpo) : pSQL.mid(corpo, fim - corpo)).trimmed();
}

void TOpenCnsThreading::Finish()
{
    if (FFinish)
        FFinish();
}

void TOpenCnsThreading::FinishError()
{
    if (FFinishError)
        FFinishError();
}

void TOpenCnsThreading::run()
{
    setPriority(QThread::NormalPriority);
    Execute();
    // One callback, queued to the main thread; the object is deleted only
    // after it ran (the deletion is queued behind it).
    QMetaObject::invokeMethod(
        this, [this] { FError ? FinishError() : Finish(); }, Qt::QueuedConnection);
}

void TOpenCnsThreading::Execute()
{
    std::unique_ptr<TAbsDataBase> db;
    std::unique_ptr<TAbsTransaction> trans;
    try {
        db = std::make_unique<TAbsDataBase>(nullptr);
        db->SetConexaoPadrao(FConexao);
        trans = std::make_unique<TAbsTransaction>();
        trans->SetAbsDataBase(db.get());
        trans->AddReadOnly();
        for (TAbsQuery *q : std::as_const(FListaOpen)) {
            q->SetAbsTransaction(trans.get());
            q->SetUniDirectional(true);
            q->DisableControls();
        }
        db->Conectar(FConexao);
        trans->StartTransaction();
        try {
            for (TAbsQuery *q : std::as_const(FListaOpen))
                if (temSQLRelatorio(q)) {
                    const QString pre = PreComando(q->SQL().Text());
                    if (!pre.isEmpty())
                        db->ExecuteSQL(trans.get(), pre);
                }
            for (int i = 0; i < FListaOpen.size(); ++i) {
                TAbsQuery *q = FListaOpen.at(i);
                if (!temSQLRelatorio(q))
                    continue;
                q->Open();
                copiarParaRelatorio(*q, *FListaDataSet.at(i));
                q->Close();
            }
            trans->Commit();
        } catch (...) {
            try {
                trans->Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (const std::exception &e) {
        FError = true;
        // The server's words may echo what it was given; the password never
        // leaves this thread.
        FErrorMsg = ExceptionMessage(e);
        if (!FConexao.Senha.isEmpty() && FErrorMsg.contains(FConexao.Senha)) {
            FErrorMsg.replace(FConexao.Senha, QStringLiteral("****"));
            TPF_Interface::SendException(Exception(FErrorMsg), QStringLiteral("TOpenCnsThreading"));
        } else {
            TPF_Interface::SendException(e, QStringLiteral("TOpenCnsThreading"));
        }
    } catch (...) {
        FError = true;
        FErrorMsg = QStringLiteral("Erro desconhecido");
    }
    // The queries go back to the caller closed and unbound in every case,
    // before the attachment they pointed at goes.
    for (TAbsQuery *q : std::as_const(FListaOpen)) {
        try {
            q->Close();
        } catch (...) {
        }
        q->SetAbsTransaction(nullptr);
        q->SetAbsDataBase(nullptr);
        q->EnableControls();
    }
    FListaOpen.clear();
    FListaDataSet.clear();
    try {
        if (db)
            db->Desconectar();
    } catch (...) {
    }
}
