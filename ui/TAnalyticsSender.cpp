#include "ui/TAnalyticsSender.h"

namespace {
QList<QPair<QString, QString>> &fila()
{
    static QList<QPair<QString, QString>> f;
    return f;
}
int gEnviadas = 0;
} // namespace

void TAnalyticsSender::SendTela(const QString &NomeClasse, const QString &NomeTela)
{
    fila().append({NomeClasse, NomeTela});
    ++gEnviadas;
}

QList<QPair<QString, QString>> TAnalyticsSender::Fila()
{
    return fila();
}

int TAnalyticsSender::Enviadas()
{
    return gEnviadas;
}

void TAnalyticsSender::LimparFila()
{
    fila().clear();
}
