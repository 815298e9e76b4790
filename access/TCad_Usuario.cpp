#include "access/TCad_Usuario.h"

#include "access/TOtr_Usuario.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/dataset/TField.h"

namespace {

QString S(const char *c)
{
    return QString::fromLatin1(c);
}

TField *F(TDataSet &ds, const char *c)
{
    return ds.FieldByName(S(c));
}

// Display of an ordinal column through its table; null shows nothing.
void textoPorTabela(TField &f, const QStringList &tabela)
{
    f.OnGetText = [&tabela](TField &campo, QString &texto, bool) {
        texto = campo.IsNull() ? QString() : tabela.value(campo.AsInteger());
    };
    f.OnSetText = [&tabela](TField &campo, const QString &texto) {
        const int i = tabela.indexOf(texto);
        if (i >= 0)
            campo.SetValue(i);
    };
}

} // namespace

TCad_Usuario::TCad_Usuario(QObject *AOwner, TAbsDataBase *pBase) : TBaseSistema(AOwner, pBase) {}

const QStringList &TCad_Usuario::TextosTipo()
{
    static const QStringList t{QStringLiteral("Usuário"), QStringLiteral("Administrador")};
    return t;
}

const QStringList &TCad_Usuario::TextosStatus()
{
    static const QStringList t{QStringLiteral("Ativo"), QStringLiteral("Inativo")};
    return t;
}

void TCad_Usuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetChavePrimaria({S("ID")});
    DefTabela().TableName = S("SYS_USUARIO");
    DefTabela().Generator = S("GEN_SYS_USUARIO");
    DefTabela().GeneratorField = S("ID");
    // The two lookup columns come with the row: on a load the lookups do not
    // run (only when their key changes).
    DefTabela().SQL_Select = S("SELECT SU.*, SUBSTRING(CAD.RAZAO_SOCIAL FROM 1 FOR 50) AS LKP_FUNCIONARIO,\n"
                               "PRF.DESCRICAO AS LKP_PERFIL\n"
                               "FROM SYS_USUARIO SU\n"
                               "LEFT JOIN CADASTRO CAD ON CAD.ID = SU.FK_FUNCIONARIO AND CAD.CHK_FUNCIONARIO = 'S'\n"
                               "LEFT JOIN SYS_USUARIO_PERFIL PRF ON PRF.ID = SU.FK_USUARIO_PERFIL\n"
                               "WHERE SU.ID = :ID");
    AddCampoLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_FUNCIONARIO"), S("LKP_FUNCIONARIO"),
                   TFieldType::ftString, 50, S("CHK_FUNCIONARIO = 'S'"));
    AddCampoLookup(S("SYS_USUARIO_PERFIL"), S("ID"), S("DESCRICAO"), S("FK_USUARIO_PERFIL"), S("LKP_PERFIL"),
                   TFieldType::ftString, 200);
}

void TCad_Usuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *ds = DtSet();
    auto novo = ds->OnNewRecord;
    ds->OnNewRecord = [this, novo](TDataSet &d) {
        if (novo)
            novo(d);
        DtSetNewRecord(d);
    };
    auto antesEditar = ds->BeforeEdit;
    ds->BeforeEdit = [this, antesEditar](TDataSet &d) {
        if (antesEditar)
            antesEditar(d);
        DtSetBeforeEdit(d);
    };
    auto antesGravar = ds->BeforePost;
    ds->BeforePost = [this, antesGravar](TDataSet &d) {
        if (antesGravar)
            antesGravar(d);
        DtSetBeforePost(d);
    };
    auto enviada = ds->OnAfterSendReg;
    ds->OnAfterSendReg = [this, enviada](TAbsDtSet &d, TRegStatus st) {
        if (enviada)
            enviada(d, st);
        DtSetAfterSendReg(d);
    };
    textoPorTabela(*F(*ds, "TIPO"), TextosTipo());
    textoPorTabela(*F(*ds, "STATUS"), TextosStatus());
    F(*ds, "TIPO")->OnChange = [this](TField &f) { FieldOnChange(f); };
    F(*ds, "NEW_SENHA")->OnSetText = [this](TField &f, const QString &t) { NovaSenhaPorTexto(f, t); };
}

void TCad_Usuario::DtSetNewRecord(TDataSet &ds)
{
    F(ds, "TIPO")->SetValue(0);
    FValidaFuncionario = true;
    FCodigoAcesso.clear();
}

void TCad_Usuario::DtSetBeforeEdit(TDataSet &ds)
{
    FCodigoAcesso = F(ds, "NEW_CODIGO_VALIDACAO")->AsString();
}

QVariant TCad_Usuario::Gravado(const QString &pCampo)
{
    const QVariant id = DtSet()->FieldByName(S("ID"))->Value();
    if (id.isNull())
        return {};
    return DataBase()->GetLookup(id, S("ID"), S("SYS_USUARIO"), pCampo, QString(), Transaction(), false);
}

void TCad_Usuario::GarantirSalt()
{
    TField *salt = DtSet()->FieldByName(S("NEW_SALT"));
    if (Gravado(S("NEW_SALT")).toString().isEmpty() && salt->AsString().isEmpty())
        salt->SetValue(TPF_Criptografia::GerarSalt());
}

void TCad_Usuario::NovaSenhaPorTexto(TField &pCampo, const QString &pTexto)
{
    GarantirSalt();
    DtSet()->FieldByName(S("NEW_TIPO_SENHA"))->SetValue(1);
    pCampo.SetValue(TOtr_Usuario::HashSenha(pTexto, DtSet()->FieldByName(S("NEW_SALT"))->AsString()));
}

void TCad_Usuario::DtSetBeforePost(TDataSet &ds)
{
    if (DtSet()->Status() != TDtSetStatus::DtSetSt_Browsing)
        return;
    const bool excluindo = DtSet()->RegSt() == TRegStatus::RegSt_Deleting;
    const QVariant id = F(ds, "ID")->Value();
    const QString outros = id.isNull() ? QString() : S("ID <> %1").arg(id.toInt());

    // 1. The employee.
    if (FValidaFuncionario && !excluindo && F(ds, "FK_FUNCIONARIO")->IsNull()) {
        if (Owner() && Owner()->inherits("TfCfg_CoresSistema"))
            throw TExceptionValidacao(S("O campo Funcionario do usuario logado esta em branco.\n"
                                        "Por favor, verifique o cadastro do usuário!"));
        throw TExceptionValidacao(QStringLiteral("Campo Funcionario não pode estar em branco!"));
    }
    // 2. A code typed since the edit began is stored as its hash.
    TField *codigo = F(ds, "NEW_CODIGO_VALIDACAO");
    if (codigo->AsString() != FCodigoAcesso && !codigo->IsNull() && !codigo->AsString().isEmpty()) {
        const QString digitado = codigo->AsString();
        if (digitado.trimmed().isEmpty() || digitado.size() > 300)
            throw TExceptionValidacao(QStringLiteral("Código deve possuir entre 1 e 300 caracteres!"));
        codigo->SetValue(TOtr_Usuario::HashCodigo(digitado));
        FCodigoAcesso = codigo->AsString();
    }
    // 3. Unique among the other users.
    if (!excluindo) {
        auto existe = [&](const char *campo, const QVariant &valor) {
            if (valor.isNull() || valor.toString().isEmpty())
                return false;
            return !DataBase()->GetLookup(valor, S(campo), S("SYS_USUARIO"), S("ID"), outros, Transaction(), false)
                        .isNull();
        };
        if (existe("FK_FUNCIONARIO", F(ds, "FK_FUNCIONARIO")->Value()))
            throw TExceptionValidacao(QStringLiteral("Este funcionário já possui um usuário."));
        if (existe("NOME", F(ds, "NOME")->Value()))
            throw TExceptionValidacao(QStringLiteral("Este Nome de usuário já existe."));
        if (existe("NEW_CODIGO_VALIDACAO", codigo->Value()))
            throw TExceptionValidacao(QStringLiteral("Este Código de usuário já existe."));
    }
    // 4. A user still on the legacy columns moves to the hash scheme.
    if (ds.State() == TDataSetState::dsEdit && Gravado(S("NEW_TIPO_SENHA")).isNull()) {
        TField *senha = F(ds, "NEW_SENHA");
        const QVariant legada = F(ds, "SENHA")->Value();
        if (senha->IsNull() && !legada.isNull()) {
            GarantirSalt();
            senha->SetValue(TOtr_Usuario::HashSenha(TPF_Criptografia::DesCriptografar(legada.toString()),
                                                    F(ds, "NEW_SALT")->AsString()));
            F(ds, "NEW_TIPO_SENHA")->SetValue(1);
        }
        const QVariant codigoLegado = F(ds, "CODIGO_VALIDACAO")->Value();
        if (codigo->IsNull() && !codigoLegado.isNull()) {
            codigo->SetValue(TOtr_Usuario::HashCodigo(codigoLegado.toString()));
            FCodigoAcesso = codigo->AsString();
            F(ds, "NEW_TIPO_SENHA")->SetValue(1);
        }
    }
    // 5. The name.
    if (F(ds, "NOME")->AsString().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Campo Nome não pode estar em branco!"));
    // 6. An active user stands for an active employee.
    if (F(ds, "STATUS")->AsInteger() != 1 && !F(ds, "FK_FUNCIONARIO")->IsNull()) {
        const QVariant st = DataBase()->GetLookup(F(ds, "FK_FUNCIONARIO")->Value(), S("ID"), S("CADASTRO"), S("STATUS"),
                                                  QString(), Transaction(), false);
        if (!st.isNull() && st.toInt() == 2)
            throw TExceptionValidacao(QStringLiteral("O funcionário está inativo!"));
    }
}

void TCad_Usuario::DtSetAfterSendReg(TAbsDtSet &ds)
{
    if (ds.FieldByName(S("STATUS"))->AsInteger() != 1 || ds.RegSt() == TRegStatus::RegSt_Deleting)
        return;
    const QVariant id = ds.FieldByName(S("ID"))->Value();
    const QVariant ativos = DataBase()->GetLookup(0, S("STATUS"), S("SYS_USUARIO"), S("count(*)"),
                                                  S("ID <> %1").arg(id.toInt()), Transaction(), false);
    if (ativos.isNull() || ativos.toInt() == 0)
        throw TExceptionValidacao(QStringLiteral("Não há outro usuário ATIVO cadastrado.\n"
                                                 "Caso inative este, não será mais possível acessar o sistema."));
}

void TCad_Usuario::SendToDB()
{
    TAbsDtSet *ds = DtSet();
    const TRegStatus st = ds->RegSt();
    if (!ds->IsEmpty() && (st == TRegStatus::RegSt_Inserting || st == TRegStatus::RegSt_Editing)) {
        const TDtSetStatus antes = ds->Status();
        ds->SetStatus(TDtSetStatus::DtSetSt_Handling);
        try {
            ds->Edit();
            ds->FieldByName(S("MODULO"))->SetValue(TOtr_Usuario::ValorVerificacao(
                ds->FieldByName(S("NOME"))->AsString(), ds->FieldByName(S("SENHA"))->AsString(),
                static_cast<TUsuarioTipo>(ds->FieldByName(S("TIPO"))->AsInteger())));
            ds->Post();
        } catch (...) {
            ds->SetStatus(antes);
            throw;
        }
        ds->SetStatus(antes);
    }
    const QVariant perfil = ds->IsEmpty() ? QVariant() : ds->FieldByName(S("FK_USUARIO_PERFIL"))->Value();
    // The profile's rights are applied by a procedure after the user row is
    // committed: a base without it would keep the user and lose the rights,
    // so such a save is refused before anything is written.
    if (!perfil.isNull()
        && DataBase()->GetLookup(S("SP_SET_USUARIO_PERFIL"), S("RDB$PROCEDURE_NAME"), S("RDB$PROCEDURES"),
                                 S("count(*)"), QString(), nullptr, false).toInt() == 0)
        throw TExceptionValidacao(QStringLiteral("O perfil de acesso não pode ser aplicado nesta base: "
                                                 "falta o procedimento SP_SET_USUARIO_PERFIL."));
    TBaseSistema::SendToDB();
    DataBase()->CacheInvalidate(S("SYS_USUARIO"));
    if (!perfil.isNull()) {
        Transaction()->StartTransaction();
        try {
            DataBase()->ExecuteSQL(Transaction(), S("execute procedure SP_SET_USUARIO_PERFIL(:UserId, :PerfilID)"),
                                   {ds->FieldByName(S("ID"))->Value(), perfil});
            Transaction()->Commit();
        } catch (...) {
            try {
                Transaction()->Rollback();
            } catch (...) {
            }
            throw;
        }
    }
}
