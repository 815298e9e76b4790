// The simple product-side pickers: print and sales lists, kits, a
// product's lots, collections, laboratories, departments, ST reductions and
// suppliers. No price table and no stock balance take part.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/EstoqueTipos.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// Print lists and sales lists share PRODUTO_LISTA by TIPO.
constexpr int kListaImpressao = 0;
constexpr int kListaVenda = 3;
// TIPO of the kits/sales lists union: what the caller receives after the comma.
constexpr int kTipoKit = 0;
constexpr int kTipoListaVenda = 1;

QString numero(int pValor)
{
    return QString::number(pValor);
}

QString acabados()
{
    return numero(int(TProdutoTipo::PrTp_Acabado)) + QLatin1Char(',') + numero(int(TProdutoTipo::PrTp_AcabadoGrade));
}

void codigoEDescricao(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
}

} // namespace

int TPF_Consulta::ProdutoListaImpressao(const QString &pWhere)
{
    const QString tipo = QStringLiteral("(TIPO = ") + numero(kListaImpressao) + QLatin1Char(')');
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Lista de Impressão"), QStringLiteral("select * from PRODUTO_LISTA"),
               pWhere.isEmpty() ? tipo : QLatin1Char('(') + pWhere + QStringLiteral(") and ") + tipo, QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoListaVenda(const QString &pTitulo)
{
    TConsultaGenerica c;
    C::Definir(
        c, TConsultaGenerica::PadronizaCaptionComESCPraSair(C::Titulo(pTitulo, QStringLiteral("Consulta - Lista de Vendas"))),
        C::Linhas({QStringLiteral("Select Distinct"),
                   QStringLiteral("  ProdLista.ID, ProdLista.DESCRICAO, (") + numero(kTipoListaVenda) +
                       QStringLiteral(")Tipo, (lsi.TOTAL_PRODUTO)VALOR"),
                   QStringLiteral("From PRODUTO_LISTA ProdLista"),
                   QStringLiteral("left join (select FK_PRODUTO_LISTA, pp.fk_tabela_preco, sum(li.Quantidade)TOTAL_QUANTIDADE, "
                                  "sum(li.Quantidade * pp.valor)TOTAL_PRODUTO from PRODUTO_LISTA_ITEM li"),
                   QStringLiteral("           inner join produto_preco pp on (pp.fk_produto = li.fk_produto)"),
                   QStringLiteral("           group by 1,2 )lsi on (lsi.fk_tabela_preco = ProdLista.FK_TABELA_PRECO and "
                                  "lsi.FK_PRODUTO_LISTA = ProdLista.ID) ")}),
        QStringLiteral("ProdLista.TIPO = ") + numero(kListaVenda) + QStringLiteral(" and ProdLista.STATUS  =") + numero(0),
        QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("VALOR"), 100);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::ProdutoKit(const QString &pTitulo)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("PROD.TIPO"), numero(int(TProdutoTipo::PrTp_Acabado)),
                            TNumericoFiltro::Diferente);
    TPF_DataBase::FiltraNro(where, QStringLiteral("PROD.TIPO"), numero(int(TProdutoTipo::PrTp_AcabadoGrade)),
                            TNumericoFiltro::Diferente);
    TConsultaGenerica c;
    C::Definir(c, TConsultaGenerica::PadronizaCaptionComESCPraSair(C::Titulo(pTitulo, QStringLiteral("Consulta - Produto Kit"))),
               C::Linhas({QStringLiteral("Select Distinct"), QStringLiteral("  ProdKit.*"),
                          QStringLiteral(" ,(Prod.DESCRICAO) LKP_PRODUTO"), QStringLiteral(" From PRODUTO_KIT ProdKit"),
                          QStringLiteral(" Inner Join PRODUTO              Prod on (Prod.ID = ProdKit.FK_PRODUTO)"),
                          QStringLiteral(" Left  Join PRODUTO_CODIGO_BARRA PCB  on (Prod.ID = PCB.FK_PRODUTO)")}),
               QStringLiteral("(PCB.COD_BAR_CAIXA <> 'S') and ") + where, QString(), QStringLiteral("ID"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código Kit"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição Kit"), QStringLiteral("DESCRICAO"), 260);
    c.AddColuna(QStringLiteral("Cód. Produto Kit"), QStringLiteral("FK_PRODUTO"), 83);
    c.AddColuna(QStringLiteral("Descrição Produto Kit"), QStringLiteral("LKP_PRODUTO"), 260);
    c.AddFiltro(QStringLiteral("Código Kit"), QStringLiteral("ID"), QStringLiteral("ProdKit.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição Kit"), QStringLiteral("DESCRICAO"), QStringLiteral("ProdKit.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código Prod. Kit"), QStringLiteral("FK_PRODUTO"), QStringLiteral("ProdKit.FK_PRODUTO"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição Produto Kit"), QStringLiteral("LKP_PRODUTO"), QStringLiteral("Prod.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código de Barras"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("PCB.CODIGO_BARRA"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoKitListaVenda(const QString &pTitulo)
{
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta - Produto Kit/ Lista de Vendas")),
               C::Linhas({QStringLiteral("select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT"), QStringLiteral("from"),
                          QStringLiteral("("), QStringLiteral("Select Distinct"),
                          QStringLiteral("  ProdKit.ID, ProdKit.DESCRICAO, (") + numero(kTipoKit) + QStringLiteral(")Tipo"),
                          QStringLiteral("From PRODUTO_KIT ProdKit"),
                          QStringLiteral("INNER JOIN PRODUTO PROD ON ((PROD.ID = ProdKit.FK_PRODUTO) AND (Not(PROD.TIPO in (") +
                              acabados() + QStringLiteral("))))"),
                          QStringLiteral("union"), QStringLiteral("Select Distinct"),
                          QStringLiteral("  ProdLista.ID, ProdLista.DESCRICAO, (") + numero(kTipoListaVenda) +
                              QStringLiteral(")Tipo"),
                          QStringLiteral("From PRODUTO_LISTA ProdLista"),
                          QStringLiteral("WHERE  ProdLista.TIPO = ") + numero(kListaVenda) +
                              QStringLiteral(" and ProdLista.STATUS  =") + numero(0),
                          QStringLiteral(")")}),
               QString(), QStringLiteral("1,2,3,4"), QStringLiteral("ID"), QStringLiteral("RESULT"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoNroLotes(int pEmpresaID, int pProdutoID)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Lote"),
               C::Linhas({QStringLiteral("SELECT"), QStringLiteral("   LOTE.LOTE_ID,"), QStringLiteral("   LOTE.NRO_LOTE,"),
                          QStringLiteral("   LOTE.DATA_FABRICACAO,"), QStringLiteral("   LOTE.DATA_VALIDADE,"),
                          QStringLiteral("   LOTE.QUANTIDADE"), QStringLiteral("FROM PRODUTO PR"),
                          QStringLiteral("INNER JOIN SP_GET_NRO_LOTE(") + numero(pEmpresaID) +
                              QStringLiteral(", PR.ID) LOTE ON (LOTE.QUANTIDADE <> 0) ")}),
               QStringLiteral("(PR.ID = ") + numero(pProdutoID) + QLatin1Char(')'), QString(),
               QStringLiteral(" DATA_VALIDADE  "), QStringLiteral("NRO_LOTE"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("LOTE_ID"), 50);
    c.AddColuna(QStringLiteral("Nro Lote"), QStringLiteral("NRO_LOTE"), 100);
    c.AddColuna(QStringLiteral("Data Fabricação"), QStringLiteral("DATA_FABRICACAO"), 200);
    c.AddColuna(QStringLiteral("Data Validade"), QStringLiteral("DATA_VALIDADE"), 200);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 100);
    // The code typed is the lot's own key, the one the grid shows.
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("LOTE_ID"), QStringLiteral("LOTE.LOTE_ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Nro Lote"), QStringLiteral("NRO_LOTE"), QStringLiteral("NRO_LOTE"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::ProdutoColecao()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Coleções"), QStringLiteral("select * from PRODUTO_COLECAO"), QString(),
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    codigoEDescricao(c);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoLaboratorio(const QString &pTitulo)
{
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta de Laboratório")), QStringLiteral("select * from PRODUTO_MARCA"),
               QString(), QString(), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Código ABC Farma"), QStringLiteral("CODIGO"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código ABC Farma"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoDepartamento()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Departamento"), QStringLiteral("select * from PRODUTO_DEPARTAMENTO"),
               QString(), QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    codigoEDescricao(c);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoFiscalReducaoST(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Redução ST"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("  RedSt.*"), QStringLiteral("from ICMS_RED_ST RedSt")}),
               pWhere, QString(), QStringLiteral("RedSt.ID"), QStringLiteral("ID"));
    // No filters: the dialog hides its filter panel and searches at once.
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::FornecedorPorProduto(int pIDProduto)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("PF.FK_PRODUTO"), double(pIDProduto), TNumericoFiltro::Igual);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Fornecedores"),
               C::Linhas({QStringLiteral("select distinct Cad.id,"), QStringLiteral("Cad.RAZAO_SOCIAL"),
                          QStringLiteral("from PRODUTO_FORNECEDOR PF"),
                          QStringLiteral("inner join CADASTRO        Cad on    (PF.FK_FORNECEDOR = Cad.ID)")}),
               where, QString(), QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Fornecedor"), QStringLiteral("RAZAO_SOCIAL"), 400);
    c.AddFiltro(QStringLiteral("Fornecedor"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.id"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::FornecedorTodos(const QString &pWhere)
{
    const QString fornecedor = QStringLiteral("Cad.CHK_FORNECEDOR = 'S'");
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Fornecedor"), QStringLiteral("select Cad.* from CADASTRO Cad"),
               pWhere.isEmpty() ? fornecedor : fornecedor + QStringLiteral("\rand ") + pWhere, QString(),
               QStringLiteral("Cad.RAZAO_SOCIAL"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"), C::Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, QStringLiteral("999.999.999-99;1; "));
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoFiscalGrupo()
{
    return TPF_ConsultaComum::ProdutoFiscalGrupo();
}
