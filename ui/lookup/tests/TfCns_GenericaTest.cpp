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
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <memory>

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

// Default filters of the text and number kinds carry their value: the dialog
// fills the editor (and the match choice) and searches at once.
TEST_F(Dialogo, ATypedDefaultFilterFillsItsEditorAndSearches)
{
    Executar(QStringLiteral("create table TST_ITEM (ID integer, NOME varchar(40), GRUPO integer, VALOR numeric(15, 2))"));
    Inserir({QStringLiteral("insert into TST_ITEM values (1, 'ANA MARIA', 1, 1234.50)"),
             QStringLiteral("insert into TST_ITEM values (2, 'MARIANA', 1, 12)"),
             QStringLiteral("insert into TST_ITEM values (3, 'BRUNO', 2, 1234.5)"),
             QStringLiteral("insert into TST_ITEM values (4, 'CAIO', 2, 7)")});
    auto define = [](TConsultaGenerica &c) {
        c.vDefinicao.FormCaption = QStringLiteral("Itens");
        c.vDefinicao.SQLSelect = QStringLiteral("select * from TST_ITEM");
        c.vDefinicao.SQLOrdem = QStringLiteral("ID");
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto);
        c.AddFiltro(QStringLiteral("Nome em parte"), QStringLiteral("NOME_PARTE"), QStringLiteral("NOME"),
                    TFiltroTipo::TpFltr_TextoComposto);
        c.AddFiltro(QStringLiteral("Grupo"), QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), TFiltroTipo::TpFltr_Inteiro);
        c.AddFiltro(QStringLiteral("Valor"), QStringLiteral("VALOR"), QStringLiteral("VALOR"), TFiltroTipo::TpFltr_Numero);
        c.PopulaCmbBox(QStringLiteral("Situação|Todos"), QStringLiteral("1 = 1"), true, true);
    };
    const struct
    {
        const char *caso;
        std::function<TFiltroPadrao *()> padrao;
        QList<int> ids;
        QString editor;
        int tipoTexto;
    } casos[] = {
        {"text, starting with",
         [] { return new TFiltroPadraoTexto(nullptr, QStringLiteral("NOME"), QStringLiteral("mari"), 2); }, {2},
         QStringLiteral("MARI"), 2},
        {"text, containing",
         [] { return new TFiltroPadraoTexto(nullptr, QStringLiteral("NOME"), QStringLiteral("ANA")); }, {1, 2},
         QStringLiteral("ANA"), 0},
        {"compound text",
         [] {
             return new TFiltroPadraoTexto(nullptr, QStringLiteral("NOME_PARTE"), QStringLiteral("RUN"), 0,
                                           TFiltroTipo::TpFltr_TextoComposto);
         },
         {3}, QStringLiteral("RUN"), -1},
        {"integer", [] { return new TFiltroPadraoNumero(nullptr, QStringLiteral("GRUPO"), 2); }, {3, 4},
         QStringLiteral("2"), -1},
        {"number",
         [] { return new TFiltroPadraoNumero(nullptr, QStringLiteral("VALOR"), 1234.5, TFiltroTipo::TpFltr_Numero); },
         {1, 3}, QStringLiteral("1.234,50"), -1},
    };
    for (const auto &c : casos) {
        QList<int> ids;
        QString editor;
        int tipoTexto = -1;
        responder = [&](TfCns_Generica &d) {
            TDataSet *ds = d.ConsultaDataSet();
            for (ds->First(); ds->Active() && !ds->Eof(); ds->Next())
                ids << ds->FieldByName(QStringLiteral("ID"))->AsInteger();
            editor = d.Ed_TextValorCampo->isVisibleTo(&d) ? d.Ed_TextValorCampo->Text() : d.NumEd_IntValorCampo->Text();
            tipoTexto = d.CmbBox_TextTipo->isVisibleTo(&d) ? d.CmbBox_TextTipo->currentIndex() : -1;
            return 2;
        };
        std::unique_ptr<TFiltroPadrao> padrao(c.padrao());
        TConsultaGenerica consulta;
        define(consulta);
        consulta.FiltroPadrao = padrao.get();
        consulta.Execute();
        EXPECT_EQ(ids, c.ids) << c.caso;
        EXPECT_EQ(editor, c.editor) << c.caso;
        EXPECT_EQ(tipoTexto, c.tipoTexto) << c.caso;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();

    // A kind given without its value, a value of the wrong class, an option
    // list: refused.
    const std::function<TFiltroPadrao *()> recusados[] = {
        [] { return new TFiltroPadrao(nullptr, QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto); },
        [] { return new TFiltroPadraoNumero(nullptr, QStringLiteral("NOME"), 1, TFiltroTipo::TpFltr_Texto); },
        [] { return new TFiltroPadraoTexto(nullptr, QStringLiteral("GRUPO"), QStringLiteral("2"), 0, TFiltroTipo::TpFltr_Inteiro); },
        [] { return new TFiltroPadrao(nullptr, QString(), TFiltroTipo::TpFltr_Dictionary); },
    };
    for (const auto &f : recusados) {
        std::unique_ptr<TFiltroPadrao> padrao(f());
        TConsultaGenerica consulta;
        define(consulta);
        consulta.FiltroPadrao = padrao.get();
        try {
            consulta.Execute();
            ADD_FAILURE() << padrao->Descricao().toStdString();
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tipo de filtro padrão não implementado.")) << padrao->Descricao().toStdString();
        }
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

namespace {

TEST(QuebraDescricao, LinesBreakBeforeTheLastBlankOrAtTheNinetiethCharacter)
{
    const QString a85 = QString(85, u'a'), b20 = QString(20, u'b');
    const struct
    {
        const char *caso;
        QString texto, quebrado;
    } casos[] = {
        {"short", QStringLiteral("PARAFUSO SEXTAVADO"), QStringLiteral("PARAFUSO SEXTAVADO")},
        {"89 characters", QString(89, u'x'), QString(89, u'x')},
        {"before the last blank", a85 + u' ' + b20, a85 + QStringLiteral("\r\n ") + b20},
        {"no blank", QString(100, u'x'), QString(89, u'x') + QStringLiteral("\r\n") + QString(11, u'x')},
        {"a blank in first place does not count", u' ' + QString(99, u'x'),
         u' ' + QString(88, u'x') + QStringLiteral("\r\n") + QString(11, u'x')},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TfCns_Generica::QuebraDescricao(c.texto), c.quebrado) << c.caso;
    // Long texts: every line at most 90 characters, nothing lost.
    QString longo;
    for (int i = 0; i < 60; ++i)
        longo += QStringLiteral("palavra%1 ").arg(i);
    const QString q = TfCns_Generica::QuebraDescricao(longo);
    for (const QString &linha : q.split(QStringLiteral("\r\n")))
        EXPECT_LE(linha.size(), 90);
    EXPECT_EQ(QString(q).remove(QStringLiteral("\r\n")), longo);
}

} // namespace

// Only the exception lookup shows the description under the pointer, and only
// over the description column.
TEST_F(Dialogo, TheExceptionLookupHintsTheDescriptionUnderThePointer)
{
    Executar(QStringLiteral("create table TST_EXC (ID integer, DESCRICAO varchar(300))"));
    const QString longa = QString(100, u'x') + QStringLiteral(" fim");
    Inserir({QStringLiteral("insert into TST_EXC values (1, 'CURTA')"),
             QStringLiteral("insert into TST_EXC values (2, '%1')").arg(longa)});
    for (const QString &titulo : {TfCns_Generica::CaptionExcecoes().toUpper(), QStringLiteral("Outra consulta")}) {
        QStringList dicas;
        responder = [&](TfCns_Generica &d) {
            d.show();
            QApplication::processEvents();
            auto mover = [&](int linha, int coluna) {
                const QRect r = d.DBGrid->visualRect(d.DBGrid->Modelo()->index(linha, coluna));
                QMouseEvent e(QEvent::MouseMove, r.center(), d.DBGrid->viewport()->mapToGlobal(r.center()),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(d.DBGrid->viewport(), &e);
                dicas << d.DicaAtual();
            };
            mover(1, 1);
            mover(0, 1);
            mover(1, 0);
            return 2;
        };
        TConsultaGenerica c;
        c.vDefinicao.FormCaption = titulo;
        c.vDefinicao.SQLSelect = QStringLiteral("select * from TST_EXC");
        c.vDefinicao.SQLOrdem = QStringLiteral("ID");
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
        c.Execute();
        if (titulo == QStringLiteral("Outra consulta"))
            EXPECT_EQ(dicas, (QStringList{QString(), QString(), QString()}));
        else
            EXPECT_EQ(dicas, (QStringList{TfCns_Generica::QuebraDescricao(longa), QStringLiteral("CURTA"), QString()}));
    }
}

// The point-of-sale presentation: 90 % of the screen, columns spread over the
// width, grid fonts following the width up to 14 points, the combos as high
// as the value editor.
TEST_F(Dialogo, ThePointOfSaleDialogScalesWithItsWidth)
{
    CriaPessoas();
    TfCns_Generica pdv(nullptr, true, false, {});
    TfCns_Generica classico(nullptr, false, false, {});
    for (TfCns_Generica *d : {&pdv, &classico}) {
        d->vDefinicao.FormCaption = QStringLiteral("Pessoas");
        d->vDefinicao.SQLSelect = QStringLiteral("select * from TST_PESSOA");
        d->vDefinicao.FieldResult = QStringLiteral("ID");
        d->vColunas = {{QStringLiteral("Código"), QStringLiteral("ID"), 60}, {QStringLiteral("Nome"), QStringLiteral("NOME"), 100}};
        d->vFiltros = {{QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto,
                        QString(), QString()}};
        d->SetLayout();
    }
    ASSERT_GT(pdv.LarguraOriginal(), 0);
    EXPECT_EQ(classico.LarguraOriginal(), 0);
    const QSize tela = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_EQ(pdv.height(), int(tela.height() * 0.9));
    int soma = 0;
    for (const TColumn &c : pdv.DBGrid->Columns())
        soma += c.Width;
    EXPECT_GE(soma, pdv.width() - 50 - int(pdv.DBGrid->Columns().size()));
    EXPECT_EQ(pdv.Ed_TextValorCampo->font().family(), QStringLiteral("Segoe UI Light"));
    EXPECT_NE(classico.Ed_TextValorCampo->font().family(), QStringLiteral("Segoe UI Light"));

    const int largura = pdv.LarguraOriginal();
    const int fonteClassica = classico.DBGrid->font().pointSize();
    const struct
    {
        int largura, pontos;
    } casos[] = {{largura, 8}, {largura * 3 / 2 + 2, 12}, {largura * 3, 14}};
    pdv.show();
    classico.show();
    for (const auto &c : casos) {
        pdv.resize(c.largura, pdv.height());
        classico.resize(c.largura, classico.height());
        QApplication::processEvents();
        EXPECT_EQ(pdv.DBGrid->font().pointSize(), c.pontos) << c.largura;
        EXPECT_EQ(pdv.DBGrid->horizontalHeader()->font().pointSize(), c.pontos) << c.largura;
        EXPECT_EQ(classico.DBGrid->font().pointSize(), fonteClassica) << c.largura;
    }
    EXPECT_EQ(pdv.CmbBox_FiltrarPor->height(), pdv.Ed_TextValorCampo->sizeHint().height());
    EXPECT_EQ(pdv.CmbBox_TextTipo->font().pointSize(), pdv.Ed_TextValorCampo->font().pointSize());
}
