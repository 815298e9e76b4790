#include "platform/widgets/TMascaraEdicao.h"

namespace {

// Mask characters and their input-mask equivalents.
QChar equivalenteQt(QChar c)
{
    switch (c.unicode()) {
    case '0': return u'9';
    case '9': return u'0';
    case '#': return u'#';
    case 'L': return u'A';
    case 'l': return u'a';
    case 'A': return u'N';
    case 'a': return u'n';
    case 'C': return u'X';
    case 'c': return u'x';
    default: return QChar();
    }
}

// Characters the input mask reads as mask or meta characters, escaped when
// they stand for themselves.
bool reservadoQt(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}

} // namespace

TMascaraEdicao::TMascaraEdicao(const QString &pMascara) : FMascara(pMascara)
{
    if (pMascara.isEmpty())
        return;
    // Split at the last two ";" so that a mask may hold an escaped ";".
    QString mascara = pMascara;
    const int ultimo = mascara.lastIndexOf(u';');
    const int penultimo = ultimo > 0 ? mascara.lastIndexOf(u';', ultimo - 1) : -1;
    if (penultimo >= 0 && ultimo == penultimo + 2) {
        FSalvaLiterais = mascara.at(penultimo + 1) != u'0';
        if (ultimo + 1 < mascara.size())
            FBranco = mascara.at(ultimo + 1);
        mascara.truncate(penultimo);
    } else if (ultimo >= 0 && ultimo == mascara.size() - 2 && mascara.at(ultimo + 1).isDigit()) {
        FSalvaLiterais = mascara.at(ultimo + 1) != u'0';
        mascara.truncate(ultimo);
    }

    QString qt;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        if (c == u'!')
            continue;
        if (c == u'>' || c == u'<') {
            if (c == u'<' && i + 1 < mascara.size() && mascara.at(i + 1) == u'>') {
                qt += u'!';
                ++i;
            } else {
                qt += c;
            }
            continue;
        }
        QChar literal;
        if (c == u'\\' && i + 1 < mascara.size())
            literal = mascara.at(++i);
        else if (const QChar q = equivalenteQt(c); !q.isNull()) {
            qt += q;
            FLiteral << false;
            FLiterais += FBranco;
            continue;
        } else
            literal = c;
        if (reservadoQt(literal))
            qt += u'\\';
        qt += literal;
        FLiteral << true;
        FLiterais += literal;
    }
    FMascaraQt = qt + u';' + FBranco;
}

QString TMascaraEdicao::Texto(const QString &pTextoExibido) const
{
    if (Vazia())
        return pTextoExibido;
    QString texto;
    for (int i = 0; i < FLiteral.size(); ++i) {
        const QChar c = i < pTextoExibido.size() ? pTextoExibido.at(i) : FBranco;
        if (FLiteral.at(i)) {
            if (FSalvaLiterais)
                texto += FLiterais.at(i);
        } else if (FSalvaLiterais || c != FBranco) {
            texto += c;
        }
    }
    return texto;
}

QString TMascaraEdicao::TextoVazio() const
{
    return Texto(QString());
}
