#pragma once
// Fills a configuration model (TSysCfg) from the parameter tables after the
// login, and once for every worker thread that registers its own
// configuration. Load reads the general parameter row, the companies, the
// order types and the price derivations in one pass, fills the settings that
// are needed at once and hangs a handler on every section that loads on its
// first read.
//
// The loader tolerates a schema older than the program: the typed readers
// give defaults for missing columns, and a statement naming a column the
// database does not know is run again with "null" in its place.

#include "core/config/TSysCfgLoaderDefault.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TAbsMemDataSet;
class TAbsSQL;
class TSysCfg;
class TSysCfgAncestralLista;
class TSysCfgEmpresa;

class TSysCfgLoader : public TSysCfgLoaderDefault
{
public:
    TSysCfgLoader(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TSysCfgLoader() override;

    void AfterConstruction() override;

    // Only the first call on a given configuration has an effect.
    void Load(TSysCfg *pSysCfg);

    // The installation's customer number taken by the last Load (0 when the
    // identifier does not give one).
    int EmpresaID() const { return FEmpresaID; }

    // The customer number of an installation identifier: characters 21-24
    // then 1-4 as an integer; 0 when that text is not an integer.
    static int NumeroClienteDoCI(const QString &pCI);
    // Customer numbers whose order-conference settings are not read.
    static bool ClienteSemConferenciaPedido(int pNumeroCliente);

    // The user-settings handler (the configuration's onLoadUsuario).
    void LoadUsuario(TSysCfgAncestralLista *pModulos, int pUsuarioId);

    // How the main thread shows the divergent-company warning; the screen
    // layer installs it. Without one the warning is only logged.
    using TAviso = std::function<void(const QString &pMensagem)>;
    static void SetAvisoPadrao(TAviso pAviso);
    static QString MensagemEmpresaDivergente();

    // The statement texts the loader opens.
    static QStringList SQLEmpresas();
    static QStringList SQLTipoPedidos();
    static QStringList SQLValorVenda();
    static QStringList SQLParametrosImpressoEmpresa();
    static QString SQLPermissoesUsuario();

    // Tolerant open: a statement naming a column the database does not know
    // ("Column unknown") is run again with "null" in place of that column as
    // a whole identifier, up to 21 executions in all. Any other error is
    // raised at once (a lost connection is not retried).
    static void AbrirSQL(TAbsSQL *pSQL);
    // Runs a statement of the loader's own on its transaction, always rolled
    // back (what reads settings changes nothing): pParametros fills its
    // parameters, AbrirSQL opens it, pLer reads its rows.
    void LerSQL(const QString &pSQL, const std::function<void(TAbsSQL *)> &pParametros,
                const std::function<void(TAbsSQL *)> &pLer);
    // The column the error message names after its "Column unknown" line
    // (blank and leading dashes trimmed); empty when there is none.
    static QString ColunaDesconhecida(const QString &pMensagem);
    // pSQL with every whole identifier equal to pColuna (ignoring case)
    // replaced by "null"; longer names that contain it are left alone.
    static QString SubstituirColuna(const QString &pSQL, const QString &pColuna);

    // The general parameter row, loaded on first use and kept.
    TAbsMemDataSet *ParametrosGeral();
    // A company's PARAMETROS_IMPRESSO row (empty when it has none), kept.
    TAbsMemDataSet *ParametrosImpressoEmpresa(int pEmpresaId);

private:
    void CarregarGeral(TSysCfg *pSysCfg);
    void LigarSecoesGeraisIniciais(TSysCfg *pSysCfg);
    void DefinirEmpresaPadrao(TSysCfg *pSysCfg);
    void DefinirArquivosTerminal(TSysCfg *pSysCfg);
    void RegistrarClienteConsumidor(TSysCfg *pSysCfg);
    void CarregarDefaults(TSysCfg *pSysCfg);
    void LigarSecoesGerais(TSysCfg *pSysCfg);
    void CarregarEmpresa(TSysCfgEmpresa *pEmpresa);
    void LigarSecoesEmpresa(TSysCfgEmpresa *pEmpresa);
    void CarregarTipoPedido(TSysCfg *pSysCfg);
    void CarregarValorVenda(TSysCfg *pSysCfg);

    int FEmpresaID = 0;
    TAbsMemDataSet *FDataSetCache = nullptr;
    QHash<int, TAbsMemDataSet *> FCacheParametrosEmpresa;
    TAbsSQL *FSQLEmpresas = nullptr;
    TAbsSQL *FSQLTipoPedidos = nullptr;
    TAbsSQL *FSQLValorVenda = nullptr;
};
