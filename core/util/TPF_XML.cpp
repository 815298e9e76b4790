#include "core/util/TPF_XML.h"

QDomNode TPF_XML::RecuperaNode(const QString &pNome, const QDomNode &pNode)
{
    // Depth first in document order, walked without recursion: a document
    // nested many thousands of levels deep must not exhaust the stack.
    QDomNode no = pNode.firstChild();
    while (!no.isNull()) {
        if (no.nodeName() == pNome)
            return no;
        if (no.hasChildNodes()) {
            no = no.firstChild();
            continue;
        }
        while (no.nextSibling().isNull()) {
            no = no.parentNode();
            if (no.isNull() || no == pNode)
                return QDomNode();
        }
        no = no.nextSibling();
    }
    return QDomNode();
}
