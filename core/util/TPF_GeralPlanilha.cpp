#include "core/util/TPF_GeralPlanilha.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPlanilhaColunasAjuste = 43;   // A .. AQ
constexpr int kPlanilhaLinhasAjuste = 1000;

QString planilhaErroLxw(lxw_error erro)
{
    return QString::fromUtf8(lxw_strerror(erro));
}

} // namespace

QString TPF_GeralPlanilha::MensagemErro(const QString &pCausa)
{
    return QStringLiteral("Erro ao gerar planilha!\rErro: ") + pCausa;
}

void TPF_GeralPlanilha::GravarPlanilha(const QString &pArquivo, const QString &pNomePlanilha,
                                       const QStringList &pTitulos, const QList<QStringList> &pLinhas)
{
    const QFileInfo destino(pArquivo);
    if (pArquivo.trimmed().isEmpty() || destino.isDir())
        throw TExceptionErroInterno(MensagemErro(QStringLiteral("Arquivo de destino inválido.")));

    // A temporary name in the destination folder, so the final rename stays
    // on one file system and replaces the old file in one step.
    QString temporario;
    {
        QTemporaryFile tmp(destino.absolutePath() + QStringLiteral("/.planilha-XXXXXX.xlsx"));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            throw TExceptionErroInterno(MensagemErro(tmp.errorString()));
        temporario = tmp.fileName();
    }
    const QByteArray caminhoTmp = QFile::encodeName(temporario);

    lxw_workbook *workbook = workbook_new(caminhoTmp.constData());
    if (!workbook) {
        QFile::remove(temporario);
        throw TExceptionErroInterno(MensagemErro(QStringLiteral("não foi possível criar a planilha.")));
    }
    auto falha = [&](const QString &causa) {
        workbook_close(workbook);
        QFile::remove(temporario);
        throw TExceptionErroInterno(MensagemErro(causa));
    };

    const QByteArray nome = pNomePlanilha.toUtf8();
    if (lxw_error e = workbook_validate_sheet_name(workbook, nome.constData()); e != LXW_NO_ERROR)
        falha(QStringLiteral("nome de planilha inválido \"%1\": %2").arg(pNomePlanilha, planilhaErroLxw(e)));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nome.constData());
    if (!sheet)
        falha(QStringLiteral("não foi possível criar a aba \"%1\".").arg(pNomePlanilha));

    int larguras[kPlanilhaColunasAjuste] = {};
    auto escreve = [&](int linha, const QStringList &valores) {
        for (int col = 0; col < valores.size(); ++col) {
            const QString &texto = valores.at(col);
            if (texto.isEmpty())
                continue;
            const QByteArray utf8 = texto.toUtf8();
            const lxw_error e = worksheet_write_string(sheet, lxw_row_t(linha), lxw_col_t(col), utf8.constData(), nullptr);
            if (e != LXW_NO_ERROR)
                falha(QStringLiteral("linha %1, coluna %2: %3").arg(linha + 1).arg(col + 1).arg(planilhaErroLxw(e)));
            if (col < kPlanilhaColunasAjuste && linha < kPlanilhaLinhasAjuste)
                larguras[col] = std::max(larguras[col], int(texto.size()));
        }
    };
    escreve(0, pTitulos);
    for (int i = 0; i < pLinhas.size(); ++i)
        escreve(i + 1, pLinhas.at(i));

    for (int col = 0; col < kPlanilhaColunasAjuste; ++col)
        if (larguras[col] > 0)
            worksheet_set_column(sheet, lxw_col_t(col), lxw_col_t(col),
                                 std::min(255.0, std::max(8.43, larguras[col] * 1.1 + 1.0)), nullptr);

    if (lxw_error e = workbook_close(workbook); e != LXW_NO_ERROR) {
        QFile::remove(temporario);
        throw TExceptionErroInterno(MensagemErro(planilhaErroLxw(e)));
    }
    if (std::rename(caminhoTmp.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporario);
        throw TExceptionErroInterno(
            MensagemErro(QStringLiteral("não foi possível gravar \"%1\".").arg(QDir::toNativeSeparators(pArquivo))));
    }
}

bool TPF_GeralPlanilha::GerarPlanilha(TDataSet &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha,
                                      const EscolherArquivo &pEscolher)
{
    QList<QStringList> linhas;
    try {
        pDataSet.Last();  // every row loaded
        pDataSet.First();
        while (!pDataSet.Eof()) {
            QStringList linha;
            for (int i = 0; i < pDataSet.FieldCount(); ++i)
                linha << pDataSet.Fields(i)->AsString();
            linhas << linha;
            pDataSet.Next();
        }
        pDataSet.First();
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(MensagemErro(ExceptionMessage(e)));
    }
    const QString arquivo = pEscolher ? pEscolher() : QString();
    if (arquivo.trimmed().isEmpty())
        return false;
    GravarPlanilha(arquivo, pNomePlanilha, pTitulos, linhas);
    return true;
}
