#pragma once
// The "Carregando..." notice near the bottom of a form while a paged search
// or a paged selection loads a page after the first one.

#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;
class TBasePesquisaPaginada;
class TBaseSelecaoPaginada;
class TPaginacaoEstado;

class TAvisoPaginaBase : public QObject
{
    Q_OBJECT
public:
    void Show();
    void Hide();
    QWidget *Painel() const;
    void BeforeCarregarProximaPagina(QObject *Sender);
    void AfterCarregarProximaPagina(QObject *Sender);

protected:
    TAvisoPaginaBase(QWidget *AOwner, const TPaginacaoEstado *pPaginacao);
    void Posicionar();

    QPointer<QWidget> FForm;
    QPointer<QWidget> FPanel;
    QLabel *FLabel = nullptr;
    const TPaginacaoEstado *FPaginacao;
};

class TBasePesquisaPaginadaToast : public TAvisoPaginaBase
{
    Q_OBJECT
public:
    TBasePesquisaPaginadaToast(QWidget *AOwner, TBasePesquisaPaginada *pPesquisa);
};

class TBaseSelecaoPaginadaToast : public TAvisoPaginaBase
{
    Q_OBJECT
public:
    TBaseSelecaoPaginadaToast(QWidget *AOwner, TBaseSelecaoPaginada *pSelecao);
};

// Installs both notices through the paged controllers' factories.
void InstalarAvisosPagina();
