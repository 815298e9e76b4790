#pragma once
// The alert service: short notices for the people who use the system,
// delivered between every running copy that shares the database.
//
// An alert is a row of ALERTA addressed to one registration (machine, user,
// program, company: ALRT_REGISTRO). AddEvento writes one row per
// registration subscribed to the kind and posts the kind's database event;
// every running copy listens for the kinds it subscribes to, its worker
// (TTrd_Alert) reads the new rows and hands them to the main thread, which
// shows each as a popup and as an entry of the alert centre. Clicking runs
// the kind's action (T_AlertConfig) or opens the alert window.
//
// One process-wide object on the main thread; AddEvento alone may run on any
// thread that has its own default database or passes its own transaction.

#include "core/data/TAbsTransaction.h"
#include "ui/mainwindow/alerts/TAlertTipo.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class IAlertJanelas;
class IAlertVisual;
class QTimer;
class T_AlertConfig;
class TAbsDataBase;

using TOnClickEvent = std::function<void(const QString &pMetaData)>;

// One alert now in the centre (and perhaps in a popup).
class TAlert
{
public:
    TAlert();
    ~TAlert();
    TAlertTipo FTipo = TAlertTipo::TAlrTp_Generico;
    TOnClickEvent FEvent;
    int ID = 0;
    QString FMetaData;
    QString FTitulo;
    QString FMensagem;
    QDateTime FData;
    int FEmpresa = 0;
    std::unique_ptr<IAlertVisual> FVisual;
};

// One line of the kind list of the settings form.
struct TAlertConfig
{
    TAlertTipo FTipo = TAlertTipo::TAlrTp_Generico;
    QString FCaption;
    TOnClickEvent FEvent;
};

// One unshown row as the worker hands it over.
struct TAlertaLinha
{
    int ID = 0;
    TAlertTipo Tipo = TAlertTipo::TAlrTp_Generico;
    QString Assunto;
    QString Mensagem;
    QString MetaData;
    QDateTime Data;
    int Empresa = 0;
};

class TOtr_GlobalAlert : public QObject
{
public:
    // The summary entry that stands for the alerts beyond the centre's 15.
    static constexpr int kIdResumo = -9999;
    static constexpr int kMaxEntradasCentral = 15;
    static constexpr int kMaxPopupsInicio = 10;
    static constexpr int kTamanhoMensagem = 500;

    ~TOtr_GlobalAlert() override;

    static TOtr_GlobalAlert *getInstance();
    static bool isEnabled();
    // Frees the instance and stops its worker (end of the program, tests).
    static void Finalizar();

    // Raises an alert. Empty pUsuarios: every user; empty pSistema: every
    // program; pEmpresa < 1: every company; no pTransaction: one of its own
    // on the calling thread's default database; pRegistroId < 1: every
    // registration. Rows and events are committed together: a failure
    // writes nothing and posts nothing (the caller's transaction is rolled
    // back at its level) and is raised.
    static void AddEvento(TAlertTipo pTipo, const QList<int> &pUsuarios, const QString &pAssunto,
                          const QString &pMensagem, const QString &pMetaData,
                          const QList<TTipoModuloSistemaTipo> &pSistema, int pEmpresa = 0,
                          TAbsTransaction *pTransaction = nullptr, int pRegistroId = 0);
    // The duplicate guard of a row: MD5 of message (cut to 500) - title - kind - metadata.
    static QString ChaveMD5(TAlertTipo pTipo, const QString &pAssunto, const QString &pMensagem,
                            const QString &pMetaData);

    // --- main thread
    void Inicializa();
    void AddAlertClass(TAlertTipo pTipo, T_AlertConfig *pClass);
    void RemoveAlertClass(T_AlertConfig *pClass);
    TOnClickEvent getEvent(TAlertTipo pTipo) const;
    void ShowAlert(int pId, TAlertTipo pAlert, const QString &pAssunto, const QString &pMensagem,
                   const QString &pMetaData, const QDateTime &pData, int pEmpresa, bool pExibePopUp);
    void OpenDialog(const TAlert &pAlert);
    void OpenCentral();
    void LoadCentral();
    void ClearAll();
    int GetFreePosition();
    // The counter label and the shape behind it on the main form (any
    // widgets: a QLabel and its badge); the service shows, hides and sizes them.
    void SetDisplay(QObject *pLabel, QObject *pShape);
    void Reconectar();

    // User actions on an alert, by its ID.
    void ClickAlerta(int pId);
    void FecharAlerta(int pId);
    void SilenciarTipo(int pId);

    void SetConfig(TAlertTipo pTipo, bool pAtivo);
    bool GetConfig(TAlertTipo pTipo);
    void SetConfigGeral(bool pAtivo);
    bool GetConfigGeral();
    bool SomAtivo() const { return FSomAtivo; }
    void SetSomAtivo(bool pValue);

    // The popup slots in use; a popup takes one and gives it back when hidden.
    QList<int> &ShowingList() { return FShowingList; }
    void LiberarPosicao(int pPosicao);

    // The worker's hand-over of one unshown row: shown with a popup, then
    // marked shown on this thread's connection.
    void ExibirDoWorker(const TAlertaLinha &pLinha);
    // The event handler: queues the event name for the worker.
    void EventoRecebido(const QString &pEvento);
    // The start's loads: the unshown alerts as popups (all then marked
    // shown), then the shown ones into the centre.
    void CarregarNaoExibidos();
    void CarregarCentral();
    // The 100-second clean-up of hidden entries and popups.
    void TimerDeleteTimer();

    // State for the windows, the main-window controller and tests.
    const std::map<int, std::unique_ptr<TAlert>> &AlertList() const { return FAlertList; }
    const QMap<int, TAlertConfig> &AlertListAll() const { return FAlertListAll; }
    IAlertJanelas *Janelas() const { return FJanelas.get(); }
    int AlertCount() const { return FAlertCount; }
    bool BarraModular() const { return FBarraModular; }
    int EmpresaID() const { return FEmpresaID; }
    int RegistroId() const { return FRegistroId; }
    int SistemaAtual() const { return FSistemaAtual; }
    bool Incluindo() const { return FIncluindo; }
    bool Iniciado() const { return FIniciado; }
    TAbsTransaction *Trans() const { return FTrans; }
    QTimer *TimerDelete() const { return FTimerDelete; }

    // What names this machine: the serial of the disk that holds the system,
    // or the machine's own identity when the disk does not tell it.
    static QString SerialMaquinaPadrao();
    // The name the service uses (tests set another).
    static std::function<QString()> SerialMaquina;

private:
    TOtr_GlobalAlert();

    void RegistrarMaquina();
    void RegistrarTopicos();
    void RegistrarEventos();
    void AtualizarContador();
    void CheckAlerts();
    TAbsTransaction *TransacaoAtual() const;
    void ExcluirAlerta(int pId);
    // Takes the alert out of the list, hides its popup (slot back) and entry.
    std::unique_ptr<TAlert> RetirarAlerta(int pId);
    void AposRetirar();
    bool TemPermissao(TAlertTipo pTipo);

    TAbsDataBase *FDB = nullptr;
    QPointer<TAbsTransaction> FTrans; // owned by the database
    bool FLoaded = false;
    QPointer<QObject> FLabel;
    QPointer<QObject> FShape;
    QList<int> FShowingList;
    QHash<int, T_AlertConfig *> FAlertListClass;
    std::map<int, std::unique_ptr<TAlert>> FAlertList;
    QMap<int, TAlertConfig> FAlertListAll;
    std::unique_ptr<IAlertJanelas> FJanelas;
    int FAlertCount = 0;
    bool FBarraModular = false;
    int FEmpresaID = -1;
    QTimer *FTimerDelete = nullptr;
    QString FMaquinaSerial;
    int FSistemaAtual = 0;
    int FRegistroId = 0;
    bool FSomAtivo = false;
    bool FIncluindo = false;
    bool FIniciado = false;
};
