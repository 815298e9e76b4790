#include "core/entity/TSQLPaginacao.h"

#include <QStringList>

namespace {

bool CharPalavra(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool Branco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Where the statement proper begins: after a leading pre-statement block.
int InicioBusca(const QString &upper)
{
    const int fim = upper.indexOf(QString::fromLatin1(TSQLPaginacao::MarcadorFim).toUpper());
    return fim < 0 ? 0 : fim + int(qstrlen(TSQLPaginacao::MarcadorFim));
}

int PulaBrancos(const QString &s, int i)
{
    while (i < s.size() && Branco(s.at(i)))
        ++i;
    return i;
}

bool PalavraEm(const QString &upper, int i, const QString &palavra)
{
    if (!upper.mid(i).startsWith(palavra))
        return false;
    const int fim = i + int(palavra.size());
    return fim >= upper.size() || !CharPalavra(upper.at(fim));
}

// Skips a FIRST/SKIP argument: a parenthesised expression or a token that
// ends at whitespace or a comma.
int PulaArgumento(const QString &s, int i)
{
    i = PulaBrancos(s, i);
    if (i < s.size() && s.at(i) == u'(') {
        int nivel = 0;
        for (; i < s.size(); ++i) {
            if (s.at(i) == u'(')
                ++nivel;
            else if (s.at(i) == u')' && --nivel == 0)
                return i + 1;
        }
        return i;
    }
    while (i < s.size() && !Branco(s.at(i)) && s.at(i) != u',')
        ++i;
    return i;
}

QString SemFimDeComando(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    if (s.endsWith(u';'))
        s.chop(1);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

int TSQLPaginacao::PosicaoPalavra(const QString &pSQL, const QString &pPalavra, int pDe)
{
    const QString u = pSQL.toUpper();
    const QString w = pPalavra.toUpper();
    int nivel = 0;
    for (int i = pDe; i < u.size(); ++i) {
        const QChar c = u.at(i);
        if (c == u'\'') {
            // string literal, doubled quotes inside
            for (++i; i < u.size(); ++i) {
                if (u.at(i) == u'\'') {
                    if (i + 1 < u.size() && u.at(i + 1) == u'\'')
                        ++i;
                    else
                        break;
                }
            }
            continue;
        }
        if (c == u'/' && i + 1 < u.size() && u.at(i + 1) == u'*') {
            const int fim = u.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? int(u.size()) : fim + 1;
            continue;
        }
        if (c == u'-' && i + 1 < u.size() && u.at(i + 1) == u'-') {
            const int fim = u.indexOf(u'\n', i + 2);
            i = fim < 0 ? int(u.size()) : fim;
            continue;
        }
        if (c == u'(') {
            ++nivel;
            continue;
        }
        if (c == u')') {
            if (nivel > 0)
                --nivel;
            continue;
        }
        if (nivel == 0 && c == w.at(0) && (i == 0 || !CharPalavra(u.at(i - 1))) && PalavraEm(u, i, w))
            return i;
    }
    return -1;
}

QString TSQLPaginacao::SQLPaginado(const QString &pSQL, int pFirst, int pSkip)
{
    const QString u = pSQL.toUpper();
    const int sel = u.indexOf(QStringLiteral("SELECT"), InicioBusca(u));
    if (sel < 0)
        return pSQL;
    const int aposSelect = sel + 6;
    int i = PulaBrancos(u, aposSelect);
    if (PalavraEm(u, i, QStringLiteral("FIRST"))) {
        int fim = PulaArgumento(u, i + 5);
        const int j = PulaBrancos(u, fim);
        if (PalavraEm(u, j, QStringLiteral("SKIP")))
            fim = PulaArgumento(u, j + 4);
        return pSQL.left(i) + QStringLiteral("FIRST %1 SKIP %2 ").arg(pFirst).arg(pSkip) + pSQL.mid(fim);
    }
    return pSQL.left(aposSelect) + QStringLiteral(" FIRST %1 SKIP %2 ").arg(pFirst).arg(pSkip) + pSQL.mid(aposSelect);
}

QString TSQLPaginacao::SQLContagem(const QString &pSQL)
{
    const int inicio = InicioBusca(pSQL.toUpper());
    const int sel = PosicaoPalavra(pSQL, QStringLiteral("SELECT"), inicio);
    if (sel < 0)
        return pSQL;
    const int from = PosicaoPalavra(pSQL, QStringLiteral("FROM"), sel + 6);
    if (from < 0)
        return pSQL;
    QString corpo = pSQL;
    for (int o = PosicaoPalavra(pSQL, QStringLiteral("ORDER"), from); o >= 0;
         o = PosicaoPalavra(pSQL, QStringLiteral("ORDER"), o + 5)) {
        const int b = PulaBrancos(pSQL.toUpper(), o + 5);
        if (PalavraEm(pSQL.toUpper(), b, QStringLiteral("BY"))) {
            corpo = pSQL.left(o);
            break;
        }
    }
    corpo = SemFimDeComando(corpo);
    // Rows that are not those of the FROM part: count what the search gives.
    bool derivada = PosicaoPalavra(corpo, QStringLiteral("UNION"), sel) >= 0;
    for (const char *w : {"DISTINCT", "GROUP", "HAVING"})
        if (!derivada && PosicaoPalavra(corpo, QString::fromLatin1(w), sel) >= 0)
            derivada = true;
    if (derivada)
        return pSQL.left(sel) + QStringLiteral("SELECT COUNT(*) FROM (") + corpo.mid(sel) +
               QStringLiteral(") PAGINACAO");
    return pSQL.left(sel) + QStringLiteral("SELECT COUNT(*) ") + corpo.mid(from);
}

QString TSQLPaginacao::SQLContagemSubSelect(const QString &pSQL)
{
    QString s = pSQL.trimmed();
    const int marca = s.indexOf(QString::fromLatin1(MarcadorFim), 0, Qt::CaseInsensitive);
    if (marca >= 0)
        s = s.mid(marca + int(qstrlen(MarcadorFim))).trimmed();
    if (s.endsWith(u';'))
        s.chop(1);
    const QString u = s.toUpper();
    const int order = u.lastIndexOf(QStringLiteral("ORDER"));
    if (order >= 0) {
        bool ultimo = true;
        for (const char *w : {"FROM", "WHERE", "GROUP", "=", ">", "<"})
            if (u.lastIndexOf(QString::fromLatin1(w)) > order)
                ultimo = false;
        if (ultimo)
            s = s.left(order);
    }
    return QStringLiteral("SELECT COUNT(*) FROM (") + s.trimmed() + QStringLiteral(") PAGINACAO");
}

QString TSQLPaginacao::NomeiaColunasDerivada(const QString &pContagem,
                                            const std::function<int(const QString &)> &pContaColunas)
{
    static const QString abre = QStringLiteral("SELECT COUNT(*) FROM (");
    static const QString fecha = QStringLiteral(") PAGINACAO");
    const int i = pContagem.indexOf(abre);
    if (i < 0 || !pContagem.endsWith(fecha))
        return pContagem;
    const int inicio = i + int(abre.size());
    const QString interna = pContagem.mid(inicio, pContagem.size() - fecha.size() - inicio);
    const int n = pContaColunas(interna);
    if (n <= 0)
        return pContagem;
    QStringList nomes;
    for (int c = 1; c <= n; ++c)
        nomes << QStringLiteral("C%1").arg(c);
    return pContagem + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) + u')';
}
