#pragma once
// Double-click copy: anywhere in the back office, a left double click on a
// locked (disabled or read-only) edit or memo, on a label or on a combo box
// puts the text shown there on the clipboard and confirms it with a toast.
// Fields that hide their text (passwords) are refused. The double click still
// reaches the control.

#include <QString>

class QPoint;
class QWidget;
struct tagMSG;

class T_CopyClipboardUtils
{
public:
    T_CopyClipboardUtils() = delete;

    enum class TResultado { Ignorado, Copiado, Recusado };

    // The application-message listener: a left double click, once the main
    // window exists, copies from the control under the pointer. Handled is
    // left false so the control still gets its double click.
    static void AppMessage(tagMSG &Msg, bool &Handled);
    // Copies from pControle (or the copyable control it is part of) by the
    // rules above.
    static TResultado Copiar(QWidget *pControle);
    // The control under a screen point.
    static QWidget *ControleEm(const QPoint &pPontoTela);
};
