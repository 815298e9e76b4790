// The permission trees over real rights rows, driven as the screens do.

#include "access/forms/TOtr_Permissoes.h"

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCad_UsuarioPerfil.h"
#include "access/tests/DireitosTeste.h"
#include "core/data/TAbsDtSet.h"
#include "core/util/Crc32.h"
#include "platform/dataset/TField.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

class PermissoesArvore : public DireitosTeste
{
protected:
    void SetUp() override
    {
        DireitosTeste::SetUp();
        Modulo(1, QStringLiteral("TfCad_Cliente"), QStringLiteral("CADASTRO DE CLIENTES - Acesso Total"), 1, 0, 0,
               QStringLiteral("[7]"), 1);
        Modulo(2, QStringLiteral("TfCad_Produto"), QStringLiteral("CADASTRO DE PRODUTOS"), 1, 0, 3,
               QStringLiteral("[0][7]"), 0);
        Modulo(3, QStringLiteral("FuncDesconto"), QStringLiteral("FUNCAO DESCONTO"), 2, 7, 4, QStringLiteral("[0]"), 0,
               QStringLiteral("TfCad_Cliente;TfCad_Produto"));
        Modulo(4, QStringLiteral("TfRel_Vendas"), QStringLiteral("RELATORIO DE VENDAS"), 1, 4, 4, QStringLiteral("[7]"),
               2);
        Perfil(1, QStringLiteral("BALCAO"));
        Usuario(1, QStringLiteral("ADM"), 1);
        Usuario(2, QStringLiteral("CAIXA"), 0);
        Usuario(3, QStringLiteral("LIGADO"), 0, 1);
        for (int u : {1, 2, 3})
            for (int m : {1, 2, 3, 4})
                DireitoUsuario(u, m, 0, 0, 0, 0);
        for (int m : {1, 2, 3, 4})
            DireitoPerfil(1, m, 0, m == 1 ? 3 : 0, 0, 0);
        TOtr_PermissoesArvore::PreparaTreeList(&tree);
    }
    void TearDown() override
    {
        if (usuario)
            usuario->Cancelar();
        if (perfil)
            perfil->Cancelar();
        usuario.reset();
        perfil.reset();
        DireitosTeste::TearDown();
    }
    void AbreUsuario(int id, const QString &filtro = QString(), int sistema = 66, bool editar = true)
    {
        usuario.reset(TBase::Criar<TCad_Usuario>(nullptr, BD));
        mod = TBase::Criar<TCad_UsuarioModulo>(usuario.get());
        usuario->LoadFromDBChildrens({id});
        if (editar)
            usuario->Editar();
        arvore.CarregarTreeList(&tree, mod, filtro, sistema);
    }
    void AbrePerfil(int id)
    {
        perfil.reset(TBase::Criar<TCad_UsuarioPerfil>(nullptr, BD));
        modPerfil = TBase::Criar<TCad_UsuarioPerfilModulos>(perfil.get());
        perfil->LoadFromDBChildrens({id});
        perfil->Editar();
        arvorePerfil.CarregarTreeList(&tree, modPerfil, QString());
    }
    QList<QTreeWidgetItem *> Nos(const QString &inicio)
    {
        return tree.findItems(inicio, Qt::MatchStartsWith | Qt::MatchRecursive, 0);
    }
    QTreeWidgetItem *No(const QString &inicio)
    {
        const auto nos = Nos(inicio);
        return nos.isEmpty() ? nullptr : nos.first();
    }
    static QString Codigos(QTreeWidgetItem *no)
    {
        QString r;
        for (int c = 1; c <= 4; ++c)
            r += QString::number(TOtr_PermissoesArvore::Codigo(no, c));
        return r;
    }
    // The stored rights of a module's row in memory, "anex".
    static QString Linha(TCad_DireitosModulo *cad, int modulo)
    {
        TAbsDtSet *ds = cad->DtSet();
        if (!ds->Locate(QStringLiteral("FK_MODULO"), modulo))
            return QStringLiteral("?");
        QString r;
        for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
            r += ds->FieldByName(QString::fromLatin1(c))->AsString();
        return r;
    }
    void ClicaUsuario(QTreeWidgetItem *no, int coluna, TUsuarioTipo tipo = TUsuarioTipo::UsTp_Usuario)
    {
        arvore.OnClickNextPermissao(&tree, no, coluna, tipo, usuario->DtSet()->State(), mod);
    }
    QStringList Raizes()
    {
        QStringList r;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            r << tree.topLevelItem(i)->text(0);
        return r;
    }

    QTreeWidget tree;
    TOtr_Permissoes arvore;
    TOtr_PermissoesPerfil arvorePerfil;
    std::unique_ptr<TCad_Usuario> usuario;
    TCad_UsuarioModulo *mod = nullptr;
    std::unique_ptr<TCad_UsuarioPerfil> perfil;
    TCad_UsuarioPerfilModulos *modPerfil = nullptr;
};

TEST_F(PermissoesArvore, LevelsAndLiveCellsFollowTheModule)
{
    AbreUsuario(2);
    EXPECT_EQ(Raizes(), (QStringList{QStringLiteral("Acesso a tela"), QStringLiteral("Funcao")}));
    QTreeWidgetItem *cliente = No(QStringLiteral("CADASTRO DE CLIENTES"));
    ASSERT_TRUE(cliente);
    EXPECT_EQ(TOtr_PermissoesArvore::Nivel(cliente), 3);
    EXPECT_EQ(cliente->parent()->text(0), QStringLiteral("Cadastro"));          // subgroup
    EXPECT_EQ(cliente->parent()->parent()->text(0), QStringLiteral("Cadastro")); // group
    EXPECT_EQ(No(QStringLiteral("CADASTRO DE PRODUTOS"))->parent()->text(0), QStringLiteral("Estoque"));
    struct Caso
    {
        const char *modulo, *codigos;
    } casos[] = {{"CADASTRO DE CLIENTES", "1111"}, {"CADASTRO DE PRODUTOS", "1444"}, {"RELATORIO DE VENDAS", "1114"}};
    for (const Caso &c : casos)
        EXPECT_EQ(Codigos(No(QString::fromLatin1(c.modulo))), QString::fromLatin1(c.codigos)) << c.modulo;
    // Cells that do not apply do not cycle.
    QTreeWidgetItem *produto = No(QStringLiteral("CADASTRO DE PRODUTOS"));
    for (int c = 2; c <= 4; ++c)
        ClicaUsuario(produto, c);
    EXPECT_EQ(Codigos(produto), QStringLiteral("1444"));
    EXPECT_EQ(Linha(mod, 2), QStringLiteral("0000"));
}

TEST_F(PermissoesArvore, AnAccessClickCarriesToTheOtherRightsAndThreeClicksComeBack)
{
    AbreUsuario(2);
    QTreeWidgetItem *cliente = No(QStringLiteral("CADASTRO DE CLIENTES"));
    ClicaUsuario(cliente, 1);
    EXPECT_EQ(Linha(mod, 1), QStringLiteral("1111"));
    EXPECT_EQ(Codigos(cliente), QStringLiteral("2222"));
    // The access click on a module with rights that do not apply stores 3 there.
    QTreeWidgetItem *vendas = No(QStringLiteral("RELATORIO DE VENDAS"));
    ClicaUsuario(vendas, 1);
    EXPECT_EQ(Linha(mod, 4), QStringLiteral("1113"));
    QStringList ciclo;
    for (int i = 0; i < 3; ++i) {
        ClicaUsuario(vendas, 3);
        ciclo << Codigos(vendas) + u'/' + Linha(mod, 4);
    }
    EXPECT_EQ(ciclo, (QStringList{QStringLiteral("2234/1123"), QStringLiteral("2214/1103"),
                                  QStringLiteral("2224/1113")}));
}

TEST_F(PermissoesArvore, AFunctionUsedOnTwoScreensShowsThreeTimesAndClicksUpdateAll)
{
    AbreUsuario(2);
    const auto desconto = Nos(QStringLiteral("FUNCAO DESCONTO"));
    ASSERT_EQ(desconto.size(), 3);
    QStringList pais;
    for (QTreeWidgetItem *n : desconto)
        pais << QString::number(TOtr_PermissoesArvore::Nivel(n));
    pais.sort();
    EXPECT_EQ(pais, (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("4")}));
    QTreeWidgetItem *copia = nullptr;
    for (QTreeWidgetItem *n : desconto)
        if (TOtr_PermissoesArvore::Nivel(n) == 4)
            copia = n;
    EXPECT_EQ(Codigos(copia), QStringLiteral("1444"));
    ClicaUsuario(copia, 2); // only the access cell of a copy is live
    ClicaUsuario(copia, 1);
    for (QTreeWidgetItem *n : desconto)
        EXPECT_EQ(Codigos(n), QStringLiteral("2444"));
    EXPECT_EQ(Linha(mod, 3), QStringLiteral("1333"));
}

TEST_F(PermissoesArvore, FiltersByTextCodeAndProgramKind)
{
    AbreUsuario(2, QStringLiteral("cliente"));
    EXPECT_TRUE(No(QStringLiteral("CADASTRO DE CLIENTES - Acesso Total")));
    EXPECT_FALSE(No(QStringLiteral("CADASTRO DE PRODUTOS")));
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->childCount() > 0)
            EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();

    const QString codigo = Crc32CodigoModulo(QStringLiteral("TfRel_Vendas"));
    arvore.CarregarTreeList(&tree, mod, codigo.toLower());
    ASSERT_EQ(Nos(QStringLiteral("RELATORIO DE")).size(), 1);
    EXPECT_FALSE(No(QStringLiteral("CADASTRO")));

    arvore.CarregarTreeList(&tree, mod, QString(), 0);
    EXPECT_TRUE(No(QStringLiteral("CADASTRO DE PRODUTOS")));
    EXPECT_EQ(Nos(QStringLiteral("FUNCAO DESCONTO")).size(), 2); // its own node and the copy under Produtos
    EXPECT_FALSE(No(QStringLiteral("CADASTRO DE CLIENTES")));
    EXPECT_FALSE(No(QStringLiteral("RELATORIO DE")));
    EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
}

TEST_F(PermissoesArvore, CellsOfAdministratorsProfileBoundUsersAndRecordsNotInEditDoNotChange)
{
    struct Caso
    {
        const char *nome;
        int usuario;
        TUsuarioTipo tipo;
        bool editar;
    } casos[] = {{"administrator", 1, TUsuarioTipo::UsTp_Administrador, true},
                 {"bound to a profile", 3, TUsuarioTipo::UsTp_Usuario, true},
                 {"not in edit", 2, TUsuarioTipo::UsTp_Usuario, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (usuario)
            usuario->Cancelar();
        AbreUsuario(c.usuario, QString(), 66, c.editar);
        QTreeWidgetItem *cliente = No(QStringLiteral("CADASTRO DE CLIENTES"));
        ClicaUsuario(cliente, 1, c.tipo);
        ClicaUsuario(cliente, 2, c.tipo);
        EXPECT_EQ(Codigos(cliente), QStringLiteral("1111"));
        EXPECT_EQ(Linha(mod, 1), QStringLiteral("0000"));
    }
}

TEST_F(PermissoesArvore, WritingBackStoresNotApplicableAndSettingAllTouchesOnlyShownModules)
{
    AbreUsuario(2, QStringLiteral("CADASTRO"));
    arvore.SetPermissaoTreeList(&tree, TSysPermicao::SysPerc_Login, mod);
    EXPECT_EQ(Codigos(No(QStringLiteral("CADASTRO DE PRODUTOS"))), QStringLiteral("3444"));
    EXPECT_EQ(Linha(mod, 1), QStringLiteral("2222"));
    EXPECT_EQ(Linha(mod, 2), QStringLiteral("2333"));
    EXPECT_EQ(Linha(mod, 3), QStringLiteral("2333")); // through its copies under the two screens
    EXPECT_EQ(Linha(mod, 4), QStringLiteral("0000")); // filtered out

    arvore.CarregarTreeList(&tree, mod, QString());
    arvore.GravarTreeList(&tree, mod);
    EXPECT_EQ(Linha(mod, 4), QStringLiteral("0003"));
    usuario->Gravar();
    usuario->SendToDB();
    EXPECT_EQ(DireitosUsuario(2), QStringLiteral("1:2222 2:2333 3:2333 4:0003"));

    usuario->Editar();
    arvore.SetAllPermissoes(TUsuarioTipo::UsTp_Usuario, mod->DtSet());
    EXPECT_EQ(Linha(mod, 4), QStringLiteral("1111"));
}

TEST_F(PermissoesArvore, TheProfileTreeShowsAStoredNotApplicableInALiveCellAsRefused)
{
    AbrePerfil(1);
    QTreeWidgetItem *cliente = No(QStringLiteral("CADASTRO DE CLIENTES"));
    EXPECT_EQ(Codigos(cliente), QStringLiteral("1211"));
    arvorePerfil.OnClickNextPermissao(&tree, cliente, 2, perfil->DtSet()->State(), modPerfil);
    EXPECT_EQ(Codigos(cliente), QStringLiteral("1311"));
    EXPECT_EQ(Linha(modPerfil, 1), QStringLiteral("0200"));
    // Set-all changes the tree only; the rows follow on writing back.
    arvorePerfil.SetAllPermissoes(&tree, TUsuarioTipo::UsTp_Usuario);
    EXPECT_EQ(Codigos(cliente), QStringLiteral("2222"));
    EXPECT_EQ(Linha(modPerfil, 1), QStringLiteral("0200"));
    arvorePerfil.GravarTreeList(&tree, modPerfil);
    EXPECT_EQ(Linha(modPerfil, 1), QStringLiteral("1111"));
    EXPECT_EQ(Linha(modPerfil, 2), QStringLiteral("1333"));
}

} // namespace

namespace {

TEST_F(PermissoesArvore, AMousePressOnACellReachesTheClick)
{
    AbreUsuario(2);
    TOtr_PermissoesArvore::LigaClique(&tree, [this](QTreeWidgetItem *no, int coluna) { ClicaUsuario(no, coluna); });
    tree.resize(700, 400);
    tree.show();
    tree.expandAll();
    QTreeWidgetItem *cliente = No(QStringLiteral("CADASTRO DE CLIENTES"));
    tree.scrollToItem(cliente);
    const QRect celula = tree.visualItemRect(cliente);
    const int x = tree.header()->sectionViewportPosition(3) + tree.header()->sectionSize(3) / 2;
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, QPoint(x, celula.center().y()));
    EXPECT_EQ(Codigos(cliente), QStringLiteral("1121"));
    EXPECT_EQ(Linha(mod, 1), QStringLiteral("0010"));
}

} // namespace
