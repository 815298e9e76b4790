#include "access/TCns_Usuario.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/TDadosGerais.h"

#include <QRegularExpression>

TCns_Usuario::TCns_Usuario(QObject *AOwner, TAbsDataBase *pBase) : TPesquisaValores(AOwner, pBase) {}

TArrayOfString TCns_Usuario::TermosConsulta(const QString &pTexto)
{
    TArrayOfString termos;
    const QStringList partes = pTexto.split(QRegularExpression(QStringLiteral("[,\\s;]+")), Qt::SkipEmptyParts);
    for (const QString &p : partes)
        if (p.compare(QStringLiteral("OU"), Qt::CaseInsensitive) != 0)
            termos.append(p);
    return termos;
}

QString TCns_Usuario::RetornaFiltro()
{
    FValores.clear();
    QStringList c;
    auto cond = [&](const QString &texto, const QVariantList &valores) {
        c << texto;
        FValores << valores;
    };
    if (FID != 0)
        cond(QStringLiteral("ID = ?"), {FID});
    if (!FNome.isEmpty())
        cond(QStringLiteral("NOME CONTAINING ?"), {FNome});
    if (FStatus == 0 || FStatus == 1)
        cond(QStringLiteral("STATUS = ?"), {FStatus});
    if (FFuncionario != 0)
        cond(QStringLiteral("FK_FUNCIONARIO = ?"), {FFuncionario});
    if (FPerfilID != 0)
        cond(QStringLiteral("FK_USUARIO_PERFIL = ?"), {FPerfilID});
    if (FIgnorarUsuarioAtual)
        cond(QStringLiteral("ID <> ?"), {TDadosGerais::Instance()->UsuarioAtual()->OldID});
    if (!FChaveConsulta.isEmpty()) {
        QStringList alternativas;
        for (const QString &termo : FChaveConsulta) {
            alternativas << QStringLiteral("(CAST(ID AS VARCHAR(20)) CONTAINING ? or NOME CONTAINING ?)");
            FValores << termo << termo;
        }
        c << QStringLiteral("(") + alternativas.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    return c.join(QStringLiteral(" and "));
}

QString TCns_Usuario::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return QStringLiteral("select * from SYS_USUARIO ") + (filtro.isEmpty() ? QString() : QStringLiteral("where ") + filtro)
           + QStringLiteral(" order by ID");
}

void TCns_Usuario::LimpaFiltro()
{
    FID = 0;
    FNome.clear();
    FStatus = -1;
    FFuncionario = 0;
    FPerfilID = 0;
    FIgnorarUsuarioAtual = false;
    FChaveConsulta.clear();
}
