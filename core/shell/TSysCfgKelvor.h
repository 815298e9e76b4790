#pragma once
// The logged user's place in the company: the employee record linked to the
// user, the employee's function and department, the grade in the support
// department and the kind of job. Filled by TSysCfgKelvorLoader::Load; empty
// until then.

#include <QString>

#include <memory>

// Grade of a support-department member (stored by ordinal).
enum class TSuporteDeptoGrau : quint8
{
    TSprtDeptoGrau_Adm = 0,
    TSprtDeptoGrau_Grau1 = 1,
    TSprtDeptoGrau_Grau2 = 2,
    TSprtDeptoGrau_Grau3 = 3,
    TSprtDeptoGrau_Grau4 = 4,
    TSprtDeptoGrau_Grau5 = 5,
    TSprtDeptoGrau_Grau6 = 6,
};

// Kind of job of a function (stored by ordinal).
enum class TCargoTipo : quint8
{
    CarTp_Administrativo = 0,
    CarTp_Suporte = 1,
    CarTp_Programador = 2,
    CarTp_Fiscal = 3,
    CarTp_Representante = 4,
    CarTp_Teste = 5,
    CarTp_SuporteSP = 6,
    CarTp_Suporte2 = 7,
    CarTp_Suporte3 = 8,
    CarTp_Requisitos = 9,
};

// A grade or job kind whose column is NULL: not set.
constexpr quint8 KelvorNaoDefinido = 255;

// General part (no settings yet).
class TSysCfgKelvorGeral
{
};

class TSysCfgKelvorUsuario
{
public:
    int UsuarioID = 0;
    QString UsuarioNome;
    int FuncionarioID = 0;
    QString FuncionarioNome;
    int FuncaoID = 0;
    QString FuncaoNome;
    int DepartamentoID = 0;
    QString DepartamentoNome;
    TSuporteDeptoGrau Grau = TSuporteDeptoGrau(KelvorNaoDefinido);
    TCargoTipo Cargo = TCargoTipo(KelvorNaoDefinido);
};

class TSysCfgKelvor
{
public:
    TSysCfgKelvor();
    ~TSysCfgKelvor();
    TSysCfgKelvor(const TSysCfgKelvor &) = delete;
    TSysCfgKelvor &operator=(const TSysCfgKelvor &) = delete;

    TSysCfgKelvorGeral *Geral() const { return FGeral.get(); }
    TSysCfgKelvorUsuario *Usuario() const { return FUsuario.get(); }

private:
    std::unique_ptr<TSysCfgKelvorGeral> FGeral;
    std::unique_ptr<TSysCfgKelvorUsuario> FUsuario;
};

// The process-wide pair, created empty on first use (the settings object
// first, then its loader, which works on the main thread's default
// database); the settings are filled when the loader's Load runs.
TSysCfgKelvor *GSysCfgKelvor();
class TSysCfgKelvorLoader;
TSysCfgKelvorLoader *GSysCfgKelvorLoader();
