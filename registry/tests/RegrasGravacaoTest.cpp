#include "core/util/TPF_Validacao.h"
#include "registry/TCad_Cadastro.h"
#include "registry/TCad_CadastroEndereco.h"
#include "registry/tests/RegistroFixture.h"

#include <functional>
#include <memory>

namespace {

const QString IESP = QStringLiteral("110.042.490.114");

struct CasoGravacao
{
    const char *Nome;
    const char *CpfCnpjNulo; // PARAMETROS.CPF_CNPJ_NULO, nullptr leaves it null
    const char *UFFaturamento; // nullptr: no billing-address controller; "": one without UF
    std::function<void(TBase *)> Prepara;
    const char *Mensagem;
};

void Juridica(TBase *c)
{
    Poe(c, "RAZAO_SOCIAL", QStringLiteral("Empresa Teste"));
}

class RegrasGravacaoTest : public RegistroTest, public ::testing::WithParamInterface<CasoGravacao>
{
};

TEST_P(RegrasGravacaoTest, PostIsRefusedWithTheRuleMessage)
{
    const CasoGravacao &c = GetParam();
    if (c.CpfCnpjNulo)
        Executar("update PARAMETROS set CPF_CNPJ_NULO = ?", {QString::fromLatin1(c.CpfCnpjNulo)});
    std::unique_ptr<TCad_Cadastro> cad(TBase::Criar<TCad_Cadastro>(nullptr, BD));
    TCad_CadastroEnderecoFaturamento *end =
        c.UFFaturamento ? TBase::Criar<TCad_CadastroEnderecoFaturamento>(cad.get()) : nullptr;
    cad->Incluir();
    if (end) {
        end->Incluir();
        if (*c.UFFaturamento)
            Poe(end, "UF", QString::fromLatin1(c.UFFaturamento));
        end->SetValidar(false);
        end->Gravar();
    }
    c.Prepara(cad.get());
    const QString msg = Mensagem([&] { cad->Gravar(); });
    EXPECT_EQ(msg, QString::fromUtf8(c.Mensagem));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasGravacaoTest,
    ::testing::Values(
        CasoGravacao{"SemRazao", nullptr, nullptr, [](TBase *) {}, "É Necessario que se informe a Razão Social"},
        CasoGravacao{"TipoErrado", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "FISICA_JURIDICA", QStringLiteral("X"));
                     },
                     "Tipo(Fisica/Juridica) preenchido incorretamente"},
        CasoGravacao{"IsentoContribuinte", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "INSCRICAO_RG", QStringLiteral("ISENTO"));
                         Poe(c, "CONTRIBUINTE_ICMS", 1);
                     },
                     "O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual isento!\rPreencha a "
                     "Inscrição Estadual, ou altere o Tipo de Contribuinte ICMS. "},
        CasoGravacao{"ProdutorJuridico", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "CHK_PRODUTOR_RURAL", QStringLiteral("S"));
                         Poe(c, "INSCRICAO_RG", IESP);
                     },
                     "Quando o cadastro é \"Produtor Rural\" é necessario que seja Pessoa Fisica!"},
        CasoGravacao{"ProdutorSemInscricao", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "FISICA_JURIDICA", QStringLiteral("F"));
                         Poe(c, "CHK_PRODUTOR_RURAL", QStringLiteral("S"));
                     },
                     "Quando o cadastro é \"Produtor Rural\" é necessario informar uma Inscrição Estadual Valida"},
        CasoGravacao{"NumeroObrigatorio", "N", nullptr, Juridica, "É necessário que se informe o CNPJ/CPF"},
        CasoGravacao{"MascaraVaziaObrigatoria", "N", nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "CNPJ_CPF", TCad_Cadastro::MascaraVaziaCNPJ());
                     },
                     "CNPJ Inválido!"},
        CasoGravacao{"MascaraVaziaOpcional", "S", nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "CNPJ_CPF", TCad_Cadastro::MascaraVaziaCNPJ());
                     },
                     ""},
        CasoGravacao{"NumeroOpcionalSemParametro", nullptr, nullptr, Juridica, ""},
        CasoGravacao{"NaoValidarPulaNumero", "N", "",
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "NAO_VALIDAR", QStringLiteral("S"));
                     },
                     ""},
        CasoGravacao{"NaoValidarMantemRNTRC", "N", nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "NAO_VALIDAR", QStringLiteral("S"));
                         Poe(c, "RNTRC", QStringLiteral("1234-567"));
                     },
                     "RNTRC inválido!"},
        CasoGravacao{"UFDoFaturamento", nullptr, "", Juridica, "Informe o Estado para validar a inscrição estadual!"},
        CasoGravacao{"ProdutorComInscricaoEmBranco", nullptr, "SP",
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "INSCRICAO_RG", QStringLiteral("ISENTO"));
                         Poe(c, "CHK_PRODUTOR_RURAL", QStringLiteral("N"));
                         Poe(c, "FISICA_JURIDICA", QStringLiteral("F"));
                         Poe(c, "CHK_PRODUTOR_RURAL", QStringLiteral("S"));
                         Poe(c, "INSCRICAO_RG", QStringLiteral("  "));
                     },
                     "Quando o cadastro é \"Produtor Rural\" é necessario informar uma Inscrição Estadual Valida"},
        CasoGravacao{"InscricaoInvalida", nullptr, "SP",
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "INSCRICAO_RG", QStringLiteral("123.456"));
                         Poe(c, "CONTRIBUINTE_ICMS", 1);
                     },
                     "Inscrição estadual inválida!"},
        CasoGravacao{"InscricaoValida", nullptr, "SP",
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "INSCRICAO_RG", IESP);
                         Poe(c, "CONTRIBUINTE_ICMS", 1);
                     },
                     ""},
        CasoGravacao{"InscricaoDeOutroEstado", nullptr, "PR",
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "INSCRICAO_RG", IESP);
                         Poe(c, "CONTRIBUINTE_ICMS", 1);
                     },
                     "Inscrição estadual inválida!"},
        CasoGravacao{"SemStatus", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         c->Campo(QStringLiteral("STATUS"))->Clear();
                     },
                     "Informe o Status do Cadastro!"},
        CasoGravacao{"RNTRCSeteDigitos", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "RNTRC", QStringLiteral("1234567"));
                     },
                     "RNTRC inválido!"},
        CasoGravacao{"RNTRCOitoDigitos", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "RNTRC", QStringLiteral("12345678"));
                     },
                     ""},
        CasoGravacao{"EmailInvalido", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "E_MAIL", QStringLiteral("ana@.com"));
                     },
                     "O E-Mail digitado no campo  E-Mail é inválido!"},
        CasoGravacao{"ListaDeEmails", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "E_MAIL_ALTERNATIVO", QStringLiteral("ana@exemplo.com, rui@exemplo.com.br"));
                     },
                     ""},
        CasoGravacao{"ListaComItemInvalido", nullptr, nullptr,
                     [](TBase *c) {
                         Juridica(c);
                         Poe(c, "E_MAIL_ALTERNATIVO", QStringLiteral("ana@exemplo.com, financeiro"));
                     },
                     "O E-Mail digitado no campo  E-Mail Alternativo é inválido!"}),
    [](const ::testing::TestParamInfo<CasoGravacao> &i) { return std::string(i.param.Nome); });

TEST_F(RegistroTest, ExemptIsRemovedForANonProducerAndAPersonIsSavedAsNonTaxpayer)
{
    ASSERT_TRUE(TPF_Validacao::InscricaoValida(QStringLiteral("110042490114"), QStringLiteral("SP")));
    std::unique_ptr<TCad_Cadastro> cad(TBase::Criar<TCad_Cadastro>(nullptr, BD));
    cad->Incluir();
    Poe(cad.get(), "RAZAO_SOCIAL", QStringLiteral("Pessoa"));
    Poe(cad.get(), "FISICA_JURIDICA", QStringLiteral("F"));
    Poe(cad.get(), "INSCRICAO_RG", QStringLiteral("ISENTO"));
    Poe(cad.get(), "CONTRIBUINTE_ICMS", 1);
    cad->Gravar();
    EXPECT_TRUE(Le(cad.get(), "INSCRICAO_RG").isNull());
    EXPECT_EQ(Le(cad.get(), "CONTRIBUINTE_ICMS").toInt(), 9);
}

TEST_F(RegistroTest, ARowMarkedForDeletionIsWrittenWithoutChecks)
{
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS, RNTRC) values (70, NULL, 'X', NULL, "
             "'12')");
    std::unique_ptr<TCad_Cadastro> cad(TBase::Criar<TCad_Cadastro>(nullptr, BD));
    cad->LoadFromDB({70});
    cad->Excluir();
    cad->SendToDB();
    EXPECT_TRUE(Valor(QStringLiteral("select ID V from CADASTRO where ID = 70")).isNull());
}

} // namespace
