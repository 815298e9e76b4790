#include "core/shell/TSysCfgKelvorLoader.h"

#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/shell/TSysCfgKelvor.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"

TSysCfgKelvorLoader::TSysCfgKelvorLoader(QObject *AOwner, TAbsDataBase *pBase)
    : TSysCfgLoaderDefault(AOwner, pBase)
{
    FSQLUsuario = Transaction()->GetNewAbsSQL();
}

TSysCfgKelvorLoader::~TSysCfgKelvorLoader() = default;

QStringList TSysCfgKelvorLoader::SQLUsuario()
{
    return {
        QStringLiteral("SELECT"),
        QStringLiteral("  USU.ID        AS USUARIO_ID,"),
        QStringLiteral("  USU.NOME      AS USUARIO_NOME,"),
        QStringLiteral("  CAD.ID        AS CADASTRO_ID,"),
        QStringLiteral("  CAD.FANTASIA  AS CADASTRO_NOME,"),
        QStringLiteral("  FUN.ID        AS FUNCAO_ID,"),
        QStringLiteral("  FUN.DESCRICAO AS FUNCAO_DESCRICAO,"),
        QStringLiteral("  CDD.ID        AS DEPARTAMENTO_ID,"),
        QStringLiteral("  CDD.DESCRICAO AS DEPARTAMENTO_DESCRICAO,"),
        QStringLiteral("  SDI.GRAU,"),
        QStringLiteral("  FUN.TIPO      AS CARGO"),
        QStringLiteral("FROM SYS_USUARIO USU"),
        QStringLiteral("LEFT JOIN CADASTRO                 CAD ON (CAD.ID = USU.FK_FUNCIONARIO)"),
        QStringLiteral("LEFT JOIN CADASTRO_FUNCIONARIO     CDF ON (CAD.ID = CDF.FK_CADASTRO)"),
        QStringLiteral("LEFT JOIN CADASTRO_FUNCAO          FUN ON (FUN.ID = CDF.FK_FUNCAO)"),
        QStringLiteral("LEFT JOIN CADASTRO_DEPARTAMENTO    CDD ON (CDD.ID = CDF.FK_DEPARTAMENTO)"),
        QStringLiteral("LEFT JOIN SUPORTE_DEPTO_INTEGRANTE SDI ON (CAD.ID = SDI.FK_CADASTRO)"),
        QStringLiteral("WHERE USU.ID = :ID"),
    };
}

void TSysCfgKelvorLoader::AfterConstruction()
{
    TSysCfgLoaderDefault::AfterConstruction();
    FSQLUsuario->SQL().SetText(SQLUsuario().join(QLatin1Char('\r')));
}

void TSysCfgKelvorLoader::Load(TSysCfgKelvor *pSysCfg)
{
    TAbsTransaction *t = Transaction();
    TUsuarioVO *usuarioAtual = TDadosGerais::Instance()->UsuarioAtual();
    TSysCfgKelvorUsuario *u = pSysCfg->Usuario();
    t->StartTransaction();
    try {
        FSQLUsuario->Close();
        FSQLUsuario->ParamByName(QStringLiteral("ID")).SetValue(usuarioAtual->ID);
        FSQLUsuario->ExecQuery();

        // The session's user, not the result row: a user id without a row
        // still gets its own name.
        u->UsuarioID = usuarioAtual->ID;
        u->UsuarioNome = usuarioAtual->Nome;
        u->FuncionarioID = CampoAsInteger(FSQLUsuario, QStringLiteral("CADASTRO_ID"));
        u->FuncaoID = CampoAsInteger(FSQLUsuario, QStringLiteral("FUNCAO_ID"));
        u->DepartamentoID = CampoAsInteger(FSQLUsuario, QStringLiteral("DEPARTAMENTO_ID"));
        u->FuncionarioNome = CampoAsString(FSQLUsuario, QStringLiteral("CADASTRO_NOME"));
        u->FuncaoNome = CampoAsString(FSQLUsuario, QStringLiteral("FUNCAO_DESCRICAO"));
        u->DepartamentoNome = CampoAsString(FSQLUsuario, QStringLiteral("DEPARTAMENTO_DESCRICAO"));

        auto enumerado = [&](const QString &pCampo) -> quint8 {
            TField *f = FSQLUsuario->FindField(pCampo);
            if (f && f->IsNull())
                return KelvorNaoDefinido;
            return quint8(CampoAsInteger(FSQLUsuario, pCampo));
        };
        u->Grau = TSuporteDeptoGrau(enumerado(QStringLiteral("GRAU")));
        u->Cargo = TCargoTipo(enumerado(QStringLiteral("CARGO")));

        FSQLUsuario->Close();
        t->Commit();
    } catch (...) {
        FSQLUsuario->Close();
        t->Rollback();
        throw;
    }
}
