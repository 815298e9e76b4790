// The phone button of phone edits: the chosen contact's digits, the company's
// area code in front of a short number, the edit left alone when nothing
// was chosen or it may not be changed.

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TTeclas.h"
#include "tests/support/DatabaseTest.h"
#include "ui/links/T_LinkPhoneLabel.h"

namespace {

class Telefone : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        empresaAntes = TDadosGerais::Instance()->EmpresaID();
        escolher = T_LinkPhoneLabel::EscolherContato();
        preparar = T_LinkPhoneLabel::PrepararContatos();
        T_LinkPhoneLabel::EscolherContato() = [this] {
            ++buscas;
            return contato;
        };
        Inserir({"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (1, 'LOJA', 'S')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR) "
                 "values (1, 1, 0, '(11) 3333-4444', '(21) 99999-0000')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'FILIAL', 'S')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR) "
                 "values (2, 2, 0, '', '(21) 99999-0000')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (3, 'SEM SEDE', 'S')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE) values (3, 3, 1, '(31) 3000-0000')"});
    }
    void TearDown() override
    {
        TDadosGerais::Instance()->SetEmpresaID(empresaAntes);
        T_LinkPhoneLabel::EscolherContato() = escolher;
        T_LinkPhoneLabel::PrepararContatos() = preparar;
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

    int empresaAntes = 0;
    std::function<QString()> escolher;
    std::function<bool()> preparar;
    QString contato;
    int buscas = 0;
};

TEST_F(Telefone, AShortNumberGetsTheCompanysAreaCode)
{
    struct Caso
    {
        const char *Nome;
        int Empresa;
        QString Contato;
        QString Gravado; // empty: the exception
    };
    const Caso casos[] = {
        {"area code of the phone", 1, "98765-4321", "(11)98765-4321"},
        {"area code of the mobile when the phone has none", 2, "98765-4321", "(21)98765-4321"},
        {"a full number is kept", 1, "(48) 99123-4567", "(48)99123-4567"},
        {"no company", 0, "98765-4321", ""},
        {"company without its main address", 3, "98765-4321", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TDadosGerais::Instance()->SetEmpresaID(c.Empresa);
        TMemTable tabela;
        tabela.FieldDefs().Add("FONE", TFieldType::ftString, 20);
        tabela.CreateDataSet();
        tabela.Append();
        tabela.FieldByName(QStringLiteral("FONE"))->SetAsString(QStringLiteral("antes"));
        tabela.Post();
        QWidget tela;
        auto *edit = new TRzDBEdit(&tela);
        edit->SetDataSource(&tabela);
        edit->SetDataField(QStringLiteral("FONE"));
        auto *icone = new T_LinkPhoneLabel(&tela);
        icone->SetParentEdit(edit);
        contato = c.Contato;
        if (c.Gravado.isEmpty()) {
            try {
                icone->Pesquisar();
                ADD_FAILURE() << "no refusal";
            } catch (const TExceptionValidacao &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Telefone sem DDD."));
            }
            EXPECT_EQ(tabela.FieldByName(QStringLiteral("FONE"))->AsString(), QStringLiteral("antes"));
            continue;
        }
        icone->Pesquisar();
        EXPECT_EQ(tabela.State(), TDataSetState::dsEdit);
        EXPECT_EQ(tabela.FieldByName(QStringLiteral("FONE"))->AsString(), c.Gravado);
    }
}

TEST_F(Telefone, NothingChosenOrALockedEditLeavesTheEditAlone)
{
    TDadosGerais::Instance()->SetEmpresaID(1);
    QWidget tela;
    auto *edit = new TRzEdit(&tela);
    edit->SetText(QStringLiteral("antes"));
    auto *icone = new T_LinkPhoneLabel(&tela);
    icone->SetParentEdit(edit);
    EXPECT_EQ(icone->parentWidget(), &tela);
    contato.clear();
    icone->Pesquisar();
    EXPECT_EQ(edit->Text(), QStringLiteral("antes"));
    EXPECT_EQ(buscas, 1);
    T_LinkPhoneLabel::PrepararContatos() = [] { return false; }; // account window cancelled
    contato = QStringLiteral("98765-4321");
    icone->Pesquisar();
    EXPECT_EQ(buscas, 1);
    EXPECT_EQ(edit->Text(), QStringLiteral("antes"));
    T_LinkPhoneLabel::PrepararContatos() = preparar;
    edit->SetReadOnly(true);
    icone->Pesquisar();
    edit->SetReadOnly(false);
    edit->setEnabled(false);
    icone->Pesquisar();
    EXPECT_EQ(buscas, 1) << "a locked edit is not searched";
    edit->setEnabled(true);
    quint16 f5 = VK::F5;
    icone->ShowPesquisa(edit, f5, Qt::NoModifier);
    EXPECT_EQ(buscas, 2);
    EXPECT_EQ(edit->Text(), QStringLiteral("(11)98765-4321"));
}

} // namespace
