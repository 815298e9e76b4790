// Copying rights between users and profiles: a replacement written at once,
// record and rights together.

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCad_UsuarioPerfil.h"
#include "access/TOtr_CopiaPermissoes.h"
#include "access/tests/DireitosTeste.h"

#include "core/data/TAbsDtSet.h"
#include "platform/dataset/TField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CopiaPermissoes : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Modulo(1, QStringLiteral("TfCad_Cliente"), QStringLiteral("CLIENTES"));
        Modulo(2, QStringLiteral("TfCad_Produto"), QStringLiteral("PRODUTOS"));
        Modulo(3, QStringLiteral("TfCad_Fornecedor"), QStringLiteral("FORNECEDORES"));
        Perfil(1, QStringLiteral("BALCAO"));
        Perfil(2, QStringLiteral("VAZIO"));
        Perfil(3, QStringLiteral("ALVO"));
        Usuario(1, QStringLiteral("ADM"), 1);
        Usuario(2, QStringLiteral("CAIXA"), 0, 1);
        Usuario(3, QStringLiteral("GERENTE"), 0);
        Usuario(4, QString(), 0); // no name
        for (int m : {1, 2}) {
            DireitoUsuario(1, m, 0, 0, 0, 0);
            DireitoUsuario(2, m, 2, 2, 2, 2);
        }
        DireitoUsuario(2, 3, 2, 2, 2, 2);
        DireitoPerfil(1, 1, 0, 1, 0, 1);
        DireitoPerfil(1, 2, 1, 0, 1, 0);
        for (int u : {3, 4})
            for (int m : {1, 2, 3})
                DireitoUsuario(u, m, 1, 1, 1, 1);
        DireitoPerfil(3, 1, 2, 2, 2, 2);
        Exec(QStringLiteral("update SYS_USUARIO_MODULO set REC_DATE_TIME = current_timestamp"));
    }
    void TearDown() override
    {
        Libera();
        DireitosTeste::TearDown();
    }
    // The target user on the caller's controllers, in edit as on the screen.
    // The edit locks of the previous target go with it.
    void Libera()
    {
        if (usuario)
            usuario->Cancelar();
        if (perfil)
            perfil->Cancelar();
        usuario.reset();
        perfil.reset();
    }
    TOtr_CopiaPermissoes &ParaUsuario(int id, bool editando = true)
    {
        Libera();
        usuario.reset(TBase::Criar<TCad_Usuario>(nullptr, BD));
        modUsuario = TBase::Criar<TCad_UsuarioModulo>(usuario.get());
        usuario->LoadFromDBChildrens({id});
        if (editando)
            usuario->Editar();
        copia = std::make_unique<TOtr_CopiaPermissoes>();
        copia->UsuarioID = id;
        copia->Cad_UsuarioAtual = usuario.get();
        copia->Cad_ModuloAtual = modUsuario;
        Ouvir(*copia);
        return *copia;
    }
    TOtr_CopiaPermissoesPerfil &ParaPerfil(int id)
    {
        Libera();
        perfil.reset(TBase::Criar<TCad_UsuarioPerfil>(nullptr, BD));
        modPerfil = TBase::Criar<TCad_UsuarioPerfilModulos>(perfil.get());
        perfil->LoadFromDBChildrens({id});
        perfil->Editar();
        copiaPerfil = std::make_unique<TOtr_CopiaPermissoesPerfil>();
        copiaPerfil->PerfilID = id;
        copiaPerfil->Cad_PerfilAtual = perfil.get();
        copiaPerfil->Cad_ModuloPerfilAtual = modPerfil;
        Ouvir(*copiaPerfil);
        return *copiaPerfil;
    }
    void Ouvir(TOtr_CopiaPermissoesBase &c)
    {
        progresso.clear();
        c.OnProgress = [this](QObject *, const QString &, int pos, int max, TProgressOperacao op) {
            progresso << (op == TProgressOperacao::ProgressOp_Show   ? QStringLiteral("S")
                          : op == TProgressOperacao::ProgressOp_Hide ? QStringLiteral("H")
                                                                     : QStringLiteral("A%1/%2").arg(pos).arg(max));
        };
    }
    QString Usuario(int id, const char *coluna)
    {
        const QVariant v = BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                         QString::fromLatin1(coluna), QString(), nullptr, false);
        return v.isNull() ? QStringLiteral("null") : v.toString();
    }
    using DireitosTeste::Usuario;

    std::unique_ptr<TCad_Usuario> usuario;
    TCad_UsuarioModulo *modUsuario = nullptr;
    std::unique_ptr<TCad_UsuarioPerfil> perfil;
    TCad_UsuarioPerfilModulos *modPerfil = nullptr;
    std::unique_ptr<TOtr_CopiaPermissoes> copia;
    std::unique_ptr<TOtr_CopiaPermissoesPerfil> copiaPerfil;
    QStringList progresso;
};

TEST_F(CopiaPermissoes, UserToUserTakesTypeAndProfileAndTheProfileRights)
{
    auto &c = ParaUsuario(3);
    c.UsuarioIDSelecionado = 2;
    c.Executar();
    EXPECT_EQ(progresso.join(u' '), QStringLiteral("S A1/3 A2/3 A3/3 H"));
    EXPECT_EQ(Usuario(3, "FK_USUARIO_PERFIL"), QStringLiteral("1"));
    // The profile's rows win over the copied ones; module 3 keeps the copy.
    EXPECT_EQ(DireitosUsuario(3), QStringLiteral("1:0101 2:1010 3:2222"));
    EXPECT_EQ(usuario->DtSet()->State(), TDataSetState::dsBrowse);

    auto &d = ParaUsuario(3);
    d.UsuarioIDSelecionado = 1;
    d.Executar();
    EXPECT_EQ(Usuario(3, "TIPO"), QStringLiteral("1"));
    EXPECT_EQ(Usuario(3, "FK_USUARIO_PERFIL"), QStringLiteral("null"));
    EXPECT_EQ(DireitosUsuario(3), QStringLiteral("1:0000 2:0000"));
}

TEST_F(CopiaPermissoes, FromAProfileKeepsTheUsersOwnBindingAndAnEmptySourceLeavesNoRows)
{
    auto &c = ParaUsuario(3);
    c.PerfilIDSelecionado = 1;
    c.OnProgress = nullptr; // an unset callback is simply not called
    c.ExecutarPerfilToUsuario();
    EXPECT_EQ(DireitosUsuario(3), QStringLiteral("1:0101 2:1010"));
    EXPECT_EQ(Usuario(3, "FK_USUARIO_PERFIL"), QStringLiteral("null"));
    EXPECT_EQ(Usuario(3, "TIPO"), QStringLiteral("0"));

    auto &d = ParaUsuario(3);
    d.PerfilIDSelecionado = 2;
    d.ExecutarPerfilToUsuario();
    EXPECT_EQ(DireitosUsuario(3), QString());
    EXPECT_EQ(progresso.join(u' '), QStringLiteral("S H"));
}

TEST_F(CopiaPermissoes, IntoAProfileFromAProfileOrFromAUserWithoutItsTimeStamps)
{
    auto &c = ParaPerfil(3);
    c.PerfilIDSelecionado = 1;
    c.Executar();
    EXPECT_EQ(DireitosPerfil(3), QStringLiteral("1:0101 2:1010"));
    EXPECT_EQ(DireitosPerfil(1), QStringLiteral("1:0101 2:1010"));

    auto &d = ParaPerfil(3);
    d.UsuarioIDSelecionado = 2;
    d.ExecutarUsuarioToPerfil();
    EXPECT_EQ(DireitosPerfil(3), QStringLiteral("1:2222 2:2222 3:2222"));
}

TEST_F(CopiaPermissoes, ATargetOfIdZeroIsRefused)
{
    auto &c = ParaUsuario(3);
    c.UsuarioID = 0;
    EXPECT_EQ(Erro([&] { c.Executar(); }), QStringLiteral("Usuário Inexistente!"));
    EXPECT_EQ(Erro([&] { c.ExecutarPerfilToUsuario(); }), QStringLiteral("Usuário Inexistente!"));
    auto &p = ParaPerfil(3);
    p.PerfilID = 0;
    EXPECT_EQ(Erro([&] { p.Executar(); }), QStringLiteral("Perfil Inexistente!"));
    EXPECT_EQ(Erro([&] { p.ExecutarUsuarioToPerfil(); }), QStringLiteral("Perfil Inexistente!"));
    EXPECT_EQ(DireitosUsuario(3), QStringLiteral("1:1111 2:1111 3:1111"));
}

// A refused save of the target must not leave its rights replaced while its
// type and profile stay as they were.
TEST_F(CopiaPermissoes, ARefusedSaveOfTheTargetLeavesRightsAndRecordAsTheyWere)
{
    struct Caso
    {
        const char *nome;
        int alvo;
        bool editando;
        const char *ddl;
        QString erro;
    } casos[] = {
        {"user validation", 4, false, nullptr, QStringLiteral("Campo Nome não pode estar em branco!")},
        {"database refusal", 3, true,
         "create trigger T_TESTE for SYS_USUARIO before update as begin exception E_TESTE; end", QString()},
    };
    Exec(QStringLiteral("create exception E_TESTE 'recusado'"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        if (k.ddl)
            Exec(QString::fromLatin1(k.ddl));
        auto &c = ParaUsuario(k.alvo, k.editando);
        c.UsuarioIDSelecionado = 1;
        const QString erro = Erro([&] { c.Executar(); });
        if (!k.erro.isEmpty())
            EXPECT_EQ(erro, k.erro);
        else
            EXPECT_TRUE(erro.contains(QStringLiteral("recusado"))) << erro.toStdString();
        ASSERT_FALSE(progresso.isEmpty());
        EXPECT_EQ(progresso.last(), QStringLiteral("H"));
        EXPECT_EQ(DireitosUsuario(k.alvo), QStringLiteral("1:1111 2:1111 3:1111"));
        EXPECT_EQ(Usuario(k.alvo, "TIPO"), QStringLiteral("0"));
        // The caller's controllers hold what they held, in the state they had.
        EXPECT_EQ(modUsuario->DtSet()->RecordCount(), 3);
        EXPECT_EQ(usuario->DtSet()->FieldByName(QStringLiteral("TIPO"))->AsInteger(), 0);
        EXPECT_EQ(usuario->DtSet()->State(), k.editando ? TDataSetState::dsEdit : TDataSetState::dsBrowse);
    }
}

} // namespace
