#include "ui/TPF_Interface.h"

#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TPF_Versao.h"
#include "core/util/TPF_Sistema.h"
#include "core/util/TPF_String.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>
#include <QMutex>
#include <QWidget>

#include <atomic>

namespace {

std::atomic<bool> gMostrandoExcecao{false};
std::atomic<int> gExcecoesEnviadas{0};
QMutex gFontesMutex;
QList<int> gFontesInstaladas;

void exibirPadrao(QWidget *parent, const QString &titulo, const QString &mensagem, bool erro)
{
    if (erro)
        QMessageBox::critical(parent, titulo, mensagem);
    else
        QMessageBox::warning(parent, titulo, mensagem);
}

} // namespace

std::function<void(QWidget *, const QString &, const QString &, bool)> TPF_Interface::ExibirMensagem = exibirPadrao;

TCoresSistema &TPF_Interface::CoresSistema()
{
    static TCoresSistema cores;
    return cores;
}

void TPF_Interface::ExceptionShow(QObject *Sender, const std::exception &E)
{
    if (gMostrandoExcecao.exchange(true))
        return;
    struct Reset
    {
        ~Reset() { gMostrandoExcecao.store(false); }
    } reset;

    SendException(E, ExceptionClassName(E));
    QWidget *owner = qobject_cast<QWidget *>(Sender);
    if (!owner)
        owner = QApplication::activeWindow();
    const bool userMessage = IsUserMessageException(E);
    if (!IsValidationException(E))
        ExceptionSave(owner, E);
    if (ExibirMensagem)
        ExibirMensagem(owner, userMessage ? QStringLiteral("Aviso") : QStringLiteral("Erro"), ExceptionMessage(E),
                       !userMessage);
}

void TPF_Interface::ExceptionSave(QWidget *pOwner, const std::exception &E)
{
    const QString caption = pOwner && !pOwner->window()->windowTitle().isEmpty()
                                ? pOwner->window()->windowTitle()
                                : QStringLiteral("Janela Indisponível");
    const QString entry = caption + QStringLiteral("\r\n")
                          + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                          + QStringLiteral("\r\n") + TPF_Sistema::GetIP() + QStringLiteral("\r\n")
                          + ExceptionClassName(E) + QStringLiteral("\r\n") + ExceptionMessage(E)
                          + QStringLiteral("\r\n") + QString(60, u'-');
    try {
        TPF_String::SaveToFile(ArquivoLogExcecao(), entry);
    } catch (...) {
        // The log is a help, never a reason for a second failure.
    }
}

bool TPF_Interface::SendException(const std::exception &E, const QString &pClassName)
{
    Q_UNUSED(pClassName);
    if (IsUserMessageException(E))
        return false;
    if (TPF_Versao::GetCurrentVersion().MajorVersion == 2099)
        return false;
    // Until the error-report service arrives the report goes nowhere else.
    ++gExcecoesEnviadas;
    return true;
}

int TPF_Interface::ExcecoesEnviadas()
{
    return gExcecoesEnviadas.load();
}

QStringList TPF_Interface::FontesIcones()
{
    return {QStringLiteral("Font Awesome 5 Brands-Regular-400.otf"), QStringLiteral("Font Awesome 5 Pro-Light-300.otf"),
            QStringLiteral("Font Awesome 5 Pro-Regular-400.otf"), QStringLiteral("Font Awesome 5 Pro-Solid-900.otf")};
}

void TPF_Interface::InstalarFontes()
{
    QMutexLocker lock(&gFontesMutex);
    QDir().mkpath(PathSistema());
    for (const QString &font : FontesIcones()) {
        const QString target = PathSistema() + font;
        const QString beside = QCoreApplication::applicationDirPath() + u'/' + font;
        if (!QFile::exists(target) && QFile::exists(beside))
            QFile::copy(beside, target);
        if (QFile::exists(target)) {
            const int id = QFontDatabase::addApplicationFont(target);
            if (id >= 0)
                gFontesInstaladas << id;
        }
    }
}

void TPF_Interface::RemoverFontes()
{
    QMutexLocker lock(&gFontesMutex);
    for (int id : std::as_const(gFontesInstaladas))
        QFontDatabase::removeApplicationFont(id);
    gFontesInstaladas.clear();
}
