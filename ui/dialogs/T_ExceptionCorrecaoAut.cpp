#include "ui/dialogs/T_ExceptionCorrecaoAut.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_SistemaMaquina.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TExtratorZip.h"
#include "ui/dialogs/T_Download.h"
#include "ui/dialogs/Tf_Progress.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>

#include <cstdlib>
#include <memory>

namespace {

struct TLinhaCorrecao
{
    TTpException Tipo;
    const char16_t *Fragmento;
};

constexpr TLinhaCorrecao kTabela[] = {
    {TTpException::TTpExcpt_Generator, u"violation of PRIMARY or UNIQUE KEY constraint"},
    {TTpException::TTpExcpt_ElementNotExpected, u"This element is not expected"},
    {TTpException::TTpExcpt_SchemaNotFound, u"Nenhum arquivo de Schema"},
    {TTpException::TTpExcpt_InvalidSchema, u"Schema inválido"},
    {TTpException::TTpExcpt_SchemaFileNotFound, u"Sefaz retornou seguinte erro:Arquivo"},
};

QString maiusculas(const QString &s)
{
    return QLocale().toUpper(s);
}

QString sha256Hex(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return {};
    return QString::fromLatin1(h.result().toHex());
}

void realinharGeradores(TAbsTransaction *pTransaction)
{
    const QString sql = QStringLiteral("EXECUTE PROCEDURE SP_SET_ALL_GENERATOR;");
    if (pTransaction) {
        pTransaction->AbsDataBase()->ExecuteSQL(pTransaction, sql);
        return;
    }
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    bd->ExecuteSQL(tr.get(), sql);
}

// Copies the files at the top of pOrigem into pDestino, a file that is in
// use in the destination left alone; pExceto (the archive) is not copied.
void copiarNivel(const QString &pOrigem, const QString &pDestino, const QString &pExceto = QString())
{
    QDir().mkpath(pDestino);
    const QFileInfoList arquivos = QDir(pOrigem).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &a : arquivos) {
        if (a.absoluteFilePath() == QFileInfo(pExceto).absoluteFilePath())
            continue;
        const QString alvo = QDir(pDestino).filePath(a.fileName());
        if (QFileInfo::exists(alvo)) {
            if (T_ExceptionCorrecaoAut::ArquivoEmUso(alvo) || !QFile::remove(alvo))
                continue;
        }
        QFile::copy(a.filePath(), alvo);
    }
}

void repararPacotesESchemas()
{
    Tf_Progress progresso;
    progresso.SetTitulo(QStringLiteral("Processo pode demorar alguns minutos"));
    progresso.SetButtonCancelar(false);
    progresso.Show();

    const QString programa = T_ExceptionCorrecaoAut::PastaPrograma()();
    const T_ExceptionCorrecaoAut::TPastas pastas = T_ExceptionCorrecaoAut::Pastas(programa);
    T_ExceptionCorrecaoAut::InstalarPacote(T_ExceptionCorrecaoAut::Pacote32(), pastas.Pasta32);
    if (QFileInfo(pastas.Pasta64).isDir())
        T_ExceptionCorrecaoAut::InstalarPacote(T_ExceptionCorrecaoAut::Pacote64(), pastas.Pasta64);

    const QString schemas = programa + QStringLiteral("/Schemas");
    if (QFileInfo(schemas).isDir())
        TPF_SistemaMaquina::CopiarArquivos(schemas, PathSistema() + QStringLiteral("Schemas/"));
}

} // namespace

bool T_ExceptionCorrecaoAut::verificaCorrecaoAut(const QString &pErro, TTpException &pTipoExcept)
{
    if (pErro.trimmed().isEmpty())
        return false;
    const QString erro = maiusculas(pErro);
    for (const TLinhaCorrecao &l : kTabela) {
        const QString fragmento = maiusculas(QString::fromUtf16(l.Fragmento));
        if (erro.contains(fragmento)) {
            pTipoExcept = l.Tipo;
            return true;
        }
    }
    return false;
}

void T_ExceptionCorrecaoAut::executeCorrecaoAuto(TTpException pTipoExcept, bool &pReiniciar,
                                                 TAbsTransaction *pTransaction)
{
    if (pTipoExcept == TTpException::TTpExcpt_Generator)
        realinharGeradores(pTransaction);
    else
        repararPacotesESchemas();
    pReiniciar = true;
}

void T_ExceptionCorrecaoAut::executarPeloDialogo(TTpException pTipoExcept)
{
    bool reiniciar = false;
    try {
        executeCorrecaoAuto(pTipoExcept, reiniciar, nullptr);
    } catch (const std::exception &e) {
        // The error dialog is still the one on screen: the application's
        // handler would only log this one, so the user is told here.
        TPF_Interface::ExceptionSave(nullptr, e);
        TPF_Mensagem::Aviso(QStringLiteral("Não foi possível executar a correção automática:\r") + ExceptionMessage(e));
        return;
    }
    if (!reiniciar) {
        TPF_Mensagem::Aviso(QStringLiteral("Auto correção executada!"));
        return;
    }
    if (TPF_Mensagem::Confirmacao(QStringLiteral("Auto correção executada!\rDeseja reiniciar o sistema?"), true))
        reiniciarSistema();
}

std::function<void()> &T_ExceptionCorrecaoAut::Reiniciador()
{
    static std::function<void()> f = [] {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("restarting")},
                                QCoreApplication::applicationDirPath());
        QCoreApplication::exit(0);
        std::exit(0);
    };
    return f;
}

std::function<QString()> &T_ExceptionCorrecaoAut::PastaPrograma()
{
    static std::function<QString()> f = [] { return QCoreApplication::applicationDirPath(); };
    return f;
}

void T_ExceptionCorrecaoAut::reiniciarSistema()
{
    Reiniciador()();
}

T_ExceptionCorrecaoAut::TPastas T_ExceptionCorrecaoAut::Pastas(const QString &pPastaPrograma)
{
    QString programa = pPastaPrograma;
    while (programa.size() > 1 && programa.endsWith(u'/'))
        programa.chop(1);
    if (programa.endsWith(QStringLiteral("/64")))
        return {programa.left(programa.size() - 2), programa};
    return {programa, programa + QStringLiteral("/64")};
}

QString T_ExceptionCorrecaoAut::ArquivoConfiguracao()
{
    return PathSistema() + QStringLiteral("CorrecaoAutomatica.ini");
}

QString T_ExceptionCorrecaoAut::Repositorio()
{
    const QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
    QString host = ini.value(QStringLiteral("Repositorio/Host")).toString().trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("http://"));
    while (host.endsWith(u'/'))
        host.chop(1);
    return host;
}

T_ExceptionCorrecaoAut::TPacote T_ExceptionCorrecaoAut::Pacote32()
{
    const QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
    return {QStringLiteral("/repositorio/01%20-%20DLLs%20Sistema/Atual/32/DLLx86.zip"),
            ini.value(QStringLiteral("Pacotes/DLLx86_SHA256")).toString().trimmed().toLower().toLatin1(), true};
}

T_ExceptionCorrecaoAut::TPacote T_ExceptionCorrecaoAut::Pacote64()
{
    const QSettings ini(ArquivoConfiguracao(), QSettings::IniFormat);
    return {QStringLiteral("/repositorio/01%20-%20DLLs%20Sistema/Atual/64/DLLx64.zip"),
            ini.value(QStringLiteral("Pacotes/DLLx64_SHA256")).toString().trimmed().toLower().toLatin1(), false};
}

bool T_ExceptionCorrecaoAut::ArquivoEmUso(const QString &pArquivo)
{
    const QString caminho = QFileInfo(pArquivo).canonicalFilePath();
    if (caminho.isEmpty())
        return false;
    // Loaded by this program (a mapped library).
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (mapas.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray alvo = QFile::encodeName(caminho);
        // Files of /proc report no size: read to the end.
        const QList<QByteArray> linhas = mapas.readAll().split('\n');
        for (const QByteArray &bruta : linhas) {
            const QByteArray linha = bruta.trimmed();
            if (linha.size() <= alvo.size())
                continue;
            if (linha.endsWith(alvo) && linha.at(linha.size() - alvo.size() - 1) == ' ')
                return true;
        }
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    f.close();
    const QString tmp = QFileInfo(caminho).path() + u'/' + QFileInfo(caminho).completeBaseName() + QStringLiteral(".tmp");
    if (QFileInfo::exists(tmp) || !QFile::rename(caminho, tmp))
        return true;
    if (!QFile::rename(tmp, caminho))
        return true;
    return false;
}

bool T_ExceptionCorrecaoAut::InstalarPacote(const TPacote &pPacote, const QString &pPastaDestino)
{
    const QString temp = pPastaDestino + QStringLiteral("/tempdll");
    QDir().mkpath(temp);
    const QString arquivo = temp + QStringLiteral("/SemRegistro.zip");
    const QString extracao = pPacote.ExtrairEmArquivos ? temp + QStringLiteral("/arquivos") : temp;
    struct Limpeza
    {
        QString Arquivo, Temp;
        ~Limpeza()
        {
            QFile::remove(Arquivo);
            QDir().rmdir(Temp);
        }
    } limpeza{arquivo, temp};

    const QString repositorio = Repositorio();
    if (repositorio.isEmpty() || pPacote.Sha256.isEmpty())
        return false;
    if (!T_Download::DownloadFile(repositorio + pPacote.Caminho, arquivo, true, QStringLiteral("Baixando Arquivo!"),
                                  false)
        || !QFileInfo::exists(arquivo))
        return false;
    if (sha256Hex(arquivo).toLatin1() != pPacote.Sha256)
        return false; // the archive goes with the clean-up, untouched

    if (!TExtratorZip::Extrair(arquivo, extracao, [](const QString &f) { return !ArquivoEmUso(f); }))
        return false;
    copiarNivel(extracao, pPastaDestino, arquivo);
    const QFileInfoList subpastas = QDir(extracao).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &sub : subpastas)
        copiarNivel(sub.filePath(), QDir(pPastaDestino).filePath(sub.fileName()));
    // The elevated installer that may come with the package is a Windows
    // program: never started here.
    return true;
}
