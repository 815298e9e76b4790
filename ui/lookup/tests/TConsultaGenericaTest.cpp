#include "core/data/TAbsTransaction.h"
#include "platform/dataset/TDataSet.h"
#include "ui/lookup/TFiltroPadrao.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

using Driver = LookupTest;

// Searches and confirms the row with that ID.
std::function<int(TfCns_Generica &)> escolhe(int pId)
{
    return [pId](TfCns_Generica &d) {
        d.Pesquisar();
        TDataSet *ds = d.ConsultaDataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(QStringLiteral("ID"))->AsInteger() == pId)
                return 1;
        return 2;
    };
}

TEST_F(Driver, ChosenRowGivesItsResultCancelGivesNothingANullResultIsNull)
{
    CriaPessoas();
    responder = escolhe(3);
    {
        TConsultaGenerica c;
        DefinePessoas(c);
        EXPECT_EQ(c.Execute().toInt(), 3);
    }
    responder = nullptr; // cancel
    {
        TConsultaGenerica c;
        DefinePessoas(c);
        EXPECT_FALSE(c.Execute().isValid());
    }
    responder = escolhe(3);
    {
        TConsultaGenerica c;
        DefinePessoas(c);
        c.vDefinicao.FieldResult = QStringLiteral("CPF");
        const QVariant r = c.Execute();
        EXPECT_TRUE(r.isValid());
        EXPECT_TRUE(r.isNull());
    }
    responder = [](TfCns_Generica &) { return 1; }; // confirmed without rows
    {
        TConsultaGenerica c;
        DefinePessoas(c);
        EXPECT_FALSE(c.Execute().isValid());
    }
}

TEST_F(Driver, SeventeenthDefinitionEvictsTheFirstAndReuseKeepsTheDialog)
{
    CriaPessoas();
    auto executa = [this](int i) {
        TConsultaGenerica c;
        DefinePessoas(c);
        c.vDefinicao.FormCaption = QStringLiteral("Consulta %1").arg(i);
        c.Execute();
        return ultimo;
    };
    QPointer<TfCns_Generica> primeiro = executa(1);
    EXPECT_EQ(executa(1), primeiro.data()); // a hit
    for (int i = 2; i <= 16; ++i)
        executa(i);
    EXPECT_EQ(TConsultaGenerica::DialogosEmCache(), 16);
    EXPECT_TRUE(TConsultaGenerica::EmCache(primeiro));
    executa(17);
    EXPECT_EQ(TConsultaGenerica::DialogosEmCache(), 16);
    EXPECT_TRUE(primeiro.isNull()); // freed
    EXPECT_EQ(mostrados, 18);
}

TEST_F(Driver, DefinitionWithTextHandlersIsBuiltEachTimeAndNeverCached)
{
    CriaPessoas();
    responder = escolhe(1);
    QStringList vistos;
    for (int i = 0; i < 2; ++i) {
        TConsultaGenerica c;
        DefinePessoas(c);
        c.AddGetText(QStringLiteral("NOME"), [&](TField &f, QString &t, bool) { t = QStringLiteral("<") + f.AsString() + QStringLiteral(">"); });
        EXPECT_EQ(c.Execute().toInt(), 1);
        EXPECT_EQ(c.FConsulta, nullptr);
    }
    EXPECT_EQ(TConsultaGenerica::DialogosEmCache(), 0);

    // A handler for a field the result lacks fails when the dataset opens.
    TConsultaGenerica c;
    DefinePessoas(c);
    c.AddGetText(QStringLiteral("NADA"), [](TField &, QString &, bool) {});
    EXPECT_ANY_THROW(c.Execute());
}

TEST_F(Driver, ReusedDialogRollsBackOnAnSQLErrorAndStaysCached)
{
    CriaPessoas();
    Executar(QStringLiteral("create table TST_TEMP (ID integer, NOME varchar(10))"));
    Inserir({QStringLiteral("insert into TST_TEMP values (1, 'A')")});
    auto define = [](TConsultaGenerica &c) {
        c.vDefinicao.FormCaption = QStringLiteral("Temporária");
        // Fails once a row with ID 5 exists (division by zero).
        c.vDefinicao.SQLSelect = QStringLiteral("select ID, 1 / (ID - 5) X from TST_TEMP");
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.ConsultaAutomatico = true;
    };
    {
        TConsultaGenerica c;
        define(c);
        c.Execute();
    }
    TfCns_Generica *dialogo = ultimo;
    ASSERT_TRUE(TConsultaGenerica::EmCache(dialogo));
    Inserir({QStringLiteral("insert into TST_TEMP values (5, 'B')")});
    {
        TConsultaGenerica c;
        define(c);
        EXPECT_ANY_THROW(c.Execute());
    }
    EXPECT_TRUE(TConsultaGenerica::EmCache(dialogo));
    EXPECT_FALSE(dialogo->ConsultaTransaction()->InTransaction());
}

TEST_F(Driver, DefinitionsThatDifferInWhatADialogKeepsDoNotShareIt)
{
    Executar(QStringLiteral("create table TST_VENDA (ID integer, GRUPO integer, VALOR integer)"));
    Inserir({QStringLiteral("insert into TST_VENDA values (1, 1, 10)"), QStringLiteral("insert into TST_VENDA values (2, 1, 5)"),
             QStringLiteral("insert into TST_VENDA values (3, 2, 7)")});
    auto define = [](TConsultaGenerica &c, const QString &select, const QString &grupo) {
        c.vDefinicao.FormCaption = QStringLiteral("Vendas");
        c.vDefinicao.SQLSelect = select;
        c.vDefinicao.SQLAgrupamento = grupo;
        c.vDefinicao.FieldResult = QStringLiteral("GRUPO");
        c.AddColuna(QStringLiteral("Grupo"), QStringLiteral("GRUPO"), 60);
        c.ConsultaAutomatico = true;
    };
    int linhas = 0;
    responder = [&](TfCns_Generica &d) {
        linhas = d.ConsultaDataSet()->RecordCount();
        return 2;
    };
    const QString select = QStringLiteral("select GRUPO from TST_VENDA");
    {
        TConsultaGenerica c;
        define(c, select, QStringLiteral("GRUPO"));
        c.Execute();
        EXPECT_EQ(linhas, 2);
    }
    {
        TConsultaGenerica c;
        define(c, select, QString());
        c.Execute();
        EXPECT_EQ(linhas, 3); // its own statement, without the first one's group by
    }
    EXPECT_EQ(TConsultaGenerica::DialogosEmCache(), 2);

    // Masks, option conditions, paging and default filter values enter the digest too.
    auto digest = [](auto muda) {
        TConsultaGenerica c;
        c.vDefinicao.SQLSelect = QStringLiteral("select * from T");
        c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("CPF"), TFiltroTipo::TpFltr_ComMascara,
                    QStringLiteral("999.999.999-99;1; "));
        muda(c);
        return c.ObjectToMD5(&c);
    };
    const QString base = digest([](TConsultaGenerica &) {});
    TFiltroPadraoComMascara padraoA(nullptr, QStringLiteral("CPF"), QStringLiteral("1"), QString());
    TFiltroPadraoComMascara padraoB(nullptr, QStringLiteral("CPF"), QStringLiteral("2"), QString());
    const QString comPadraoA = digest([&](TConsultaGenerica &c) { c.FiltroPadrao = &padraoA; });
    EXPECT_NE(comPadraoA, digest([&](TConsultaGenerica &c) { c.FiltroPadrao = &padraoB; }));
    for (const QString &outro :
         {digest([](TConsultaGenerica &c) { c.vDefinicao.SQLAgrupamento = QStringLiteral("A"); }),
          digest([](TConsultaGenerica &c) { c.Paginada = true; }),
          digest([](TConsultaGenerica &c) {
              c.PopulaCmbBox(QStringLiteral("S|Ativos"), QStringLiteral("STATUS = 1"), true, true);
          }),
          comPadraoA})
        EXPECT_NE(outro, base);
    EXPECT_EQ(base, digest([](TConsultaGenerica &c) { c.vDefinicao.Tabela = QStringLiteral("T"); }));
    EXPECT_EQ(TConsultaGenerica().ObjectToMD5(nullptr), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(ConsultaGenerica, CaptionWithTheEscapeHintOnce)
{
    const QString uma = TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta"));
    EXPECT_EQ(uma, QStringLiteral("Consulta - [ESC] para sair"));
    EXPECT_EQ(TConsultaGenerica::PadronizaCaptionComESCPraSair(uma), uma);
}

TEST(ConsultaGenerica, OptionEntriesAndTheirRepeatedKey)
{
    TConsultaGenerica c;
    c.PopulaCmbBox(QStringLiteral("Situação|Todos"), QStringLiteral("1 = 1"), false, true);
    c.PopulaCmbBox(QStringLiteral("Situação|Ativos"), QStringLiteral("STATUS = 1"), true, false);
    ASSERT_EQ(c.Filtros().size(), 1);
    EXPECT_EQ(c.Filtros().at(0).Descricao, QStringLiteral("Situação"));
    EXPECT_EQ(c.Filtros().at(0).TipoFiltro, TFiltroTipo::TpFltr_Dictionary);
    ASSERT_EQ(c.OpcoesCmbBox().size(), 2);
    EXPECT_EQ(c.OpcoesCmbBox().at(1).DescricaoCmbBox, QStringLiteral("Ativos"));
    EXPECT_TRUE(c.OpcoesCmbBox().at(1).CampoDefaultCmbBox);
    EXPECT_ANY_THROW(c.PopulaCmbBox(QStringLiteral("Situação|Todos"), QStringLiteral("1 = 1"), false, false));
}

} // namespace
