#pragma once
// Usage telemetry of opened screens: the events are queued here until the
// telemetry client sends them.

#include <QList>
#include <QPair>
#include <QString>

class TAnalyticsSender
{
public:
    TAnalyticsSender() = delete;
    // Queues a screen-opened event (class name, caption).
    static void SendTela(const QString &NomeClasse, const QString &NomeTela);
    static QList<QPair<QString, QString>> Fila();
    static int Enviadas();
    static void LimparFila();
};
