#include "ui/lookup/TBasePesquisaExportar.h"

#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsQuery.h"
#include "core/entity/TBasePesquisaCursor.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_GeralPlanilha.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TDialogosArquivo.h"
#include "ui/dialogs/Tf_Progress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Excel's limit for the text of one cell.
constexpr int kMaxTextoCelula = 32767;

[[noreturn]] void falhaPlanilha(const QString &pCausa)
{
    throw TExceptionErroInterno(TPF_GeralPlanilha::MensagemErro(pCausa));
}

void verificar(lxw_error pErro, int pLinha, int pColuna)
{
    if (pErro != LXW_NO_ERROR)
        falhaPlanilha(QStringLiteral("linha %1, coluna %2: %3")
                          .arg(pLinha + 1)
                          .arg(pColuna + 1)
                          .arg(QString::fromUtf8(lxw_strerror(pErro))));
}

enum class TipoCelula
{
    Texto,
    Numero,
    Logico,
    Data,
    Hora,
    DataHora,
};

TipoCelula tipoCelula(TFieldType pTipo)
{
    switch (pTipo) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
    case TFieldType::ftFMTBcd:
    case TFieldType::ftLongWord:
    case TFieldType::ftShortint:
        return TipoCelula::Numero;
    case TFieldType::ftBoolean:
        return TipoCelula::Logico;
    case TFieldType::ftDate:
        return TipoCelula::Data;
    case TFieldType::ftTime:
        return TipoCelula::Hora;
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return TipoCelula::DataHora;
    default:
        return TipoCelula::Texto;
    }
}

lxw_datetime dataHoraExcel(const QDateTime &pValor)
{
    const QDate d = pValor.date();
    const QTime t = pValor.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

struct Coluna
{
    TField *campo;
    TipoCelula tipo;
    lxw_format *formato;
};

} // namespace

// ---- TBasePesquisaExportar -------------------------------------------------

TBasePesquisaExportar::TBasePesquisaExportar(QObject *AOwner) : QObject(AOwner) {}

TBasePesquisaExportar::~TBasePesquisaExportar() = default;

void TBasePesquisaExportar::AfterConstruction()
{
    FFreeOnExecute = true;
}

TBasePesquisa *TBasePesquisaExportar::BasePesquisa() const
{
    return FBasePesquisa;
}

void TBasePesquisaExportar::SetBasePesquisa(TBasePesquisa *pBasePesquisa)
{
    FBasePesquisa = pBasePesquisa;
}

void TBasePesquisaExportar::Progresso(int pPos, int pMax)
{
    if (OnProgress)
        OnProgress(this, FCaption, pPos, pMax, TProgressOperacao::ProgressOp_Atualizar);
    QCoreApplication::processEvents();
}

void TBasePesquisaExportar::Execute()
{
    std::unique_ptr<Tf_Progress> janela;
    std::exception_ptr erro;
    try {
        if (!OnProgress) {
            janela = std::make_unique<Tf_Progress>();
            janela->SetTitulo(QStringLiteral("Exportação..."));
            janela->Show();
            OnProgress = janela->ProgressEvent();
        }
        Exportar();
    } catch (...) {
        erro = std::current_exception();
    }
    if (janela) {
        OnProgress = nullptr;
        janela.reset();
    }
    // Nothing of this object may be touched after it is deleted.
    if (FFreeOnExecute)
        delete this;
    if (erro)
        std::rethrow_exception(erro);
}

void TBasePesquisaExportar::Exportar()
{
    if (!FBasePesquisa)
        throw TExceptionErroInterno(QStringLiteral("Informe a \"TBasePesquisa\"!"));
    TAbsQuery *consulta = FBasePesquisa->DtSet();
    if (!consulta || !consulta->Active() || consulta->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Não à informações a serem exportados!"));
    if (FFileName.isEmpty()) {
        const QString escolhido =
            TDialogosArquivo::Salvar()(QApplication::activeWindow(), FTituloDialogo, FFiltroDialogo, FExtensaoPadrao);
        if (escolhido.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Informe o nome do arquivo a ser salvo!"));
        FFileName = escolhido;
    }
    FFileName = NomeFinal(FFileName);
    // The rows the screen shows: the data source may stand for another
    // dataset than the query (a paged search shows its memory table).
    TAbsDtSrc *fonte = FBasePesquisa->DataSource();
    TDataSet *dados = fonte && fonte->DataSet() ? fonte->DataSet() : consulta;
    Gravar(*dados, FFileName);
    TPF_Mensagem::Aviso(QStringLiteral("Exportação concluida!"));
}

// ---- TBasePesquisaExportarExcel --------------------------------------------

TBasePesquisaExportarExcel::TBasePesquisaExportarExcel(QObject *AOwner) : TBasePesquisaExportar(AOwner) {}

void TBasePesquisaExportarExcel::AfterConstruction()
{
    TBasePesquisaExportar::AfterConstruction();
    FCaption = QStringLiteral("Exportando para o MS Excel...");
    FTituloDialogo = QStringLiteral("Salvar como excel em...");
    FFiltroDialogo = QStringLiteral("Excel File (*.xlsx *.xls)");
    FExtensaoPadrao = QStringLiteral("xlsx");
}

QString TBasePesquisaExportarExcel::NomeFinal(const QString &pArquivo) const
{
    const QString sufixo = QFileInfo(pArquivo).suffix();
    if (sufixo.compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        return pArquivo + QLatin1Char('x');
    if (sufixo.isEmpty())
        return pArquivo + QStringLiteral(".xlsx");
    return pArquivo;
}

void TBasePesquisaExportarExcel::Gravar(TDataSet &pDados, const QString &pArquivo)
{
    GravarPlanilha(pDados, pArquivo, [this](int pPos, int pMax) { Progresso(pPos, pMax); });
}

void TBasePesquisaExportarExcel::GravarPlanilha(TDataSet &pDados, const QString &pArquivo,
                                               const std::function<void(int, int)> &pProgresso)
{
    const QFileInfo destino(pArquivo);
    if (pArquivo.trimmed().isEmpty() || destino.isDir())
        falhaPlanilha(QStringLiteral("Arquivo de destino inválido."));
    // Written beside the destination and moved over it when complete: a
    // failed export leaves no half-written file and keeps the old one.
    QString temporario;
    {
        QTemporaryFile tmp(destino.absolutePath() + QStringLiteral("/.exportacao-XXXXXX.xlsx"));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            falhaPlanilha(destino.absolutePath() + QStringLiteral(": ") + tmp.errorString());
        temporario = tmp.fileName();
    }
    const QByteArray caminhoTmp = QFile::encodeName(temporario);
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE; // one row in memory: rows go out in order
    lxw_workbook *livro = workbook_new_opt(caminhoTmp.constData(), &opcoes);
    if (!livro) {
        QFile::remove(temporario);
        falhaPlanilha(QStringLiteral("não foi possível criar a planilha."));
    }
    try {
        lxw_worksheet *planilha = workbook_add_worksheet(livro, nullptr);
        lxw_format *negrito = workbook_add_format(livro);
        format_set_bold(negrito);
        lxw_format *data = workbook_add_format(livro);
        format_set_num_format(data, "dd/mm/yyyy");
        lxw_format *hora = workbook_add_format(livro);
        format_set_num_format(hora, "hh:mm:ss");
        lxw_format *dataHora = workbook_add_format(livro);
        format_set_num_format(dataHora, "dd/mm/yyyy hh:mm:ss");

        QList<Coluna> colunas;
        for (int i = 0; i < pDados.FieldCount(); ++i) {
            TField *f = pDados.Fields(i);
            if (!f->Visible())
                continue;
            const TipoCelula tipo = tipoCelula(f->DataType());
            lxw_format *formato = tipo == TipoCelula::Data   ? data
                                  : tipo == TipoCelula::Hora ? hora
                                  : tipo == TipoCelula::DataHora ? dataHora
                                                                 : nullptr;
            colunas.append({f, tipo, formato});
        }
        for (int c = 0; c < colunas.size(); ++c)
            verificar(worksheet_write_string(planilha, 0, lxw_col_t(c),
                                             colunas.at(c).campo->DisplayLabel().toUtf8().constData(), negrito),
                      0, c);

        pDados.DisableControls();
        try {
            pDados.Last(); // every row fetched, so the maximum is known
            const int total = pDados.RecordCount();
            int linha = 0, percentual = -1;
            for (pDados.First(); !pDados.Eof(); pDados.Next()) {
                ++linha;
                for (int c = 0; c < colunas.size(); ++c) {
                    const Coluna &col = colunas.at(c);
                    if (col.campo->IsNull())
                        continue;
                    const lxw_row_t r = lxw_row_t(linha);
                    const lxw_col_t k = lxw_col_t(c);
                    switch (col.tipo) {
                    case TipoCelula::Numero:
                        verificar(worksheet_write_number(planilha, r, k, col.campo->AsFloat(), nullptr), linha, c);
                        break;
                    case TipoCelula::Logico:
                        verificar(worksheet_write_boolean(planilha, r, k, col.campo->AsBoolean(), nullptr), linha, c);
                        break;
                    case TipoCelula::Data:
                    case TipoCelula::Hora:
                    case TipoCelula::DataHora: {
                        lxw_datetime dt = dataHoraExcel(col.campo->AsDateTime());
                        if (col.tipo == TipoCelula::Hora)
                            dt.year = dt.month = dt.day = 0;
                        verificar(worksheet_write_datetime(planilha, r, k, &dt, col.formato), linha, c);
                        break;
                    }
                    case TipoCelula::Texto:
                        verificar(worksheet_write_string(planilha, r, k,
                                                         col.campo->AsString().left(kMaxTextoCelula).toUtf8().constData(),
                                                         nullptr),
                                  linha, c);
                        break;
                    }
                }
                // A report per whole percent keeps the window live without
                // slowing a large export.
                const int agora = total > 0 ? int(qint64(linha) * 100 / total) : 100;
                if (pProgresso && agora != percentual) {
                    percentual = agora;
                    pProgresso(linha, total);
                }
            }
            pDados.First();
        } catch (...) {
            pDados.EnableControls();
            throw;
        }
        pDados.EnableControls();
    } catch (...) {
        workbook_close(livro);
        QFile::remove(temporario);
        throw;
    }
    if (const lxw_error e = workbook_close(livro); e != LXW_NO_ERROR) {
        QFile::remove(temporario);
        falhaPlanilha(QString::fromUtf8(lxw_strerror(e)));
    }
    if (std::rename(caminhoTmp.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporario);
        falhaPlanilha(QStringLiteral("não foi possível gravar \"%1\".").arg(pArquivo));
    }
}

// ---- TBasePesquisaExportarFactory ------------------------------------------

TBasePesquisaExportar *TBasePesquisaExportarFactory::GetBasePesquisaExportar(TBasePesquisaExportarFormato pFormato)
{
    if (pFormato != TBasePesquisaExportarFormato::BsPsqExp_Excel)
        throw TExceptionErroInterno(QStringLiteral("Formato não previsto!"));
    auto *exportar = new TBasePesquisaExportarExcel;
    exportar->AfterConstruction();
    return exportar;
}

TBasePesquisaExportar *TBasePesquisaExportarFactory::AskAndGetBasePesquisaExportar()
{
    return GetBasePesquisaExportar(TBasePesquisaExportarFormato::BsPsqExp_Excel);
}
