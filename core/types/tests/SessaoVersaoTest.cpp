#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/Registros.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "core/types/TipoComumInitialization.h"
#include "core/types/FormatSettings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(TDadosGerais, OneInstanceWithItsStartValues)
{
    TDadosGerais *d = TDadosGerais::Instance();
    EXPECT_EQ(TDadosGerais::Instance(), d);
    EXPECT_THROW({ TDadosGerais second; }, TExceptionErroInterno);
    try {
        TDadosGerais second;
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    EXPECT_EQ(TDadosGerais::Instance(), d); // the refused one did not take the slot
    EXPECT_EQ(d->GeralCasasDecimais, 2);
    EXPECT_EQ(d->CasasDecimaisControleInterno, 0);
    EXPECT_TRUE(d->PathTerminalIni.endsWith(QStringLiteral("TERMINAL.INI")));
    EXPECT_TRUE(d->PathTerminalIni.startsWith(PathSistema()));
    EXPECT_TRUE(d->PathDadosPAFIni.endsWith(QStringLiteral("DadosPAF.ini")));

    d->SetEmpresaID(7);
    EXPECT_EQ(d->Empresa()->Id, 7);
    // Only the point-of-sale program keeps the new touch layout.
    d->SetSistemaTouchNew(true);
    EXPECT_FALSE(d->SistemaTouchNew());
}

TEST(TPF_Versao, FormatsCachesAndNamesThisProgram)
{
    TVersaoSistema v;
    v.MajorVersion = 1;
    v.MinorVersion = 2;
    v.Release = 3;
    v.Build = 4;
    EXPECT_EQ(TPF_Versao::GetVersion(v), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(TPF_Versao::GetVersion(TVersaoSistema()), QStringLiteral("0.0.0.0"));

    const TVersaoSistema current = TPF_Versao::GetCurrentVersion();
    EXPECT_TRUE(current.Cached);
    const TVersaoSistema again = TPF_Versao::GetEXEVersion(TPF_Versao::CurrentExecutable().toLower());
    EXPECT_TRUE(again.Cached); // the cached record, whatever the letter case
    EXPECT_EQ(again.MajorVersion, current.MajorVersion);

    EXPECT_THROW(TPF_Versao::GetEXEVersion(QStringLiteral("/nao/existe/programa")), TExceptionValidacao);
    // An executable without version data reads 0.0.0.0.
    EXPECT_EQ(TPF_Versao::GetVersion(TPF_Versao::GetEXEVersion(QStringLiteral("/bin/sh"))), QStringLiteral("0.0.0.0"));

    EXPECT_EQ(TPF_Versao::GetCurrentVersionInformation().InternalName, QStringLiteral("2801"));
    EXPECT_TRUE(TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer));
    EXPECT_FALSE(TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo::TpMdlSis_PDV));
    EXPECT_FALSE(TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo::TpMdlSis_Programa20));
}

TEST(TPF_Versao, ReadsPackageValuesFromTheToolOutput)
{
    const QString out = QStringLiteral("package: name='br.x' versionCode='57' versionName='2.3.1' platformBuildVersionName=''\n");
    EXPECT_EQ(TPF_Versao::ValorAPK(out, QStringLiteral("versionCode")), QStringLiteral("57"));
    EXPECT_EQ(TPF_Versao::ValorAPK(out, QStringLiteral("versionName")), QStringLiteral("2.3.1"));
    EXPECT_EQ(TPF_Versao::ValorAPK(QStringLiteral("nothing"), QStringLiteral("versionCode")), QString());
    EXPECT_EQ(TPF_Versao::GetAPKVersionCode(QStringLiteral("/nao/existe/aapt"), QStringLiteral("x.apk")), QString());
}

TEST(ConfiguracaoTipos, ConversionsOfOrderKindsAndStates)
{
    EXPECT_EQ(TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(
                  {TTipoPedidoTipo::TpPedTp_ComodatoDevolucao, TTipoPedidoTipo::TpPedTp_Venda,
                   TTipoPedidoTipo::TpPedTp_OrcamentoVenda}),
              (TArrayOfInteger{0, 8, 29}));
    EXPECT_TRUE(TPF_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos({}).isEmpty());
    EXPECT_EQ(TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(QStringLiteral("DF")), 53);
    EXPECT_EQ(TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(QStringLiteral("SP")), 35);
    EXPECT_EQ(TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(QStringLiteral("sp")), 0);
    EXPECT_EQ(TPF_ConfiguracaoTipos::SiglaEstatoToCodIBGE(QStringLiteral(" SP")), 0);
}

TEST(TiposComuns, StoredOrdinalsAndStartValues)
{
    // Ordinals are stored in the database and in "Kelvor.ini".
    EXPECT_EQ(static_cast<int>(TLoginTipo::LgnBancoDadosDireto), 4);
    EXPECT_EQ(static_cast<int>(TSysTheme::TSysTheme_Dashboard2), 3);
    EXPECT_EQ(static_cast<int>(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer), 7);
    EXPECT_EQ(static_cast<int>(TPedidoOrigem::TPedOr_RestauranteRetaguarda), 10);
    EXPECT_EQ(static_cast<int>(TDashboardItem::TDshbdIt_PontoAtrasosFuncionarios), 152);
    EXPECT_EQ(static_cast<int>(TRelDinamicoTipoLkp::RelDinTpLkp_MateraTaxas), 124);

    TTipoComumInitialization();
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(TeclasAtalho().Novo, 113);
    EXPECT_EQ(TeclasAtalho().Excluir, 0);
    EXPECT_EQ(TeclasAtalho().Gravar, 121);
    EXPECT_EQ(MascaraValor(), QStringLiteral(",0.00"));

    // Fixed-size module texts are cut to their capacity.
    TSysModulo m;
    m.CODIGO = QStringLiteral("1234567");
    m.MODULO = QString(60, u'X');
    EXPECT_EQ(m.CODIGO.toString(), QStringLiteral("12345"));
    EXPECT_EQ(m.MODULO.toString().size(), 50);
}

} // namespace
