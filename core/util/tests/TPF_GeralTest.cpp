#include "core/types/Exceptions.h"
#include "core/types/Registros.h"
#include "core/util/TPF_GeralCodigos.h"
#include "core/util/TPF_GeralPonto.h"
#include "core/util/TPF_GeralRtc.h"
#include "core/util/TPF_Validacao.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QSet>
#include <QVariant>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
QString GL(const char *s) { return QString::fromUtf8(s); }
}

TEST(TPF_GeralCodigos, FixedWidthFields)
{
    struct Case { const char *texto; int largura; bool direita; char enche; const char *formatar, *campo; };
    const Case cases[] = {
        {" ação ", 6, true, 'X', "ACAOXX", "ACAOXX"},
        {" ação ", 6, false, 'X', "XXACAO", "XXACAO"},
        {" ação ", 6, true, '*', "ACAO  ", "ACAO  "},
        {"abcdefgh", 4, true, '0', "ABCD", "EFGH"},
        {"abcdefgh", 4, false, '0', "EFGH", "EFGH"},
        {"Olá? [sim]", 10, true, 'x', "OLA  [SIM]", "OLA  [SIM]"},
        {"12", 5, false, 'z', "ZZZ12", "ZZZ12"},
        {"", 3, true, '0', "000", "000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPF_GeralCodigos::Formatar(GL(c.texto), c.largura, c.direita, QLatin1Char(c.enche)), GL(c.formatar))
            << c.texto;
        EXPECT_EQ(TPF_GeralCodigos::GetCampoFormatado(GL(c.texto), c.largura, c.direita, QLatin1Char(c.enche)),
                  GL(c.campo))
            << c.texto;
    }
}

namespace {

// Sets the address setting for one test and puts the old value back.
class EnderecoAcompanhamentoDefinido
{
public:
    explicit EnderecoAcompanhamentoDefinido(const QByteArray &valor)
        : FAntigo(qgetenv(kSettingEnderecoAcompanhamento)), FHavia(qEnvironmentVariableIsSet(kSettingEnderecoAcompanhamento))
    {
        if (valor.isNull())
            qunsetenv(kSettingEnderecoAcompanhamento);
        else
            qputenv(kSettingEnderecoAcompanhamento, valor);
    }
    ~EnderecoAcompanhamentoDefinido()
    {
        if (FHavia)
            qputenv(kSettingEnderecoAcompanhamento, FAntigo);
        else
            qunsetenv(kSettingEnderecoAcompanhamento);
    }

private:
    QByteArray FAntigo;
    bool FHavia;
};

} // namespace

TEST(TPF_GeralCodigos, TrackingLinksUseTheConfiguredAddress)
{
    const QString ci = GL("ABCD567890123456789XWXYZ99");
    EXPECT_EQ(TPF_GeralCodigos::ChaveAcompanhamento(ci, GL("123")), GL("WXYZABCD000000000123"));
    EnderecoAcompanhamentoDefinido definido("https://acompanhe.example/");
    const QString link = TPF_GeralCodigos::GerarLinkAcompanhamento(ci, GL("123"));
    const QString prefixo = GL("https://acompanhe.example/?key=");
    ASSERT_TRUE(link.startsWith(prefixo)) << link.toStdString();
    const QByteArray chave = QByteArray::fromBase64(
        QUrl::fromPercentEncoding(link.mid(prefixo.size()).toLatin1()).toLatin1());
    EXPECT_EQ(chave, QByteArray("WXYZABCD000000000123"));
    EXPECT_FALSE(link.contains(QLatin1Char('=')) && link.indexOf(QLatin1Char('=')) != link.indexOf(GL("key=")) + 3);
    const QUrl lido(link);
    EXPECT_EQ(lido.host(), GL("acompanhe.example"));
    EXPECT_TRUE(TPF_GeralCodigos::GerarLinkAcompanhamentoOS(ci, GL("7")).startsWith(GL("https://acompanhe.example/os/?key=")));
}

TEST(TPF_GeralCodigos, WithoutAValidAddressNoLinkIsBuilt)
{
    const QString ci = GL("ABCD567890123456789XWXYZ99");
    for (const QByteArray &valor : {QByteArray(), QByteArray("  "), QByteArray("acompanhe.example"),
                                    QByteArray("ftp://acompanhe.example"), QByteArray("https://")}) {
        EnderecoAcompanhamentoDefinido definido(valor);
        try {
            const QString link = TPF_GeralCodigos::GerarLinkAcompanhamento(ci, GL("1"));
            ADD_FAILURE() << "link without a host: " << link.toStdString();
        } catch (const TExceptionErroInterno &e) {
            EXPECT_TRUE(e.Message().contains(GL("KELVOR_ACOMPANHAMENTO_URL"))) << e.Message().toStdString();
        }
    }
}

TEST(TPF_GeralCodigos, ArrayLookupsAndTermGroups)
{
    EXPECT_EQ(TPF_GeralCodigos::GetIndexOf(GL("b"), TArrayOfString{GL("a"), GL("b"), GL("b")}), 1);
    EXPECT_EQ(TPF_GeralCodigos::GetIndexOf(GL("B"), TArrayOfString{GL("a"), GL("b")}), -1);
    EXPECT_EQ(TPF_GeralCodigos::GetIndexOf(5, TArrayOfInteger{1, 5}), 1);
    EXPECT_TRUE(TPF_GeralCodigos::Contains(5, TArrayOfInteger{1, 5}));
    EXPECT_FALSE(TPF_GeralCodigos::Contains(6, TArrayOfInteger{}));

    const QList<TRegistro> regs = {{10, GL("Dez")}, {20, GL("Vinte")}};
    EXPECT_EQ(TPF_GeralCodigos::GetIDOf(GL("Vinte"), regs), 20);
    EXPECT_EQ(TPF_GeralCodigos::GetIDOf(GL("Trinta"), regs), -1);
    EXPECT_EQ(TPF_GeralCodigos::GetNomeOf(10, regs), GL("Dez"));
    EXPECT_EQ(TPF_GeralCodigos::GetNomeOf(30, regs), QString());
    const QList<TRecordInformacoesVeiculos> veiculos = {{GL("01"), GL("Cor")}, {GL("02"), GL("Placa")}};
    EXPECT_EQ(TPF_GeralCodigos::GetIDOf(GL("02"), veiculos), 1);
    EXPECT_EQ(TPF_GeralCodigos::GetIDOf(GL("03"), veiculos), -1);

    QList<TArrayOfString> saida{{GL("lixo")}};
    TPF_GeralCodigos::SeparaArray({GL("a"), GL("OR"), GL("b"), GL(" c "), GL("or"), GL(""), GL("d")}, saida, GL("OR"),
                                  QString(), QString());
    EXPECT_EQ(saida, (QList<TArrayOfString>{{GL("a")}, {GL("b"), GL("c")}, {GL("d")}}));
    TPF_GeralCodigos::SeparaArray({}, saida, GL("OR"), QString(), QString());
    EXPECT_TRUE(saida.isEmpty());
    TPF_GeralCodigos::SeparaArray({GL("OR"), GL("e"), GL("and")}, saida, GL("OR"), GL("E"), GL("AND"));
    EXPECT_TRUE(saida.isEmpty());
    TPF_GeralCodigos::SeparaArray({GL("x"), GL(""), GL("y")}, saida, QString(), QString(), QString());
    EXPECT_EQ(saida, (QList<TArrayOfString>{{GL("x"), GL("y")}}));
}

TEST(TPF_GeralCodigos, UniqueCardinalsNeverRepeatAcrossThreads)
{
    // Calls as close together as the machine allows, from several threads at
    // once: not one number may come back twice.
    constexpr int kThreads = 4;
    constexpr int kPorThread = 5000;
    std::vector<std::vector<quint32>> obtidos(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&obtidos, t] {
            for (int i = 0; i < kPorThread; ++i)
                obtidos[t].push_back(TPF_GeralCodigos::GetUniqueCardinal());
        });
    for (std::thread &t : threads)
        t.join();
    QSet<quint32> unicos;
    for (const auto &lista : obtidos)
        for (quint32 n : lista)
            unicos.insert(n);
    EXPECT_EQ(unicos.size(), kThreads * kPorThread);
}

TEST(TPF_GeralCodigos, GeneratedCodes)
{
    const QString alfabeto = GL("0123456789bcdefghijklmnopqrstuvwxy");
    for (int i = 0; i < 200; ++i) {
        const QString token = TPF_GeralCodigos::GerarToken();
        ASSERT_EQ(token.size(), 5);
        for (const QChar c : token)
            EXPECT_TRUE(alfabeto.contains(c)) << token.toStdString();
    }
    EXPECT_EQ(TPF_GeralCodigos::GerarEan13(GL("789100031550")), GL("7891000315507"));
    EXPECT_EQ(TPF_GeralCodigos::GerarEan13(GL("200000000000")), GL("2000000000008"));
    for (const char *ean : {"7891000315507", "4006381333931", "5901234123457"}) {
        const QString e = GL(ean);
        EXPECT_EQ(TPF_GeralCodigos::GerarEan13(e.left(12)), e);
        EXPECT_TRUE(TPF_Validacao::Ean13(e));
    }
}

TEST(TPF_GeralPonto, ZonesAndOffsets)
{
    using F = TFusoHorarioPonto;
    using V = THorarioVeraoPonto;
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(F::TFsHrPt_Brasilia, V::THrVerao_Sim), -2);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(F::TFsHrPt_Brasilia, V::THrVerao_Nao), -3);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(F::TFsHrPt_Acre, V::THrVerao_Sim), -5);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(F::TFsHrPt_Amazonas, V::THrVerao_Nao), -4);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(F::TFsHrPt_FernandoNoronha, V::THrVerao_Sim), -2);
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioRegistro(F::TFsHrPt_Automatico, V::THrVerao_Nao),
              TPF_GeralPonto::GetFusoHorarioPC());

    EXPECT_EQ(TPF_GeralPonto::GetDataHoraConvertida(QDateTime(QDate(2024, 5, 1), QTime(10, 0)), -3, -4),
              QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    EXPECT_EQ(TPF_GeralPonto::GetDataHoraConvertida(QDateTime(QDate(2024, 5, 1), QTime(23, 30)), -3, -2),
              QDateTime(QDate(2024, 5, 2), QTime(0, 30)));

    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioDBFormatado(0), GL("+0000"));
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioDBFormatado(-5), GL("-0500"));
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioDBFormatado(3), GL("+0300"));
    EXPECT_EQ(TPF_GeralPonto::FormatarDeslocamentoSegundos(-3 * 3600), GL("-0300"));
    EXPECT_EQ(TPF_GeralPonto::FormatarDeslocamentoSegundos(5 * 3600 + 1800), GL("+0530"));
    EXPECT_EQ(TPF_GeralPonto::FormatarDeslocamentoSegundos(-(3 * 3600 + 1800)), GL("-0330"));
    EXPECT_EQ(TPF_GeralPonto::GetFusoHorarioAtualFormatado().size(), 5);
}

TEST(TPF_GeralPonto, RecordHashChecksumAndBatchFile)
{
    // SHA-256 of the fields joined directly; a Null CPF adds nothing.
    const QString comCpf = TPF_GeralPonto::GetCodigoHash(GL("000000001"), QVariant(GL("12345678909")), GL("2024-05-01"),
                                                         GL("08:00"), -3, GL("2024-05-01"), GL("08:00:05"), -3, GL("C1"));
    EXPECT_EQ(comCpf, QString::fromLatin1(QCryptographicHash::hash(
                          "00000000112345678909" "2024-05-0108:00-3" "2024-05-0108:00:05-3C1", QCryptographicHash::Sha256)
                                               .toHex()));
    const QString semCpf = TPF_GeralPonto::GetCodigoHash(GL("1"), QVariant(), GL("a"), GL("b"), 0, GL("c"), GL("d"), 1,
                                                         GL("e"));
    EXPECT_EQ(semCpf, QString::fromLatin1(QCryptographicHash::hash("1ab0cd1e", QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(semCpf.size(), 64);

    EXPECT_EQ(TPF_GeralPonto::GetCRC16Registro(QByteArray("123456789")), GL("2189"));
    EXPECT_EQ(TPF_GeralPonto::GetCRC16Registro(QByteArray()), GL("0000"));

    QJsonArray batidas;
    batidas.append(QJsonObject{{GL("nsr"), 1}, {GL("nome"), GL("João")}});
    const QString a = TPF_GeralPonto::GetArquivoBatida(batidas);
    const QString b = TPF_GeralPonto::GetArquivoBatida(batidas);
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(GL("batidas_{")));
    EXPECT_TRUE(a.endsWith(GL("}.repn")));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bruto = QByteArray::fromBase64(f.readAll());
    EXPECT_EQ(QStringDecoder("windows-1252").decode(bruto), QString::fromUtf8(QJsonDocument(batidas).toJson(QJsonDocument::Compact)));
    EXPECT_TRUE(bruto.contains("Jo\xE3o")); // one byte per accented letter
    QFile::remove(a);
    QFile::remove(b);
}

TEST(TPF_GeralRtc, ReformDateGates)
{
    const QDateTime setembro(QDate(2025, 9, 15), QTime(12, 0));
    const QDateTime novembro(QDate(2025, 11, 1), QTime(0, 0));
    const QDateTime dezembro(QDate(2025, 12, 31), QTime(23, 59));
    const QDateTime janeiro(QDate(2026, 1, 1), QTime(0, 0));
    const QDateTime junho(QDate(2025, 6, 30), QTime(23, 59));

    EXPECT_TRUE(TPF_GeralRtc::isEnabledRtc(true, true, setembro));
    EXPECT_FALSE(TPF_GeralRtc::isEnabledRtc(true, false, setembro));
    EXPECT_FALSE(TPF_GeralRtc::isEnabledRtc(false, true, setembro));
    EXPECT_FALSE(TPF_GeralRtc::isEnabledRtc(true, true, junho));
    EXPECT_TRUE(TPF_GeralRtc::isEnabledRtc(false, false, novembro));

    QTemporaryDir dir;
    EXPECT_FALSE(TPF_GeralRtc::isEnabledRtcNfe(false, false, dezembro, dir.path()));
    EXPECT_TRUE(TPF_GeralRtc::isEnabledRtcNfe(true, true, setembro, dir.path()));
    EXPECT_TRUE(TPF_GeralRtc::isEnabledRtcNfe(false, false, janeiro, dir.path()));
    QFile chave(QDir(dir.path()).filePath(GL("testeRTC.txt")));
    ASSERT_TRUE(chave.open(QIODevice::WriteOnly));
    chave.close();
    EXPECT_TRUE(TPF_GeralRtc::isEnabledRtcNfe(false, false, dezembro, dir.path()));

    EXPECT_FALSE(TPF_GeralRtc::isEnabledRtc_fase2027(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))));
    EXPECT_TRUE(TPF_GeralRtc::isEnabledRtc_fase2027(QDateTime(QDate(2027, 1, 1), QTime(0, 0))));
}
