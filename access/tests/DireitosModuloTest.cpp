// The rights rows of users and profiles: the services that give every
// module a row and the record controllers that load them for the trees.

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCad_UsuarioPerfil.h"
#include "access/TOtr_AtualizaUsuarioModulos.h"
#include "access/tests/DireitosTeste.h"

#include "core/data/TAbsDtSet.h"
#include "core/types/TPF_Versao.h"
#include "core/util/Crc32.h"
#include "platform/dataset/TField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DireitosModulo : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Modulo(1, QStringLiteral("TfCad_Cliente"), QStringLiteral("CADASTRO DE CLIENTES"));
        Modulo(2, QStringLiteral("TfCad_Produto"), QStringLiteral("CADASTRO DE PRODUTOS"));
        Modulo(3, QStringLiteral("FuncSemGrupo"), QStringLiteral("SEM GRUPO"), 2, QVariant());
        Usuario(1, QStringLiteral("ADM"), 1);
        Usuario(2, QStringLiteral("CAIXA"), 0);
        Perfil(1, QStringLiteral("GERENTE"));
    }
    // The progress operations signalled by one run, as "S A A H".
    template <class T>
    QString Executa(int id, QString *erro = nullptr)
    {
        T servico(nullptr, BD);
        QStringList ops;
        servico.OnProgress = [&ops](QObject *, const QString &m, int pos, int max, TProgressOperacao op) {
            static const char *const nomes[] = {"A", "S", "H"};
            ops << QString::fromLatin1(nomes[int(op)]) +
                       (op == TProgressOperacao::ProgressOp_Atualizar
                            ? QStringLiteral("%1/%2").arg(pos).arg(max) + (m.isEmpty() ? QStringLiteral("?") : QString())
                            : QString());
        };
        const QString e = Erro([&] { servico.Execute(id); });
        if (erro)
            *erro = e;
        else
            EXPECT_EQ(e, QString());
        return ops.join(u' ');
    }
};

TEST_F(DireitosModulo, ExecuteGivesEveryMissingModuleARowWithTheOwnersDefault)
{
    DireitoUsuario(2, 2, 0, 0, 0, 0);
    struct Caso
    {
        const char *nome;
        std::function<QString()> executa, direitos;
        QString esperado;
    } casos[] = {
        {"administrator", [&] { return Executa<TOtr_AtualizaUsuarioModulos>(1); },
         [&] { return DireitosUsuario(1); }, QStringLiteral("1:0000 2:0000 3:0000")},
        {"user (one row kept)", [&] { return Executa<TOtr_AtualizaUsuarioModulos>(2); },
         [&] { return DireitosUsuario(2); }, QStringLiteral("1:1111 2:0000 3:1111")},
        {"profile", [&] { return Executa<TOtr_AtualizaPerfilModulos>(1); }, [&] { return DireitosPerfil(1); },
         QStringLiteral("1:1111 2:1111 3:1111")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ops = c.executa();
        EXPECT_TRUE(ops.startsWith(QStringLiteral("S A1/"))) << ops.toStdString();
        EXPECT_TRUE(ops.endsWith(QStringLiteral(" H"))) << ops.toStdString();
        EXPECT_EQ(c.direitos(), c.esperado);
        // A second run finds nothing missing: only the closing Hide.
        EXPECT_EQ(c.executa(), QStringLiteral("H"));
    }
    EXPECT_EQ(Executa<TOtr_AtualizaUsuarioModulos>(0), QString());
}

TEST_F(DireitosModulo, AFailedInsertRollsBackTheWholeRunAndHidesTheProgress)
{
    Exec(QStringLiteral("alter table SYS_USUARIO_MODULO add constraint CK_TESTE check (FK_MODULO <> 3)"));
    QString erro;
    const QString ops = Executa<TOtr_AtualizaUsuarioModulos>(2, &erro);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(ops, QStringLiteral("S A1/3 A2/3 A3/3 H"));
    EXPECT_EQ(DireitosUsuario(2), QString());
}

TEST_F(DireitosModulo, LoadedRowsCarryTheModuleAndItsTreeText)
{
    Modulo(4, QStringLiteral("TfCad_ClienteOutro"), QStringLiteral("CADASTRO DE CLIENTES"), 0, 5, 2,
           QStringLiteral("[7][0]"));
    Executa<TOtr_AtualizaUsuarioModulos>(2);
    std::unique_ptr<TCad_Usuario> usuario(TBase::Criar<TCad_Usuario>(nullptr, BD));
    auto *modulos = TBase::Criar<TCad_UsuarioModulo>(usuario.get());
    usuario->LoadFromDBChildrens({2});
    TAbsDtSet *ds = modulos->DtSet();
    QStringList linhas;
    for (ds->First(); !ds->Eof(); ds->Next())
        linhas << ds->FieldByName(QStringLiteral("DESCRICAO_SISTEMA"))->AsString();
    // The module without a group has its row but is not loaded; rows come by
    // type, group and subgroup.
    EXPECT_EQ(DireitosUsuario(2).count(u':'), 4);
    const QString q = TPF_Versao::NomeSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer);
    const QString r = TPF_Versao::NomeSistema(TTipoModuloSistemaTipo::TpMdlSis_Retaguarda);
    EXPECT_EQ(linhas, (QStringList{
                          QStringLiteral("CADASTRO DE CLIENTES - [%1] [%2]  - %3")
                              .arg(q, r, Crc32CodigoModulo(QStringLiteral("TfCad_ClienteOutro"))),
                          QStringLiteral("CADASTRO DE CLIENTES - [%1]  - %2").arg(q, Crc32CodigoModulo(QStringLiteral("TfCad_Cliente"))),
                          QStringLiteral("CADASTRO DE PRODUTOS - [%1]  - %2").arg(q, Crc32CodigoModulo(QStringLiteral("TfCad_Produto"))),
                      }));
    EXPECT_NE(linhas.at(0), linhas.at(1));
    // The text follows a change of the module columns.
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("SISTEMA"))->SetValue(QString());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DESCRICAO_SISTEMA"))->AsString(),
              QStringLiteral("CADASTRO DE CLIENTES -  - ") + Crc32CodigoModulo(QStringLiteral("TfCad_ClienteOutro")));
    ds->Cancel();
}

TEST_F(DireitosModulo, SetAllPermissoesChangesOnlyTheAccessRightAndSavesWithTheProfile)
{
    Executa<TOtr_AtualizaPerfilModulos>(1);
    std::unique_ptr<TCad_UsuarioPerfil> perfil(TBase::Criar<TCad_UsuarioPerfil>(nullptr, BD));
    auto *modulos = TBase::Criar<TCad_UsuarioPerfilModulos>(perfil.get());
    perfil->LoadFromDBChildrens({1});
    perfil->Editar();
    modulos->SetAllPermissoes(TSysPermicao::SysPerc_Login);
    EXPECT_EQ(modulos->DtSet()->RecNo(), 1);
    perfil->Gravar();
    perfil->SendToDB();
    EXPECT_EQ(DireitosPerfil(1), QStringLiteral("1:2111 2:2111 3:1111"));
}

} // namespace
