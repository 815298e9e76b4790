#include "core/entity/TSQLPaginacao.h"

#include <QStringList>

namespace {

// Keywords are found on the statement itself, comparing ASCII letters without
// regard to case: an upper-cased copy may differ in length ("ß" becomes
// "SS"), and positions found in it would cut the statement in the wrong place.

QChar AsciiMaiuscula(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

bool CharPalavra(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool Branco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Two characters are the same letter: ASCII letters regardless of case, other
// characters by their one-character case folding (never by a fold that
// changes the length, as upper-casing "ß" does).
bool MesmaLetra(QChar a, QChar b)
{
    if (a == b)
        return true;
    if (a.unicode() < 0x80 || b.unicode() < 0x80)
        return AsciiMaiuscula(a) == AsciiMaiuscula(b);
    return a.toCaseFolded() == b.toCaseFolded();
}

// pTexto appears at position i.
bool TextoEm(QStringView s, qsizetype i, QStringView pTexto)
{
    if (pTexto.isEmpty() || i < 0 || i >= s.size() || s.size() - i < pTexto.size())
        return false;
    for (qsizetype k = 0; k < pTexto.size(); ++k)
        if (!MesmaLetra(s.at(i + k), pTexto.at(k)))
            return false;
    return true;
}

// First occurrence of pTexto from pDe (a plain substring search); -1 when absent.
qsizetype IndiceTexto(QStringView s, QStringView pTexto, qsizetype pDe = 0)
{
    if (pDe < 0)
        return -1;
    for (qsizetype i = pDe; i + pTexto.size() <= s.size(); ++i)
        if (TextoEm(s, i, pTexto))
            return i;
    return -1;
}

// Last occurrence of pTexto; -1 when absent.
qsizetype UltimoIndiceTexto(QStringView s, QStringView pTexto)
{
    for (qsizetype i = s.size() - pTexto.size(); i >= 0; --i)
        if (TextoEm(s, i, pTexto))
            return i;
    return -1;
}

// Where the statement proper begins: after a leading pre-statement block.
int InicioBusca(const QString &s)
{
    const QString marcador = QString::fromLatin1(TSQLPaginacao::MarcadorFim);
    const qsizetype fim = IndiceTexto(s, marcador);
    return fim < 0 ? 0 : int(fim + marcador.size());
}

int PulaBrancos(const QString &s, int i)
{
    while (i >= 0 && i < s.size() && Branco(s.at(i)))
        ++i;
    return i;
}

// The whole word pPalavra at position i: not followed by a word character.
bool PalavraEm(QStringView s, qsizetype i, QStringView pPalavra)
{
    if (!TextoEm(s, i, pPalavra))
        return false;
    const qsizetype fim = i + pPalavra.size();
    return fim >= s.size() || !CharPalavra(s.at(fim));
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

// A copy of s, of the same length, in which only the statement's own text is
// left: from pDe on, at parenthesis depth 0 and outside string literals,
// quoted names and comments. Everything else is blank; the parentheses of
// depth 0 themselves stay.
// pFimEmComentario tells whether the text ends inside a line comment.
QString NivelZero(QStringView s, qsizetype pDe, bool *pFimEmComentario = nullptr)
{
    if (pFimEmComentario)
        *pFimEmComentario = false;
    QString m(s.size(), u' ');
    int nivel = 0;
    for (qsizetype i = qMax<qsizetype>(pDe, 0); i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\'' || c == u'"') {
            // the quote doubled inside
            for (++i; i < s.size(); ++i) {
                if (s.at(i) == c) {
                    if (i + 1 < s.size() && s.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
            continue;
        }
        if (c == u'/' && i + 1 < s.size() && s.at(i + 1) == u'*') {
            const qsizetype fim = s.indexOf(u"*/", i + 2);
            i = fim < 0 ? s.size() : fim + 1;
            continue;
        }
        if (c == u'-' && i + 1 < s.size() && s.at(i + 1) == u'-') {
            const qsizetype fim = s.indexOf(u'\n', i + 2);
            if (fim < 0 && pFimEmComentario)
                *pFimEmComentario = true;
            i = fim < 0 ? s.size() : fim;
            continue;
        }
        if (c == u'(') {
            if (nivel++ == 0)
                m[i] = c;
            continue;
        }
        if (c == u')') {
            if (nivel <= 1)
                m[i] = c;
            if (nivel > 0)
                --nivel;
            continue;
        }
        if (nivel == 0)
            m[i] = c;
    }
    return m;
}

// Position of the whole word w at depth 0, outside strings and comments,
// from pDe; -1 when absent or when the arguments point nowhere.
int PosicaoPalavraEm(QStringView s, QStringView w, int pDe)
{
    if (w.isEmpty() || pDe < 0 || pDe >= s.size())
        return -1;
    const QString m = NivelZero(s, pDe);
    for (qsizetype i = pDe; i + w.size() <= s.size(); ++i) {
        if (!TextoEm(m, i, w) || (i > 0 && CharPalavra(s.at(i - 1))))
            continue;
        const qsizetype fim = i + w.size();
        if (fim >= s.size() || !CharPalavra(s.at(fim)))
            return int(i);
    }
    return -1;
}

// "SELECT COUNT(*) FROM (" + pInterna + ") PAGINACAO"; a statement that ends
// in a line comment gets a line break first, or the comment would swallow the
// closing parenthesis.
QString ContagemDerivada(const QString &pInterna)
{
    bool emComentario = false;
    NivelZero(pInterna, 0, &emComentario);
    return QStringLiteral("SELECT COUNT(*) FROM (") + pInterna + (emComentario ? QStringLiteral("\n") : QString())
           + QStringLiteral(") PAGINACAO");
}

} // namespace

int TSQLPaginacao::PosicaoPalavra(const QString &pSQL, const QString &pPalavra, int pDe)
{
    return PosicaoPalavraEm(pSQL, pPalavra, pDe);
}

QString TSQLPaginacao::SQLPaginado(const QString &pSQL, int pFirst, int pSkip)
{
    const qsizetype sel = IndiceTexto(pSQL, u"SELECT", InicioBusca(pSQL));
    if (sel < 0)
        return pSQL;
    const int aposSelect = int(sel) + 6;
    const int i = PulaBrancos(pSQL, aposSelect);
    if (PalavraEm(pSQL, i, u"FIRST")) {
        int fim = PulaArgumento(pSQL, i + 5);
        const int j = PulaBrancos(pSQL, fim);
        if (PalavraEm(pSQL, j, u"SKIP"))
            fim = PulaArgumento(pSQL, j + 4);
        return pSQL.left(i) + QStringLiteral("FIRST %1 SKIP %2 ").arg(pFirst).arg(pSkip) + pSQL.mid(fim);
    }
    return pSQL.left(aposSelect) + QStringLiteral(" FIRST %1 SKIP %2 ").arg(pFirst).arg(pSkip) + pSQL.mid(aposSelect);
}

QString TSQLPaginacao::SQLContagem(const QString &pSQL)
{
    const int sel = PosicaoPalavraEm(pSQL, u"SELECT", InicioBusca(pSQL));
    if (sel < 0)
        return pSQL;
    const int from = PosicaoPalavraEm(pSQL, u"FROM", sel + 6);
    if (from < 0)
        return pSQL;
    QString corpo = pSQL;
    for (int o = PosicaoPalavraEm(pSQL, u"ORDER", from); o >= 0;
         o = PosicaoPalavraEm(pSQL, u"ORDER", o + 5)) {
        if (PalavraEm(pSQL, PulaBrancos(pSQL, o + 5), u"BY")) {
            corpo = pSQL.left(o);
            break;
        }
    }
    corpo = SemFimDeComando(corpo);
    // Rows that are not those of the FROM part: count what the search gives.
    bool derivada = false;
    for (const char *w : {"UNION", "DISTINCT", "GROUP", "HAVING"})
        if (!derivada && PosicaoPalavraEm(corpo, QString::fromLatin1(w), sel) >= 0)
            derivada = true;
    if (derivada)
        return pSQL.left(sel) + ContagemDerivada(corpo.mid(sel));
    return pSQL.left(sel) + QStringLiteral("SELECT COUNT(*) ") + corpo.mid(from);
}

QString TSQLPaginacao::SQLContagemSubSelect(const QString &pSQL)
{
    QString s = pSQL.trimmed();
    const QString marcador = QString::fromLatin1(MarcadorFim);
    const qsizetype marca = IndiceTexto(s, marcador);
    if (marca >= 0)
        s = s.mid(marca + marcador.size()).trimmed();
    if (s.endsWith(u';'))
        s.chop(1);
    // Only the statement's own text counts: not sub-selects, literals or comments.
    const QString proprio = NivelZero(s, 0);
    qsizetype order = -1;
    for (int o = PosicaoPalavraEm(proprio, u"ORDER", 0); o >= 0; o = PosicaoPalavraEm(proprio, u"ORDER", o + 5))
        if (PalavraEm(proprio, PulaBrancos(proprio, o + 5), u"BY"))
            order = o;
    if (order >= 0) {
        bool ultimo = true;
        for (const char *w : {"FROM", "WHERE", "GROUP", "=", ">", "<"})
            if (UltimoIndiceTexto(proprio, QString::fromLatin1(w)) > order)
                ultimo = false;
        if (ultimo)
            s = s.left(order);
    }
    return ContagemDerivada(s.trimmed());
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
