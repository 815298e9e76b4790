#include "access/T_RecuperaSenha.h"

#include "access/TOtr_Usuario.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/dataset/TField.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Validacao.h"

#include <QRandomGenerator>

namespace {

TAbsDataBase *bd()
{
    return TBaseDadosPadrao::BD();
}

QVariant lookup(const QVariant &pChave, const QString &pCampoChave, const QString &pTabela, const QString &pCampo)
{
    // Read fresh: the rows may have changed since the program started.
    return bd()->GetLookup(pChave, pCampoChave, pTabela, pCampo, QString(), nullptr, false);
}

// The company's default e-mail account (FK_EMAIL_PADRAO of the first
// PARAMETROS row); null when it has none.
QVariant contaPadrao()
{
    std::unique_ptr<TAbsTransaction> tr(bd()->GetNewAbsTransaction());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    QVariant conta;
    tr->EmTransacao([&] {
        sql->SQL().SetText(QStringLiteral("select first 1 FK_EMAIL_PADRAO from PARAMETROS order by ID"));
        sql->ExecQuery();
        if (!sql->IsEmpty())
            conta = sql->FieldByName(QStringLiteral("FK_EMAIL_PADRAO"))->Value();
        sql->Close();
    });
    return conta;
}

const QString kNaoLocalizado = QStringLiteral("Usuário não localizado.");

} // namespace

T_RecuperaSenha::T_RecuperaSenha(QObject *AOwner)
    : QObject(AOwner), FRelogio([] { return QDateTime::currentDateTimeUtc(); })
{
}

void T_RecuperaSenha::LocalizarCadastro(const QString &pValue)
{
    QVariant pessoa = lookup(pValue, QStringLiteral("E_MAIL"), QStringLiteral("CADASTRO"), QStringLiteral("ID"));
    if (pessoa.isNull() && TPF_Validacao::CNPJ_CPF_Valido(pValue))
        pessoa = lookup(TPF_Validacao::CNPJ_CPFSetMask(pValue), QStringLiteral("CNPJ_CPF"), QStringLiteral("CADASTRO"),
                        QStringLiteral("ID"));
    if (pessoa.isNull() && pValue.size() <= 30)
        pessoa = lookup(pValue.toUpper(), QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
                        QStringLiteral("FK_FUNCIONARIO"));
    if (pessoa.isNull())
        throw TExceptionValidacao(kNaoLocalizado);
    const QString email = lookup(pessoa, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("E_MAIL"))
                              .toString();
    if (email.trimmed().isEmpty())
        throw TExceptionValidacao(
            QStringLiteral("Funcionario sem e-mail cadastrado, entre em contato com seu administrador"));
    const QVariant usuario = lookup(pessoa, QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("SYS_USUARIO"),
                                    QStringLiteral("ID"));
    if (usuario.isNull())
        throw TExceptionValidacao(kNaoLocalizado);
    if (lookup(usuario, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("STATUS")).toInt() == 1)
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
    FEmailPara = email.trimmed();
    FUsuarioId = usuario.toInt();
}

void T_RecuperaSenha::EnviarEmail(const TEventosEmailsSegundoPlano &pEventos)
{
    const QString codigo = QString::number(QRandomGenerator::system()->bounded(1000, 9999));
    FCodigoSalt = TPF_Criptografia::GerarSalt();
    FCodigoHash = TOtr_Usuario::HashSenha(codigo, FCodigoSalt);
    FCodigoExpira = FRelogio().addSecs(qint64(ValidadeMinutos) * 60);
    FTentativas = 0;

    const QVariant conta = contaPadrao();
    TEMailConfig config = conta.isNull() ? T_EMail::ConfigPadrao() : T_EMail::GetConfig(conta.toInt());
    config.Formato = 2;
    TMensagem mensagem;
    mensagem.Destinatarios.append(TDestinatario{FEmailPara, QString()});
    mensagem.Assunto = Assunto();
    mensagem.Corpo = CorpoEmail(codigo);
    T_EMail::EnviarSegundoPlano(config, {mensagem}, pEventos);
}

bool T_RecuperaSenha::ValidaCodigo(const QString &pCodigo)
{
    if (FCodigoHash.isEmpty())
        return false;
    if (FRelogio() > FCodigoExpira) {
        FCodigoHash.clear();
        return false;
    }
    if (TOtr_Usuario::HashSenha(pCodigo, FCodigoSalt) == FCodigoHash)
        return true;
    if (++FTentativas >= MaxTentativas)
        FCodigoHash.clear();
    return false;
}

void T_RecuperaSenha::AlteraSenha(const QString &pSenha)
{
    if (FUsuarioId <= 0)
        throw TExceptionValidacao(kNaoLocalizado);
    const QVariantList u = bd()->GetLookup(
        FUsuarioId, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
        QStringList{QStringLiteral("NEW_SALT"), QStringLiteral("SENHA"), QStringLiteral("TIPO"), QStringLiteral("NOME")},
        QString(), nullptr, false);
    QString salt = u.value(0).toString();
    if (u.value(0).isNull() || salt.isEmpty())
        salt = TPF_Criptografia::GerarSalt();
    const QString modulo = TOtr_Usuario::ValorVerificacao(u.value(3).toString(), u.value(1).toString(),
                                                          static_cast<TUsuarioTipo>(u.value(2).toInt()));
    bd()->ExecuteSQL(nullptr,
                     QStringLiteral("UPDATE SYS_USUARIO SET NEW_SALT = :NEW_SALT,\rNEW_SENHA = :NEW_SENHA,\r"
                                    "NEW_TIPO_SENHA = :NEW_TIPO_SENHA,\rMODULO = :MODULO\rWHERE ID = :ID"),
                     {salt, TOtr_Usuario::HashSenha(pSenha, salt), 1, modulo, FUsuarioId});
    bd()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
    // The code served its purpose.
    FCodigoHash.clear();
}

QString T_RecuperaSenha::Banner()
{
    return qEnvironmentVariable("KELVOR_EMAIL_BANNER");
}

QString T_RecuperaSenha::CorpoEmail(const QString &pCodigo)
{
    const QString banner = Banner().toHtmlEscaped();
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<title>Kelvor Sistemas | Código de Recuperação de Senha</title></head>"
               "<body style=\"margin:0;padding:24px;background:#F8F9FA;font-family:Arial,sans-serif;\">"
               "<div style=\"width:480px;margin:0 auto;background:#FFFFFF;border:1px solid #DEE2E6;\">"
               "%1"
               "<h1 style=\"text-align:center;font-size:16px;color:#495057;\">Código de Recuperação de Senha</h1>"
               "<p style=\"text-align:center;font-size:32px;font-weight:bold;color:#212529;\">%2</p>"
               "<p style=\"text-align:center;font-size:12px;color:#868E96;\">Esta é uma mensagem automática. Você<br>"
               "recebeu este e-mail pois solicitou a recuperação de senha do seu usuário.</p>"
               "</div></body></html>")
        .arg(banner.isEmpty() ? QString() : QStringLiteral("<img src=\"%1\" width=\"480\" alt=\"\">").arg(banner),
             pCodigo);
}
