#include "ui/tests/TelasTeste.h"

#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsDtSrc.h"
#include "core/entity/TBaseSistema.h"
#include "core/types/Interfaces.h"
#include "core/types/Registros.h"
#include "platform/dataset/TField.h"
#include "ui/IMainForm.h"
#include "ui/links/T_DynamicLabel.h"
#include "ui/links/T_DynamicLabelDbAdd.h"
#include "ui/links/T_LinkAnalyticsLabel.h"
#include "ui/links/T_LinkDynamicLabel.h"
#include "ui/links/T_LinkPhoneLabel.h"
#include "ui/links/T_LinkCalendarLabel.h"
#include "tests/support/DatabaseTest.h"

#include <QDialog>

namespace {

const QString kMascaraData = QStringLiteral("99/99/9999;1; ");

// A table of the fields the screens bind.
class Tabela : public TMemTable
{
public:
    explicit Tabela(QObject *pDono = nullptr) : TMemTable(pDono)
    {
        FieldDefs().Add("ID", TFieldType::ftInteger);
        FieldDefs().Add("NOME", TFieldType::ftString, 40);
        FieldDefs().Add("NASCIMENTO", TFieldType::ftString, 10);
        FieldDefs().Add("FONE", TFieldType::ftString, 20);
        FieldDefs().Add("CELULAR", TFieldType::ftString, 20);
        FieldDefs().Add("FK_CLIENTE", TFieldType::ftInteger);
        FieldDefs().Add("LKP_EMPRESA", TFieldType::ftString, 40);
        CreateDataSet();
        FieldByName(QStringLiteral("NASCIMENTO"))->SetEditMask(kMascaraData);
        FieldByName(QStringLiteral("FONE"))->SetEditMask(QStringLiteral("!(99) 999999999;1; "));
        FieldByName(QStringLiteral("CELULAR"))->SetEditMask(QStringLiteral("!(99)99999-9999;1; "));
    }
};

// A record controller of the printing parameters whose company name is a
// lookup through FK_EMPRESA.
class TParametrosTeste : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("PARAMETROS_IMPRESSO");
        SetChavePrimaria({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from PARAMETROS_IMPRESSO where ID = ?");
        AddCampoLookup(QStringLiteral("EMPRESA"), QStringLiteral("ID"), QStringLiteral("NOME_FANTASIA"),
                       QStringLiteral("FK_EMPRESA"), QStringLiteral("LKP_EMPRESA"), TFieldType::ftString, 60,
                       QString(), false, TTipoLookup::TpLk_Empresa);
    }
};

// The same parameters with the company read from the party table, as the
// registry screens look parties up.
class TParametrosCadastroTeste : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("PARAMETROS_IMPRESSO");
        SetChavePrimaria({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from PARAMETROS_IMPRESSO where ID = ?");
        AddCampoLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                       QStringLiteral("FK_EMPRESA"), QStringLiteral("LKP_CADASTRO"), TFieldType::ftString, 60,
                       QString(), false, TTipoLookup::TpLk_Empresa);
    }
};

// Publishes the two binding properties without being a known class.
class ControleGenerico : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QObject *DataSource MEMBER FDataSource)
    Q_PROPERTY(QString DataField MEMBER FDataField)
public:
    QObject *FDataSource = nullptr;
    QString FDataField;
};

class CamposTest : public FormFrameworkTest
{
protected:
    void SetUp() override
    {
        FormFrameworkTest::SetUp();
        TPF_Interface::Inicializar();
        TPF_Interface::LimparCachesCampos();
        TPF_Interface::SetCopyright(nullptr);
    }
    void TearDown() override
    {
        TPF_Interface::SetCopyright(nullptr);
        FormFrameworkTest::TearDown();
    }
    template <class T>
    static int quantos(const QWidget &pTela)
    {
        return int(pTela.findChildren<T *>().size());
    }
};

// The data-label links read the record controller's lookups from its table.
class CamposBDTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TPF_Interface::Inicializar();
        TPF_Interface::LimparCachesCampos();
        TPF_Interface::SetCopyright(nullptr);
    }
    void TearDown() override
    {
        TPF_Interface::SetCopyright(nullptr);
        DatabaseTest::TearDown();
    }
    template <class T>
    static int quantos(const QWidget &pTela)
    {
        return int(pTela.findChildren<T *>().size());
    }
};

TEST_F(CamposTest, DateAndPhoneEditsGetTheirIconOnceInEveryBuild)
{
    struct Caso
    {
        const char *campo;
        int calendarios, telefones;
    };
    const Caso casos[] = {{"NASCIMENTO", 1, 0}, {"FONE", 0, 1}, {"CELULAR", 0, 1}, {"NOME", 0, 0}};
    for (const char *marcador : {"KelvorGenerico", "OutraMarca"}) {
        TPF_Interface::SetCopyright([marcador] { return QString::fromLatin1(marcador); });
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(marcador) + " " + c.campo);
            QWidget tela;
            Tabela tabela(&tela);
            auto *edit = new TRzDBEdit(&tela);
            edit->setGeometry(10, 10, 120, 24);
            TPF_Interface::SetField(&tabela, {QString::fromLatin1(c.campo)}, edit);
            TPF_Interface::SetField(&tabela, {QString::fromLatin1(c.campo)}, edit);
            EXPECT_EQ(edit->DataField(), QString::fromLatin1(c.campo));
            EXPECT_EQ(edit->DataSource(), &tabela);
            EXPECT_EQ(quantos<T_LinkCalendarLabel>(tela), c.calendarios);
            EXPECT_EQ(quantos<T_LinkPhoneLabel>(tela), c.telefones);
        }
    }
}

TEST_F(CamposBDTest, DataLabelsOfLookupFieldsGetTheRecordLinkOnlyInTheGenericBuild)
{
    struct Caso
    {
        const char *nome;
        const char *marcador;
        const char *campo;
        bool exibeLookup, analise, rastreio;
        int registro, analises, rastreios;
    };
    const Caso casos[] = {
        {"lookup", "KelvorGenerico", "LKP_EMPRESA", true, false, false, 1, 0, 0},
        {"lookup com análise", "KelvorGenerico", "LKP_EMPRESA", true, true, false, 1, 1, 0},
        {"lookup com rastreio: só o registro", "KelvorGenerico", "LKP_EMPRESA", true, false, true, 1, 0, 0},
        {"lookup sem exibir", "KelvorGenerico", "LKP_EMPRESA", false, true, true, 0, 0, 0},
        {"campo comum com rastreio", "KelvorGenerico", "NFE_AMBIENTE", true, true, true, 0, 0, 1},
        {"campo comum sem rastreio", "KelvorGenerico", "NFE_AMBIENTE", true, true, false, 0, 0, 0},
        {"outra marca", "OutraMarca", "LKP_EMPRESA", true, true, true, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPF_Interface::SetCopyright([&c] { return QString::fromLatin1(c.marcador); });
        QWidget tela;
        auto *controlador = TBase::Criar<TParametrosTeste>(&tela, BD);
        auto *label = new TRzDBLabel(&tela);
        label->setGeometry(10, 40, 200, 20);
        int analisados = 0, rastreados = 0;
        const T_AbrirAnaliseCliente analise = [&](int) { ++analisados; };
        const T_AbrirRastreio rastreio = [&] { ++rastreados; };
        for (int vez = 0; vez < 2; ++vez)
            TPF_Interface::SetField(controlador->DataSource(), {QString::fromLatin1(c.campo)}, label, c.exibeLookup,
                                    c.analise ? analise : T_AbrirAnaliseCliente(),
                                    c.rastreio ? rastreio : T_AbrirRastreio());
        EXPECT_EQ(quantos<T_LinkDynamicLabel>(tela), c.registro);
        EXPECT_EQ(quantos<T_LinkAnalyticsLabelDB>(tela), c.analises);
        EXPECT_EQ(quantos<T_LinkRastreioLabelDB>(tela), c.rastreios);
        if (auto *link = tela.findChild<T_LinkDynamicLabel *>()) {
            EXPECT_EQ(link->FieldName(), QStringLiteral("FK_EMPRESA"));
            EXPECT_EQ(link->LookupName(), QStringLiteral("LKP_EMPRESA"));
            EXPECT_EQ(link->TableLookup(), QStringLiteral("EMPRESA"));
            EXPECT_EQ(link->TipoLookup(), TTipoLookup::TpLk_Empresa);
            EXPECT_EQ(link->geometry(), QRect(10 + 200 - 20 + 1, 41, 20, 18));
        }
    }
}

TEST_F(CamposBDTest, TheAnalysisAndTrackingIconsCallTheScreensCallbacks)
{
    QWidget tela;
    auto *controlador = TBase::Criar<TParametrosTeste>(&tela, BD);
    TDataSet *ds = controlador->DtSet();
    ds->Append();
    ds->FieldByName(QStringLiteral("FK_EMPRESA"))->SetAsInteger(42);
    ds->FieldByName(QStringLiteral("NFE_AMBIENTE"))->SetAlignment(TAlignment::taRightJustify);
    auto *cliente = new TRzDBLabel(&tela);
    auto *cidade = new TRzDBLabel(&tela);
    QList<int> analisados;
    int rastreados = 0;
    TPF_Interface::SetField(controlador->DataSource(), {QStringLiteral("LKP_EMPRESA")}, cliente, true,
                            [&](int id) { analisados << id; });
    TPF_Interface::SetField(controlador->DataSource(), {QStringLiteral("NFE_AMBIENTE")}, cidade, true, {},
                            [&] { ++rastreados; });
    tela.findChild<T_LinkAnalyticsLabelDB *>()->OnClick(nullptr);
    tela.findChild<T_LinkRastreioLabelDB *>()->OnClick(nullptr);
    EXPECT_EQ(analisados, QList<int>{42});
    EXPECT_EQ(rastreados, 1);
    // The icons sit at the label's right end: its text moves to the left.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NFE_AMBIENTE"))->Alignment(), TAlignment::taLeftJustify);
}

TEST_F(CamposTest, AGridTakesOneFieldPerColumnUnlessItsColumnsWereSaved)
{
    struct Caso
    {
        const char *nome;
        bool configSalva;
        QStringList campos;
        bool falha;
        QStringList colunas;
    };
    const Caso casos[] = {
        {"um por coluna", false, {"ID", "NOME"}, false, {"ID", "NOME"}},
        {"campos a mais", false, {"ID", "NOME", "FONE"}, false, {"ID", "NOME"}},
        {"campos a menos", false, {"ID"}, true, {"A", "B"}},
        {"configuração salva", true, {"ID"}, false, {"A", "B"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPF_InterfaceServicos::CarregaConfigGrid = [&c](QWidget *) { return c.configSalva; };
        QWidget tela;
        Tabela tabela(&tela);
        auto *grade = new TDBGrid(&tela);
        grade->setObjectName(QStringLiteral("DBGrd_Clientes"));
        grade->AddColumn(QStringLiteral("A"));
        grade->AddColumn(QStringLiteral("B"));
        if (c.falha) {
            try {
                TPF_Interface::SetField(&tabela, c.campos, grade);
                ADD_FAILURE() << "no exception";
            } catch (const Exception &e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro Interno: Contate A Kelvor Sistemas.\r")));
                EXPECT_TRUE(e.Message().contains(QStringLiteral("DBGrd_Clientes")));
            }
            EXPECT_EQ(grade->DataSource(), nullptr);
        } else {
            TPF_Interface::SetField(&tabela, c.campos, grade);
            EXPECT_EQ(grade->DataSource(), &tabela);
            EXPECT_TRUE(bool(grade->OnTitleClick));
        }
        QStringList colunas;
        for (const TColumn &col : grade->Columns())
            colunas << col.FieldName;
        EXPECT_EQ(colunas, c.colunas);
    }
}

TEST_F(CamposTest, TheMasterDetailBindingTakesGridsOnly)
{
    QWidget tela;
    Tabela tabela(&tela);
    auto *grade = new TDBGrid(&tela);
    grade->AddColumn(QStringLiteral("X"));
    TPF_Interface::SetField(&tabela, {QStringLiteral("NOME")}, grade, TFieldMasterDetail{QStringLiteral("ID"),
                                                                                         QStringLiteral("FK_CLIENTE")});
    EXPECT_EQ(grade->DataSource(), &tabela);
    EXPECT_EQ(grade->Columns().at(0).FieldName, QStringLiteral("NOME"));
    EXPECT_EQ(grade->property("MasterKeyFieldNames").toString(), QStringLiteral("ID"));
    EXPECT_EQ(grade->property("DetailKeyFieldNames").toString(), QStringLiteral("FK_CLIENTE"));
    auto *edit = new TRzDBEdit(&tela);
    EXPECT_THROW(TPF_Interface::SetField(&tabela, {QStringLiteral("NOME")}, edit, TFieldMasterDetail{}), Exception);
}

TEST_F(CamposTest, UnknownClassesBindThroughTheirPropertiesOrRaiseTheInternalError)
{
    QWidget tela;
    Tabela tabela(&tela);
    auto *generico = new ControleGenerico;
    generico->setParent(&tela);
    TPF_Interface::SetField(&tabela, {QStringLiteral("NOME")}, generico);
    EXPECT_EQ(generico->FDataSource, &tabela);
    EXPECT_EQ(generico->FDataField, QStringLiteral("NOME"));

    auto *botao = new TRzButton(&tela);
    try {
        TPF_Interface::SetField(&tabela, {QStringLiteral("NOME")}, botao);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro Interno: Contate A Kelvor Sistemas.\rClasse de componente: "
                                              "'TRzButton'\rNão Cadastrada no Sistema."));
    }
}

TEST_F(CamposTest, SetValueWritesTheChoiceIntoTheAskingControl)
{
    QWidget tela;
    Tabela tabela(&tela);
    auto *botao = new TRzDBButtonEdit(&tela);
    TPF_Interface::SetField(&tabela, {QStringLiteral("ID")}, botao);
    TPF_Interface::SetValue(botao, 7);
    EXPECT_EQ(tabela.State(), TDataSetState::dsInsert);
    EXPECT_EQ(tabela.FieldByName(QStringLiteral("ID"))->AsInteger(), 7);
    tabela.Post();

    auto *edit = new TRzEdit(&tela);
    TPF_Interface::SetValue(edit, 12);
    EXPECT_EQ(edit->Text(), QStringLiteral("12"));
    auto *label = new TRzLabel(&tela);
    TPF_Interface::SetValue(label, QStringLiteral("Cliente"));
    EXPECT_EQ(label->text(), QStringLiteral("Cliente"));
    try {
        TPF_Interface::SetValue(new TRzButton(&tela), 1);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente de retorno não previsto!"));
    }

    TField *nome = tabela.FieldByName(QStringLiteral("NOME"));
    tabela.Edit();
    nome->SetAsString(QStringLiteral("Ana"));
    tabela.Post();
    int escritas = 0;
    nome->OnChange = [&](TField &) { ++escritas; };
    TPF_Interface::SetValue(nome, QStringLiteral("Ana"));
    EXPECT_EQ(tabela.State(), TDataSetState::dsEdit);
    EXPECT_EQ(escritas, 0);
    TPF_Interface::SetValue(nome, QString());
    EXPECT_TRUE(nome->IsNull());
    EXPECT_EQ(escritas, 1);
}

class TelaComBotaoEdit : public QWidget
{
public:
    TelaComBotaoEdit()
    {
        resize(400, 200);
        Label = new TRzLabel(this);
        Label->setGeometry(10, 10, 150, 22);
        Edit = new TRzButtonEdit(this);
        Edit->setGeometry(10, 40, 150, 22);
        DBLabel = new TRzDBLabel(this);
        DBLabel->setGeometry(200, 10, 150, 22);
        DBEdit = new TRzDBButtonEdit(this);
        DBEdit->setGeometry(200, 40, 150, 22);
    }
    TRzLabel *Label;
    TRzButtonEdit *Edit;
    TRzDBLabel *DBLabel;
    TRzDBButtonEdit *DBEdit;
};

TEST_F(CamposTest, RecordLinksOfButtonEditsFollowTheGateAndTheEdit)
{
    TPF_Interface::SetCopyright([] { return QStringLiteral("OutraMarca"); });
    {
        TelaComBotaoEdit tela;
        EXPECT_EQ(TPF_Interface::setLink(tela.Label, tela.Edit, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente), nullptr);
        EXPECT_EQ(TPF_Interface::setLink(tela.DBLabel, tela.DBEdit, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente), nullptr);
        EXPECT_EQ(TPF_Interface::setAdd(tela.DBLabel, tela.DBEdit, TCadSimpTipoLkp::TpLkp_Regiao), nullptr);
        EXPECT_EQ(quantos<TcxLabel>(tela), 0);
    }
    TPF_Interface::SetCopyright([] { return QStringLiteral("KelvorGenerico"); });
    TelaComBotaoEdit tela;
    EXPECT_EQ(TPF_Interface::setLink(tela.Label, tela.Edit, TRelDinamicoTipoLkp::RelDinTpLkp_CFOP_Codigo), nullptr);
    T_DynamicLabel *link = TPF_Interface::setLink(tela.Label, tela.Edit, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente,
                                                  {}, {}, {}, [](int) {});
    ASSERT_NE(link, nullptr);
    auto *analise = tela.findChild<T_LinkAnalyticsLabel *>();
    ASSERT_NE(analise, nullptr);
    EXPECT_EQ(link->geometry(), QRect(10 + 150 - 22 + 1, 11, 22, 20));
    EXPECT_EQ(analise->geometry(), QRect(10 + 150 - 44 + 2, 11, 23, 20));
    auto *dbLink = TPF_Interface::setLink(tela.DBLabel, tela.DBEdit, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    auto *novo = TPF_Interface::setAdd(tela.DBLabel, tela.DBEdit, TCadSimpTipoLkp::TpLkp_Regiao);
    ASSERT_TRUE(dbLink && novo);
    EXPECT_EQ(novo->geometry(), QRect(200 + 150 - 44 + 1, 11, 22, 20));
    EXPECT_EQ(novo->Tag(), -705);

    tela.show();
    EXPECT_TRUE(link->isVisible() && analise->isVisible());
    tela.Edit->hide();
    EXPECT_FALSE(link->isVisible());
    EXPECT_FALSE(analise->isVisible());
    tela.Edit->show();
    EXPECT_TRUE(link->isVisible() && analise->isVisible());
    tela.DBEdit->hide();
    EXPECT_FALSE(dbLink->isVisible() || novo->isVisible());

    // Re-placing: record links and the analysis icon follow their label (the
    // analysis icon one pixel to the right of where it was made); the data
    // record link and the new-record icon stay where they are.
    tela.Label->setGeometry(20, 100, 180, 24);
    tela.DBLabel->setGeometry(220, 100, 180, 24);
    TPF_Interface::FixAllIconPosition(&tela);
    EXPECT_EQ(link->geometry(), QRect(20 + 180 - 24 + 1, 101, 24, 22));
    EXPECT_EQ(analise->geometry(), QRect(20 + 180 - 48 + 3, 101, 25, 22));
    EXPECT_EQ(novo->geometry(), QRect(200 + 150 - 44 + 1, 11, 22, 20));
}

TEST_F(CamposTest, ModalFormsAndTheirFramesOfferNoRecordLinks)
{
    QDialog dialogo;
    dialogo.resize(400, 300);
    auto *label = new TRzLabel(&dialogo);
    auto *edit = new TRzButtonEdit(&dialogo);
    auto *frame = new TFrame(&dialogo);
    auto *labelFrame = new TRzLabel(frame);
    auto *editFrame = new TRzButtonEdit(frame);
    T_DynamicLabel *link = TPF_Interface::setLink(label, edit, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    T_DynamicLabel *linkFrame = TPF_Interface::setLink(labelFrame, editFrame, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    ASSERT_TRUE(link && linkFrame);

    dialogo.show();
    TPF_Interface::MultLinksInModal(&dialogo);
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(linkFrame->isVisible());

    dialogo.hide();
    dialogo.setModal(true);
    dialogo.show();
    TPF_Interface::MultLinksInModal(&dialogo);
    EXPECT_FALSE(link->isVisible());
    EXPECT_FALSE(linkFrame->isVisible());
}

TEST_F(CamposTest, AfterAFontChangeTheCalendarIconIsPlacedByItsOwnFontSize)
{
    QWidget tela;
    tela.resize(400, 200);
    Tabela tabela(&tela);
    auto *edit = new TRzDBEdit(&tela);
    QFont f = edit->font();
    f.setPointSize(10);
    edit->setFont(f);
    edit->setGeometry(20, 30, 150, 26);
    TPF_Interface::SetField(&tabela, {QStringLiteral("NASCIMENTO")}, edit);
    auto *icone = tela.findChild<T_LinkCalendarLabel *>();
    ASSERT_NE(icone, nullptr);
    EXPECT_EQ(icone->geometry(), QRect(20 + 150 - 20 - 2, 30, 20, 24));
    edit->setGeometry(40, 60, 200, 30);
    TPF_Interface::FixAllIconPosition(&tela);
    EXPECT_EQ(icone->geometry(), QRect(40 + 200 - 20 - 2, 64, 20, 26));
    edit->hide();
    TPF_Interface::FixAllIconPosition(&tela);
    EXPECT_TRUE(icone->isHidden());
}

// A registry screen that loads the record it is handed.
class TfCad_Vinculo : public QWidget, public IRegisterForm
{
public:
    void getRegistro(int pID, const QVariant &pTipo) override { Pedidos << qMakePair(pID, pTipo); }
    QList<QPair<int, QVariant>> Pedidos;
};

class MainFalsoCampos : public QWidget, public IMainForm, public IMainFormMenus
{
public:
    void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &) override
    {
        if (!pFormVariavel)
            pFormVariavel = new TfCad_Vinculo;
        pFormVariavel->show();
        ++Aberturas;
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
    QHash<QObject *, TMenuRec> *getRecMenu() override { return &Menus; }
    void PreencheTelasMaisAcessadas() override {}
    void ShowPedido(int) override {}

    QHash<QObject *, TMenuRec> Menus;
    int Aberturas = 0;
};

TEST_F(CamposTest, OpenFormSetLinkOpensTheMenuScreenOfTheClassAndHandsItTheKey)
{
    MainFalsoCampos main;
    QObject menuCliente, menuOutro;
    QPointer<QWidget> formCliente, formOutro;
    main.Menus.insert(&menuCliente, TMenuRec{TFormClass(QStringLiteral("TfCad_Cliente")), &menuCliente, &formCliente});
    main.Menus.insert(&menuOutro, TMenuRec{TFormClass(QStringLiteral("TfCad_Produto")), &menuOutro, &formOutro});

    // Without a main window nothing opens.
    TPF_Interface::OpenFormSetLink(QStringLiteral("TfCad_Cliente"), 5, QVariant());
    EXPECT_EQ(main.Aberturas, 0);

    TPF_Interface::SetFormPrincipal(&main);
    TPF_Interface::OpenFormSetLink(QStringLiteral("tfcad_cliente"), 5, QStringLiteral("C"));
    EXPECT_EQ(main.Aberturas, 1);
    ASSERT_TRUE(formCliente);
    EXPECT_FALSE(formOutro);
    auto *tela = dynamic_cast<TfCad_Vinculo *>(formCliente.data());
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->Pedidos.size(), 1);
    EXPECT_EQ(tela->Pedidos.at(0).first, 5);
    EXPECT_EQ(tela->Pedidos.at(0).second.toString(), QStringLiteral("C"));
    delete formCliente.data();
}

TEST_F(CamposBDTest, TheRecordLinkOfABoundLookupLabelOpensTheLinkedRecordsScreen)
{
    BD->Transaction()->StartTransaction();
    BD->ExecuteSQL(BD->Transaction(),
                   QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (7, 'LOJA', 'S')"));
    BD->Transaction()->Commit();
    TPF_Interface::SetCopyright([] { return QStringLiteral("KelvorGenerico"); });
    MainFalsoCampos main;
    QObject menuEmpresa, menuCliente;
    QPointer<QWidget> formEmpresa, formCliente;
    main.Menus.insert(&menuEmpresa,
                      TMenuRec{TFormClass(QStringLiteral("TfCad_Empresa")), &menuEmpresa, &formEmpresa});
    main.Menus.insert(&menuCliente,
                      TMenuRec{TFormClass(QStringLiteral("TfCad_Cliente")), &menuCliente, &formCliente});
    TPF_Interface::SetFormPrincipal(&main);

    QWidget tela;
    auto *controlador = TBase::Criar<TParametrosCadastroTeste>(&tela, BD);
    TDataSet *ds = controlador->DtSet();
    ds->Append();
    ds->FieldByName(QStringLiteral("FK_EMPRESA"))->SetAsInteger(7);
    auto *label = new TRzDBLabel(&tela);
    label->setGeometry(10, 40, 200, 20);
    TPF_Interface::SetField(controlador->DataSource(), {QStringLiteral("LKP_CADASTRO")}, label);
    auto *link = tela.findChild<T_LinkDynamicLabel *>();
    ASSERT_NE(link, nullptr);
    link->OnClick(link);

    TPF_Interface::SetFormPrincipal(nullptr);
    EXPECT_EQ(main.Aberturas, 1);
    EXPECT_FALSE(formCliente);
    ASSERT_TRUE(formEmpresa);
    auto *registro = dynamic_cast<TfCad_Vinculo *>(formEmpresa.data());
    ASSERT_NE(registro, nullptr);
    ASSERT_EQ(registro->Pedidos.size(), 1);
    EXPECT_EQ(registro->Pedidos.at(0).first, 7);
    EXPECT_TRUE(registro->Pedidos.at(0).second.isNull());
    delete formEmpresa.data();
}

} // namespace

#include "TPF_InterfaceCamposTest.moc"
