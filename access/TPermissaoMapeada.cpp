#include "access/TPermissaoMapeada.h"

#include <QCoreApplication>

namespace {
QString nomeComponente(const QString &pClassName)
{
    return QStringLiteral("PerEspecial_") + pClassName;
}

// Component names compare without regard to case.
TPermissaoEspecial *procurar(const QString &pClassName)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    const QString nome = nomeComponente(pClassName);
    for (QObject *filho : app->children())
        if (filho->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            if (auto *mapa = dynamic_cast<TPermissaoEspecial *>(filho))
                return mapa;
    return nullptr;
}
} // namespace

TPermissaoEspecial::TPermissaoEspecial(QObject *pOwner, const QString &pNome, const QString &pModulo)
    : QObject(pOwner), FPermissao(pModulo)
{
    setObjectName(pNome);
}

void TPermissaoEspecial::SetInstance(const QString &pClassName, const QString &pModulo)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || procurar(pClassName))
        return;
    new TPermissaoEspecial(app, nomeComponente(pClassName), pModulo);
}

QString TPermissaoEspecial::GetPermissaoEspecial(const QString &pClassName)
{
    const TPermissaoEspecial *mapa = procurar(pClassName);
    return mapa ? mapa->FPermissao : pClassName;
}
