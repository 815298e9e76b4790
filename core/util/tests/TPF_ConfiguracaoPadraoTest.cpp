// The helpers that read the default company's settings from the calling
// thread's configuration: the tax-reform gates, the default-value tokens and
// the default search period. Each test loads the configuration of its own
// database on a worker thread, as a start-up task does.

#include "core/config/tests/SysCfgSecoesFixture.h"

#include "core/config/GSysCfg.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/util/TPF_Date.h"
#include "core/util/TPF_GeralRtc.h"
#include "core/util/TPF_Validacao.h"

#include <QDate>
#include <QDateTime>

#include <functional>
#include <thread>

namespace {

class ConfiguracaoPadraoTest : public SysCfgSecoesTest
{
protected:
    // Runs f on a worker whose configuration is loaded from this test's base.
    void ComConfiguracao(const std::function<void()> &f)
    {
        std::thread t([&] {
            auto db = NovaConexao();
            const QString chave = TBaseDadosPadrao::CurrentThreadKey();
            Registrado = SysCfgRegisterTThreadId(chave, db.get());
            if (Registrado)
                f();
            SysCfgUnregisterTThreadId(chave);
        });
        t.join();
        ASSERT_TRUE(Registrado);
    }

    // Company 1 as the default company with its NF-e and NFC-e environments
    // (SQL literals: 0 production, 1 test environment, NULL not set).
    void EmpresaComAmbientes(const char *pNFe, const char *pNFCe)
    {
        Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = %1, NFCE_AMBIENTE = %2")
                     .arg(QLatin1String(pNFe), QLatin1String(pNFCe)));
    }

    bool Registrado = false;
};

const QDateTime kSetembro2025(QDate(2025, 9, 15), QTime(10, 0));
const QDateTime kDezembro2025(QDate(2025, 12, 15), QTime(10, 0));
const QDateTime kJunho2025(QDate(2025, 6, 30), QTime(23, 59, 59));

TEST_F(ConfiguracaoPadraoTest, ReformGatesFollowTheDefaultCompanysEnvironments)
{
    CriarEmpresa(1);
    const struct
    {
        const char *NFe, *NFCe;
        bool Homologacao;
    } casos[] = {
        {"1", "1", true},
        {"1", "0", false},
        {"0", "1", false},
        {"NULL", "1", false}, // not set is no test environment
        {"0", "0", false},
    };
    for (const auto &c : casos) {
        EmpresaComAmbientes(c.NFe, c.NFCe);
        bool nfce = !c.Homologacao;
        bool nfe = !c.Homologacao;
        bool rtcSetembro = false, rtcJunho = true, rtcDezembro = false, nfeSetembro = false, nfeDezembro = true;
        bool rtcAgora = false, nfeAgora = false;
        ComConfiguracao([&] {
            TPF_GeralRtc::AmbientesHomologacaoEmpresaPadrao(nfce, nfe);
            rtcJunho = TPF_GeralRtc::isEnabledRtc(kJunho2025);
            rtcSetembro = TPF_GeralRtc::isEnabledRtc(kSetembro2025);
            rtcDezembro = TPF_GeralRtc::isEnabledRtc(kDezembro2025);
            nfeSetembro = TPF_GeralRtc::isEnabledRtcNfe(kSetembro2025);
            nfeDezembro = TPF_GeralRtc::isEnabledRtcNfe(kDezembro2025);
            rtcAgora = TPF_GeralRtc::isEnabledRtc();
            nfeAgora = TPF_GeralRtc::isEnabledRtcNfe();
        });
        const QString caso = QStringLiteral("NF-e %1 NFC-e %2").arg(QLatin1String(c.NFe), QLatin1String(c.NFCe));
        EXPECT_EQ(nfe && nfce, c.Homologacao) << caso.toStdString();
        EXPECT_FALSE(rtcJunho) << caso.toStdString(); // before the test environment's start
        EXPECT_EQ(rtcSetembro, c.Homologacao) << caso.toStdString();
        EXPECT_EQ(nfeSetembro, c.Homologacao) << caso.toStdString();
        EXPECT_TRUE(rtcDezembro) << caso.toStdString(); // open to all from November 2025
        EXPECT_EQ(nfeDezembro, c.Homologacao) << caso.toStdString(); // the NF-e opens to all in 2026
        // The gates on today's date agree with the dated ones.
        const QDateTime agora = QDateTime::currentDateTime();
        EXPECT_EQ(rtcAgora, TPF_GeralRtc::isEnabledRtc(c.Homologacao, c.Homologacao, agora));
        EXPECT_EQ(nfeAgora, agora >= TPF_GeralRtc::InicioRtcNfe() || c.Homologacao);
    }
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ConfiguracaoPadraoTest, ReformGatesReadTheDefaultCompanyNotAnother)
{
    // Company 2 works in the test environment, the default company 1 does not.
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFCE_AMBIENTE = 1 where FK_EMPRESA = 2");
    Executar("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 0, NFCE_AMBIENTE = 0 where FK_EMPRESA = 1");
    bool padrao1 = true, padrao2 = false;
    ComConfiguracao([&] { padrao1 = TPF_GeralRtc::isEnabledRtc(kSetembro2025); });
    Executar("update PARAMETROS set FK_EMPRESA = 2");
    ComConfiguracao([&] { padrao2 = TPF_GeralRtc::isEnabledRtc(kSetembro2025); });
    EXPECT_FALSE(padrao1);
    EXPECT_TRUE(padrao2);
}

TEST_F(ConfiguracaoPadraoTest, DefaultValueTokensUseTheConfiguredCompanyAndCustomer)
{
    CriarEmpresa(1);
    Executar("update PARAMETROS set FK_CLIENTE = 77");
    QString empresa, cliente, semToken, data, ultimo;
    ComConfiguracao([&] {
        empresa = TPF_Validacao::ConverteValorInicial(QStringLiteral("[EMPRESA]"));
        cliente = TPF_Validacao::ConverteValorInicial(QStringLiteral("[CLIENTE]"));
        semToken = TPF_Validacao::ConverteValorInicial(QStringLiteral("Balcão"));
        data = TPF_Validacao::ConverteValorInicial(QStringLiteral("[DATA]-30"));
        // Several tokens: the last in the fixed order wins.
        ultimo = TPF_Validacao::ConverteValorInicial(QStringLiteral("[CLIENTE][EMPRESA]"));
    });
    EXPECT_EQ(empresa, QStringLiteral("1"));
    EXPECT_EQ(cliente, QStringLiteral("77"));
    EXPECT_EQ(semToken, QStringLiteral("Balcão"));
    EXPECT_EQ(data, QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(ultimo, QStringLiteral("77"));
}

TEST_F(ConfiguracaoPadraoTest, DefaultSearchPeriodComesFromTheGeneralDefaults)
{
    const QDate hoje(2024, 3, 10);
    const struct
    {
        TDataPadrao Padrao;
        QDate Inicial;
    } casos[] = {
        {TDataPadrao::TSessenta, QDate(2024, 1, 10)},
        {TDataPadrao::TTrintaDias, QDate(2024, 2, 9)},
        {TDataPadrao::TCentOitenta, QDate(2023, 9, 12)},
        {TDataPadrao::TEmBranco, QDate()},
    };
    for (const auto &c : casos) {
        Executar("update PARAMETROS set PESQUISA_DATA_PADRAO = ?", {int(c.Padrao)});
        QDate inicial(2000, 1, 1), final(2000, 1, 1);
        ComConfiguracao([&] { TPF_Date::GetPeriodoPesquisaPadrao(hoje, inicial, final); });
        EXPECT_EQ(inicial, c.Inicial) << int(c.Padrao);
        EXPECT_EQ(final, c.Inicial.isValid() ? hoje : QDate()) << int(c.Padrao);
    }
}

} // namespace
