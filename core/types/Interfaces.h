#pragma once
// The interfaces through which the shell, the main forms, the report and label
// modules and the registry forms talk to each other without knowing each
// other's classes. Callers ask an object for one with dynamic_cast.

#include "core/types/ArrayTypes.h"
#include "core/types/TFormClass.h"
#include "core/types/TipoComum.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QObject;
class QWidget;
class QSettings;
class TIniFile;
struct TMenuRec;

class IDashboard
{
public:
    virtual ~IDashboard() = default;
    virtual void Atualizar() = 0;
};

// The main window's interface that opens screens lives with the form
// framework (ui/IMainForm.h).

class IMainFormMenus
{
public:
    virtual ~IMainFormMenus() = default;
    // pCaminho: the captions from the top menu down to the entry.
    virtual void CriarDivisoria(const QStringList &pCaminho) = 0;
    virtual QObject *CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) = 0;
    virtual QObject *CriarMenu(const QStringList &pCaminho, QPointer<QWidget> &pFormVariavel,
                               const TFormClass &pFormClass, const QString &pMenu, bool pEnabled) = 0;
    virtual void SetMenuItens() = 0;
    virtual IDashboard *getDashboard() = 0;
    virtual QWidget *getEdPesquisa() = 0;
    virtual QHash<QObject *, TMenuRec> *getRecMenu() = 0;
    virtual void PreencheTelasMaisAcessadas() = 0;
    virtual void ShowPedido(int pPedidoId) = 0;
};

// The dimming of a main window behind a modal lives with the form framework
// too (ui/IMainFormEscurecer.h).

class IMainKelvorServerForm
{
public:
    virtual ~IMainKelvorServerForm() = default;
    virtual void ShowPedido(int pPedidoID) = 0;
    virtual void ShowPedidoCompra(int pPedidoID) = 0;
    virtual void ShowPedidoDevolucao(int pPedidoID) = 0;
};

class IGlobalSearch
{
public:
    virtual ~IGlobalSearch() = default;
    virtual void AddListaSetEvento(QObject *pMenu, TIniFile *pIniFile) = 0;
    virtual void MostrarTelasMaisAcessadas() = 0;
    virtual void MostrarTelasPesquisadas() = 0;
    virtual void setEdPesquisaText(const QString &pText) = 0;
    virtual QString getPesquisaText() = 0;
};

class IRegisterForm
{
public:
    virtual ~IRegisterForm() = default;
    // Loads the record with that key.
    virtual void getRegistro(int pID, const QVariant &pTipo) = 0;
};

class ICadForm
{
public:
    virtual ~ICadForm() = default;
    virtual void LoadDados(int pDadosID) = 0;
};

class IConexaoInterface
{
public:
    virtual ~IConexaoInterface() = default;
    virtual void EnviarAvisoInterface(QObject *pSender, const QString &pMensagem) = 0;
    virtual void RequisarConsultaInterface(QObject *pSender, const QString &pField, bool pFieldRequired) = 0;
};

class IDataModuloRelatorio
{
public:
    virtual ~IDataModuloRelatorio() = default;
    // Whether the viewer frees the module after printing.
    virtual bool GetonCloseDestroy() = 0;
    virtual void SetOnCloseDestroy(bool pEnabled) = 0;
};

// The print templates of orders; ExecuteArquivo returns the file written.
class IVendaPedidoModulo
{
public:
    virtual ~IVendaPedidoModulo() = default;
    virtual void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
    virtual QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora,
                                   const QString &pPasta, TExportarRel pFormato) = 0;
    virtual void ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
};

class IOrcamentoPedidoModulo : public IVendaPedidoModulo
{
};

class IValeTrocaModulo : public IVendaPedidoModulo
{
};

class IVendaConferenciaModulo
{
public:
    virtual ~IVendaConferenciaModulo() = default;
    virtual void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora, int pEmpresa) = 0;
    virtual QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora,
                                   const QString &pPasta, TExportarRel pFormato, int pEmpresa) = 0;
    virtual void ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora, int pEmpresa) = 0;
};

class ICompraPedidoModulo
{
public:
    virtual ~ICompraPedidoModulo() = default;
    virtual void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
    virtual QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora,
                                   const QString &pPasta, TExportarRel pFormato) = 0;
};

class IPedidoRemessa : public ICompraPedidoModulo
{
};

class IOrdemProducaoModulo
{
public:
    virtual ~IOrdemProducaoModulo() = default;
    virtual void Execute(const TArrayOfInteger &pOrdemProdIds, const QString &pImpressora) = 0;
    virtual QString ExecuteArquivo(const TArrayOfInteger &pOrdemProdIds, const QString &pImpressora,
                                   const QString &pPasta, TExportarRel pFormato) = 0;
};

class IEtiquetaControle
{
public:
    virtual ~IEtiquetaControle() = default;
    virtual QObject *GetEtiquetaModelo() = 0;
    virtual void SetEtiquetaControle(QObject *pControle) = 0;
    virtual void BeforeCreateDataSet() = 0;
    virtual void AfterCreateDataSet(QObject *pDataSet) = 0;
    virtual void Execute(const QString &pImpressora, bool pPreview) = 0;
    virtual QString ExecuteArquivo(const QString &pImpressora, const QString &pPasta, TExportarRel pFormato) = 0;
};

class IEtiquetaModelo
{
public:
    virtual ~IEtiquetaModelo() = default;
    // The dataset of the label, owned by pDataModule.
    virtual QObject *CreateDataSet(QObject *pControle, QObject *pDataModule) = 0;
};
