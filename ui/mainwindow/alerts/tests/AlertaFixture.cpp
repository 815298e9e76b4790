#include "ui/mainwindow/alerts/tests/AlertaFixture.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/alerts/TTrd_Alert.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"
#include "ui/mainwindow/alerts/forms/TAlrt_Tipos.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

void AlertaTest::SetUp()
{
    DatabaseTest::SetUp();
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    TDadosGerais::Instance()->UsuarioAtual()->ID = kUsuario;
    TOtr_GlobalAlert::SerialMaquina = [] { return QStringLiteral("SERIAL-A"); };
    auto *barra = new QWidget(&Principal);
    barra->setObjectName(QStringLiteral("frm_BarraModular"));
    Principal.resize(800, 600);
    TPF_Interface::SetFormPrincipal(&Principal);
    FDialogos = TDialogosMensagem::Atuais();
    auto &d = TDialogosMensagem::Atuais();
    d.MessageBox = [this](const QString &t, const QString &, int) {
        Perguntas << t;
        if (Respostas.empty())
            return int(TDialogosMensagem::IDNO);
        const int r = Respostas.front();
        Respostas.pop_front();
        return r;
    };
    d.Excecao = [this](QObject *, const std::exception &e) { Erros << ExceptionMessage(e); };
    FAbrirSalvo = T_Navegador::Abrir;
    T_Navegador::Abrir = [this](const QString &u) {
        Abertos << u;
        return true;
    };
    FArquivoSalvo = TfOtr_AlertWindow::AbrirArquivo;
    TfOtr_AlertWindow::AbrirArquivo = [this](const QString &f) {
        Abertos << f;
        return true;
    };
    TTrd_Alert::Reportar = [this](const std::exception &e) { Reportados << ExceptionMessage(e); };
}

void AlertaTest::TearDown()
{
    DestruirAlertas();
    TOtr_GlobalAlert::Finalizar();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfOtr_AlertWindow *>(w))
            delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TPF_Interface::SetFormPrincipal(nullptr);
    T_Navegador::Abrir = FAbrirSalvo;
    TfOtr_AlertWindow::AbrirArquivo = FArquivoSalvo;
    TDialogosMensagem::Atuais() = FDialogos;
    TDadosGerais::Instance()->UsuarioAtual()->ID = 0;
    TBaseDadosPadrao::BD()->Desconectar();
    DatabaseTest::TearDown();
}

int AlertaTest::Registro(const QString &pMaquina, int pUsuario, int pSistema, const QVariant &pEmpresa,
                         const QList<int> &pTipos, int pStatus)
{
    const int id = BD->GetAutoIncrement(QStringLiteral("GEN_ALRT_REGISTRO"));
    BD->ExecuteSQL(BD->Transaction(),
                   QStringLiteral("INSERT INTO ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, FK_EMPRESA, STATUS) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, pMaquina, pUsuario, pSistema, pEmpresa, pStatus});
    for (int tipo : pTipos)
        Topico(id, tipo, QStringLiteral("N"), 0);
    return id;
}

void AlertaTest::Topico(int pRegistro, int pTipo, const QString &pSilenciado, int pStatus)
{
    BD->ExecuteSQL(BD->Transaction(),
                   QStringLiteral("UPDATE OR INSERT INTO ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, "
                                  "STATUS) VALUES (GEN_ID(GEN_ALRT_REGISTRO_TOPICO, 1), ?, ?, ?, ?) MATCHING "
                                  "(FK_ALRT_REGISTRO, TIPO)"),
                   {pRegistro, pTipo, pSilenciado, pStatus});
}

int AlertaTest::Alerta(int pRegistro, int pTipo, const QString &pExibido, int pDias, const QString &pAssunto,
                       const QString &pMensagem, const QString &pMetaData)
{
    const int id = BD->GetAutoIncrement(QStringLiteral("GEN_ALERTA"));
    BD->ExecuteSQL(BD->Transaction(),
                   QStringLiteral("INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, METADATA, "
                                  "DATA_HORA, EXIBIDO, CHAVE_ALERTA) VALUES (?, ?, ?, ?, ?, ?, "
                                  "dateadd(? second to CURRENT_TIMESTAMP), ?, ?)"),
                   {id, pRegistro, pTipo, pAssunto, pMensagem, pMetaData.isNull() ? QVariant() : QVariant(pMetaData),
                    -pDias * 86400 + id, pExibido, AlertTipoInfo(pTipo).Chave});
    return id;
}

QVariant AlertaTest::Valor(const QString &pSql, const QVariantList &pParametros)
{
    std::unique_ptr<TAbsTransaction> tr(BD->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    QVariant v;
    tr->EmTransacao([&] {
        q->SetParamBindMode(TFbParamBindMode::pbByNumber);
        q->SQL().SetText(pSql);
        for (int i = 0; i < pParametros.size(); ++i)
            q->Params()[i].SetValue(pParametros[i]);
        q->Open();
        if (!q->IsEmpty())
            v = q->Fields(0)->Value();
        q->Close();
    });
    return v;
}

int AlertaTest::Contar(const QString &pCondicao, const QVariantList &pParametros)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM ALERTA WHERE ") + pCondicao, pParametros).toInt();
}

TOtr_GlobalAlert *AlertaTest::Iniciar()
{
    TOtr_GlobalAlert *s = TOtr_GlobalAlert::getInstance();
    s->Inicializa();
    return s;
}

TAlertJanelasQt *AlertaTest::Janelas() const
{
    return dynamic_cast<TAlertJanelasQt *>(TOtr_GlobalAlert::getInstance()->Janelas());
}

bool AlertaTest::Esperar(const std::function<bool()> &pCondicao)
{
    QDeadlineTimer limite(30000);
    while (!pCondicao()) {
        if (limite.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}
