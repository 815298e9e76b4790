#include "core/data/bench/BenchSupport.h"

#include <QCoreApplication>

BenchDatabase &BenchDatabase::Instance()
{
    static BenchDatabase instance;
    return instance;
}

BenchDatabase::BenchDatabase()
{
    BD = new TAbsDataBase(nullptr);
    BD->Conectar(Db.Conexao());
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "create table BENCH_INS (ID integer, NOME varchar(40), VALOR numeric(15,2), DATA timestamp, QTD integer)"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "create table BENCH_SEL (ID integer, NOME varchar(40), VALOR numeric(15,2), DATA timestamp, QTD integer)"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < 100000) do begin "
        "insert into BENCH_SEL values (:i, 'Nome do item ' || :i, :i * 1.25, "
        "dateadd(:i second to timestamp '2026-01-01 00:00:00'), mod(:i, 97)); i = i + 1; end end"));
}
