#pragma once
// Direct reads of the settings sections: unlike the loader's typed readers
// these raise when the column is missing, so a section whose own table lacks
// a column stays unloaded and is tried again on its next read. A NULL reads
// as 0, 0.0 or the empty text.

#include <QString>
#include <QVariant>

class TDataSet;
class TField;

class TSysCfgLeitura
{
public:
    static TField *Campo(TDataSet *pDataSet, const QString &pCampo);
    static bool Nulo(TDataSet *pDataSet, const QString &pCampo);
    static int Inteiro(TDataSet *pDataSet, const QString &pCampo);
    static double Real(TDataSet *pDataSet, const QString &pCampo);
    static QString Texto(TDataSet *pDataSet, const QString &pCampo);
    // The value as it is: NULL stays a null QVariant.
    static QVariant Valor(TDataSet *pDataSet, const QString &pCampo);

    // Statement lines joined by the carriage return every loader text uses.
    static QString Juntar(const QStringList &pLinhas);
};
