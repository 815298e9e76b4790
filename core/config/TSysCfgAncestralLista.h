#pragma once
// Base of every keyed settings section (per company, order type, price
// derivation or user). The holder sets the key before asking for a load;
// the handler receives the section and that key. Loaded is set only after
// the handler returned, so a failing handler runs again on the next read.

#include <functional>

class TSysCfgAncestralLista;

using TLoadProcedureLista = std::function<void(TSysCfgAncestralLista *pClass, int pIndex)>;

class TSysCfgAncestralLista
{
public:
    TSysCfgAncestralLista();
    virtual ~TSysCfgAncestralLista();
    TSysCfgAncestralLista(const TSysCfgAncestralLista &) = delete;
    TSysCfgAncestralLista &operator=(const TSysCfgAncestralLista &) = delete;

    // Runs onLoad(this, Identificador()) once when a handler is assigned.
    void CarregarSecao();
    bool Loaded() const { return FLoaded; }
    void MarcarCarregado() { FLoaded = true; }

    // The key handed to the handler: company, order-type, derivation or user id.
    int Identificador() const { return FIdentificador; }
    void SetIdentificador(int pValue) { FIdentificador = pValue; }

    TLoadProcedureLista onLoad;

protected:
    int FIdentificador = 0;

private:
    bool FLoaded = false;
};
