#include "access/T_Login.h"

#include "core/shell/T_SysController.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Sistema.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"

std::function<bool()> T_Login::MostrarFormLogin;
std::function<FbConnection &(const TCfcDatabase &, const QString &)> T_Login::ConectarBase;

namespace {

const QString kSenhaInvalida = QStringLiteral("Usuário ou senha inválidos!");

// Runs one statement in a transaction of its own; the callback reads the rows.
template <typename F>
void comTransacao(FbConnection &conexao, const QString &sql, const QVariantList &params, F &&ler)
{
    FbTransaction tr(&conexao);
    tr.Start();
    try {
        FbStatement st(&conexao);
        st.Prepare(&tr, sql);
        for (int i = 0; i < params.size(); ++i)
            st.SetParam(i, params.at(i));
        if (st.ReturnsRows()) {
            st.Open(&tr);
            ler(st);
            st.CloseCursor();
        } else {
            st.Execute(&tr);
        }
        tr.Commit();
    } catch (...) {
        tr.RollbackQuietly();
        throw;
    }
}

} // namespace

TUsuarioVO T_Login::ValidarUsuario(FbConnection &pConexao, const QString &pLogin, const QString &pSenha)
{
    const QString login = pLogin.trimmed();
    if (login.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o usuário!"));

    TUsuarioVO usuario;
    bool encontrado = false;
    QString hash, salt, ativo;
    comTransacao(pConexao,
                 QStringLiteral("select ID, NOME, LOGIN, ATIVO, NEW_SENHA, NEW_SALT, TIPO, FK_EMPRESA "
                                "from SYS_USUARIO where upper(trim(LOGIN)) = upper(?) order by ID"),
                 {login}, [&](FbStatement &st) {
                     if (!st.Fetch())
                         return;
                     encontrado = true;
                     usuario.ID = st.Value(QStringLiteral("ID")).toInt();
                     usuario.Nome = st.Value(QStringLiteral("NOME")).toString();
                     usuario.Codigo = st.Value(QStringLiteral("LOGIN")).toString().trimmed();
                     usuario.TipoInt = st.Value(QStringLiteral("TIPO")).toInt();
                     usuario.Empresa = st.Value(QStringLiteral("FK_EMPRESA"));
                     hash = st.Value(QStringLiteral("NEW_SENHA")).toString().trimmed();
                     salt = st.Value(QStringLiteral("NEW_SALT")).toString().trimmed();
                     ativo = st.Value(QStringLiteral("ATIVO")).toString();
                 });
    // A user without a stored hash cannot log in here: there is nothing to compare.
    if (!encontrado || hash.isEmpty()
        || TPF_Criptografia::CriptografarSenha(pSenha, salt).compare(hash, Qt::CaseInsensitive) != 0)
        throw TExceptionValidacao(kSenhaInvalida);
    if (ativo == QStringLiteral("N"))
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
    usuario.Tipo = usuario.TipoInt == 1 ? TUsuarioTipo::UsTp_Administrador : TUsuarioTipo::UsTp_Usuario;
    return usuario;
}

bool T_Login::TabelaExiste(FbConnection &pConexao, const QString &pTabela)
{
    int count = 0;
    comTransacao(pConexao,
                 QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?"),
                 {pTabela.trimmed().toUpper()}, [&](FbStatement &st) {
                     if (st.Fetch())
                         count = st.Value(0).toInt();
                 });
    return count == 1;
}

void T_Login::DefinirUsuarioContexto(FbConnection &pConexao, int pUsuarioId)
{
    comTransacao(pConexao, QStringLiteral("execute procedure SP_SET_USUARIO_ID(?)"), {pUsuarioId},
                 [](FbStatement &) {});
}

void T_Login::Entrar(int pIndiceBase, const QString &pLogin, const QString &pSenha)
{
    const QList<TCfcDatabase> &bases = GCfcDatabases();
    if (pIndiceBase < 0 || pIndiceBase >= bases.size())
        throw TExceptionValidacao(QStringLiteral("Selecione a base de dados!"));
    if (!ConectarBase)
        throw TExceptionErroInterno(TExceptionErroInterno::MensagemErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel));
    const TCfcDatabase &base = bases.at(pIndiceBase);
    // A base without any password is tried with the alternative one.
    const QString senhaBanco = base.Senha.isEmpty() ? ConstanteEmbutidaC() : base.Senha;

    FbConnection *conexao = nullptr;
    try {
        conexao = &ConectarBase(base, senhaBanco);
    } catch (const EFbError &e) {
        throw TExceptionValidacao(QStringLiteral("Não foi possível conectar à base \"%1\"!\n%2")
                                      .arg(base.Alias.isEmpty() ? base.Path : base.Alias, e.Message()));
    }

    const TUsuarioVO usuario = ValidarUsuario(*conexao, pLogin, pSenha);

    TDadosGerais *dados = TDadosGerais::Instance();
    TUsuarioVO *atual = dados->UsuarioAtual();
    *atual = usuario;
    dados->IndexBase = pIndiceBase;
    dados->DataBaseIniAlias = base.Alias;
    if (base.EmpresaDefaultId != 0) {
        dados->SetEmpresaID(base.EmpresaDefaultId);
        dados->ConfiguracaoOriginalIniEmpresa = base.EmpresaDefaultId;
    }
    DefinirUsuarioContexto(*conexao, usuario.ID);
    dados->HomologacaoOnly = TabelaExiste(*conexao, QStringLiteral("NOTA_FISCAL_HOMOLOGACAO"));
    // From here on numbers and dates are written the Brazilian way.
    TPF_Sistema::SetFormatSettingPtBR();
}

bool T_Login::ExecutarLogin(int pLoginTipo)
{
    Q_UNUSED(pLoginTipo); // only the user table is checked until the login area arrives
    T_SysController::GetInstance()->EventStart(T_SysControlledEvents::SysCntrlldEv_LoginBefore);
    if (!MostrarFormLogin || !MostrarFormLogin())
        return false;
    T_SysController::GetInstance()->EventStart(T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    return true;
}
