#pragma once
// The framework of the touch screens: the touch colour table (eleven named
// colours derived from the current theme, looked up by a control's style
// name), the two styling walks over a form, and the form-level key handler
// with its registry-form variants (the same keys as the classic screens,
// with the button rights attached on first use). Main thread only.

#include "core/types/Registros.h"

#include <QString>
#include <Qt>

#include <array>

class QObject;
class QWidget;

using TAlphaColor = quint32;

struct TCores
{
    QString StyleName;
    TAlphaColor StyleColor = 0;
};

class TPF_InterfaceFMX
{
public:
    TPF_InterfaceFMX() = delete;

    // Colours every control of pComponent (itself first) by its style name;
    // pCores is accepted and not used (the colours come from the table).
    static void SetupInterfacePDV(QObject *pComponent);
    static void SetupInterfacePDV(QObject *pComponent, const TCoresSistema &pCores);
    // Colours the controls inside pComponent from the theme record by class
    // and tag; without pCores the current theme.
    static void SetupInterface(QObject *pComponent);
    static void SetupInterface(QObject *pComponent, const TCoresSistema &pCores);

    // The colour of the table entry named exactly pStyleName (case counts),
    // building the table first when needed; 0 when there is none.
    static TAlphaColor GetCor(const QString &pStyleName);
    // Rebuilds the table from the current theme (the login calls it once
    // the user's theme is loaded); until then GetCor keeps the old colours.
    static void RecarregarCores();
    static const std::array<TCores, 11> &Cores();

    // The nearest touch form among the parents of pFilho, nullptr when none.
    static QWidget *RetornaFormParent(QObject *pFilho);

    // The form-level key handling: Ctrl+Tab swallowed; on a touch form
    // Alt+F4 is the close key, Enter (not in a memo) and Tab without a
    // focused control move the focus, the close key resets and closes.
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn = false);
    // Registry forms: the above, the button rights attached once, then the
    // record keys run the enabled, visible buttons (Excluir has no key).
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
                        QObject *pBtn_LimparPesquisa);
};
