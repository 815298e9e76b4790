#pragma once
// The two invoice count widgets of the home board: a title and one big
// number, loaded in the background. The count shows even when it is 0.

#include "ui/mainwindow/home/forms/TFrm_AtualizacaoItem.h"

class QLabel;
class TOtr_AtualizacaoItem;

class TFrm_AtualizacaoContagem : public TFrm_AtualizacaoItem
{
public:
    TFrm_AtualizacaoContagem(QWidget *owner, TOtr_AtualizacaoItem *pLoader, const QString &pTitulo,
                             const QColor &pCor);

    TTamanho GetTamanho() const override { return TTamanho::Tm_P; }
    bool GetVisiblePadrao() const override { return false; }
    int GetDefaultLeft() const override { return 370; }
    int GetDefaultTop() const override { return 1; }
    bool Atualizar() override;
    void AtualizarInterface() override;
    QWidget *GetContainer() const override;
    bool TemRegistro() const override { return true; }

    TOtr_AtualizacaoItem *Loader() const { return FLoader; }
    QLabel *RzLabel1 = nullptr;
    QLabel *DBLbl_Quantidade = nullptr;

private:
    TOtr_AtualizacaoItem *FLoader = nullptr;
};

class TFrm_AtualizacaoNotasContingencia : public TFrm_AtualizacaoContagem
{
public:
    explicit TFrm_AtualizacaoNotasContingencia(QWidget *owner = nullptr);
    QString GetDescricao() const override { return QStringLiteral("Notas em Contingência"); }
    QString GetUUID() const override { return QStringLiteral("{71F47BF1-4E3F-485D-9B65-88A5290CE4EE}"); }
    static bool GetPermicao();
};

class TFrm_AtualizacaoNotasNaoConfirmadas : public TFrm_AtualizacaoContagem
{
public:
    explicit TFrm_AtualizacaoNotasNaoConfirmadas(QWidget *owner = nullptr);
    QString GetDescricao() const override { return QStringLiteral("Notas Não Confirmadas"); }
    QString GetUUID() const override { return QStringLiteral("{26C7B96D-A0EF-482D-A7F3-3356EE0DD10B}"); }
    static bool GetPermicao();
};
