#include "access/TOtr_Usuario.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Validacao.h"

#include <QMutex>

#include <memory>

namespace {

QMutex gAvisoMutex;
std::function<void(const QString &)> gAviso;

// The columns of a user row that the validation reads.
struct TLinhaUsuario
{
    bool Existe = false;
    QVariant NEW_TIPO_SENHA, NEW_CODIGO_VALIDACAO, NEW_SALT, SENHA, CODIGO_VALIDACAO, ID, NOME, NEW_SENHA;

    QVariant Coluna(const QString &nome) const
    {
        if (nome == QStringLiteral("SENHA"))
            return SENHA;
        if (nome == QStringLiteral("NEW_SENHA"))
            return NEW_SENHA;
        if (nome == QStringLiteral("CODIGO_VALIDACAO"))
            return CODIGO_VALIDACAO;
        return NEW_CODIGO_VALIDACAO;
    }
};

bool vazio(const QString &s)
{
    return s.trimmed().isEmpty();
}

// The first row of a read-only statement with named parameters, read fresh
// (never from the lookup cache); empty when there is none. Parameters that
// carry passwords or codes have names with SENHA, so the SQL trace masks them.
QVariantList primeiraLinha(const QString &pSQL, const QVariantMap &pParametros)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    QVariantList linha;
    tr->EmTransacao([&] {
        sql->SQL().SetText(pSQL);
        for (auto it = pParametros.cbegin(); it != pParametros.cend(); ++it)
            sql->ParamByName(it.key()).SetValue(it.value());
        sql->ExecQuery();
        if (sql->Active() && !sql->IsEmpty())
            for (int i = 0; i < sql->FieldCount(); ++i)
                linha << sql->Fields(i)->Value();
        sql->Close();
    });
    return linha;
}

// The user row whose pColuna equals pValor.
TLinhaUsuario lerUsuario(const QString &pColuna, const QString &pValor)
{
    TLinhaUsuario l;
    if (pValor.isEmpty())
        return l;
    const QVariantList v = primeiraLinha(
        QStringLiteral("select first 1 NEW_TIPO_SENHA, NEW_CODIGO_VALIDACAO, NEW_SALT, SENHA, CODIGO_VALIDACAO, ID, "
                       "NOME, NEW_SENHA from SYS_USUARIO where ")
            + pColuna + QStringLiteral(" = :SENHA_CHAVE"),
        {{QStringLiteral("SENHA_CHAVE"), pValor}});
    if (v.isEmpty())
        return l;
    l.Existe = true;
    l.NEW_TIPO_SENHA = v.value(0);
    l.NEW_CODIGO_VALIDACAO = v.value(1);
    l.NEW_SALT = v.value(2);
    l.SENHA = v.value(3);
    l.CODIGO_VALIDACAO = v.value(4);
    l.ID = v.value(5);
    l.NOME = v.value(6);
    l.NEW_SENHA = v.value(7);
    return l;
}

bool esquemaLegado(const QVariant &tipoSenha)
{
    return tipoSenha.isNull() || tipoSenha.toInt() == 0;
}

// Moves a legacy account to the hash scheme. The legacy columns stay: other
// programs of the family still read them. The hashes and the salt travel in
// parameters the SQL trace masks.
void converterConta(int id, const QVariant &senhaLegada, const QVariant &codigoLegado)
{
    const QString salt = TPF_Criptografia::GerarSalt();
    // An account without a legacy password gets no hash: an empty password
    // must never open it.
    const QVariant novaSenha = senhaLegada.isNull()
                                   ? QVariant()
                                   : QVariant(TOtr_Usuario::HashSenha(
                                         TPF_Criptografia::DesCriptografar(senhaLegada.toString()), salt));
    const QVariant novoCodigo =
        codigoLegado.isNull() ? QVariant() : QVariant(TOtr_Usuario::HashCodigo(codigoLegado.toString()));
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    tr->EmTransacao([&] {
        sql->SQL().SetText(QStringLiteral("UPDATE SYS_USUARIO\r"
                                          "SET NEW_SENHA = :NEW_SENHA,\r"
                                          "NEW_SALT  = :NEW_SALT_SENHA,\r"
                                          "NEW_CODIGO_VALIDACAO = :NEW_CODIGO_SENHA,\r"
                                          "NEW_TIPO_SENHA = :NEW_TIPO_SENHA\r"
                                          "Where ID = :ID_USUARIO"));
        sql->ParamByName(QStringLiteral("NEW_SENHA")).SetValue(novaSenha);
        sql->ParamByName(QStringLiteral("NEW_SALT_SENHA")).SetValue(salt);
        sql->ParamByName(QStringLiteral("NEW_CODIGO_SENHA")).SetValue(novoCodigo);
        sql->ParamByName(QStringLiteral("NEW_TIPO_SENHA")).SetValue(1);
        sql->ParamByName(QStringLiteral("ID_USUARIO")).SetValue(id);
        sql->ExecQuery();
        sql->Close();
    });
}

// The ID of the row of an older user table with that name and password; the
// password is a bound value, never part of the statement.
QVariant idTabelaAntiga(const QString &tabela, const QString &usuario, const QString &senha)
{
    return primeiraLinha(QStringLiteral("select first 1 ID from ") + tabela
                             + QStringLiteral(" where NOME = :NOME and SENHA = :SENHA"),
                         {{QStringLiteral("NOME"), usuario}, {QStringLiteral("SENHA"), senha}})
        .value(0);
}

bool validaTabela(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, int &pIDUsuario)
{
    const bool usuarioDigitado = !vazio(pUsuario);
    const bool senhaDigitada = !vazio(pSenha);
    const bool codigoDigitado = !vazio(pUsuarioCodigo);

    // 1. The row of the user name.
    const TLinhaUsuario linhaUsuario = lerUsuario(QStringLiteral("NOME"), pUsuario);
    QVariant esquema = linhaUsuario.NEW_TIPO_SENHA;

    // 2. The row of the access code: by its hash first, else by the legacy column.
    TLinhaUsuario linhaCodigo;
    bool codigoLegado = false;
    if (codigoDigitado) {
        linhaCodigo = lerUsuario(QStringLiteral("NEW_CODIGO_VALIDACAO"), TOtr_Usuario::HashCodigo(pUsuarioCodigo));
        if (linhaCodigo.NEW_TIPO_SENHA.isNull()) {
            linhaCodigo = lerUsuario(QStringLiteral("CODIGO_VALIDACAO"), pUsuarioCodigo);
            codigoLegado = true;
            esquema = linhaCodigo.NEW_TIPO_SENHA;
        } else {
            esquema = 1;
        }
    }

    // 3. The typed values in the stored form of the scheme.
    const bool legado = esquemaLegado(esquema);
    QString colunaSenha, colunaCodigo;
    if (legado) {
        pSenha = TPF_Criptografia::Criptografar(pSenha);
        colunaSenha = QStringLiteral("SENHA");
        colunaCodigo = QStringLiteral("CODIGO_VALIDACAO");
    } else {
        colunaSenha = QStringLiteral("NEW_SENHA");
        colunaCodigo = QStringLiteral("NEW_CODIGO_VALIDACAO");
        QString salt;
        if (usuarioDigitado)
            salt = linhaUsuario.NEW_SALT.toString();
        if (senhaDigitada)
            pSenha = TOtr_Usuario::HashSenha(pSenha, salt);
        if (codigoDigitado)
            pUsuarioCodigo = TOtr_Usuario::HashCodigo(pUsuarioCodigo);
        // A hash-scheme account cannot log in with its old plain code.
        if (codigoLegado)
            linhaCodigo = TLinhaUsuario();
    }

    bool resultado = false;
    // 4. The password check (never for a blank password, whatever is stored).
    if (usuarioDigitado && senhaDigitada) {
        const QVariant guardada = linhaUsuario.Coluna(colunaSenha);
        if (linhaUsuario.Existe && !linhaUsuario.ID.isNull() && !guardada.isNull() && guardada.toString() == pSenha) {
            pIDUsuario = linhaUsuario.ID.toInt();
            if (legado)
                converterConta(pIDUsuario, linhaUsuario.SENHA, linhaUsuario.CODIGO_VALIDACAO);
            const QVariant codigo = linhaUsuario.Coluna(colunaCodigo);
            if (!codigo.isNull()) {
                pUsuarioCodigo = codigo.toString();
                linhaCodigo = linhaUsuario;
            }
            resultado = true;
        } else {
            pIDUsuario = 0;
            resultado = false;
        }
    }

    // 5. The code check.
    if (!vazio(pUsuarioCodigo)) {
        if (linhaCodigo.Existe && !linhaCodigo.ID.isNull()) {
            pIDUsuario = linhaCodigo.ID.toInt();
            if (!linhaCodigo.NOME.isNull())
                pUsuario = linhaCodigo.NOME.toString();
            if (legado) {
                converterConta(pIDUsuario, linhaCodigo.SENHA, linhaCodigo.CODIGO_VALIDACAO);
                if (!linhaCodigo.SENHA.isNull())
                    pSenha = TPF_Criptografia::DesCriptografar(linhaCodigo.SENHA.toString());
            }
            resultado = true;
        } else {
            pIDUsuario = 0;
            resultado = false;
        }
    }
    return resultado;
}

} // namespace

QString TOtr_Usuario::HashSenha(const QString &pSenha, const QString &pSalt)
{
    return TPF_Criptografia::CriptografarSenha(pSenha, pSalt);
}

QString TOtr_Usuario::HashCodigo(const QString &pCodigo)
{
    return HashSenha(pCodigo, ConstanteEmbutidaE());
}

QString TOtr_Usuario::ValorVerificacao(const QString &pNome, const QString &pSenhaLegada, TUsuarioTipo pTipo)
{
    // Every byte of the texts as three decimal digits, then the type.
    QString digitos;
    for (const char c : TPF_Criptografia::ParaAnsi(pNome + pSenhaLegada))
        digitos += QStringLiteral("%1").arg(int(quint8(c)), 3, 10, QLatin1Char('0'));
    digitos += QString::number(static_cast<int>(pTipo));
    return TPF_Validacao::Modulo11Dig2(digitos);
}

bool TOtr_Usuario::ValidaUsuario(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, int &pIDUsuario,
                                 TLoginTipo pLoginTipo)
{
    pIDUsuario = 0;
    switch (pLoginTipo) {
    case TLoginTipo::LgnTabela:
        return validaTabela(pUsuario, pSenha, pUsuarioCodigo, pIDUsuario);
    case TLoginTipo::LgnTabelaAntiga: {
        const bool semSenha = vazio(pSenha);
        pSenha = TPF_Criptografia::Criptografar(pSenha);
        if (vazio(pUsuario) || semSenha)
            return false;
        const QVariant idAntigo = idTabelaAntiga(QStringLiteral("USUARIO"), pUsuario, pSenha);
        if (idAntigo.isNull())
            return false;
        pUsuarioCodigo.clear();
        TDadosGerais::Instance()->UsuarioAtual()->OldID = idAntigo.toInt();
        const QVariant id = TBaseDadosPadrao::BD()->GetLookup(idAntigo, QStringLiteral("FK_OLD_USER"),
                                                              QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"),
                                                              QString(), nullptr, false);
        if (id.isNull())
            throw TExceptionValidacao(QStringLiteral(
                "Usuário legado não encontrado! favor informar no cadastro de usuários do kelvor server!"));
        pIDUsuario = id.toInt();
        return true;
    }
    case TLoginTipo::LgnTabelaBrelo: {
        if (vazio(pUsuario) || vazio(pSenha))
            return false;
        pSenha = pSenha.toLower();
        const QVariant id = idTabelaAntiga(QStringLiteral("USUARIOS"), pUsuario, pSenha);
        if (id.isNull())
            return false;
        pUsuarioCodigo.clear();
        pIDUsuario = id.toInt();
        return true;
    }
    default:
        return false;
    }
}

bool TOtr_Usuario::ValidaUsuario(const QString &pUsuario, const QString &pSenha, int &pIDUsuario,
                                 TLoginTipo pLoginTipo)
{
    QString usuario = pUsuario, senha = pSenha, codigo;
    return ValidaUsuario(usuario, senha, codigo, pIDUsuario, pLoginTipo);
}

int TOtr_Usuario::StatusUsuario(int pIDUsuario, TLoginTipo pLoginTipo)
{
    if (pLoginTipo != TLoginTipo::LgnTabela && pLoginTipo != TLoginTipo::LgnTabelaAntiga)
        return 0;
    // A row from before the status column existed counts as active.
    return TBaseDadosPadrao::BD()
        ->GetLookup(pIDUsuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("STATUS"))
        .toInt();
}

TUsuarioTipo TOtr_Usuario::TipoUsuario(int pIDUsuario, TLoginTipo pLoginTipo)
{
    if (pLoginTipo == TLoginTipo::LgnTabelaBrelo)
        return TUsuarioTipo::UsTp_Administrador;
    if (pLoginTipo != TLoginTipo::LgnTabela && pLoginTipo != TLoginTipo::LgnTabelaAntiga)
        return TUsuarioTipo::UsTp_Usuario;
    // Without a type the user gets the lesser one.
    const QVariant tipo = TBaseDadosPadrao::BD()->GetLookup(pIDUsuario, QStringLiteral("ID"),
                                                            QStringLiteral("SYS_USUARIO"), QStringLiteral("TIPO"));
    return tipo.toInt() == 1 ? TUsuarioTipo::UsTp_Administrador : TUsuarioTipo::UsTp_Usuario;
}

bool TOtr_Usuario::AcessoUsuario(const QString &pFK_Modulo)
{
    const TUsuarioVO *usuario = TDadosGerais::Instance()->UsuarioAtual();
    if (usuario->Tipo == TUsuarioTipo::UsTp_Administrador)
        return true;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const QVariant modulo =
        bd->GetLookup(pFK_Modulo, QStringLiteral("CODIGO"), QStringLiteral("SYS_MODULO"), QStringLiteral("ID"));
    const QVariant direito = modulo.isNull()
                                 ? QVariant()
                                 : bd->GetLookup(modulo, QStringLiteral("FK_MODULO"),
                                                 QStringLiteral("SYS_USUARIO_MODULO"), QStringLiteral("ID"),
                                                 QStringLiteral("FK_USUARIO = %1").arg(usuario->ID));
    if (!direito.isNull())
        return true;
    std::function<void(const QString &)> aviso;
    {
        QMutexLocker lock(&gAvisoMutex);
        aviso = gAviso;
    }
    if (aviso)
        aviso(QStringLiteral("Acesso Negado!\nUsuário sem permissão para acessar o Formulário!"));
    return false;
}

void TOtr_Usuario::SetAviso(std::function<void(const QString &)> pAviso)
{
    QMutexLocker lock(&gAvisoMutex);
    gAviso = std::move(pAviso);
}
