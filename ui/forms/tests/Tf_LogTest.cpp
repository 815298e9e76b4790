#include "ui/forms/Tf_Log.h"

#include "core/types/Exceptions.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/forms/T_PrinterFactory.h"
#include "ui/forms/tests/TelasFerramentasTeste.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>


class TelaLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tf_Log::Relogio = [] { return QDateTime(QDate(2025, 6, 7), QTime(8, 9, 10)); };
        log = new Tf_Log(nullptr, QString());
    }
    void TearDown() override
    {
        delete log.data();
        Tf_Log::Relogio = {};
        T_PrinterFactory::SetFabrica({});
    }
    QStringList linhas() const { return log->Texto().split('\n'); }

    QPointer<Tf_Log> log;
};

// What the fake printer was given.
struct Impressao
{
    bool preview = false, aberta = false, fechada = false;
    QStringList celulas;
};

class ImpressoraFalsa : public T_Printer
{
public:
    explicit ImpressoraFalsa(Impressao &p) : F(p) {}
    void SetPreview(bool pPreview) override { F.preview = pPreview; }
    void Abrir() override { F.aberta = true; }
    void Imp(int l, int c, const QString &t) override { F.celulas << QString("%1,%2:%3").arg(l).arg(c).arg(t); }
    void Fechar() override { F.fechada = true; }

private:
    Impressao &F;
};


// Each entry: date, error class, its message, the caller's text, separator.
TEST_F(TelaLogTest, TwoErrorsWithExceptionAndTextGiveTwoEntriesOfFiveLines)
{
    const TExceptionValidacao e1("Primeiro erro");
    const TExceptionErroInterno e2("Segundo erro");
    log->ShowError(nullptr, e1, "Produto 10");
    log->ShowError(nullptr, &e2, "Produto 20");

    const QString separador(70, '-');
    EXPECT_EQ(linhas(), (QStringList{"Data/Hora: 07/06/2025 08:09:10", "Ocorreu o seguinte erro: TExceptionValidacao",
                                     "Primeiro erro", "Produto 10", separador,
                                     "Data/Hora: 07/06/2025 08:09:10", "Ocorreu o seguinte erro: TExceptionErroInterno",
                                     "Segundo erro", "Produto 20", separador}));
    EXPECT_EQ(linhas().count(separador), 2);
    EXPECT_EQ(log->NroErros(), 2);
}

TEST_F(TelaLogTest, EmptyErrorAddsTheDateAndTheSeparatorAndResumeNothing)
{
    log->ShowError(nullptr, nullptr, QString());
    log->ShowResume(nullptr, "resumo");
    EXPECT_EQ(linhas(), (QStringList{"Data/Hora: 07/06/2025 08:09:10", QString(70, '-')}));
    EXPECT_EQ(log->NroErros(), 1);
}

TEST_F(TelaLogTest, ServesAsAProcessErrorEvent)
{
    TAbsErrorEvent evento = log->EventoErro();
    evento(nullptr, TExceptionValidacao("falhou"), QString());
    EXPECT_EQ(log->NroErros(), 1);
    EXPECT_TRUE(log->Texto().contains("falhou"));
    delete log.data();
    EXPECT_NO_THROW(evento(nullptr, TExceptionValidacao("depois"), QString()));
}

TEST_F(TelaLogTest, WindowStaysOnTopWithItsButtons)
{
    delete log.data();
    log = new Tf_Log(nullptr, "linha 1\nlinha 2");
    EXPECT_TRUE(log->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(log->NroErros(), 0);
    EXPECT_EQ(log->Texto(), "linha 1\nlinha 2");
    EXPECT_EQ(log->findChild<TButton *>("Btn_Salvar")->text(), "Salvar");
    EXPECT_EQ(log->findChild<TButton *>("Btn_Imprimir")->text(), "Imprimir");
    EXPECT_EQ(log->findChild<TButton *>("Btn_Sair")->text(), "Sair (ESC)");
}

TEST_F(TelaLogTest, SalvarWritesTheLinesToTheChosenFile)
{
    RespostasMensagem respostas;
    QTemporaryDir pasta;
    respostas.ArquivoSalvar = pasta.filePath("erros.log");
    log->ShowError(nullptr, nullptr, "texto");
    log->Btn_SalvarClick();
    EXPECT_EQ(respostas.TitulosSalvar, QStringList{"Selecione o local aonde sera salvo o log"});
    EXPECT_EQ(respostas.FiltrosSalvar, QStringList{"Arquivo Log (*.log)"});
    EXPECT_EQ(respostas.ExtensoesSalvar, QStringList{".log"});
    QFile f(respostas.ArquivoSalvar);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), linhas());
}

TEST_F(TelaLogTest, ImprimirSendsEachLineToItsRowWithPreview)
{
    Impressao impressao;
    T_PrinterFactory::SetFabrica([&impressao](TPrinterModelo) { return std::make_unique<ImpressoraFalsa>(impressao); });
    delete log.data();
    log = new Tf_Log(nullptr, "um\ndois\ntres");
    log->findChild<TButton *>("Btn_Imprimir")->click();
    EXPECT_TRUE(impressao.preview);
    EXPECT_TRUE(impressao.aberta);
    EXPECT_TRUE(impressao.fechada);
    EXPECT_EQ(impressao.celulas, (QStringList{"1,1:um", "2,1:dois", "3,1:tres"}));
}

TEST_F(TelaLogTest, PagePrinterLaysTextByRowsAndColumns)
{
    TPrMd_RDPrint impressora;
    impressora.Abrir();
    impressora.Imp(1, 1, "abc");
    impressora.Imp(1, 6, "xy");
    impressora.Imp(3, 2, "z");
    impressora.Imp(TPrMd_RDPrint::LinhasPagina + 1, 1, "segunda");
    const QStringList paginas = impressora.Paginas();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].startsWith("abc  xy\n\n z\n"));
    EXPECT_EQ(paginas[1], "segunda");
}

TEST_F(TelaLogTest, ShowLogShowsModallyAndFreesTheWindow)
{
    QPointer<Tf_Log> aberta;
    bool encontrada = false;
    QTimer::singleShot(0, [&aberta, &encontrada] {
        QWidget *modal = QApplication::activeModalWidget();
        aberta = dynamic_cast<Tf_Log *>(modal);
        if (aberta) {
            encontrada = true;
            EXPECT_EQ(aberta->Texto(), "resumo final");
            aberta->findChild<TButton *>("Btn_Sair")->click();
        } else if (modal) {
            modal->close();
        }
    });
    Tf_Log::ShowLog("resumo final", nullptr);
    EXPECT_TRUE(encontrada);
    EXPECT_TRUE(aberta.isNull()) << "freed after closing";
}
