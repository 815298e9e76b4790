#include "ui/dialogs/TDM_LoadImages.h"

namespace {

QPixmap imagemRecurso(const QString &pNome)
{
    return QPixmap(QStringLiteral(":/imagens/") + pNome + QStringLiteral(".png"));
}

QList<QPixmap> colecaoRecurso(const QString &pPrefixo)
{
    QList<QPixmap> lista;
    for (int i = 0; i < 4; ++i)
        lista << imagemRecurso(QStringLiteral("%1_%2").arg(pPrefixo).arg(i));
    return lista;
}

} // namespace

TDM_LoadImages::TDM_LoadImages()
    : cxImgColIt_Add(imagemRecurso(QStringLiteral("add"))),
      cxImgCl_LupaDashboard2(imagemRecurso(QStringLiteral("lupa"))),
      cxImgCl_LupaGrandeDashboard2(imagemRecurso(QStringLiteral("lupa_grande"))),
      cxImgCl_SemImagemGuest(imagemRecurso(QStringLiteral("sem_imagem"))),
      cxImgCl_PropagandaVertical(colecaoRecurso(QStringLiteral("propaganda_vertical"))),
      cxImgCl_Propaganda4por3(colecaoRecurso(QStringLiteral("propaganda_4por3"))),
      cxImgCl_Propaganda16por9(colecaoRecurso(QStringLiteral("propaganda_16por9")))
{
}

TDM_LoadImages &TDM_LoadImages::Instance()
{
    static TDM_LoadImages instancia;
    return instancia;
}

const QPixmap &TDM_LoadImages::Item(const QList<QPixmap> &pColecao, int pIndex)
{
    if (pIndex < 0 || pIndex >= pColecao.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
    return pColecao.at(pIndex);
}

const QPixmap &TDM_LoadImages::getImagemAdd() { return Instance().cxImgColIt_Add; }
const QPixmap &TDM_LoadImages::getNoImageGuest() { return Instance().cxImgCl_SemImagemGuest; }
const QPixmap &TDM_LoadImages::getImagemLupaDashboard2() { return Instance().cxImgCl_LupaDashboard2; }
const QPixmap &TDM_LoadImages::getImagemLupaGrandeDashboard2() { return Instance().cxImgCl_LupaGrandeDashboard2; }

const QPixmap &TDM_LoadImages::getPropagandaVertical(int pIndex)
{
    return Item(Instance().cxImgCl_PropagandaVertical, pIndex);
}

const QPixmap &TDM_LoadImages::getPropaganda4por3(int pIndex)
{
    return Item(Instance().cxImgCl_Propaganda4por3, pIndex);
}

const QPixmap &TDM_LoadImages::getPropaganda16por9(int pIndex)
{
    return Item(Instance().cxImgCl_Propaganda16por9, pIndex);
}
