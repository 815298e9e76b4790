#include "access/forms/TfLoginEstilo.h"

#include "core/types/TemasSistema.h"
#include "core/util/TPF_Cores.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

namespace TfLoginEstilo {

void Maiusculas(QLineEdit *pEdit)
{
    if (!pEdit)
        return;
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            const int cursor = pEdit->cursorPosition();
            pEdit->setText(maiusculo);
            pEdit->setCursorPosition(cursor);
        }
    });
}

QColor CorTitulo()
{
    const auto cor = GCoresSistema().CorTitulo;
    return cor == 0 ? QColor(0x1F, 0x3A, 0x68) : QColor(TPF_Cores::TColorToHex(cor));
}

void PintarLateral(QWidget *pLateral, const QColor &pCor)
{
    if (!pLateral)
        return;
    pLateral->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, "
                                           "stop:1 %3); } #%1 QLabel { color: white; background: transparent; }")
                                .arg(pLateral->objectName(), pCor.name(), pCor.darker(160).name()));
}

void AplicarEstilo(QWidget *pForm, const QColor &pCor, int pFonteBotao)
{
    const QString cor = pCor.name();
    pForm->setStyleSheet(
        QStringLiteral("QDialog, #Pnl_Principal, #Pnl_Fundo { background: white; }"
                       "QLabel { font-family: 'Segoe UI'; font-size: 10pt; color: #343A40; }"
                       "#Lbl_TituloLogin, #Lbl_TituloRecupera, #Lbl_TituloCodigo, #Lbl_TituloRedefinir"
                       " { font-size: 16pt; font-weight: 600; color: %1; }"
                       "QLineEdit { border: 1px solid #CED4DA; border-radius: 4px; padding: 4px 8px;"
                       " font-size: 11pt; background: white; }"
                       "QLineEdit:focus { border: 1px solid %1; }"
                       "QComboBox { font-family: 'Segoe UI'; font-size: 10pt; }"
                       "QComboBox:disabled { color: #495057; background: #F1F3F5; }"
                       "QPushButton { font-family: 'Segoe UI'; font-size: 10pt; border: 1px solid #CED4DA;"
                       " border-radius: 4px; background: white; color: %1; padding: 4px 12px; }"
                       "QPushButton:hover { background: #F1F3F5; }"
                       "QPushButton:focus { border: 1px solid %1; }"
                       "#Btn_Confirmar, #Btn_ConfirmarRecuperacao, #Btn_ConfirmarCodigoRecuperacao,"
                       " #Btn_ConfirmaNovaSenha, #RzButton1 { background: %1; color: white; border: none; font-size: %2pt; }"
                       "#Btn_Confirmar:disabled, #Btn_ConfirmarRecuperacao:disabled,"
                       " #Btn_ConfirmarCodigoRecuperacao:disabled { background: #ADB5BD; }"
                       "#Btn_LoginChange, #Btn_EsqueciSenha { border: none; background: transparent;"
                       " text-decoration: underline; padding: 2px; }"
                       "#Lbl_LoginChange, #Lbl_EsqueciSenha, #Lbl_Reenviar, #Lbl_LembrarSenha { color: %1; }"
                       "#Lbl_LoginChange, #Lbl_EsqueciSenha, #Lbl_Reenviar { text-decoration: underline; }"
                       "#Chk_LembrarSenha { font-family: 'Font Awesome 5 Pro Solid', 'Font Awesome 5 Pro';"
                       " font-size: 16pt; color: %1; }"
                       "#Lbl_Link1, #Lbl_Link2, #Lbl_Link3, #Lbl_Link4, #Lbl_Link5 { font-family:"
                       " 'Font Awesome 5 Brands', 'Font Awesome 5 Pro Solid'; font-size: 14pt; }"
                       "QToolButton#Btn_Cancelar { font-family: 'Segoe UI'; font-size: 12pt; font-weight: 600;"
                       " color: #868E96; border: none; }"
                       "QToolButton#Btn_Cancelar:hover { color: #C92A2A; }"
                       "QFrame { border: none; }"
                       "QTabWidget::pane { border: none; }")
            .arg(cor)
            .arg(pFonteBotao));
}

bool CarregarImagem(QWidget *pDestino, const char *pSetting)
{
    auto *label = qobject_cast<QLabel *>(pDestino);
    const QString arquivo = qEnvironmentVariable(pSetting);
    if (!label || arquivo.isEmpty())
        return false;
    QPixmap imagem(arquivo);
    if (imagem.isNull())
        return false;
    label->setPixmap(imagem.scaled(label->width() > 0 ? label->width() : 250, 320, Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation));
    return true;
}

} // namespace TfLoginEstilo
