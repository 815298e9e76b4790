#pragma once
// The alert kinds the main block creates after the main window, as
// stand-ins until the alert service arrives: each registers its kind with the
// service on creation.

#include <QString>
#include <QStringList>

class TOtr_GlobalAlert
{
public:
    static bool isEnabled();
    static TOtr_GlobalAlert *getInstance();
    void Registrar(const QString &pTipo);
    // Starts the delivery of alerts once the main window is up (nothing yet).
    void Inicializa() {}
    QStringList Tipos() const;

private:
    QStringList FTipos;
};

class T_AlertConfig
{
public:
    virtual ~T_AlertConfig() = default;

protected:
    explicit T_AlertConfig(const QString &pTipo);
};

#define QS_DECLARE_ALERTA(Name)                                          \
    class Name : public T_AlertConfig                                    \
    {                                                                    \
    public:                                                              \
        Name() : T_AlertConfig(QStringLiteral(#Name)) {}                 \
    };

QS_DECLARE_ALERTA(TAlrt_Generico)
QS_DECLARE_ALERTA(TAlrt_KelvorCliente)
QS_DECLARE_ALERTA(TAlrt_NovoLayout)
QS_DECLARE_ALERTA(TAlrt_NfeContingenciaErro)
QS_DECLARE_ALERTA(TAlrt_Agenda)
QS_DECLARE_ALERTA(TAlrt_NotificacaoPendente)

// Creates one of each kind, in the order the main block needs.
void CriarAlertas();
