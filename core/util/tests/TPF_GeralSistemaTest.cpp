#include "core/util/TPF_Geral.h"
#include "core/util/TPF_Sistema.h"

#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/types/FormatSettings.h"
#include "core/types/TipoComum.h"
#include "platform/dataset/TField.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

TEST(TPF_Geral, ExecutarEsperarWaitsForTheProgramAndRefusesMissingOnes)
{
    QTemporaryDir dir;
    // The program runs in the given folder, and the call returns only after it ended.
    EXPECT_TRUE(TPF_Geral::ExecutarEsperar(QStringLiteral("touch \"feito agora.txt\""), 1, dir.path()));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/feito agora.txt")));
    // No command interpreter: shell syntax reaches the program unexpanded.
    EXPECT_TRUE(TPF_Geral::ExecutarEsperar(QStringLiteral("touch \"$(echo x)\""), 1, dir.path()));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/$(echo x)")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/x")));
    try {
        TPF_Geral::ExecutarEsperar(QStringLiteral("/nao/existe/programa"), 1, QString());
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao tentar executar um programa externo!"));
    }
}

TEST(TPF_Geral, ProcessesAreFoundByExactExecutableName)
{
    QTemporaryDir dir;
    // A copy of sleep under a name of our own, so nothing else matches it.
    const QString name = QStringLiteral("qs_proc_probe");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), dir.path() + u'/' + name));
    QFile(dir.path() + u'/' + name).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    EXPECT_EQ(TPF_Geral::countProcess(name), 0);
    EXPECT_EQ(TPF_Geral::findProcess(name), 0);

    QProcess a, b;
    a.start(dir.path() + u'/' + name, {QStringLiteral("30")});
    b.start(dir.path() + u'/' + name, {QStringLiteral("30")});
    ASSERT_TRUE(a.waitForStarted() && b.waitForStarted());
    EXPECT_EQ(TPF_Geral::countProcess(name), 2);
    EXPECT_EQ(TPF_Geral::CountProcessForCurrentUser(name), 2);
    const int found = TPF_Geral::findProcess(name);
    EXPECT_TRUE(found == a.processId() || found == b.processId());
    EXPECT_EQ(TPF_Geral::countProcess(QStringLiteral("QS_PROC_PROBE")), 0); // case counts
    a.kill();
    b.kill();
    a.waitForFinished();
    b.waitForFinished();
}

TEST(TPF_Geral, ThreadConsoleAndScreenFacts)
{
    EXPECT_TRUE(TPF_Geral::IsMainThread());
    bool inWorker = true;
    QThread *t = QThread::create([&] { inWorker = TPF_Geral::IsMainThread(); });
    t->start();
    t->wait();
    delete t;
    EXPECT_FALSE(inWorker);
    // The test runs without a graphical application object.
    EXPECT_TRUE(TPF_Geral::IsConsole());

    EXPECT_EQ(TPF_Geral::AspectRatioDe(QSize(1920, 1080)), TAspectRatio::TAspRt_16_9);
    EXPECT_EQ(TPF_Geral::AspectRatioDe(QSize(1280, 1024)), TAspectRatio::TAspRt_4_3);
    EXPECT_EQ(TPF_Geral::AspectRatioDe(QSize(1440, 960)), TAspectRatio::TAspRt_16_9);
    EXPECT_EQ(TPF_Geral::AspectRatioDe(QSize(100, 0)), TAspectRatio::TAspRt_4_3);
    EXPECT_EQ(TPF_Geral::GetAspectRatio(), TAspectRatio::TAspRt_4_3); // no screen known
    TPF_Geral::SetProvedorTamanhoTela([] { return QSize(1920, 1080); });
    EXPECT_EQ(TPF_Geral::GetAspectRatio(), TAspectRatio::TAspRt_16_9);
    TPF_Geral::SetProvedorTamanhoTela(nullptr);

    EXPECT_FALSE(TPF_Geral::ManipulandoCampos());
    EXPECT_TRUE(TPF_Geral::SistemaCompativelDashboard2());
}

TEST(TPF_Sistema, MachineAndProgramFacts)
{
    const QString withBraces = TPF_Sistema::GetUID(true);
    const QString without = TPF_Sistema::GetUID(false);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")).match(withBraces).hasMatch());
    EXPECT_EQ(without.size(), 36);
    EXPECT_EQ(without.count(u'-'), 4);
    EXPECT_NE(TPF_Sistema::GetUID(false), without);

    EXPECT_TRUE(TPF_Sistema::GetTempDir().endsWith(u'/'));
    EXPECT_LE(TPF_Sistema::GeNomeComputador().size(), 15);
    EXPECT_FALSE(TPF_Sistema::GetUsuarioWindows().isEmpty());
    const QString ip = TPF_Sistema::GetIP();
    EXPECT_TRUE(ip.isEmpty() || QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(ip).hasMatch());

    EXPECT_EQ(TPF_Sistema::getSistema(), static_cast<int>(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer));
    EXPECT_EQ(TPF_Sistema::getNomeSistema(), QStringLiteral("Quillon Server"));
}

TEST(TPF_Sistema, BrazilianFormats)
{
    EXPECT_TRUE(TPF_Sistema::SetFormatSettingPtBR());
    const TConfiguracaoFormato &fs = FormatSettings();
    EXPECT_EQ(TFormatSettings::Default().DecimalSeparator, u',');
    EXPECT_EQ(TFormatSettings::Default().ShortDateFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(fs.DecimalSeparator, u',');
    EXPECT_EQ(fs.ThousandSeparator, u'.');
    EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(fs.CurrencyString, QStringLiteral("R$"));
    EXPECT_FALSE(fs.UpdateFormatSettings);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
}

} // namespace
