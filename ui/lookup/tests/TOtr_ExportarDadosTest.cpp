#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/dialogs/TDialogosArquivo.h"
#include "ui/lookup/TfOtr_ExportarDados.h"
#include "ui/lookup/tests/GradeTeste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace grade_teste;

namespace {

class ExportarDadosTest : public GradeTest
{
protected:
    void SetUp() override
    {
        GradeTest::SetUp();
        salvarAntigo = TDialogosArquivo::Salvar();
        TDialogosArquivo::Salvar() = [this](QWidget *, const QString &titulo, const QString &filtro, const QString &ext) {
            perguntas << (titulo + QLatin1Char('|') + filtro + QLatin1Char('|') + ext);
            return resposta;
        };
        executarAntigo = TfOtr_ExportarDados::Executar();
        TfOtr_ExportarDados::Executar() = [this](TfOtr_ExportarDados &d) {
            ++dialogos;
            return acao ? acao(d) : 0;
        };
        envioAntigo = TEnvioArquivos::Atuais();
        TEnvioArquivos::Atuais().Email = [this](const QString &a) { emails << a; };
        TEnvioArquivos::Atuais().WhatsApp = [this](const QString &, const QStringList &a, const QString &) {
            whats << a;
        };
    }
    void TearDown() override
    {
        TDialogosArquivo::Salvar() = salvarAntigo;
        TfOtr_ExportarDados::Executar() = executarAntigo;
        TEnvioArquivos::Atuais() = envioAntigo;
        for (const QString &a : std::as_const(emails))
            QFile::remove(a);
        GradeTest::TearDown();
    }
    static QString lerAnsi(const QString &pArquivo)
    {
        QFile f(pArquivo);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<sem arquivo>");
        QStringDecoder ansi("windows-1252");
        return ansi.isValid() ? QString(ansi.decode(f.readAll())) : QString::fromLatin1(f.readAll());
    }

    TDialogosArquivo::TSalvar salvarAntigo;
    std::function<int(TfOtr_ExportarDados &)> executarAntigo;
    TEnvioArquivos envioAntigo;
    std::function<int(TfOtr_ExportarDados &)> acao;
    QString resposta;
    QStringList perguntas, emails, whats;
    int dialogos = 0;
};

TEST_F(ExportarDadosTest, CsvFieldsAreQuotedSeparatedAndEveryDataLineEndsWithTheSeparator)
{
    struct Caso
    {
        QString valor, esperado;
    };
    const QList<Caso> casos{
        {QStringLiteral("Ana"), QStringLiteral("\"Ana\"")},
        {QStringLiteral("a;b"), QStringLiteral("\"a;b\"")},
        {QStringLiteral("diz \"oi\""), QStringLiteral("\"diz \"\"oi\"\"\"")},
        {QStringLiteral("Conceição"), QStringLiteral("\"Conceição\"")},
        {QString(), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        TfCad_Grade form;
        form.Linha(1, c.valor);
        EXPECT_EQ(TOtr_ExportarDadosDBGrid::TextoCSV(*form.Grid),
                  QStringLiteral("Código;Nome;Valor\r\n\"1\";%1;;\r\n").arg(c.esperado));
    }
}

TEST_F(ExportarDadosTest, TheSavedCsvIsReadBackInTheAnsiCodePageAndTheCursorStaysOnItsRow)
{
    TfCad_Grade form;
    form.Linha(1, QStringLiteral("João"), 12.5);
    form.Linha(2, QStringLiteral("Zé; \"Bar\""));
    form.Tabela.First();
    form.Tabela.Next();
    const QString arquivo = pasta.filePath(QStringLiteral("saida.csv"));
    TOtr_ExportarDadosDBGrid w;
    w.SetGrid(form.Grid);
    ASSERT_TRUE(w.Salvar(TTipoArquivo::TTpArq_CSV, arquivo));
    EXPECT_EQ(lerAnsi(arquivo), QStringLiteral("Código;Nome;Valor\r\n\"1\";\"João\";\"12,5\";\r\n"
                                               "\"2\";\"Zé; \"\"Bar\"\"\";;\r\n"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"Jo\xe3o\"")); // one byte per accented letter
    EXPECT_EQ(form.Id(), 2);
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(ExportarDadosTest, HtmlEscapesCellsAndWritesEmptyCellsAsNbsp)
{
    TfCad_Grade form;
    form.Linha(1, QStringLiteral("<b>A & B</b>"));
    const QString h = TOtr_ExportarDadosDBGrid::TextoHTML(*form.Grid);
    EXPECT_TRUE(h.startsWith(QStringLiteral("<html><head>\r\n<style type=text/css>\r\n.Column0 {FONT-FAMILY: ")));
    EXPECT_TRUE(h.contains(QStringLiteral("FONT-SIZE: 12pt;")));
    EXPECT_TRUE(h.contains(QStringLiteral("<td class=\"column1\">&lt;b&gt;A &amp; B&lt;/b&gt;</td>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<td class=\"column2\">&nbsp;</td>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<b>Nome</b>")) || h.contains(QStringLiteral(">Nome</font>")));
    EXPECT_TRUE(h.endsWith(QStringLiteral("</table>\r\n</body></html>\r\n")));
}

TEST_F(ExportarDadosTest, AnEmptyOrUnboundGridNeverOpensTheDialog)
{
    TfCad_Grade vazio;
    TOtr_ExportarDadosClass::ExportarDados(vazio.Grid);
    TDBGrid solto;
    TOtr_ExportarDadosClass::ExportarDados(&solto);
    TOtr_ExportarDadosClass::ExportarDados(nullptr);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(avisos, QStringList(3, QStringLiteral("Não há dados para exportar.")));
}

TEST_F(ExportarDadosTest, TheDialogClosesOnlyAfterASaveThatWrote)
{
    struct Caso
    {
        TTipoGrid tipo;
        QString resposta;
        bool fechado;
    };
    const QList<Caso> casos{
        {TTipoGrid::TTpGrd_DBGrid, QString(), false},
        {TTipoGrid::TTpGrd_DBGrid, QStringLiteral("a.html"), true},
        {TTipoGrid::TTpGrd_CxGrid, QString(), true},
    };
    TfCad_Grade form;
    form.Linha(1, QStringLiteral("Ana"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        resposta = c.resposta.isEmpty() ? QString() : pasta.filePath(c.resposta);
        perguntas.clear();
        TfOtr_ExportarDados d(nullptr, c.tipo);
        d.ExportarDados()->SetGrid(form.Grid);
        d.CmbBox_Tipo->SetItemIndex(1);
        d.Btn_Salvar->Click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.fechado);
        EXPECT_EQ(perguntas, QStringList{QStringLiteral("Salvar como|html (*.html)|html")});
        if (!resposta.isEmpty())
            EXPECT_TRUE(QFileInfo::exists(resposta));
    }
}

TEST_F(ExportarDadosTest, EachSendWritesItsOwnTemporaryFile)
{
    TfCad_Grade form;
    form.Linha(1, QStringLiteral("Ana"));
    TOtr_ExportarDadosDBGrid w;
    w.SetGrid(form.Grid);
    ASSERT_TRUE(w.Email(TTipoArquivo::TTpArq_CSV));
    ASSERT_TRUE(w.Email(TTipoArquivo::TTpArq_HTML));
    ASSERT_EQ(emails.size(), 2);
    EXPECT_NE(emails.at(0), emails.at(1));
    const QRegularExpression nome(QStringLiteral("^Dados\\{[0-9A-F-]{36}\\}\\.(CSV|HTML)$"),
                                  QRegularExpression::CaseInsensitiveOption);
    for (const QString &a : std::as_const(emails)) {
        EXPECT_TRUE(nome.match(QFileInfo(a).fileName()).hasMatch()) << a.toStdString();
        EXPECT_TRUE(QFileInfo::exists(a));
    }
    EXPECT_TRUE(emails.at(1).endsWith(QStringLiteral(".HTML")));
    EXPECT_TRUE(perguntas.isEmpty());
}

// A value that cannot be read used to be swallowed: no file, the dialog
// closed and a send went out without its attachment.
TEST_F(ExportarDadosTest, AReadErrorIsShownWritesNothingKeepsTheDialogOpenAndSendsNothing)
{
    TfCad_Grade form;
    form.Linha(1, QStringLiteral("Ana"));
    form.Tabela.FieldByName(QStringLiteral("NOME"))->OnGetText = [](TField &, QString &, bool) {
        throw Exception(QStringLiteral("falha de leitura"));
    };
    const QString arquivo = pasta.filePath(QStringLiteral("parcial.csv"));
    resposta = arquivo;
    for (TButton *TfOtr_ExportarDados::*botao :
         {&TfOtr_ExportarDados::Btn_Salvar, &TfOtr_ExportarDados::Btn_Email, &TfOtr_ExportarDados::Btn_WhatsApp}) {
        erros.clear();
        TfOtr_ExportarDados d(nullptr, TTipoGrid::TTpGrd_DBGrid);
        d.ExportarDados()->SetGrid(form.Grid);
        (d.*botao)->Click();
        EXPECT_EQ(erros, QStringList{QStringLiteral("falha de leitura")});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(emails.isEmpty());
    EXPECT_TRUE(whats.isEmpty());
}

TEST_F(ExportarDadosTest, TheEmailStandInRefusesAMissingAttachment)
{
    EXPECT_THROW(TEnvioArquivos::Padrao().Email(pasta.filePath(QStringLiteral("nada.csv"))), TExceptionValidacao);
}

} // namespace
