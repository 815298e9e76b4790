#include "core/types/Exceptions.h"
#include "ui/lookup/TCsvEncodingHelper.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

class CsvNormalizador : public ::testing::Test
{
protected:
    QString Gravar(const QByteArray &pBytes, const QString &pNome = QStringLiteral("precos.csv"))
    {
        const QString caminho = pasta.filePath(pNome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pBytes);
        return caminho;
    }
    static QByteArray Ler(const QString &pCaminho)
    {
        QFile f(pCaminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pCaminho.toStdString();
        return f.readAll();
    }
    static QByteArray Em(const char *pCodificacao, const QString &pTexto)
    {
        QStringEncoder e(pCodificacao);
        EXPECT_TRUE(e.isValid());
        return e.encode(pTexto);
    }
    // The rejection text of pBytes, empty when it passed.
    QString Rejeicao(const QByteArray &pBytes, const QStringList &pCampos = {})
    {
        try {
            TCsvEncodingHelper::ProcessFile(Gravar(pBytes), pCampos);
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
        return QString();
    }
    QTemporaryDir pasta;
};

TEST_F(CsvNormalizador, EncodingsAndSeparatorsBecomeOneForm)
{
    const QString acentos = QStringLiteral("Código;Descrição\r\n1;Pão\r\n");
    const struct
    {
        const char *nome;
        QByteArray entrada;
        QByteArray saida;
    } casos[] = {
        {"Windows-1252 header", Em("windows-1252", QStringLiteral("Código;Descrição\n1;Pão\n")), acentos.toUtf8()},
        {"UTF-8 without mark", QStringLiteral("Código;Descrição\n1;Pão\n").toUtf8(), acentos.toUtf8()},
        {"UTF-8 with mark", kBom + QStringLiteral("Código;Descrição\r\n1;Pão").toUtf8(), acentos.toUtf8()},
        {"UTF-16 little-endian", Em("UTF-16LE", QChar(0xFEFF) + QStringLiteral("Código;Descrição\n1;Pão\n")),
         acentos.toUtf8()},
        {"UTF-16 big-endian", Em("UTF-16BE", QChar(0xFEFF) + QStringLiteral("Código;Descrição\r1;Pão\r")),
         acentos.toUtf8()},
        {"commas; a quoted comma stays", "a,b,c,d\n1,\"x,y\",3,4\n", "a;b;c;d\r\n1;x,y;3;4\r\n"},
        {"pipes", "a|b|c\n1|2|3", "a;b;c\r\n1;2;3\r\n"},
        {"tabs", "a\tb\tc\n1\t2\t3\n", "a;b;c\r\n1;2;3\r\n"},
        {"a trailing separator is dropped", "a;b;c\n1;2;3;\n", "a;b;c\r\n1;2;3\r\n"},
        {"blank lines are dropped", "a;b\n\n1;2\n   \n3;4\n", "a;b\r\n1;2\r\n3;4\r\n"},
        {"a quoted separator is part of its value", "a,b\n\"1,5\",x\n", "a;b\r\n1,5;x\r\n"},
        {"a doubled quote inside quotes is a quote", "a;b\n\"diz \"\"oi\"\"\";2\n", "a;b\r\ndiz \"oi\";2\r\n"},
    };
    for (const auto &c : casos) {
        const QString copia = TCsvEncodingHelper::ProcessFile(Gravar(c.entrada), {});
        EXPECT_EQ(Ler(copia), kBom + c.saida) << c.nome;
    }
}

TEST_F(CsvNormalizador, DetectionScoresAndSeparatorOrder)
{
    using C = TCsvEncodingHelper::Codificacao;
    EXPECT_EQ(TCsvEncodingHelper::DetectarCodificacao({}), C::Utf8);
    EXPECT_EQ(TCsvEncodingHelper::DetectarCodificacao(Em("windows-1252", QStringLiteral("Código;Descrição"))),
              C::Windows1252);
    EXPECT_EQ(TCsvEncodingHelper::DetectarCodificacao(QStringLiteral("Código;Descrição").toUtf8()), C::Utf8);
    EXPECT_EQ(TCsvEncodingHelper::DetectarCodificacao("\xFF\xFE" "a"), C::Utf16LE);
    // A character cut by the end of the sample does not count against UTF-8.
    const QByteArray longo = QByteArray(4095, 'a') + QStringLiteral("ção;é").toUtf8();
    EXPECT_EQ(TCsvEncodingHelper::DetectarCodificacao(longo), C::Utf8);
    const std::pair<const char *, QChar> separadores[] = {
        {"a;b,c", u';'}, {"a,b,c;d", u','}, {"a|b|c,d", u'|'}, {"a\tb\tc|d", u'\t'},
        // the most frequent wins, a tie goes to the earlier: a stray tab or
        // pipe does not turn a file of semicolons into another one
        {"a;b;c,d,e,f|g", u','}, {"a;b;c|d|e", u';'}, {"a;b;c\td", u';'}, {"a;b|c", u';'}, {"a,b,c\td", u','},
    };
    for (const auto &[linha, esperado] : separadores)
        EXPECT_EQ(TCsvEncodingHelper::DetectarSeparador(QString::fromLatin1(linha)), esperado) << linha;
}

TEST_F(CsvNormalizador, RejectionsNameTheirLineAfterTheCommonPrefix)
{
    const QString prefixo = QStringLiteral("Arquivo CSV inválido:\r");
    const struct
    {
        const char *nome;
        QByteArray entrada;
        QStringList campos;
        QString motivo;
    } casos[] = {
        {"a short line", "a;b;c\n1;2;3\n1;2;3\n1;2;3\n1;2\n", {},
         QStringLiteral("Erro na linha 5: quantidade de campos inválida (esperado 3, encontrado 2).")},
        {"blank lines still count", "a;b;c\n\n1;2;3\n  \n1;2\n", {},
         QStringLiteral("Erro na linha 5: quantidade de campos inválida (esperado 3, encontrado 2).")},
        {"two fields more", "a;b\n1;2;3;\n", {},
         QStringLiteral("Erro na linha 2: quantidade de campos inválida (esperado 2, encontrado 4).")},
        {"a missing column", "Codigo;Descricao\n", {QStringLiteral("Codigo"), QStringLiteral("Preco")},
         QStringLiteral("Campo obrigatório não encontrado no cabeçalho: Preco")},
        {"a blank header", "  \n1;2\n", {}, QStringLiteral("Cabeçalho vazio.")},
        {"an empty file", "", {}, QStringLiteral("O arquivo está vazio.")},
        {"a byte-order mark alone", kBom, {}, QStringLiteral("O arquivo está vazio.")},
        // A quoted ";" would shift the columns after it in the unquoted copy.
        {"a quoted semicolon before a trailing one", "a;b;c\na;\"b;c\";\n", {},
         QStringLiteral("Erro na linha 2: um valor contém \";\", que o arquivo convertido usaria como separador de "
                        "campos.")},
        {"a semicolon inside a comma file's value", "a,b\n1,x;y\n", {},
         QStringLiteral("Erro na linha 2: um valor contém \";\", que o arquivo convertido usaria como separador de "
                        "campos.")},
        {"a quoted line break", "a;b\n1;2\n3;\"linha\noutra\"\n", {},
         QStringLiteral("Erro na linha 3: um valor entre aspas contém quebra de linha, que o arquivo convertido não "
                        "comporta.")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Rejeicao(c.entrada, c.campos), prefixo + c.motivo) << c.nome;
    // The expected columns are found anywhere in the header, in any case.
    EXPECT_EQ(Rejeicao("Codigo;Custo Medio\n1;2\n", {QStringLiteral("Custo")}), QString());
    EXPECT_EQ(Rejeicao("codigo;custo\n1;2\n", {QStringLiteral("Custo"), QStringLiteral("CODIGO")}), QString());
}

TEST_F(CsvNormalizador, TheCopyLiesBesideTheInputAndKeepsTheLinesBeforeARejection)
{
    EXPECT_EQ(TCsvEncodingHelper::NomeProcessado(pasta.filePath(QStringLiteral("precos.csv"))),
              pasta.filePath(QStringLiteral("precos.processado.csv")));
    EXPECT_EQ(TCsvEncodingHelper::NomeProcessado(pasta.filePath(QStringLiteral("precos"))),
              pasta.filePath(QStringLiteral("precos.processado.csv")));
    EXPECT_EQ(TCsvEncodingHelper::NomeProcessado(pasta.filePath(QStringLiteral("tabela.v2.txt"))),
              pasta.filePath(QStringLiteral("tabela.v2.processado.csv")));
    // An older copy is replaced.
    Gravar("antigo antigo antigo antigo\n", QStringLiteral("precos.processado.csv"));
    const QString entrada = Gravar("a;b\n1;2\n3\n4;5\n");
    EXPECT_THROW(TCsvEncodingHelper::ProcessFile(entrada, {}), TExceptionValidacao);
    EXPECT_EQ(Ler(pasta.filePath(QStringLiteral("precos.processado.csv"))), kBom + "a;b\r\n1;2\r\n");
    // A file that is not there fails with the system's file error.
    try {
        TCsvEncodingHelper::ProcessFile(pasta.filePath(QStringLiteral("nada.csv")), {});
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionValidacao &) {
        ADD_FAILURE() << "a missing file is not a validation";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nada.csv")));
    }
}

} // namespace
