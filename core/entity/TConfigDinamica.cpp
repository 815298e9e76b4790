#include "core/entity/TConfigDinamica.h"

QString TConfigDinamica::TipoDescricao(int pTipo)
{
    switch (pTipo) {
    case 0:
        return QStringLiteral("Inteiro");
    case 1:
        return QStringLiteral("Numerico");
    case 2:
        return QStringLiteral("Texto");
    case 3:
        return QStringLiteral("Data");
    case 4:
        return QStringLiteral("Sim/Não");
    case 5:
        return QStringLiteral("Opcional");
    case 6:
        return QStringLiteral("Memo");
    case 7:
        return QStringLiteral("Cadastro");
    case 8:
        return QStringLiteral("Imagem");
    case 9:
        return QStringLiteral("Arquivo");
    case 10:
        return QStringLiteral("Texto Sem Limite");
    default:
        return QString();
    }
}
