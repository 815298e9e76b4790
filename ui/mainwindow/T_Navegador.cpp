#include "ui/mainwindow/T_Navegador.h"

#include <QDesktopServices>
#include <QUrl>

std::function<bool(const QString &)> T_Navegador::Abrir = [](const QString &pUrl) {
    return QDesktopServices::openUrl(QUrl(pUrl));
};

bool T_Navegador::EnderecoPermitido(const QString &pUrl)
{
    const QUrl url(pUrl, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (esquema == u"http" || esquema == u"https");
}

bool T_Navegador::SetBrowserForm(const QString &, const QString &pUrl)
{
    if (!EnderecoPermitido(pUrl))
        return false;
    return Abrir && Abrir(pUrl);
}
