#pragma once
// The terminal file of this machine: which row of TERMINAL it is, and the
// settings other areas keep per machine (printers, kitchen, PIX, fiscal
// devices). Its path is TDadosGerais::PathTerminalIni, chosen per company by
// the configuration load. Every call opens and closes the file, so another
// program of the product family may read it between calls.

#include <QString>

class TAbsDataBase;

class T_TerminalCfgIni
{
public:
    T_TerminalCfgIni() = delete;

    // Creates the folders of the product and of the terminal file when
    // missing, then writes [TERMINAL] TERMINAL_ID. Raises
    // TExceptionValidacao when the file cannot be written.
    static void CriaTerminalIni(int pCodTerminal);
    // This machine's TERMINAL.ID, or 0. An older file that holds only the
    // terminal's code (TERMINAL) is converted to TERMINAL_ID on first read.
    // pDb: where TERMINAL is looked up (default: the thread's default base).
    static int GetIniCodigo(TAbsDataBase *pDb = nullptr);
    // The file exists and, with pCheckID, names an existing TERMINAL row.
    static bool VerificaExistenciaArquivo(bool pCheckID, TAbsDataBase *pDb = nullptr);

    static int GetIniInt(const QString &Section, const QString &Ident, int Valor);
    static void SetIniInt(const QString &Section, const QString &Ident, int Valor);
    static void SetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
};
