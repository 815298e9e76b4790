#pragma once
// The fixture of the register, finance, fiscal and device lookups: the
// small shop of the product lookups with a few rows in each register the
// members read.

#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

class CatalogoRegistros : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        Inserir({
            // persons: carriers, an exporter abroad, partner employer, staff
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_TRANSPORTADORA, STATUS) values (70, 'TRANSPORTES ZETA', 'ZETA', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_TRANSPORTADORA, STATUS) values (71, 'TRANSPORTES PARADOS', 'S', 2)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (72, 'EXPORT CO', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (73, 'EXPORT INATIVA', 2)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (74, 'FORNECEDOR ANTIGO', 'S', 2)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_TECNICO, STATUS) values (75, 'TECNICO UM', 'S', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (76, 'BALCONISTA', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_TECNICO, STATUS) values (77, 'TECNICO DE FORA', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, FK_EMPRESA, STATUS) values (78, 'GARCOM DA MATRIZ', 'S', 1, 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, FK_EMPRESA, STATUS) values (79, 'GARCOM DA FILIAL', 'S', 9, 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, STATUS) values (80, 'VENDEDOR SEM LOGIN', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, FK_CONTABILISTA, STATUS) values (81, 'CLIENTE DO CONTADOR', 'S', 90, 1)"),
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO, FK_EMPRESA) values (1, 'garcom1', 78, 9)"),
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO, FK_EMPRESA) values (2, 'garcom2', 79, 1)"),
            QStringLiteral("insert into CADASTRO_CREDIARIO (ID, FK_CADASTRO, FK_EMPREGO, EMPRESA_CONVENIADA) values (1, 2, 50, 'S')"),
            QStringLiteral("insert into CADASTRO_CREDIARIO (ID, FK_CADASTRO, FK_EMPREGO, EMPRESA_CONVENIADA) values (2, 81, 50, 'S')"),
            QStringLiteral("insert into CADASTRO_CREDIARIO (ID, FK_CADASTRO, FK_EMPREGO, EMPRESA_CONVENIADA) values (3, 81, 70, 'N')"),
            // addresses: main (0) and delivery (2)
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, TIPO, LOGRADOURO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE) "
                           "values (1, 2, 0, 'CASA', 'RUA', 'DAS FLORES', 10, 'CENTRO', 'SANTOS', 'SP', '11000000', '1333334444')"),
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, LOGRADOURO, NUMERO, CIDADE, UF) "
                           "values (2, 2, 2, 'PRAIA', 'AV ATLANTICA', 0, 'SANTOS', 'SP')"),
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, LOGRADOURO, CIDADE, UF) "
                           "values (3, 2, 2, 'SITIO', 'ESTRADA VELHA', 'MAIRIPORA', 'SP')"),
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, PAIS, FONE) "
                           "values (4, 72, 0, 'MAIN ST', 'MIAMI', 'EX', 'ESTADOS UNIDOS', '5555')"),
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, PAIS) "
                           "values (5, 73, 0, 'OLD ST', 'LISBOA', 'EX', 'PORTUGAL')"),
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, FONE) "
                           "values (6, 70, 0, 'AV', 'BRASIL', 500, 'GALPAO 2', 'PORTO', 'SANTOS', '1344445555')"),
            QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, FONE) "
                           "values (7, 81, 0, 'RUA SEM CIDADE', '1100001111')"),
            // finance
            QStringLiteral("insert into BANCO (ID, DESCRICAO) values (1, 'BANCO UM')"),
            QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, AGENCIA, DIGITO_AGENCIA, NUMERO, DIGITO_NUMERO) "
                           "values (1, 'BANCO DA LOJA 3', 0, 0, 3, 1, '0101', '5', '4455', '1')"),
            QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS) values (2, 'CAIXA GERAL', 1, 0)"),
            QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA) values (3, 'CHEQUES DA LOJA 3', 2, 0, 3)"),
            QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA) values (4, 'BANCO DA LOJA 5', 0, 0, 5)"),
            QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA) values (5, 'BANCO ENCERRADO', 0, 1, 3)"),
            QStringLiteral("insert into SYS_CONFIG_PIX (ID, PIX_KEY, FK_CONTA_CORRENTE, FK_BANCO, UTILIZA_PIX_COBRANCA, STATUS) values (1, 'loja@pix', 1, 1, 'S', 0)"),
            QStringLiteral("insert into SYS_CONFIG_PIX (ID, PIX_KEY, FK_CONTA_CORRENTE, UTILIZA_PIX_COBRANCA, STATUS) values (2, 'outra@pix', 4, 'N', 0)"),
            QStringLiteral("insert into TALAO (ID, FK_CONTA_CORRENTE) values (1, 1)"),
            QStringLiteral("insert into TALAO_CHEQUE (ID, FK_TALAO, NUMERO, NOMINAL, VALOR) values (1, 1, 100, 'FORNECEDOR', 50)"),
            QStringLiteral("insert into CONTA (ID, DOCUMENTO, ORIGEM) values (1, 'NF 10', 0)"),
            QStringLiteral("insert into CONTA (ID, DOCUMENTO, ORIGEM) values (2, 'BOLETO 7', 1)"),
            QStringLiteral("insert into CONTA (ID, DOCUMENTO, ORIGEM) values (3, 'SEM ORIGEM', null)"),
            QStringLiteral("insert into OPERACAO (ID, DESCRICAO, TIPO) values (1, 'TARIFA', 0)"),
            QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (0, 'A VISTA', 0)"),
            QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (1, '30 DIAS', 1)"),
            QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (2, 'SEM TIPO', null)"),
            QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, STATUS) values (1, 'DINHEIRO', 0)"),
            QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, STATUS) values (2, 'CHEQUE PRE', 1)"),
            QStringLiteral("insert into CARTAO_CREDENCIADORA (ID, CODIGO, RAZAO_SOCIAL) values (1, '001', 'CIELO')"),
            QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO) values (2, 'ATACADO')"),
            QStringLiteral("insert into PRODUTO_PRECO_HISTORICO (ID, FK_PRODUTO, FK_TABELA_PRECO) values (1, 1, 1)"),
            QStringLiteral("insert into PRODUTO_PRECO_HISTORICO (ID, FK_PRODUTO, FK_TABELA_PRECO) values (2, 5, 1)"),
            QStringLiteral("insert into PRODUTO_PRECO_HISTORICO (ID, FK_PRODUTO, FK_TABELA_PRECO) values (3, 6, 2)"),
            QStringLiteral("insert into SYS_HISTORICO_PARAMETROS (ID, ID_BASE, DATA_HORA) values (1, 7, '2026-01-01 10:00')"),
            QStringLiteral("insert into SYS_HISTORICO_PARAMETROS (ID, ID_BASE, DATA_HORA) values (2, null, '2026-02-01 10:00')"),
        });
    }

    // Runs a member whose dialog only records its definition and closes.
    template <class F>
    Definicao Definir(F pMembro)
    {
        responder = [this](TfCns_Generica &d) {
            definicao = {d.vDefinicao, d.vColunas, d.vFiltros, d.FConsultaAutomatico};
            return 2;
        };
        definicao = {};
        pMembro();
        return definicao;
    }

    // The shown text of pCampo in every row of the last search of a member
    // that chooses nothing.
    template <class F>
    QStringList Exibidos(F pMembro, const QString &pCampo)
    {
        QStringList r;
        responder = [&r, pCampo](TfCns_Generica &d) {
            d.Pesquisar();
            TDataSet *ds = d.ConsultaDataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                r << ds->FieldByName(pCampo)->DisplayText();
            return 2;
        };
        pMembro();
        responder = nullptr; // it refers to r
        return r;
    }
};
