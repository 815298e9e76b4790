#pragma once
// The styling walks of the form framework and the small helpers the screens
// wire into combos, grids and borderless windows.
//
// The standard walk (SetarInterfaceIndividual) gives each control the theme
// colours by its class and the designer's Tag; the dashboard walk turns that
// into the flat dashboard look; the additional-data pass gives grids their
// options, keys and context menu, and adapts controls for touch screens.
// Theme colours are BGR values (red in the lowest byte) turned into QColor.

#include "core/types/Registros.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>

class QComboBox;
class QFont;
class QFontMetrics;
class QMouseEvent;
class QObject;
class QPainter;

class QStyleOptionViewItem;
class QWidget;
struct TColumn;
class TComboBox;
class TDBGrid;
class TRzLabel;
class T_LinkCopiaIcon;

// The owner drawing of a combo's items (the list rows; the edit portion is
// drawn by the combo itself).
using TDrawItemEvent =
    std::function<void(QWidget *Control, QPainter *Canvas, int Index, const QRect &Rect, QStyle::State State)>;

// Grid options, kept in the grid's "Options" property and applied to the view.
enum TDBGridOption : quint32
{
    dgEditing = 1u << 0,
    dgAlwaysShowEditor = 1u << 1,
    dgTitles = 1u << 2,
    dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4,
    dgColLines = 1u << 5,
    dgRowLines = 1u << 6,
    dgTabs = 1u << 7,
    dgRowSelect = 1u << 8,
    dgAlwaysShowSelection = 1u << 9,
    dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11,
    dgMultiSelect = 1u << 12,
    dgTitleClick = 1u << 13,
};

class TPF_InterfaceEstilo
{
public:
    TPF_InterfaceEstilo() = delete;

    // Standard walk ----------------------------------------------------------
    static void SetarInterfaceIndividual(QObject *pComp, const TCoresSistema &pCores);
    static void SetarTControl(QWidget *pComp, const TCoresSistema &pCores);
    static void SetarTWinControl(QWidget *pComp, const TCoresSistema &pCores);
    static void SetarTMenu(QObject *pComp, const TCoresSistema &pCores);
    static void SetarTMenuItem(QObject *pComp, const TCoresSistema &pCores);
    // Dashboard walk (theme kind 3) and the additional-data pass.
    static void SetarInterfaceIndividualDashboard2(QObject *pComp, const TCoresSistema &pCores);
    static void SetarIndividualDadosAdicionais(QObject *pCompItem);
    // A copy-to-clipboard icon beside a value label.
    static T_LinkCopiaIcon *setCopiaIcon(TRzLabel *pLabel);
    // The advanced theme: the Qt style of that name when one exists; raises
    // otherwise (the setup pass then falls back to the standard theme).
    static void AplicarTemaAvancado(QObject *pComp, const TCoresSistema &pCores);
    // Installs the walks and the grid settings into the setup pipeline.
    static void InstalarEstilos();

    // Colours and fonts -----------------------------------------------------
    // The theme the walks apply: pCores, or the standard classic theme when
    // pCores was never filled (no colour and no font: no theme row loaded),
    // which would paint every screen black.
    static const TCoresSistema &TemaEfetivo(const TCoresSistema &pCores);
    // A theme colour (BGR, system colours resolved) as a QColor.
    static QColor Cor(quint32 pCorBGR);
    // The font family to use for a name the machine may lack.
    static QString FamiliaFonte(const QString &pNome);
    // The colour a flat label border takes where the system's button-shadow
    // colour is meant: a mid grey.
    static QColor CorSombraBotao();

    // Combo helpers ----------------------------------------------------------
    static const QString &TextoItemAtualizar();
    static const QString &TextoItemIncluir();
    static void AddItemIncluirComboBox(TComboBox *pComboBox);
    static void AddItemAtualizarComboBox(TComboBox *pComboBox);
    // The item drawing of a combo (nullptr: Qt's own); the delegate calls it.
    static void SetDrawItem(QComboBox *pComboBox, TDrawItemEvent pDraw);
    static bool TemDrawItem(const QComboBox *pComboBox);
    static void DrawComboBoxItemAdd(QWidget *Control, QPainter *Canvas, int Index, const QRect &Rect,
                                    QStyle::State State);
    static void DrawComboBoxItemDefault(QWidget *Control, QPainter *Canvas, int Index, const QRect &Rect,
                                        QStyle::State State);
    static void DBComboBox_Incluir(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    static void DBComboBox_SetNullOnDelete(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    static void DBComboBox_SetNullOnDeleteAndIncluir(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    static void PopulaComboBoxList(TComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList);

    // Grid helpers -----------------------------------------------------------
    // The title-click sort: rewrites the query's ORDER BY, reopens a paged
    // search from its first page, or indexes a memory table.
    static void DBGridTitleClick(TDBGrid &pGrid, const TColumn &pColumn);
    // The statement pSQL re-ordered by the n-th field (1-based): a final
    // ORDER BY clause is replaced, the text otherwise kept as written.
    static QString SQLOrdenadoPorTitulo(const QString &pSQL, int pPosicao);
    static void GradePautada(TDBGrid &Sender, QPainter *Painter, const QStyleOptionViewItem &Option, int Row,
                             const TColumn &Column, bool &Handled);
    static void DrawColumnCellDefault(TDBGrid &Sender, QPainter *Painter, const QStyleOptionViewItem &Option,
                                      int Row, const TColumn &Column, bool &Handled);
    static void RedimensionamentoDBGrid(TDBGrid *pDBGrid);
    static void RedesenhaScroolbarDBGrid(TDBGrid *pDBGrid);
    // Grid options (TDBGridOption bits) and read-only state.
    static quint32 OpcoesGrid(const TDBGrid *pGrid);
    static void SetOpcoesGrid(TDBGrid *pGrid, quint32 pOpcoes);
    static bool GridSomenteLeitura(const TDBGrid *pGrid);
    static void SetGridSomenteLeitura(TDBGrid *pGrid, bool pSomenteLeitura);

    // Text and windows ------------------------------------------------------
    static QSize MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth);
    static double GetSizeRatio();
    static void FormSemBorda(QWidget *Sender);
    static void MovimentarFormMouseDown(QObject *Sender, Qt::MouseButton Button);
    // Whether an open form is an instance of the class (registry name or
    // C++ class; descendants count).
    static bool FormCreated(const QString &pFormClass);
    // The main window's menu dictionary; false until the main window offers one.
    static bool IsFormNameInMenuRec(const QString &pFormName);
};
