#pragma once
// The once-per-version question: read the changes now, never, or later.
// Its modal result is 6 (Sim), 7 (Não) or 2 (Lembrar Mais Tarde).

#include <QDialog>

#include <memory>

namespace Ui {
class TfOtr_MostraAtualizacoes;
}

class TfOtr_MostraAtualizacoes : public QDialog
{
public:
    explicit TfOtr_MostraAtualizacoes(QWidget *AOwner = nullptr);
    ~TfOtr_MostraAtualizacoes() override;

    void Btn_SimClick();
    void Btn_NaoClick();
    void Btn_MaisTardeClick();

private:
    std::unique_ptr<Ui::TfOtr_MostraAtualizacoes> FUi;
};
