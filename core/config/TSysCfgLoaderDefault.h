#pragma once
// Base of the configuration loaders: a controller on the loader's database
// with an error event and four typed column readers. A reader never lets a
// missing or unreadable column stop a load: it tells OnError and answers its
// default, so an installation whose schema is older than the program still
// starts. A NULL is no failure: it reads false, 0 or empty.

#include "core/entity/TBase.h"

#include <QString>

#include <exception>
#include <functional>

class TDataSet;

using TExceptionEvent = std::function<void(QObject *Sender, const std::exception &E)>;

class TSysCfgLoaderDefault : public TBase
{
public:
    TSysCfgLoaderDefault(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TSysCfgLoaderDefault() override;

    TField *Campo(const QString &pFieldName) override;

    const TExceptionEvent &OnError() const { return FOnError; }
    void SetOnError(TExceptionEvent pOnError) { FOnError = std::move(pOnError); }

    // True exactly when the current row's text is "S"; pDefault only when the
    // column is missing or unreadable.
    bool CampoAsBoolean(TDataSet *pDataSet, const QString &pCampo, bool pDefault);
    double CampoAsFloat(TDataSet *pDataSet, const QString &pCampo);
    int CampoAsInteger(TDataSet *pDataSet, const QString &pCampo);
    QString CampoAsString(TDataSet *pDataSet, const QString &pCampo, const QString &pDefault = QString());

protected:
    void Erro(const std::exception &E);

private:
    TExceptionEvent FOnError;
};
