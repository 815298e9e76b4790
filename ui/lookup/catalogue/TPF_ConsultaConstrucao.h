#pragma once
// The pieces every product member of the catalogue builds alike: the
// statement's lines, the caller's condition joined to the member's own,
// the price and supplier joins, and the three ways a stock balance enters a
// lookup (a balance per row, the work table filled before the search, one
// balance column per own company). The same inputs always give the same
// texts, which the dialog cache keys on.

#include "ui/lookup/uT_Consulta.h"

#include <QList>
#include <QString>
#include <QStringList>

class TConsultaGenerica;

// How the product lookups treat stock (the general default setting
// EstoqueSaldoConsultar holds the ordinal).
enum class TConsultaSaldoEstoque : int
{
    TCSE_TodosExibeSaldo = 0,
    TCSE_TodosNaoExibeSaldo = 1,
    TCSE_ApenasComEstoqueExibeSaldo = 2,
    TCSE_ApenasComEstoqueNaoExibeSaldo = 3,
    TCSE_TodosExibeSaldoTodas = 4,
};

class TConstrucaoConsulta
{
public:
    TConstrucaoConsulta() = delete;

    static constexpr TFiltroTipo Texto = TFiltroTipo::TpFltr_Texto;
    static constexpr TFiltroTipo Inteiro = TFiltroTipo::TpFltr_Inteiro;
    // Box barcodes never take part.
    static QString Caixa() { return QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and "); }

    // The pieces of a statement, one per line (a single carriage return).
    static QString Linhas(const QStringList &pPecas);
    // The fixed condition alone (after pSozinho) when pWhere is blank; else
    // pWhere, the joining text and the condition (one blank between them
    // only where the caller's text ends in neither a blank nor ")").
    static QString Filtro(const QString &pWhere, const QString &pJuncao, const QString &pCondicao,
                          const QString &pSozinho = QString());
    // pTitulo unless blank, else the member's own caption.
    static QString Titulo(const QString &pTitulo, const QString &pPadrao);
    static void Definir(TConsultaGenerica &c, const QString &pCaption, const QString &pSelect, const QString &pFiltro,
                        const QString &pAgrupamento, const QString &pOrdem, const QString &pResult);

    // PRODUTO_PRECO PP of one price table; inner lists only products priced
    // there.
    static QString JoinPreco(int pTabelaPreco, bool pInner);
    // The supplier join when the upper-cased pWhere names FK_FORNECEDOR;
    // else an empty line.
    static QString JoinFornecedor(const QString &pWhere, const QString &pRecuo = QString());
    static QString JoinSaldo();

    // The setting read from the calling thread's configuration.
    static TConsultaSaldoEstoque SaldoEstoque();
    static bool ApenasComEstoque(TConsultaSaldoEstoque pSaldo);
    static bool ExibeTodos(TConsultaSaldoEstoque pSaldo);
    // A price, barcode or reference lookup weighs stock only for a given
    // company and a setting of the only-with-stock group.
    static bool UsaSaldo(int pEmpresaSaldo);

    // Balance per row: the select item and the paged row predicate that
    // keeps the rows whose SALDO is above zero.
    static QString ItemSaldoLinha(int pEmpresa);
    static void SomenteComSaldo(TConsultaGenerica &c);

    // Work-table balance: the block run before the search, filling
    // ESTOQUE_TEMP for the products of the user's filter.
    static QString PreComandoSaldo(int pEmpresa);

    // Own companies (CADASTRO with CHK_EMPRESA 'S'), read in a transaction
    // of their own that is committed and freed before the dialog opens,
    // also when reading fails.
    struct Empresa
    {
        int Id = 0;
        QString Fantasia;
    };
    static QList<Empresa> EmpresasProprias(const QString &pSQL, bool pSomenteLeitura);
    static QString SQLEmpresas(const QString &pStatus, bool pSomenteUma, int pEmpresa);

    // Stock templates of the filters (the comparison goes into %s).
    static QString ModeloCodigoBarra();
    static QString ModeloFabricante();
    static QString ModeloMarca();
    static QString ModeloUnidade();
};
