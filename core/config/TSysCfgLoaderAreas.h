#pragma once
// Handlers of the purchase, receivables, payables, consignment,
// made-to-order, company stock, scale barcode, time clock, service order,
// production order, flexible price, optional module, mobile and online-store
// sections. All read the cached parameter rows (the stock section its
// company's row) and start no transaction; the mobile section asks the
// catalogue whether the tablet change table exists.

class TSysCfgAncestral;
class TSysCfgAncestralLista;
class TSysCfgLoader;

class TSysCfgLoaderAreas
{
public:
    static void LoadCompra(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadCtaReceber(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadCtaPagar(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadConsignacao(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadEncomenda(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadEstoqueEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadModeloCB(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadPonto(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadOS(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadOrdemProducao(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadSistemaFlex(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadModulos(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadMobile(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadEKelvor(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
};
