#include "core/shell/TOtr_Consulta.h"
#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/lookup/TFiltroPadrao.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

using Dialogo = LookupTest;

TEST_F(Dialogo, EnterSearchesFromTheEditorConfirmsOnTheGridAndWarnsOnAnEmptyOne)
{
    CriaPessoas();
    int resposta = -1;
    responder = [&](TfCns_Generica &d) {
        d.show();
        QApplication::processEvents();
        // Nothing searched yet: Enter on the grid warns and keeps the dialog open.
        d.DBGrid->setFocus();
        QTest::keyClick(d.DBGrid, Qt::Key_Return);
        EXPECT_EQ(avisos, QStringList{QStringLiteral("Não foi Selecionado nenhum registro!")});
        EXPECT_TRUE(d.isVisible());
        // Typing "mari" (capitals as typed) with "Começando por:" finds MARIANA only.
        d.CmbBox_TextTipo->setCurrentIndex(2);
        d.Ed_TextValorCampo->setFocus();
        QTest::keyClicks(d.Ed_TextValorCampo, QStringLiteral("mari"));
        EXPECT_EQ(d.Ed_TextValorCampo->Text(), QStringLiteral("MARI"));
        QTest::keyClick(d.Ed_TextValorCampo, Qt::Key_Return);
        EXPECT_TRUE(d.UltimoSQL().contains(QStringLiteral("upper (NOME) like 'MARI%'"))) << d.UltimoSQL().toStdString();
        EXPECT_EQ(d.ConsultaDataSet()->RecordCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), d.DBGrid);
        QTest::keyClick(d.DBGrid, Qt::Key_Return);
        resposta = d.result();
        return resposta;
    };
    TConsultaGenerica c;
    DefinePessoas(c);
    EXPECT_EQ(c.Execute().toInt(), 2);
    EXPECT_EQ(resposta, 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Dialogo, GridShowsTheTextsOfASearchOpenedWhileItsControlsWereOff)
{
    CriaPessoas();
    QStringList textos;
    responder = [&](TfCns_Generica &d) {
        d.Pesquisar();
        textos << d.DBGrid->Modelo()->index(0, 1).data().toString();
        d.Pesquisar(); // reopened: new field objects
        textos << d.DBGrid->Modelo()->index(1, 1).data().toString();
        return 2;
    };
    TConsultaGenerica c;
    DefinePessoas(c);
    c.Execute();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("ANA MARIA"), QStringLiteral("MARIANA")}));
}

TEST_F(Dialogo, TitleClicksOrderAscendingDescendingAscending)
{
    CriaPessoas();
    QStringList ordens;
    responder = [&](TfCns_Generica &d) {
        for (int i = 0; i < 3; ++i) {
            d.DBGridTitleClick(QStringLiteral("NOME"));
            ordens << d.ConsultaDataSet()->FieldByName(QStringLiteral("NOME"))->AsString();
        }
        d.DBGridTitleClick(QStringLiteral("ID"));
        ordens << d.ConsultaDataSet()->FieldByName(QStringLiteral("NOME"))->AsString();
        return 2;
    };
    TConsultaGenerica c;
    DefinePessoas(c);
    c.Execute();
    EXPECT_EQ(ordens, (QStringList{QStringLiteral("ANA MARIA"), QStringLiteral("MARIANA"), QStringLiteral("ANA MARIA"),
                                   QStringLiteral("ANA MARIA")}));
    EXPECT_TRUE(ultimo->UltimoSQL().endsWith(QStringLiteral(" order by ID ASC")));
}

TEST_F(Dialogo, MemoryIsWrittenOnlyAfterASearchWithRowsAndABadStoredIndexIsNothingRemembered)
{
    CriaPessoas();
    QString secao;
    responder = [&](TfCns_Generica &d) {
        secao = d.SecaoMemoria();
        d.CmbBox_FiltrarPor->setCurrentIndex(1); // Código
        d.NumEd_IntValorCampo->SetText(QStringLiteral("99"));
        d.Pesquisar(); // no rows
        EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, d.DigestoMemoria() + QStringLiteral("_INDEX"), QStringLiteral("none")),
                  QStringLiteral("none"));
        d.NumEd_IntValorCampo->SetText(QStringLiteral("3"));
        d.Pesquisar();
        EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, d.DigestoMemoria() + QStringLiteral("_INDEX"), QStringLiteral("none")),
                  QStringLiteral("1"));
        EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, QStringLiteral("ID"), QStringLiteral("none")), QStringLiteral("3"));
        return 2;
    };
    {
        TConsultaGenerica c;
        DefinePessoas(c);
        c.FiltroPadraoIni = true;
        c.Execute();
    }
    ASSERT_FALSE(secao.isEmpty());
    EXPECT_TRUE(secao.startsWith(QStringLiteral("PESQUISA_")));

    // Shown again: the remembered filter and value come back.
    responder = [&](TfCns_Generica &d) {
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.CmbBox_FiltrarPor->currentIndex(), 1);
        EXPECT_EQ(d.NumEd_IntValorCampo->Text(), QStringLiteral("3"));
        d.hide();
        return 2;
    };
    {
        TConsultaGenerica c;
        DefinePessoas(c);
        c.FiltroPadraoIni = true;
        c.Execute();
    }

    // A stored index or match choice that is no number is nothing remembered.
    const QString digest = ultimo->DigestoMemoria();
    TOtr_Consulta::SetIniStr(secao, digest + QStringLiteral("_INDEX"), QStringLiteral("abc"));
    TOtr_Consulta::SetIniStr(secao, QStringLiteral("NOME_TIPO"), QStringLiteral("x"));
    responder = [&](TfCns_Generica &d) {
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.CmbBox_FiltrarPor->currentIndex(), 0);
        EXPECT_EQ(d.CmbBox_TextTipo->currentIndex(), 0);
        d.hide();
        return 2;
    };
    TConsultaGenerica c;
    DefinePessoas(c);
    c.FiltroPadraoIni = true;
    EXPECT_NO_THROW(c.Execute());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Dialogo, DefaultFilterSearchesAtOnceAndAnUnknownFieldStopsTheLookup)
{
    CriaPessoas();
    Executar(QStringLiteral("create table TST_DOC (ID integer, CPF varchar(14), NASC date)"));
    Inserir({QStringLiteral("insert into TST_DOC values (1, '111.111.111-11', '2026-01-05')"),
             QStringLiteral("insert into TST_DOC values (2, '222.222.222-22', '2026-03-05')")});
    auto define = [](TConsultaGenerica &c) {
        c.vDefinicao.FormCaption = QStringLiteral("Documentos");
        c.vDefinicao.SQLSelect = QStringLiteral("select * from TST_DOC");
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("CPF"), TFiltroTipo::TpFltr_ComMascara,
                    QStringLiteral("999.999.999-99;1; "));
        c.AddFiltro(QStringLiteral("Nascimento"), QStringLiteral("NASC"), QStringLiteral("NASC"), TFiltroTipo::TpFltr_DataPeriodo);
    };
    int linhas = -1;
    responder = [&](TfCns_Generica &d) {
        linhas = d.ConsultaDataSet()->Active() ? d.ConsultaDataSet()->RecordCount() : -1;
        return 1;
    };
    {
        TFiltroPadraoComMascara padrao(nullptr, QStringLiteral("CPF"), QStringLiteral("222.222.222-22"),
                                       QStringLiteral("999.999.999-99;1; "));
        TConsultaGenerica c;
        define(c);
        c.FiltroPadrao = &padrao;
        EXPECT_EQ(c.Execute().toInt(), 2);
        EXPECT_EQ(linhas, 1);
    }
    {
        TFiltroPadraoPeriodo padrao(nullptr, QStringLiteral("NASC"), QDate(2026, 1, 1), QDate(2026, 1, 31));
        TConsultaGenerica c;
        define(c);
        c.FiltroPadrao = &padrao;
        EXPECT_EQ(c.Execute().toInt(), 1);
    }
    const std::pair<TFiltroPadrao *, const char *> falhas[] = {
        {new TFiltroPadrao(nullptr, QStringLiteral("NADA"), TFiltroTipo::TpFltr_Texto), "Filtro padrão não encontrado em TfCns_Generica."},
        {new TFiltroPadrao(nullptr, QStringLiteral("CPF"), TFiltroTipo::TpFltr_Texto), "Tipo de filtro não compatível em TfCns_Generica."},
    };
    for (const auto &[padrao, mensagem] : falhas) {
        TConsultaGenerica c;
        define(c);
        c.FiltroPadrao = padrao;
        try {
            c.Execute();
            ADD_FAILURE() << mensagem;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
        delete padrao;
    }
}

TEST_F(Dialogo, StockStatementEmptiesTheTemporaryTableAndKeepsATypedQuote)
{
    Executar(QStringLiteral("create table TST_PRODUTO (ID integer, DESCRICAO varchar(40))"));
    Inserir({QStringLiteral("insert into TST_PRODUTO values (1, 'COPO D''AGUA')"),
             QStringLiteral("insert into TST_PRODUTO values (2, 'PRATO')")});
    // The procedure fills the temporary table with the products its other
    // filters let through: a quote typed by the user must arrive intact.
    Executar(QStringLiteral("create procedure TST_ESTOQUE (OUTROS varchar(500)) as "
                            "declare sql varchar(800); begin "
                            "sql = 'insert into ESTOQUE_TEMP (PRODUTO_ID, SALDO) select Pr.ID, 10 from TST_PRODUTO Pr where ' || OUTROS; "
                            "execute statement sql; end"));
    QStringList linhas;
    responder = [&](TfCns_Generica &d) {
        d.Ed_TextValorCampo->SetText(QStringLiteral("COPO D'A"));
        d.CmbBox_TextTipo->setCurrentIndex(2);
        d.Pesquisar();
        TDataSet *ds = d.ConsultaDataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            linhas << ds->FieldByName(QStringLiteral("PRODUTO_ID"))->AsString();
        return 2;
    };
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Estoque");
    c.vDefinicao.SQLSelect = QStringLiteral("/*<executar_antes>execute procedure TST_ESTOQUE(#OUTROS_FILTROS)</executar_antes>*/"
                                            "\rselect E.PRODUTO_ID, Pr.DESCRICAO from ESTOQUE_TEMP E join TST_PRODUTO Pr on Pr.ID = E.PRODUTO_ID");
    c.vDefinicao.FieldResult = QStringLiteral("PRODUTO_ID");
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("PRODUTO_ID"), 60);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"),
                TFiltroTipo::TpFltr_Texto, QString(), QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.Execute();
    EXPECT_EQ(linhas, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Dialogo, PeriodMessagesKeepTheDialogOpenAndALookupWithoutFiltersSearchesAtOnce)
{
    CriaPessoas();
    responder = [&](TfCns_Generica &d) {
        d.show();
        QApplication::processEvents();
        d.CmbBox_FiltrarPor->setCurrentIndex(2);
        d.MskEd_DtIni->SetText(QStringLiteral("01/01/2000"));
        d.MskEd_DtFim->setFocus();
        QTest::keyClick(d.MskEd_DtFim, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        d.hide();
        return 2;
    };
    TConsultaGenerica c;
    DefinePessoas(c);
    c.AddFiltro(QStringLiteral("Nascimento"), QStringLiteral("NASC"), QStringLiteral("NASC"), TFiltroTipo::TpFltr_DataPeriodo);
    c.Execute();
    EXPECT_EQ(erros, QStringList{QStringLiteral("Preencha as duas datas para filtrar!")});

    int linhas = -1;
    bool painel = true;
    responder = [&](TfCns_Generica &d) {
        linhas = d.ConsultaDataSet()->RecordCount();
        painel = d.Panel->isVisibleTo(&d);
        return 2;
    };
    TConsultaGenerica semFiltros;
    semFiltros.vDefinicao.FormCaption = QStringLiteral("Todas");
    semFiltros.vDefinicao.SQLSelect = QStringLiteral("select * from TST_PESSOA");
    semFiltros.vDefinicao.FieldResult = QStringLiteral("ID");
    semFiltros.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 200);
    semFiltros.Execute();
    EXPECT_EQ(linhas, 4);
    EXPECT_FALSE(painel);
}

} // namespace
