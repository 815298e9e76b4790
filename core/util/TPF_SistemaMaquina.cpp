#include "core/util/TPF_SistemaMaquina.h"

#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/util/THPI.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUrl>

#include <mutex>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::mutex gSistemaMaquinaMutex;
QString gSistemaPastaRegistro;
QString gSistemaComandoAbrir = QStringLiteral("xdg-open");

QString sistemaErroSistema()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString sistemaArquivoRegistro(TRegistroRaiz raiz)
{
    QString pasta = TPF_SistemaMaquina::PastaRegistro();
    return pasta + (raiz == TRegistroRaiz::HKEY_LOCAL_MACHINE ? QStringLiteral("/registro_maquina.ini")
                                                                : QStringLiteral("/registro_usuario.ini"));
}

// Registry key paths use backslashes; settings groups use slashes.
QString sistemaChaveRegistro(const QString &chave, const QString &valor)
{
    QString g = chave;
    g.replace(u'\\', u'/');
    while (g.endsWith(u'/'))
        g.chop(1);
    return g + u'/' + valor;
}

QByteArray sistemaMd5(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(&f);
    return h.result();
}

bool sistemaMesmaPasta(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && ca == cb)
        return true;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

void sistemaCopiar(const QString &origem, const QString &destino, const QString &destinoRaiz)
{
    if (!QDir().mkpath(destino))
        return;
    const QDir dir(origem);
    for (const QFileInfo &e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                QDir::Name)) {
        const QString alvo = destino + u'/' + e.fileName();
        if (e.isDir()) {
            // Copying a folder into one of its own subfolders must not copy
            // the copy again, endlessly.
            if (sistemaMesmaPasta(e.filePath(), destinoRaiz))
                continue;
            sistemaCopiar(e.filePath(), alvo, destinoRaiz);
            continue;
        }
        if (QFileInfo::exists(alvo)) {
            if (sistemaMd5(alvo) == sistemaMd5(e.filePath()))
                continue;
            QFile::remove(alvo);
        }
        QFile::copy(e.filePath(), alvo);  // a failed file is skipped
    }
}

// Escapes one argument of a desktop entry's Exec key.
QString sistemaExecDesktop(const QString &caminho)
{
    QString quoted;
    for (QChar c : caminho) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // Then the desktop-entry string escapes: backslash doubled, % doubled.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

} // namespace

// ---------------------------------------------------------------- machine

QString TPF_SistemaMaquina::GetWindowsDir()
{
    return QDir::rootPath();
}

QChar TPF_SistemaMaquina::GetWindowsDrive()
{
    const QString dir = GetWindowsDir();
    return dir.isEmpty() ? QChar(0) : dir.at(0);
}

QString TPF_SistemaMaquina::GetMeusDomentosDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool TPF_SistemaMaquina::IsWindowsVersionOlderThan10()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows
           && QOperatingSystemVersion::current() < QOperatingSystemVersion::Windows10;
}

QString TPF_SistemaMaquina::GetNroSerieFisicoHD(const QString &pDrive)
{
    try {
        return LerDadosHPI(pDrive).SerialNumber;
    } catch (...) {
        return {};
    }
}

QString TPF_SistemaMaquina::GetNroSerieLogicoHD(const QString &pDrive)
{
    try {
        QString hex = LerUUIDVolumeHPI(pDrive);
        hex.remove(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]")));
        if (hex.isEmpty())
            return QStringLiteral("00000000");
        return hex.left(8).rightJustified(8, u'0').toUpper();
    } catch (...) {
        return QStringLiteral("00000000");
    }
}

QString TPF_SistemaMaquina::GetNroSerieHD()
{
    try {
        return LerSerialPrimeiroDiscoHPI();
    } catch (...) {
        return {};
    }
}

std::unique_ptr<TSerialConfig> TPF_SistemaMaquina::GetSerialConfig(const QString &pPorta)
{
    QString nome = pPorta.trimmed();
    if (nome.endsWith(u':'))
        nome.chop(1);
    if (nome.isEmpty())
        return nullptr;
    const QString caminho = QDir::isAbsolutePath(nome) ? nome : QStringLiteral("/dev/") + nome;
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    termios t{};
    const bool ok = ::tcgetattr(fd, &t) == 0;
    ::close(fd);
    if (!ok)
        return nullptr;

    auto cfg = std::make_unique<TSerialConfig>();
    cfg->Port = nome;
    static const struct { speed_t s; int b; } velocidades[] = {
        {B50, 50}, {B75, 75}, {B110, 110}, {B134, 134}, {B150, 150}, {B200, 200}, {B300, 300},
        {B600, 600}, {B1200, 1200}, {B1800, 1800}, {B2400, 2400}, {B4800, 4800}, {B9600, 9600},
        {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
    };
    const speed_t s = ::cfgetospeed(&t);
    for (const auto &v : velocidades)
        if (v.s == s)
            cfg->BaudRate = v.b;
    switch (t.c_cflag & CSIZE) {
    case CS5: cfg->DataBits = 5; break;
    case CS6: cfg->DataBits = 6; break;
    case CS7: cfg->DataBits = 7; break;
    default: cfg->DataBits = 8; break;
    }
    if (!(t.c_cflag & PARENB))
        cfg->Parity = TSerialParity::TSrPrt_None;
#ifdef CMSPAR
    else if (t.c_cflag & CMSPAR)
        cfg->Parity = (t.c_cflag & PARODD) ? TSerialParity::TSrPrt_Mark : TSerialParity::TSrPrt_Space;
#endif
    else
        cfg->Parity = (t.c_cflag & PARODD) ? TSerialParity::TSrPrt_Odd : TSerialParity::TSrPrt_Even;
    cfg->StopBits = (t.c_cflag & CSTOPB) ? TSerialStopBits::TSrStpBt_Two : TSerialStopBits::TSrStpBt_One;
    cfg->HandShake = TSerialHandShake::TSrHdSk_XON_XOFF;
    cfg->HardFlow = false;
    cfg->SoftFlow = true;
    return cfg;
}

// ---------------------------------------------------------------- files

qint64 TPF_SistemaMaquina::GetFileSize(const QString &pFileName)
{
    const QFileInfo fi(pFileName);
    return fi.exists() && !fi.isDir() ? fi.size() : -1;
}

QString TPF_SistemaMaquina::getStrFromFile(const QString &pFilePath)
{
    QFile f(pFilePath);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dados = f.readAll();
    QString texto;
    if (auto enc = QStringConverter::encodingForData(dados)) {
        QStringDecoder dec(*enc, QStringConverter::Flag::ConvertInvalidToNull);
        texto = dec(dados);
        if (texto.startsWith(QChar(0xFEFF)))
            texto.remove(0, 1);
    } else {
        QStringDecoder dec("Windows-1252");
        texto = dec.isValid() ? QString(dec(dados)) : QString::fromLatin1(dados);
    }
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();  // a final line break ends the last line, it adds none
    QString out;
    for (const QString &l : linhas)
        out += l + QStringLiteral("\r\n");
    return out;
}

QStringList TPF_SistemaMaquina::ListarArquivos(const QString &pDir, bool pPathCompleto, const QString &psExtencao,
                                               int pFirstFile)
{
    QStringList lista;
    const QDir dir(pDir);
    const QStringList filtro{psExtencao.isEmpty() ? QStringLiteral("*") : psExtencao};
    QString base = pDir;
    if (!base.endsWith(u'/'))
        base += u'/';
    for (const QFileInfo &e : dir.entryInfoList(filtro, QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        lista << (pPathCompleto ? base + e.fileName() : e.fileName());
        if (pFirstFile >= 1 && lista.size() >= pFirstFile)
            break;
    }
    return lista;
}

void TPF_SistemaMaquina::ListarArquivos(const QString &psDir, QStringList &pslStrings, bool pbSubDiretorio,
                                        const QString &psExtencao, bool pbExibeDir)
{
    QString base = psDir;
    if (!base.endsWith(u'/'))
        base += u'/';
    const QStringList filtro{psExtencao.isEmpty() ? QStringLiteral("*") : psExtencao};
    for (const QFileInfo &e :
         QDir(base).entryInfoList(filtro, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (!e.isDir()) {
            pslStrings << (pbExibeDir ? base + e.fileName() : e.fileName());
        } else if (pbSubDiretorio && !e.isSymLink()) {
            if (pbExibeDir)
                pslStrings << base + e.fileName();
            ListarArquivos(base + e.fileName(), pslStrings, pbSubDiretorio, psExtencao, true);
        }
    }
}

QStringList TPF_SistemaMaquina::ListarDiretorios(const QString &pDir, bool pPathCompleto)
{
    QStringList lista;
    QString base = pDir;
    if (!base.endsWith(u'/'))
        base += u'/';
    for (const QFileInfo &e : QDir(pDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        lista << (pPathCompleto ? base + e.fileName() : e.fileName());
    return lista;
}

void TPF_SistemaMaquina::CopiarArquivos(const QString &psDir, const QString &psDirDestino)
{
    if (sistemaMesmaPasta(psDir, psDirDestino))
        return;
    const QString destino = QDir::cleanPath(QFileInfo(psDirDestino).absoluteFilePath());
    sistemaCopiar(QDir::cleanPath(QFileInfo(psDir).absoluteFilePath()), destino, destino);
}

void TPF_SistemaMaquina::ApagarDiretorio(const QString &pPasta)
{
    const QDir dir(pPasta);
    for (const QFileInfo &e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // A link to a folder is removed as a link: what it points to is not
        // part of this folder and must survive.
        if (e.isDir() && !e.isSymLink()) {
            ApagarDiretorio(e.filePath());
            continue;
        }
        if (::unlink(QFile::encodeName(e.filePath()).constData()) != 0)
            throw TExceptionErroInterno(
                QStringLiteral("Não foi possível apagar \"%1\": %2").arg(e.filePath(), sistemaErroSistema()));
    }
    if (QFileInfo::exists(pPasta) && ::rmdir(QFile::encodeName(pPasta).constData()) != 0)
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível apagar a pasta \"%1\": %2").arg(pPasta, sistemaErroSistema()));
}

QString TPF_SistemaMaquina::ExtrairStrXML(QIODevice *pXMLStream, const QString &pTag)
{
    if (!pXMLStream)
        return {};
    const qint64 posicao = pXMLStream->pos();
    if (!pXMLStream->isSequential())
        pXMLStream->seek(0);
    const QString conteudo = QString::fromUtf8(pXMLStream->readAll());
    if (!pXMLStream->isSequential())
        pXMLStream->seek(posicao);
    const qsizetype ini = conteudo.indexOf(u'<' + pTag + u'>');
    if (ini < 0)
        return {};
    const qsizetype fim = conteudo.indexOf(QStringLiteral("</") + pTag + u'>');
    const qsizetype inicioTexto = ini + pTag.size() + 2;
    if (fim < inicioTexto)
        return {};
    return conteudo.mid(inicioTexto, fim - inicioTexto);
}

// ---------------------------------------------------------------- processes

bool TPF_SistemaMaquina::ExecuteCMD(const QString &pFileName, const QString &pParameters, const QString &pDirectory,
                                    int, bool, bool)
{
    if (pFileName.trimmed().isEmpty())
        return false;
    const QStringList args = pParameters.trimmed().isEmpty() ? QStringList() : QProcess::splitCommand(pParameters);
    return QProcess::startDetached(pFileName, args, pDirectory);
}

bool TPF_SistemaMaquina::ExecuteExe64()
{
    const QString pastaExe = QCoreApplication::applicationDirPath();
    const bool maquina64 = QSysInfo::currentCpuArchitecture().contains(QStringLiteral("64"));
    if (pastaExe.endsWith(QStringLiteral("/64")) || !maquina64 || !QDir::current().exists(QStringLiteral("64")))
        return false;
    const QString pasta64 = pastaExe + QStringLiteral("/64");
    const QString ini = pastaExe + QStringLiteral("/Kelvor.ini");
    if (QFileInfo::exists(ini) && QDir(pasta64).exists()) {
        QFile::remove(pasta64 + QStringLiteral("/Kelvor.ini"));
        QFile::copy(ini, pasta64 + QStringLiteral("/Kelvor.ini"));
    }
    const QString exe64 = pasta64 + u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!QFileInfo(exe64).isExecutable())
        return false;
    if (!ExecuteCMD(exe64, QString(), pasta64, 5, true))
        return false;
    QCoreApplication::exit(0);
    return true;
}

bool TPF_SistemaMaquina::ProcessStart(TProcessInformation &pProcessInformation, TWindowState,
                                      const QString &pLinhaComando)
{
    const QStringList partes = QProcess::splitCommand(pLinhaComando);
    if (partes.isEmpty())
        return false;
    qint64 pid = 0;
    if (!QProcess::startDetached(partes.first(), partes.mid(1), QString(), &pid))
        return false;
    pProcessInformation.ProcessId = pid;
    return true;
}

bool TPF_SistemaMaquina::ProcessStop(TProcessInformation &pProcessInformation)
{
    if (pProcessInformation.ProcessId <= 0)
        return false;
    return ::kill(pid_t(pProcessInformation.ProcessId), SIGKILL) == 0;
}

void TPF_SistemaMaquina::LinkTo(const QString &pAddress)
{
    // Only the scheme and host are case-insensitive: the path of an address
    // (or a file name) keeps its case, or it would point elsewhere.
    QUrl url = QUrl::fromUserInput(pAddress.trimmed());
    url.setScheme(url.scheme().toLower());
    url.setHost(url.host().toLower());
    QString programa;
    {
        std::lock_guard lock(gSistemaMaquinaMutex);
        programa = gSistemaComandoAbrir;
    }
    QProcess::startDetached(programa, {url.toString()});
}

// ---------------------------------------------------------------- settings

void TPF_SistemaMaquina::SetPastaRegistro(const QString &pPasta)
{
    std::lock_guard lock(gSistemaMaquinaMutex);
    gSistemaPastaRegistro = pPasta;
}

QString TPF_SistemaMaquina::PastaRegistro()
{
    {
        std::lock_guard lock(gSistemaMaquinaMutex);
        if (!gSistemaPastaRegistro.isEmpty())
            return gSistemaPastaRegistro;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kelvor");
}

void TPF_SistemaMaquina::SetComandoAbrirEndereco(const QString &pPrograma)
{
    std::lock_guard lock(gSistemaMaquinaMutex);
    gSistemaComandoAbrir = pPrograma;
}

void TPF_SistemaMaquina::RegistroChaveSet(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor,
                                          const QString &pEndereco)
{
    const QString arquivo = sistemaArquivoRegistro(pRaiz);
    QDir().mkpath(QFileInfo(arquivo).path());
    QSettings s(arquivo, QSettings::IniFormat);
    s.setValue(sistemaChaveRegistro(pChave, pValor), QString(u'"' + pEndereco + u'"'));
    s.sync();
    if (s.status() != QSettings::NoError)
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar \"%1\" em \"%2\".").arg(pValor, arquivo));
}

void TPF_SistemaMaquina::RegistroChaveDel(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor)
{
    const QString arquivo = sistemaArquivoRegistro(pRaiz);
    if (!QFileInfo::exists(arquivo))
        return;
    QSettings s(arquivo, QSettings::IniFormat);
    s.remove(sistemaChaveRegistro(pChave, pValor));
    s.sync();
}

bool TPF_SistemaMaquina::RegistroValorExiste(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor)
{
    const QString arquivo = sistemaArquivoRegistro(pRaiz);
    if (!QFileInfo::exists(arquivo))
        return false;
    QSettings s(arquivo, QSettings::IniFormat);
    return s.contains(sistemaChaveRegistro(pChave, pValor));
}

QString TPF_SistemaMaquina::RegistroValor(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor)
{
    const QString arquivo = sistemaArquivoRegistro(pRaiz);
    if (!QFileInfo::exists(arquivo))
        return {};
    QSettings s(arquivo, QSettings::IniFormat);
    return s.value(sistemaChaveRegistro(pChave, pValor)).toString();
}

QString TPF_SistemaMaquina::ArquivoInicializacaoAutomatica(const QString &pExeFileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/Kelvor")
           + QFileInfo(pExeFileName).fileName() + QStringLiteral(".desktop");
}

void TPF_SistemaMaquina::ApplicativoInicializarAutomaticamente(const QString &pExeFileName)
{
    const QFileInfo exe(pExeFileName);
    if (pExeFileName.trimmed().isEmpty() || !exe.exists())
        throw TExceptionValidacao(QStringLiteral("Executavel não encontrado!"));
    const QString arquivo = ArquivoInicializacaoAutomatica(pExeFileName);
    const QString nome = QStringLiteral("Kelvor") + exe.fileName();
    QString conteudo = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nPath=%3\n"
                                      "X-GNOME-Autostart-enabled=true\n")
                           .arg(nome, sistemaExecDesktop(exe.absoluteFilePath()), exe.absolutePath());
    QDir().mkpath(QFileInfo(arquivo).path());
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo.toUtf8()) < 0 || !f.commit())
        throw TExceptionErroInterno(QStringLiteral("Falha ao gerar chave no registro") + f.errorString());
}

void TPF_SistemaMaquina::ConfiguracaoDeCertificadoNotaFiscal(int)
{
}
