#pragma once
// Known failures with a repair the user can start from the error dialog:
// key collisions after the key generators fell behind the stored keys
// (realigned by the database), and fiscal XML validation failures caused by
// missing or outdated libraries and schema files (the library package is
// downloaded, checked against its configured SHA-256 digest, extracted and
// copied; the schema files are copied to the product folder).
//
// Nothing from a downloaded archive is extracted, copied or started unless
// the package's digest is configured and matches; an archive that fails the
// check is deleted. The repository host and the digests are settings of the
// installation without defaults ("CorrecaoAutomatica.ini" in the product
// folder): unset, the download fails and the package steps are skipped.

#include <QByteArray>
#include <QString>

#include <functional>

class TAbsTransaction;

enum class TTpException : int
{
    TTpExcpt_Generator = 0,
    TTpExcpt_ElementNotExpected = 1,
    TTpExcpt_SchemaNotFound = 2,
    TTpExcpt_InvalidSchema = 3,
    TTpExcpt_SchemaFileNotFound = 4,
};

class T_ExceptionCorrecaoAut
{
public:
    T_ExceptionCorrecaoAut() = delete;

    // True when the text shows a known failure (both texts compared in the
    // locale's upper case, the first row of the table wins).
    static bool verificaCorrecaoAut(const QString &pErro, TTpException &pTipoExcept);
    // Runs the repair of the kind; asks for a restart for every kind.
    static void executeCorrecaoAuto(TTpException pTipoExcept, bool &pReiniciar, TAbsTransaction *pTransaction);
    // Starts the program again in its folder with the argument "restarting"
    // and ends this process with exit code 0.
    static void reiniciarSistema();

    // The error dialogs' "Correção Automática" button: runs the repair
    // without a transaction, then offers the restart. A repair that fails
    // is shown as a notice and logged.
    static void executarPeloDialogo(TTpException pTipoExcept);

    // --- replaceable parts (tests)
    // The restart itself.
    static std::function<void()> &Reiniciador();
    // The folder of the running executable, without a trailing separator.
    static std::function<QString()> &PastaPrograma();

    struct TPastas
    {
        QString Pasta32;
        QString Pasta64;
    };
    // The package folders for a program folder: a folder named "64" is the
    // 64-bit one and its parent the 32-bit one; otherwise the program folder
    // is the 32-bit one and its "64" subfolder the 64-bit one.
    static TPastas Pastas(const QString &pPastaPrograma);

    struct TPacote
    {
        QString Caminho;        // path on the repository
        QByteArray Sha256;      // expected digest, hexadecimal; empty: not configured
        bool ExtrairEmArquivos; // extraction into "tempdll/arquivos"
    };
    static TPacote Pacote32();
    static TPacote Pacote64();
    // "http://<host>" from the settings; empty when not configured.
    static QString Repositorio();
    static QString ArquivoConfiguracao();

    // Installs one package into a target folder (download, digest check,
    // extraction, copy, clean-up). False when nothing was installed.
    static bool InstalarPacote(const TPacote &pPacote, const QString &pPastaDestino);
    // A file is in use when this program has it loaded, or it cannot be
    // opened for reading, or it cannot be moved to ".tmp" and back.
    static bool ArquivoEmUso(const QString &pArquivo);
};
