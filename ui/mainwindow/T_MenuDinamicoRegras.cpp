#include "ui/mainwindow/T_MenuDinamicoRegras.h"

namespace T_MenuDinamicoRegras {

TMedidasMenu MedidasMonitor(const QSize &pMonitor)
{
    TMedidasMenu m;
    if (pMonitor.width() <= 1700 || pMonitor.height() <= 900) {
        m.AlturaItem = 31;
        if (pMonitor.height() <= 800) {
            m.AlturaItem = 28;
            m.Largura = 180;
            m.FontHeigth = -10;
        }
    }
    return m;
}

bool NovaColuna(int pLinhas, int pAlturaItem, int pTopoSubPainel, int pAlturaAreaTrabalho)
{
    return pLinhas * pAlturaItem + pTopoSubPainel >= pAlturaAreaTrabalho - MargemInferiorColuna
           || pLinhas >= MaximoLinhasColuna;
}

int EsquerdaAoLado(int pDireita, int pEsquerdaAlternativa, int pLarguraNovo, int pLarguraMonitor, int pMargem)
{
    return pDireita + pLarguraNovo >= pLarguraMonitor - pMargem ? pEsquerdaAlternativa - pLarguraNovo : pDireita;
}

int MargemTextoNivel(int pNivelPai)
{
    return pNivelPai >= 3 ? (MargemTexto + RecuoPorNivel) * (pNivelPai - 2) : MargemTexto;
}

QString ChaveUnica(const QString &pCaption, const std::function<bool(const QString &)> &pExiste)
{
    QString chave = pCaption;
    while (pExiste(chave))
        chave.prepend(u'+');
    return chave;
}

bool Separador(const QString &pCaption)
{
    return pCaption == u"-";
}

QString TextoSeparador()
{
    return QString(7, QChar(0x2E3B));
}

} // namespace T_MenuDinamicoRegras
