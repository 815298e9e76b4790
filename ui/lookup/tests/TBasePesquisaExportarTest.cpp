#include "core/data/TAbsQuery.h"
#include "core/entity/TBasePesquisaCursor.h"
#include "platform/dataset/TField.h"
#include "ui/dialogs/TDialogosArquivo.h"
#include "ui/dialogs/Tf_Progress.h"
#include "ui/lookup/TBasePesquisaExportar.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <QApplication>
#include <QPointer>
#include <QXmlStreamReader>

#include <zip.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TPesquisaExportacao : public TBasePesquisa
{
public:
    using TBasePesquisa::TBasePesquisa;
    QString Filtro;
    QString RetornaSQL() override
    {
        return QStringLiteral("select ID, NOME, VALOR, NASC, CRIADO from TST_EXPORTACAO") +
               (Filtro.isEmpty() ? QString() : QStringLiteral(" where ") + Filtro) + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override { return Filtro; }
    void LimpaFiltro() override {}
};

// One cell of the first sheet: its type attribute and its value text.
struct Celula
{
    QString tipo, valor;
    bool operator==(const Celula &) const = default;
};
using Planilha = QMap<QString, Celula>; // by reference ("A1")

// The first sheet of an .xlsx file, read back through its ZIP container.
Planilha LerPlanilha(const QString &pArquivo)
{
    Planilha celulas;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(pArquivo).constData(), ZIP_RDONLY, &erro);
    if (!z) {
        ADD_FAILURE() << "not a ZIP workbook: " << pArquivo.toStdString();
        return celulas;
    }
    QByteArray xml;
    if (zip_file_t *f = zip_fopen(z, "xl/worksheets/sheet1.xml", 0)) {
        char buffer[65536];
        zip_int64_t n;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            xml.append(buffer, qsizetype(n));
        zip_fclose(f);
    } else {
        ADD_FAILURE() << "no first sheet";
    }
    zip_close(z);
    QXmlStreamReader r(xml);
    QString ref, tipo;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QLatin1String("r")).toString();
            tipo = r.attributes().value(QLatin1String("t")).toString();
            celulas.insert(ref, {tipo, QString()});
        } else if (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) {
            celulas[ref].valor = r.readElementText();
        }
    }
    return celulas;
}

class Exportacao : public LookupTest
{
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        Executar(QStringLiteral("create table TST_EXPORTACAO (ID integer not null primary key, NOME varchar(40), "
                                "VALOR numeric(15,2), NASC date, CRIADO timestamp)"));
        Inserir({QStringLiteral("insert into TST_EXPORTACAO values (1, 'ANA & CIA', 10.5, '2000-01-10', '2026-03-04 05:06:07')"),
                 QStringLiteral("insert into TST_EXPORTACAO values (2, 'JOÃO', null, null, null)")});
        salvar = TDialogosArquivo::Salvar();
        TDialogosArquivo::Salvar() = [this](QWidget *, const QString &pTitulo, const QString &pFiltro,
                                            const QString &) {
            perguntas << pTitulo + QLatin1Char('|') + pFiltro;
            return resposta;
        };
        // The notice comes while the export's own progress window, if any, is open.
        TDialogosMensagem::Atuais().Aviso = [this](const QString &t, const QString &) {
            avisos << t;
            janelaAberta = JanelaDeProgresso();
        };
        pesquisa.reset(TBase::Criar<TPesquisaExportacao>(nullptr, TBaseDadosPadrao::BD()));
    }
    void TearDown() override
    {
        pesquisa.reset();
        TDialogosArquivo::Salvar() = salvar;
        LookupTest::TearDown();
    }
    static bool JanelaDeProgresso()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<Tf_ProgressVCL *>(w); p && p->isVisible() && p->Titulo() == QStringLiteral("Exportação..."))
                return true;
        return false;
    }
    TBasePesquisaExportar *Novo()
    {
        TBasePesquisaExportar *e = TBasePesquisaExportarFactory::AskAndGetBasePesquisaExportar();
        e->SetBasePesquisa(pesquisa.get());
        return e;
    }
    QString Arquivo(const char *pNome) const { return pasta.filePath(QString::fromLatin1(pNome)); }

    std::unique_ptr<TPesquisaExportacao> pesquisa;
    TDialogosArquivo::TSalvar salvar;
    QStringList perguntas;
    QString resposta;
    bool janelaAberta = false;
};

TEST_F(Exportacao, AGivenFileIsWrittenAsAWorkbookWithTypedCells)
{
    pesquisa->Abrir();
    pesquisa->Campo(QStringLiteral("NOME"))->SetDisplayLabel(QStringLiteral("Nome"));
    pesquisa->Campo(QStringLiteral("CRIADO"))->SetVisible(false); // not shown, not exported
    QPointer<TBasePesquisaExportar> e = Novo();
    e->SetFileName(Arquivo("clientes.xlsx"));
    e->Execute();
    EXPECT_TRUE(e.isNull()); // freed itself
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Exportação concluida!")});
    EXPECT_TRUE(janelaAberta);
    EXPECT_FALSE(JanelaDeProgresso());
    const Planilha p = LerPlanilha(Arquivo("clientes.xlsx"));
    const Planilha esperada{
        {"A1", {"inlineStr", "ID"}},  {"B1", {"inlineStr", "Nome"}}, {"C1", {"inlineStr", "VALOR"}},
        {"D1", {"inlineStr", "NASC"}}, {"A2", {"", "1"}},             {"B2", {"inlineStr", "ANA & CIA"}},
        {"C2", {"", "10.5"}},         {"D2", {"", "36535"}},         {"A3", {"", "2"}},
        {"B3", {"inlineStr", "JOÃO"}},
    };
    EXPECT_EQ(p, esperada);
    // The grid's cursor is back on the first row.
    EXPECT_EQ(pesquisa->Campo(QStringLiteral("ID"))->AsInteger(), 1);
}

TEST_F(Exportacao, FailuresReachTheCallerAndTheExporterIsFreedAllTheSame)
{
    pesquisa->Filtro = QStringLiteral("ID = 0");
    struct Caso
    {
        const char *nome;
        std::function<void(TBasePesquisaExportar &)> preparar;
        QString mensagem;
        bool validacao;
    };
    const Caso casos[] = {
        {"never opened", [](TBasePesquisaExportar &) {}, QStringLiteral("Não à informações a serem exportados!"), true},
        {"empty", [this](TBasePesquisaExportar &) { pesquisa->Abrir(); },
         QStringLiteral("Não à informações a serem exportados!"), true},
        {"no controller", [](TBasePesquisaExportar &e) { e.SetBasePesquisa(nullptr); },
         QStringLiteral("Informe a \"TBasePesquisa\"!"), false},
        {"dialog cancelled",
         [this](TBasePesquisaExportar &) {
             pesquisa->Filtro.clear();
             pesquisa->Abrir();
         },
         QStringLiteral("Informe o nome do arquivo a ser salvo!"), true},
        {"a folder that is not there",
         [this](TBasePesquisaExportar &e) {
             pesquisa->Abrir();
             e.SetFileName(Arquivo("nada/x.xlsx"));
         },
         QString(), false},
    };
    for (const Caso &c : casos) {
        QPointer<TBasePesquisaExportar> e = Novo();
        c.preparar(*e);
        avisos.clear();
        try {
            e->Execute();
            ADD_FAILURE() << c.nome << ": no exception";
        } catch (const Exception &x) {
            EXPECT_EQ(IsValidationException(x), c.validacao) << c.nome;
            if (!c.mensagem.isEmpty())
                EXPECT_EQ(x.Message(), c.mensagem) << c.nome;
        }
        EXPECT_TRUE(e.isNull()) << c.nome;
        EXPECT_TRUE(avisos.isEmpty()) << c.nome;
        EXPECT_FALSE(JanelaDeProgresso()) << c.nome;
    }
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Salvar como excel em...|Excel File (*.xlsx *.xls)")});
    EXPECT_FALSE(QFileInfo::exists(Arquivo("nada")));
}

TEST_F(Exportacao, ACallersListenerGetsTheReportsAndNoWindowOpens)
{
    pesquisa->Abrir();
    std::unique_ptr<TBasePesquisaExportar> e(Novo());
    e->SetFreeOnExecute(false);
    QList<std::tuple<QString, int, int, TProgressOperacao>> relatos;
    e->OnProgress = [&](QObject *pSender, const QString &pTexto, int pPos, int pMax, TProgressOperacao pOp) {
        EXPECT_EQ(pSender, e.get());
        relatos.append({pTexto, pPos, pMax, pOp});
    };
    resposta = Arquivo("antigo.xls");
    e->Execute();
    EXPECT_FALSE(janelaAberta);
    ASSERT_FALSE(relatos.isEmpty());
    EXPECT_EQ(relatos.last(), std::make_tuple(QStringLiteral("Exportando para o MS Excel..."), 2, 2,
                                              TProgressOperacao::ProgressOp_Atualizar));
    // The workbook's own format gets its own extension.
    EXPECT_EQ(e->FileName(), Arquivo("antigo.xlsx"));
    EXPECT_EQ(LerPlanilha(Arquivo("antigo.xlsx")).value(QStringLiteral("B3")).valor, QStringLiteral("JOÃO"));
    // Kept by its caller, it runs again, asking no more.
    e->Execute();
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(avisos.size(), 2);
}

TEST_F(Exportacao, TheFactoryKnowsOneFormat)
{
    try {
        TBasePesquisaExportarFactory::GetBasePesquisaExportar(TBasePesquisaExportarFormato(1));
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionErroInterno &x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Formato não previsto!"));
    }
    std::unique_ptr<TBasePesquisaExportar> e(
        TBasePesquisaExportarFactory::GetBasePesquisaExportar(TBasePesquisaExportarFormato::BsPsqExp_Excel));
    EXPECT_NE(dynamic_cast<TBasePesquisaExportarExcel *>(e.get()), nullptr);
    EXPECT_TRUE(e->FreeOnExecute());
    EXPECT_EQ(e->BasePesquisa(), nullptr);
}

} // namespace
