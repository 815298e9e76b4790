#pragma once
// The alert tests' fixture: a fresh embedded database that is the main
// thread's default database, a logged user, a main form with the top bar
// that shows alerts, and the dialogs, browser and file openers answered here.

#include "core/data/TAbsDataBase.h"
#include "ui/TDialogosMensagem.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"
#include "tests/support/DatabaseTest.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class TAlertJanelasQt;

class AlertaTest : public DatabaseTest
{
protected:
    static constexpr int kUsuario = 5;
    static constexpr int kSistema = 2801;
    static constexpr int kGenerico = int(TAlertTipo::TAlrTp_Generico);
    static constexpr int kKelvor = int(TAlertTipo::TAlrTp_KelvorCliente);

    void SetUp() override;
    void TearDown() override;

    // A registration of pUsuario on pMaquina subscribed (status 0, not
    // silenced) to pTipos; returns its ID.
    int Registro(const QString &pMaquina, int pUsuario, int pSistema, const QVariant &pEmpresa,
                 const QList<int> &pTipos, int pStatus = 0);
    void Topico(int pRegistro, int pTipo, const QString &pSilenciado, int pStatus);
    // An ALERTA row written directly (pDias: age in days).
    int Alerta(int pRegistro, int pTipo, const QString &pExibido, int pDias = 0, const QString &pAssunto = QStringLiteral("T"),
               const QString &pMensagem = QStringLiteral("M"), const QString &pMetaData = QString());
    QVariant Valor(const QString &pSql, const QVariantList &pParametros = {});
    int Contar(const QString &pCondicao, const QVariantList &pParametros = {});
    // Starts the service for this machine's registration of kUsuario.
    TOtr_GlobalAlert *Iniciar();
    TAlertJanelasQt *Janelas() const;
    // Processes events until pCondicao holds (false when it never did).
    static bool Esperar(const std::function<bool()> &pCondicao);

    QWidget Principal;
    QStringList Perguntas;
    std::deque<int> Respostas;
    QStringList Erros;
    QStringList Abertos;
    QStringList Reportados;

private:
    TDialogosMensagem FDialogos;
    std::function<bool(const QString &)> FAbrirSalvo;
    std::function<bool(const QString &)> FArquivoSalvo;
};
