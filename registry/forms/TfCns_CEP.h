#pragma once
// The street search of the postal-code database: a simple search by key
// words and an advanced one by street, city and state, over a grid of the
// streets found. Enter on a row of the grid accepts it, Esc cancels. With
// the older postal layout only the advanced search is offered.

#include <QDialog>
#include <QString>

#include <memory>

class QStandardItemModel;
class TCns_CEP;
namespace Ui {
class TfCns_CEP;
}

class TfCns_CEP : public QDialog
{
public:
    explicit TfCns_CEP(QWidget *parent = nullptr);
    ~TfCns_CEP() override;

    Ui::TfCns_CEP *UI() const { return FUi.get(); }
    TCns_CEP *Consulta() const { return FConsulta; }
    // The CEP of the grid's current row, empty when there is none.
    QString CEPAtual() const;

    void PesquisarSimplificada();
    void PesquisarAvancada();
    // pBotao: 1 the simple search's button, 2 the advanced one's, 0 the key F4.
    void LimparPesquisa(int pBotao);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Mostra();
    void Acopla();
    static void SempreMaiusculas(class QLineEdit *pEdit);

    std::unique_ptr<Ui::TfCns_CEP> FUi;
    TCns_CEP *FConsulta = nullptr;
    QStandardItemModel *FModelo = nullptr;
    bool FBaseNova = true;
    bool FMostrado = false;
};

class TCns_CepLogradouro
{
public:
    TCns_CepLogradouro() = delete;
    // Shows the search modally; the CEP the user accepted, or empty.
    static QString Consulta(QWidget *pParent = nullptr);
};
