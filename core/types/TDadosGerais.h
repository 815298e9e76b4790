#pragma once
// The session object: the current company, the logged-in user, display
// decimals, layout flags, terminal file paths, the installation's certificate,
// the login type and the test-environment switches of "Kelvor.ini".
//
// One instance per process, reached through TDadosGerais::Instance(). Written
// on the main thread during start-up, login and configuration loading; read
// from any thread afterwards.

#include "core/types/TipoComum.h"

#include <QString>
#include <QVariant>

#include <memory>

class TEmpresaVO
{
public:
    int Id = 0;
};

class TUsuarioVO
{
public:
    int ID = 0;
    int OldID = 0;
    QString Nome;
    QString Senha;
    QString Codigo;
    QVariant Empresa;     // company id or Null
    TUsuarioTipo Tipo = TUsuarioTipo::UsTp_Usuario;
    int TipoInt = 0;
    QVariant Funcionario; // employee id or Null
    int FuncionarioInt = 0;
    bool Vendedor = false;
    int TipoVendedor = 0; // ordinal of the salesperson kind
    int TipoVendedorInt = 0;
    QVariant CoresID;     // the user's theme colours
};

class TDadosGerais
{
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" when an
    // instance exists already.
    TDadosGerais();
    ~TDadosGerais();
    TDadosGerais(const TDadosGerais &) = delete;
    TDadosGerais &operator=(const TDadosGerais &) = delete;

    // The process's session object, created on first use.
    static TDadosGerais *Instance();
    static bool Exists();

    TEmpresaVO *Empresa() const { return FEmpresa.get(); }
    TUsuarioVO *UsuarioAtual() const { return FUsuarioAtual.get(); }

    // Shortcut to Empresa()->Id.
    int EmpresaID() const { return FEmpresa->Id; }
    void SetEmpresaID(int pValue) { FEmpresa->Id = pValue; }

    // Only the point-of-sale program keeps the new touch layout; in any other
    // program the flag stays false whatever is asked.
    bool SistemaTouchNew() const { return FSistemaTouchNew; }
    void SetSistemaTouchNew(bool pValue);

    qint16 GeralCasasDecimais = 2;
    qint16 CasasDecimaisControleInterno = 0;
    bool SistemaTouch = false;
    bool TecladoTouch = false;
    bool SistemaTouchFontePadrao = false;
    int IndexBase = 0; // 0-based index of the chosen base in GCfcDatabases
    QString PathTerminalIni;
    QString PathDadosPAFIni;
    bool SistemaMFE = false;
    QString CertificadoPATH;
    QString CertificadoPASS; // as written in the INI file; never logged or shown
    int LoginTipoIni = 0;
    bool HomologacaoPix = false;
    bool HomologacaoBoleto = false;
    bool HomologacaoAPIUtil = false;
    bool GeraLogBoleto = false;
    qint16 CasasDecimaisIPI = 0;
    QString DataBaseIniAlias;
    bool HomologacaoOnly = false;
    int HomologacaoTEFKelvor = 0;
    int ConfiguracaoOriginalIniEmpresa = 0;

private:
    std::unique_ptr<TEmpresaVO> FEmpresa;
    std::unique_ptr<TUsuarioVO> FUsuarioAtual;
    bool FSistemaTouchNew = false;
};
