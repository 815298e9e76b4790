#include "core/config/TSysCfgLeitura.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

#include <QStringList>

TField *TSysCfgLeitura::Campo(TDataSet *pDataSet, const QString &pCampo)
{
    if (!pDataSet)
        throw TExceptionErroInterno(QStringLiteral("Conjunto de dados de parâmetros não informado."));
    return pDataSet->FieldByName(pCampo);
}

bool TSysCfgLeitura::Nulo(TDataSet *pDataSet, const QString &pCampo)
{
    return Campo(pDataSet, pCampo)->IsNull();
}

int TSysCfgLeitura::Inteiro(TDataSet *pDataSet, const QString &pCampo)
{
    TField *f = Campo(pDataSet, pCampo);
    return f->IsNull() ? 0 : f->AsInteger();
}

double TSysCfgLeitura::Real(TDataSet *pDataSet, const QString &pCampo)
{
    TField *f = Campo(pDataSet, pCampo);
    return f->IsNull() ? 0.0 : f->AsFloat();
}

QString TSysCfgLeitura::Texto(TDataSet *pDataSet, const QString &pCampo)
{
    TField *f = Campo(pDataSet, pCampo);
    return f->IsNull() ? QString() : f->AsString();
}

QVariant TSysCfgLeitura::Valor(TDataSet *pDataSet, const QString &pCampo)
{
    TField *f = Campo(pDataSet, pCampo);
    return f->IsNull() ? QVariant() : f->Value();
}

QString TSysCfgLeitura::Juntar(const QStringList &pLinhas)
{
    return pLinhas.join(QLatin1Char('\r'));
}
