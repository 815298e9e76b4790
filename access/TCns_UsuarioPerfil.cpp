#include "access/TCns_UsuarioPerfil.h"

#include "access/TCns_Usuario.h"

QString TCns_UsuarioPerfil::RetornaFiltro()
{
    FValores.clear();
    if (!FFiltroPadrao.trimmed().isEmpty()) {
        QStringList alternativas;
        for (const QString &termo : TCns_Usuario::TermosConsulta(FFiltroPadrao)) {
            alternativas << QStringLiteral("(CAST(ID AS VARCHAR(20)) CONTAINING ? or DESCRICAO CONTAINING ?)");
            FValores << termo << termo;
        }
        return alternativas.isEmpty() ? QString() : u'(' + alternativas.join(QStringLiteral(" or ")) + u')';
    }
    QStringList c;
    if (FID != 0) {
        c << QStringLiteral("ID = ?");
        FValores << FID;
    }
    if (!FDescricao.isEmpty()) {
        c << QStringLiteral("DESCRICAO CONTAINING ?");
        FValores << FDescricao;
    }
    return c.join(QStringLiteral(" and "));
}

QString TCns_UsuarioPerfil::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select * from SYS_USUARIO_PERFIL ") +
           (filtro.isEmpty() ? QString() : QStringLiteral("where ") + filtro) + QStringLiteral(" order by ID");
}

void TCns_UsuarioPerfil::LimpaFiltro()
{
    FID = 0;
    FDescricao.clear();
    FFiltroPadrao.clear();
}
