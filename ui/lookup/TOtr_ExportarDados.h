#pragma once
// Exports what a data grid shows: a CSV file (";"-separated, every value
// quoted, in the Windows ANSI code page spreadsheets expect) or an HTML
// page, saved where the user chooses or written to a temporary file and
// sent by e-mail or WhatsApp.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/widgets/TDBGrid.h"

enum class TTipoArquivo { TTpArq_CSV = 0, TTpArq_HTML = 1 };
enum class TTipoGrid { TTpGrd_DBGrid = 0, TTpGrd_CxGrid = 1 };

// "CSV (Planilha)", "HTML (Web)".
QStringList TTipoArquivoCaptions();

// The send windows of the messaging services, replaceable until those
// services exist (the defaults only record the files they were given).
struct TEnvioArquivos
{
    // E-mail compose window with one attachment, no recipient, no text.
    std::function<void(const QString &pAnexo)> Email;
    // WhatsApp send window: message, files, number.
    std::function<void(const QString &pMensagem, const QStringList &pArquivos, const QString &pNumero)> WhatsApp;

    static TEnvioArquivos &Atuais();
    // The stand-ins: the e-mail one refuses a missing file ("Anexo Não Existe!").
    static TEnvioArquivos Padrao();
};

class TOtr_ExportarDados : public QObject
{
    Q_OBJECT
public:
    explicit TOtr_ExportarDados(QObject *pOwner = nullptr);

    TDBGrid *Grid() const { return FGrid; }
    void SetGrid(TDBGrid *pGrid) { FGrid = pGrid; }

    // Writes the file; an empty (trimmed) name asks for one first. False
    // when nothing was written. Errors while reading values propagate, and
    // no file is left behind.
    virtual bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename);
    // Write a temporary "Dados{GUID}" file and hand it to the send window;
    // false (and no send) when it could not be written.
    bool Email(TTipoArquivo pTipoArquivo);
    bool WhatsApp(TTipoArquivo pTipoArquivo);

    // The temporary file name of a send.
    static QString ArquivoTemporario(TTipoArquivo pTipoArquivo);
    // The save dialog's answer for a kind ("" when cancelled).
    static QString PerguntarArquivo(TTipoArquivo pTipoArquivo);

protected:
    QPointer<TDBGrid> FGrid;
};

class TOtr_ExportarDadosDBGrid : public TOtr_ExportarDados
{
    Q_OBJECT
public:
    using TOtr_ExportarDados::TOtr_ExportarDados;
    bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename) override;

    // The two layouts, as text.
    static QString TextoCSV(TDBGrid &pGrid);
    static QString TextoHTML(TDBGrid &pGrid);
    // One CSV value: empty stays empty, anything else quoted, quotes doubled.
    static QString CampoCSV(const QString &pTexto);
};

// The second grid family exports the same way, but its dialog closes even
// after a cancelled save.
class TOtr_ExportarDadosCxGrid : public TOtr_ExportarDadosDBGrid
{
    Q_OBJECT
public:
    using TOtr_ExportarDadosDBGrid::TOtr_ExportarDadosDBGrid;
    bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename) override;
};
