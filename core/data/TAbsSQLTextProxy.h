#pragma once
// The SQL text of a query, as a list of lines. It owns no text: every line is
// a line of the query's command text. Any change first unprepares the query
// and drops its parameters, so a new text never runs with a stale
// preparation or stale parameter values; reading changes nothing.

#include <QStringList>

class TFbQuery;

class TAbsSQLTextProxy
{
public:
    explicit TAbsSQLTextProxy(TFbQuery *query) : FQuery(query) {}

    // reading
    QString Get(int index) const;
    QString operator[](int index) const { return Get(index); }
    int GetCount() const;
    int Count() const { return GetCount(); }
    QString GetText() const;
    QString Text() const { return GetText(); }
    QStringList Lines() const;

    // changing
    void Put(int index, const QString &line);
    void SetText(const QString &text);
    void Add(const QString &line);
    void Assign(const QStringList &lines);
    void Assign(const TAbsSQLTextProxy &other);
    void Clear();
    void Delete(int index);
    void Insert(int index, const QString &line);

    TAbsSQLTextProxy &operator=(const QString &text)
    {
        SetText(text);
        return *this;
    }

private:
    void Reset();
    void Store(const QStringList &lines);

    TFbQuery *FQuery;
};
