#include "access/TPF_ControleUsuario.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"

#include "core/data/TConexao.h"
#include <QCoreApplication>
#include <QMutex>
#include <QThread>

std::function<FbConnection *()> TPF_ControleUsuario::ConexaoPrincipal;

namespace {
QMutex gPermissaoMutex;
QList<TSysModulo> gModulos;
QStringList gFormsSemPermissao;
} // namespace

void TPermissaoPadrao::CopiarModulos(const QList<TSysModulo> &pModulos, const QStringList &pFormsSemPermissao)
{
    QMutexLocker lock(&gPermissaoMutex);
    gModulos = pModulos;
    gFormsSemPermissao = pFormsSemPermissao;
}

QList<TSysModulo> TPermissaoPadrao::Modulos()
{
    QMutexLocker lock(&gPermissaoMutex);
    return gModulos;
}

QStringList TPermissaoPadrao::FormsSemPermissao()
{
    QMutexLocker lock(&gPermissaoMutex);
    return gFormsSemPermissao;
}

void TPF_ControleUsuario::VerificaModulos(FbConnection &pConexao, const QList<TSysModulo> &pModulos)
{
    FbTransaction tr(&pConexao);
    tr.Start();
    try {
        for (const TSysModulo &m : pModulos) {
            FbStatement st(&pConexao);
            st.Prepare(&tr, QStringLiteral(
                                "update or insert into SYS_MODULO (ID, CODIGO, DESCRICAO, MODULO, TIPO, GRUPO, SUBGRUPO, "
                                "SISTEMA, PERMISSAO, REFERENTE) values (coalesce((select ID from SYS_MODULO where MODULO = :MODULO), "
                                "gen_id(GEN_SYS_MODULO, 1)), :CODIGO, :DESCRICAO, :MODULO, :TIPO, :GRUPO, :SUBGRUPO, :SISTEMA, "
                                ":PERMISSAO, :REFERENTE) matching (MODULO)"));
            st.SetParam(QStringLiteral("CODIGO"), m.CODIGO.toString());
            st.SetParam(QStringLiteral("DESCRICAO"), m.DESCRICAO.toString());
            st.SetParam(QStringLiteral("MODULO"), m.MODULO.toString());
            st.SetParam(QStringLiteral("TIPO"), static_cast<int>(m.TIPO));
            st.SetParam(QStringLiteral("GRUPO"), static_cast<int>(m.GRUPO));
            st.SetParam(QStringLiteral("SUBGRUPO"), static_cast<int>(m.SUBGRUPO));
            st.SetParam(QStringLiteral("SISTEMA"), static_cast<int>(m.SISTEMA));
            st.SetParam(QStringLiteral("PERMISSAO"), static_cast<int>(m.PERMISSAO));
            st.SetParam(QStringLiteral("REFERENTE"), m.REFERENTE.isEmpty() ? QVariant() : QVariant(m.REFERENTE));
            st.Execute(&tr);
        }
        tr.Commit();
    } catch (...) {
        tr.RollbackQuietly();
        throw;
    }
}

namespace {
void verificarComConexaoPropria(const TConexao &c, const QList<TSysModulo> &modulos)
{
    FbConnection conexao;
    FbConnectParams params;
    params.Database = c.Alias;
    params.Server = c.IP;
    params.Port = c.IP.trimmed().isEmpty() ? 0 : c.Porta;
    params.User = c.User;
    params.Password = c.Senha;
    params.CharacterSet = c.CharSet;
    conexao.Open(params);
    TPF_ControleUsuario::VerificaModulos(conexao, modulos);
    conexao.Close();
}
} // namespace

std::function<void(const QString &)> TPF_ControleUsuario::ReportarFalha;

QThread *TPF_ControleUsuario::VerificaModulos(const TConexao &pConexao, const QList<TSysModulo> &pModulos,
                                              bool pInAnonymousThread)
{
    if (!pInAnonymousThread) {
        verificarComConexaoPropria(pConexao, pModulos);
        return nullptr;
    }
    QThread *thread = QThread::create([pConexao, pModulos] {
        try {
            verificarComConexaoPropria(pConexao, pModulos);
        } catch (const std::exception &e) {
            const QString mensagem = ExceptionClassName(e) + QStringLiteral(": ") + ExceptionMessage(e);
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [mensagem] {
                    if (ReportarFalha)
                        ReportarFalha(mensagem);
                }, Qt::QueuedConnection);
        }
    });
    thread->start();
    return thread;
}

bool TPF_ControleUsuario::Permissao(FbConnection &pConexao, int pUsuarioId, bool pAdministrador, const QString &pModulo)
{
    if (pUsuarioId <= 0)
        return false;
    if (pAdministrador)
        return true;
    FbTransaction tr(&pConexao);
    tr.Start();
    int count = 0;
    try {
        FbStatement st(&pConexao);
        st.Prepare(&tr, QStringLiteral("select count(*) from SYS_USUARIO_PERMISSAO P join SYS_MODULO M on M.ID = P.FK_SYS_MODULO "
                                       "where P.FK_USUARIO = ? and M.MODULO = ?"));
        st.SetParam(0, pUsuarioId);
        st.SetParam(1, pModulo);
        st.Open(&tr);
        if (st.Fetch())
            count = st.Value(0).toInt();
        st.CloseCursor();
        tr.Commit();
    } catch (...) {
        tr.RollbackQuietly();
        throw;
    }
    return count > 0;
}

bool TPF_ControleUsuario::Permissao(const TSysModulo &pModulo)
{
    FbConnection *conexao = ConexaoPrincipal ? ConexaoPrincipal() : nullptr;
    if (!conexao)
        throw TExceptionRecursoNaoDisponivel(
            TExceptionErroInterno::MensagemErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel));
    const TUsuarioVO *usuario = TDadosGerais::Instance()->UsuarioAtual();
    return Permissao(*conexao, usuario->ID, usuario->Tipo == TUsuarioTipo::UsTp_Administrador,
                     pModulo.MODULO.toString());
}
