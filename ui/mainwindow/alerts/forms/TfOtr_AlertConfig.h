#pragma once
// The alert settings: all alerts on or off, the sound, and one check per
// kind offered in this program (checked when not silenced). Switching all
// alerts off asks first; "Cancelar" saves nothing.

#include <QDialog>

#include <memory>

namespace Ui {
class TfOtr_AlertConfig;
}
class QCheckBox;
class TOtr_GlobalAlert;

class TfOtr_AlertConfig : public QDialog
{
    Q_OBJECT
public:
    explicit TfOtr_AlertConfig(QWidget *AOwner, TOtr_GlobalAlert *pServico = nullptr);
    ~TfOtr_AlertConfig() override;

    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    // The check of one kind, found by its ordinal (its hint); null when the
    // kind is not offered here.
    QCheckBox *ItemTipo(int pTipo) const;
    QList<QCheckBox *> Itens() const;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void AtualizarGrupo();

    std::unique_ptr<Ui::TfOtr_AlertConfig> FUi;
    TOtr_GlobalAlert *FServico = nullptr;
};
