#include "core/entity/T_ControleTBaseRegistro.h"

#include "core/types/Exceptions.h"
#include "core/util/TPF_Geral.h"

#include <memory>

T_ControleTBaseRegistro *GControleTBaseRegistro = nullptr;

namespace {

// Creates the process instance when the program loads and frees it when it
// ends; nothing of it is written anywhere.
struct TRegistroProcesso
{
    TRegistroProcesso() { GControleTBaseRegistro = new T_ControleTBaseRegistro(nullptr); }
    ~TRegistroProcesso()
    {
        delete GControleTBaseRegistro;
        GControleTBaseRegistro = nullptr;
    }
};

TRegistroProcesso GRegistroProcesso;

bool MesmoValor(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}

} // namespace

T_ControleTBaseRegistro::T_ControleTBaseRegistro(QObject *AOwner) : QObject(AOwner)
{
    if (GControleTBaseRegistro)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
}

T_ControleTBaseRegistro::~T_ControleTBaseRegistro() = default;

QString T_ControleTBaseRegistro::Chave(const QString &pClassName, const QVariant &pValue)
{
    return pClassName + u'|' + pValue.toString();
}

void T_ControleTBaseRegistro::AddRegistroTBase(const QString &pClassName, const QVariant &pValue)
{
    if (!TPF_Geral::IsMainThread())
        return;
    if (FListTbaseRegistros.contains(pClassName))
        throw TExceptionErroInterno(QStringLiteral("Registro em edição já registrado: ") + pClassName);
    FListTbaseRegistros.insert(pClassName, pValue);
}

bool T_ControleTBaseRegistro::RegistroTBaseLocalizado(const QString &pClassName, const QVariant &pValue) const
{
    if (!TPF_Geral::IsMainThread())
        return false;
    auto it = FListTbaseRegistros.constFind(pClassName);
    return it != FListTbaseRegistros.constEnd() && MesmoValor(it.value(), pValue);
}

void T_ControleTBaseRegistro::RemoveRegistroTBase(const QString &pClassName, const QVariant &pValue)
{
    if (!TPF_Geral::IsMainThread())
        return;
    auto it = FListTbaseRegistros.find(pClassName);
    if (it != FListTbaseRegistros.end() && MesmoValor(it.value(), pValue))
        FListTbaseRegistros.erase(it);
}
