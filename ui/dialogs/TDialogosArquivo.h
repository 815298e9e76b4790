#pragma once
// The file pickers of the screens, replaceable so that tests and the
// scripted session answer them without a person. A filter is given in Qt's
// notation ("Csv (*.csv)"); an empty answer means the user cancelled.

#include <QString>

#include <functional>

class QWidget;

struct TDialogosArquivo
{
    using TSalvar = std::function<QString(QWidget *pParent, const QString &pTitulo, const QString &pFiltro,
                                          const QString &pExtensaoPadrao)>;

    // The save dialog in use (the process's; tests replace it).
    static TSalvar &Salvar();
    // Qt's save dialog; a name typed without a suffix gets the default
    // extension (given with or without its dot).
    static QString SalvarPadrao(QWidget *pParent, const QString &pTitulo, const QString &pFiltro,
                                const QString &pExtensaoPadrao);
    // The chosen name with the default extension added when it has none.
    static QString ComExtensao(const QString &pArquivo, const QString &pExtensaoPadrao);
};
