// The product pickers by reference, alone or together with the variant
// families, for the companies that identify products by a reference code.
// They return the chosen reference (a family's when a family is chosen).

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;
using S = TConsultaSaldoEstoque;


const QString kComReferencia = QStringLiteral("referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0");

void colunasPorReferencia(TConsultaGenerica &c, bool pSaldo)
{
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Preço"), QStringLiteral("VALOR"), 80);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    if (pSaldo)
        c.AddColuna(QStringLiteral("Saldo"), QStringLiteral("SALDO"), 80);
}

// pCampos: the SQL fields of description, reference, barcode, maker's
// number, brand and observation.
void filtrosPorReferencia(TConsultaGenerica &c, const QStringList &pCampos)
{
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pCampos.at(0), C::Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), pCampos.at(1), C::Texto, {},
                QStringLiteral("upper(Pr.REFERENCIA) %s"));
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), pCampos.at(2), C::Texto, {},
                C::ModeloCodigoBarra());
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), pCampos.at(3), C::Texto, {},
                C::ModeloFabricante());
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), pCampos.at(4), C::Texto, {}, C::ModeloMarca());
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), pCampos.at(5), C::Texto, {},
                QStringLiteral("upper(Pr.OBSERVACAO) %s"));
}

QStringList joinsProduto(int pTabelaPrecoId)
{
    return {QStringLiteral("from PRODUTO Pr"), QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)"),
            C::JoinPreco(pTabelaPrecoId, true),
            QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = Pr.ID)"),
            QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)"), C::JoinSaldo()};
}

// Products and variant families in one derived table; pWhere reaches the
// products only, and families are listed whatever their stock.
QString produtosEGrades(int pTabelaPrecoId, const QString &pWhere, bool pSaldo, int pEmpresaSaldo, bool pExibe,
                        const QString &pCondicao, const QString &pCondicaoGrade)
{
    QStringList l;
    if (pSaldo)
        l << C::PreComandoSaldo(pEmpresaSaldo);
    const QString saldoItem = pExibe ? QStringLiteral(", saldo.SALDO as SALDO") : QString();
    l << QStringLiteral("select id, referencia, descricao, observacao, valor, MARCA, NRO_FABRICANTE, CODIGO_BARRA") +
             (pExibe ? QStringLiteral(", SALDO") : QString()) + QStringLiteral(" from (")
      << QStringLiteral("select")
      << QStringLiteral("  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR, PM.DESCRICAO MARCA , "
                        "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA") + saldoItem
      << joinsProduto(pTabelaPrecoId)
      << QStringLiteral("where ") + C::Caixa() + C::Filtro(pWhere, QStringLiteral("and "), pCondicao)
      << QStringLiteral("Group by 1,2,3,4,5,6") + (pExibe ? QStringLiteral(",9") : QString()) << QStringLiteral("union")
      << QStringLiteral("select distinct") << QStringLiteral("      PG.id, PG.REFERENCIA, PG.DESCRICAO, PG.OBSERVACAO, PP.VALOR,")
      << QStringLiteral("      PM.DESCRICAO MARCA , Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, "
                        "max(cast(Null as varchar(60))) CODIGO_BARRA") + (pExibe ? QStringLiteral(", 0 SALDO") : QString())
      << QStringLiteral("from produto_grade pg ")
      << QStringLiteral("inner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)")
      << QStringLiteral("left  join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)")
      << QStringLiteral("left join PRODUTO_MARCA         PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)")
      << pCondicaoGrade + QStringLiteral("(PP.FK_TABELA_PRECO = ") + QString::number(pTabelaPrecoId) + QLatin1Char(')')
      << QStringLiteral("Group by 1,2,3,4,5,6)");
    return C::Linhas(l);
}

const QStringList kCamposDerivados{QStringLiteral("DESCRICAO"), QStringLiteral("REFERENCIA"),
                                   QStringLiteral("CODIGO_BARRA"), QStringLiteral("NRO_FABRICANTE"),
                                   QStringLiteral("MARCA"), QStringLiteral("OBSERVACAO")};

} // namespace

QString TPF_Consulta::ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo,
                                        bool pCalculaEstoque)
{
    pCalculaEstoque = C::UsaSaldo(pEmpresaSaldo);
    const bool exibe = pCalculaEstoque && C::SaldoEstoque() == S::TCSE_ApenasComEstoqueExibeSaldo;
    QStringList l;
    if (pCalculaEstoque)
        l << C::PreComandoSaldo(pEmpresaSaldo);
    l << QStringLiteral("SELECT")
      << QStringLiteral("  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR,PM.DESCRICAO MARCA, "
                        "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA") +
             (exibe ? QStringLiteral(", saldo.SALDO as SALDO") : QString())
      << joinsProduto(pTabelaPrecoId);
    const QString condicao =
        kComReferencia + (pCalculaEstoque ? QStringLiteral("\rand (Saldo.saldo > 0)") : QString());
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de produtos"), C::Linhas(l),
               C::Filtro(pWhere, QStringLiteral("and ") + C::Caixa(), condicao, C::Caixa()),
               exibe ? QStringLiteral("1,2,3,4,5,6,9") : QStringLiteral("1,2,3,4,5,6"),
               QStringLiteral("Pr.DESCRICAO,PP.VALOR"), QStringLiteral("REFERENCIA"));
    colunasPorReferencia(c, exibe);
    filtrosPorReferencia(c, {QStringLiteral("Pr.DESCRICAO"), QStringLiteral("PR.REFERENCIA"), QStringLiteral("CB.CODIGO_BARRA"),
                QStringLiteral("PF.NRO_FABRICANTE"), QStringLiteral("PM.DESCRICAO"), QStringLiteral("Pr.OBSERVACAO")});
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo,
                                                bool pCalculaEstoque)
{
    pCalculaEstoque = C::UsaSaldo(pEmpresaSaldo);
    const bool exibe = pCalculaEstoque && C::SaldoEstoque() == S::TCSE_ApenasComEstoqueExibeSaldo;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de produtos"),
               produtosEGrades(pTabelaPrecoId, pWhere, pCalculaEstoque, pEmpresaSaldo, exibe,
                               kComReferencia +
                                   (pCalculaEstoque ? QStringLiteral("\rand (SALDO.SALDO > 0)") : QString()),
                               QStringLiteral("where (Pg.STATUS =0) and referencia IS NOT NULL AND referencia <> '' and ")),
               QString(), QString(), QStringLiteral("3,4"), QStringLiteral("REFERENCIA"));
    colunasPorReferencia(c, exibe);
    filtrosPorReferencia(c, kCamposDerivados);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    // The company is taken as passed, 0 included; no balance column.
    const bool saldo = C::ApenasComEstoque(C::SaldoEstoque());
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de produtos e Grade de produtos"),
               produtosEGrades(pTabelaPrecoId, pWhere, saldo, pEmpresaSaldo, false,
                               QStringLiteral("Pr.STATUS = 0") +
                                   (saldo ? QStringLiteral("\rand (SALDO.saldo > 0)") : QString()),
                               QStringLiteral("where (Pg.STATUS =0) and ")),
               QString(), QString(), QStringLiteral("3,4"), QStringLiteral("REFERENCIA"));
    colunasPorReferencia(c, false);
    filtrosPorReferencia(c, kCamposDerivados);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    if (!GSysCfg()->Geral()->ProdutoReferenciaUtiliza)
        return TPF_ConsultaComum::ProdutoReferenciaSemPreco(pWhere);
    const QString comReferencia = QStringLiteral(" referencia IS NOT NULL AND referencia <> ''");
    return TPF_ConsultaComum::ProdutoReferenciaSemPreco(
        pWhere.isEmpty() ? comReferencia : pWhere + QStringLiteral(" and ") + comReferencia);
}
