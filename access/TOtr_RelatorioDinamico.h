#pragma once
// What the permission modules need of the database-defined reports: whether
// SYS_RELATORIO exists and the permission module each report row defines.
// (The report engine itself comes with the reports.)

#include "core/types/Registros.h"

#include <QList>

class TAbsDataBase;

class TOtr_RelatorioDinamico
{
public:
    TOtr_RelatorioDinamico() = delete;

    // Whether SYS_RELATORIO exists on the thread's default database (a
    // metadata question, cached per database).
    static bool ExisteTabelaSysRelatorio();
    // The rows of RDB$RELATIONS named SYS_RELATORIO on pBase, asked anew.
    static int ContaTabelaSysRelatorio(TAbsDataBase *pBase);
    // One module per SYS_RELATORIO row, in table order, read in a read-only
    // transaction of pBase (the thread's default database when nullptr).
    static QList<TSysModulo> GetModulosRelatorioDinamico(TAbsDataBase *pBase = nullptr);
};
