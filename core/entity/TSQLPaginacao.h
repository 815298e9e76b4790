#pragma once
// Statement rewriting of the paged searches and selections: the page clause
// ("FIRST %d SKIP %d") and the COUNT statement of a search.

#include <QString>

#include <functional>

class TSQLPaginacao
{
public:
    TSQLPaginacao() = delete;

    static constexpr const char *MarcadorFim = "</executar_antes>*/";

    // Puts "FIRST pFirst SKIP pSkip" right after the first SELECT (after a
    // leading pre-statement block), replacing a FIRST/SKIP already there.
    static QString SQLPaginado(const QString &pSQL, int pFirst, int pSkip);

    // The count of a search. Plain statements become "SELECT COUNT(*) FROM
    // ..." (without their final ORDER BY); statements whose rows are not
    // those of their FROM part (DISTINCT, GROUP BY, HAVING, UNION) are
    // counted as a derived table, so the count is the number of rows the
    // search really gives. A leading pre-statement block stays in front.
    static QString SQLContagem(const QString &pSQL);

    // The selections' count: the statement after any pre-statement block,
    // without a final ORDER BY (one of its own, not of a sub-select, literal
    // or comment), as a derived table named PAGINACAO.
    static QString SQLContagemSubSelect(const QString &pSQL);

    // A derived-table count ("... FROM (inner) PAGINACAO") names the inner
    // statement's columns (C1..Cn), since Firebird refuses derived tables
    // with unnamed or repeated column names; pContaColunas prepares the
    // inner statement and tells how many it has. Other texts are unchanged.
    static QString NomeiaColunasDerivada(const QString &pContagem,
                                         const std::function<int(const QString &pInterna)> &pContaColunas);

    // Position of a whole word at parenthesis depth 0, outside strings, quoted
    // names and comments, from position pDe, found on pSQL itself (letters
    // compared without case); -1 when absent, when the word is empty or when
    // pDe lies outside the text.
    static int PosicaoPalavra(const QString &pSQL, const QString &pPalavra, int pDe = 0);
};
