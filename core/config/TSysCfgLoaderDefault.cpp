#include "core/config/TSysCfgLoaderDefault.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

namespace {

TField *campoDoDataSet(TDataSet *pDataSet, const QString &pCampo)
{
    if (!pDataSet)
        throw TExceptionErroInterno(QStringLiteral("Conjunto de dados de parâmetros não informado."));
    return pDataSet->FieldByName(pCampo);
}

} // namespace

TSysCfgLoaderDefault::TSysCfgLoaderDefault(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

TSysCfgLoaderDefault::~TSysCfgLoaderDefault() = default;

TField *TSysCfgLoaderDefault::Campo(const QString &)
{
    return nullptr;
}

void TSysCfgLoaderDefault::Erro(const std::exception &E)
{
    if (FOnError)
        FOnError(nullptr, E);
}

bool TSysCfgLoaderDefault::CampoAsBoolean(TDataSet *pDataSet, const QString &pCampo, bool pDefault)
{
    try {
        return campoDoDataSet(pDataSet, pCampo)->AsString() == QStringLiteral("S");
    } catch (const std::exception &e) {
        Erro(e);
        return pDefault;
    }
}

double TSysCfgLoaderDefault::CampoAsFloat(TDataSet *pDataSet, const QString &pCampo)
{
    try {
        TField *f = campoDoDataSet(pDataSet, pCampo);
        return f->IsNull() ? 0.0 : f->AsFloat();
    } catch (const std::exception &e) {
        Erro(e);
        return 0.0;
    }
}

int TSysCfgLoaderDefault::CampoAsInteger(TDataSet *pDataSet, const QString &pCampo)
{
    try {
        TField *f = campoDoDataSet(pDataSet, pCampo);
        return f->IsNull() ? 0 : f->AsInteger();
    } catch (const std::exception &e) {
        Erro(e);
        return 0;
    }
}

QString TSysCfgLoaderDefault::CampoAsString(TDataSet *pDataSet, const QString &pCampo, const QString &pDefault)
{
    try {
        TField *f = campoDoDataSet(pDataSet, pCampo);
        return f->IsNull() ? QString() : f->AsString();
    } catch (const std::exception &e) {
        Erro(e);
        return pDefault;
    }
}
