#pragma once
// Hangs the section handlers of every area on the sections of a
// configuration being loaded. The loader calls these at its three wiring
// points; from then on the first read of each section runs its handler once.
// A section with children gets its children's handlers before its own, so
// reaching a child during the wiring loads nothing.

class TSysCfg;
class TSysCfgEmpresa;
class TSysCfgLoader;

class TSysCfgLoaderSecoes
{
public:
    // Modules, production order and flexible price.
    static void LigarSecoesGeraisIniciais(TSysCfgLoader *pLoader, TSysCfg *pSysCfg);
    // The other general sections, from the fiscal ones to the time clock.
    static void LigarSecoesGerais(TSysCfgLoader *pLoader, TSysCfg *pSysCfg);
    // The sections of one company, from freight to the sales process.
    static void LigarSecoesEmpresa(TSysCfgLoader *pLoader, TSysCfgEmpresa *pEmpresa);
};
