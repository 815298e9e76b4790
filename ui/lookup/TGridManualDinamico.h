#pragma once
// The rows of one statement shown as a flow of cards: one panel per row,
// placed left to right or top to bottom inside a container of a form
// (usually a QScrollArea), with an optional "+" card that loads the next
// page (Firebird's FIRST and SKIP). The grid knows nothing of what a card
// shows: it creates, names and places the panels and hands each new panel,
// and each row, to two callbacks of the caller. Every card carries a
// T_GridLayoutDinamicoPropriedades, a key-value store the controls of the
// card reach through SetDados/getDados. The product image viewer is its
// caller. Main thread only.
//
// Card n (from 0) is named <container>_panel<n>; the paging card
// <container>_panelPag. A callback names the controls of card n with
// GetCompName(n, name) so that they can be found again on the form.

#include "core/entity/TBase.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QPushButton;
class QWidget;
class TAbsQuery;

enum class TTipoConsulta : int
{
    TpCns_Limpar = 0,    // start again from the first page
    TpCns_Adicionar = 1, // append the next page
};

enum class TTipoAtualizacao : int
{
    TpAt_Criar = 0,     // every load creates new cards; clearing frees them
    TpAt_Atualizar = 1, // a load reuses the cards by position; clearing keeps them
};

// Where the cards go inside the container; only none, top and left are laid out.
enum class TGridPanelAlign : int
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient,
};

class TGridManualDinamico;

// Called once for each new card, the query on the row that caused it.
using TAbsDinamicGridEvent = std::function<void(TGridManualDinamico &pGridManual, QWidget *pControl, TAbsQuery &pDtSrc)>;
// Called for every row loaded, with the card of that row and the TagField.
using TAbsDinamicGridDBEvent = std::function<void(TGridManualDinamico &pGridManual, QWidget *pControl,
                                                  TAbsQuery &pDtSrc, const QString &pTagField)>;

class T_GridLayoutDinamicoPropriedades : public QObject
{
public:
    explicit T_GridLayoutDinamicoPropriedades(QObject *AOwner = nullptr) : QObject(AOwner) {}

    void SetDados(const QString &pChave, const QVariant &pValor) { FDados.insert(pChave, pValor); }
    // A null QVariant for a key never set.
    QVariant getDados(const QString &pChave) const;

private:
    QMap<QString, QVariant> FDados;
};

// The placement cursor: where the next card goes.
struct TCursorPainel
{
    int Top = 0;
    int Left = 0;
};

class TGridManualDinamico : public TBase
{
public:
    // AOwner must be a form (a window); else TExceptionRecursoNaoDisponivel
    // "Owner tem que ser o form". pBase: the database of the grid's
    // transaction (the thread's default when null).
    TGridManualDinamico(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TGridManualDinamico() override;

    // Once, after the container and the card size are set: creates the
    // paging card and its "+" button and records the card width to fit.
    void Instanciar();
    // Loads a page (TpCns_Limpar: the first one again).
    virtual void Consultar(TTipoConsulta pTipo);
    // Resets placement and paging; with TpAt_Criar also frees the cards.
    void Limpar();
    // Frees every card, last first.
    void Excluir();
    // The field of that name in the grid's query (current row).
    TField *Campo(const QString &pFieldName) override;
    // Whether none, or how many, of the cards are visible.
    bool EmptyDataSet() const;
    int RecordCount() const;
    // The name a callback gives the control pCompName of card pTag.
    QString GetCompName(int pTag, const QString &pCompName) const;

    // The card store reached from any control of a card: the nearest
    // control, from pSender up, that owns stores. SetDados sets the value on
    // each of its stores, getDados reads the last one. No store up to the
    // top: TExceptionRecursoNaoDisponivel "Dados não encontrado!".
    static void SetDados(QWidget *pSender, const QString &pChave, const QVariant &pValor);
    static QVariant getDados(QWidget *pSender, const QString &pChave);

    // The card width fitted to a container: n whole cards fit side by side;
    // W + (container - n*W - 60) / n, truncated toward zero; unchanged when
    // none fits.
    static int LarguraAjustada(int pLarguraContainer, int pLargura);
    // Moves the cursor past a card of the given size (200 for a size of 0).
    static void AvancarCursor(TCursorPainel &pCursor, TGridPanelAlign pAlign, int pLargura, int pAltura,
                              int pLarguraContainer, bool pLinhaUnica);
    // The statement of a load: one whose own FIRST comes early is kept, else
    // with paging its first select gets "first <range> skip <range*pages>".
    static QString SQLPaginacao(const QString &pSQL, bool pPaginacao, int pRange, int pRangeCount);

    QWidget *MainParent() const { return FMainParent; }
    void SetMainParent(QWidget *pMainParent) { FMainParent = pMainParent; }
    QList<QWidget *> ObjectList() const;
    QString TagField = QStringLiteral("ID");
    bool Paginacao = false;
    int Range = 50;
    int PanelHeight = 100;
    int PanelWidth = 0;
    TGridPanelAlign PanelAlign = TGridPanelAlign::alTop;
    bool LinhaUnica = false;
    QString SQLText;
    TTipoAtualizacao Atualizacao() const { return FAtualizacao; }
    void SetAtualizacao(TTipoAtualizacao pTipo);
    TAbsDinamicGridEvent IncrementoObjeto;
    TAbsDinamicGridDBEvent IncrementoDados;

    int Contador() const { return FContador; }
    int RangeCount() const { return FRangeCount; }
    TCursorPainel Cursor() const { return FCursor; }
    QWidget *PanelPaginacao() const { return FPanelPaginacao; }
    QPushButton *ButtonPaginacao() const { return FButtonPaginacao; }
    TAbsQuery *Query() const { return FQuery.get(); }

private:
    QWidget *Form() const;
    // Where the cards are parented: a scroll area's content widget.
    QWidget *Conteudo();
    QWidget *CartaoPorNumero(int pNumero) const;
    QWidget *NovoCartao();
    void Avancar();
    void Rolar(bool pFim);
    void AjustarConteudo();
    static QList<T_GridLayoutDinamicoPropriedades *> Lojas(QWidget *pControle);

    int FContador = 0;
    QPointer<QWidget> FPanelPaginacao;
    QPointer<QPushButton> FButtonPaginacao;
    QPointer<QWidget> FPanelAtual;
    QPointer<QWidget> FMainParent;
    QList<QPointer<QWidget>> FObjectList;
    int FRangeCount = 0;
    int FPanelWidthOriginal = 0;
    TCursorPainel FCursor;
    std::unique_ptr<TAbsQuery> FQuery;
    TTipoAtualizacao FAtualizacao = TTipoAtualizacao::TpAt_Criar;
};
