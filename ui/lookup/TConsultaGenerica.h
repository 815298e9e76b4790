#pragma once
// A lookup definition: the caller fills in the statement, the result column,
// the grid columns and the filter choices, then Execute shows the search
// dialog of the current layout and returns the chosen row's result value:
// an unassigned (invalid) QVariant when nothing was chosen, a null one when
// the chosen row's result column is null.
//
// Built dialogs are kept, up to 16, keyed by a digest of everything a
// dialog keeps from its definition, oldest out first. A definition with
// field-text handlers is never cached (its handlers belong to it alone).

#include "core/data/TAbsDataSetPaginado.h"
#include "platform/dataset/TField.h"
#include "ui/lookup/uT_Consulta.h"

#include <QMap>
#include <QObject>
#include <QVariant>

#include <functional>

class TAbsDataBase;
class TAbsTransaction;
class TDataSet;
class TfCns_Generica;
class TFiltroPadrao;

using TAbsDataSetFiltroDinamico = std::function<bool(TDataSet &pQuery)>;

class TConsultaGenerica : public QObject
{
public:
    explicit TConsultaGenerica(QObject *AOwner = nullptr);
    ~TConsultaGenerica() override;

    TConsultaDef vDefinicao;
    TDBGridDrawColumnCell FDBGridDrawColumnCell;
    // The classic dialog of the last Execute (not owned).
    TfCns_Generica *FConsulta = nullptr;

    void AddColuna(const QString &pCaption, const QString &pField, int pWidth);
    void AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL, TFiltroTipo pTipoFiltro,
                   const QString &pMascara = QString(), const QString &pFieldSQLEstoque = QString());
    void AddGetText(const QString &pCampo, TField::TFieldGetTextEvent pEvento);
    void AddSetText(const QString &pCampo, TField::TFieldSetTextEvent pEvento);
    // pKeyDictionary is "group|option"; raises on a repeated key.
    void PopulaCmbBox(const QString &pKeyDictionary, const QString &pValueDictionary, bool pCampoDefault,
                      bool pAddFiltro);

    const TArrayOfConsultaColuna &Colunas() const { return vColuna; }
    const TArrayOfConsultaFiltro &Filtros() const { return vFiltro; }
    const TArrayOfPopulaCmbBox &OpcoesCmbBox() const { return vPopulaCmbBox; }
    const QMap<QString, QString> &CondicoesCmbBox() const { return vFiltroCmbBox; }
    bool TemTextHandlers() const { return !vGetText.isEmpty() || !vSetText.isEmpty(); }

    bool FiltroPadraoIni = false;
    bool ConsultaAutomatico = false;
    TFiltroPadrao *FiltroPadrao = nullptr; // not owned
    bool DestacarNegativado = false;
    bool DestacarProdutoPrincipal = false;
    bool DestacarMediator = false;
    bool DestacarEmailGoogle = false;
    bool Paginada = false;
    TAbsDataSetFiltroDinamico PaginadaOnFiltroDinamico;
    bool LazyLoading = true;

    // The digest of a definition (empty for any other object).
    QString ObjectToMD5(const QObject *AObject) const;
    // The text the digest is taken of.
    QString TextoDigest() const;
    static QString PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal);

    // The dialogs search in transactions of their own; pTrans counts only
    // when it belongs to another database than the default one, which the
    // dialog then searches (without caching it).
    QVariant Execute(TAbsTransaction *pTrans = nullptr);

    // Installs the registered handlers on the fields of an opened dataset.
    void DataSetAfterOpen(TDataSet &pDataSet);

    // The dialog cache, created at start-up and freed at shut-down.
    static void INICIALIZAR();
    static void FINALIZAR();
    static int DialogosEmCache();
    static bool EmCache(const TfCns_Generica *pDialogo);

    // Shows a ready dialog modally and returns its answer; replaceable, so
    // that tests answer the dialog without a person (they may search, move
    // the cursor and return 1).
    using TExecutor = std::function<int(TfCns_Generica &pDialogo)>;
    static TExecutor &Executor();

private:
    TfCns_Generica *Construir(TAbsDataBase *pBase = nullptr);
    QVariant Mostrar(TfCns_Generica &pDialogo);

    TArrayOfConsultaColuna vColuna;
    TArrayOfConsultaFiltro vFiltro;
    QList<QPair<QString, TField::TFieldSetTextEvent>> vSetText;
    QList<QPair<QString, TField::TFieldGetTextEvent>> vGetText;
    TArrayOfPopulaCmbBox vPopulaCmbBox;
    QMap<QString, QString> vFiltroCmbBox;
};
