#include "platform/fmx/TTemporizador.h"

#include <QPointer>
#include <QTimer>

namespace {

class TTemporizadorQt final : public TTemporizador
{
public:
    explicit TTemporizadorQt(QObject *pDono) : FTimer(new QTimer(pDono))
    {
        FTimer->setSingleShot(true);
        QObject::connect(FTimer, &QTimer::timeout, FTimer, [this] {
            if (AoDisparar)
                AoDisparar();
        });
    }
    ~TTemporizadorQt() override { delete FTimer.data(); }

    void Iniciar(int pIntervalo) override
    {
        FIntervalo = pIntervalo;
        if (FTimer)
            FTimer->start(pIntervalo);
    }
    void Parar() override
    {
        if (FTimer)
            FTimer->stop();
    }
    bool Ativo() const override { return FTimer && FTimer->isActive(); }
    int Intervalo() const override { return FIntervalo; }

private:
    QPointer<QTimer> FTimer;
    int FIntervalo = 0;
};

TTemporizador::TFabrica &fabrica()
{
    static TTemporizador::TFabrica f;
    return f;
}

} // namespace

std::unique_ptr<TTemporizador> TTemporizador::Criar(QObject *pDono)
{
    if (fabrica())
        return fabrica()(pDono);
    return std::make_unique<TTemporizadorQt>(pDono);
}

void TTemporizador::SetFabrica(TFabrica pFabrica)
{
    fabrica() = std::move(pFabrica);
}
