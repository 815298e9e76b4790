#pragma once
// Handlers of a company's outside-service sections: freight options and the
// three carriers (Correios SIGEP, Intelipost, DLog), the delivery platform,
// the online marketplace, WhatsApp templates and recurring billing.
//
// The carriers' passwords, API key and token (PARAMETROS_FRETE_TRANSP:
// SENHA, SENHA_INTELIPOST, API_KEY_INTELIPOST, TOKEN_DLOG) and the
// marketplace's client secret (PARAMETROS_IMPRESSO.SITEMERCADO_CLIENTSECRT)
// are stored as plain text by other programs of the family and read as they
// are; the handlers never put them in a log or a message.

#include <QString>

class TSysCfgAncestralLista;
class TSysCfgLoader;

// The carriers, in the order of their TIPO in PARAMETROS_FRETE_TRANSP.
enum class TFreteTipo : int
{
    TFrtTp_Correios = 0,
    TFrtTp_Intelipost = 1,
    TFrtTp_DLog = 2,
};

class TSysCfgLoaderIntegracao
{
public:
    static void LoadFrete(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadFreteSigep(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadFreteIntelipost(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadFreteDLog(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadIfoodEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadSiteMercadoEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadWhatsAppEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);
    static void LoadMensalidadeEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId);

    static QString SQLFrete();
    static QString SQLFreteSigep();
    static QString SQLFreteIntelipost();
    static QString SQLFreteDLog();
    static QString SQLMensalidade();
};
