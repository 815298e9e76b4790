#include "ui/mainwindow/home/TRegistroWidgetsHome.h"

#include <algorithm>

namespace {

QList<TWidgetHome> &linhas()
{
    static QList<TWidgetHome> lista;
    return lista;
}

} // namespace

void TRegistroWidgetsHome::Registrar(const TWidgetHome &pLinha)
{
    Remover(pLinha.Classe);
    auto &lista = linhas();
    const auto pos = std::upper_bound(lista.begin(), lista.end(), pLinha.Ordem,
                                      [](int ordem, const TWidgetHome &l) { return ordem < l.Ordem; });
    lista.insert(pos, pLinha);
}

void TRegistroWidgetsHome::Remover(const QString &pClasse)
{
    linhas().removeIf([&](const TWidgetHome &l) { return l.Classe == pClasse; });
}

QList<TWidgetHome> TRegistroWidgetsHome::Linhas()
{
    return linhas();
}
