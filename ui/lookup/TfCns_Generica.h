#pragma once
// The classic lookup dialog: "Filtrar por:" picks the filter, the editors of
// its kind take the value, Enter searches and Enter on a row confirms it
// (answer 1). The dialog composes the statement itself (ComporConsulta) and
// opens it through a generic query controller in its own read-only
// transaction. Its layout is TfCns_Generica.ui. Built once per definition and kept by the search driver's
// cache between uses; closing only hides it.

#include "ui/dialogs/TModal.h"
#include "ui/lookup/TConsultaComposicao.h"
#include "ui/lookup/uT_Consulta.h"

#include <QMap>

#include <memory>

class QLabel;
class QScrollArea;
class TAbsDataBase;
class TAbsTransaction;
class TBasePesquisaCursor;
class TDataSet;
class TDBGrid;
class TFiltroPadrao;
class TPanel;
class TRzComboBox;
class TRzEdit;
class TRzMaskEdit;
class IConsultaGenerica;

namespace Ui {
class TfCns_Generica;
}

using TAbsDataSetFiltroDinamico = std::function<bool(TDataSet &pQuery)>;

class TfCns_Generica : public TModal
{
    Q_OBJECT
public:
    // pBase: the database searched (null: the default one).
    TfCns_Generica(QWidget *pOwner, bool pPdv, bool pPaginada, TAbsDataSetFiltroDinamico pPaginadaOnFiltroDinamico,
                   TAbsDataBase *pBase = nullptr);
    ~TfCns_Generica() override;

    TDataSet *ConsultaDataSet() const;
    TAbsTransaction *ConsultaTransaction() const;
    const QString &FiltroDataSet() const { return FFiltroDataSet; }
    void SetFiltroDataSet(const QString &pFiltro) { FFiltroDataSet = pFiltro; }

    // What the driver copies in before SetLayout.
    TConsultaDef vDefinicao;
    TArrayOfConsultaColuna vColunas;
    TArrayOfConsultaFiltro vFiltros;
    bool FFiltroPadraoIni = false;
    bool FConsultaAutomatico = false;
    TArrayOfPopulaCmbBox FPopulaCmbBox;
    QMap<QString, QString> FFiltroCmbBox;
    bool FDestacarNegativado = false, FDestacarProdutoPrincipal = false, FDestacarMediator = false,
         FDestacarEmailGoogle = false;
    TDBGridDrawColumnCell FDBGridDrawColumnCell;
    QString MD5; // the cache key
    // A copy of pFiltro's values (nullptr: none).
    void SetFiltroPadrao(const TFiltroPadrao *pFiltro);
    const TFiltroPadrao *FiltroPadrao() const { return FFiltroPadrao; }
    // Runs after the shown dataset opens (the definition's field-text handlers).
    std::function<void(TDataSet &)> AfterOpenInstalador;

    void SetLayout();
    void SetLayoutLazyLoad();
    void ConsultaAutomatica();
    // The search: Enter in an editor, a title click, the opening search.
    void Pesquisar();
    // The form's key handler (key preview): Enter searches or confirms.
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CmbBox_FiltrarPorChange();
    void DBGridTitleClick(const QString &pFieldName);

    // The exception lookup's caption: its grid shows a row's description,
    // wrapped, as a hint under the pointer.
    static const QString &CaptionExcecoes();
    // A description wrapped for the hint: lines of at most 90 characters,
    // broken before the last blank of each (or at the 90th character).
    static QString QuebraDescricao(const QString &pTexto);
    // The description hint for the grid cell under pPos (viewport
    // coordinates); empty over any other column.
    QString DicaDescricao(const QPoint &pPos) const;
    const QString &DicaAtual() const { return FDica; }
    bool PDV() const { return FPDV; }
    int LarguraOriginal() const { return FOldWidth; }
    // Point-of-sale presentation: grid and title fonts follow the width, the
    // combos the value editor.
    void ResizeKit1ExitResize();

    // The memory section of this lookup in "PESQUISA.INI".
    QString SecaoMemoria() const;
    QString DigestoMemoria() const;
    const QString &UltimoSQL() const { return vSQL; }

    // Controls by their names.
    TPanel *Panel;
    QLabel *Lbl_FiltrarPor, *Lbl_TextTipoFiltro, *Lbl_ValorCampo, *Lbl_DtInicial, *Lbl_DtFinal;
    TRzComboBox *CmbBox_FiltrarPor, *CmbBox_TextTipo;
    TRzEdit *Ed_TextValorCampo, *NumEd_IntValorCampo;
    TRzMaskEdit *MskEd_DtIni, *MskEd_DtFim, *MskEd_FiltroComMascara;
    TPanel *Pn_Legenda, *Pn_EstUnificado, *Pn_Negativados, *Pnl_Mediator, *Pnl_EmailGoogle;
    QScrollArea *ScrollBox1;
    TDBGrid *DBGrid;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;

private:
    void CriarControles();
    void MostrarDica(const QPoint &pPos);
    void AjustarLarguraPDV(int pSoma);
    void FormShowHandler();
    void AplicarFiltroPadrao();
    void RestaurarIndice();
    void RestaurarValor(const TConsultaFiltro &pFiltro);
    void GravarMemoria();
    TEntradaFiltro Entrada() const;
    const TConsultaFiltro *FiltroAtual() const;
    void FocarPrimeiroEditor();
    void ConfirmarLinha();
    void PesquisarEFocarGrid();

    std::unique_ptr<Ui::TfCns_Generica> FUi;
    bool FPDV = false;
    int FOldWidth = 0;
    bool FDicaDescricao = false;
    QString FDica;
    bool FExecutadoSetup = false;
    QString FOrderField;
    bool FOrderDesc = false;
    QString vSQL;
    QString FFiltroDataSet;
    TBasePesquisaCursor *FCnsConsulta = nullptr;
    IConsultaGenerica *FCnsConsultaInterface = nullptr;
    TFiltroPadrao *FFiltroPadrao = nullptr;
};
