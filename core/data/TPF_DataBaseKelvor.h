#pragma once
// Connection data of the databases the maker runs for every installation.
// The list is not built in: it is an encrypted INI file (same database
// sections as "Kelvor.ini") downloaded on every call and read in memory only.
//
// Where the file comes from is a setting, like the keys that open it:
//   KELVOR_URL_BASES_KELVOR  address of the list of the maker's databases
//   KELVOR_URL_BASE_FISCAL   address of the list of fiscal reference databases
// and the 32-byte key, the 10-byte key and the default password are the
// installation's (ConstanteEmbutidaA, B and D). SetParametros overrides all.

#include "core/types/Registros.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The maker's database servers. 255 asks for any of the first four.
enum class TDataBaseKelvor : quint8
{
    TDbKlv_Principal = 0,
    TDbKlv_Secundario = 1,
    TDbKlv_Terciario = 2,
    TDbKlv_Quaternario = 3,
    TDbKlv_Relatorios = 4,
    TDbKlv_Atualizacoes = 5,
    TDbKlv_Suporte = 6,
    TDbKlv_Homologacao = 7,
    TDbKlv_Contingencia = 8,
};

struct TParametrosDbKelvor
{
    QString UrlBasesKelvor;
    QString UrlBaseFiscal;
    QString ChaveAES256;   // opens the file and FIREBIRD_CRYPTO_AES
    QString ChaveAES;      // opens FIREBIRD_CRYPTO
    QString SenhaPadrao;   // default of FIREBIRD_OPCAO
    // Draws a whole number from 0 to pLimite - 1 for the random choices of a
    // server; the process-wide generator when empty.
    std::function<quint32(quint32 pLimite)> Sorteio;
};

class TPF_DataBaseKelvor
{
public:
    TPF_DataBaseKelvor() = delete;

    static constexpr quint8 QualquerServidor = 255;

    static TCfcDatabase GetConfigDbKelvor(quint8 pBase);
    static TCfcDatabase GetConfigDbKelvor(TDataBaseKelvor pBase) { return GetConfigDbKelvor(quint8(pBase)); }
    static TCfcDatabase GetConfigDbBaseFiscal();

    // The alias under which a server is listed in the downloaded file.
    static QString AliasServidor(TDataBaseKelvor pBase);

    // The settings in force: those given to SetParametros, else the
    // environment, else the installation defaults.
    static TParametrosDbKelvor Parametros();
    static void SetParametros(const TParametrosDbKelvor &pParametros);
    static void LimparParametros();

    // Reads one database section of an already decrypted list (exposed for
    // the callers that keep their own copy of the file).
    static TCfcDatabase LerSecao(const QString &pIniTexto, const QString &pAlias, bool pEscolhaAleatoria);
};
