#include "core/shell/TOtr_Consulta.h"

#include "core/shell/ServicosProvisorios.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(TOtr_Consulta, ValuesOfTheInterfaceMemoryRoundTripAndTheFileIsMadeOnDemand)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString antigo = PathSistema();
    SetPathSistema(dir.path() + QStringLiteral("/novo/KELVOR"));

    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(ArquivoPesquisaIni())); // reading creates nothing
    TOtr_Consulta::CriaPesquisaIni();
    EXPECT_TRUE(QFile::exists(ArquivoPesquisaIni()));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("x")),
              QStringLiteral("0"));

    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("2"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("banco_dados"), QStringLiteral("index"), QString()), QStringLiteral("2"));
    TOtr_Consulta::SetIniBool(QStringLiteral("USUARIO"), QStringLiteral("ATIVOS"), true);
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(QStringLiteral("USUARIO"), QStringLiteral("ATIVOS"), false));
    TOtr_Consulta::SetIniBool(QStringLiteral("USUARIO"), QStringLiteral("ATIVOS"), false);
    EXPECT_FALSE(TOtr_Consulta::GetIniBool(QStringLiteral("USUARIO"), QStringLiteral("ATIVOS"), true));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("USUARIO"), QStringLiteral("ATIVOS"), QString()), QStringLiteral("0"));
    for (const char *verdadeiro : {"1", "2", "-1", "S"}) {
        TOtr_Consulta::SetIniStr(QStringLiteral("USUARIO"), QStringLiteral("V"), QString::fromLatin1(verdadeiro));
        EXPECT_TRUE(TOtr_Consulta::GetIniBool(QStringLiteral("USUARIO"), QStringLiteral("V"), false)) << verdadeiro;
    }
    TOtr_Consulta::SetIniStr(QStringLiteral("USUARIO"), QStringLiteral("OUTRO"), QStringLiteral("talvez"));
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(QStringLiteral("USUARIO"), QStringLiteral("OUTRO"), true));
    SetPathSistema(antigo);
}

TEST(TSentryReporter, RecordsOnlyInTheSampledMinutesWithTheCallersClass)
{
    TSentryReporter::LimparRelatorios();
    struct Caso
    {
        int minuto;
        bool registra;
    };
    for (const Caso c : {Caso{0, true}, Caso{1, false}, Caso{2, false}, Caso{3, true}, Caso{58, false}, Caso{57, true}}) {
        SCOPED_TRACE(c.minuto);
        TSentryReporter::LimparRelatorios();
        TSentryReporter::SetRelogio([c] { return QDateTime(QDate(2026, 5, 4), QTime(9, c.minuto, 30)); });
        TSentryReporter::SendErrorReport(TExceptionErroInterno(QStringLiteral("falha")), QString());
        EXPECT_EQ(TSentryReporter::Relatorios().size(), c.registra ? 1 : 0);
    }
    TSentryReporter::LimparRelatorios();
    TSentryReporter::SetRelogio([] { return QDateTime(QDate(2026, 5, 4), QTime(9, 0)); });
    TSentryReporter::SendErrorReport(TExceptionErroInterno(QStringLiteral("a")), QStringLiteral("TTrd_Alerta"));
    TSentryReporter::SendErrorReport(TExceptionErroInterno(QStringLiteral("b")), QString());
    ASSERT_EQ(TSentryReporter::Relatorios().size(), 2);
    EXPECT_EQ(TSentryReporter::Relatorios()[0].Classe, QStringLiteral("TTrd_Alerta-TExceptionErroInterno"));
    EXPECT_EQ(TSentryReporter::Relatorios()[0].Mensagem, QStringLiteral("a"));
    EXPECT_EQ(TSentryReporter::Relatorios()[1].Classe, QStringLiteral("TExceptionErroInterno"));
    TSentryReporter::SetRelogio(nullptr);
    TSentryReporter::LimparRelatorios();
}

} // namespace
