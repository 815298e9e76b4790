// The per-thread configuration registry: the main thread's pair, workers
// that register their own, loaded from their own database.

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"

#include <thread>

namespace {

class GSysCfgTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_TRANSPORTADORA = 12"));
    }
    // Runs f on a worker thread with its own connection to the test base.
    template <class F>
    void NoTrabalhador(F f)
    {
        std::thread t([&] {
            auto db = NovaConexao();
            const QString chave = TBaseDadosPadrao::CurrentThreadKey();
            f(db.get(), chave);
            SysCfgUnregisterTThreadId(chave);
        });
        t.join();
    }
};

TEST_F(GSysCfgTest, TheMainThreadHasOneConfigurationUnloadedBeforeTheLogin)
{
    EXPECT_EQ(GSysCfg(), GSysCfg());
    EXPECT_FALSE(GSysCfg()->Carregado);
    EXPECT_NE(GSysCfgLoader(), nullptr);
}

TEST_F(GSysCfgTest, AnUnregisteredWorkerIsRefused)
{
    QString cfgMsg;
    QString loaderMsg;
    NoTrabalhador([&](TAbsDataBase *, const QString &) {
        try {
            GSysCfg();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            cfgMsg = e.Message();
        }
        try {
            GSysCfgLoader();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            loaderMsg = e.Message();
        }
    });
    EXPECT_EQ(cfgMsg, QStringLiteral("GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!"));
    EXPECT_EQ(loaderMsg,
              QStringLiteral("GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!"));
}

TEST_F(GSysCfgTest, ARegisteredWorkerReadsItsOwnLoadedConfigurationOnce)
{
    TSysCfg *primeiro = nullptr;
    TSysCfg *segundo = nullptr;
    int transportador = -1;
    int depois = -1;
    bool registradoAoFim = true;
    NoTrabalhador([&](TAbsDataBase *db, const QString &chave) {
        EXPECT_TRUE(SysCfgRegisterTThreadId(chave, db));
        primeiro = GSysCfg();
        transportador = primeiro->Geral()->CfgDefault()->TransportadorId;
        db->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_TRANSPORTADORA = 13"));
        EXPECT_TRUE(SysCfgRegisterTThreadId(chave, db));
        segundo = GSysCfg();
        depois = segundo->Geral()->CfgDefault()->TransportadorId;
        EXPECT_TRUE(GSysCfgLoader()->DataBase() == db);
        EXPECT_TRUE(SysCfgUnregisterTThreadId(chave));
        registradoAoFim = SysCfgRegistrado(chave);
    });
    EXPECT_NE(primeiro, GSysCfg());
    EXPECT_EQ(primeiro, segundo);
    EXPECT_EQ(transportador, 12);
    EXPECT_EQ(depois, 12);
    EXPECT_FALSE(registradoAoFim);
}

TEST_F(GSysCfgTest, AWorkerRegisteredByItsNumericIdFindsItsConfiguration)
{
    // The id a worker has on a 64-bit system does not fit 32 bits; registered
    // through the numeric form it must land under the key GSysCfg looks up.
    int transportador = -1;
    bool loaderDoTrabalhador = false;
    bool registradoAntes = false;
    bool registradoDepois = true;
    NoTrabalhador([&](TAbsDataBase *db, const QString &chave) {
        const qint64 id = TBaseDadosPadrao::CurrentThreadId();
        EXPECT_TRUE(SysCfgRegisterTThread(id, db));
        registradoAntes = SysCfgRegistrado(chave);
        try {
            transportador = GSysCfg()->Geral()->CfgDefault()->TransportadorId;
            loaderDoTrabalhador = GSysCfgLoader()->DataBase() == db;
        } catch (const TExceptionRecursoNaoDisponivel &) {
        }
        EXPECT_TRUE(SysCfgUnregisterTThread(id));
        registradoDepois = SysCfgRegistrado(chave);
    });
    EXPECT_TRUE(registradoAntes);
    EXPECT_EQ(transportador, 12);
    EXPECT_TRUE(loaderDoTrabalhador);
    EXPECT_FALSE(registradoDepois);
}

TEST_F(GSysCfgTest, AFailedLoadIsReportedAndStaysRegisteredUntilUnregistered)
{
    BD->ExecuteSQL(nullptr, QStringLiteral("alter table PARAMETROS drop FK_CONFPED_SITUACAO_INICIO"));
    bool resultado = true;
    bool registrado = false;
    NoTrabalhador([&](TAbsDataBase *db, const QString &chave) {
        resultado = SysCfgRegisterTThreadId(chave, db);
        registrado = SysCfgRegistrado(chave) && GSysCfg()->Carregado;
    });
    EXPECT_FALSE(resultado);
    EXPECT_TRUE(registrado);
}

TEST_F(GSysCfgTest, UnregisteringAnUnknownKeyDoesNothing)
{
    EXPECT_TRUE(SysCfgUnregisterTThreadId(QStringLiteral("nenhuma-thread")));
    EXPECT_TRUE(SysCfgUnregisterTThread(123456u));
}

} // namespace
