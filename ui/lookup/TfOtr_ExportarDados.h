#pragma once
// "Exportar Dados": the kind of file, "Salvar Arquivo", and the two ways to
// share it. The entry points open it for a grid with data.

#include "ui/lookup/TOtr_ExportarDados.h"

#include <QDialog>

#include <functional>

class TButton;
class TComboBox;
class TDBGrid;

class TfOtr_ExportarDados : public QDialog
{
    Q_OBJECT
public:
    TfOtr_ExportarDados(QWidget *Aowner, TTipoGrid pTipoGrid);

    TOtr_ExportarDados *ExportarDados() const { return FExportarDados; }
    TTipoGrid TipoGrid() const { return FTipoGrid; }

    TComboBox *CmbBox_Tipo;
    TButton *Btn_Salvar;
    TButton *Btn_Email;
    TButton *Btn_WhatsApp;

    void Btn_SalvarClick();
    void Btn_EmailClick();
    void Btn_WhatsAppClick();

    // How the dialog is shown (modal by default; tests replace it).
    static std::function<int(TfOtr_ExportarDados &)> &Executar();

protected:
    void showEvent(QShowEvent *e) override;

private:
    TTipoArquivo tipoSelecionado() const;
    // Runs pAcao; an error is shown and leaves the dialog open.
    void executarAcao(const std::function<bool()> &pAcao);

    TTipoGrid FTipoGrid;
    TOtr_ExportarDados *FExportarDados;
};

class TOtr_ExportarDadosClass
{
public:
    TOtr_ExportarDadosClass() = delete;
    static void ExportarDados(TDBGrid *pGrid);
    // The second grid family: any assigned grid, its content is not tested.
    static void ExportarDadosCxGrid(TDBGrid *pGrid);
};
