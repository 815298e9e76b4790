#include "ui/links/T_DynamicLabelOpEsp.h"

#include <memory>

namespace {
std::unique_ptr<T_DynamicLabelOpEsp> gInstancia;
}

void T_DynamicLabelOpEsp::INICIALIZAR()
{
    if (!gInstancia)
        gInstancia = std::make_unique<T_DynamicLabelOpEsp>();
}

T_DynamicLabelOpEsp *T_DynamicLabelOpEsp::Instancia()
{
    return gInstancia.get();
}

QString T_DynamicLabelOpEsp::PerguntarLink(TTipoLookup &pTipoLookup, QString &pTableLookup, int &pValue)
{
    if (!gInstancia || !gInstancia->OnLinkDynamicLabel)
        return {};
    QString resultado;
    gInstancia->OnLinkDynamicLabel(pTipoLookup, pTableLookup, pValue, resultado);
    return resultado.trimmed().isEmpty() ? QString() : resultado;
}

QString T_DynamicLabelOpEsp::PerguntarDinamico(TRelDinamicoTipoLkp &pTipoLookup, QString &pTexto, int &pValue)
{
    if (!gInstancia || !gInstancia->OnDynamicLabel)
        return {};
    QString resultado;
    gInstancia->OnDynamicLabel(pTipoLookup, pTexto, pValue, resultado);
    return resultado.trimmed().isEmpty() ? QString() : resultado;
}
