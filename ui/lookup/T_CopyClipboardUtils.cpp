#include "ui/lookup/T_CopyClipboardUtils.h"

#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TMensagemAplicacao.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QApplication>
#include <QClipboard>

#include <optional>

namespace {

bool travado(const QWidget *w, bool pSomenteLeitura)
{
    return !w->isEnabled() || pSomenteLeitura;
}

// The text a control offers, or nothing when it is not copyable; pRecusado
// marks a field whose text is hidden.
std::optional<QString> textoCopiavel(QWidget *w, bool &pRecusado)
{
    if (auto *memo = dynamic_cast<TMemo *>(w))
        return travado(memo, memo->isReadOnly()) ? std::optional(memo->toPlainText()) : std::nullopt;
    if (auto *edit = dynamic_cast<TCustomEdit *>(w)) {
        if (!travado(edit, edit->isReadOnly()))
            return std::nullopt;
        // Whatever the edit's class: a text the screen hides is never copied.
        pRecusado = edit->echoMode() != QLineEdit::Normal;
        return edit->text();
    }
    if (auto *label = dynamic_cast<TRzLabel *>(w))
        return label->text();
    if (auto *combo = dynamic_cast<TComboBox *>(w))
        return combo->currentText();
    return std::nullopt;
}

} // namespace

QWidget *T_CopyClipboardUtils::ControleEm(const QPoint &pPontoTela)
{
    return QApplication::widgetAt(pPontoTela);
}

T_CopyClipboardUtils::TResultado T_CopyClipboardUtils::Copiar(QWidget *pControle)
{
    // The pointer may rest on a part of a control (a memo's viewport, an
    // editable combo's line): the control is the nearest copyable ancestor.
    for (QWidget *w = pControle; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        bool recusado = false;
        const std::optional<QString> texto = textoCopiavel(w, recusado);
        if (!texto) {
            // An editable field is the user's to select words in.
            if (dynamic_cast<TCustomEdit *>(w) || dynamic_cast<TMemo *>(w))
                break;
            continue;
        }
        if (recusado) {
            TPF_Mensagem::Toast(QStringLiteral("Não é permitido copiar informações sigilosas!"));
            return TResultado::Recusado;
        }
        QApplication::clipboard()->setText(*texto);
        if (!QApplication::clipboard()->text().isEmpty())
            TPF_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência!"));
        return TResultado::Copiado;
    }
    return TResultado::Ignorado;
}

void T_CopyClipboardUtils::AppMessage(tagMSG &Msg, bool &Handled)
{
    if (Msg.message != WM_LBUTTONDBLCLK || !TPF_Interface::FormPrincipal())
        return;
    Copiar(ControleEm(Msg.pt));
    Handled = false;
}
