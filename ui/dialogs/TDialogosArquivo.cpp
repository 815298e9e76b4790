#include "ui/dialogs/TDialogosArquivo.h"

#include <QFileDialog>
#include <QFileInfo>

TDialogosArquivo::TSalvar &TDialogosArquivo::Salvar()
{
    static TSalvar salvar = &TDialogosArquivo::SalvarPadrao;
    return salvar;
}

QString TDialogosArquivo::ComExtensao(const QString &pArquivo, const QString &pExtensaoPadrao)
{
    if (pArquivo.isEmpty() || pExtensaoPadrao.isEmpty() || !QFileInfo(pArquivo).suffix().isEmpty())
        return pArquivo;
    const QString extensao = pExtensaoPadrao.startsWith(QLatin1Char('.')) ? pExtensaoPadrao
                                                                           : QLatin1Char('.') + pExtensaoPadrao;
    return pArquivo + extensao;
}

QString TDialogosArquivo::SalvarPadrao(QWidget *pParent, const QString &pTitulo, const QString &pFiltro,
                                       const QString &pExtensaoPadrao)
{
    return ComExtensao(QFileDialog::getSaveFileName(pParent, pTitulo, QString(), pFiltro), pExtensaoPadrao);
}
