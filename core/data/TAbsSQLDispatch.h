#pragma once
// How the query classes run a statement: by the kind the server gives the
// prepared text, one call opens a cursor (SELECT, selectable procedures,
// EXECUTE BLOCK that declares RETURNS) or executes (DML, DDL, procedures
// without cursor, EXECUTE BLOCK without RETURNS).

#include <QString>

class TFbQuery;

class TAbsSQLDispatch
{
public:
    // Prepare when not prepared, then open or execute by command kind.
    static void AbrirOuExecutar(TFbQuery &query);
    // Prepare when not prepared, then execute.
    static void ExecutarPreparado(TFbQuery &query);
    // After a prepare: load the field definitions of a row-returning command.
    static void AtualizarFieldDefs(TFbQuery &query);
    // The text, left-trimmed and upper-cased, begins with "EXECUTE BLOCK" and
    // contains "RETURNS" anywhere.
    static bool IsExecuteBlockComRetorno(const QString &sql);
    // The command gives rows by its kind (or is an EXECUTE BLOCK with RETURNS).
    static bool RetornaLinhas(TFbQuery &query);
};
