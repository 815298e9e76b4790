#pragma once
// Handlers of the sales sections: the general sales settings with the
// store-wide discount rules, the point of sale, the self-service kiosk, the
// company's sales settings with its multi-product promotions and the
// company's sales process. The loader hangs them on the sections; each runs
// on the first read of its section.

#include <QString>

class TSysCfgAncestral;
class TSysCfgAncestralLista;
class TSysCfgLoader;

class TSysCfgLoaderVenda
{
public:
    static void LoadVenda(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadVendaPDV(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    // For the current company of the session, not for a key of the section.
    static void LoadAutoAtendimento(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadVendaEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadProcessoVendaEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);

    // The statement texts the handlers run.
    static QString SQLDescontoGlobalQuantidade();
    static QString SQLDescontoAcumulativoAcimaX();
    static QString SQLDescontoGlobalAcimaXValor();
    static QString SQLAutoAtendimento();
    static QString SQLDescontoMultiProduto();
    static QString SQLDescontoMultiProdutoItem();
    static QString SQLProcessoVenda();

    static QString MensagemAutoAtendimentoDuplicado();
};
