#pragma once
// The setup pass's memory: the context of one run (the theme it applied,
// its fingerprint, what it visited) and the per-form marker that keeps,
// per component, which styling phases ran under which fingerprint, so that
// a form is styled once per theme and a component added later, or a theme
// change, is styled again.

#include "core/types/Registros.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class TPFInterfaceSetupMarker;

class TSetupContext
{
public:
    explicit TSetupContext(const TCoresSistema &pCores);

    TCoresSistema FCores;
    int FSistemaAtual = 0;
    QString FCopyrightAtual;
    bool FSistemaTouch = false;
    bool FSistemaTouchNew = false;
    bool FSistemaTouchFontePadrao = false;
    int FEmpresaID = 0;
    bool FLayoutPDVTouch = false;
    bool FPermiteConfigurarGrid = true;
    bool FDashboard2 = false;
    QString FChave;
    QList<QPointer<QObject>> FComponentesPercorridos;
    TPFInterfaceSetupMarker *FMarcador = nullptr;

    void RegistrarComponente(QObject *pComponent) { FComponentesPercorridos << pComponent; }
    void AssociarMarcador(TPFInterfaceSetupMarker *pMarcador) { FMarcador = pMarcador; }
    // The 50 values of the theme fingerprint joined by "|".
    static QString Chave(const TSetupContext &pContexto);
};

struct TPFInterfaceSetupState
{
    QString FChavePadrao;
    QString FChaveDashboard2;
    QString FChaveSetupCompleto;
    quint32 FRecursosCriados = 0;
};

class TPFInterfaceSetupMarker : public QObject
{
    Q_OBJECT
public:
    TPFInterfaceSetupMarker(QObject *AOwner, TSetupContext *pContexto);
    ~TPFInterfaceSetupMarker() override;

    TSetupContext *Contexto() const { return FContexto.get(); }
    bool FaseJaExecutada(QObject *pComponent, const QString &pChave, quint8 pFase) const;
    void MarcarFase(QObject *pComponent, const QString &pChave, quint8 pFase);
    // The marker owns the context from now on.
    void AssumirContexto(TSetupContext *pContexto);
    void LimparEstados();
    void RegistrarComponenteAuxiliar(QObject *pComponent);
    void MapearComponentesAuxiliares(const QList<QPointer<QObject>> &pComponentes);
    const QList<QPointer<QObject>> &ComponentesAuxiliares() const { return FComponentesAuxiliares; }
    TPFInterfaceSetupState *ObterEstado(QObject *pComponent, bool pCriar);
    int QuantidadeEstados() const { return int(FEstados.size()); }

    // Link labels placed beside edits by the field binding.
    static bool EhLinkLabel(const QObject *pComponent);

private:
    void Observar(QObject *pComponent);
    void Esquecer(QObject *pComponent);

    std::unique_ptr<TSetupContext> FContexto;
    QHash<QObject *, TPFInterfaceSetupState> FEstados;
    QList<QPointer<QObject>> FComponentesAuxiliares;
    QHash<QObject *, QMetaObject::Connection> FObservados;
};

// Keeps a grid's column formatting and bold index titles across a reopen
// or an index change.
class TDataSet;
class TDBGrid;

class TPFInterfaceGridListener : public QObject
{
    Q_OBJECT
public:
    TPFInterfaceGridListener(QObject *AOwner, TDBGrid *pGrid);
    bool EhDaGrid(const TDBGrid *pGrid) const { return FGrid && FGrid == pGrid; }
    void CapturarFormatacao(TDataSet &pQuery);
    void RestaurarFormatacao(TDataSet &pQuery);
    // After an open: titles of the columns whose field's position n occurs
    // as "/*INDEX_n_*/" in the statement are bold.
    void QueryAfterOpen(const QString &pSQL, TDataSet &pQuery);
    // The same after the first open of a paged search: its base paging
    // statement and its paged dataset.
    void DtPaginadoAfterOpen(class TBasePesquisaPaginada &pPesquisa);
    // After an index change: titles of the indexed fields are bold.
    void IndexChange(TDataSet &pDataSet);

private:
    void Negritar(const std::function<bool(int pPosicaoCampo, const QString &pCampo)> &pNegrito, TDataSet &pDataSet);

    QPointer<TDBGrid> FGrid;
    QHash<QString, std::function<void(class TField &, QString &, bool)>> FGetText;
    QHash<QString, QString> FDisplayFormat;
};
