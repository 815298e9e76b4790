#pragma once
// The size, column and side rules of the dashboard's drop-down menus, as plain
// functions of the geometry, so the widgets only apply what these decide.

#include <QSize>
#include <QString>

#include <functional>

// The row height, panel width and font height of one monitor.
struct TMedidasMenu
{
    int AlturaItem = 33;
    int Largura = 200;
    int FontHeigth = -11;
    bool operator==(const TMedidasMenu &) const = default;
};

namespace T_MenuDinamicoRegras {

// Small monitors get lower rows; the smallest narrower panels and a smaller
// font too. Either the width or the height alone makes a monitor small.
TMedidasMenu MedidasMonitor(const QSize &pMonitor);

// Rows per side-panel column before a new column starts.
inline constexpr int MaximoLinhasColuna = 20;
// A side panel closer than this to the monitor's right edge opens on the left.
inline constexpr int MargemDireitaAbertura = 50;
inline constexpr int MargemDireitaColuna = 40;
inline constexpr int MargemInferiorColuna = 40;
inline constexpr int AlturaSeparador = 10;
// The row text's left margin, and the extra indent of each level listed
// inline under a level-3 item.
inline constexpr int MargemTexto = 5;
inline constexpr int RecuoPorNivel = 10;

// Whether the next row of a side-panel column starts a new column: the column
// holds 20 rows, or its next row would reach near the work area's bottom.
bool NovaColuna(int pLinhas, int pAlturaItem, int pTopoSubPainel, int pAlturaAreaTrabalho);

// Left of a side panel: pDireita (beside the row that opens it), or, when it
// would reach within pMargem of the monitor's right edge, its own width left
// of pEsquerdaAlternativa (the other side of the panel holding the row).
int EsquerdaAoLado(int pDireita, int pEsquerdaAlternativa, int pLarguraNovo, int pLarguraMonitor, int pMargem);

// The text's left margin of an item whose parent has the given level: rows
// under a level-3 item are listed inline, 15 pixels deeper per level.
int MargemTextoNivel(int pNivelPai);

// The displayed text and key of a child: "+" in front while a sibling holds it.
QString ChaveUnica(const QString &pCaption, const std::function<bool(const QString &)> &pExiste);

// "-" is a separator row.
bool Separador(const QString &pCaption);
QString TextoSeparador();

} // namespace T_MenuDinamicoRegras
