#pragma once
// The rules of the theme settings over one theme row (a user's SYS_CORES row
// or the company's SYS_CORES_PARAMETROS row), kept apart from the form so
// they hold whatever edits the row: the choice in the theme list (position 0
// "Customizado", position k > 0 the built-in theme k - 1), the colours a
// choice copies, a new user row's defaults and what saving stores.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

using TLinhaTema = QHash<QString, QVariant>;

class TOtr_CoresSistemaTema
{
public:
    TOtr_CoresSistemaTema() = delete;

    static constexpr int kCustomizado = 0;

    // The eleven colour columns, in the order of the swatches.
    static const QStringList &ColunasCor();
    // The texts of MENU_DINAMICO by stored position.
    static const QStringList &OpcoesMenuDinamico();
    // "Customizado" followed by every built-in theme's name.
    static QStringList ItensTema();
    // The list position a stored row opens with: its theme when it names a
    // built-in one, else "Customizado".
    static int PosicaoDaLinha(const TLinhaTema &pLinha);
    // The eleven colours and the font of built-in theme pTema.
    static TLinhaTema CoresDoTema(int pTema);
    // A user's new row: theme 0's colours, skin "Windows", tabs, automatic bars.
    static TLinhaTema NovaLinhaUsuario(int pUsuario);
    // Applies the choice at pPosicao to the row being edited (pInserindo: a
    // new row; pCarregada: the row as loaded). Whether the swatches show
    // (false: a dashboard theme, shown by its preview).
    static bool AplicarEscolha(TLinhaTema &pLinha, int pPosicao, bool pInserindo, const TLinhaTema &pCarregada);
    // What saving stores: the font, and the chosen theme or -1 with type 0.
    static void PrepararGravacao(TLinhaTema &pLinha, int pPosicao);
};
