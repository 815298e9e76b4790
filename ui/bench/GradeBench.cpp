// A data grid over 100,000 rows × 6 columns in memory, measured two ways in
// the same process:
// - find-in-grid: a "Contendo:" search that only the last row matches
//   against a bare loop over the same dataset comparing the same upper-cased
//   display texts;
// - the CSV export of the grid against a bare loop writing the same values
//   with QTextStream.

#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/lookup/TOtr_ExportarDados.h"
#include "ui/lookup/T_LinkSearchGrid.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kLinhasGrade = 100000;

struct GradeBench
{
    GradeBench()
    {
        Tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
        Tabela.FieldDefs().Add("NOME", TFieldType::ftString, 40);
        Tabela.FieldDefs().Add("CIDADE", TFieldType::ftString, 30);
        Tabela.FieldDefs().Add("VALOR", TFieldType::ftFloat);
        Tabela.FieldDefs().Add("QTD", TFieldType::ftInteger);
        Tabela.FieldDefs().Add("DATA", TFieldType::ftDate);
        Tabela.CreateDataSet();
        const QDate inicio(2024, 1, 1);
        for (int i = 1; i <= kLinhasGrade; ++i) {
            Tabela.Append();
            Tabela.FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
            Tabela.FieldByName(QStringLiteral("NOME"))
                ->SetAsString(i == kLinhasGrade ? QStringLiteral("Produto alvo %1").arg(i) : QStringLiteral("Produto %1").arg(i));
            Tabela.FieldByName(QStringLiteral("CIDADE"))->SetAsString(QStringLiteral("Cidade \"%1\"; SP").arg(i % 97));
            Tabela.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(i * 1.25);
            Tabela.FieldByName(QStringLiteral("QTD"))->SetAsInteger(i % 13);
            Tabela.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(inicio.addDays(i % 365).startOfDay());
            Tabela.Post();
        }
        Grid.setObjectName(QStringLiteral("DBGrid1"));
        for (const char *campo : {"ID", "NOME", "CIDADE", "VALOR", "QTD", "DATA"})
            Grid.AddColumn(QString::fromLatin1(campo), QString::fromLatin1(campo), 80);
        Grid.SetDataSource(&Tabela);
    }
    TMemTable Tabela;
    TDBGrid Grid;
};

GradeBench &gradeBench()
{
    static GradeBench g;
    return g;
}

QString maiusculasBench(const QString &pTexto)
{
    QString t = pTexto;
    for (QChar &c : t)
        if (c.unicode() < 128)
            c = c.toUpper();
    return t;
}

void BM_LocalizarContendoUltimaLinha(benchmark::State &state)
{
    GradeBench &g = gradeBench();
    T_BuscaGrid busca(&g.Grid, false);
    TResultLoc criterio;
    criterio.Texto = QStringLiteral("alvo");
    criterio.Campo = QStringLiteral("NOME");
    criterio.Modo = TStringFiltro::Contem;
    criterio.Tipo = TFieldType::ftString;
    for (auto _ : state) {
        busca.PrimeiraBusca(criterio);
        if (g.Tabela.RecNo() != kLinhasGrade)
            state.SkipWithError("the search did not stop on the last row");
    }
    state.SetItemsProcessed(state.iterations() * kLinhasGrade);
}
BENCHMARK(BM_LocalizarContendoUltimaLinha)->Unit(benchmark::kMillisecond);

void BM_LocalizarLacoSimples(benchmark::State &state)
{
    GradeBench &g = gradeBench();
    TDataSet &ds = g.Tabela;
    const QString busca = maiusculasBench(QStringLiteral("alvo"));
    for (auto _ : state) {
        ds.DisableControls();
        const TField *f = ds.FindField(QStringLiteral("NOME"));
        for (ds.First(); !ds.Eof(); ds.Next())
            if (maiusculasBench(f->DisplayText()).contains(busca))
                break;
        ds.EnableControls();
        if (ds.RecNo() != kLinhasGrade)
            state.SkipWithError("the loop did not stop on the last row");
    }
    state.SetItemsProcessed(state.iterations() * kLinhasGrade);
}
BENCHMARK(BM_LocalizarLacoSimples)->Unit(benchmark::kMillisecond);

void BM_ExportarCSV(benchmark::State &state)
{
    GradeBench &g = gradeBench();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("dados.csv"));
    TOtr_ExportarDadosDBGrid exportar;
    exportar.SetGrid(&g.Grid);
    for (auto _ : state)
        if (!exportar.Salvar(TTipoArquivo::TTpArq_CSV, arquivo))
            state.SkipWithError("the export wrote nothing");
    state.SetItemsProcessed(state.iterations() * kLinhasGrade);
}
BENCHMARK(BM_ExportarCSV)->Unit(benchmark::kMillisecond);

void BM_ExportarLacoQTextStream(benchmark::State &state)
{
    GradeBench &g = gradeBench();
    TDataSet &ds = g.Tabela;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("dados.csv"));
    QList<const TField *> campos;
    for (const TColumn &c : g.Grid.Columns())
        campos << ds.FindField(c.FieldName);
    for (auto _ : state) {
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the file");
            break;
        }
        QTextStream texto(&saida);
        ds.DisableControls();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            for (const TField *f : campos)
                texto << f->DisplayText() << ';';
            texto << "\r\n";
        }
        ds.EnableControls();
    }
    state.SetItemsProcessed(state.iterations() * kLinhasGrade);
}
BENCHMARK(BM_ExportarLacoQTextStream)->Unit(benchmark::kMillisecond);

} // namespace
