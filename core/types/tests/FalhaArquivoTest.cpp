#include "core/types/FalhaArquivo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace {

TEST(FalhaArquivo, CausesAreGivenInTheUsersWords)
{
    struct Caso { int erro; const char *causa; };
    const Caso casos[] = {{EACCES, "permissão negada"}, {EPERM, "permissão negada"}, {ENOSPC, "disco cheio"},
                          {EROFS, "sistema de arquivos somente leitura"}, {ENOENT, "não existe"}};
    for (const Caso &c : casos)
        EXPECT_EQ(CausaFalhaArquivo(c.erro), QString::fromUtf8(c.causa)) << c.erro;
}

TEST(FalhaArquivo, AFolderIsMadeWhenMissingAndAFileInItsPlaceIsNamed)
{
    QTemporaryDir dir;
    const QString nova = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_EQ(FalhaPastaGravavel(nova), QString());
    EXPECT_TRUE(QFileInfo(nova).isDir());
    EXPECT_TRUE(QDir(nova).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()); // no probe left

    const QString arquivo = dir.filePath(QStringLiteral("arquivo"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(FalhaPastaGravavel(arquivo), QStringLiteral("\"%1\" não é uma pasta").arg(arquivo));
    EXPECT_EQ(FalhaPastaGravavel(arquivo + QStringLiteral("/dentro")),
              QStringLiteral("\"%1\" não é uma pasta").arg(arquivo));
}

} // namespace
