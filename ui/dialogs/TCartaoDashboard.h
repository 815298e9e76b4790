#pragma once
// The card look of the dashboard theme's error and question dialogs: a
// coloured bar at the left, an icon and a title at the top, the message in a
// scroll box, and a bottom strip with a subtitle, an optional copy link and
// the buttons at the right. Built into a given dialog; the text layout rules
// (font size 12 from 4 lines or 31 characters, height 300 from 5 lines or
// 71 characters) live here so every card dialog follows them.

#include <QColor>
#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

class TCartaoDashboard
{
public:
    // Builds the controls into pForm at the designed client size.
    TCartaoDashboard(QDialog *pForm, QSize pTamanho);

    QFrame *Pnl_Cor = nullptr;
    QWidget *Pnl_Principal = nullptr;
    QWidget *Pnl_Titulo = nullptr;
    QLabel *Lbl_IconeTitulo = nullptr;
    QLabel *Lbl_Titulo = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QWidget *Pnl_Bottom = nullptr;
    QLabel *Lbl_SubTitulo = nullptr;
    QVBoxLayout *ColunaSubTitulo = nullptr; // the subtitle and what goes under it
    QHBoxLayout *Botoes = nullptr; // right-aligned row of the bottom strip

    // A flat button added to the right of the bottom strip, in order.
    QPushButton *NovoBotao(const QString &pNome, const QString &pTexto);
    // The glyph and its colour, also the side bar's.
    void SetIcone(char32_t pCodigo, const QColor &pCor);
    QColor CorIcone() const { return FCorIcone; }
    // Colours a button: background and text.
    static void PintarBotao(QPushButton *pBotao, const QColor &pFundo, const QColor &pFonte);

    // Lays out and fills: the prepared text, title and subtitle; runs the
    // styling walk, then the size rules. Does not show.
    void Preencher(const QString &pTexto, const QString &pTitulo, const QString &pSubTitulo);

    // The layout rules, by the prepared text.
    static bool UsaFonte12(const QString &pTexto);
    static bool UsaAltura300(const QString &pTexto);

    // The older touch layout: taller strip, wider buttons.
    void AjustarTouch(int pLarguraBotoes);

private:
    QDialog *FForm;
    QSize FTamanho;
    QColor FCorIcone;
};
