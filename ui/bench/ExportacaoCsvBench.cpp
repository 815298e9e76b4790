// The CSV normaliser on a 200,000-line file against reading and writing the
// same file line by line with QTextStream; the spreadsheet export of
// 100,000 rows against a bare libxlsxwriter loop writing the same values.
// Compare each pair's times within one run.

#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "ui/lookup/TBasePesquisaExportar.h"
#include "ui/lookup/TCsvEncodingHelper.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <xlsxwriter.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLinhasCsv = 200000;
constexpr int kLinhasPlanilha = 100000;

QTemporaryDir &pasta()
{
    static QTemporaryDir d;
    return d;
}

const QString &arquivoCsv()
{
    static const QString caminho = [] {
        const QString c = pasta().filePath(QStringLiteral("precos.csv"));
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        QByteArray bloco;
        bloco += "Código;Descrição;Preço;Custo Médio\r\n";
        for (int i = 1; i <= kLinhasCsv; ++i)
            bloco += QStringLiteral("%1;\"Produto nº %1, açúcar\";%2;%3\r\n").arg(i).arg(i * 1.25).arg(i * 0.75).toUtf8();
        f.write(bloco);
        return c;
    }();
    return caminho;
}

void BM_CsvNormalizar(benchmark::State &state)
{
    const QString entrada = arquivoCsv();
    for (auto _ : state)
        benchmark::DoNotOptimize(TCsvEncodingHelper::ProcessFile(entrada, {QStringLiteral("Código"), QStringLiteral("Preço")}));
}
BENCHMARK(BM_CsvNormalizar)->Unit(benchmark::kMillisecond);

void BM_CsvBaseTextStream(benchmark::State &state)
{
    const QString entrada = arquivoCsv();
    const QString saida = pasta().filePath(QStringLiteral("copia.csv"));
    for (auto _ : state) {
        QFile fe(entrada), fs(saida);
        fe.open(QIODevice::ReadOnly);
        fs.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream ler(&fe), escrever(&fs);
        QString linha;
        while (ler.readLineInto(&linha))
            escrever << linha << "\r\n";
        escrever.flush();
    }
}
BENCHMARK(BM_CsvBaseTextStream)->Unit(benchmark::kMillisecond);

// The rows both export sides write: a key, a text, a value and a date.
struct Linha
{
    int id;
    std::string nome;
    double valor;
    QDate data;
};

const std::vector<Linha> &linhas()
{
    static const std::vector<Linha> l = [] {
        std::vector<Linha> v;
        v.reserve(kLinhasPlanilha);
        for (int i = 1; i <= kLinhasPlanilha; ++i)
            v.push_back({i, QStringLiteral("Cliente nº %1").arg(i).toStdString(), i * 1.5,
                         QDate(2020, 1, 1).addDays(i % 2000)});
        return v;
    }();
    return l;
}

TMemTable &tabela()
{
    static TMemTable *t = [] {
        auto *m = new TMemTable;
        m->FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        m->FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 60);
        m->FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFloat);
        m->FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftDate);
        m->CreateDataSet();
        for (const Linha &l : linhas()) {
            m->Append();
            m->FieldByName(QStringLiteral("ID"))->SetAsInteger(l.id);
            m->FieldByName(QStringLiteral("NOME"))->SetAsString(QString::fromStdString(l.nome));
            m->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(l.valor);
            m->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(l.data.startOfDay());
            m->Post();
        }
        return m;
    }();
    return *t;
}

void BM_ExportarPlanilha(benchmark::State &state)
{
    TMemTable &t = tabela();
    const QString arquivo = pasta().filePath(QStringLiteral("exportacao.xlsx"));
    for (auto _ : state)
        TBasePesquisaExportarExcel::GravarPlanilha(t, arquivo);
}
BENCHMARK(BM_ExportarPlanilha)->Unit(benchmark::kMillisecond);

void BM_PlanilhaBaseLibxlsxwriter(benchmark::State &state)
{
    const std::vector<Linha> &v = linhas();
    const QByteArray arquivo = QFile::encodeName(pasta().filePath(QStringLiteral("base.xlsx")));
    for (auto _ : state) {
        lxw_workbook_options opcoes{};
        opcoes.constant_memory = LXW_TRUE;
        lxw_workbook *livro = workbook_new_opt(arquivo.constData(), &opcoes);
        lxw_worksheet *planilha = workbook_add_worksheet(livro, nullptr);
        lxw_format *data = workbook_add_format(livro);
        format_set_num_format(data, "dd/mm/yyyy");
        const char *titulos[] = {"ID", "NOME", "VALOR", "DATA"};
        for (lxw_col_t c = 0; c < 4; ++c)
            worksheet_write_string(planilha, 0, c, titulos[c], nullptr);
        lxw_row_t r = 1;
        for (const Linha &l : v) {
            worksheet_write_number(planilha, r, 0, l.id, nullptr);
            worksheet_write_string(planilha, r, 1, l.nome.c_str(), nullptr);
            worksheet_write_number(planilha, r, 2, l.valor, nullptr);
            lxw_datetime dt{l.data.year(), l.data.month(), l.data.day(), 0, 0, 0};
            worksheet_write_datetime(planilha, r, 3, &dt, data);
            ++r;
        }
        workbook_close(livro);
    }
}
BENCHMARK(BM_PlanilhaBaseLibxlsxwriter)->Unit(benchmark::kMillisecond);

} // namespace
