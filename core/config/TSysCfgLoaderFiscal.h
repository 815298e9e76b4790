#pragma once
// Handlers of the fiscal sections: the general fiscal settings and NF-e
// options, and per company the fiscal data (with the fiscal logo and the
// state portal credentials), invoice, service invoice, NF-e, MDF-e, NFC-e,
// SAT, the two SPED profiles and the parties allowed to download the
// company's fiscal XML.
//
// Several of these columns hold credentials that other programs of the
// family store as plain text (NFP_WEBSERVICE_PASSWORD, DUIMP_SECRET,
// ID_TOKEN, SAT_CHAVE_AUTORIZACAO). They are read as they are and never go
// to a log or an error message: a failed read reports the column, not its
// value.

#include <QString>

class TSysCfgAncestral;
class TSysCfgAncestralLista;
class TSysCfgLoader;

class TSysCfgLoaderFiscal
{
public:
    static void LoadFiscal(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);
    static void LoadNfe(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos);

    static void LoadFiscalEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadNotaFiscalEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadNFSEEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadNFeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadMDFeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadNFCeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadSATEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadSPEDEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadSPEDPCEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadAutXMLEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);

    static QString SQLSPED();
    static QString SQLSPEDPC();
    static QString SQLAutXML();

    // An enumerated setting whose column is NULL: not set.
    static constexpr int NaoDefinido = 255;
};
