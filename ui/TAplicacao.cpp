#include "ui/TAplicacao.h"

#include "ui/TPF_Interface.h"

#include <exception>

namespace {
QString &tituloAplicacao()
{
    static QString title;
    return title;
}
} // namespace

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject *receiver, QEvent *event)
{
    return ProtegerEvento(receiver, [&] { return QApplication::notify(receiver, event); });
}

bool TAplicacao::ProtegerEvento(QObject *receiver, const std::function<bool()> &entregar)
{
    try {
        return entregar();
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(receiver, e);
    } catch (...) {
        TPF_Interface::ExceptionShow(receiver, std::runtime_error("Erro desconhecido"));
    }
    return false;
}

QString TAplicacao::Title()
{
    return tituloAplicacao();
}

void TAplicacao::SetTitle(const QString &pTitle)
{
    tituloAplicacao() = pTitle;
}
