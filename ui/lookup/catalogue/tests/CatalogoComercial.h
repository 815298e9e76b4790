#pragma once
// The fixture of the product and order lookups: a small shop on a fresh
// base, every member's dialog answered by a recording runner that searches,
// keeps the rows and chooses the row the test names (or none).

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/lookup/catalogue/TPF_Consulta.h"
#include "ui/lookup/tests/LookupTeste.h"

#include <gtest/gtest.h>

class CatalogoComercial : public LookupTest
{
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        TSysCfgGeralVenda *v = GSysCfg()->Geral()->Venda();
        vendaAntes = {v->VendedorExterno, v->VendedorObrigatorio, v->PDV()->PermiteDevolucaoOutraEmpresa};
        empresaAntes = TDadosGerais::Instance()->EmpresaID();
        TDadosGerais::Instance()->SetEmpresaID(1);
        Inserir({
            // people: the shop, a client, a supplier, two sellers
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'LOJA MATRIZ', 'MATRIZ', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (2, 'ANA CLIENTE', 'ANINHA', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (50, 'DISTRIBUIDORA', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (60, 'VENDEDOR INTERNO', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (61, 'VENDEDOR EXTERNO', 1)"),
            QStringLiteral("insert into PRODUTO_MARCA (ID, DESCRICAO) values (1, 'TIO')"),
            // products
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, REFERENCIA, OBSERVACAO, FK_PRODUTO_MARCA) values (1, 'ARROZ', 0, 0, 'R1', 'TIPO 1', 1)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (2, 'FEIJAO INATIVO', 1, 0)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (3, 'SEM CODIGO', 0, 0)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (4, 'CONSERTO', 0, 1)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, OBSERVACAO) values (5, 'COPO D''AGUA', 0, 0, 'VIDRO')"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (6, 'PRATO', 0, 0)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (7, 'TOMATE', 0, 15)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO, UTILIZA_BALANCA_PESO) values (8, 'QUEIJO', 0, 0, 'S')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 1, '789001', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 1, '789003', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 1, '789009', 'S')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 2, '789100', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (5, 4, '789400', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (6, 5, '789500', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (7, 6, '789600', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (8, 7, '789700', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (9, 8, '2000008', 'N')"),
            QStringLiteral("insert into PRODUTO_FORNECEDOR values (1, 4, 50, 'F-4')"),
            QStringLiteral("insert into PRODUTO_FORNECEDOR values (2, 5, 50, 'F-5')"),
            QStringLiteral("insert into PRODUTO_FORNECEDOR values (3, 6, 50, 'F-6')"),
            QStringLiteral("insert into PRODUTO_FORNECEDOR values (4, 1, 51, 'F-1')"),
            QStringLiteral("insert into PRODUTO_ESTOQUE values (1, 5, 1, 5)"),
            QStringLiteral("insert into PRODUTO_ESTOQUE values (2, 6, 1, 5)"),
            QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')"),
            QStringLiteral("insert into PRODUTO_PRECO values (1, 1, 1, 9.5)"),
            QStringLiteral("insert into PRODUTO_LOTE values (10, 1, 'L-A', '2025-01-01', '2027-01-01')"),
            QStringLiteral("insert into PRODUTO_LOTE values (11, 1, 'L-B', '2025-02-01', '2026-06-01')"),
            QStringLiteral("insert into PRODUTO_COR (ID, DESCRICAO) values (1, 'AZUL')"),
            QStringLiteral("insert into PRODUTO_TAMANHO values (1, 'P')"),
            QStringLiteral("insert into PRODUTO_GRADE_ITEM values (1, 70, 1, 1, 1, null)"),
            QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) values (1, 'TRIBUTADO')"),
            QStringLiteral("insert into PRODUTO_FISCAL values (1, 5, 1)"),
            QStringLiteral("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO) values (1, 1, 1)"),
            // order types: sale (goods out), purchase (in), sale return
            QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA, NOTA_FISCAL_IMPRIME) values (1, 'VENDA', 0, 'S', 'S')"),
            QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA, NOTA_FISCAL_IMPRIME) values (2, 'COMPRA', 1, 'E', 'N')"),
            QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (3, 'DEVOLUCAO', 2, 'E')"),
            QStringLiteral("insert into TERMINAL values (1, 7)"),
        });
    }
    void TearDown() override
    {
        TSysCfgGeralVenda *v = GSysCfg()->Geral()->Venda();
        v->VendedorExterno = vendaAntes.externo;
        v->VendedorObrigatorio = vendaAntes.obrigatorio;
        v->PDV()->PermiteDevolucaoOutraEmpresa = vendaAntes.outraEmpresa;
        TDadosGerais::Instance()->SetEmpresaID(empresaAntes);
        LookupTest::TearDown();
    }

    // An order with its items (product, quantity, unit value[, lot]).
    struct Item
    {
        int produto;
        double quantidade;
        double valor = 1;
        int lote = 0;
    };
    void Pedido(int pId, const char *pNro, int pTipo, int pStatus, const char *pEmissao, const QList<Item> &pItens = {},
                int pEmpresa = 1, int pCadastro = 2)
    {
        QStringList sql{QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, NRO_PEDIDO, FK_TIPO_PEDIDO, STATUS, "
                                       "DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, TOTAL_PEDIDO, FK_TERMINAL) "
                                       "values (%1, %2, '%3', %4, %5, '%6', '%6', %7, 10, 1)")
                            .arg(pId).arg(pEmpresa).arg(QLatin1String(pNro)).arg(pTipo).arg(pStatus)
                            .arg(QLatin1String(pEmissao)).arg(pCadastro)};
        for (const Item &i : pItens)
            sql << QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                                  "FK_PRODUTO_LOTE) values (%1, %2, %3, %4, %5, %6)")
                       .arg(++proximoItem).arg(pId).arg(i.produto).arg(i.quantidade).arg(i.valor)
                       .arg(i.lote ? QString::number(i.lote) : QStringLiteral("null"));
        Inserir(sql);
    }

    // What a member gave its dialog (a dialog with display handlers is
    // freed when the lookup ends, so the runner keeps a copy).
    struct Definicao
    {
        TConsultaDef vDefinicao;
        TArrayOfConsultaColuna vColunas;
        TArrayOfConsultaFiltro vFiltros;
        bool FConsultaAutomatico = false;
    };

    // Runs a member; its dialog searches once (after pPreparar) and
    // chooses the row whose pCampo is pEscolha (none when empty). Returns
    // the definition the dialog was given.
    template <class F>
    Definicao Rodar(F pMembro, const QVariant &pEscolha = {}, const QString &pCampo = QStringLiteral("ID"),
                          std::function<void(TfCns_Generica &)> pPreparar = {})
    {
        responder = [this, pEscolha, pCampo, pPreparar](TfCns_Generica &d) {
            definicao = {d.vDefinicao, d.vColunas, d.vFiltros, d.FConsultaAutomatico};
            if (pPreparar)
                pPreparar(d);
            d.Pesquisar();
            linhas.clear();
            TDataSet *ds = d.ConsultaDataSet();
            for (ds->First(); !ds->Eof(); ds->Next()) {
                QMap<QString, QString> valores;
                for (int i = 0; i < ds->FieldCount(); ++i)
                    valores.insert(ds->Fields(i)->FieldName(), ds->Fields(i)->AsString());
                linhas << ds->FieldByName(pCampo)->AsString();
                registros << valores;
            }
            if (!pEscolha.isValid())
                return 2;
            for (ds->First(); !ds->Eof(); ds->Next())
                if (ds->FieldByName(pCampo)->AsString() == pEscolha.toString())
                    return 1;
            ADD_FAILURE() << "no row " << pEscolha.toString().toStdString();
            return 2;
        };
        ultimo = nullptr;
        registros.clear();
        definicao = {};
        pMembro();
        EXPECT_NE(ultimo, nullptr);
        return definicao;
    }
    static QStringList Legendas(const Definicao &d)
    {
        QStringList l;
        for (const TConsultaColuna &c : d.vColunas)
            l << c.Caption;
        return l;
    }
    static QStringList Filtros(const Definicao &d)
    {
        QStringList l;
        for (const TConsultaFiltro &f : d.vFiltros)
            l << f.Descricao;
        return l;
    }
    // A number as the grid shows it (decimal comma, thousands dots).
    static double Numero(QString pTexto)
    {
        return pTexto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    // Chooses a dialog's filter by its caption and types pValor.
    static void Filtrar(TfCns_Generica &d, const QString &pFiltro, const QString &pValor)
    {
        d.CmbBox_FiltrarPor->setCurrentIndex(d.CmbBox_FiltrarPor->findText(pFiltro));
        d.Ed_TextValorCampo->SetText(pValor);
        d.NumEd_IntValorCampo->SetText(pValor);
    }

    QStringList linhas; // the chosen field of every row of the last search
    QList<QMap<QString, QString>> registros; // every row of the last search, by field
    Definicao definicao;
    int proximoItem = 0;
    struct
    {
        bool externo, obrigatorio;
        TPermiteDevolucaoEmpresa outraEmpresa;
    } vendaAntes{};
    int empresaAntes = 0;
};
