#include "core/shell/TOtr_Ambiente.h"

#include "core/data/TDtSetTemp.h"
#include "core/data/TAbsDtSrc.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "platform/dataset/TField.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

class AmbienteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dg().HomologacaoAPIUtil = false;
        dg().HomologacaoPix = false;
        dg().HomologacaoBoleto = false;
        dg().HomologacaoTEFKelvor = 1;
        ini = dir.filePath("Kelvor.ini");
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.write("[GERAL]\r\nHOMOLOGACAO_PIX=N\r\n; comentario mantido\r\n");
    }
    static TDadosGerais &dg() { return *TDadosGerais::Instance(); }

    // A controller whose questions are answered by `resposta` and recorded.
    std::unique_ptr<TOtr_Ambiente> Controle(const QString &arquivo, bool resposta = true)
    {
        auto c = std::make_unique<TOtr_Ambiente>(nullptr, arquivo);
        c->Confirmacao = [this, resposta](const QString &p) { perguntas << p; return resposta; };
        c->Aviso = [this](const QString &m) { avisos << m; };
        return c;
    }

    QTemporaryDir dir;
    QString ini;
    QStringList perguntas, avisos;
};

QString texto(TOtr_Ambiente &c, const char *campo)
{
    return c.DtSet()->FieldByName(QString::fromLatin1(campo))->DisplayText();
}

TEST_F(AmbienteTest, RowShowsTheSessionChoices)
{
    dg().HomologacaoBoleto = true;
    auto c = Controle(ini);
    EXPECT_EQ(texto(*c, "HOMOLOGACAO_API"), QString::fromUtf8("Produção"));
    EXPECT_EQ(texto(*c, "HOMOLOGACAO_BOLETO"), QString::fromUtf8("Homologação"));
    EXPECT_EQ(texto(*c, "TIPO_TEF"), "SiTef");
    EXPECT_EQ(c->DataSource()->DataSet(), c->DtSet());
}

TEST_F(AmbienteTest, SwitchWritesTheIniKeyTheSessionAndTheRow)
{
    auto c = Controle(ini);
    c->ClickPix(TAmbienteTipo::TAmbntTp_Homologacao);

    EXPECT_EQ(perguntas, QStringList{QString::fromUtf8("Deseja alterar o ambiente do PIX para Homologação?")});
    EXPECT_EQ(avisos, QStringList{"Ambiente do PIX alterado com sucesso!"});
    EXPECT_EQ(TIniFile(ini).ReadString("GERAL", "HOMOLOGACAO_PIX", ""), "S");
    EXPECT_TRUE(dg().HomologacaoPix);
    EXPECT_EQ(texto(*c, "HOMOLOGACAO_PIX"), QString::fromUtf8("Homologação"));
    QFile f(ini);
    f.open(QIODevice::ReadOnly);
    EXPECT_TRUE(f.readAll().contains("; comentario mantido"));

    struct Caso { std::function<void()> clique; const char *chave; const char *valor; std::function<bool()> sessao; };
    const Caso casos[] = {
        {[&] { c->ClickApiKelvor(TAmbienteTipo::TAmbntTp_Homologacao); }, "HOMOLOGACAO_APIUTIL", "S",
         [] { return dg().HomologacaoAPIUtil; }},
        {[&] { c->ClickBoleto(TAmbienteTipo::TAmbntTp_Homologacao); }, "HOMOLOGACAO_BOLETO", "S",
         [] { return dg().HomologacaoBoleto; }},
        {[&] { c->ClickPix(TAmbienteTipo::TAmbntTp_Producao); }, "HOMOLOGACAO_PIX", "N",
         [] { return !dg().HomologacaoPix; }},
        {[&] { c->ClickTEF(TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Paygo); }, "HOMOLOGACAO_TEFKELVOR", "0",
         [] { return dg().HomologacaoTEFKelvor == 0; }},
    };
    for (const Caso &k : casos) {
        k.clique();
        EXPECT_EQ(TIniFile(ini).ReadString("GERAL", k.chave, ""), k.valor) << k.chave;
        EXPECT_TRUE(k.sessao()) << k.chave;
    }
    EXPECT_EQ(texto(*c, "TIPO_TEF"), "Pay&Go");
    EXPECT_EQ(avisos.last(), "Credenciadora do TEF alterada com sucesso!");
}

TEST_F(AmbienteTest, NegativeAnswerChangesNothing)
{
    auto c = Controle(ini, false);
    c->ClickApiKelvor(TAmbienteTipo::TAmbntTp_Homologacao);
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_FALSE(dg().HomologacaoAPIUtil);
    EXPECT_FALSE(TIniFile(ini).ValueExists("GERAL", "HOMOLOGACAO_APIUTIL"));
}

TEST_F(AmbienteTest, UnwritableIniLeavesSessionAndRowUnchanged)
{
    // A folder where the file should be: no one, root included, can write it.
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkdir(ini));
    auto c = Controle(ini);
    EXPECT_THROW(c->ClickPix(TAmbienteTipo::TAmbntTp_Homologacao), Exception);
    EXPECT_FALSE(dg().HomologacaoPix);
    EXPECT_EQ(texto(*c, "HOMOLOGACAO_PIX"), QString::fromUtf8("Produção"));
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(AmbienteTest, ProgramInA64SubfolderAlsoWritesTheParentFile)
{
    QDir(dir.path()).mkdir("64");
    const QString ini64 = dir.filePath("64/Kelvor.ini");
    auto c = Controle(ini64);
    c->ClickBoleto(TAmbienteTipo::TAmbntTp_Homologacao);
    EXPECT_EQ(TIniFile(ini64).ReadString("GERAL", "HOMOLOGACAO_BOLETO", ""), "S");  // created
    EXPECT_EQ(TIniFile(ini).ReadString("GERAL", "HOMOLOGACAO_BOLETO", ""), "S");

    // Without a parent file, none is created.
    QFile::remove(ini);
    c->ClickBoleto(TAmbienteTipo::TAmbntTp_Producao);
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(AmbienteTest, WithoutAConfirmationBoxNothingChanges)
{
    TOtr_Ambiente c(nullptr, ini);
    c.ClickPix(TAmbienteTipo::TAmbntTp_Homologacao);
    EXPECT_FALSE(dg().HomologacaoPix);
}

} // namespace
