#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/types/ComercialTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/FinanceiroTipos.h"
#include "core/types/FiscalTipos.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/TestDatabase.h"
#include "core/data/TBaseDadosCEP.h"
#include "ui/lookup/catalogue/tests/CatalogoRegistros.h"

namespace {

using Consulta = TPF_Consulta;
using Comum = TPF_ConsultaComum;

// Every member's statement, opened on a fresh base: a statement or a filter
// expression the base does not know fails here.
TEST_F(CatalogoRegistros, EveryMemberOpensItsStatement)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        const char *caption;
        const char *campo = "ID"; // the column the runner reads
    };
    const Caso casos[] = {
        {"ProdutoUnidade", [] { Consulta::ProdutoUnidade(); }, "Consulta de Unidades"},
        {"ProdutoUnidadeSigla", [] { Consulta::ProdutoUnidadeSigla(); }, "Consulta de Unidades"},
        {"ProdutoUnidadeConversaoSigla", [] { Consulta::ProdutoUnidadeConversaoSigla(1); }, "Consulta de Unidades"},
        {"ProdutoMarca", [] { Consulta::ProdutoMarca(); }, "Consulta de Marcas"},
        {"ProdutoCor", [] { Consulta::ProdutoCor(QStringLiteral("Cores da Grade")); }, "Cores da Grade"},
        {"ProdutoTamanho", [] { Consulta::ProdutoTamanho(); }, "Consulta de Tamanhos"},
        {"Especificacoes", [] { Consulta::Especificacoes(); }, "Consulta de Especificações"},
        {"ProdutoGrade", [] { Consulta::ProdutoGrade(); }, "Consulta Grade de Produtos - [ESC] para sair"},
        {"ProdutoGradeTemplate", [] { Consulta::ProdutoGradeTemplate(); }, "Consulta de Template de Grade"},
        {"ProdutoGrupo", [] { Consulta::ProdutoGrupo(); }, "Consulta de Grupo"},
        {"ProdutoSubgrupo", [] { Consulta::ProdutoSubgrupo(); }, "Consulta de SubGrupo"},
        {"ProdutoSetor", [] { Consulta::ProdutoSetor(); }, "Consulta de Setor"},
        {"ProdutoSetorSigla", [] { Consulta::ProdutoSetorSigla(); }, "Consulta de Setor"},
        {"DptoEstoqueCompra", [] { Consulta::DptoEstoqueCompra(); }, "Consulta de Dept Estoque"},
        {"Escola", [] { Consulta::Escola(); }, "Consulta de Escolas - [ESC] para sair"},
        {"EscolaLista", [] { Consulta::EscolaLista(QStringLiteral("l.ANO = 2026")); }, "Consulta de Lista Escolar"},
        {"VendedorComLogin", [] { Consulta::VendedorComLogin(1, QStringLiteral("ID")); }, "Consulta de Garçom"},
        {"Transportadora", [] { Consulta::Transportadora({}, true, false); }, "Consulta de Transportadora"},
        {"Transportadora2", [] { Consulta::Transportadora2({}, true, false); }, "Consulta de Transportadora"},
        {"Transportadora3", [] { Consulta::Transportadora3({}, true, false); }, "Consulta de Transportadora"},
        {"Fornecedor", [] { Consulta::Fornecedor({}); }, "Consulta de Fornecedor"},
        {"FornecedorExterno", [] { Consulta::FornecedorExterno(); },
         "EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para cadastrar um novo."},
        {"Empresas", [] { Consulta::Empresas({}, true); }, "Consulta de Empresa"},
        {"EmpresaConveniada", [] { Consulta::EmpresaConveniada(); }, "Consulta de Empresas Conveniadas"},
        {"Funcionario", [] { Consulta::Funcionario(); }, "Consulta de Funcionário"},
        {"ClienteFornecedor", [] { Consulta::ClienteFornecedor(); }, "Consulta de Cliente/Fornecedor"},
        {"ClientePorContabilista", [] { Consulta::ClientePorContabilista(90); }, "Consulta de Empresas"},
        {"ClientePorEndereco", [] { Consulta::ClientePorEndereco({}, false); }, "Consulta de Clientes"},
        {"ClientePorEnderecoMod2", [] { Consulta::ClientePorEnderecoMod2({}, true); }, "Consulta de Clientes"},
        {"EnderecoCompleto", [] { Consulta::EnderecoCompleto(2, TEnderecoTipo::EndTp_Fatura); },
         "Consulta de Cadastro de Endereço."},
        {"EnderecoEntrega", [] { Consulta::EnderecoEntrega(2); }, "Consulta de Cadastro de Endereço de Entrega."},
        {"Funcao", [] { Consulta::Funcao(); }, "Consulta de Funções"},
        {"StatusCliente", [] { Consulta::StatusCliente(); }, "Consulta de Status de Cliente"},
        {"TipoPedido", [] { Consulta::TipoPedido({}, true, false); }, "Consulta de Tipo de Pedido"},
        {"TipoEntrega", [] { Consulta::TipoEntrega(); }, "Consulta de Tipo de Entrega"},
        {"GrupoEstoque", [] { Consulta::GrupoEstoque(); }, "Consulta Grupo de Estoque"},
        {"ProdutoReferenciaSemPrecoPorFornecedor", [] { Consulta::ProdutoReferenciaSemPrecoPorFornecedor(QStringLiteral("50")); },
         "Consulta de Produtos"},
        {"MetaDescricao", [] { Consulta::MetaDescricao(); }, "Consulta de Meta Descrição e Meta Palavra Chave"},
        {"Setor", [] { Consulta::Setor(); }, "Consulta de Setor"},
        {"MateriaPrima", [] { Consulta::MateriaPrima(QStringLiteral("op.ID = 1")); }, "Consulta de Matéria Prima"},
        {"MPGrupoBases", [] { Consulta::MPGrupoBases(); }, "Consulta de Grupo de Bases"},
        {"Apuracao", [] { Consulta::Apuracao(); }, "Consulta de Apurações"},
        {"CodigoCombustivelANP", [] { Consulta::CodigoCombustivelANP(); }, "Consulta Tabela de combustível ANP"},
        {"Montadora", [] { Consulta::Montadora(); }, "Consulta de Montadoras"},
        {"MovimentacaoIndustria", [] { Consulta::MovimentacaoFiscalProdutoIndustriaMensal(1, 1, 1, 2026); },
         "Movimentação Fiscal do Produto [ESC para Sair]"},
        {"TipoPagamento", [] { Consulta::TipoPagamento({}, true, true); }, "Consulta do Tipo Pagamento"},
        {"FaturaPrazo", [] { Consulta::FaturaPrazo(); }, "Consulta do Prazo da Fatura"},
        {"ContaCorrente", [] { Consulta::ContaCorrente(); }, "Consulta da Conta Corrente"},
        {"ContaCorrenteBoleto", [] { Consulta::ContaCorrenteBoleto(1); }, "Consulta de Configurações de Boletos"},
        {"Conta", [] { Consulta::Conta(TContaOrigem::CtaOr_CtaPagar); }, "Consulta de Contas"},
        {"ContaGeral", [] { Consulta::ContaGeral(); }, "Consulta de Contas"},
        {"ContaTEF", [] { Consulta::ContaTEF(); }, "Consulta de Contas sem Vinculo de NSU"},
        {"OperacaoFinanceira", [] { Consulta::OperacaoFinanceira(); }, "Consulta da Operação Financeira"},
        {"Bancos", [] { Consulta::Bancos(); }, "Consulta de Bancos"},
        {"Moeda", [] { Consulta::Moeda(); }, "Consulta de Moeda"},
        {"CodigoCredenciadora", [] { Consulta::CodigoCredenciadora(); }, "Consulta de Credenciadoras"},
        {"Credenciadora", [] { Consulta::Credenciadora(QStringLiteral("CC.ID > 0")); }, "Consulta de Credenciadoras"},
        {"TabelaPreco", [] { Consulta::TabelaPreco(); }, "Consulta de Tabela de Preço"},
        {"TabelaPrecoSemFiltro", [] { Consulta::TabelaPrecoSemFiltro({}, QStringLiteral("  ")); }, "Tabelas de Preço"},
        {"HistoricoLotePreco", [] { Consulta::HistoricoLotePreco(); }, "Histórico de Atualização em Lote"},
        {"HistoricoLotePrecoTabelas", [] { Consulta::HistoricoLotePrecoTabelas(); }, "Histórico de Atualização em Lote",
         "FK_TABELA_PRECO"},
        {"RepositorioParametro", [] { Consulta::RepositorioParametro({}, QStringLiteral("ID")); },
         "Consulta de Repositório de Parametros"},
        {"Reposicao", [] { Consulta::Reposicao(QStringLiteral("Reposições"), {}, true); }, "Reposições"},
        {"Vasilhame", [] { Consulta::Vasilhame(QStringLiteral("PL.STATUS = 0")); }, "Consulta de Vasilhames"},
        {"ValePresente", [] { Consulta::ValePresente(); }, "Consulta de Lote de Vale Presente"},
        {"FCP", [] { Consulta::FCP(); }, "Consulta de FCP"},
        {"RTCListaServicoNacional", [] { Consulta::RTCListaServicoNacional(); }, "Consulta de Lista Nacional de Serviço"},
        {"RTC_cClassTrib", [] { Consulta::RTC_cClassTrib(QStringLiteral("000")); }, "Consulta de cClassTrib de IBS/CBS"},
        {"RTC_CST", [] { Consulta::RTC_CST(QStringLiteral("000001")); }, "Consulta de CST de IBS/CBS"},
        {"CFOP", [] { Consulta::CFOP(); }, "Consulta de CFOP"},
        {"CFOP_Codigo", [] { Consulta::CFOP_Codigo(QStringLiteral("Cf.ID > 0")); }, "Consulta de CFOP"},
        {"Operacao_ST", [] { Consulta::Operacao_ST({}, true); }, "Consulta de Operação"},
        {"OperacaoBaseLegal", [] { Consulta::OperacaoBaseLegal(); }, "Consulta de Operação"},
        {"ParametrosFreteServico", [] { Consulta::ParametrosFreteServico(); }, "Tipos de Envio (Frete)"},
        {"ParametrosFreteTransp", [] { Consulta::ParametrosFreteTransp(); }, "Configurações de Frete"},
        {"Departamento", [] { Consulta::Departamento(); }, "Consulta de Departamento"},
        {"AgendaCategoria", [] { Consulta::AgendaCategoria(); }, "Consulta de OS Categoria"},
        {"OS_Situacao", [] { Consulta::OS_Situacao(); }, "Consulta de Situação de Ordem de Serviço"},
        {"BalancaEletronica", [] { Consulta::BalancaEletronica(); }, "Consulta de Balanças Eletrônicas"},
        {"MaquinaPOS", [] { Consulta::MaquinaPOS(); }, "Consulta de Maquina POS"},
        {"Mesa", [] { Consulta::Mesa(); }, "Consulta de Mesas"},
        {"Terminal", [] { Consulta::Terminal(); }, "Consulta de Terminal"},
        {"TerminalNumero", [] { Consulta::TerminalNumero(); }, "Consulta de Terminal"},
        {"ConfiguracaoTokenMobile", [] { Consulta::ConfiguracaoTokenMobile(); },
         "Consulta de Configurações de Notificação - Mobile"},
        {"ConfiguracaoWhatsApp", [] { Consulta::ConfiguracaoWhatsApp(); }, "Consulta de Configuração WhatsApp"},
        {"TemplateEmail", [] { Consulta::TemplateEmail(); }, "Consulta de Template E-Mail"},
        {"TemplateWhatsApp", [] { Consulta::TemplateWhatsApp(); }, "Consulta de Template WhatsApp"},
        {"ProdutoIDSemPreco", [] { Comum::ProdutoIDSemPreco(QStringLiteral("Pr.ID > 0")); }, "Consulta de Produtos"},
        {"ProdutoServicoGrupo", [] { Comum::ProdutoServicoGrupo(); }, "Consulta de Grupo de Servico"},
        {"ProdutoLote", [] { Comum::ProdutoLote(); }, "Consulta de Lote de Produto"},
        {"EstoqueUnificado", [] { Comum::EstoqueUnificado(1); }, "Consulta de Estoque Unificado - (ESC) para sair"},
        {"EmpresaUnificada", [] { Comum::EmpresaUnificada(0); }, "Consulta de Grupo de Estoque  - (ESC) para sair"},
        {"PedidoPromocao", [] { Comum::PedidoPromocao(); }, "Consulta de Promoções"},
        {"HistoricoLotePreco (common)", [] { Comum::HistoricoLotePreco(); }, "Histórico de Atualização em Lote"},
        {"BaseOrigem", [] { Comum::BaseOrigem(); }, "Consulta de Tipos de Base"},
        {"CNAE", [] { Comum::CNAE(); }, "Consulta de CNAE"},
        {"ClassificacaoFiscal", [] { Comum::ClassificacaoFiscal(); }, "Consulta de Classificação Fiscal"},
        {"ClassificacaoFiscalResultClass", [] { Comum::ClassificacaoFiscalResultClass(TNCM_Status::TNCM_Status_Ativo); },
         "Consulta de Classificação Fiscal"},
        {"ClassificacaoFiscalSemSimilarNasc", [] { Comum::ClassificacaoFiscalSemSimilarNasc(1, QStringLiteral("ID > 0")); },
         "Exceções - Pressione ESC caso não se enquadre"},
        {"ObservacaoFiscal", [] { Comum::ObservacaoFiscal(); }, "Consulta de Observação Fiscal"},
        {"NotaFiscalItem", [] { Comum::NotaFiscalItem(QStringLiteral("NtIt.FK_NOTA_FISCAL = 1")); },
         "Consulta de Nota Fiscal Item"},
        {"NotaFiscal", [] { Comum::NotaFiscal({}, QStringLiteral("ID"), false, true); }, "Consulta de Nota Fiscal"},
        {"NotaFiscalCopia", [] { Comum::NotaFiscalCopia({}, QStringLiteral("ID")); }, "Consulta de Nota Fiscal"},
        {"TipoServico", [] { Comum::TipoServico(); }, "Consulta de tipos de serviço"},
        {"ListaServico", [] { Comum::ListaServico(); }, "Consulta da Lista de Serviços"},
        {"ContaCorrente (common)", [] { Comum::ContaCorrente(3, {TCtaCorrenteTipo::CCTp_Banco}, true, true, true); },
         "Consulta da Conta Corrente"},
        {"ConfigPix", [] { Comum::ConfigPix(QStringLiteral("pix.STATUS = 0")); }, "Consulta de Configuração PIX"},
        {"ConfiguracaoPix", [] { Comum::ConfiguracaoPix(1); }, "Consulta de Configuração PIX"},
        {"TalaoCheque", [] { Comum::TalaoCheque({}, true, false); }, "Consulta de Cheque Emitido"},
        {"Documento", [] { Comum::Documento(); }, "Consulta de Documentos"},
        {"EMail", [] { Comum::EMail(); }, "Consulta de E-Mails"},
        {"LayOut", [] { Comum::LayOut(TLayOutTipo::LyTp_Pedido); }, "Consulta de LayOut"},
        {"Municipios", [] { Comum::Municipios(); }, "Consulta de Município"},
        {"Paises", [] { Comum::Paises(); }, "Consulta de Paises"},
    };
    for (const Caso &c : casos) {
        Definicao d;
        EXPECT_NO_THROW(d = Rodar(c.membro, {}, QString::fromLatin1(c.campo))) << c.nome;
        EXPECT_EQ(d.vDefinicao.FormCaption, QString::fromUtf8(c.caption)) << c.nome;
        EXPECT_TRUE(avisos.isEmpty() && erros.isEmpty()) << c.nome << " " << (avisos + erros).join(u'|').toStdString();
        avisos.clear();
        erros.clear();
    }
}

// ---- finance, address and system -----------------------------------------

TEST_F(CatalogoRegistros, AccountsByKindStatusPixAndCompany)
{
    using T = TCtaCorrenteTipo;
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        const char *filtro; // empty: not compared
        QStringList ids;
    };
    const Caso casos[] = {
        {"nothing asked: every active account", [] { Comum::ContaCorrente(0, {}, false, false, false); }, "CC.STATUS =0",
         {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3")}},
        {"bank and cash of company 3",
         [] { Comum::ContaCorrente(3, {T::CCTp_Banco, T::CCTp_Caixa}, false, false, false); },
         "CC.STATUS =0 and ((TIPO_CONTA = 0) or  (TIPO_CONTA = 1)) and ((FK_EMPRESA = 3) or (FK_EMPRESA Is Null))",
         {QStringLiteral("1"), QStringLiteral("2")}},
        {"status asked lists the same", [] { Comum::ContaCorrente(0, {T::CCTp_Banco}, true, true, false); },
         "CC.STATUS =0 and ((TIPO_CONTA = 0) and (STATUS = 0))", {QStringLiteral("1"), QStringLiteral("4")}},
        {"charging PIX only", [] { Comum::ContaCorrente(0, {}, false, false, true); }, "", {QStringLiteral("1")}},
        {"one kind through the large catalogue", [] { Consulta::ContaCorrente(T::CCTp_Banco); },
         "CC.STATUS =0 and (TIPO_CONTA = 0)", {QStringLiteral("1"), QStringLiteral("4")}},
    };
    for (const Caso &c : casos) {
        const Definicao d = Rodar(c.membro);
        if (*c.filtro)
            EXPECT_EQ(d.vDefinicao.SQLFiltro, QString::fromLatin1(c.filtro)) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
    }
}

TEST_F(CatalogoRegistros, AccountStatementNamesBothAgenciesApart)
{
    const Definicao d = Rodar([] { EXPECT_EQ(Consulta::ContaCorrente(), 1); }, 1);
    EXPECT_EQ(Legendas(d), (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Agência"),
                                        QStringLiteral("Número")}));
    // "Agência" shows the plain agency; the one with its digit comes renamed.
    EXPECT_EQ(registros.first().value(QStringLiteral("AGENCIA")), QStringLiteral("0101"));
    EXPECT_TRUE(registros.first().values().contains(QStringLiteral("0101-5")));
    EXPECT_EQ(registros.first().value(QStringLiteral("NUMERO_CONTA")), QStringLiteral("4455-1"));
}

TEST_F(CatalogoRegistros, PixChequesLayoutsAndMunicipalities)
{
    EXPECT_TRUE(Rodar([] { Comum::ConfigPix(QString()); }).vDefinicao.SQLFiltro.isEmpty());
    EXPECT_EQ(Rodar([] { Comum::ConfigPix(QStringLiteral("pix.ID = 1")); }).vDefinicao.SQLFiltro,
              QStringLiteral("(pix.ID = 1)"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("1")});
    EXPECT_EQ(registros.first().value(QStringLiteral("BANCO")), QStringLiteral("BANCO UM"));
    Rodar([] { EXPECT_EQ(Comum::ConfiguracaoPix(4), 2); }, 2);
    EXPECT_EQ(linhas, QStringList{QStringLiteral("2")});

    const Definicao cheques = Rodar([] { EXPECT_EQ(Comum::TalaoCheque({}, false, true), 1); }, 1);
    EXPECT_TRUE(cheques.vFiltros.isEmpty());
    EXPECT_TRUE(cheques.FConsultaAutomatico);
    EXPECT_EQ(registros.first().value(QStringLiteral("CONTA")), QStringLiteral("4455-1"));
    EXPECT_EQ(Rodar([] { Comum::TalaoCheque({}, true, false); }).vFiltros.size(), 2);

    Inserir({QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO) values (1, 'PEDIDO A4', 1)"),
             QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO) values (2, 'CUPOM', 2)")});
    EXPECT_EQ(Rodar([] { Comum::LayOut(TLayOutTipo::LyTp_MiniImpressora); }).vDefinicao.SQLFiltro, QStringLiteral("TIPO = 2"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("2")});

    EXPECT_EQ(Rodar([] { Comum::Municipios({}, true, {}); }, {}, QStringLiteral("CODIGO_MUNICIPIO")).vDefinicao.SQLOrdem,
              QStringLiteral("MUNICIPIO"));
    EXPECT_EQ(Rodar([] { Comum::Municipios({}, false, QStringLiteral("UF desc")); }, {}, QStringLiteral("CODIGO_MUNICIPIO"))
                  .vDefinicao.SQLOrdem,
              QStringLiteral("UF desc"));
}

TEST_F(CatalogoRegistros, ParameterVersionsComeBackAsTheDialogGaveThem)
{
    QVariant r = QStringLiteral("antes");
    Rodar([&r] { r = Consulta::RepositorioParametro({}, QStringLiteral("ID_BASE")); });
    EXPECT_FALSE(r.isValid());
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2"), QStringLiteral("1")})); // newest first
    Rodar([&r] { r = Consulta::RepositorioParametro({}, QStringLiteral("ID_BASE")); }, 2);
    EXPECT_TRUE(r.isValid() && r.isNull());
    Rodar([&r] { r = Consulta::RepositorioParametro({}, QStringLiteral("ID_BASE")); }, 1);
    EXPECT_EQ(r.toInt(), 7);
}

// The postal-code search runs on the postal base, whose layout decides the
// statement: the newer one has CEPS.
TEST_F(CatalogoRegistros, PostalCodeSearchFollowsTheLayoutOfThePostalBase)
{
    struct Caso
    {
        const char *nome;
        QStringList comandos;
        const char *inicio, *ordem, *primeiroFiltro;
    };
    const Caso casos[] = {
        {"newer",
         {QStringLiteral("create table CEPS (CEP varchar(8), UF char(2), CIDADE varchar(60), BAIRRO varchar(60), "
                         "TIPO_LOGRADOURO varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), "
                         "COMPLEMENTO varchar(60), NOME varchar(60), CHAVE_CONSULTA varchar(300))"),
          QStringLiteral("insert into CEPS (CEP, UF, CIDADE, LOGRADOURO_COMPLETO) values ('11010000', 'SP', 'SANTOS', 'RUA XV')"),
          QStringLiteral("insert into CEPS (CEP, UF, CIDADE, LOGRADOURO_COMPLETO) values ('20000000', 'RJ', 'RIO', 'RUA 1')")},
         "SELECT a.UF, a.CIDADE", "", "a.CEP"},
        {"older",
         {QStringLiteral("create table MAIN (CEP varchar(8), NOME varchar(100), LOCALIDADE integer, "
                         "CODIGO_BAIRRO_INI integer, CODIGO_BAIRRO_FIM integer)"),
          QStringLiteral("create table LOCALIDADES (CODIGO integer, NOME varchar(60), UF char(2))"),
          QStringLiteral("create table BAIRROS (CODIGO integer, LOCALIDADE integer, NOME varchar(60))"),
          QStringLiteral("insert into LOCALIDADES values (1, 'SANTOS', 'SP')"),
          QStringLiteral("insert into BAIRROS values (3, 1, 'CENTRO')"),
          QStringLiteral("insert into MAIN values ('11010000', 'RUA XV', 1, 1, 2)")},
         "select (MN.CEP)CEP", "MN.NOME", "MN.CEP"},
    };
    for (const Caso &c : casos) {
        TestDatabase postal;
        ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(postal.Conexao())) << c.nome;
        for (const QString &t : c.comandos)
            TBaseDadosCEP::BD()->Connection().ExecuteImmediate(t);
        QString r = QStringLiteral("antes");
        const Definicao d = Definir([&r] { r = Comum::CEP(QStringLiteral("UF = 'SP'")); });
        EXPECT_TRUE(r.isEmpty()) << c.nome;
        EXPECT_TRUE(d.vDefinicao.SQLSelect.startsWith(QString::fromLatin1(c.inicio))) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLOrdem, QString::fromLatin1(c.ordem)) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("UF = 'SP'")) << c.nome;
        EXPECT_EQ(d.vDefinicao.FieldResult, QStringLiteral("CEP")) << c.nome;
        ASSERT_EQ(d.vFiltros.size(), 3) << c.nome;
        EXPECT_EQ(d.vFiltros.first().FieldSQL, QString::fromLatin1(c.primeiroFiltro)) << c.nome;
        // The search reads the postal base, not the company one.
        EXPECT_NO_THROW(Rodar([&r] { r = Comum::CEP(QStringLiteral("UF = 'SP'")); }, QStringLiteral("11010000"),
                              QStringLiteral("CEP")))
            << c.nome;
        EXPECT_EQ(linhas, QStringList{QStringLiteral("11010000")}) << c.nome;
        EXPECT_EQ(r, QStringLiteral("11010000")) << c.nome;
        TBaseDadosCEP::BD()->Desconectar();
    }
}

// ---- finance and price tables --------------------------------------------

TEST_F(CatalogoRegistros, PaymentTermsTypesTitlesAndPriceHistory)
{
    EXPECT_EQ(Rodar([] { Consulta::FaturaPrazo(); }).vDefinicao.SQLFiltro, QStringLiteral("(ID <> 0)"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Rodar([] { Consulta::FaturaPrazo(false, QStringLiteral("DESCRICAO starting 'A'")); }).vDefinicao.SQLFiltro,
              QStringLiteral("(ID <> 0) and DESCRICAO starting 'A'"));
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(Exibidos([] { Consulta::FaturaPrazo(); }, QStringLiteral("TIPO")),
              (QStringList{QStringLiteral("Fixo"), QStringLiteral("INDEFINIDO")}));

    const Definicao ativos = Rodar([] { Consulta::TipoPagamento({}, false, true); });
    EXPECT_EQ(ativos.vDefinicao.SQLFiltro, QStringLiteral("(STATUS = 0)"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(ativos.vFiltros.isEmpty());
    EXPECT_EQ(ativos.vColunas.at(1).Width, 200);
    EXPECT_EQ(Rodar([] { Consulta::TipoPagamento({}, true, false); }).vColunas.at(1).Width, 260);

    EXPECT_EQ(Exibidos([] { Consulta::ContaGeral(); }, QStringLiteral("ORIGEM")),
              (QStringList{QStringLiteral("Conta a Receber"), QStringLiteral("Conta a Pagar"),
                           QStringLiteral("Conta a Receber")}));
    EXPECT_EQ(Rodar([] { Consulta::Conta(TContaOrigem::CtaOr_CtaPagar, QStringLiteral("CT.ID > 0")); }).vDefinicao.SQLFiltro,
              QStringLiteral("CT.ID > 0 and (CT.ORIGEM = 1)"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("2")});

    Rodar([] { EXPECT_EQ(Consulta::HistoricoLotePrecoTabelas(), 2); }, 2, QStringLiteral("FK_TABELA_PRECO"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(registros.first().value(QStringLiteral("TABELA")), QStringLiteral("VAREJO"));

    const Definicao tabelas = Rodar([] { Consulta::TabelaPrecoSemFiltro({}, QStringLiteral("   ")); });
    EXPECT_EQ(tabelas.vDefinicao.FormCaption, QStringLiteral("Tabelas de Preço"));
    EXPECT_TRUE(tabelas.FConsultaAutomatico);
    EXPECT_TRUE(tabelas.vFiltros.isEmpty());

    QString codigo = QStringLiteral("antes");
    Rodar([&codigo] { codigo = Consulta::CodigoCredenciadora(); });
    EXPECT_TRUE(codigo.isEmpty());
    Rodar([&codigo] { codigo = Consulta::CodigoCredenciadora(); }, 1);
    EXPECT_EQ(codigo, QStringLiteral("001"));
}

// ---- order types, delivery, movement -------------------------------------

TEST_F(CatalogoRegistros, OrderTypesOfKindsAndDeliveryCaptions)
{
    using K = TTipoPedidoTipo;
    const Definicao compras = Rodar([] { Consulta::TipoPedido({K::TpPedTp_Compra, K::TpPedTp_DevCompra}, {}, false); });
    EXPECT_EQ(compras.vDefinicao.SQLFiltro, QStringLiteral("TpPed.TIPO in (1, 3)"));
    EXPECT_TRUE(compras.vFiltros.isEmpty());
    EXPECT_EQ(linhas, QStringList{QStringLiteral("2")});
    EXPECT_EQ(Rodar([] { Consulta::TipoPedido({}, QStringLiteral("TpPed.ID = 3"), true); }).vDefinicao.SQLFiltro,
              QStringLiteral("TpPed.ID = 3"));
    EXPECT_EQ(Rodar([] { Consulta::TipoPedido({K::TpPedTp_Venda}, QStringLiteral("TpPed.ID > 0"), true); })
                  .vDefinicao.SQLFiltro,
              QStringLiteral("TpPed.TIPO in (0) AND TpPed.ID > 0"));

    Inserir({QStringLiteral("insert into SYS_CONTROLE_ENTREGA_TIPO (ID, DESCRICAO, TIPO) values (1, 'BALCAO', 1)"),
             QStringLiteral("insert into SYS_CONTROLE_ENTREGA_TIPO (ID, DESCRICAO, TIPO) values (2, 'CORREIO', null)"),
             QStringLiteral("insert into SYS_CONTROLE_ENTREGA_TIPO (ID, DESCRICAO, TIPO) values (3, 'DRONE', 9)")});
    EXPECT_EQ(Exibidos([] { Consulta::TipoEntrega(); }, QStringLiteral("TIPO")),
              (QStringList{QStringLiteral("Retira na Loja"), QStringLiteral("INDEFINIDO"), QStringLiteral("INDEFINIDO")}));
}

TEST_F(CatalogoRegistros, TradingMovementListsPrintedInvoicesAndClosedFiscalAdjustments)
{
    Inserir({QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (4, 'AJUSTE', 17, 'S')")});
    Pedido(300, "300", 4, 2, "2026-03-10", {{1, 2, 5}});
    Pedido(301, "301", 4, 0, "2026-03-11", {{1, 1}}); // still typed
    Pedido(302, "302", 1, 4, "2026-03-12", {{1, 1}}); // a sale, not an adjustment
    Pedido(303, "303", 4, 4, "2026-04-01", {{1, 1}}); // another month
    Pedido(304, "304", 4, 4, "2026-03-20", {{5, 1}}); // another product
    Inserir({
        QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS, DATA_COMPETENCIA, ENTRADA_SAIDA) "
                       "values (10, 302, 55, 1, '2026-03-15', 'S')"),
        QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, STATUS, DATA_COMPETENCIA, ENTRADA_SAIDA) "
                       "values (11, 302, 56, 2, '2026-03-15', 'S')"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1, 10, 1, 3, 2)"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (2, 11, 1, 3, 2)"),
    });
    Rodar([] { EXPECT_EQ(Consulta::MovimentacaoFiscalProdutoComercioMensal(1, 1, 3, 2026), 300); }, 300);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("10"), QStringLiteral("300")}));
    EXPECT_EQ(registros.at(1).value(QStringLiteral("TIPO")), QStringLiteral("AJUSTE"));
}

// ---- fiscal codes ---------------------------------------------------------

TEST_F(CatalogoRegistros, ClassificationsAndInvoices)
{
    Inserir({
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) values (1, 'A', '10063021', 'ARROZ', 0)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) values (2, 'B', '1006', 'INCOMPLETA', 0)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) values (3, 'C', '22030000', 'REVOGADA', 1)"),
        QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (1, '5102', 'VENDA')"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, FK_TIPO_PEDIDO, FK_CFOP, FK_EMPRESA, FK_CADASTRO, MODELO_DOC_FISCAL) "
                       "values (1, 7, 1, 1, 1, 1, 2, null)"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, FK_TIPO_PEDIDO, FK_CFOP, FK_EMPRESA, FK_CADASTRO, MODELO_DOC_FISCAL) "
                       "values (2, 8, 1, 1, 1, 1, 2, 24)"),
    });
    const Definicao ncm = Rodar([] { Comum::ClassificacaoFiscal(); });
    EXPECT_EQ(ncm.vDefinicao.SQLFiltro, QStringLiteral(" (ClsFsc.status = 0)  and (char_length(classificacao) = 8)"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("1")});

    QString codigo;
    Rodar([&codigo] { codigo = Comum::ClassificacaoFiscalResultClass(TNCM_Status::TNCM_Status_Revogado); });
    EXPECT_EQ(codigo, QStringLiteral("0"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("3")});
    Rodar([&codigo] { codigo = Comum::ClassificacaoFiscalResultClass(TNCM_Status::TNCM_Status_Ativo); }, 1);
    EXPECT_EQ(codigo, QStringLiteral("10063021"));

    QVariant nota = QStringLiteral("antes");
    const Definicao oito = Rodar([&nota] { nota = Comum::NotaFiscalVariant({}, QStringLiteral("ID"), false, false); });
    EXPECT_FALSE(nota.isValid());
    EXPECT_EQ(oito.vColunas.size(), 8);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    const Definicao nove = Rodar([] { EXPECT_EQ(Comum::NotaFiscal({}, QStringLiteral("ID"), true, true), 0); });
    ASSERT_EQ(nove.vColunas.size(), 9);
    EXPECT_EQ(nove.vColunas.at(3).Caption, QStringLiteral("Tipo"));
    EXPECT_TRUE(nove.FConsultaAutomatico);
    Rodar([] { EXPECT_EQ(Comum::NotaFiscal({}, QStringLiteral("NRO_NOTA"), false, false), 8); }, 2);
    EXPECT_EQ(Exibidos([] { Comum::NotaFiscal({}, QStringLiteral("ID"), false, false); }, QStringLiteral("LKP_MODELO")),
              (QStringList{QStringLiteral("55"), QStringLiteral("INDEFINIDO")}));
}

TEST_F(CatalogoRegistros, TaxReformCodesValidTodayOnly)
{
    const auto hojeAntes = Consulta::Hoje();
    Consulta::Hoje() = [] { return QDate(2026, 5, 10); };
    Inserir({
        QStringLiteral("insert into RTC_CLASSTRIB (ID, CCLASSTRIB, CCLASSTRIB_DESCRICAO, CST, DATA_INI, DATA_FIM) values (1, '000001', 'TRIBUTADA', '000', '2026-01-01', null)"),
        QStringLiteral("insert into RTC_CLASSTRIB (ID, CCLASSTRIB, CCLASSTRIB_DESCRICAO, CST, DATA_INI, DATA_FIM) values (2, '000001', 'TRIBUTADA', '010', '2026-01-01', '2027-01-01')"),
        QStringLiteral("insert into RTC_CLASSTRIB (ID, CCLASSTRIB, CCLASSTRIB_DESCRICAO, CST, DATA_INI, DATA_FIM) values (3, '200001', 'COMECA HOJE', '200', '2026-05-10', null)"),
        QStringLiteral("insert into RTC_CLASSTRIB (ID, CCLASSTRIB, CCLASSTRIB_DESCRICAO, CST, DATA_INI, DATA_FIM) values (4, '300001', 'ENCERRADA', '300', '2026-01-01', '2026-05-01')"),
    });
    Rodar([] { Consulta::RTC_cClassTrib(QStringLiteral("  ")); }, {}, QStringLiteral("CCLASSTRIB"));
    EXPECT_EQ(linhas, QStringList{QStringLiteral("000001")});
    const Definicao cst = Rodar([] { EXPECT_EQ(Consulta::RTC_CST(QStringLiteral("000001")), QStringLiteral("010")); },
                                QStringLiteral("010"), QStringLiteral("CST"));
    EXPECT_TRUE(cst.vDefinicao.SQLFiltro.endsWith(QStringLiteral("and (r.CCLASSTRIB ='000001')")));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("000"), QStringLiteral("010")}));
    // A typed quote stays inside the value.
    EXPECT_NO_THROW(Rodar([] { Consulta::RTC_cClassTrib(QStringLiteral("0' or '1'='1")); }, {}, QStringLiteral("CCLASSTRIB")));
    EXPECT_TRUE(linhas.isEmpty());
    Consulta::Hoje() = hojeAntes;
}

TEST_F(CatalogoRegistros, ServiceListCodeThatIsNoNumberRaises)
{
    Inserir({QStringLiteral("insert into LISTA_SERVICO_ITEM (ID, CODIGO, DESCRICAO) values (1, '1401', 'CONSERTO')"),
             QStringLiteral("insert into LISTA_SERVICO_ITEM (ID, CODIGO, DESCRICAO) values (2, '14.02', 'MANUTENCAO')")});
    Rodar([] { EXPECT_EQ(Comum::ListaServico(), 1401); }, 1);
    EXPECT_THROW(Rodar([] { Comum::ListaServico(); }, 2), EExceptionValidation);
    Rodar([] { EXPECT_EQ(Comum::ListaServico(), 0); });
}

// ---- product attributes, stock, persons, devices, fiscal operations ------

TEST_F(CatalogoRegistros, SubgroupsWithAndWithoutDepartments)
{
    Inserir({QStringLiteral("insert into PRODUTO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'MERCEARIA')"),
             QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO, FK_PRODUTO_DEPARTAMENTO) values (1, 'GRAOS', 1)"),
             QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO) values (2, 'AVULSOS')"),
             QStringLiteral("insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (10, 'ARROZES', 1)"),
             QStringLiteral("insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (11, 'FEIJOES', 1)"),
             QStringLiteral("insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (12, 'SOLTOS', 2)")});
    bool &departamentos = GSysCfg()->Geral()->DepartamentoUtiliza;
    const bool antes = departamentos;
    auto buscaDepartamento = [](TfCns_Generica &d) { Filtrar(d, QStringLiteral("Descrição"), QStringLiteral("MERCEARIA")); };
    for (const bool usa : {false, true}) {
        departamentos = usa;
        const Definicao todos = Rodar([] { Consulta::ProdutoSubgrupo(); }, {}, QStringLiteral("SubGrupoID"));
        EXPECT_EQ(todos.vColunas.size(), usa ? 6 : 4);
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("11")})) << usa;
        Rodar([] { Consulta::ProdutoSubgrupo(); }, {}, QStringLiteral("SubGrupoID"), buscaDepartamento);
        EXPECT_EQ(linhas, usa ? (QStringList{QStringLiteral("10"), QStringLiteral("11")}) : QStringList()) << usa;
    }
    departamentos = antes;
}

TEST_F(CatalogoRegistros, UnifiedStockMarksTheMainProduct)
{
    Inserir({QStringLiteral("insert into PRODUTO_CTL_EST (ID, DESCRICAO, FK_PRODUTO_MASTER) values (1, 'ARROZ UNIFICADO', 1)"),
             QStringLiteral("insert into PRODUTO_CTL_EST_ITEM (ID, FK_PRODUTO_CTL_EST, FK_PRODUTO) values (1, 1, 5)")});
    QString r;
    Rodar([&r] { r = Comum::EstoqueUnificado(1); }, 1, QStringLiteral("INTERNO"));
    EXPECT_EQ(r, QStringLiteral("ARROZ UNIFICADO"));
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros.at(0).value(QStringLiteral("MASTER")), QStringLiteral("Sim"));
    EXPECT_EQ(registros.at(0).value(QStringLiteral("INTERNO")), QStringLiteral("1"));
    EXPECT_EQ(registros.at(1).value(QStringLiteral("MASTER")), QStringLiteral("Não"));
    ASSERT_NE(ultimo, nullptr);
    EXPECT_TRUE(ultimo->FDestacarProdutoPrincipal);
    Rodar([&r] { r = Comum::EstoqueUnificado(0); }, {}, QStringLiteral("INTERNO"));
    EXPECT_TRUE(r.isEmpty());
    EXPECT_TRUE(registros.isEmpty());

    const int antes = mostrados;
    EXPECT_EQ(Consulta::ValePresenteLote(QStringLiteral("qualquer coisa")), 0);
    EXPECT_EQ(mostrados, antes);
}

TEST_F(CatalogoRegistros, PersonsByRoleAndAddresses)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QStringList ids;
    };
    const Caso casos[] = {
        {"exporters: active persons with a main address abroad", [] { Consulta::FornecedorExterno(); }, {QStringLiteral("72")}},
        {"inactive suppliers", [] { Consulta::Fornecedor({}, false); }, {QStringLiteral("74")}},
        {"technicians who are employees", [] { Consulta::Tecnico(); }, {QStringLiteral("75")}},
        {"active carriers", [] { Consulta::Transportadora2({}, false, false); }, {QStringLiteral("70")}},
        {"partner employers once", [] { Consulta::EmpresaConveniada(); }, {QStringLiteral("50")}},
        {"persons of one accountant", [] { Consulta::ClientePorContabilista(90); }, {QStringLiteral("81")}},
        {"delivery addresses", [] { Consulta::EnderecoCompleto(2, TEnderecoTipo::EndTp_Entrega); },
         {QStringLiteral("2"), QStringLiteral("3")}},
        {"waiters of company 1 with a login", [] { Consulta::VendedorComLogin(1, QStringLiteral("ID")); },
         {QStringLiteral("78")}},
        {"waiters of any company with a login", [] { Consulta::VendedorComLogin(0, QStringLiteral("ID")); },
         {QStringLiteral("79"), QStringLiteral("78")}},
    };
    for (const Caso &c : casos) {
        EXPECT_NO_THROW(Rodar(c.membro)) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
    }
    EXPECT_EQ(registros.isEmpty() ? QString() : registros.first().value(QStringLiteral("RAZAO_SOCIAL")),
              QStringLiteral("GARCOM DA FILIAL"));

    Rodar([] { Consulta::EnderecoCompleto(2, TEnderecoTipo::EndTp_Entrega); });
    EXPECT_EQ(registros.first().value(QStringLiteral("LKP_ENDERECO")), QStringLiteral(" AV ATLANTICA, SANTOS, SP"));
    Rodar([] { Consulta::Transportadora3({}, true, true); });
    EXPECT_EQ(registros.first().value(QStringLiteral("LKP_CADENDERECO")),
              QStringLiteral("AV BRASIL, 500, GALPAO 2, PORTO - SANTOS"));
    const Definicao clientes = Rodar([] { Consulta::ClientePorEndereco({}, true); });
    EXPECT_TRUE(clientes.vFiltros.isEmpty());
    EXPECT_TRUE(clientes.FConsultaAutomatico);
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros.at(0).value(QStringLiteral("LKP_CADENDERECO")), QStringLiteral("RUA DAS FLORES, 10 - SANTOS"));
    EXPECT_EQ(registros.at(1).value(QStringLiteral("LKP_CADENDERECO")), QString()); // no city
    EXPECT_EQ(Rodar([] { Consulta::ClientePorEndereco({}, false); }).vFiltros.size(), 5);
    EXPECT_EQ(Rodar([] { Consulta::Transportadora2({}, true, false); }).vFiltros.last().FieldSQL,
              QStringLiteral("CadEnd.FONE"));
    EXPECT_TRUE(Rodar([] { Consulta::Transportadora2({}, false, false); }).vFiltros.isEmpty());
    EXPECT_EQ(Rodar([] { Consulta::ClienteFornecedor(QStringLiteral("Cad.ID > 0")); }).vDefinicao.SQLFiltro,
              QStringLiteral("(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1) and Cad.ID > 0"));
    QVariant garcom;
    Rodar([&garcom] { garcom = Consulta::VendedorComLogin(0, QStringLiteral("FK_EMPRESA")); });
    EXPECT_FALSE(garcom.isValid());
}

TEST_F(CatalogoRegistros, TablesOperationsAndTheSatModel)
{
    Inserir({QStringLiteral("insert into MESA (ID, NRO_MESA) values (1, 12)"),
             QStringLiteral("insert into OPERACAO_ST (ID, DESCRICAO) values (0, 'NENHUMA')"),
             QStringLiteral("insert into OPERACAO_ST (ID, DESCRICAO) values (1, 'SUBSTITUICAO')"),
             QStringLiteral("insert into OPERACAO_ST (ID, DESCRICAO) values (2, 'SEM NCM')"),
             QStringLiteral("insert into BASE_LEGAL (ID, FK_OPERACAO) values (1, 1)"),
             QStringLiteral("insert into BASE_LEGAL (ID, FK_OPERACAO) values (2, 1)"),
             QStringLiteral("insert into BASE_LEGAL (ID, FK_OPERACAO) values (3, 2)"),
             QStringLiteral("insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL) values (1, 1)"),
             QStringLiteral("insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL) values (2, 2)"),
             QStringLiteral("insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL) values (3, 3)"),
             QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO) values (1, '10063021')"),
             QStringLiteral("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (1, 1, 1)"),
             QStringLiteral("insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (2, 2, 1)")});
    const Definicao mesas = Rodar([] { Consulta::Mesa(QStringLiteral("this is ignored")); });
    EXPECT_EQ(mesas.vFiltros.first().TipoFiltro, TFiltroTipo::TpFltr_Inteiro);
    EXPECT_TRUE(mesas.vDefinicao.SQLFiltro.isEmpty());

    EXPECT_EQ(Rodar([] { Consulta::Operacao_ST(); }).vDefinicao.SQLFiltro, QStringLiteral("(Op.ID > 0)"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    Rodar([] { Consulta::Operacao_ST({}, true); });
    EXPECT_EQ(linhas, QStringList{QStringLiteral("1")});
    Rodar([] { Consulta::OperacaoBaseLegal(); });
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("MODELO"), TFieldType::ftInteger);
    t.Open();
    auto texto = [&t](const QVariant &v, auto handler) {
        t.Append();
        if (v.isValid())
            t.FieldByName(QStringLiteral("MODELO"))->SetAsInteger(v.toInt());
        t.Post();
        QString s = QStringLiteral("inalterado");
        handler(*t.FieldByName(QStringLiteral("MODELO")), s, true);
        return s;
    };
    EXPECT_EQ(texto(10, TPF_Consulta::ModeloSatGetText), QStringLiteral("Epson"));
    EXPECT_EQ(texto(QVariant(), TPF_Consulta::ModeloSatGetText), QStringLiteral("INDEFINIDO"));
    EXPECT_EQ(texto(13, TPF_Consulta::ModeloSatGetText), QStringLiteral("INDEFINIDO"));
    EXPECT_EQ(texto(1, TPF_Consulta::StatusEncomendaGetText), QStringLiteral("inalterado"));

    TMemTable e;
    e.FieldDefs().Add(QStringLiteral("LKP_STATUS_ENCOMENDA"), TFieldType::ftInteger);
    e.Open();
    e.Append();
    e.FieldByName(QStringLiteral("LKP_STATUS_ENCOMENDA"))->SetAsInteger(1);
    e.Post();
    QString encomenda;
    TPF_Consulta::StatusEncomendaGetText(*e.FieldByName(QStringLiteral("LKP_STATUS_ENCOMENDA")), encomenda, true);
    EXPECT_EQ(encomenda, QStringLiteral("Entregue"));
}

} // namespace
