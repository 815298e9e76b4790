#pragma once
// "Importação de Permissoes Padrao": lists the maker's standard templates
// (downloaded once, when the dialog is made with its permission screen);
// a click ticks or unticks one, "Importar" replaces the rights of
// DataSetUsuario by what the ticked ones grant and closes with "ok".
// Closing in any way unticks everything for the next showing.

#include <QDialog>

#include <memory>

namespace Ui {
class TfOtr_ImportarPermissao;
}
class TDataSet;
class TOtr_JSONPermissoes;

class TfOtr_ImportarPermissao : public QDialog
{
public:
    explicit TfOtr_ImportarPermissao(QWidget *parent = nullptr);
    ~TfOtr_ImportarPermissao() override;

    // The rights dataset to fill; set before each showing.
    TDataSet *DataSetUsuario = nullptr;

    TOtr_JSONPermissoes *Permissoes() const { return FPermissoes; }

    static constexpr unsigned kCorSelecionado = 12639424; // pale green, as a 0x00BBGGRR colour

    void Btn_ImportarClick();
    // Ticks or unticks the template on that grid row.
    void AlternaSelecao(int pLinha);

    void done(int r) override;

private:
    std::unique_ptr<Ui::TfOtr_ImportarPermissao> ui;
    TOtr_JSONPermissoes *FPermissoes;
};
