#pragma once
// The description of one table that a record controller fills from the
// table metadata cache and that its row-status dataset and the statement
// generator use.

#include "core/types/ArrayTypes.h"
#include "core/types/TipoComum.h"
#include "platform/dataset/TFieldType.h"

#include <QList>
#include <QString>

class TAbsDataBase;
class TAbsTransaction;

struct TAbsNumeric
{
    QString FieldName;
    QString FieldType;
    int CasasDecimais = 0;
};

struct TAbsLookupsResult
{
    QString LookupField;  // column read from the lookup table
    QString FieldResult;  // column of this dataset that receives it
    TFieldType FieldResultType = TFieldType::ftString;
    int FieldResultSize = 0;
    bool FieldResultRequired = false;
    TTipoLookup LookupType = TTipoLookup::TpLk_Generico;
};

struct TAbsLookups
{
    QString LookupTable;
    QString LookupKey;
    QString FieldKey;
    QString LookupCondicao;
    QList<TAbsLookupsResult> LookupsResult;
};

struct TAbsDefTabela
{
    QString TableName;
    QString Generator;
    QString GeneratorField;
    TDynamicStringArray PrimaryKeys;
    TDynamicStringArray Fields;          // writable columns
    TDynamicStringArray FieldsCaculado;  // computed columns
    bool PrimaryKeyIs64 = false;
    TDynamicStringArray ForeignKeys;
    TDynamicStringArray DomainSimNao;
    QList<TAbsNumeric> FieldNumeric;
    QList<TAbsLookups> FieldLookups;
    TAbsDataBase *DataBase = nullptr;
    TAbsTransaction *Transaction = nullptr;
    QString SQL_Select;
    QString SQL_Insert;
    QString SQL_Update;
    QString SQL_Delete;
    QString FieldKeyMaster;  // key column of the master row (detail tables)
    QString FieldKeyDetail;  // column of this table that refers to the master
};
