#pragma once
// "Relatório de Usuários": the filters of the user list (status and order)
// and "Gerar Relatório".

#include <QWidget>

class QButtonGroup;
class TAbsDataBase;
class TComboBox;

class TfRel_Usuario : public QWidget
{
public:
    explicit TfRel_Usuario(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);

    void Btn_GerarRelatorioClick();
    static void Registrar();

private:
    TComboBox *Cbx_Status = nullptr;
    QButtonGroup *Rgp_Ordem = nullptr;
    TAbsDataBase *FBase = nullptr;
};
