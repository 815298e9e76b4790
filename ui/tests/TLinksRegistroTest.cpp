// The open-record and new-record icons beside fields: which registry screen
// a record opens, what the screen is handed, the supervisor-only screens
// and the quick-entry form. A fake main window holds the menu table; the
// records the rules read are real rows of a fresh base.

#include "core/data/TBaseDadosPadrao.h"
#include "core/entity/TBaseSistema.h"
#include "core/types/Exceptions.h"
#include "core/types/Interfaces.h"
#include "core/types/Registros.h"
#include "core/types/TPF_Versao.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "tests/support/DatabaseTest.h"
#include "ui/IMainForm.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/links/TCadastroSimplificado.h"
#include "ui/links/T_DynamicLabel.h"
#include "ui/links/T_DynamicLabelDbAdd.h"
#include "ui/links/T_DynamicLabelOpEsp.h"
#include "ui/links/T_LinkDynamicLabel.h"
#include "ui/links/T_Validacao.h"

#include <QMap>

#include <functional>
#include <list>

namespace {

struct Entrega
{
    QString Classe;
    int ID;
    QVariant Valor;
};

class TelaRegistro : public QWidget, public IRegisterForm
{
public:
    TelaRegistro(QString pClasse, QList<Entrega> &pEntregas) : FClasse(std::move(pClasse)), FEntregas(pEntregas) {}
    void getRegistro(int pID, const QVariant &pTipo) override { FEntregas << Entrega{FClasse, pID, pTipo}; }

private:
    QString FClasse;
    QList<Entrega> &FEntregas;
};

// The main window's side: a menu table of screens and the opening of them.
class MainFalso : public QWidget, public IMainForm, public IMainFormMenus
{
public:
    void Adicionar(const QString &pClasse)
    {
        auto *menu = new QObject(this);
        FVariaveis.emplace_back();
        TMenuRec r;
        r.FormClass = TFormClass(pClasse, [this, pClasse] { return new TelaRegistro(pClasse, Entregas); });
        r.Menu = menu;
        r.FormVariavel = &FVariaveis.back();
        FMenus.insert(menu, r);
    }
    void ShowForm(QPointer<QWidget> &pVar, const TFormClass &pClasse) override
    {
        Abertas << pClasse.ClassName();
        if (!pVar)
            pVar = pClasse.Fabrica()();
        pVar->show();
    }
    QMdiArea *AreaMdi() const override { return nullptr; }
    void CriarDivisoria(const QStringList &) override {}
    QObject *CriarMenu(const QStringList &, const QString &, bool) override { return nullptr; }
    QObject *CriarMenu(const QStringList &, QPointer<QWidget> &, const TFormClass &, const QString &, bool) override
    {
        return nullptr;
    }
    void SetMenuItens() override {}
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    QHash<QObject *, TMenuRec> *getRecMenu() override { return &FMenus; }
    void PreencheTelasMaisAcessadas() override {}
    void ShowPedido(int) override {}
    ~MainFalso() override
    {
        for (auto &v : FVariaveis)
            delete v.data();
    }

    QList<Entrega> Entregas;
    QStringList Abertas;

private:
    QHash<QObject *, TMenuRec> FMenus;
    std::list<QPointer<QWidget>> FVariaveis;
};

const QStringList kTelas{
    "TfCad_Cliente",   "TfCad_Fornecedor",         "TfCad_Funcionario",       "TfCad_Contabilidade",
    "TfCad_Produto",   "TfCad_ProdutoGrade",       "TfCad_Servico",           "TfCad_ProdutoIngrediente",
    "TfCad_ProdutoSimplificado", "TfCad_CEST",     "TfCad_ClassificacaoFiscal", "TfCad_CartaoCredenciadora",
    "TfCad_Banco",     "TfMov_CompraPedido",       "TfMov_ContaPagar",        "TfCad_LayOutEtiqueta",
    "TfCad_CentroCusto", "TfCad_ProdutoGrupoSubGrupo"};

class LinksRegistro : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        for (const QString &t : kTelas)
            main.Adicionar(t);
        TPF_Interface::SetFormPrincipal(&main);
        supervisor = T_Validacao::ConfirmarSupervisor();
        T_Validacao::ConfirmarSupervisor() = [this] {
            ++pedidosSupervisor;
            return supervisorAceita;
        };
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Toast = [this](const QString &t, int) { toasts << t; };
        Inserir({"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE) values (2, 'ANA', 'S')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR) values (3, 'DISTRIBUIDORA', 'S')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (4, 'JOAO', 'S')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL) values (5, 'CONTADOR')",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (10, 'ARROZ', 0)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (11, 'CONSERTO', 1)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (14, 'CAMISA', 14)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, TIPO_REFEICAO) values (20, 'CEBOLA', 0, 4)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, TIPO_REFEICAO) values (21, 'PF', 0, 1)"});
    }
    void TearDown() override
    {
        TPF_Interface::SetFormPrincipal(nullptr);
        T_Validacao::ConfirmarSupervisor() = supervisor;
        TDialogosMensagem::Atuais() = dialogos;
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void Inserir(const QStringList &pComandos)
    {
        BD->Transaction()->StartTransaction();
        for (const QString &c : pComandos)
            BD->ExecuteSQL(BD->Transaction(), c);
        BD->Transaction()->Commit();
    }
    // A record of a controller (a registry controller when pSistema).
    TMemTable *Registro(QObject *pDono, const QMap<QString, QVariant> &pCampos)
    {
        auto *t = new TMemTable(pDono);
        for (auto it = pCampos.begin(); it != pCampos.end(); ++it)
            t->FieldDefs().Add(it.key(), it.value().typeId() == QMetaType::QString ? TFieldType::ftString
                                                                                     : TFieldType::ftInteger,
                               it.value().typeId() == QMetaType::QString ? 20 : 0);
        t->CreateDataSet();
        t->Append();
        for (auto it = pCampos.begin(); it != pCampos.end(); ++it)
            if (!it.value().isNull())
                t->FieldByName(it.key())->SetValue(it.value());
        t->Post();
        return t;
    }

    MainFalso main;
    std::function<bool()> supervisor;
    bool supervisorAceita = false;
    int pedidosSupervisor = 0;
    TDialogosMensagem dialogos;
    QStringList toasts;
};

struct CasoLink
{
    const char *Nome;
    QString Tabela;
    TTipoLookup Tipo;
    QMap<QString, QVariant> Campos; // the record; the key field is "FK"
    bool ControladorSistema;
    int Sistema; // the running program's system ID
    QString Tela;  // empty: nothing opens
    int Chave;
    QVariant Valor;
};

TEST_F(LinksRegistro, ARecordLinkOpensTheScreenOfTheRecordItPointsAt)
{
    using T = TTipoLookup;
    const int restaurante = TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer);
    const int outro = TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_PDV);
    const CasoLink casos[] = {
        {"alias maps like the bare table", "CADASTRO C", T::TpLk_Cliente, {{"FK", 2}}, false, outro,
         "TfCad_Cliente", 2, {}},
        {"a supplier behind a client kind", "CADASTRO", T::TpLk_Cliente, {{"FK", 3}}, false, outro,
         "TfCad_Fornecedor", 3, {}},
        {"incoming invoice", "CADASTRO", T::TpLk_NotaFiscal,
         {{"FK", 2}, {"ENTRADA_SAIDA", "E"}, {"FK_TIPO_PEDIDO", 1}}, false, outro, "TfCad_Fornecedor", 2, {}},
        {"outgoing invoice", "CADASTRO", T::TpLk_NotaFiscal,
         {{"FK", 2}, {"ENTRADA_SAIDA", "S"}, {"FK_TIPO_PEDIDO", 1}}, false, outro, "TfCad_Cliente", 2, {}},
        {"return order type counts as incoming", "CADASTRO", T::TpLk_NotaFiscal,
         {{"FK", 2}, {"ENTRADA_SAIDA", "S"}, {"FK_TIPO_PEDIDO", 27}}, false, outro, "TfCad_Fornecedor", 2, {}},
        {"employee kind on an accountant", "CADASTRO", T::TpLk_Funcionario, {{"FK", 5}}, false, outro,
         "TfCad_Contabilidade", 5, {}},
        {"employee kind on an employee", "CADASTRO", T::TpLk_Funcionario, {{"FK", 4}}, false, outro,
         "TfCad_Funcionario", 4, {}},
        {"collaborator who is no employee", "CADASTRO", T::TpLk_Colaborador, {{"FK", 3}}, false, outro,
         "TfCad_Fornecedor", 3, 0},
        {"variant family product", "PRODUTO", T::TpLk_Generico, {{"FK", 14}}, false, outro, "TfCad_ProdutoGrade", 14,
         9998},
        {"service on a registry controller", "PRODUTO", T::TpLk_Generico, {{"FK", 11}}, true, outro,
         "TfCad_Servico", 11, {}},
        {"product on a registry controller", "PRODUTO", T::TpLk_Generico, {{"FK", 10}}, true, outro,
         "TfCad_Produto", 10, {}},
        {"restaurant: ingredient", "PRODUTO", T::TpLk_Generico, {{"FK", 20}}, false, restaurante,
         "TfCad_ProdutoIngrediente", 20, {}},
        {"restaurant: simple product", "PRODUTO", T::TpLk_Generico, {{"FK", 21}}, false, restaurante,
         "TfCad_ProdutoSimplificado", 21, {}},
        {"restaurant: no meal kind keeps the product", "PRODUTO", T::TpLk_Generico, {{"FK", 10}}, false,
         restaurante, "TfCad_Produto", 10, {}},
        {"other member: ingredient is a product", "PRODUTO", T::TpLk_Generico, {{"FK", 20}}, false, outro,
         "TfCad_Produto", 20, {}},
        {"item description follows its product", "ITEM_DESCRICAO", T::TpLk_Generico,
         {{"FK", 99}, {"FK_PRODUTO", 14}}, false, outro, "TfCad_ProdutoGrade", 14, 9998},
        {"purchase order", "PEDIDO", T::TpLk_Generico, {{"FK", 7}, {"LKP_TP_TIPO", 1}}, false, outro,
         "TfMov_CompraPedido", 7, {}},
        {"payable", "CONTA", T::TpLk_ContaPagar, {{"FK", 8}}, false, outro, "TfMov_ContaPagar", 8, {}},
        {"label layout", "LAYOUT", T::TpLk_LayoutEtiqueta, {{"FK", 3}}, false, outro, "TfCad_LayOutEtiqueta", 3, {}},
        {"product group hands 0", "PRODUTO_GRUPO", T::TpLk_Generico, {{"FK", 6}}, false, outro,
         "TfCad_ProdutoGrupoSubGrupo", 6, 0},
        {"cost centre item hands its value", "CAD_CONTAS_ITEM", T::TpLk_CentroCusto, {{"FK", 12}}, false, outro,
         "TfCad_CentroCusto", 12, 12},
        {"unknown table", "CIDADE", T::TpLk_Generico, {{"FK", 1}}, false, outro, "", 0, {}},
        {"layout of an unknown kind", "LAYOUT", T::TpLk_Generico, {{"FK", 1}}, false, outro, "", 0, {}},
        {"empty key", "BANCO", T::TpLk_Generico, {{"FK", QVariant(QMetaType(QMetaType::Int))}}, false, outro, "", 0,
         {}},
        {"missing field ends silently", "BANCO", T::TpLk_Generico, {{"OUTRO", 1}}, false, outro, "", 0, {}},
    };
    for (const CasoLink &c : casos) {
        SCOPED_TRACE(c.Nome);
        main.Entregas.clear();
        QObject *dono = c.ControladorSistema ? static_cast<QObject *>(new TBaseSistema(nullptr, BD))
                                             : static_cast<QObject *>(new TBase(nullptr, BD));
        std::unique_ptr<QObject> guarda(dono);
        TMemTable *registro = Registro(dono, c.Campos);
        QWidget tela;
        auto *icone = new T_LinkDynamicLabel(&tela);
        icone->SetDataSet(registro);
        icone->SetFieldName(QStringLiteral("FK"));
        icone->SetTableLookup(c.Tabela);
        icone->SetTipoLookup(c.Tipo);
        icone->SetSistema(c.Sistema);
        icone->Clicar();
        if (c.Tela.isEmpty()) {
            EXPECT_TRUE(main.Entregas.isEmpty());
            continue;
        }
        ASSERT_EQ(main.Entregas.size(), 1);
        EXPECT_EQ(main.Entregas[0].Classe, c.Tela);
        EXPECT_EQ(main.Entregas[0].ID, c.Chave);
        EXPECT_EQ(main.Entregas[0].Valor, c.Valor);
    }
}

TEST_F(LinksRegistro, TheEmployeeKindIsDecidedAgainOnEveryClick)
{
    std::unique_ptr<TBase> dono(new TBase(nullptr, BD));
    TMemTable *registro = Registro(dono.get(), {{"FK", 5}});
    QWidget tela;
    auto *icone = new T_LinkDynamicLabel(&tela);
    icone->SetDataSet(registro);
    icone->SetFieldName(QStringLiteral("FK"));
    icone->SetTableLookup(QStringLiteral("CADASTRO"));
    icone->SetTipoLookup(TTipoLookup::TpLk_Funcionario);
    icone->Clicar();
    registro->Edit();
    registro->FieldByName(QStringLiteral("FK"))->SetAsInteger(4);
    registro->Post();
    icone->Clicar();
    ASSERT_EQ(main.Entregas.size(), 2);
    EXPECT_EQ(main.Entregas[0].Classe, QStringLiteral("TfCad_Contabilidade"));
    EXPECT_EQ(main.Entregas[1].Classe, QStringLiteral("TfCad_Funcionario"));
    EXPECT_EQ(icone->TipoLookup(), TTipoLookup::TpLk_Funcionario);
}

TEST_F(LinksRegistro, AnOpenScreenIsShownAgainAndLoadsTheRecord)
{
    QWidget tela;
    auto *edit = new TRzButtonEdit(&tela);
    auto *icone = new T_DynamicLabel(&tela);
    icone->BtnEdit = edit;
    icone->TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Bancos;
    edit->SetText(QStringLiteral("3"));
    icone->Clicar();
    edit->SetText(QStringLiteral("4"));
    icone->Clicar();
    ASSERT_EQ(main.Entregas.size(), 2);
    EXPECT_EQ(main.Abertas, (QStringList{"TfCad_Banco", "TfCad_Banco"}));
    EXPECT_EQ(main.Entregas[1].ID, 4);
}

struct CasoEdit
{
    const char *Nome;
    TRelDinamicoTipoLkp Tipo;
    QString Texto;
    bool Dados; // the data-bound icon
    int Sistema;
    QString Tela;
    int Chave;
    QVariant Valor;
};

TEST_F(LinksRegistro, AnEditLinkOpensTheScreenOfItsKind)
{
    using R = TRelDinamicoTipoLkp;
    const int restaurante = TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer);
    const int outro = TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_PDV);
    const CasoEdit casos[] = {
        {"CEST finds by its code", R::RelDinTpLkp_CEST, "0100100", false, outro, "TfCad_CEST", 0, "0100100"},
        {"classification by code", R::RelDinTpLkp_ClassificacaoFiscal, "22", false, outro,
         "TfCad_ClassificacaoFiscal", 0, "22"},
        {"classification by key", R::RelDinTpLkp_ClassificacaoFiscalID, "22", false, outro,
         "TfCad_ClassificacaoFiscal", 22, 1},
        {"bank", R::RelDinTpLkp_Bancos, "3", false, outro, "TfCad_Banco", 3, {}},
        {"not a number gives key 0", R::RelDinTpLkp_Bancos, "abc", false, outro, "TfCad_Banco", 0, {}},
        {"empty edit does nothing", R::RelDinTpLkp_Bancos, "", false, outro, "", 0, {}},
        {"bound empty edit opens with key 0", R::RelDinTpLkp_Bancos, "", true, outro, "TfCad_Banco", 0, {}},
        {"restaurant ingredient", R::RelDinTpLkp_Produto, "20", false, restaurante, "TfCad_ProdutoIngrediente", 20,
         {}},
        {"restaurant product not found keeps the product screen", R::RelDinTpLkp_Produto, "999", false, restaurante,
         "TfCad_Produto", 999, {}},
        {"other member ingredient", R::RelDinTpLkp_Produto, "20", false, outro, "TfCad_Produto", 20, {}},
        {"purchase order number hands 0", R::RelDinTpLkp_PedidoCompraNroPed, "7", false, outro,
         "TfMov_CompraPedido", 7, 0},
        {"unknown kind", R::RelDinTpLkp_Estado, "1", false, outro, "", 0, {}},
        {"party without a hook", R::RelDinTpLkp_ClienteFornecedor, "2", false, outro, "", 0, {}},
    };
    supervisorAceita = true; // the classification screen is supervisor-only
    for (const CasoEdit &c : casos) {
        SCOPED_TRACE(c.Nome);
        main.Entregas.clear();
        QWidget tela;
        if (c.Dados) {
            auto *edit = new TRzDBButtonEdit(&tela);
            edit->SetText(c.Texto);
            auto *icone = new T_DynamicLabelDb(&tela);
            icone->SetBtnEdit(edit);
            icone->SetTipoLookup(c.Tipo);
            icone->Clicar();
        } else {
            auto *edit = new TRzButtonEdit(&tela);
            edit->SetText(c.Texto);
            auto *icone = new T_DynamicLabel(&tela);
            icone->BtnEdit = edit;
            icone->TipoLookup = c.Tipo;
            icone->SetSistema(c.Sistema);
            icone->Clicar();
        }
        if (c.Tela.isEmpty()) {
            EXPECT_TRUE(main.Entregas.isEmpty());
            continue;
        }
        ASSERT_EQ(main.Entregas.size(), 1);
        EXPECT_EQ(main.Entregas[0].Classe, c.Tela);
        EXPECT_EQ(main.Entregas[0].ID, c.Chave);
        EXPECT_EQ(main.Entregas[0].Valor, c.Valor);
    }
}

TEST_F(LinksRegistro, ScreenHooksTellThePartyAndAProcessHookEndsTheMap)
{
    QWidget tela;
    auto *edit = new TRzButtonEdit(&tela);
    edit->SetText(QStringLiteral("3"));
    auto *icone = new T_DynamicLabel(&tela);
    icone->BtnEdit = edit;
    icone->TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_ClienteFornecedor;
    int perguntado = -1;
    icone->OperacaoCadastro = [&](int pID, TTipoCadastro &pTipo) {
        perguntado = pID;
        EXPECT_EQ(pTipo, TTipoCadastro::TpCad_Cliente);
        pTipo = TTipoCadastro::TpCad_Fornecedor;
    };
    EXPECT_EQ(icone->FormName(), QStringLiteral("TFCAD_FORNECEDOR"));
    EXPECT_EQ(perguntado, 3);

    T_DynamicLabelOpEsp::INICIALIZAR();
    T_DynamicLabelOpEsp *ganchos = T_DynamicLabelOpEsp::Instancia();
    ASSERT_NE(ganchos, nullptr);
    ganchos->OnDynamicLabel = [](TRelDinamicoTipoLkp &, QString &, int &, QString &pResultado) {
        pResultado = QStringLiteral("TFCAD_BANCO");
    };
    icone->TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Produto;
    icone->SetSistema(TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer));
    edit->SetText(QStringLiteral("20"));
    EXPECT_EQ(icone->FormName(), QStringLiteral("TFCAD_BANCO"));
    ganchos->OnDynamicLabel = [](TRelDinamicoTipoLkp &, QString &, int &, QString &pResultado) {
        pResultado = QStringLiteral("   ");
    };
    EXPECT_EQ(icone->FormName(), QStringLiteral("TFCAD_PRODUTOINGREDIENTE")) << "a blank answer is no answer";
    ganchos->OnDynamicLabel = nullptr;
}

TEST_F(LinksRegistro, SupervisorScreensAskEvenWithTheModuleRightAndStopBeforeTheMenu)
{
    main.Adicionar(QStringLiteral("TfCad_CartaoCredenciadora"));
    std::unique_ptr<TBase> dono(new TBase(nullptr, BD));
    TMemTable *registro = Registro(dono.get(), {{"FK", 1}});
    QWidget tela;
    auto *icone = new T_LinkDynamicLabel(&tela);
    icone->SetDataSet(registro);
    icone->SetFieldName(QStringLiteral("FK"));
    icone->SetTableLookup(QStringLiteral("CARTAO_CREDENCIADORA"));
    supervisorAceita = false;
    try {
        icone->Clicar();
        ADD_FAILURE() << "no refusal";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Você não tem permissão para acessar esta tela!"));
    }
    EXPECT_EQ(pedidosSupervisor, 1);
    EXPECT_TRUE(main.Abertas.isEmpty());
    supervisorAceita = true;
    icone->Clicar();
    EXPECT_EQ(pedidosSupervisor, 2);
    EXPECT_EQ(main.Abertas.size(), 2) << "both menu entries of the class open";
    // An ordinary screen asks nobody.
    icone->SetTableLookup(QStringLiteral("BANCO"));
    icone->Clicar();
    EXPECT_EQ(pedidosSupervisor, 2);
}

TEST_F(LinksRegistro, WithoutAMainWindowNothingOpens)
{
    TPF_Interface::SetFormPrincipal(nullptr);
    QWidget tela;
    auto *edit = new TRzButtonEdit(&tela);
    edit->SetText(QStringLiteral("3"));
    auto *icone = new T_DynamicLabel(&tela);
    icone->BtnEdit = edit;
    icone->TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Bancos;
    EXPECT_NO_THROW(icone->Clicar());
    EXPECT_TRUE(main.Entregas.isEmpty());
}

// --- the quick-entry icon ----------------------------------------------------

class QuickAdd : public LinksRegistro
{
protected:
    void SetUp() override
    {
        LinksRegistro::SetUp();
        entrada = TCadastroSimplificado::Entrada();
        abrir = TCadastroSimplificado::Abrir();
        permissao = T_DynamicLabelDbAdd::PermissaoModulo();
        T_DynamicLabelDbAdd::PermissaoModulo() = [](const QString &) { return true; };
        TCadastroSimplificado::Entrada() = [this](TCadSimpTipoLkp) { return E; };
        TCadastroSimplificado::Abrir() = [this](TCadSimpTipoLkp pTipo, int pValor) {
            aberturas << QPair<int, int>(int(pTipo), pValor);
            return resposta;
        };
        tabela = new TMemTable(&tela);
        tabela->FieldDefs().Add("FK", TFieldType::ftInteger);
        tabela->FieldDefs().Add("CCUSTO", TFieldType::ftString, 20);
        tabela->CreateDataSet();
        tabela->Append();
        tabela->Post();
        edit = new TRzDBButtonEdit(&tela);
        edit->SetDataSource(tabela);
        edit->SetDataField(QStringLiteral("FK"));
        icone = new T_DynamicLabelDbAdd(&tela);
        icone->SetBtnEdit(edit);
    }
    void TearDown() override
    {
        TCadastroSimplificado::Entrada() = entrada;
        TCadastroSimplificado::Abrir() = abrir;
        T_DynamicLabelDbAdd::PermissaoModulo() = permissao;
        LinksRegistro::TearDown();
    }
    std::remove_reference_t<decltype(TCadastroSimplificado::Entrada())> entrada;
    std::remove_reference_t<decltype(TCadastroSimplificado::Abrir())> abrir;
    std::function<bool(const QString &)> permissao;
    TSimplificadoTipoLkpEntrada E{QStringLiteral("TfCad_Regiao"), QString(), nullptr};
    TCadastroSimplificadoResultado resposta{1, 77, QStringLiteral("1.02")};
    QList<QPair<int, int>> aberturas;
    QWidget tela;
    TMemTable *tabela = nullptr;
    TRzDBButtonEdit *edit = nullptr;
    T_DynamicLabelDbAdd *icone = nullptr;
};

TEST_F(QuickAdd, ABrowsedRecordGetsTheEditModeToastAndNothingOpens)
{
    icone->Clicar();
    EXPECT_EQ(toasts, QStringList{
                          "Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!"});
    EXPECT_TRUE(aberturas.isEmpty());
}

TEST_F(QuickAdd, OKWritesTheNewKeyAndTheCostCentreItsCode)
{
    tabela->Edit();
    icone->SetTipoLookup(TCadSimpTipoLkp::TpLkp_Regiao);
    icone->Clicar();
    EXPECT_EQ(tabela->FieldByName(QStringLiteral("FK"))->AsInteger(), 77);
    edit->SetDataField(QStringLiteral("CCUSTO"));
    icone->SetTipoLookup(TCadSimpTipoLkp::TpLkp_CentroCusto);
    icone->Clicar();
    EXPECT_EQ(tabela->FieldByName(QStringLiteral("CCUSTO"))->AsString(), QStringLiteral("1.02"));
    resposta = {2, 99, QString()};
    edit->SetDataField(QStringLiteral("FK"));
    icone->SetTipoLookup(TCadSimpTipoLkp::TpLkp_Regiao);
    icone->Clicar();
    EXPECT_EQ(tabela->FieldByName(QStringLiteral("FK"))->AsInteger(), 77) << "cancel leaves the field";
}

TEST_F(QuickAdd, RecordTypeRulesRightsAndTheFiscalGroupSupervisor)
{
    tabela->Edit();
    struct Caso
    {
        const char *Nome;
        QString TipoConsulta;
        QVariant Tipo;
        TCadSimpTipoLkp Kind;
        bool Direito, Supervisor;
        QString Toast, Erro;
        bool Abre;
    };
    const Caso casos[] = {
        {"master-detail without a master", "MestreDetalhe", 0, TCadSimpTipoLkp::TpLkp_Regiao, true, true,
         "Não é possível abrir o cadastro para este tipo!", "", false},
        {"type without a type", "Tipo", 255, TCadSimpTipoLkp::TpLkp_Regiao, true, true,
         "Não é possível abrir o cadastro para este tipo!", "", false},
        {"master-detail with a master", "MestreDetalhe", 3, TCadSimpTipoLkp::TpLkp_Regiao, true, true, "", "",
         true},
        {"no right", "", QVariant(), TCadSimpTipoLkp::TpLkp_Regiao, false, true, "",
         "Usuário sem permissão para acessar a tela!", false},
        {"fiscal group refused", "", QVariant(), TCadSimpTipoLkp::TpLkp_GrupoFiscal, true, false, "",
         "Você não tem permissão para acessar este formulario!", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        toasts.clear();
        aberturas.clear();
        E.TipoConsulta = c.TipoConsulta;
        E.GetFieldValor = c.Tipo.isValid() ? std::function<QVariant()>([v = c.Tipo] { return v; }) : nullptr;
        T_DynamicLabelDbAdd::PermissaoModulo() = [d = c.Direito](const QString &) { return d; };
        supervisorAceita = c.Supervisor;
        icone->SetTipoLookup(c.Kind);
        QString erro;
        try {
            icone->Clicar();
        } catch (const Exception &e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.Erro);
        EXPECT_EQ(toasts, c.Toast.isEmpty() ? QStringList() : QStringList{c.Toast});
        EXPECT_EQ(!aberturas.isEmpty(), c.Abre);
        if (c.Abre)
            EXPECT_EQ(aberturas[0].second, c.Tipo.toInt());
    }
}

TEST(LinksRegistroSistema, AnUnknownSystemIDIs255AndThisProgramIsTheRestaurantEdition)
{
    QWidget tela;
    T_LinkDynamicLabel icone(&tela);
    icone.SetSistema(123456);
    EXPECT_EQ(icone.Sistema(), 255);
    icone.SetSistema(TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer));
    EXPECT_EQ(icone.Sistema(), 7);
}

} // namespace
