#pragma once
// Facts about the machine and the few operations on it that the system needs:
// disk and volume identity, folders, file listing, copying and deletion,
// starting and stopping processes, the per-user settings that stand where the
// desktop registry stood, and starting with the user's session.
//
// Drives are paths here: "/" is the system volume, and a "drive" argument is
// any path on the volume asked about. Processes get their arguments as a list
// and never go through a shell.

#include <QChar>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class TSerialConfig;

// The registry roots the callers name; both live in per-user settings files.
enum class TRegistroRaiz
{
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
};

enum class TWindowState
{
    wsNormal,
    wsMinimized,
    wsMaximized,
};

// A started process, kept by the caller to stop it later.
struct TProcessInformation
{
    qint64 ProcessId = 0;
};

class TPF_SistemaMaquina
{
public:
    TPF_SistemaMaquina() = delete;

    // --- machine facts
    static QString GetWindowsDir();          // the system's root folder
    static QChar GetWindowsDrive();          // first character of GetWindowsDir; '\0' on failure
    static QString GetMeusDomentosDir();
    static bool IsWindowsVersionOlderThan10();
    // Serial number of the physical disk that holds the volume; empty on failure.
    static QString GetNroSerieFisicoHD(const QString &pDrive);
    // Eight upper-case hexadecimal digits identifying the volume (from its
    // file-system UUID); "00000000" when the volume cannot be read.
    static QString GetNroSerieLogicoHD(const QString &pDrive);
    static QString GetNroSerieHD();
    // The port's current settings, or nullptr when it cannot be opened.
    static std::unique_ptr<TSerialConfig> GetSerialConfig(const QString &pPorta);

    // --- folders and files
    static qint64 GetFileSize(const QString &pFileName);   // -1 when missing
    // The whole file (encoding from its byte-order mark, else Windows-1252),
    // every line followed by CR LF; empty when the file does not exist.
    static QString getStrFromFile(const QString &pFilePath);
    // Files of pDir matching the mask, by name or full path; pFirstFile >= 1
    // stops after that many.
    static QStringList ListarArquivos(const QString &pDir, bool pPathCompleto, const QString &psExtencao,
                                      int pFirstFile = 0);
    static void ListarArquivos(const QString &psDir, QStringList &pslStrings, bool pbSubDiretorio,
                               const QString &psExtencao, bool pbExibeDir);
    static QStringList ListarDiretorios(const QString &pDir, bool pPathCompleto);
    // Recursive copy; files whose MD5 already matches are not copied again.
    static void CopiarArquivos(const QString &psDir, const QString &psDirDestino);
    // Deletes the folder and everything in it; raises at the first failure.
    static void ApagarDiretorio(const QString &pPasta);
    static QString ExtrairStrXML(QIODevice *pXMLStream, const QString &pTag);

    // --- processes and desktop
    // Starts pFileName with pParameters (split like a command line, no
    // shell) in pDirectory; does not wait. pShowCmd, pBreakAway and
    // pForceNoWindow have no meaning here and are accepted for the callers.
    static bool ExecuteCMD(const QString &pFileName, const QString &pParameters, const QString &pDirectory,
                           int pShowCmd = 1, bool pBreakAway = false, bool pForceNoWindow = false);
    static bool ExecuteExe64();
    static bool ProcessStart(TProcessInformation &pProcessInformation, TWindowState pWindowState,
                             const QString &pLinhaComando);
    static bool ProcessStop(TProcessInformation &pProcessInformation);
    static void LinkTo(const QString &pAddress);

    // --- per-user settings in place of the registry
    static void RegistroChaveSet(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor,
                                 const QString &pEndereco);
    static void RegistroChaveDel(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor);
    static bool RegistroValorExiste(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor);
    static QString RegistroValor(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor);
    // Starts the program with the user's desktop session (an XDG autostart
    // entry named "Kelvor" + the executable's file name).
    static void ApplicativoInicializarAutomaticamente(const QString &pExeFileName);
    static QString ArquivoInicializacaoAutomatica(const QString &pExeFileName);

    // Nothing to do here: the system's trust store and TLS settings are never
    // weakened, and every web client already requires TLS 1.2 or newer.
    static void ConfiguracaoDeCertificadoNotaFiscal(int pVersao);

    // Settings files of the registry stand-in live in this folder (default:
    // the user's configuration folder); the desktop opener defaults to
    // "xdg-open". Both can be changed by installations and tests.
    static void SetPastaRegistro(const QString &pPasta);
    static QString PastaRegistro();
    static void SetComandoAbrirEndereco(const QString &pPrograma);
};
