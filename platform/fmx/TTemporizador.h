#pragma once
// A restartable one-shot timer behind an interface, so that the touch
// controls' debounces, prefetches and time-outs can be driven by a test
// without waiting: a test installs a factory whose timers fire on demand.

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

class TTemporizador
{
public:
    virtual ~TTemporizador() = default;

    // (Re)starts the countdown of pIntervalo milliseconds.
    virtual void Iniciar(int pIntervalo) = 0;
    virtual void Parar() = 0;
    virtual bool Ativo() const = 0;
    // The interval of the last start (0 before the first).
    virtual int Intervalo() const = 0;

    // Called once when the countdown ends.
    std::function<void()> AoDisparar;

    using TFabrica = std::function<std::unique_ptr<TTemporizador>(QObject *pDono)>;
    // A timer of the installed factory, else one over QTimer owned by pDono.
    static std::unique_ptr<TTemporizador> Criar(QObject *pDono);
    // Installs the factory (empty: the QTimer one again).
    static void SetFabrica(TFabrica pFabrica);
};
