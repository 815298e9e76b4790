#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TAbsDtSrc.h"
#include "core/entity/T_ControleTBaseRegistro.h"
#include "core/entity/tests/ControladoresTeste.h"
#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

class ControladorRegistro : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        CriaTabelasPedidoTeste(BD);
        Pedido.reset(TBase::Criar<TTstPedido>(nullptr, BD));
        Item = TBase::Criar<TTstItem>(Pedido.get());
        Lote = TBase::Criar<TTstLote>(Item);
    }

    void TearDown() override
    {
        Pedido.reset();
        DatabaseTest::TearDown();
    }

    int Conta(const char *tabela)
    {
        auto outra = NovaConexao();
        return outra->GetLookup(1, QStringLiteral("1"), QString::fromLatin1(tabela), QStringLiteral("count(*)"), {},
                                nullptr, false)
            .toInt();
    }

    // An order with two items, the first with two lots and the second with one.
    void MontaPedido()
    {
        Pedido->Incluir();
        Poe(Pedido->DtSet(), "DESCRICAO", QStringLiteral("Pedido"));
        for (int i = 1; i <= 2; ++i) {
            Item->Incluir();
            Poe(Item->DtSet(), "PRODUTO", QStringLiteral("P%1").arg(i));
            Poe(Item->DtSet(), "QTDE", i);
            Item->Gravar();
            for (int l = 1; l <= 3 - i; ++l) {
                Lote->Incluir();
                Poe(Lote->DtSet(), "LOTE", QStringLiteral("L%1%2").arg(i).arg(l));
                Lote->Gravar();
            }
        }
        Pedido->Gravar();
    }

    std::unique_ptr<TTstPedido> Pedido;
    TTstItem *Item = nullptr;
    TTstLote *Lote = nullptr;
};

TEST_F(ControladorRegistro, DefinitionIsCompletedFromTheTableMetadata)
{
    const TAbsDefTabela &d = Item->DefTabela();
    EXPECT_EQ(d.Fields, (TDynamicStringArray{"ID", "FK_PEDIDO", "PRODUTO", "QTDE"}));
    EXPECT_EQ(d.ForeignKeys, (TDynamicStringArray{"FK_PEDIDO"}));
    EXPECT_EQ(Pedido->DefTabela().DomainSimNao, (TDynamicStringArray{"ATIVO"}));
    EXPECT_FALSE(d.SQL_Insert.isEmpty());
    EXPECT_TRUE(d.SQL_Update.contains(QStringLiteral("TST_ITEM")));
    EXPECT_EQ(d.Transaction, Pedido->Transaction());
    EXPECT_EQ(Pedido->DataSource()->DataSet(), Pedido->DtSet());
    EXPECT_TRUE(Pedido->IsRoot());
    EXPECT_FALSE(Item->IsRoot());
}

TEST_F(ControladorRegistro, TreeIsSavedMastersFirstWithKeysFromTheGenerators)
{
    MontaPedido();
    Pedido->SendToDB();
    EXPECT_EQ(Conta("TST_PEDIDO"), 1);
    EXPECT_EQ(Conta("TST_ITEM"), 2);
    EXPECT_EQ(Conta("TST_LOTE"), 3);
    const int id = Pedido->Campo(QStringLiteral("ID"))->AsInteger();
    ASSERT_GT(id, 0);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(Item->DtSet()->ValueAt(r, Item->DtSet()->FieldByName(QStringLiteral("FK_PEDIDO"))->Index()).toInt(), id);
    EXPECT_EQ(Pedido->DtSet()->RegSt(), TRegStatus::RegSt_Browsing);

    // loads back as a tree, and the lots follow the item cursor
    std::unique_ptr<TTstPedido> outro(TBase::Criar<TTstPedido>(nullptr, BD));
    auto *item = TBase::Criar<TTstItem>(outro.get());
    auto *lote = TBase::Criar<TTstLote>(item);
    outro->LoadFromDBChildrens({id});
    lote->LoadFromDB({id});
    EXPECT_EQ(outro->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Pedido"));
    ASSERT_EQ(item->DtSet()->RecordCount(), 2);
    item->DtSet()->First();
    EXPECT_EQ(lote->DtSet()->RecordCount(), 2);
    item->DtSet()->Next();
    EXPECT_EQ(lote->DtSet()->RecordCount(), 1);
    EXPECT_EQ(lote->Campo(QStringLiteral("LOTE"))->AsString(), QStringLiteral("L21"));
}

TEST_F(ControladorRegistro, FailureInAThirdLevelRowRollsBackAndRestoresEveryLevel)
{
    MontaPedido();
    Pedido->SendToDB();
    const int id = Pedido->Campo(QStringLiteral("ID"))->AsInteger();

    // pending changes at every level: an edited order, a deleted item with
    // its lot, a new item, and a new lot that the database refuses
    Pedido->Editar();
    Poe(Pedido->DtSet(), "DESCRICAO", QStringLiteral("Alterado"));
    Item->DtSet()->Last();
    Item->Excluir();
    Item->Incluir();
    Poe(Item->DtSet(), "PRODUTO", QStringLiteral("P3"));
    Item->Gravar();
    Item->DtSet()->First();
    Item->Editar();
    Poe(Item->DtSet(), "QTDE", 7);
    Item->Gravar();
    Lote->Incluir(); // LOTE left null: not null in the table
    Lote->Gravar();
    Pedido->Gravar();

    const QStringList cols{QStringLiteral("ID"), QStringLiteral("DESCRICAO")};
    const QStringList colsItem{QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("QTDE")};
    const QStringList colsLote{QStringLiteral("ID"), QStringLiteral("FK_ITEM"), QStringLiteral("LOTE")};
    const QStringList pedidoAntes = Linhas(Pedido->DtSet(), cols);
    const QStringList itensAntes = Linhas(Item->DtSet(), colsItem);
    const QStringList lotesAntes = Linhas(Lote->DtSet(), colsLote);
    ASSERT_TRUE(itensAntes.join(u'|').contains(QStringLiteral("RegSt=3")));
    ASSERT_TRUE(lotesAntes.join(u'|').contains(QStringLiteral("RegSt=1")));

    EXPECT_ANY_THROW(Pedido->SendToDB());

    EXPECT_EQ(Linhas(Pedido->DtSet(), cols), pedidoAntes);
    EXPECT_EQ(Linhas(Item->DtSet(), colsItem), itensAntes);
    EXPECT_EQ(Linhas(Lote->DtSet(), colsLote), lotesAntes);
    EXPECT_FALSE(Pedido->Transaction()->InTransaction());
    // nothing reached the database
    auto outra = NovaConexao();
    EXPECT_EQ(outra->GetLookup(id, QStringLiteral("ID"), QStringLiteral("TST_PEDIDO"), QStringLiteral("DESCRICAO"),
                               {}, nullptr, false)
                  .toString(),
              QStringLiteral("Pedido"));
    EXPECT_EQ(Conta("TST_ITEM"), 2);
    EXPECT_EQ(Conta("TST_LOTE"), 3);
    // the lots still show only the current item's rows
    EXPECT_TRUE(Lote->DtSet()->Filtered());
    EXPECT_TRUE(Lote->DtSet()->Filter().contains(QStringLiteral("FK_ITEM=")));

    // mended, the very same pending changes save
    Item->DtSet()->First();
    Lote->DtSet()->Last();
    Lote->Editar();
    Poe(Lote->DtSet(), "LOTE", QStringLiteral("L13"));
    Lote->Gravar();
    Pedido->SendToDB();
    EXPECT_EQ(Conta("TST_ITEM"), 2);
    EXPECT_EQ(Conta("TST_LOTE"), 3); // one lot went with the deleted item, one came
    EXPECT_EQ(outra->GetLookup(id, QStringLiteral("ID"), QStringLiteral("TST_PEDIDO"), QStringLiteral("DESCRICAO"),
                               {}, nullptr, false)
                  .toString(),
              QStringLiteral("Alterado"));
}

TEST_F(ControladorRegistro, FailedFirstSaveGivesBackNewRowsWithoutTheirGeneratedKeys)
{
    MontaPedido();
    Lote->Incluir();
    Lote->Gravar(); // null LOTE
    const QStringList colsItem{QStringLiteral("ID"), QStringLiteral("FK_PEDIDO")};
    const QStringList pedidoAntes = Linhas(Pedido->DtSet(), {QStringLiteral("ID")});
    const QStringList itensAntes = Linhas(Item->DtSet(), colsItem);
    EXPECT_ANY_THROW(Pedido->SendToDB());
    EXPECT_EQ(Linhas(Pedido->DtSet(), {QStringLiteral("ID")}), pedidoAntes);
    EXPECT_EQ(Linhas(Item->DtSet(), colsItem), itensAntes);
    EXPECT_EQ(Pedido->DtSet()->RegSt(), TRegStatus::RegSt_Inserting);
    EXPECT_EQ(Conta("TST_PEDIDO"), 0);
    EXPECT_EQ(Conta("TST_ITEM"), 0);
}

TEST_F(ControladorRegistro, DetailsAreWrittenInCreationOrderAfterTheirMaster)
{
    QStringList ordem;
    Pedido->OnBeforeSendDB = [&](QObject *) { ordem << QStringLiteral("pedido-antes"); };
    Pedido->OnAfterSendDB = [&](QObject *) { ordem << QStringLiteral("pedido-depois"); };
    Item->OnBeforeSendDB = [&](QObject *) { ordem << QStringLiteral("item"); };
    auto *segundo = TBase::Criar<TTstItem>(Pedido.get());
    segundo->OnBeforeSendDB = [&](QObject *) { ordem << QStringLiteral("segundo"); };
    Lote->OnBeforeSendDB = [&](QObject *) { ordem << QStringLiteral("lote"); };
    Item->DtSet()->OnBeforeSendReg = [&](TAbsDtSet &, TRegStatus) {
        // the master row is already in the database when its items are sent
        ordem << QStringLiteral("item-linha:%1").arg(Conta("TST_PEDIDO"));
    };
    MontaPedido();
    Pedido->SendToDB();
    EXPECT_EQ(ordem, (QStringList{"pedido-antes", "item", "item-linha:0", "item-linha:0", "lote", "segundo",
                                  "pedido-depois"}));
}

TEST_F(ControladorRegistro, IncluirOnTheRootEmptiesEveryDescendant)
{
    MontaPedido();
    Pedido->SendToDB();
    const int id = Pedido->Campo(QStringLiteral("ID"))->AsInteger();
    Pedido->LoadFromDBChildrens({id});
    Lote->LoadFromDB({id});
    ASSERT_FALSE(Item->DtSet()->IsEmpty());
    Pedido->Incluir();
    EXPECT_EQ(Item->DtSet()->StoredRowCount(), 0);
    EXPECT_EQ(Lote->DtSet()->StoredRowCount(), 0);
    EXPECT_EQ(Pedido->DtSet()->State(), TDataSetState::dsInsert);
    // a detail's Incluir keeps its rows
    Pedido->Gravar();
    Item->Incluir();
    Item->Gravar();
    Item->Incluir();
    Item->Gravar();
    EXPECT_EQ(Item->DtSet()->StoredRowCount(), 2);
}

TEST_F(ControladorRegistro, ExcluirOnTheRootMarksOnlyTheRootAndOnADetailTakesItsChildren)
{
    MontaPedido();
    Pedido->SendToDB();
    Item->DtSet()->First();
    Item->Excluir();
    // the first item's two lots went with it; the other item's lot stays
    EXPECT_EQ(Linhas(Lote->DtSet(), {QStringLiteral("LOTE")}).filter(QStringLiteral("RegSt=3")).size(), 2);
    Pedido->Excluir();
    EXPECT_TRUE(Pedido->DtSet()->IsEmpty());
    EXPECT_EQ(Linhas(Item->DtSet(), {QStringLiteral("ID")}).filter(QStringLiteral("RegSt=3")).size(), 1);
}

TEST_F(ControladorRegistro, CancelingAnInsertedDetailRowDropsTheRowsCreatedUnderIt)
{
    MontaPedido();
    Item->Incluir();
    Lote->Incluir();
    Poe(Lote->DtSet(), "LOTE", QStringLiteral("X"));
    Lote->Gravar();
    Item->Cancelar();
    EXPECT_EQ(Item->DtSet()->RecordCount(), 2);
    EXPECT_TRUE(Linhas(Lote->DtSet(), {QStringLiteral("LOTE")}).filter(QStringLiteral("LOTE=X;RegSt=1")).isEmpty());
}

TEST_F(ControladorRegistro, LoadFromDBNeverOverwritesPendingChanges)
{
    MontaPedido();
    Pedido->SendToDB();
    const int id = Pedido->Campo(QStringLiteral("ID"))->AsInteger();
    Pedido->Editar();
    Poe(Pedido->DtSet(), "DESCRICAO", QStringLiteral("Digitando"));
    Pedido->LoadFromDB({id});
    EXPECT_EQ(Pedido->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Digitando"));
    Pedido->Cancelar();
    Pedido->LoadFromDB({0});
    EXPECT_TRUE(Pedido->DtSet()->IsEmpty());
}

TEST_F(ControladorRegistro, CampoAndLookupNames)
{
    try {
        Pedido->Campo(QStringLiteral("NADA"));
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi encontrado o Campo: NADA em: TTstPedido"));
    }
    EXPECT_TRUE(Pedido->CamposLoockups(QStringLiteral("DESCRICAO")).isEmpty());
}

TEST_F(ControladorRegistro, ThirdLevelFollowsItsMasterRowAndGivesItAKeyFirst)
{
    Pedido->Incluir();
    Pedido->Gravar();
    // no item yet: adding a lot creates the item and gives it a key at once
    Lote->Incluir();
    const int item = Item->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_GT(item, 0);
    EXPECT_EQ(Item->DtSet()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Lote->Campo(QStringLiteral("FK_ITEM"))->AsInteger(), item);
    Poe(Lote->DtSet(), "LOTE", QStringLiteral("A"));
    Lote->Gravar();
    Item->Gravar();

    // under an item that has its key, the item is left alone
    Item->DtSet()->Edit();
    Item->DtSet()->Post();
    const TRegStatus antes = Item->DtSet()->RegSt();
    Lote->Incluir();
    Poe(Lote->DtSet(), "LOTE", QStringLiteral("B"));
    Lote->Gravar();
    EXPECT_EQ(Item->DtSet()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Item->DtSet()->RegSt(), antes);
    EXPECT_EQ(Item->Campo(QStringLiteral("ID"))->AsInteger(), item);

    Item->Incluir();
    Item->Gravar();
    Lote->Incluir();
    Poe(Lote->DtSet(), "LOTE", QStringLiteral("C"));
    Lote->Gravar();
    const int segundo = Item->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_NE(segundo, item);

    auto visiveis = [this]() {
        QStringList r;
        for (Lote->DtSet()->First(); !Lote->DtSet()->Eof(); Lote->DtSet()->Next())
            r << Lote->Campo(QStringLiteral("LOTE"))->AsString();
        return r;
    };
    Item->DtSet()->First();
    EXPECT_EQ(visiveis(), (QStringList{"A", "B"}));
    Item->DtSet()->Next();
    EXPECT_EQ(visiveis(), (QStringList{"C"}));
    Item->DtSet()->First();
    Lote->DtSet()->First();
    Lote->Excluir();
    EXPECT_EQ(visiveis(), (QStringList{"B"}));

    Pedido->SendToDB();
    EXPECT_EQ(Conta("TST_ITEM"), 2);
    EXPECT_EQ(Conta("TST_LOTE"), 2);
    EXPECT_EQ(visiveis(), (QStringList{"B"})) << "still filtered on the current item after the save";
}

class TTstItemLookup : public TTstItem
{
public:
    using TTstItem::TTstItem;

protected:
    void CreateBefore() override
    {
        TTstItem::CreateBefore();
        const QString t = QStringLiteral("TST_PEDIDO"), id = QStringLiteral("ID"), fk = QStringLiteral("FK_PEDIDO");
        AddCampoLookup(t, id, QStringLiteral("DESCRICAO"), fk, QStringLiteral("LKP_DESCRICAO"), TFieldType::ftString, 60,
                       {}, true);
        // same table, key and condition (any case): joins the entry above
        AddCampoLookup(QStringLiteral(" tst_pedido "), id, QStringLiteral("TOTAL"), QStringLiteral("fk_pedido"),
                       QStringLiteral("LKP_TOTAL"), TFieldType::ftFloat, 0);
        AddCampoLookup(t, id, QStringLiteral("ATIVO"), fk, QStringLiteral("LKP_ATIVO"), TFieldType::ftString, 1,
                       QStringLiteral("ATIVO = 'S'"));
        RemoveCampoLookup(t, id, QStringLiteral("ATIVO"), fk, QStringLiteral("LKP_ATIVO"));
    }
};

TEST_F(ControladorRegistro, LookupColumnsAreGroupedByTableKeyAndConditionAndFollowTheirKey)
{
    MontaPedido();
    Pedido->SendToDB();
    const int id = Pedido->Campo(QStringLiteral("ID"))->AsInteger();
    std::unique_ptr<TTstPedido> raiz(TBase::Criar<TTstPedido>(nullptr, BD));
    auto *itens = TBase::Criar<TTstItemLookup>(raiz.get());
    ASSERT_EQ(itens->DefTabela().FieldLookups.size(), 1);
    EXPECT_EQ(itens->DefTabela().FieldLookups.first().LookupsResult.size(), 2);
    EXPECT_EQ(itens->CamposLoockups(QStringLiteral(" fk_pedido ")), (TArrayOfString{"LKP_DESCRICAO", "LKP_TOTAL"}));
    EXPECT_EQ(itens->DtSet()->FindField(QStringLiteral("LKP_ATIVO")), nullptr);
    itens->Incluir();
    itens->Campo(QStringLiteral("FK_PEDIDO"))->SetAsInteger(id);
    EXPECT_EQ(itens->Campo(QStringLiteral("LKP_DESCRICAO"))->AsString(), QStringLiteral("Pedido"));
    // a required lookup that finds nothing clears its key
    itens->Campo(QStringLiteral("FK_PEDIDO"))->SetAsInteger(id + 1000);
    EXPECT_TRUE(itens->Campo(QStringLiteral("FK_PEDIDO"))->IsNull());
    EXPECT_TRUE(itens->Campo(QStringLiteral("LKP_DESCRICAO"))->IsNull());
}

// ---- edit locks

// A controller of a table without a primary key: it may add rows, but a
// loaded row cannot be named, so changing or deleting one is refused and the
// table keeps every row.
class TTstSemChave : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("TST_NK");
        DefTabela().SQL_Select = QStringLiteral("select * from TST_NK where A >= ?");
    }
};

TEST_F(ControladorRegistro, ATableWithoutKeysNeverDeletesOrUpdatesEveryRow)
{
    for (const char *sql : {"create table TST_NK (A integer, B varchar(10))", "insert into TST_NK values (1, 'um')",
                            "insert into TST_NK values (2, 'dois')", "insert into TST_NK values (3, 'tres')"})
        BD->Connection().ExecuteImmediate(QString::fromLatin1(sql));
    std::unique_ptr<TTstSemChave> nk(TBase::Criar<TTstSemChave>(nullptr, BD));
    EXPECT_TRUE(nk->DefTabela().SQL_Update.isEmpty());
    EXPECT_TRUE(nk->DefTabela().SQL_Delete.isEmpty());
    EXPECT_FALSE(nk->DefTabela().SQL_Insert.isEmpty());
    for (const bool apagar : {true, false}) {
        SCOPED_TRACE(apagar ? "delete" : "update");
        nk->LoadFromDB({1});
        ASSERT_EQ(nk->DtSet()->RecordCount(), 3);
        nk->DtSet()->Locate(QStringLiteral("A"), 2);
        if (apagar) {
            nk->DtSet()->Delete();
        } else {
            nk->DtSet()->Edit();
            Poe(nk->DtSet(), "B", QStringLiteral("mudou"));
            nk->DtSet()->Post();
        }
        EXPECT_THROW(nk->SendToDB(), TExceptionErroInterno);
        EXPECT_EQ(Conta("TST_NK"), 3);
        nk->DtSet()->EmptyDataSet();
    }
    // New rows still go in.
    nk->DtSet()->Append();
    Poe(nk->DtSet(), "A", 4);
    nk->DtSet()->Post();
    nk->SendToDB();
    EXPECT_EQ(Conta("TST_NK"), 4);
}

class TravaEdicao : public ControladorRegistro
{
protected:
    void SetUp() override
    {
        ControladorRegistro::SetUp();
        MontaPedido();
        Pedido->SendToDB();
        Id = Pedido->Campo(QStringLiteral("ID"))->AsInteger();
        Outra.reset(TBase::Criar<TTstPedido>(nullptr, BD));
        Outra->LoadFromDB({Id});
    }
    void TearDown() override
    {
        Outra.reset();
        ControladorRegistro::TearDown();
        EXPECT_EQ(GControleTBaseRegistro->Count(), 0) << "a lock was left behind";
    }
    bool Travado() const
    {
        return GControleTBaseRegistro->RegistroTBaseLocalizado(QStringLiteral("TTstPedido|%1").arg(Id), Id);
    }
    void EditarOutraFalha()
    {
        try {
            Outra->Editar();
            FAIL() << "the second screen must be refused";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Registro em edição em outra tela"));
        }
        EXPECT_EQ(Outra->DtSet()->State(), TDataSetState::dsBrowse);
    }
    std::unique_ptr<TTstPedido> Outra;
    int Id = 0;
};

TEST_F(TravaEdicao, SecondScreenIsRefusedUntilTheFirstReleases)
{
    const std::function<void(TTstPedido *)> liberacoes[] = {
        [](TTstPedido *p) { p->Gravar(); },
        [](TTstPedido *p) { p->Cancelar(); },
        [](TTstPedido *p) { p->SendToDB(); },
    };
    for (const auto &libera : liberacoes) {
        Pedido->Editar();
        EXPECT_TRUE(Travado());
        Pedido->Editar(); // already editing: no check, no second lock
        EditarOutraFalha();
        libera(Pedido.get());
        EXPECT_FALSE(Travado());
        Outra->Editar();
        Outra->Cancelar();
    }
}

TEST_F(TravaEdicao, FailedSaveKeepsTheLockAndEmptyOrDetailControllersTakeNone)
{
    Pedido->Editar();
    Lote->Incluir();
    Lote->Gravar(); // null LOTE: the save fails
    EXPECT_ANY_THROW(Pedido->SendToDB());
    EXPECT_TRUE(Travado());
    Pedido->Cancelar();
    EXPECT_FALSE(Travado());

    // two screens with new, unsaved orders do not refuse each other
    std::unique_ptr<TTstPedido> novo1(TBase::Criar<TTstPedido>(nullptr, BD));
    std::unique_ptr<TTstPedido> novo2(TBase::Criar<TTstPedido>(nullptr, BD));
    for (TTstPedido *p : {novo1.get(), novo2.get()}) {
        p->Incluir();
        p->Gravar();
        EXPECT_NO_THROW(p->Editar());
        p->Cancelar();
    }
    EXPECT_EQ(GControleTBaseRegistro->Count(), 0);

    Item->Editar(); // a detail never locks
    EXPECT_EQ(GControleTBaseRegistro->Count(), 0);
    Item->Cancelar();
    std::unique_ptr<TTstPedido> vazio(TBase::Criar<TTstPedido>(nullptr, BD));
    vazio->Editar();
    EXPECT_EQ(vazio->DtSet()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(GControleTBaseRegistro->Count(), 0);
}

TEST_F(TravaEdicao, WorkerThreadsNeitherLockNorCheck)
{
    Pedido->Editar();
    bool ok = false;
    std::thread worker([&] {
        auto db = NovaConexao();
        std::unique_ptr<TTstPedido> p(TBase::Criar<TTstPedido>(nullptr, db.get()));
        p->LoadFromDB({Id});
        p->Editar(); // not refused off the main thread
        ok = p->DtSet()->State() == TDataSetState::dsEdit;
        p->Cancelar();
        p.reset();
    });
    worker.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(GControleTBaseRegistro->Count(), 1);
    Pedido->Cancelar();
}

TEST_F(TravaEdicao, RelationshipKeysWithoutAControllerOwnerAreRefused)
{
    QObject form;
    try {
        TBase::Criar<TTstItem>(&form, BD);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    }
    EXPECT_TRUE(form.children().isEmpty());
}

} // namespace
