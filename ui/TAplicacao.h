#pragma once
// The application object: routes every exception that escapes an event
// handler to the application's exception handler, so the loop goes on, and
// keeps the application title.

#include <QApplication>
#include <QString>

#include <functional>

class TAplicacao : public QApplication
{
public:
    TAplicacao(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    // Delivers an event; an exception that escapes goes to the exception
    // handler and the delivery counts as not handled.
    static bool ProtegerEvento(QObject *receiver, const std::function<bool()> &entregar);

    static QString Title();
    static void SetTitle(const QString &pTitle);
};
