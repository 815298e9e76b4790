#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

#include <memory>

namespace {

class CatalogoFiscal : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        empresaPadraoAntes = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 1;
        Inserir({QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (3, 'FILIAL', 'FILIAL', 'S', 1)")});
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = empresaPadraoAntes;
        CatalogoComercial::TearDown();
    }
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        QString caption, filtro, ordem;
        QStringList ids, colunas, filtros;
        QString campo = QStringLiteral("ID");
    };
    void Verificar(const Caso &c)
    {
        const auto d = Rodar(c.membro, {}, c.campo);
        EXPECT_EQ(d.vDefinicao.FormCaption, c.caption) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLFiltro, c.filtro) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLOrdem, c.ordem) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        if (!c.colunas.isEmpty())
            EXPECT_EQ(Legendas(d), c.colunas) << c.nome;
        EXPECT_EQ(Filtros(d), c.filtros) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    // The display texts of one column in the rows of a member's search.
    template <class F>
    QStringList Textos(F pMembro, const QString &pCampo)
    {
        QStringList textos;
        responder = [&](TfCns_Generica &d) {
            d.Pesquisar();
            TDataSet *ds = d.ConsultaDataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                textos << ds->FieldByName(pCampo)->DisplayText();
            return 2;
        };
        pMembro();
        responder = nullptr;
        return textos;
    }
    int empresaPadraoAntes = 0;
};

TEST_F(CatalogoFiscal, TaxCodesAndTheirLookups)
{
    Inserir({
        QStringLiteral("insert into OPERACAO_ST (ID, DESCRICAO) values (1, 'ENTRADA')"),
        QStringLiteral("insert into OPERACAO_ST (ID, DESCRICAO) values (2, 'SAIDA')"),
        QStringLiteral("insert into BASE_LEGAL (ID, DESCRICAO, DESTINO, FK_OPERACAO) values (1, 'BASE B', 0, 1)"),
        QStringLiteral("insert into BASE_LEGAL (ID, DESCRICAO, DESTINO, FK_OPERACAO) values (2, 'BASE A', 1, 2)"),
        QStringLiteral("insert into BASE_LEGAL (ID, DESCRICAO, DESTINO, FK_OPERACAO) values (3, 'BASE C', 7, 2)"),
        QStringLiteral("insert into BASE_LEGAL_DESCRICAO (ID, DESCRICAO, DATA_EFEITO, REVOGADO) values (1, '") + QString(250, QLatin1Char('X')) +
            QStringLiteral("', '2026-01-01', 'N')"),
        QStringLiteral("insert into BASE_LEGAL_DESCRICAO (ID, DESCRICAO, DATA_EFEITO, REVOGADO) values (2, 'ART. 1', '2025-01-01', 'S')"),
        QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (5, '060', 'ST')"),
        QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (6, '000', 'TRIBUTADA')"),
        QStringLiteral("insert into ICMS values (1, 'ICMS 18')"),
        QStringLiteral("insert into ICMS values (2, 'ICMS 12')"),
        QStringLiteral("insert into CODIGO_ENQUADRAMENTO_IPI values (1, 301, 3, 'REDUCAO X')"),
        QStringLiteral("insert into CODIGO_ENQUADRAMENTO_IPI values (2, 999, 4, 'OUTROS')"),
        QStringLiteral("insert into CODIGO_ENQUADRAMENTO_IPI values (3, 1, 9, 'FORA')"),
        QStringLiteral("insert into CODIGO_ENQUADRAMENTO_IPI values (4, 2, 0, 'IMUNE')"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL_IPI values (1, 10, 'IPI A', '00', '50', 5)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL_IPI values (2, 11, 'IPI B', '01', '51', 0)"),
        QStringLiteral("insert into SPED_0500 values (1, '2.01', 'FORNECEDORES')"),
        QStringLiteral("insert into SPED_0500 values (2, '1.01', 'CAIXA')"),
        QStringLiteral("insert into LISTA_SERVICO_MUNICIPAL values (1, '14.01', '") + QString(90, QLatin1Char('M')) +
            QStringLiteral("')"),
        QStringLiteral("insert into LISTA_SERVICO_MUNICIPAL values (2, '01.01', 'ANALISE')"),
        QStringLiteral("insert into LISTA_SERVICO_NACIONAL values (1, '1.01', 'ATIVO', 0)"),
        QStringLiteral("insert into LISTA_SERVICO_NACIONAL values (2, '1.02', 'INATIVO', 1)"),
    });
    const QStringList codigoDescricao{"Descrição", "Código"};
    const QStringList lista{"ID", "Código", "Descrição"};
    const Caso casos[] = {
        {"legal bases", [] { TPF_Consulta::BaseLegal(); }, "Consulta de Base Legal", "", "DESCRICAO", {"2", "1", "3"},
         {"Código", "Descrição", "Destino", "Operação"}, codigoDescricao},
        {"legal bases of a caller", [] { TPF_Consulta::BaseLegal(QStringLiteral("Bl.FK_OPERACAO = 2")); },
         "Consulta de Base Legal", "Bl.FK_OPERACAO = 2", "DESCRICAO", {"2", "3"}, {}, codigoDescricao},
        {"legal texts", [] { TPF_Consulta::BaseLegalDescricao(); }, "Consulta de Base Legal Descrição", "", "DESCRICAO",
         {"2", "1"}, {"Código", "Descrição", "Data Efeito", "Revogado"}, codigoDescricao},
        {"tax situations by code", [] { TPF_Consulta::SituacaoTributaria(); }, "Consulta de situação tributária", "",
         "st.CODIGO", {"6", "5"}, {"Código", "Descrição"}, codigoDescricao},
        {"ICMS rows", [] { TPF_Consulta::ICMS(QStringLiteral("ID > 0")); }, "Consulta de ICMS", "ID > 0", "DESCRICAO",
         {"2", "1"}, {"Código", "Descrição"}, codigoDescricao},
        {"IPI framework codes", [] { TPF_Consulta::EnquadramentoIPI(); }, "Consulta de Enquadramento Legal do IPI", "",
         "CODIGO", {"1", "2", "301", "999"}, {"Código", "Grupo CST", "Descrição"}, codigoDescricao, "CODIGO"},
        {"IPI rows of a classification", [] { TPF_Consulta::ClassificacaoFiscalIpi(10); },
         "Consulta de IPIs da Classificação Fiscal", "(FK_CLASSIFICACAO_FISCAL = 10)", "", {"1"},
         {"Descrição", "IPI Entrada", "IPI Saída", "Percentual IPI"}, {}},
        {"a classification without IPI rows", [] { TPF_Consulta::ClassificacaoFiscalIpi(12); },
         "Consulta de IPIs da Classificação Fiscal", "(FK_CLASSIFICACAO_FISCAL = 12)", "", {}, {}, {}},
        {"SPED accounts", [] { TPF_Consulta::SPED_0500(); }, "Consulta de Planos de contas contábeis", "", "COD_CTA",
         {"1.01", "2.01"}, {"Código Conta", "Nome Conta"}, {"Código Conta", "Nome Conta"}, "COD_CTA"},
        {"municipal services", [] { TPF_Consulta::ListaServicoMunicipal(); }, "Consulta de Lista Municipal de Serviço", "",
         "LSM.CODIGO", {"2", "1"}, lista, lista},
        {"active national services", [] { TPF_Consulta::ListaServicoNacional(); }, "Consulta de Lista NBS de Serviço",
         "LSN.status = 0", "LSN.CODIGO", {"1"}, lista, lista},
    };
    for (const Caso &c : casos)
        Verificar(c);

    // Computed columns: destination, framework group, cut descriptions.
    EXPECT_EQ(Textos([] { TPF_Consulta::BaseLegal(); }, QStringLiteral("DESTINO")),
              (QStringList{"INTERESTADUAL", "INTERNO", "INTERESTADUAL"}));
    EXPECT_EQ(Textos([] { TPF_Consulta::EnquadramentoIPI(); }, QStringLiteral("GRUPO_CST")),
              (QStringList{"", "Imunidade", "Redução", "Outros"}));
    EXPECT_EQ(Textos([] { TPF_Consulta::BaseLegalDescricao(); }, QStringLiteral("DESCRICAO")).at(1).size(), 200);
    EXPECT_EQ(Textos([] { TPF_Consulta::ListaServicoMunicipal(); }, QStringLiteral("DESCRICAO")).at(1).size(), 80);
    // The legal-basis filters look at the operation.
    Rodar([] { TPF_Consulta::BaseLegal(); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Descrição"), QStringLiteral("SAIDA")); });
    EXPECT_EQ(linhas, (QStringList{"2", "3"}));

    // Results: the framework code itself, texts, 0 and empty texts.
    Rodar([] { EXPECT_EQ(TPF_Consulta::EnquadramentoIPI(), 301); }, 301, QStringLiteral("CODIGO"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::SPED_0500(), QStringLiteral("2.01")); }, QStringLiteral("2.01"),
          QStringLiteral("COD_CTA"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::SPED_0500(), QString()); }, {}, QStringLiteral("COD_CTA"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::ClassificacaoFiscalIpi(12), 0); });
    Rodar([] { EXPECT_EQ(TPF_Consulta::SituacaoTributaria(), 5); }, 5);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CatalogoFiscal, CestCodesOfAClassification)
{
    Inserir({QStringLiteral("insert into CEST values (1, '0100100', 'CEST UM', 0)"),
             QStringLiteral("insert into CEST values (2, '0100200', 'CEST DOIS', 0)"),
             QStringLiteral("insert into CEST values (3, '0100300', 'CEST INATIVO', 1)"),
             QStringLiteral("insert into CEST values (4, '0100400', 'CEST QUATRO', 0)"),
             QStringLiteral("insert into CLASSIFICACAO_FISCAL_CEST values (1, 10, 1, 0)"),
             QStringLiteral("insert into CLASSIFICACAO_FISCAL_CEST values (2, 10, 2, 1)"),
             QStringLiteral("insert into CLASSIFICACAO_FISCAL_CEST values (3, 10, 3, 0)"),
             QStringLiteral("insert into CLASSIFICACAO_FISCAL_CEST values (4, 11, 4, 0)")});
    const QStringList filtros{"Descrição", "Código"};
    const auto ligados = [](int pClassificacao) {
        return QStringLiteral("Cest.STATUS = 0 and\rExists(Select CFC.ID \rfrom CLASSIFICACAO_FISCAL_CEST CFC\r"
                              "where CFC.FK_CLASSIFICACAO = %1\r  and CFC.STATUS = 0\r  and CFC.FK_CEST = CEST.ID)")
            .arg(pClassificacao);
    };
    const Caso casos[] = {
        {"every active code", [] { TPF_Consulta::CEST(0); }, "Consulta de CEST", "Cest.STATUS = 0", "CODIGO",
         {"0100100", "0100200", "0100400"}, {"Código", "Descrição"}, filtros, "CODIGO"},
        {"codes the classification links", [] { TPF_Consulta::CEST(10, QStringLiteral("   ")); }, "Consulta de CEST",
         ligados(10), "CODIGO", {"0100100"}, {}, filtros, "CODIGO"},
        {"a title as passed", [] { TPF_Consulta::CEST(11, QStringLiteral("Pesquisa de Cest ")); },
         "Consulta de CEST - Pesquisa de Cest ", ligados(11), "CODIGO", {"0100400"}, {}, filtros, "CODIGO"},
    };
    for (const Caso &c : casos)
        Verificar(c);
    Rodar([] { EXPECT_EQ(TPF_Consulta::CEST(0), QStringLiteral("0100200")); }, QStringLiteral("0100200"),
          QStringLiteral("CODIGO"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::CEST(0), QString()); }, {}, QStringLiteral("CODIGO"));
    // The description filter compares the table's description.
    const auto d = Rodar([] { TPF_Consulta::CEST(0); }, {}, QStringLiteral("CODIGO"),
                         [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Descrição"), QStringLiteral("CEST Q")); });
    EXPECT_EQ(linhas, QStringList{"0100400"});
    EXPECT_EQ(d.vFiltros.at(0).Field, QStringLiteral("Cest.DESCRICAO"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CatalogoFiscal, InvoiceItemsAndCollectionDocuments)
{
    Inserir({
        QStringLiteral("insert into CFOP (ID, CFOP) values (1, '1102')"),
        QStringLiteral("insert into CFOP (ID, CFOP) values (2, '5605')"),
        QStringLiteral("insert into CFOP (ID, CFOP) values (3, '5102')"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_EMISSAO, FK_CADASTRO, FK_CFOP) values (1, 101, 1, '2026-01-01', 50, 1)"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_EMISSAO, FK_CADASTRO, FK_CFOP) values (2, 102, 1, '2026-01-02', 50, 2)"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_EMISSAO, FK_CADASTRO, FK_CFOP) values (3, 103, 1, '2026-01-03', 50, 3)"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_EMISSAO, FK_CADASTRO, FK_CFOP) values (4, 104, 1, '2026-01-04', 50, 1)"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS) values (5, 105, 1)"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, ICMS_SIMPLES_NACIONAL_VALOR) values (1, 1, 2, 1, 1.5)"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, ICMS_SIMPLES_NACIONAL_VALOR) values (2, 1, 1, 5, 2.5)"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, ICMS_SIMPLES_NACIONAL_VALOR) values (3, 2, 1, 1, 0)"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, ICMS_SIMPLES_NACIONAL_VALOR) values (4, 3, 1, 1, 0)"),
        QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, ICMS_SIMPLES_NACIONAL_VALOR) values (5, 4, 1, 1, 0)"),
        QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 1, 3)"),
        QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (2, 2, 3)"),
        QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (3, 3, 3)"),
        QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (4, 4, 0)"),
        QStringLiteral("insert into SPED_C112_ITEM values (1, 1, 1, 'SP', 10, '2026-02-01', '2026-02-02')"),
        QStringLiteral("insert into SPED_C112_ITEM values (2, 1, 2, 'RJ', 20, '2026-03-01', null)"),
        QStringLiteral("insert into SPED_C112_ITEM values (3, 1, null, 'MG', 30, null, null)"),
    });
    const Caso casos[] = {
        {"items of one invoice", [] { TPF_Consulta::NotaFiscalItem(1); }, "Consulta de Itens da Nota", "NF.ID = 1",
         "SEQUENCIA", {"2", "1"}, {"Código", "Sequência", "Produto"}, {"Sequência", "Produto"}},
        {"an invoice without items", [] { TPF_Consulta::NotaFiscalItem(5); }, "Consulta de Itens da Nota", "NF.ID = 5",
         "SEQUENCIA", {}, {}, {"Sequência", "Produto"}},
        {"items of third parties' entries and 5605", [] { TPF_Consulta::NotaItemCreditoSimples({}, nullptr); },
         "Consulta de itens com Crédito Simples Nacional", "", "LKP_NFI", {"1", "2", "3"},
         {"Cod NF. Item", "Nro Nota", "Fornecedor", "Data Emissão"}, {"Cod NF. Item", "Nro Nota"}, "LKP_NFI"},
        {"collection documents, highest invoice first", [] { TPF_Consulta::RegistroC112Itens({}, QStringLiteral("ID")); },
         "Consulta de Itens Registro C112", "", "NT.NRO_NOTA DESC", {"2", "1", "3"},
         {"Nro Nota", "UF", "Data Vencto", "Data Pagto", "Valor Docto"},
         {"Nro Nota", "UF", "Valor Documento", "Data Vencimento", "Data Pagamento"}},
    };
    for (const Caso &c : casos)
        Verificar(c);
    // The credit lookup searches in the caller's transaction when given one.
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    Rodar([&] { EXPECT_EQ(TPF_Consulta::NotaItemCreditoSimples(QStringLiteral("NF.NRO_NOTA = 102"), t.get()), 3); }, 3,
          QStringLiteral("LKP_NFI"));
    t->Commit();
    EXPECT_EQ(linhas, QStringList{"3"});
    // The chosen column of the caller, as an integer; a filter of the amount.
    Rodar([] { EXPECT_EQ(TPF_Consulta::RegistroC112Itens({}, QStringLiteral("FK_NOTA_FISCAL")), 2); }, 2);
    Rodar([] { EXPECT_EQ(TPF_Consulta::RegistroC112Itens({}, QStringLiteral("FK_NOTA_FISCAL")), 0); });
    Rodar([] { TPF_Consulta::RegistroC112Itens({}, QStringLiteral("ID")); }, {}, QStringLiteral("ID"),
          [](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Nro Nota"), QStringLiteral("101")); });
    EXPECT_EQ(linhas, QStringList{"1"});
    Rodar([] { EXPECT_EQ(TPF_Consulta::NotaFiscalItem(5), 0); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CatalogoFiscal, FiscalDevicesOfTheCompany)
{
    Inserir({QStringLiteral("insert into SAT_EQUIPAMENTO values (1, 'SAT-1', 10, 0, 1, null)"),
             QStringLiteral("insert into SAT_EQUIPAMENTO values (2, 'SAT-2', null, 0, 3, 1)"),
             QStringLiteral("insert into SAT_EQUIPAMENTO values (3, 'SAT-3', 1, 0, 3, null)"),
             QStringLiteral("insert into SAT_EQUIPAMENTO values (4, 'MFE-1', 2, 1, 1, null)"),
             QStringLiteral("insert into SAT_EQUIPAMENTO values (5, 'MFE-2', 12, 1, 3, null)")});
    const QStringList colunas{"Código", "Número de Série", "Modelo", "Empresa"};
    const QString sat = QStringLiteral("(SAT.TIPO_EQUIPAMENTO = 0)\r and (SAT.FK_EMPRESA = 1 or SAT.FK_EMPRESA_COMP = 1)");
    const Caso casos[] = {
        {"own and shared CF-e-SAT devices", [] { TPF_Consulta::SatEquipamento(); }, "Consulta de Sat Equipamento", sat,
         "SAT.ID", {"1", "2"}, colunas, {"Código", "Número de Série"}},
        {"with a caller's condition", [] { TPF_Consulta::SatEquipamento(QStringLiteral("SAT.ID > 1")); },
         "Consulta de Sat Equipamento", sat + QStringLiteral("\r and (SAT.ID > 1)"), "SAT.ID", {"2"}, colunas,
         {"Código", "Número de Série"}},
        {"MF-e devices of every company", [] { TPF_Consulta::MfeEquipamento(); }, "Consulta de Mfe Equipamento",
         "MFE.TIPO_EQUIPAMENTO = 1", "MFE.ID", {"4", "5"}, colunas, {"Código"}},
        {"MF-e with a condition", [] { TPF_Consulta::MfeEquipamento(QStringLiteral("MFE.FK_EMPRESA = 3")); },
         "Consulta de Mfe Equipamento", "MFE.TIPO_EQUIPAMENTO = 1 and MFE.FK_EMPRESA = 3", "MFE.ID", {"5"}, colunas,
         {"Código"}},
    };
    for (const Caso &c : casos)
        Verificar(c);
    EXPECT_EQ(Textos([] { TPF_Consulta::SatEquipamento(); }, QStringLiteral("MODELO")), (QStringList{"Epson", "INDEFINIDO"}));
    EXPECT_EQ(Textos([] { TPF_Consulta::MfeEquipamento(); }, QStringLiteral("MODELO")), (QStringList{"Kryptus", "Sat-Care"}));
    // The company is read at each call.
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 3;
    Rodar([] { EXPECT_EQ(TPF_Consulta::SatEquipamento(), 3); }, 3);
    EXPECT_EQ(linhas, (QStringList{"2", "3"}));
    Rodar([] { EXPECT_EQ(TPF_Consulta::MfeEquipamento(), 0); });
}

TEST_F(CatalogoFiscal, PrintConfigurationsServicesAndObservations)
{
    Inserir({QStringLiteral("insert into FILA_DOC_FISCAL_CONFIG values (1, 'NFC-E')"),
             QStringLiteral("insert into FILA_DOC_FISCAL_CONFIG values (2, 'CF-E')"),
             QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO) values (1, 'ENTREGAR PELA MANHA')"),
             QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO) values (2, 'FRAGIL')")});
    const QStringList codigoDescricao{"Código", "Descrição"};
    const QStringList filtros{"Descrição", "Código"};
    const Caso casos[] = {
        {"every print configuration whatever the company", [] { TPF_Consulta::FilaDocFiscalConfig(99); },
         "Configuração de Impressão de Documento Fiscal", "", "FCFG.DESCRICAO", {"2", "1"}, codigoDescricao, filtros},
        {"observations", [] { TPF_Consulta::ObservacaoID(); }, "Consulta de Observações", "", "OBS.ID", {"1", "2"},
         codigoDescricao, filtros},
        {"observations of a caller", [] { TPF_Consulta::ObservacaoID(QStringLiteral("OBS.ID > 1")); },
         "Consulta de Observações", "OBS.ID > 1", "OBS.ID", {"2"}, codigoDescricao, filtros},
    };
    for (const Caso &c : casos)
        Verificar(c);
    Rodar([] { EXPECT_EQ(TPF_Consulta::ObservacaoID(), 2); }, 2);
    Rodar([] { EXPECT_EQ(TPF_Consulta::ObservacaoID(), 0); });
    Rodar([] { EXPECT_EQ(TPF_Consulta::FilaDocFiscalConfig(1), 1); }, 1);

    // Services are the products of kind 1, through the product lookup.
    auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::Servico(), 4); }, 4);
    EXPECT_EQ(linhas, QStringList{"4"});
    EXPECT_TRUE(d.vDefinicao.SQLFiltro.startsWith(QStringLiteral("TIPO = 1")));
    d = Rodar([] { TPF_Consulta::Servico(QStringLiteral("OP.ID <> 4")); });
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(d.vDefinicao.SQLFiltro.startsWith(QStringLiteral("TIPO = 1 and OP.ID <> 4")));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CatalogoFiscal, InvoicesAndClassificationsThroughTheCommonLookups)
{
    Inserir({
        QStringLiteral("insert into CFOP (ID, CFOP) values (1, '5102')"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_EMISSAO, FK_EMPRESA, FK_CADASTRO, FK_CFOP, "
                       "FK_TIPO_PEDIDO) values (1, 501, 1, '2026-01-01', 1, 2, 1, 1)"),
        QStringLiteral("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_EMISSAO, FK_EMPRESA, FK_CADASTRO, FK_CFOP, "
                       "FK_TIPO_PEDIDO) values (2, 502, 1, '2026-01-02', 1, 50, 1, 2)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) "
                       "values (10, 'A', '12345678', 'ATIVA', 0)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) "
                       "values (11, 'B', '87654321', 'REVOGADA', 1)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) "
                       "values (12, 'C', '1234', 'CURTA', 0)"),
    });
    // The invoice's number or its key, the caller's condition passed on.
    auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::NotaFiscal(QStringLiteral("NT.FK_CADASTRO = 50")), 502); }, 2);
    EXPECT_EQ(linhas, QStringList{"2"});
    EXPECT_EQ(d.vDefinicao.FieldResult, QStringLiteral("NRO_NOTA"));
    EXPECT_FALSE(d.FConsultaAutomatico);
    d = Rodar([] { EXPECT_EQ(TPF_Consulta::NotaFiscalID({}, true), 1); }, 1);
    EXPECT_EQ(d.vDefinicao.FieldResult, QStringLiteral("ID"));
    EXPECT_TRUE(d.FConsultaAutomatico);
    EXPECT_FALSE(Legendas(d).contains(QStringLiteral("Tipo")));
    Rodar([] { EXPECT_EQ(TPF_Consulta::NotaFiscal(), 0); });
    // Active classifications of eight digits.
    Rodar([] { EXPECT_EQ(TPF_Consulta::ClassificacaoFiscal(), 10); }, 10);
    EXPECT_EQ(linhas, QStringList{"10"});
    Rodar([] { EXPECT_EQ(TPF_Consulta::ClassificacaoFiscalResultClass(), QStringLiteral("12345678")); }, 10);
    EXPECT_EQ(linhas, QStringList{"10"});
    Rodar([] { EXPECT_EQ(TPF_Consulta::ClassificacaoFiscalResultClass(), QStringLiteral("0")); });
    Rodar([] { EXPECT_EQ(TPF_Consulta::ClassificacaoFiscal(), 0); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

} // namespace
