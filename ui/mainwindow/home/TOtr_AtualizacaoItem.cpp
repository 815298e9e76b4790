#include "ui/mainwindow/home/TOtr_AtualizacaoItem.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "ui/mainwindow/home/TFilaSerial.h"

#include <QCoreApplication>
#include <QThread>

TOtr_AtualizacaoItem::TOtr_AtualizacaoItem(QObject *owner) : QObject(owner)
{
    FDataSet = new TAbsMemDataSet(this);
    FDataSource = new TAbsDtSrc(this);
    FDataSource->SetDataSet(FDataSet);
}

TOtr_AtualizacaoItem::~TOtr_AtualizacaoItem() = default;

void TOtr_AtualizacaoItem::Preparar()
{
    TSysCfg *cfg = GSysCfg();
    FEmpresaID = cfg->Geral()->CfgDefault()->EmpresaId;
    FMultiEmpresa = cfg->Geral()->MultiEmpresa;
    TPF_DataBase::SetFieldInSQL(RetornaSQL(), *FDataSet, false);
    FDataSet->CreateDataSet();
}

TField *TOtr_AtualizacaoItem::Campo(const QString &pFieldName) const
{
    return FDataSet->FieldByName(pFieldName);
}

void TOtr_AtualizacaoItem::Atualizar()
{
    TFilaSerial::Instancia().Enfileirar(this);
}

std::unique_ptr<TAbsMemDataSet> TOtr_AtualizacaoItem::AtualizarBackGround(TAbsDataBase *pDb, const TConexao &pConexao,
                                                                         const QString &pSQL)
{
    if (!pDb)
        throw TExceptionErroInterno(QStringLiteral("Não foi preparada a conexão com o Bando de Dados!"));
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        throw TExceptionErroInterno(QStringLiteral("Atualização não deve ser rodado no processo princial!"));
    pDb->Conectar(pConexao);
    const qint64 thread = TBaseDadosPadrao::CurrentThreadId();
    TBaseDadosPadrao::RegisterTThread(thread, pDb);
    SysCfgRegisterTThread(thread, pDb);
    auto liberar = [&] {
        SysCfgUnregisterTThread(thread);
        TBaseDadosPadrao::UnRegisterTThread(thread);
        pDb->Desconectar();
    };
    auto buffer = std::make_unique<TAbsMemDataSet>();
    try {
        std::unique_ptr<TAbsTransaction> tr(pDb->GetNewAbsTransaction());
        TPF_DataBase::SetFieldInSQL(pSQL, *buffer, false, tr.get());
        buffer->CreateDataSet();
        TAbsLoader::LoadToDtSetPreparado(pSQL, *buffer, tr.get());
    } catch (...) {
        liberar();
        throw;
    }
    liberar();
    return buffer;
}

void TOtr_AtualizacaoItem::Receber(TAbsMemDataSet &pBuffer)
{
    FDataSet->DisableControls();
    try {
        FDataSet->EmptyDataSet();
        if (pBuffer.Active() && !pBuffer.IsEmpty())
            TAbsLoader::LoadToDtSet(pBuffer, *FDataSet);
    } catch (...) {
        FDataSet->EnableControls();
        throw;
    }
    FDataSet->EnableControls();
    FDataSet->First();
    ++FCargas;
    if (FEventoAtualizaInterface)
        FEventoAtualizaInterface();
}
