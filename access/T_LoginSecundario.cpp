#include "access/T_LoginSecundario.h"

#include "access/TOtr_Usuario.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TemasSistema.h"
#include "core/util/Crc32.h"

#include <memory>

std::function<int(const QString &, const QString &)> T_LoginSecundario::ExecutarUsuario;
std::function<bool(const QString &, const QString &, const QString &, const QString &)>
    T_LoginSecundario::ExecutarCredenciais;
std::function<int(const TSysModulo &, const QString &, const QString &)> T_LoginSecundario::ExecutarModulo;

namespace {

// ID and STATUS of the user row whose pColuna equals pValor, read fresh.
// The parameter's name carries SENHA so the SQL trace masks its value.
struct TUsuarioEncontradoLoginSec
{
    int ID = 0;
    int Status = 0;
    QString Salt;
    QString SenhaHash;
};

TUsuarioEncontradoLoginSec lerUsuarioLoginSec(const QString &pColuna, const QString &pValor)
{
    TUsuarioEncontradoLoginSec u;
    if (pValor.isEmpty())
        return u;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    tr->EmTransacao([&] {
        sql->SQL().SetText(QStringLiteral("select first 1 ID, STATUS, NEW_SALT, NEW_SENHA from SYS_USUARIO where ")
                           + pColuna + QStringLiteral(" = :SENHA_CHAVE"));
        sql->ParamByName(QStringLiteral("SENHA_CHAVE")).SetValue(pValor);
        sql->ExecQuery();
        if (sql->Active() && !sql->IsEmpty()) {
            u.ID = sql->Fields(0)->Value().toInt();
            u.Status = sql->Fields(1)->Value().toInt();
            u.Salt = sql->Fields(2)->Value().toString();
            u.SenhaHash = sql->Fields(3)->Value().toString();
        }
        sql->Close();
    });
    return u;
}

QString normalizadoLoginSec(const QString &pTexto)
{
    return pTexto.trimmed().toUpper();
}

} // namespace

int T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuario)
{
    return ExecutarUsuario ? ExecutarUsuario(pCaption, pUsuario) : 0;
}

bool T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuarioRequerido,
                                const QString &pSenhaRequerida, const QString &pCodigoRequerido)
{
    return ExecutarCredenciais && ExecutarCredenciais(pCaption, pUsuarioRequerido, pSenhaRequerida, pCodigoRequerido);
}

int T_LoginSecundario::Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)
{
    return ExecutarModulo ? ExecutarModulo(pModulo, pCaption, pUsuario) : 0;
}

bool T_LoginSecundario::ForcarTouch = false;

TLayoutLoginSecundario T_LoginSecundario::Layout()
{
    if (ForcarTouch || TDadosGerais::Instance()->SistemaTouchNew())
        return TLayoutLoginSecundario::Touch;
    if (GCoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        return TLayoutLoginSecundario::Dashboard;
    return TLayoutLoginSecundario::Classico;
}

QString T_LoginSecundario::RotuloModulo(const TSysModulo &pModulo)
{
    return QStringLiteral("Permissão: ") + pModulo.DESCRICAO.toString() + QStringLiteral(" - ")
           + Crc32CodigoModulo(pModulo.MODULO.toString());
}

QString T_LoginSecundario::RotuloAdministrador(const QString &pCaption)
{
    if (pCaption == QStringLiteral("Login: Super Administrador"))
        return QStringLiteral("Login\rSuper Administrador");
    if (pCaption == QStringLiteral("Login: Administrador de Conflitos"))
        return QStringLiteral("Login\rAdministrador de Conflitos");
    return QStringLiteral("Login\rAdministrador");
}

int T_LoginSecundario::ConfirmarBaseDados(const QString &pNome, const QString &pSenha, const QString &pCodigo,
                                          bool pModoCodigo)
{
    const QString nome = normalizadoLoginSec(pNome);
    const TUsuarioEncontradoLoginSec porNome = lerUsuarioLoginSec(QStringLiteral("NOME"), nome);
    TUsuarioEncontradoLoginSec achado;
    if (pModoCodigo || nome.isEmpty() || porNome.Salt.isEmpty()) {
        if (!pCodigo.trimmed().isEmpty())
            achado = lerUsuarioLoginSec(QStringLiteral("NEW_CODIGO_VALIDACAO"), TOtr_Usuario::HashCodigo(pCodigo));
    } else if (!porNome.SenhaHash.isEmpty() && porNome.SenhaHash == TOtr_Usuario::HashSenha(pSenha, porNome.Salt)) {
        achado = porNome;
    }
    // An inactive account authorises nothing, whichever run asked.
    return achado.Status == 0 ? achado.ID : 0;
}

bool T_LoginSecundario::ModoCodigoPermitido(bool pLoginBaseDados, const QString &pCodigoRequerido)
{
    return pLoginBaseDados || !pCodigoRequerido.trimmed().isEmpty();
}

bool T_LoginSecundario::ConfirmarCredenciais(const QString &pNome, const QString &pSenha, const QString &pCodigo,
                                             bool pModoCodigo, const QString &pUsuarioRequerido,
                                             const QString &pSenhaRequerida, const QString &pCodigoRequerido)
{
    if (pModoCodigo)
        return ModoCodigoPermitido(false, pCodigoRequerido) && normalizadoLoginSec(pCodigo) == normalizadoLoginSec(pCodigoRequerido);
    return normalizadoLoginSec(pSenha) == normalizadoLoginSec(pSenhaRequerida) && normalizadoLoginSec(pNome) == normalizadoLoginSec(pUsuarioRequerido);
}
