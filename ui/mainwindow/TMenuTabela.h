#pragma once
// The edition's menu: 311 rows under 14 top menus, in the order they appear.
// A row is the path of captions down to the entry, the entry's name and the
// form class it opens (none for the 12 entries the controller runs itself).

#include <QStringList>

#include <span>

struct TLinhaMenu
{
    const char16_t *Caminho[5]; // top menu first; unused levels are null
    const char *Nome;
    const char *Classe; // null: no screen

    QStringList CaminhoLista() const;
    QString Caption() const;
    bool TemTela() const { return Classe != nullptr; }
};

std::span<const TLinhaMenu> TabelaMenu();
