#pragma once
// The screen a menu entry opens while its own screen is not part of this
// program yet: it carries the entry's caption and the real screen's name
// (less its leading "T"), and says the screen is not available yet.

#include <QWidget>

class TfOtr_TelaPendente : public QWidget
{
public:
    TfOtr_TelaPendente(const QString &pClasse, const QString &pCaption, QWidget *parent = nullptr);

    static const QString Mensagem;
    // Makes the controller open this stand-in for rows without a screen.
    static void Instalar();
};
