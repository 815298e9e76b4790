// Generated statements through the page and count rewriters: whatever the
// text, nothing reads outside it, and the count keeps the search's WHERE.

#include "core/entity/TSQLPaginacao.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

namespace {

class Gerador
{
public:
    explicit Gerador(unsigned semente) : FRng(semente) {}

    int Ate(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRng); }
    bool Moeda() { return Ate(2) == 0; }
    template <typename T, std::size_t N>
    const T &Um(const T (&itens)[N])
    {
        return itens[Ate(int(N))];
    }

    // A keyword in random letter case.
    QString Chave(const char *palavra)
    {
        QString s = QString::fromLatin1(palavra);
        for (QChar &c : s)
            if (Moeda())
                c = c.toLower();
        return s;
    }

    // Free text for the inside of literals and comments: SQL words, quotes of
    // the other kind, letters whose upper case is longer than themselves.
    QString Miolo()
    {
        static const char *const pecas[] = {"order by", "FROM", "where", "select", "ß", "straße", "ﬁ", "ﬂ",
                                            "ŉ", "(", ")", "\"", "--", "/", "*", " ", "union", "Weißbier",
                                            "distinct", "=", "<", "\n"};
        QString s;
        const int n = Ate(6);
        for (int i = 0; i < n; ++i)
            s += QString::fromUtf8(Um(pecas));
        return s;
    }

    QString Literal() { return u'\'' + QString(Miolo()).replace(u'\'', QStringLiteral("''")) + u'\''; }
    QString Comentario()
    {
        if (Moeda())
            return QStringLiteral("/*") + QString(Miolo()).replace(QStringLiteral("*/"), QStringLiteral("* /"))
                   + QStringLiteral("*/");
        return QStringLiteral("--") + QString(Miolo()).remove(u'\n') + u'\n';
    }
    QString Nome()
    {
        static const char *const nomes[] = {"A", "id", "DESCRICAO", "Preço", "ORDERS", "FROM_X", "xß",
                                            "\"FROM\"", "\"order by\"", "T.ID"};
        return QString::fromUtf8(Um(nomes));
    }
    QString SubSelect()
    {
        return u'(' + Chave("SELECT") + QStringLiteral(" MAX(B) ") + Chave("FROM") + QStringLiteral(" U ")
               + Chave("WHERE") + QStringLiteral(" C = ") + Literal() + u' ' + Chave("ORDER") + u' ' + Chave("BY")
               + QStringLiteral(" 1)");
    }
    QString Valor()
    {
        switch (Ate(5)) {
        case 0:
            return Literal();
        case 1:
            return QString::number(Ate(1000));
        case 2:
            return SubSelect();
        case 3:
            return Nome();
        default:
            return Literal() + u' ' + Comentario();
        }
    }
    QString Espaco()
    {
        static const char *const brancos[] = {" ", "  ", "\r", "\n", "\t", "\r\n"};
        return QString::fromLatin1(Um(brancos));
    }

    // A search: optional pre-statement block, a column list, FROM, WHERE and
    // an optional final ORDER BY. pWhere receives the WHERE text.
    QString Busca(QString &pWhere)
    {
        QString sql;
        if (Ate(4) == 0)
            sql += QStringLiteral("/*<executar_antes>execute procedure P(") + Literal()
                   + QStringLiteral(")</executar_antes>*/") + Espaco();
        sql += Chave("SELECT") + Espaco();
        if (Ate(5) == 0)
            sql += Chave("FIRST") + QStringLiteral(" 10 ");
        QStringList colunas;
        const int n = 1 + Ate(4);
        for (int i = 0; i < n; ++i)
            colunas << Valor() + u' ' + Nome();
        sql += colunas.join(QStringLiteral(", ")) + Espaco() + Chave("FROM") + QStringLiteral(" T") + Espaco();
        pWhere = Chave("WHERE") + u' ';
        const int condicoes = 1 + Ate(3);
        for (int i = 0; i < condicoes; ++i) {
            if (i > 0)
                pWhere += u' ' + Chave("AND") + u' ';
            pWhere += Nome() + QStringLiteral(" = ") + Valor();
        }
        sql += pWhere;
        if (Moeda())
            sql += Espaco() + Chave("ORDER") + Espaco() + Chave("BY") + u' ' + Nome();
        if (Ate(3) == 0)
            sql += u';';
        return sql;
    }

    // Anything at all: random UTF-16 units (lone surrogates included), SQL
    // tokens, quotes and comment marks, sometimes very long.
    QString Qualquer()
    {
        static const char *const tokens[] = {"SELECT", "select", "FIRST", "SKIP", "FROM", "ORDER", "BY", "order by",
                                             "DISTINCT", "UNION", "'", "\"", "/*", "*/", "--", "\n", "(", ")",
                                             ";", " ", "ß", "ﬁ", "</executar_antes>*/", "/*<executar_antes>", ","};
        QString s;
        const int n = Ate(10) == 0 ? 2000 + Ate(3000) : Ate(40);
        for (int i = 0; i < n; ++i) {
            if (Moeda())
                s += QString::fromUtf8(Um(tokens));
            else
                s += QChar(char16_t(Ate(0x10000)));
        }
        return s;
    }

private:
    std::mt19937 FRng;
};

TEST(SQLPaginacaoFuzz, ArbitraryTextsAreRewrittenWithoutReadingOutsideThem)
{
    Gerador g(20261217);
    static const char *const palavras[] = {"", "SELECT", "from", "ORDER", "ß", "x", "\"", "'"};
    for (int caso = 0; caso < 3000; ++caso) {
        const QString sql = g.Qualquer();
        const QString paginado = TSQLPaginacao::SQLPaginado(sql, 100, g.Ate(1000));
        EXPECT_FALSE(paginado.isEmpty() && !sql.isEmpty());
        TSQLPaginacao::SQLContagem(sql);
        const QString subSelect = TSQLPaginacao::SQLContagemSubSelect(sql);
        EXPECT_TRUE(subSelect.endsWith(QStringLiteral(") PAGINACAO")));
        const int de = g.Ate(int(sql.size()) + 20) - 10; // before, inside and past the text
        const int pos = TSQLPaginacao::PosicaoPalavra(sql, QString::fromUtf8(g.Um(palavras)), de);
        EXPECT_TRUE(pos == -1 || (pos >= 0 && pos >= de && pos < sql.size())) << pos;
    }
}

TEST(SQLPaginacaoFuzz, CountAndPageStatementsKeepTheWhereText)
{
    Gerador g(17122026);
    for (int caso = 0; caso < 3000; ++caso) {
        QString texto;
        const QString sql = g.Busca(texto);
        const QString where = texto.trimmed(); // a final line break may go with the statement's end
        const QString contagem = TSQLPaginacao::SQLContagem(sql);
        ASSERT_TRUE(contagem.contains(where)) << sql.toStdString() << "\n=> " << contagem.toStdString();
        ASSERT_TRUE(contagem.contains(QStringLiteral("COUNT(*)"))) << sql.toStdString();
        const QString subSelect = TSQLPaginacao::SQLContagemSubSelect(sql);
        ASSERT_TRUE(subSelect.contains(where)) << sql.toStdString() << "\n=> " << subSelect.toStdString();
        const QString pagina = TSQLPaginacao::SQLPaginado(sql, 100, 200);
        ASSERT_TRUE(pagina.contains(where)) << sql.toStdString() << "\n=> " << pagina.toStdString();
        ASSERT_TRUE(pagina.contains(QStringLiteral("FIRST 100 SKIP 200 "))) << sql.toStdString();
    }
}

} // namespace
