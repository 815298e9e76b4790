#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/entity/TBase.h"
#include "core/entity/T_ControleTBaseRegistro.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

class TControladorTeste : public TBase
{
public:
    using TBase::TBase;
};

class ControladorBase : public DatabaseTest
{
};

TEST_F(ControladorBase, PlainOwnerGetsOwnTransactionOnTheGivenBaseAndNoMaster)
{
    QObject form;
    auto *c = TBase::Criar<TControladorTeste>(&form, BD);
    EXPECT_EQ(c->Owner(), &form);
    EXPECT_EQ(c->MasterBase(), nullptr);
    ASSERT_NE(c->Transaction(), nullptr);
    EXPECT_TRUE(c->OwnsTransaction());
    EXPECT_EQ(c->Transaction()->parent(), c);
    EXPECT_EQ(c->Transaction()->AbsDataBase(), BD);
    EXPECT_NE(c->Transaction(), BD->Transaction());
}

TEST_F(ControladorBase, WithoutBaseUsesTheThreadsDefaultDatabase)
{
    QObject form;
    auto *c = TBase::Criar<TControladorTeste>(&form);
    EXPECT_EQ(c->Transaction()->AbsDataBase(), TBaseDadosPadrao::BD());
    EXPECT_EQ(c->MasterBase(), nullptr);
}

TEST_F(ControladorBase, ChildSharesTheOwnersTransactionObjectAndNestsInIt)
{
    std::unique_ptr<TControladorTeste> master(TBase::Criar<TControladorTeste>(nullptr, BD));
    auto *child = TBase::Criar<TControladorTeste>(master.get());
    EXPECT_EQ(child->MasterBase(), master.get());
    EXPECT_EQ(child->Transaction(), master->Transaction());
    EXPECT_FALSE(child->OwnsTransaction());

    BD->Connection().ExecuteImmediate(QStringLiteral("create table T (ID integer not null primary key)"));
    master->Transaction()->StartTransaction();
    child->Transaction()->StartTransaction();
    BD->ExecuteSQL(child->Transaction(), QStringLiteral("insert into T (ID) values (1)"));
    child->Transaction()->Commit(); // only counts: the master decides
    EXPECT_TRUE(master->Transaction()->InTransaction());
    master->Transaction()->Rollback();
    auto other = NovaConexao();
    EXPECT_EQ(other->GetLookup(1, QStringLiteral("1"), QStringLiteral("T"), QStringLiteral("count(*)"), {}, nullptr,
                               false)
                  .toInt(),
              0);
}

TEST_F(ControladorBase, TransactionOwnerIsUsedAsIs)
{
    TAbsTransaction t;
    t.SetAbsDataBase(BD);
    std::unique_ptr<TControladorTeste> c(TBase::Criar<TControladorTeste>(&t));
    EXPECT_EQ(c->Transaction(), &t);
    EXPECT_EQ(c->MasterBase(), nullptr);
    c.reset();
}

TEST_F(ControladorBase, SharedTransactionPlusBaseIsRefusedAndCreatesNothing)
{
    std::unique_ptr<TControladorTeste> master(TBase::Criar<TControladorTeste>(nullptr, BD));
    TAbsTransaction t;
    for (QObject *owner : {static_cast<QObject *>(master.get()), static_cast<QObject *>(&t)}) {
        try {
            TBase::Criar<TControladorTeste>(owner, BD);
            FAIL() << "expected the internal error";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão"));
        }
    }
    EXPECT_TRUE(master->children().size() == 1); // only its own transaction
    EXPECT_TRUE(t.children().isEmpty());
}

TEST_F(ControladorBase, WorkerThreadWithoutRegisteredDatabaseFails)
{
    bool falhou = false;
    std::thread worker([&] {
        try {
            std::unique_ptr<TControladorTeste> c(TBase::Criar<TControladorTeste>(nullptr));
        } catch (const TExceptionRecursoNaoDisponivel &) {
            falhou = true;
        }
    });
    worker.join();
    EXPECT_TRUE(falhou);
}

TEST_F(ControladorBase, WorkerThreadUsesItsOwnRegisteredDatabase)
{
    auto own = NovaConexao();
    TAbsDataBase *seen = nullptr;
    std::thread worker([&] {
        TBaseDadosPadrao::RegisterTThread(TBaseDadosPadrao::CurrentThreadKey(), own.get());
        {
            std::unique_ptr<TControladorTeste> c(TBase::Criar<TControladorTeste>(nullptr));
            seen = c->Transaction()->AbsDataBase();
        }
        TBaseDadosPadrao::UnRegisterTThread(TBaseDadosPadrao::CurrentThreadKey());
    });
    worker.join();
    EXPECT_EQ(seen, own.get());
}

TEST(ControladorBaseSemBanco, CampoIsNullAndClassNameIsTheSubclass)
{
    TAbsTransaction t;
    std::unique_ptr<TControladorTeste> c(TBase::Criar<TControladorTeste>(&t));
    EXPECT_EQ(c->Campo(QStringLiteral("ID")), nullptr);
    EXPECT_EQ(c->ClassName(), QStringLiteral("TControladorTeste"));
}

// ---- edit-lock registry

struct RegistroTeste : ::testing::Test
{
    const QString Chave = T_ControleTBaseRegistro::Chave(QStringLiteral("TCadastro"), 10);
    void TearDown() override
    {
        GControleTBaseRegistro->RemoveRegistroTBase(Chave, 10);
    }
};

TEST_F(RegistroTeste, ProcessInstanceExistsAndIsSingle)
{
    ASSERT_NE(GControleTBaseRegistro, nullptr);
    try {
        T_ControleTBaseRegistro outro;
        FAIL() << "a second registry must be refused";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Violação de Padrão Singleton"));
    }
}

TEST_F(RegistroTeste, KeyValueMustMatchForLookupAndRemoval)
{
    EXPECT_EQ(Chave, QStringLiteral("TCadastro|10"));
    GControleTBaseRegistro->AddRegistroTBase(Chave, 10);
    EXPECT_TRUE(GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, 10));
    EXPECT_TRUE(GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, QVariant::fromValue<qlonglong>(10)));
    EXPECT_FALSE(GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, 11));
    EXPECT_FALSE(GControleTBaseRegistro->RegistroTBaseLocalizado(QStringLiteral("TCadastro|11"), 10));

    GControleTBaseRegistro->RemoveRegistroTBase(Chave, 11);
    EXPECT_TRUE(GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, 10));
    GControleTBaseRegistro->RemoveRegistroTBase(Chave, 10);
    EXPECT_FALSE(GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, 10));
}

TEST_F(RegistroTeste, DuplicateKeyIsRefused)
{
    GControleTBaseRegistro->AddRegistroTBase(Chave, 10);
    EXPECT_THROW(GControleTBaseRegistro->AddRegistroTBase(Chave, 10), TExceptionErroInterno);
    EXPECT_EQ(GControleTBaseRegistro->Count(), 1);
}

TEST_F(RegistroTeste, WorkerThreadsNeitherLockNorCheckNorRelease)
{
    GControleTBaseRegistro->AddRegistroTBase(Chave, 10);
    const QString outra = T_ControleTBaseRegistro::Chave(QStringLiteral("TCadastro"), 20);
    bool achou = true;
    std::thread worker([&] {
        GControleTBaseRegistro->AddRegistroTBase(outra, 20);
        achou = GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, 10);
        GControleTBaseRegistro->RemoveRegistroTBase(Chave, 10);
    });
    worker.join();
    EXPECT_FALSE(achou);
    EXPECT_FALSE(GControleTBaseRegistro->RegistroTBaseLocalizado(outra, 20));
    EXPECT_TRUE(GControleTBaseRegistro->RegistroTBaseLocalizado(Chave, 10));
}

} // namespace
