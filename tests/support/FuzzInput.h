#pragma once
// Generated inputs for the bounded fuzz tests of the parsers of outside text.
// Every generator starts from a fixed seed, so a run draws the same inputs
// each time and a failure repeats; the failing input is printed with Show().
//
// Inputs mix random bytes, tokens of the little language under test, quotes,
// comments, "ß" and other non-ASCII text, control characters, lone halves of
// surrogate pairs, and now and then a very long text, so that each parser
// meets what a user, a file or another program could hand it. Lengths are
// bounded (LongLength at most) so every input costs a bounded amount of work.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class FuzzInput
{
public:
    // The longest text a generator returns.
    static constexpr int LongLength = 20000;

    explicit FuzzInput(quint32 seed);

    // 0 <= result < n (n > 0).
    int Bounded(int n);
    // True in about percent out of 100 draws.
    bool Chance(int percent);
    template <typename List>
    const auto &Pick(const List &list)
    {
        return list.at(Bounded(int(list.size())));
    }

    // Up to maxLength random bytes.
    QByteArray Bytes(int maxLength);
    // The same bytes read as UTF-8 (invalid sequences become U+FFFD).
    QString BytesAsText(int maxLength);
    // Up to maxTokens tokens, each from `tokens` or from the hostile pieces
    // every language should survive, joined with or without blanks.
    QString Tokens(const QStringList &tokens, int maxTokens);
    // A copy of `text` with a few random edits: characters and tokens put in,
    // taken out, doubled or swapped.
    QString Mutate(const QString &text, const QStringList &tokens);
    // One token or hostile piece repeated until the text is up to LongLength long.
    QString Long(const QStringList &tokens);
    // Any of the above, mostly short token texts and mutated samples:
    // the usual way to draw a fuzz input.
    QString Text(const QStringList &tokens, const QStringList &samples = {});

    // A short, escaped, printable form of an input for a failure message.
    static std::string Show(const QString &text);

    // The pieces that are hostile to most text formats.
    static const QStringList &Hostile();

private:
    QRandomGenerator FRandom;
};
