// The observation lookup and the memo search it serves: the memo's kind
// filters the stored texts, the chosen text lands in the memo, a cancelled
// search changes nothing.

#include "core/data/TMemoLookup.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/links/TSearchHandler.h"
#include "ui/links/T_ButtonMemoLink.h"
#include "ui/lookup/catalogue/TPF_Consulta.h"
#include "ui/lookup/tests/LookupTeste.h"

namespace {

class Observacoes : public LookupTest
{
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        Inserir({QStringLiteral("insert into OBSERVACAO (ID, TIPO, DESCRICAO) values (1, 12, 'ENTREGAR PELA MANHA')"),
                 QStringLiteral("insert into OBSERVACAO (ID, TIPO, DESCRICAO) values (2, 1, 'PEDIDO URGENTE')"),
                 QStringLiteral("insert into OBSERVACAO (ID, TIPO, DESCRICAO) values (3, 12, 'FRAGIL')")});
    }
    // The dialog lists its rows and chooses the one with that ID (0: none).
    void Escolher(int pID)
    {
        responder = [this, pID](TfCns_Generica &d) {
            automatico = d.FConsultaAutomatico;
            caption = d.vDefinicao.FormCaption;
            d.Pesquisar();
            ids.clear();
            TDataSet *ds = d.ConsultaDataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                ids << ds->FieldByName(QStringLiteral("ID"))->AsInteger();
            if (pID == 0)
                return 2;
            for (ds->First(); !ds->Eof(); ds->Next())
                if (ds->FieldByName(QStringLiteral("ID"))->AsInteger() == pID)
                    return 1;
            return 2;
        };
    }
    QList<int> ids;
    bool automatico = true;
    QString caption;
};

TEST_F(Observacoes, TheLookupListsTheKindAndReturnsTheText)
{
    Escolher(3);
    EXPECT_EQ(TPF_Consulta::Observacao(QStringLiteral("TIPO = 12"), false), QStringLiteral("FRAGIL"));
    EXPECT_EQ(ids, (QList<int>{1, 3}));
    EXPECT_FALSE(automatico);
    EXPECT_EQ(caption, QStringLiteral("Consulta de Observações"));
    Escolher(0);
    EXPECT_EQ(TPF_Consulta::Observacao(QString(), true), QString());
    EXPECT_TRUE(automatico);
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
}

TEST_F(Observacoes, TheMemoSearchWritesTheChosenTextOfTheMemosKind)
{
    QWidget tela;
    auto *memo = new TRzMemo(&tela);
    memo->setObjectName(QStringLiteral("Mm_Obs"));
    memo->SetText(QStringLiteral("antes"));
    new TMemoLookup(memo, TObservacaoTipo::ObsTp_PedidoVenda);
    Escolher(2);
    TSearchHandler::OnSearchIconClick(memo, memo);
    EXPECT_EQ(ids, QList<int>{2}) << "kind 1 only";
    EXPECT_EQ(memo->Text(), QStringLiteral("PEDIDO URGENTE"));
    Escolher(0);
    TSearchHandler::OnSearchIconClick(memo, memo);
    EXPECT_EQ(memo->Text(), QStringLiteral("PEDIDO URGENTE")) << "a cancelled search leaves the memo";

    TMemTable tabela;
    tabela.FieldDefs().Add("OBS", TFieldType::ftString, 200);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.Post();
    auto *db = new TRzDBMemo(&tela);
    db->SetDataSource(&tabela);
    db->SetDataField(QStringLiteral("OBS"));
    Escolher(1);
    TSearchHandler::OnSearchIconClick(db, nullptr);
    EXPECT_EQ(tabela.State(), TDataSetState::dsEdit);
    EXPECT_EQ(tabela.FieldByName(QStringLiteral("OBS"))->AsString(), QStringLiteral("ENTREGAR PELA MANHA"));
}

TEST_F(Observacoes, TheHookIsInstalledOnceAndEmptiedAtShutDown)
{
    const auto antes = GOnSearchIconClick;
    GOnSearchIconClick = nullptr;
    TSearchHandler::Instalar();
    EXPECT_TRUE(bool(GOnSearchIconClick));
    bool outro = false;
    GOnSearchIconClick = [&outro](QObject *, QObject *) { outro = true; };
    TSearchHandler::Instalar(); // another unit set it first: kept
    GOnSearchIconClick(nullptr, nullptr);
    EXPECT_TRUE(outro);
    TSearchHandler::Remover();
    EXPECT_FALSE(bool(GOnSearchIconClick));
    GOnSearchIconClick = antes;
}

} // namespace
