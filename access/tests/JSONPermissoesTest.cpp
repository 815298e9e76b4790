// The standard permission templates, fetched from a loopback stand-in of the
// maker's service and imported into a user's rights rows.

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TOtr_ApiUtilKelvor.h"
#include "access/TOtr_JSONPermissoes.h"
#include "access/tests/DireitosTeste.h"

#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsMemDataSet.h"
#include "platform/dataset/TField.h"
#include "tests/support/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QByteArray kModelos = R"({
  "Vendedor": [
    {"MODULO": "tfcad_cliente", "PERMISSAO": 0, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1},
    {"MODULO": "TfCad_Produto", "PERMISSAO": 0, "PERMISSAO_NOVO": 2, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1},
    {"MODULO": "TfNaoExiste", "PERMISSAO": 0, "PERMISSAO_NOVO": 0, "PERMISSAO_EDITAR": 0, "PERMISSAO_EXCLUIR": 0}
  ],
  "Gerente de Balcão": [
    {"MODULO": "TfCad_Cliente", "PERMISSAO": 0, "PERMISSAO_NOVO": 0, "PERMISSAO_EDITAR": 0, "PERMISSAO_EXCLUIR": 0},
    {"MODULO": "TfCad_Produto", "PERMISSAO": 0, "PERMISSAO_NOVO": 0, "PERMISSAO_EDITAR": 2, "PERMISSAO_EXCLUIR": 1},
    {"MODULO": "TfRel_Vendas", "PERMISSAO": 1, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1}
  ],
  "Caixa": [
    {"MODULO": "TfRel_Vendas", "PERMISSAO": 2, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1}
  ]
})";

class JSONPermissoes : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Modulo(1, QStringLiteral("TfCad_Cliente"), QStringLiteral("CLIENTES"));
        Modulo(2, QStringLiteral("TfCad_Produto"), QStringLiteral("PRODUTOS"));
        Modulo(3, QStringLiteral("TfRel_Vendas"), QStringLiteral("VENDAS"));
        Modulo(4, QStringLiteral("TfCad_Fornecedor"), QStringLiteral("FORNECEDORES"));
        Usuario(2, QStringLiteral("CAIXA"), 0);
        for (int m : {1, 2, 3, 4})
            DireitoUsuario(2, m, 0, 0, 0, 0);
        servidor.On("GET", "/api/v2/modulos/modulosporperfil", [this](const FakeHttpRequest &) {
            return FakeHttpResponse::Text(status, corpo, "application/json");
        });
        TOtr_ApiUtilKelvor::Configurar(servidor.Url(QStringLiteral("/api")),
                                       [](TApiUtilControllers c) { return QStringLiteral("tok-%1").arg(int(c)); });
        usuario.reset(TBase::Criar<TCad_Usuario>(nullptr, BD));
        mod = TBase::Criar<TCad_UsuarioModulo>(usuario.get());
        usuario->LoadFromDBChildrens({2});
        usuario->Editar();
    }
    void TearDown() override
    {
        TOtr_ApiUtilKelvor::Configurar(QString(), {});
        usuario->Cancelar();
        usuario.reset();
        DireitosTeste::TearDown();
    }
    QStringList Nomes(TOtr_JSONPermissoes &j)
    {
        QStringList r;
        TAbsMemDataSet *ds = j.DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(QStringLiteral("NOME"))->AsString();
        return r;
    }
    static void Marca(TOtr_JSONPermissoes &j, const QStringList &nomes)
    {
        TAbsMemDataSet *ds = j.DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (nomes.contains(ds->FieldByName(QStringLiteral("NOME"))->AsString())) {
                ds->Edit();
                ds->FieldByName(QStringLiteral("SELECIONADO"))->SetValue(true);
                ds->Post();
            }
    }
    // "modulo:anex" of every row in memory, by module id.
    QString Linhas()
    {
        QStringList r;
        TAbsDtSet *ds = mod->DtSet();
        for (int m : {1, 2, 3, 4}) {
            ds->Locate(QStringLiteral("FK_MODULO"), m);
            QString d;
            for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
                d += ds->FieldByName(QString::fromLatin1(c))->AsString();
            r << QString::number(m) + u':' + d;
        }
        return r.join(u' ');
    }

    FakeHttpServer servidor;
    int status = 200;
    QByteArray corpo = kModelos;
    std::unique_ptr<TCad_Usuario> usuario;
    TCad_UsuarioModulo *mod = nullptr;
};

TEST_F(JSONPermissoes, TheTemplatesComeFromTheServiceWithTheBearerTokenOrderedByName)
{
    TOtr_JSONPermissoes j;
    j.ConectaJSON();
    EXPECT_EQ(Nomes(j), (QStringList{QStringLiteral("Caixa"), QStringLiteral("Gerente de Balcão"),
                                      QStringLiteral("Vendedor")}));
    EXPECT_EQ(j.DataSetItem()->RecordCount(), 7);
    ASSERT_EQ(servidor.RequestCount(), 1);
    EXPECT_EQ(servidor.Requests().first().Header("Authorization"), QByteArray("bearer tok-6"));
}

TEST_F(JSONPermissoes, NoDocumentLeavesTheListEmpty)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
    } casos[] = {
        {"error status", [this] { status = 500; }},
        {"not an object", [this] { corpo = "[1, 2]"; }},
        {"unreachable", [this] {
             FakeHttpServer outro;
             TOtr_ApiUtilKelvor::Configurar(outro.Url(), {});
         }},
        {"no base address", [] { TOtr_ApiUtilKelvor::Configurar(QString(), {}); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        TOtr_JSONPermissoes j;
        j.ConectaJSON();
        EXPECT_EQ(j.DataSet()->RecordCount(), 0);
        EXPECT_EQ(Erro([&] { j.Importar(mod->DtSet()); }),
                  QStringLiteral("É necessário selecionar pelo menos um registro para importar!"));
        EXPECT_EQ(Linhas(), QStringLiteral("1:0000 2:0000 3:0000 4:0000"));
    }
}

TEST_F(JSONPermissoes, AMalformedTemplateStopsTheLoadingKeepingTheOnesBefore)
{
    corpo = R"({"A": [{"MODULO": "X", "PERMISSAO": 0, "PERMISSAO_NOVO": 0, "PERMISSAO_EDITAR": 0, "PERMISSAO_EXCLUIR": 0}],
               "B": [{"MODULO": "X", "PERMISSAO": "0"}]})";
    TOtr_JSONPermissoes j;
    EXPECT_FALSE(Erro([&] { j.ConectaJSON(); }).isEmpty());
    EXPECT_EQ(Nomes(j), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(j.DataSetItem()->RecordCount(), 1);
}

TEST_F(JSONPermissoes, ImportReplacesTheRightsByWhatTheTickedTemplatesGrant)
{
    struct Caso
    {
        QStringList marcados;
        QString esperado;
    } casos[] = {
        // Untouched modules end refused; a module unknown to the user is ignored.
        {{QStringLiteral("Vendedor")}, QStringLiteral("1:0111 2:0211 3:1111 4:1111")},
        // A full grant stays whatever the order; otherwise the last name decides.
        {{QStringLiteral("Vendedor"), QStringLiteral("Gerente de Balcão")},
         QStringLiteral("1:0000 2:0211 3:1111 4:1111")},
        // An element granting nothing changes nothing.
        {{QStringLiteral("Caixa"), QStringLiteral("Gerente de Balcão")},
         QStringLiteral("1:0000 2:0021 3:2111 4:1111")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.marcados.join(u',').toStdString());
        TOtr_JSONPermissoes j;
        j.ConectaJSON();
        Marca(j, c.marcados);
        j.Importar(mod->DtSet());
        EXPECT_EQ(Linhas(), c.esperado);
        j.LimpaSelecao();
        EXPECT_EQ(Erro([&] { j.Importar(mod->DtSet()); }),
                  QStringLiteral("É necessário selecionar pelo menos um registro para importar!"));
        EXPECT_EQ(Linhas(), c.esperado);
    }
    usuario->Gravar();
    usuario->SendToDB();
    EXPECT_EQ(DireitosUsuario(2), QStringLiteral("1:0000 2:0021 3:2111 4:1111"));
}

} // namespace
