#include "core/shell/TSysCfgKelvor.h"

#include "core/shell/TSysCfgKelvorLoader.h"

TSysCfgKelvor::TSysCfgKelvor()
    : FGeral(std::make_unique<TSysCfgKelvorGeral>())
    , FUsuario(std::make_unique<TSysCfgKelvorUsuario>())
{
}

TSysCfgKelvor::~TSysCfgKelvor() = default;

TSysCfgKelvor *GSysCfgKelvor()
{
    static TSysCfgKelvor *cfg = new TSysCfgKelvor; // lives to the process end
    return cfg;
}

TSysCfgKelvorLoader *GSysCfgKelvorLoader()
{
    GSysCfgKelvor();
    static TSysCfgKelvorLoader *loader = TBase::Criar<TSysCfgKelvorLoader>(nullptr, nullptr);
    return loader;
}
