#include "access/TOtr_AtualizaUsuarioModulos.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TipoComum.h"
#include "platform/dataset/TField.h"

#include <memory>

namespace {

QString Lat(const char *c)
{
    return QString::fromLatin1(c);
}

} // namespace

TOtr_AtualizaModulos::TOtr_AtualizaModulos(QObject *AOwner, TAbsDataBase *pBase) : QObject(AOwner), FBase(pBase) {}

TAbsDataBase *TOtr_AtualizaModulos::DataBase() const
{
    return FBase ? FBase : TBaseDadosPadrao::BD();
}

void TOtr_AtualizaModulos::Progresso(const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    if (OnProgress)
        OnProgress(this, pMensagem, pPos, pMax, pOperacao);
}

void TOtr_AtualizaModulos::Executar(const TAlvo &pAlvo, int pID)
{
    if (pID == 0)
        return;
    TAbsDataBase *bd = DataBase();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    const QString tabela = Lat(pAlvo.Tabela), coluna = Lat(pAlvo.Coluna), parametro = Lat(pAlvo.Parametro);
    try {
        tr->StartTransaction();
        q->SQL().SetText(QStringLiteral("SELECT MOD.ID FROM SYS_MODULO MOD\n"
                                        "WHERE NOT EXISTS (SELECT 1 FROM %1 R WHERE R.FK_MODULO = MOD.ID\n"
                                        "AND R.%2 = :%3)\nORDER BY MOD.ID")
                             .arg(tabela, coluna, parametro));
        q->ParamByName(parametro).SetValue(pID);
        q->Open();
        QList<int> faltando;
        for (q->First(); !q->Eof(); q->Next())
            faltando << q->FieldByName(Lat("ID"))->AsInteger();
        q->Close();
        if (!faltando.isEmpty()) {
            const int padrao = PermissaoPadrao(pID);
            Progresso(QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
            sql->SQL().SetText(QStringLiteral("INSERT INTO %1 (ID, %2, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                              "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) VALUES (:ID, :%2, :FK_MODULO, "
                                              ":PERMISSAO, :PERMISSAO_NOVO, :PERMISSAO_EDITAR, :PERMISSAO_EXCLUIR);")
                                   .arg(tabela, coluna));
            for (int i = 0; i < faltando.size(); ++i) {
                Progresso(QStringLiteral("Atualizando Permissões... Por Favor Aguarde"), i + 1, int(faltando.size()),
                          TProgressOperacao::ProgressOp_Atualizar);
                sql->ParamByName(Lat("ID")).SetValue(bd->GetAutoIncrement(Lat(pAlvo.Generator), tr.get()));
                sql->ParamByName(coluna).SetValue(pID);
                sql->ParamByName(Lat("FK_MODULO")).SetValue(faltando.at(i));
                for (const char *p : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
                    sql->ParamByName(Lat(p)).SetValue(padrao);
                sql->ExecQuery();
            }
        }
        tr->Commit();
    } catch (...) {
        try {
            tr->Rollback();
        } catch (...) {
        }
        Progresso(QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
        throw;
    }
    Progresso(QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
}

void TOtr_AtualizaUsuarioModulos::Execute(int pUsuarioID)
{
    Executar({"SYS_USUARIO_MODULO", "FK_USUARIO", "USUARIO", "GEN_SYS_USUARIO_MUDULO"}, pUsuarioID);
}

int TOtr_AtualizaUsuarioModulos::PermissaoPadrao(int pUsuarioID)
{
    const QVariant tipo = DataBase()->GetLookup(pUsuarioID, Lat("ID"), Lat("SYS_USUARIO"), Lat("TIPO"));
    return tipo.toInt() == int(TUsuarioTipo::UsTp_Administrador) ? int(TSysPermicao::SysPerc_Sim)
                                                                  : int(TSysPermicao::SysPerc_Nao);
}

void TOtr_AtualizaPerfilModulos::Execute(int pPerfilID)
{
    Executar({"SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", "USUARIO_PERFIL", "GEN_SYS_USUARIO_PERFIL_ITEM"}, pPerfilID);
}

int TOtr_AtualizaPerfilModulos::PermissaoPadrao(int)
{
    return int(TSysPermicao::SysPerc_Nao);
}
