#pragma once
// Handler of a company's print section: for every document it fills the
// print kind, model, dynamic-report, text-layout and mini-printer layout ids
// from the company's parameter row. Every value is an integer read, so a
// missing column gives 0 and the section still loads.

class TSysCfgAncestralLista;
class TSysCfgLoader;

class TSysCfgLoaderImpressao
{
public:
    static void LoadImpressaoEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
};
