#pragma once
// Text printing by rows and columns: a printer model is taken from the
// factory, optionally set to preview, opened, fed with texts at (row,
// column) and closed. Only the fixed-pitch page printer (TPrMd_RDPrint)
// exists here, over Qt's printer and print preview; the device printers
// replace the factory's models when they arrive.

#include <QString>

#include <functional>
#include <memory>

enum class TPrinterModelo
{
    TPrMd_RDPrint,
};

class T_Printer
{
public:
    virtual ~T_Printer() = default;
    virtual void SetPreview(bool pPreview) = 0;
    virtual void Abrir() = 0;
    // Row and column count from 1.
    virtual void Imp(int pLinha, int pColuna, const QString &pTexto) = 0;
    virtual void Fechar() = 0;
};

class T_PrinterFactory
{
public:
    T_PrinterFactory() = delete;

    using TFabrica = std::function<std::unique_ptr<T_Printer>(TPrinterModelo pModelo)>;
    // The printer of a model; TExceptionRecursoNaoDisponivel for one this
    // program does not have.
    static std::unique_ptr<T_Printer> getPrinter(TPrinterModelo pModelo);
    // Replaces the models (tests; the devices); an empty factory restores
    // the page printer.
    static void SetFabrica(TFabrica pFabrica);
};

// The fixed-pitch page printer: rows and columns of a monospaced font on
// the default printer's page (80 columns, 66 rows a page); with preview the
// pages are shown in the print preview, which prints from there.
class TPrMd_RDPrint : public T_Printer
{
public:
    TPrMd_RDPrint();
    ~TPrMd_RDPrint() override;

    void SetPreview(bool pPreview) override { FPreview = pPreview; }
    void Abrir() override;
    void Imp(int pLinha, int pColuna, const QString &pTexto) override;
    void Fechar() override;

    static constexpr int Colunas = 80;
    static constexpr int LinhasPagina = 66;

    // The text of each page as it would print (tests, preview).
    QStringList Paginas() const;

private:
    struct Dados;
    std::unique_ptr<Dados> F;
    bool FPreview = false;
};
