#pragma once
// Picks nodes out of XML documents returned by the tax authorities' services.

#include <QDomNode>
#include <QString>

class TPF_XML
{
public:
    TPF_XML() = delete;

    // The first descendant of pNode (pNode itself is not compared) whose
    // qualified name is pNome, in document order (depth first); a null node
    // when none matches.
    static QDomNode RecuperaNode(const QString &pNome, const QDomNode &pNode);
};
