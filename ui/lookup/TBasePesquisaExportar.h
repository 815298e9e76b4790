#pragma once
// Export of a query controller's open result to a spreadsheet file: the
// factory picks the exporter of a format; the base drives the export (the
// progress window, the file question, the closing notice, freeing itself);
// the Excel exporter writes an .xlsx workbook: a header row of the visible
// fields' display labels, then one row per record, numbers and dates as
// typed cells. The client registry report's export option is its caller.
// Main thread only.

#include "core/types/Eventos.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TBasePesquisa;
class TDataSet;

enum class TBasePesquisaExportarFormato : int
{
    BsPsqExp_Excel = 0,
};

class TBasePesquisaExportar : public QObject
{
public:
    explicit TBasePesquisaExportar(QObject *AOwner = nullptr);
    ~TBasePesquisaExportar() override;

    // Binds the progress reports and sets FreeOnExecute (the factory calls it).
    virtual void AfterConstruction();

    QString FileName() const { return FFileName; }
    void SetFileName(const QString &pFileName) { FFileName = pFileName; }
    TBasePesquisa *BasePesquisa() const;
    void SetBasePesquisa(TBasePesquisa *pBasePesquisa);
    bool FreeOnExecute() const { return FFreeOnExecute; }
    void SetFreeOnExecute(bool pFree) { FFreeOnExecute = pFree; }
    TAbsProgressEvent OnProgress;

    // Exports the controller's result to FileName (asked for when empty) and
    // shows "Exportação concluida!". Whatever happens, the progress window
    // it opened is closed and, with FreeOnExecute, the exporter deletes
    // itself before an error reaches the caller.
    void Execute();

    // The save dialog's title and filter (Qt notation) and the caption of
    // the progress reports.
    QString TituloDialogo() const { return FTituloDialogo; }
    QString FiltroDialogo() const { return FFiltroDialogo; }
    QString Caption() const { return FCaption; }

protected:
    // Writes the rows of pDados to pArquivo; raises on failure. Reports
    // progress through Progresso.
    virtual void Gravar(TDataSet &pDados, const QString &pArquivo) = 0;
    // The name the file is written under (the format may fix its extension).
    virtual QString NomeFinal(const QString &pArquivo) const { return pArquivo; }
    // Hands a report to OnProgress, then lets the window repaint.
    void Progresso(int pPos, int pMax);

    QString FCaption;
    QString FTituloDialogo;
    QString FFiltroDialogo;
    QString FExtensaoPadrao;

private:
    void Exportar();

    QString FFileName;
    QPointer<TBasePesquisa> FBasePesquisa;
    bool FFreeOnExecute = false;
};

// The workbook is always .xlsx: a name the user gave with ".xls" gets
// ".xlsx" (the content would not match the older format), a name without
// extension gets ".xlsx" added. FileName then holds the name written.
class TBasePesquisaExportarExcel : public TBasePesquisaExportar
{
public:
    explicit TBasePesquisaExportarExcel(QObject *AOwner = nullptr);
    void AfterConstruction() override;

    // The rows are written in one pass (the workbook keeps one row in
    // memory), to a temporary file moved over pArquivo when complete.
    static void GravarPlanilha(TDataSet &pDados, const QString &pArquivo,
                               const std::function<void(int pPos, int pMax)> &pProgresso = {});

protected:
    void Gravar(TDataSet &pDados, const QString &pArquivo) override;
    QString NomeFinal(const QString &pArquivo) const override;
};

class TBasePesquisaExportarFactory
{
public:
    TBasePesquisaExportarFactory() = delete;

    // A new exporter without owner; another format: TExceptionErroInterno
    // "Formato não previsto!".
    static TBasePesquisaExportar *GetBasePesquisaExportar(TBasePesquisaExportarFormato pFormato);
    // With one format there is nothing to ask.
    static TBasePesquisaExportar *AskAndGetBasePesquisaExportar();
};
