#pragma once
// The colour picker of the home widgets: twenty hues of the Material palette
// at the chosen intensity (700, 800 or 900); a click picks, Esc cancels.

#include <QColor>
#include <QDialog>

#include <memory>

class QLabel;
namespace Ui {
class TfOtr_AtualizacaoItemCores;
}

class TfOtr_AtualizacaoItemCores : public QDialog
{
public:
    explicit TfOtr_AtualizacaoItemCores(QWidget *parent = nullptr);
    ~TfOtr_AtualizacaoItemCores() override;

    // The label captions in order, and the colour of hue pIndice at the
    // current intensity.
    static QStringList Nomes();
    QColor CorDoRotulo(int pIndice) const;
    void SetIntensidade(int pIndiceCombo);
    // As a click on label pIndice does.
    void Escolher(int pIndice);

    QColor ResultColor;

protected:
    bool eventFilter(QObject *pAlvo, QEvent *pEvento) override;

private:
    void Colorir();

    std::unique_ptr<Ui::TfOtr_AtualizacaoItemCores> ui;
    QList<QLabel *> FRotulos;
};

class TCorSelecao
{
public:
    // The chosen colour, or an invalid colour when the user cancelled.
    static QColor SelecionarCor();
};
