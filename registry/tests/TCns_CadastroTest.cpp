#include "core/data/TAbsQuery.h"
#include "registry/TCns_Cadastro.h"
#include "registry/tests/RegistroFixture.h"

#include <memory>

namespace {

class PesquisaCadastroTest : public RegistroTest
{
protected:
    void SetUp() override
    {
        RegistroTest::SetUp();
        struct Parte
        {
            int Id;
            const char *Razao;
            const char *Cnpj;
            int Status;
            const char *Fone;
        };
        const Parte partes[] = {
            {201, "MARIA SILVA", "11.222.333/0001-81", 1, "(43)99999-1111"},
            {202, "JOSE SOUZA", "529.982.247-25", 1, "(11)93333-2222"},
            {203, "MARIA", nullptr, 1, nullptr},
            {204, "MARIA SILVA INATIVA", nullptr, 2, nullptr},
            {205, "PEDRO D'AVILA", nullptr, 1, nullptr},
            {206, "ANA LIMA", nullptr, 1, "(43)98888-7777"},
        };
        for (const Parte &p : partes) {
            Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, STATUS, FK_VENDEDOR) values (?, ?, ?, ?, ?)",
                     {p.Id, QString::fromUtf8(p.Razao), p.Cnpj ? QVariant(QString::fromLatin1(p.Cnpj)) : QVariant(),
                      p.Status, p.Id == 206 ? QVariant(2) : QVariant()});
            Executar("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE, FONE) values (?, ?, "
                     "0, 'PR', 'LONDRINA', ?)",
                     {p.Id, p.Id, p.Fone ? QVariant(QString::fromLatin1(p.Fone)) : QVariant()});
        }
        // A delivery address is not the billing one: its words do not count.
        Executar("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE) values (300, 206, 2, "
                 "'SP', 'CAMPINAS')");
        Executar("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (1, 202, 0, "
                 "'2024-01-01 10:00')");
        Executar("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (2, 206, 0, "
                 "'2024-01-01 10:00')");
        Executar("insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (3, 206, 1, "
                 "'2024-02-01 10:00')");
        Cns.reset(TBase::Criar<TCns_Cadastro>(nullptr, BD));
    }

    void TearDown() override
    {
        Cns.reset();
        RegistroTest::TearDown();
    }

    // The IDs listed, in the search's order.
    QList<int> Ids()
    {
        Cns->Abrir();
        QList<int> ids;
        TAbsQuery *q = Cns->DtSet();
        for (q->First(); !q->Eof(); q->Next())
            ids << q->FieldByName(QStringLiteral("ID"))->AsInteger();
        return ids;
    }

    QList<int> Chave(const QStringList &palavras)
    {
        Cns->ChaveConsulta = palavras;
        return Ids();
    }

    std::unique_ptr<TCns_Cadastro> Cns;
};

TEST_F(PesquisaCadastroTest, KeyWordsFormGroupsAtOuAndEveryWordOfAGroupMustBeFound)
{
    Cns->ChaveConsulta = {QStringLiteral("MARIA"), QStringLiteral("ou"), QStringLiteral("JOSE")};
    EXPECT_EQ(Cns->Grupos().size(), 2);
    QList<int> ids = Ids();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{201, 202, 203})); // the inactive MARIA is never listed
    ids = Chave({QStringLiteral("MARIA"), QStringLiteral("SILVA")});
    EXPECT_EQ(ids, QList<int>{201});
    EXPECT_EQ(Chave({QStringLiteral("MARIA"), QStringLiteral(";"), QStringLiteral("LIMA")}).size(), 3);
    EXPECT_EQ(Chave({QStringLiteral("CAMPINAS")}), QList<int>{});
    EXPECT_EQ(Chave({QStringLiteral("LONDRINA"), QStringLiteral("ANA")}), QList<int>{206});
}

TEST_F(PesquisaCadastroTest, AnExactNameRanksAboveOneThatOnlyContainsIt)
{
    const QList<int> ids = Chave({QStringLiteral("MARIA")});
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids.first(), 203);
}

TEST_F(PesquisaCadastroTest, NumericWordsAddTheBranchesTheirLengthCallsFor)
{
    struct Caso
    {
        const char *Palavra;
        bool Id, Cnpj, Ie;
    };
    for (const Caso &c : {Caso{"11222333000181", false, true, true}, Caso{"12345", true, false, false},
                          Caso{"12", true, false, false}, Caso{"ANA@EXEMPLO", false, false, false}}) {
        const QString t = TCns_Cadastro::TermosRelevancia(QString::fromLatin1(c.Palavra));
        EXPECT_EQ(t.contains(QStringLiteral("= CAD.ID ")), c.Id) << c.Palavra;
        EXPECT_EQ(t.contains(QStringLiteral("= CAD.CNPJ_CPF ")), c.Cnpj) << c.Palavra;
        EXPECT_EQ(t.contains(QStringLiteral("= CAD.INSCRICAO_RG ")), c.Ie) << c.Palavra;
    }
    EXPECT_TRUE(TCns_Cadastro::TermosRelevancia(QStringLiteral("ANA@EXEMPLO")).contains(u"CAD.E_MAIL like"));
    EXPECT_EQ(Chave({QStringLiteral("205")}), QList<int>{205});
    EXPECT_EQ(Chave({QStringLiteral("11.222.333/0001-81")}), QList<int>{201});
}

TEST_F(PesquisaCadastroTest, ABareDigitNumberBeyondTheKeyRangeSearchesWithoutFailing)
{
    // A CPF typed without punctuation is all digits and shorter than twelve:
    // compared with the integer key it must not overflow the statement.
    EXPECT_NO_THROW(Chave({QStringLiteral("52998224725")}));
    EXPECT_NO_THROW(Chave({QStringLiteral("99999999999")}));
}

TEST_F(PesquisaCadastroTest, QuotesInWordsAndFiltersAreOnlyText)
{
    EXPECT_EQ(Chave({QStringLiteral("D'AVILA")}), QList<int>{205});
    EXPECT_EQ(Chave({QStringLiteral("' or 1=1 --")}), QList<int>{});
    Cns->Razao = QStringLiteral("D'AVILA");
    EXPECT_EQ(Ids(), QList<int>{205});
    Cns->Fones = QStringLiteral("1' or '1'='1");
    EXPECT_EQ(Ids(), QList<int>{});
}

TEST_F(PesquisaCadastroTest, FieldFiltersAndTheirResetAfterOpening)
{
    Cns->Status = int(TCadastroStatus::CadSt_Inativo);
    EXPECT_EQ(Ids(), (QList<int>{204, 3})); // by legal name
    EXPECT_EQ(Cns->Status, TCns_Cadastro::Qualquer);
    EXPECT_EQ(Ids().size(), 10); // nothing set: every party of the base
    Cns->Razao = QStringLiteral("MARIA");
    Cns->RazaoTipo = TStringFiltro::IgualA;
    EXPECT_EQ(Ids(), QList<int>{203});
    EXPECT_EQ(Cns->RazaoTipo, TStringFiltro::Contem);
    Cns->Fones = QStringLiteral("4399999");
    EXPECT_EQ(Ids(), QList<int>{201});
    Cns->Fones = QStringLiteral("9333322");
    EXPECT_EQ(Ids(), QList<int>{202});
    Cns->RepresentanteID = 2;
    EXPECT_EQ(Ids(), QList<int>{206});
    Cns->Ordem = TConsultaOrdem::CnsOrdem_ID;
    Cns->Razao = QStringLiteral("A");
    const QList<int> porId = Ids();
    EXPECT_TRUE(std::is_sorted(porId.begin(), porId.end()));
}

TEST_F(PesquisaCadastroTest, CreditBureauFilterFollowsTheNewestOperation)
{
    Cns->Negativado = int(TNegativacaoTipo::NegTp_Negativacao);
    EXPECT_EQ(Ids(), QList<int>{202});
    Cns->Negativado = int(TNegativacaoTipo::NegTp_Reativacao);
    Cns->Razao = QStringLiteral("A");
    const QList<int> ids = Ids();
    EXPECT_FALSE(ids.contains(202));
    EXPECT_TRUE(ids.contains(206)); // reactivated
    EXPECT_TRUE(ids.contains(203)); // never listed
}

TEST_F(PesquisaCadastroTest, NumberFilterMatchesWithOrWithoutPunctuationAndRefusesAWrongLength)
{
    Cns->CNPJ_CPF = QStringLiteral("11.222.333/0001-81");
    EXPECT_EQ(Ids(), QList<int>{201});
    Cns->CNPJ_CPF = QStringLiteral("11222333000181");
    EXPECT_EQ(Ids(), QList<int>{201});
    Cns->CNPJ_CPF = QStringLiteral("52998224725");
    EXPECT_EQ(Ids(), QList<int>{202});
    Cns->CNPJ_CPF = QStringLiteral("11222333");
    EXPECT_EQ(Mensagem([&] { Cns->Abrir(); }), QStringLiteral("CNPJ/CPF Invalido!"));
    EXPECT_TRUE(Cns->CNPJ_CPF.isEmpty());
}

TEST_F(PesquisaCadastroTest, OnlySeparatorsListActivePartiesWithoutARelevanceColumn)
{
    const QList<int> ids = Chave({QStringLiteral("OU"), QStringLiteral(";")});
    EXPECT_EQ(ids.size(), 8);
    EXPECT_FALSE(ids.contains(204));
}

} // namespace
