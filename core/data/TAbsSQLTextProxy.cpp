#include "core/data/TAbsSQLTextProxy.h"
#include "platform/db/TFbQuery.h"

QString TAbsSQLTextProxy::Get(int index) const
{
    return FQuery->CommandText().value(index);
}

int TAbsSQLTextProxy::GetCount() const
{
    return int(FQuery->CommandText().size());
}

QString TAbsSQLTextProxy::GetText() const
{
    const QStringList &lines = FQuery->CommandText();
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList TAbsSQLTextProxy::Lines() const
{
    return FQuery->CommandText();
}

void TAbsSQLTextProxy::Reset()
{
    if (FQuery->Prepared() || FQuery->Active())
        FQuery->Unprepare();
    FQuery->Params().Clear();
}

void TAbsSQLTextProxy::Store(const QStringList &lines)
{
    FQuery->SetCommandText(lines); // parameters come back from the new text, without values
}

void TAbsSQLTextProxy::Put(int index, const QString &line)
{
    Reset();
    QStringList lines = FQuery->CommandText();
    if (index >= 0 && index < lines.size())
        lines[index] = line;
    Store(lines);
}

void TAbsSQLTextProxy::SetText(const QString &text)
{
    Reset();
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Store(lines);
}

void TAbsSQLTextProxy::Add(const QString &line)
{
    Reset();
    QStringList lines = FQuery->CommandText();
    lines.append(line);
    Store(lines);
}

void TAbsSQLTextProxy::Assign(const QStringList &lines)
{
    Reset();
    Store(lines);
}

void TAbsSQLTextProxy::Assign(const TAbsSQLTextProxy &other)
{
    if (&other == this || other.FQuery == FQuery)
        return;
    Assign(other.Lines());
}

void TAbsSQLTextProxy::Clear()
{
    Reset();
    Store({});
}

void TAbsSQLTextProxy::Delete(int index)
{
    Reset();
    QStringList lines = FQuery->CommandText();
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
    Store(lines);
}

void TAbsSQLTextProxy::Insert(int index, const QString &line)
{
    Reset();
    QStringList lines = FQuery->CommandText();
    lines.insert(qBound(0, index, int(lines.size())), line);
    Store(lines);
}
