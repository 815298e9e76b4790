#include "core/util/TPF_GeralImpressao.h"

#include "core/types/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stand-in print command that records its arguments, one per line.
QString comandoFalso(const QTemporaryDir &dir, int saida)
{
    const QString script = dir.filePath("lp-falso.sh");
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\necho 'impressora desconhecida' >&2\nexit %2\n")
                .arg(dir.filePath("args.txt"))
                .arg(saida)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

QString argumentos(const QTemporaryDir &dir)
{
    QFile f(dir.filePath("args.txt"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(TPF_GeralImpressao, PassesPrinterAndFileAsSeparateArguments)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("nota; rm -rf x.pdf");
    QFile(pdf).open(QIODevice::WriteOnly);
    TPF_GeralImpressao::SetComandoImpressao(comandoFalso(dir, 0));

    TPF_GeralImpressao::PrintPDF(pdf, "Balcao $(id)");
    TPF_GeralImpressao::SetComandoImpressao("lp");

    EXPECT_EQ(argumentos(dir), QStringLiteral("-d\nBalcao $(id)\n%1\n").arg(pdf));
}

TEST(TPF_GeralImpressao, RefusedJobAndMissingFileRaise)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("a.pdf");
    QFile(pdf).open(QIODevice::WriteOnly);
    TPF_GeralImpressao::SetComandoImpressao(comandoFalso(dir, 1));
    try {
        TPF_GeralImpressao::PrintPDF(pdf, "Inexistente");
        ADD_FAILURE() << "expected an error";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_TRUE(e.Message().contains("impressora desconhecida"));
    }
    TPF_GeralImpressao::SetComandoImpressao("lp");
    EXPECT_THROW(TPF_GeralImpressao::PrintPDF(dir.filePath("nao-existe.pdf"), "X"), TExceptionRecursoNaoDisponivel);
}
