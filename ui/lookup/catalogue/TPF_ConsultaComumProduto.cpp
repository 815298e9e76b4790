// The common product pickers without prices: by barcode, by reference, by
// a supplier's barcodes, by the shortest barcode, and the fiscal groups.

#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

#include "core/data/TPF_DataBase.h"
#include "ui/lookup/TConsultaComposicao.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// "0" when nothing, or a row without a value, is chosen.
QString textoOuZero(const QVariant &pValor)
{
    return !pValor.isValid() || pValor.isNull() ? QStringLiteral("0") : pValor.toString();
}

QString naoServico()
{
    return QStringLiteral("(Pr.STATUS = 0) and (PR.TIPO <>") + QString::number(1) + QStringLiteral(") ");
}

} // namespace

QString TPF_ConsultaComum::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select Pr.ID,Pr.REFERENCIA, Pr.DESCRICAO, PM.DESCRICAO MARCA, "
                                         "max(CB.CODIGO_BARRA) CODIGO_BARRA, max(PF.NRO_FABRICANTE) NRO_FABRICANTE"),
                          QStringLiteral("from PRODUTO Pr"),
                          QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)"),
                          QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID) and "
                                         "(CB.COD_BAR_CAIXA <> 'S')"),
                          QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = Pr.ID)")}),
               pWhere.trimmed().isEmpty()
                   ? C::Caixa() + naoServico()
                   : pWhere + QStringLiteral("and (CB.COD_BAR_CAIXA <> 'S') and  ") + naoServico(),
               QStringLiteral("1,2,3,4"), QStringLiteral("3"), QStringLiteral("CODIGO_BARRA"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Ref."), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    return textoOuZero(c.Execute());
}

QString TPF_ConsultaComum::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, pr.OBSERVACAO, PM.DESCRICAO MARCA"),
                          QStringLiteral("from PRODUTO Pr"),
                          QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)")}),
               pWhere.trimmed().isEmpty() ? QLatin1Char(' ') + naoServico()
                                          : pWhere + QStringLiteral(" AND ") + naoServico(),
               QString(), QStringLiteral("3"), QStringLiteral("REFERENCIA"));
    c.AddColuna(QStringLiteral("Cód. Int."), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Cód. Int."), QStringLiteral("ID"), QStringLiteral("Pr.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Pr.OBSERVACAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    return textoOuZero(c.Execute());
}

QString TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere)
{
    QString condicao = QStringLiteral("Pr.STATUS = 0");
    if (!pWhere.trimmed().isEmpty()) {
        // The supplier's ID arrives as text: it goes in as a quoted value
        // the database converts, so no text can change the statement.
        QString fornecedor;
        TPF_DataBase::FiltraNro(fornecedor, QStringLiteral("PF.FK_FORNECEDOR"), LiteralSQL(pWhere.trimmed()),
                                TNumericoFiltro::Igual);
        condicao = fornecedor + QStringLiteral(" and  ") + condicao;
    }
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, PM.DESCRICAO MARCA, "
                                         "Max(CB.CODIGO_BARRA) CODIGO_BARRA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"),
                          QStringLiteral("from PRODUTO Pr"),
                          QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)"),
                          QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)"),
                          QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = Pr.ID)")}),
               condicao, QStringLiteral("1,2,3,4"), QStringLiteral("2"), QStringLiteral("CODIGO_BARRA"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), 100);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    return ParaTexto(c.Execute());
}

QString TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, PM.DESCRICAO MARCA, "
                                         "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE,"),
                          QStringLiteral("(select first 1 cb.codigo_barra from produto_codigo_barra cb "),
                          QStringLiteral(" where cb.fk_produto = Pr.ID "),
                          QStringLiteral(" order by char_length(cb.codigo_barra) asc )CODIGO_BARRA"),
                          QStringLiteral("from PRODUTO Pr"),
                          QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)"),
                          QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = Pr.ID)"),
                          QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)")}),
               pWhere.trimmed().isEmpty() ? QStringLiteral("Pr.STATUS = 0")
                                          : pWhere + QStringLiteral(" and  Pr.STATUS = 0"),
               QStringLiteral("1,2,3,4,6"), QStringLiteral("2"), QStringLiteral("CODIGO_BARRA"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    return ParaTexto(c.Execute());
}

int TPF_ConsultaComum::ProdutoFiscalGrupo()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Grupo Fiscal"),
               QStringLiteral("select * from PRODUTO_FISCAL_GRUPO where STATUS = ") + QString::number(0), QString(),
               QString(), QString(), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cód."), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    return ParaInteiro(c.Execute());
}
