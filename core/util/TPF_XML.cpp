#include "core/util/TPF_XML.h"

QDomNode TPF_XML::RecuperaNode(const QString &pNome, const QDomNode &pNode)
{
    for (QDomNode filho = pNode.firstChild(); !filho.isNull(); filho = filho.nextSibling()) {
        if (filho.nodeName() == pNome)
            return filho;
        const QDomNode achado = RecuperaNode(pNome, filho);
        if (!achado.isNull())
            return achado;
    }
    return QDomNode();
}
