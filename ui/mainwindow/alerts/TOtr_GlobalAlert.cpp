#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"

#include "access/TPF_ControleUsuario.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsEvent.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "core/util/TPF_SistemaMaquina.h"
#include "platform/dataset/TField.h"
#include "ui/mainwindow/alerts/IAlertJanelas.h"
#include "ui/mainwindow/alerts/TTrd_Alert.h"
#include "ui/mainwindow/alerts/T_AlertTipos.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"

#include "core/types/Exceptions.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

TOtr_GlobalAlert *gServico = nullptr;

const QString kExcluirAlerta = QStringLiteral("DELETE FROM ALERTA WHERE ID = :ID");

// Every row of an ALERTA select, read before any of them is shown: showing
// may run queries of its own.
QList<TAlertaLinha> lerAlertas(TAbsQuery &q)
{
    QList<TAlertaLinha> linhas;
    for (q.Open(); !q.Eof(); q.Next()) {
        TAlertaLinha l;
        l.ID = q.FieldByName(QStringLiteral("ID"))->AsInteger();
        l.Tipo = TAlertTipo(q.FieldByName(QStringLiteral("TIPO"))->AsInteger());
        l.Assunto = q.FieldByName(QStringLiteral("ASSUNTO"))->AsString();
        l.Mensagem = q.FieldByName(QStringLiteral("MENSAGEM"))->AsString();
        l.MetaData = q.FieldByName(QStringLiteral("METADATA"))->AsString();
        l.Data = q.FieldByName(QStringLiteral("DATA_HORA"))->AsDateTime();
        l.Empresa = q.FieldByName(QStringLiteral("FK_EMPRESA"))->AsInteger();
        linhas << l;
    }
    q.Close();
    return linhas;
}

} // namespace

QString TOtr_GlobalAlert::SerialMaquinaPadrao()
{
    const QString serial = TPF_SistemaMaquina::GetNroSerieFisicoHD(QString(TPF_SistemaMaquina::GetWindowsDrive()));
    if (!serial.trimmed().isEmpty())
        return serial.trimmed();
    // A disk that does not tell its serial (virtual disks, no rights to ask)
    // must not make every such machine one registration: the machine's own
    // identity, else its name.
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

namespace {

int usuarioLogado()
{
    if (!TDadosGerais::Exists() || !TDadosGerais::Instance()->UsuarioAtual())
        return 0;
    return TDadosGerais::Instance()->UsuarioAtual()->ID;
}

} // namespace

std::function<QString()> TOtr_GlobalAlert::SerialMaquina = TOtr_GlobalAlert::SerialMaquinaPadrao;

TAlert::TAlert() = default;
TAlert::~TAlert() = default;

// --- creation -------------------------------------------------------------------

TOtr_GlobalAlert::TOtr_GlobalAlert()
{
    FTimerDelete = new QTimer(this);
    FTimerDelete->setInterval(100000);
    connect(FTimerDelete, &QTimer::timeout, this, [this] { TimerDeleteTimer(); });
    FMaquinaSerial = SerialMaquina ? SerialMaquina() : QString();
}

TOtr_GlobalAlert::~TOtr_GlobalAlert()
{
    TTrd_Alert::Encerrar();
    if (FDB && FDB->Event()) {
        FDB->Event()->SetMonitoring(false);
        FDB->Event()->OnEvent = nullptr;
    }
    FAlertList.clear();
    FJanelas.reset();
    delete FTrans.data();
}

TOtr_GlobalAlert *TOtr_GlobalAlert::getInstance()
{
    if (!gServico) {
        gServico = new TOtr_GlobalAlert();
        gServico->FJanelas = CriarAlertJanelas(gServico);
        TAbsDataBase::SetAlertServiceReconnect([](TAbsDataBase *) {
            if (isEnabled() && gServico->FIniciado)
                gServico->Reconectar();
        });
    }
    return gServico;
}

bool TOtr_GlobalAlert::isEnabled()
{
    return gServico != nullptr;
}

void TOtr_GlobalAlert::Finalizar()
{
    TAbsDataBase::SetAlertServiceReconnect(nullptr);
    delete std::exchange(gServico, nullptr);
}

// --- start ----------------------------------------------------------------------

void TOtr_GlobalAlert::Inicializa()
{
    if (FIniciado)
        return;
    FIncluindo = false;
    FSistemaAtual = TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer);
    FBarraModular = FJanelas && FJanelas->BarraModular();
    TSysCfg *cfg = GSysCfg();
    const bool multiEmpresa = cfg && cfg->Geral() && cfg->Geral()->MultiEmpresa;
    FEmpresaID = multiEmpresa || !TDadosGerais::Exists() ? 0 : TDadosGerais::Instance()->EmpresaID();
    FDB = TBaseDadosPadrao::BD();
    if (!FTrans)
        FTrans = FDB->GetNewAbsTransaction();
    FTrans->EmTransacao([this] {
        RegistrarMaquina();
        RegistrarTopicos();
        CarregarNaoExibidos();
        CarregarCentral();
        FSomAtivo = FDB->GetLookup(FRegistroId, QStringLiteral("ID"), QStringLiteral("ALRT_REGISTRO"),
                                   QStringLiteral("SOM_ATIVO"), QString(), FTrans, false)
                        .toString() == QLatin1String("S");
    });
    FIniciado = true;
    AtualizarContador();
    if (!TTrd_Alert::Instance())
        new TTrd_Alert(FRegistroId, this); // lives until the service ends
    RegistrarEventos();
    for (T_AlertConfig *tipo : std::as_const(FAlertListClass))
        if (auto *obrigatorio = dynamic_cast<T_AlertConfigObrigatorio *>(tipo))
            obrigatorio->verificar();
    FTimerDelete->start();
}

void TOtr_GlobalAlert::RegistrarMaquina()
{
    const int usuario = usuarioLogado();
    std::unique_ptr<TAbsQuery> q(FTrans->GetNewAbsQuery());
    q->SQL().SetText(QStringLiteral("SELECT ID FROM ALRT_REGISTRO WHERE MAQUINA = :MAQUINA AND "
                                    "FK_SYS_USUARIO = :USUARIO AND SISTEMA = :SISTEMA AND ") +
                     (FEmpresaID < 1 ? QStringLiteral("FK_EMPRESA IS NULL") : QStringLiteral("FK_EMPRESA = :EMPRESA")));
    q->ParamByName(QStringLiteral("MAQUINA")).SetValue(FMaquinaSerial);
    q->ParamByName(QStringLiteral("USUARIO")).SetValue(usuario);
    q->ParamByName(QStringLiteral("SISTEMA")).SetValue(FSistemaAtual);
    if (FEmpresaID >= 1)
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(FEmpresaID);
    q->Open();
    if (!q->IsEmpty()) {
        FRegistroId = q->FieldByName(QStringLiteral("ID"))->AsInteger();
        return;
    }
    q->Close();
    FRegistroId = FDB->GetAutoIncrement(QStringLiteral("GEN_ALRT_REGISTRO"), FTrans);
    q->SQL().SetText(QStringLiteral("INSERT INTO ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS, "
                                    "FK_EMPRESA) VALUES (:ID, :MAQUINA, :USUARIO, :SISTEMA, 0, :EMPRESA)"));
    q->ParamByName(QStringLiteral("ID")).SetValue(FRegistroId);
    q->ParamByName(QStringLiteral("MAQUINA")).SetValue(FMaquinaSerial);
    q->ParamByName(QStringLiteral("USUARIO")).SetValue(usuario);
    q->ParamByName(QStringLiteral("SISTEMA")).SetValue(FSistemaAtual);
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(FEmpresaID >= 1 ? QVariant(FEmpresaID) : QVariant());
    q->ExecSQL();
    FIncluindo = true;
}

bool TOtr_GlobalAlert::TemPermissao(TAlertTipo pTipo)
{
    const QString formulario = AlertTipoInfo(pTipo).Formulario;
    if (formulario.isEmpty())
        return true;
    const TSysModulo modulo = TPF_ControleUsuario::ProcuraModulo(formulario);
    return TPF_ControleUsuario::PermissaoTipo(modulo) != TSysPermicao::SysPerc_Nao;
}

void TOtr_GlobalAlert::RegistrarTopicos()
{
    QHash<int, int> ids;
    QHash<int, int> status;
    std::unique_ptr<TAbsQuery> q(FTrans->GetNewAbsQuery());
    q->SQL().SetText(QStringLiteral("SELECT TIPO, STATUS, ID FROM ALRT_REGISTRO_TOPICO WHERE FK_ALRT_REGISTRO = :REGISTRO"));
    q->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
    for (q->Open(); !q->Eof(); q->Next()) {
        const int tipo = q->FieldByName(QStringLiteral("TIPO"))->AsInteger();
        ids.insert(tipo, q->FieldByName(QStringLiteral("ID"))->AsInteger());
        status.insert(tipo, q->FieldByName(QStringLiteral("STATUS"))->AsInteger());
    }
    q->Close();
    std::unique_ptr<TAbsSQL> atualizar(FTrans->GetNewAbsSQL());
    atualizar->SQL().SetText(QStringLiteral("UPDATE ALRT_REGISTRO_TOPICO SET STATUS = :STATUS WHERE ID = :ID"));
    std::unique_ptr<TAbsSQL> inserir(FTrans->GetNewAbsSQL());
    inserir->SQL().SetText(QStringLiteral("INSERT INTO ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, "
                                          "STATUS) VALUES (:ID, :REGISTRO, :TIPO, 'N', :STATUS)"));
    for (int tipo = 0; tipo < kAlertTipoQuantidade; ++tipo) {
        const int desejado = TemPermissao(TAlertTipo(tipo)) ? 0 : 1;
        if (ids.contains(tipo)) {
            if (status.value(tipo) == desejado)
                continue;
            atualizar->ParamByName(QStringLiteral("STATUS")).SetValue(desejado);
            atualizar->ParamByName(QStringLiteral("ID")).SetValue(ids.value(tipo));
            atualizar->ExecQuery();
            continue;
        }
        inserir->ParamByName(QStringLiteral("ID"))
            .SetValue(FDB->GetAutoIncrement(QStringLiteral("GEN_ALRT_REGISTRO_TOPICO"), FTrans));
        inserir->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
        inserir->ParamByName(QStringLiteral("TIPO")).SetValue(tipo);
        inserir->ParamByName(QStringLiteral("STATUS")).SetValue(desejado);
        inserir->ExecQuery();
    }
}

void TOtr_GlobalAlert::CarregarNaoExibidos()
{
    FTrans->EmTransacao([this] {
        std::unique_ptr<TAbsQuery> q(FTrans->GetNewAbsQuery());
        q->SQL().SetText(QStringLiteral("SELECT first 10 * FROM ALERTA WHERE EXIBIDO = :EXIBIDO AND FK_ALRT_REGISTRO = "
                                        ":REGISTRO and DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP) ORDER BY "
                                        "DATA_HORA DESC, ID DESC"));
        q->ParamByName(QStringLiteral("EXIBIDO")).SetValue(QStringLiteral("N"));
        q->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
        const QList<TAlertaLinha> linhas = lerAlertas(*q);
        for (const TAlertaLinha &l : std::as_const(linhas))
            ShowAlert(l.ID, l.Tipo, l.Assunto, l.Mensagem, l.MetaData, l.Data, l.Empresa, true);
        std::unique_ptr<TAbsSQL> marcar(FTrans->GetNewAbsSQL());
        marcar->SQL().SetText(QStringLiteral("UPDATE ALERTA SET EXIBIDO = :PARAM1 WHERE EXIBIDO = :PARAM2 and "
                                             "FK_ALRT_REGISTRO = :REGISTRO"));
        marcar->ParamByName(QStringLiteral("PARAM1")).SetValue(QStringLiteral("S"));
        marcar->ParamByName(QStringLiteral("PARAM2")).SetValue(QStringLiteral("N"));
        marcar->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
        marcar->ExecQuery();
    });
}

void TOtr_GlobalAlert::CarregarCentral()
{
    FTrans->EmTransacao([this] {
        std::unique_ptr<TAbsQuery> q(FTrans->GetNewAbsQuery());
        q->SQL().SetText(QStringLiteral("SELECT FIRST 100 * FROM ALERTA WHERE EXIBIDO = :EXIBIDO AND FK_ALRT_REGISTRO "
                                        "= :REGISTRO AND DATA_HORA >= dateadd(-7 day to CURRENT_TIMESTAMP) ORDER BY "
                                        "DATA_HORA DESC, ID DESC"));
        q->ParamByName(QStringLiteral("EXIBIDO")).SetValue(QStringLiteral("S"));
        q->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
        const QList<TAlertaLinha> linhas = lerAlertas(*q);
        // Oldest first of the ones shown, so that the newest entry ends on top.
        int n = 0;
        QList<TAlertaLinha> exibir;
        for (const TAlertaLinha &l : std::as_const(linhas)) {
            if (n == kMaxEntradasCentral) {
                const TAlertTipoInfo &info = AlertTipoInfo(TAlertTipo::TAlrTp_NotificacoesPendentes);
                TAlertaLinha resumo;
                resumo.ID = kIdResumo;
                resumo.Tipo = TAlertTipo::TAlrTp_NotificacoesPendentes;
                resumo.Assunto = info.Titulo;
                resumo.Mensagem = info.Mensagem;
                resumo.Data = QDateTime::currentDateTime();
                resumo.Empresa = l.Empresa;
                exibir.prepend(resumo);
                ++n;
            } else if (FAlertList.find(l.ID) == FAlertList.end()) {
                if (n < kMaxEntradasCentral)
                    exibir.prepend(l);
                ++n;
            }
        }
        for (const TAlertaLinha &l : std::as_const(exibir))
            ShowAlert(l.ID, l.Tipo, l.Assunto, l.Mensagem, l.MetaData, l.Data, l.Empresa, false);
        if (n > FAlertCount) {
            FAlertCount = n;
            AtualizarContador();
        }
        if (FAlertList.empty())
            return;
        // Only shown rows: one that arrived since the first load and is still
        // waiting for its popup must not go unseen.
        QList<int> ids;
        for (const auto &par : FAlertList)
            ids << par.first;
        QString filtro;
        TPF_DataBase::FiltraNros(filtro, QStringLiteral("ID NOT"), ids, false);
        std::unique_ptr<TAbsSQL> excluir(FTrans->GetNewAbsSQL());
        excluir->SQL().SetText(QStringLiteral("DELETE FROM ALERTA AL WHERE FK_ALRT_REGISTRO = :REGISTRO AND "
                                              "EXIBIDO = 'S' AND ") +
                               filtro);
        excluir->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
        excluir->ExecQuery();
    });
}

// --- raising ---------------------------------------------------------------------

QString TOtr_GlobalAlert::ChaveMD5(TAlertTipo pTipo, const QString &pAssunto, const QString &pMensagem,
                                   const QString &pMetaData)
{
    const QString texto = pMensagem.left(kTamanhoMensagem) + u'-' + pAssunto + u'-' + QString::number(int(pTipo)) +
                          u'-' + pMetaData;
    // The text as the Windows code page writes it, so that accented texts
    // keep their own hash.
    QStringEncoder ansi("Windows-1252", QStringEncoder::Flag::Stateless);
    const QByteArray bytes = ansi.encode(texto);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void TOtr_GlobalAlert::AddEvento(TAlertTipo pTipo, const QList<int> &pUsuarios, const QString &pAssunto,
                                 const QString &pMensagem, const QString &pMetaData,
                                 const QList<TTipoModuloSistemaTipo> &pSistema, int pEmpresa,
                                 TAbsTransaction *pTransaction, int pRegistroId)
{
    const QString mensagem = pMensagem.left(kTamanhoMensagem);
    const QString md5 = ChaveMD5(pTipo, pAssunto, pMensagem, pMetaData);
    const QString chave = AlertTipoInfo(pTipo).Chave;
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *tr = pTransaction;
    if (!tr) {
        propria.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        tr = propria.get();
    }
    tr->EmTransacao([&] {
        QStringList sql{QStringLiteral("select * from ALRT_REGISTRO al"),
                        QStringLiteral("inner join ALRT_REGISTRO_TOPICO alt on alt.FK_ALRT_REGISTRO =al.ID"),
                        QStringLiteral("where al.STATUS = :STATUS")};
        if (!pSistema.isEmpty()) {
            QList<int> codigos;
            for (TTipoModuloSistemaTipo s : pSistema)
                codigos << TPF_Versao::CodigoSistema(s);
            QString filtro;
            TPF_DataBase::FiltraNros(filtro, QStringLiteral("al.SISTEMA"), codigos, false);
            sql << QStringLiteral("and ") + filtro;
        }
        if (pEmpresa >= 1)
            sql << QStringLiteral("and ((al.FK_EMPRESA = :EMPRESA) or (al.FK_EMPRESA is null))");
        sql << QStringLiteral("and alt.TIPO = :TIPO") << QStringLiteral("and alt.STATUS = :STATUS")
            << QStringLiteral("and alt.SILENCIADO = 'N'");
        if (pRegistroId >= 1)
            sql << QStringLiteral("and al.ID = :REGISTRO");
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        q->SQL().SetText(sql.join(u'\r'));
        q->ParamByName(QStringLiteral("STATUS")).SetValue(0);
        q->ParamByName(QStringLiteral("TIPO")).SetValue(int(pTipo));
        if (pEmpresa >= 1)
            q->ParamByName(QStringLiteral("EMPRESA")).SetValue(pEmpresa);
        if (pRegistroId >= 1)
            q->ParamByName(QStringLiteral("REGISTRO")).SetValue(pRegistroId);
        QList<int> registros;
        for (q->Open(); !q->Eof(); q->Next()) {
            if (!pUsuarios.isEmpty() &&
                !pUsuarios.contains(q->FieldByName(QStringLiteral("FK_SYS_USUARIO"))->AsInteger()))
                continue;
            registros << q->FieldByName(QStringLiteral("FK_ALRT_REGISTRO"))->AsInteger();
        }
        q->Close();
        if (registros.isEmpty())
            return;
        const bool comEmpresa = pEmpresa >= 1;
        std::unique_ptr<TAbsSQL> excluir(tr->GetNewAbsSQL());
        excluir->SQL().SetText(QStringLiteral("DELETE FROM ALERTA WHERE MD5 = :MD5 AND FK_ALRT_REGISTRO = "
                                              ":FK_ALRT_REGISTRO") +
                               (comEmpresa ? QStringLiteral(" AND FK_EMPRESA = :FK_EMPRESA") : QString()));
        std::unique_ptr<TAbsSQL> inserir(tr->GetNewAbsSQL());
        inserir->SQL().SetText(
            comEmpresa
                ? QStringLiteral("INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,"
                                 "EXIBIDO,CHAVE_ALERTA,MD5,FK_EMPRESA) VALUES ((SELECT RESULT FROM "
                                 "SP_GET_GENERATOR('GEN_ALERTA')),:FK_ALRT_REGISTRO,:MENSAGEM,:ASSUNTO,:TIPO,"
                                 ":METADATA,CURRENT_TIMESTAMP,'N',:CHAVE_ALERTA,:MD5,:FK_EMPRESA)")
                : QStringLiteral("INSERT INTO ALERTA (ID,FK_ALRT_REGISTRO,MENSAGEM,ASSUNTO,TIPO,METADATA,DATA_HORA,"
                                 "EXIBIDO,CHAVE_ALERTA,MD5) VALUES ((SELECT RESULT FROM "
                                 "SP_GET_GENERATOR('GEN_ALERTA')),:FK_ALRT_REGISTRO,:MENSAGEM,:ASSUNTO,:TIPO,"
                                 ":METADATA,CURRENT_TIMESTAMP,'N',:CHAVE_ALERTA,:MD5)"));
        std::unique_ptr<TAbsSQL> evento(tr->GetNewAbsSQL());
        evento->SQL().SetText(QStringLiteral("EXECUTE PROCEDURE EXECUTE_EVENT (:CHAVE_ALERTA); "));
        for (int registro : std::as_const(registros)) {
            excluir->ParamByName(QStringLiteral("MD5")).SetValue(md5);
            excluir->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).SetValue(registro);
            if (comEmpresa)
                excluir->ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(pEmpresa);
            excluir->ExecQuery();
            inserir->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).SetValue(registro);
            inserir->ParamByName(QStringLiteral("MENSAGEM")).SetValue(mensagem);
            inserir->ParamByName(QStringLiteral("ASSUNTO")).SetValue(pAssunto);
            inserir->ParamByName(QStringLiteral("TIPO")).SetValue(int(pTipo));
            inserir->ParamByName(QStringLiteral("METADATA")).SetValue(pMetaData);
            inserir->ParamByName(QStringLiteral("CHAVE_ALERTA")).SetValue(chave);
            inserir->ParamByName(QStringLiteral("MD5")).SetValue(md5);
            if (comEmpresa)
                inserir->ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(pEmpresa);
            inserir->ExecQuery();
            evento->ParamByName(QStringLiteral("CHAVE_ALERTA")).SetValue(chave);
            evento->ExecQuery();
        }
    });
}

// --- kinds ------------------------------------------------------------------------

void TOtr_GlobalAlert::AddAlertClass(TAlertTipo pTipo, T_AlertConfig *pClass)
{
    if (FAlertListClass.contains(int(pTipo)))
        throw TExceptionErroInterno(QStringLiteral("Duplicates not allowed: tipo de alerta %1 já registrado")
                                        .arg(int(pTipo)));
    FAlertListClass.insert(int(pTipo), pClass);
}

void TOtr_GlobalAlert::RemoveAlertClass(T_AlertConfig *pClass)
{
    for (auto it = FAlertListClass.begin(); it != FAlertListClass.end();)
        it = it.value() == pClass ? FAlertListClass.erase(it) : std::next(it);
}

TOnClickEvent TOtr_GlobalAlert::getEvent(TAlertTipo pTipo) const
{
    const T_AlertConfig *c = FAlertListClass.value(int(pTipo));
    return c ? c->Event() : TOnClickEvent();
}

// --- display ---------------------------------------------------------------------

void TOtr_GlobalAlert::ShowAlert(int pId, TAlertTipo pAlert, const QString &pAssunto, const QString &pMensagem,
                                 const QString &pMetaData, const QDateTime &pData, int pEmpresa, bool pExibePopUp)
{
    if (!FBarraModular)
        return;
    const int tipo = int(pAlert);
    if (pAlert == TAlertTipo::TAlrTp_NovoLayout || !AlertTipoValido(tipo)) {
        ExcluirAlerta(pId);
        return;
    }
    if (!AlertTipoOferecido(pAlert, FSistemaAtual) || !GetConfig(pAlert) || !GetConfigGeral()) {
        ExcluirAlerta(pId);
        return;
    }
    ++FAlertCount;
    auto alerta = std::make_unique<TAlert>();
    alerta->FTipo = pAlert;
    alerta->FTitulo = pAssunto;
    alerta->FMensagem = pMensagem;
    alerta->FMetaData = pMetaData;
    alerta->FData = pData;
    alerta->FEmpresa = pEmpresa;
    alerta->ID = pId;
    alerta->FEvent = getEvent(pAlert);
    if (FJanelas) {
        alerta->FVisual = FJanelas->CriarVisual(*alerta, pExibePopUp);
        if (pExibePopUp && FSomAtivo)
            FJanelas->Beep();
    }
    FAlertList[pId] = std::move(alerta);
    AtualizarContador();
}

void TOtr_GlobalAlert::ExibirDoWorker(const TAlertaLinha &pLinha)
{
    if (!FIniciado || !FDB)
        return;
    ShowAlert(pLinha.ID, pLinha.Tipo, pLinha.Assunto, pLinha.Mensagem, pLinha.MetaData, pLinha.Data, pLinha.Empresa,
              true);
    FDB->Transaction()->EmTransacao([&] {
        FDB->ExecuteSQL(FDB->Transaction(), QStringLiteral("UPDATE ALERTA SET EXIBIDO = :EXIBIDO where ID = :ID"),
                        {QStringLiteral("S"), pLinha.ID});
    });
}

void TOtr_GlobalAlert::OpenDialog(const TAlert &pAlert)
{
    if (FJanelas)
        FJanelas->AbrirJanela(pAlert.FTipo, pAlert.FTitulo, pAlert.FMensagem);
}

int TOtr_GlobalAlert::GetFreePosition()
{
    if (FShowingList.isEmpty())
        return 1;
    QList<int> usadas = FShowingList;
    std::sort(usadas.begin(), usadas.end());
    int esperado = 1;
    for (int p : std::as_const(usadas)) {
        if (p > esperado)
            return esperado;
        if (p == esperado)
            ++esperado;
    }
    return esperado;
}

void TOtr_GlobalAlert::LiberarPosicao(int pPosicao)
{
    FShowingList.removeOne(pPosicao);
}

void TOtr_GlobalAlert::SetDisplay(QObject *pLabel, QObject *pShape)
{
    FLabel = pLabel;
    FShape = pShape;
    AtualizarContador();
}

void TOtr_GlobalAlert::AtualizarContador()
{
    if (!FJanelas || !FLabel || !FShape)
        return;
    FJanelas->AtualizarContador(FLabel, FShape, FAlertCount);
    if (T_ConstruirMenuDinamico *barras = T_ConstruirMenuDinamico::getInstance())
        barras->ShowAlertNotify(FAlertCount);
    if (T_ConstruirMenuDinamicoDashboard *barras = T_ConstruirMenuDinamicoDashboard::getInstance())
        barras->ShowAlertNotify(FAlertCount);
}

void TOtr_GlobalAlert::CheckAlerts()
{
    if (FJanelas)
        FJanelas->CheckAlerts();
}

// --- user actions ---------------------------------------------------------------

TAbsTransaction *TOtr_GlobalAlert::TransacaoAtual() const
{
    // During the start's loads their own transaction sees the registration
    // and topics it has just written; otherwise the database's own.
    if (FTrans && FTrans->InTransaction())
        return FTrans;
    return (FDB ? FDB : TBaseDadosPadrao::BD())->Transaction();
}

void TOtr_GlobalAlert::ExcluirAlerta(int pId)
{
    TAbsTransaction *t = TransacaoAtual();
    t->EmTransacao([&] { t->AbsDataBase()->ExecuteSQL(t, kExcluirAlerta, {pId}); });
}

std::unique_ptr<TAlert> TOtr_GlobalAlert::RetirarAlerta(int pId)
{
    auto it = FAlertList.find(pId);
    if (it == FAlertList.end())
        return nullptr;
    std::unique_ptr<TAlert> alerta = std::move(it->second);
    FAlertList.erase(it);
    if (IAlertVisual *v = alerta->FVisual.get()) {
        if (v->PopupVisivel()) {
            LiberarPosicao(v->PopupPosicao());
            v->EsconderPopup();
        }
        v->EsconderEntrada();
    }
    return alerta;
}

void TOtr_GlobalAlert::AposRetirar()
{
    FAlertCount = int(FAlertList.size());
    CheckAlerts();
    AtualizarContador();
}

void TOtr_GlobalAlert::ClickAlerta(int pId)
{
    std::unique_ptr<TAlert> alerta = RetirarAlerta(pId);
    if (!alerta)
        return;
    // The alert is out of the list before its action runs: an action that
    // fails leaves it removed like any other, and nothing refers to it.
    std::exception_ptr erro;
    try {
        if (alerta->FEvent)
            alerta->FEvent(alerta->FMetaData);
        else
            OpenDialog(*alerta);
    } catch (...) {
        erro = std::current_exception();
    }
    try {
        ExcluirAlerta(pId);
    } catch (...) {
        if (!erro)
            erro = std::current_exception();
    }
    AposRetirar();
    if (erro)
        std::rethrow_exception(erro);
}

void TOtr_GlobalAlert::FecharAlerta(int pId)
{
    if (!RetirarAlerta(pId))
        return;
    const auto atualizar = qScopeGuard([this] { AposRetirar(); });
    ExcluirAlerta(pId);
}

void TOtr_GlobalAlert::SilenciarTipo(int pId)
{
    auto it = FAlertList.find(pId);
    if (it == FAlertList.end())
        return;
    SetConfig(it->second->FTipo, false);
    FecharAlerta(pId);
}

void TOtr_GlobalAlert::ClearAll()
{
    FAlertCount = 0;
    QList<int> ids;
    for (const auto &par : FAlertList)
        ids << par.first;
    std::exception_ptr erro;
    for (int id : std::as_const(ids)) {
        RetirarAlerta(id);
        try {
            ExcluirAlerta(id);
        } catch (...) {
            if (!erro)
                erro = std::current_exception();
        }
    }
    AposRetirar();
    if (erro)
        std::rethrow_exception(erro);
}

void TOtr_GlobalAlert::OpenCentral()
{
    CheckAlerts();
    if (FJanelas)
        FJanelas->MostrarCentral();
    for (auto &par : FAlertList)
        if (IAlertVisual *v = par.second->FVisual.get(); v && v->PopupVisivel()) {
            LiberarPosicao(v->PopupPosicao());
            v->EsconderPopup();
        }
}

void TOtr_GlobalAlert::LoadCentral()
{
    if (FLoaded)
        return;
    FLoaded = true;
    for (int tipo = 0; tipo < kAlertTipoQuantidade; ++tipo) {
        TAlertConfig c;
        c.FTipo = TAlertTipo(tipo);
        c.FCaption = AlertTipoInfo(tipo).Caption;
        c.FEvent = getEvent(c.FTipo);
        FAlertListAll.insert(tipo, c);
    }
}

void TOtr_GlobalAlert::TimerDeleteTimer()
{
    if (FJanelas)
        FJanelas->LiberarEntradasOcultas();
    for (auto &par : FAlertList)
        if (par.second->FVisual)
            par.second->FVisual->LiberarPopupOculto();
}

// --- database events ---------------------------------------------------------------

void TOtr_GlobalAlert::RegistrarEventos()
{
    QStringList eventos;
    FTrans->EmTransacao([&] {
        std::unique_ptr<TAbsQuery> q(FTrans->GetNewAbsQuery());
        q->SQL().SetText(QStringLiteral("SELECT * FROM ALRT_REGISTRO_TOPICO WHERE STATUS = :STATUS AND SILENCIADO = "
                                        ":SILENCIADO AND FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"));
        q->ParamByName(QStringLiteral("STATUS")).SetValue(0);
        q->ParamByName(QStringLiteral("SILENCIADO")).SetValue(QStringLiteral("N"));
        q->ParamByName(QStringLiteral("FK_ALRT_REGISTRO")).SetValue(FRegistroId);
        for (q->Open(); !q->Eof(); q->Next()) {
            const int tipo = q->FieldByName(QStringLiteral("TIPO"))->AsInteger();
            if (AlertTipoValido(tipo) && !AlertTipoInfo(tipo).Chave.isEmpty())
                eventos << AlertTipoInfo(tipo).Chave;
        }
        q->Close();
    });
    TAbsEvent *alerter = FDB->Event();
    alerter->SetEvents(eventos);
    alerter->OnEvent = [this](const QString &nome) { EventoRecebido(nome); };
    alerter->SetMonitoring(true);
}

void TOtr_GlobalAlert::EventoRecebido(const QString &pEvento)
{
    if (TTrd_Alert *worker = TTrd_Alert::Instance())
        worker->AddLista(pEvento);
}

void TOtr_GlobalAlert::Reconectar()
{
    FDB->Event()->SetMonitoring(false);
    FDB->Event()->SetDB(TBaseDadosPadrao::BD());
    FDB = TBaseDadosPadrao::BD();
    RegistrarEventos();
    CarregarNaoExibidos();
}

// --- settings -------------------------------------------------------------------

void TOtr_GlobalAlert::SetConfig(TAlertTipo pTipo, bool pAtivo)
{
    FDB->Transaction()->EmTransacao([&] {
        FDB->ExecuteSQL(FDB->Transaction(),
                        QStringLiteral("UPDATE ALRT_REGISTRO_TOPICO set SILENCIADO = :SILENCIADO where "
                                       "FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO and TIPO = :TIPO"),
                        {pAtivo ? QStringLiteral("N") : QStringLiteral("S"), FRegistroId, int(pTipo)});
    });
}

bool TOtr_GlobalAlert::GetConfig(TAlertTipo pTipo)
{
    QVariant silenciado;
    bool existe = false;
    TAbsTransaction *t = TransacaoAtual();
    t->EmTransacao([&] {
        std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
        q->SQL().SetText(QStringLiteral("SELECT SILENCIADO FROM ALRT_REGISTRO_TOPICO WHERE FK_ALRT_REGISTRO = "
                                        ":REGISTRO AND STATUS = 0 AND TIPO = :TIPO"));
        q->ParamByName(QStringLiteral("REGISTRO")).SetValue(FRegistroId);
        q->ParamByName(QStringLiteral("TIPO")).SetValue(int(pTipo));
        q->Open();
        existe = !q->IsEmpty();
        if (existe)
            silenciado = q->FieldByName(QStringLiteral("SILENCIADO"))->AsString();
        q->Close();
    });
    return existe && silenciado.toString() != QLatin1String("S");
}

void TOtr_GlobalAlert::SetConfigGeral(bool pAtivo)
{
    FDB->Transaction()->EmTransacao([&] {
        FDB->ExecuteSQL(FDB->Transaction(), QStringLiteral("UPDATE ALRT_REGISTRO set STATUS = :STATUS where ID = :ID"),
                        {pAtivo ? 0 : 1, FRegistroId});
    });
}

bool TOtr_GlobalAlert::GetConfigGeral()
{
    QVariant status;
    TAbsTransaction *t = TransacaoAtual();
    t->EmTransacao([&] {
        status = FDB->GetLookup(FRegistroId, QStringLiteral("ID"), QStringLiteral("ALRT_REGISTRO"),
                                QStringLiteral("STATUS"), QString(), t, false);
    });
    return !status.isNull() && status.toInt() != 1;
}

void TOtr_GlobalAlert::SetSomAtivo(bool pValue)
{
    FSomAtivo = pValue;
    FDB->Transaction()->EmTransacao([&] {
        FDB->ExecuteSQL(FDB->Transaction(),
                        QStringLiteral("UPDATE ALRT_REGISTRO set SOM_ATIVO = :SOM_ATIVO where ID = :ID"),
                        {pValue ? QStringLiteral("S") : QStringLiteral("N"), FRegistroId});
    });
}
