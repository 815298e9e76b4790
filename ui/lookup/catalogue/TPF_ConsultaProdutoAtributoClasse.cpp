// The small registers that classify and describe products: units and their
// conversions, brands, colours, sizes, specifications, variant families,
// groups and subgroups, sectors, stock departments, schools and school lists.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoAtributo {

using C = TConstrucaoConsulta;
using R = TConsultaRegistroSimples;

// The text of a chosen row; "0" for a row without a value.
QString textoOuZeroNaLinha(const QVariant &pValor)
{
    if (!pValor.isValid())
        return QString();
    return pValor.isNull() ? QStringLiteral("0") : pValor.toString();
}

// A register by "ID" with its code and description.
int registro(const QString &pCaption, const QString &pSelect, const QString &pFiltro, bool pAutomatica = false)
{
    TConsultaGenerica c;
    C::Definir(c, pCaption, pSelect, pFiltro, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    R::CodigoDescricao(c, QString());
    c.ConsultaAutomatico = pAutomatica;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

void definirUnidade(TConsultaGenerica &c, const QString &pResultado)
{
    C::Definir(c, QStringLiteral("Consulta de Unidades"), QStringLiteral("select PrUn.* from PRODUTO_UNIDADE PrUn"),
               QString(), QString(), QStringLiteral("PrUn.DESCRICAO"), pResultado);
    R::CodigoDescricao(c, QStringLiteral("PrUn."));
    c.AddColuna(QStringLiteral("Sigla"), QStringLiteral("SIGLA"), 90);
    c.AddFiltro(QStringLiteral("Sigla"), QStringLiteral("SIGLA"), QStringLiteral("PrUn.SIGLA"), C::Texto);
}

void definirSetor(TConsultaGenerica &c, const QString &pResultado)
{
    C::Definir(c, QStringLiteral("Consulta de Setor"), QStringLiteral("select PrSt.* from PRODUTO_SETOR PrSt"),
               QString(), QString(), QStringLiteral("PrSt.SIGLA"), pResultado);
    R::CodigoDescricao(c, QStringLiteral("PrSt."));
    c.AddColuna(QStringLiteral("Sigla"), QStringLiteral("SIGLA"), 90);
    c.AddFiltro(QStringLiteral("Sigla"), QStringLiteral("SIGLA"), QStringLiteral("PrSt.SIGLA"), C::Texto);
}

QString sqlConversao()
{
    return C::Linhas({
        QStringLiteral("with UNIDADE as ("),
        QStringLiteral("select ID FK_PRODUTO, FK_PRODUTO_UNIDADE_2 FK_PRODUTO_UNIDADE, ITENS_CAIXA LKP_FATOR_CONVERSAO, "
                       "FATOR_CONVERSAO_TIPO LKP_OPERACAO from PRODUTO "),
        QStringLiteral("where FK_PRODUTO_UNIDADE_2 is not null"),
        QStringLiteral("union"),
        QStringLiteral("select FK_PRODUTO ID, FK_PRODUTO_UNIDADE FK_PRODUTO_UNIDADE, FATOR_CONVERSAO LKP_FATOR_CONVERSAO, "
                       "OPERACAO LKP_OPERACAO   from PRODUTO_CONVERSAO)"),
        QStringLiteral("select PU.ID,('1 '||PU.SIGLA) LKP_UNIDADE, U.LKP_FATOR_CONVERSAO, PU1.SIGLA LKP_UNIDADE1, "
                       "U.LKP_OPERACAO,'=' IGUAL from UNIDADE U"),
        QStringLiteral("left join PRODUTO_UNIDADE PU on PU.ID=U.FK_PRODUTO_UNIDADE"),
        QStringLiteral("left join PRODUTO P on P.ID = U.FK_PRODUTO"),
        QStringLiteral("left join PRODUTO_UNIDADE PU1 on PU1.ID=P.FK_PRODUTO_UNIDADE"),
    });
}

QString sqlEscolaLista()
{
    return C::Linhas({
        QStringLiteral("select distinct l.ID, l.DESCRICAO, l.ANO,"),
        QStringLiteral("  (i1.TOTAL_PRODUTO)VALOR,"),
        QStringLiteral("  (i1.TOTAL_PRODUTO_LIQUIDO)TOTAL_LIQUIDO"),
        QStringLiteral("from PRODUTO_LISTA l"),
        QStringLiteral("left join (select i.FK_PRODUTO_LISTA, pp.fk_tabela_preco,"),
        QStringLiteral("    sum(i.Quantidade)TOTAL_QUANTIDADE,"),
        QStringLiteral("    sum(i.Quantidade * pp.valor)TOTAL_PRODUTO,"),
        QStringLiteral("    cast(sum((i.Quantidade * pp.valor) - ((((i.Quantidade * pp.valor)*i.PERCENTUAL_DESCONTO))/100)) "
                       "as double precision)TOTAL_PRODUTO_LIQUIDO"),
        QStringLiteral("  from PRODUTO_LISTA_ITEM i"),
        QStringLiteral("  inner join produto_preco pp on (pp.fk_produto = i.fk_produto)"),
        QStringLiteral("  group by 1,2"),
        QStringLiteral(") i1 on i1.fk_tabela_preco = l.FK_TABELA_PRECO and i1.FK_PRODUTO_LISTA = l.ID"),
    });
}

} // namespace catalogoAtributo

int TPF_Consulta::ProdutoUnidade()
{
    TConsultaGenerica c;
    catalogoAtributo::definirUnidade(c, QStringLiteral("ID"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoUnidadeSigla()
{
    TConsultaGenerica c;
    catalogoAtributo::definirUnidade(c, QStringLiteral("SIGLA"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::ProdutoUnidadeConversaoSigla(int pProdutoId)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Unidades"), catalogoAtributo::sqlConversao(),
               QStringLiteral("U.FK_PRODUTO=") + QString::number(pProdutoId), QString(), QStringLiteral("PU.DESCRICAO"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Un. Conversao"), QStringLiteral("LKP_UNIDADE"), 80);
    c.AddColuna(QString(), QStringLiteral("IGUAL"), 10);
    c.AddColuna(QStringLiteral("Fator Conversão"), QStringLiteral("LKP_FATOR_CONVERSAO"), 90);
    c.AddColuna(QStringLiteral("Un. Principal"), QStringLiteral("LKP_UNIDADE1"), 80);
    c.AddGetText(QStringLiteral("LKP_OPERACAO"), &TPF_Consulta::OperacaoConversaoGetText);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoMarca(const QString &pTitulo)
{
    return catalogoAtributo::registro(TConstrucaoConsulta::Titulo(pTitulo, QStringLiteral("Consulta de Marcas")),
                              QStringLiteral("select * from PRODUTO_MARCA"), QString());
}

int TPF_Consulta::ProdutoCor(const QString &pTitulo, const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta de Cores")), QStringLiteral("select * from PRODUTO_COR"),
               pWhere, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoTamanho(const QString &pTitulo)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta de Tamanhos")),
               QStringLiteral("select * from PRODUTO_TAMANHO"), QString(), QString(), QStringLiteral("ID"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("TAMANHO"), 260);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("TAMANHO"), QStringLiteral("TAMANHO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Especificacoes(const QString &pTitulo, const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta de Especificações")),
               QStringLiteral("select * from PRODUTO_ESPECIFICACAO"), pWhere, QString(), QStringLiteral("ID"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoGrade(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta Grade de Produtos")),
               QStringLiteral("select * from produto_grade"), pWhere, QString(), QStringLiteral("ID"),
               QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 140);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("REFERENCIA"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoGradeTemplate()
{
    return catalogoAtributo::registro(QStringLiteral("Consulta de Template de Grade"),
                              QStringLiteral("select * from PRODUTO_GRADE_TEMPLATE"), QString(), true);
}

int TPF_Consulta::ProdutoGrupo(const QString &pWhere)
{
    return catalogoAtributo::registro(QStringLiteral("Consulta de Grupo"), QStringLiteral("select * from PRODUTO_GRUPO"), pWhere);
}

int TPF_Consulta::ProdutoSubgrupo(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    const bool departamentos = GSysCfg()->Geral()->DepartamentoUtiliza;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de SubGrupo"),
               C::Linhas({QStringLiteral("select "), QStringLiteral("  (Gr.ID)GrupoID,"),
                          QStringLiteral("  (Gr.DESCRICAO)GrupoDescricao,"), QStringLiteral("  (SbGr.ID)SubGrupoID,"),
                          QStringLiteral("  SbGr.DESCRICAO,"), QStringLiteral("  (Dp.ID)DepartamentoID,"),
                          QStringLiteral("  (Dp.DESCRICAO)DepartamentoDescricao"),
                          QStringLiteral("   from PRODUTO_SUBGRUPO SbGr"),
                          QStringLiteral(" inner join PRODUTO_GRUPO Gr on (Gr.ID = SbGr.FK_PRODUTO_GRUPO)"),
                          QStringLiteral(" left join PRODUTO_DEPARTAMENTO Dp on (Dp.ID = Gr.FK_PRODUTO_DEPARTAMENTO)")}),
               pWhere, QString(), QStringLiteral("Dp.Descricao, Gr.DESCRICAO, SBGr.DESCRICAO"),
               QStringLiteral("SubGrupoID"));
    if (departamentos) {
        c.AddColuna(QStringLiteral("Cód. Departamento"), QStringLiteral("DepartamentoID"), 102);
        c.AddColuna(QStringLiteral("Departamento"), QStringLiteral("DepartamentoDescricao"), 200);
    }
    c.AddColuna(QStringLiteral("Código Grupo"), QStringLiteral("GrupoID"), 102);
    c.AddColuna(QStringLiteral("Grupo"), QStringLiteral("GrupoDescricao"), 200);
    c.AddColuna(QStringLiteral("Código SubGrupo"), QStringLiteral("SubGrupoID"), 102);
    c.AddColuna(QStringLiteral("SubGrupo"), QStringLiteral("DESCRICAO"), 200);
    c.AddFiltro(QStringLiteral("Código Grupo"), QStringLiteral("GrupoID"), QStringLiteral("Gr.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código SubGrupo"), QStringLiteral("SubGrupoID"), QStringLiteral("SbGr.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código Departamento"), QStringLiteral("DepartamentoID"), QStringLiteral("Dp.ID"),
                C::Inteiro);
    QString descricao = QStringLiteral("Coalesce(SBGr.DESCRICAO, '') || Coalesce(Gr.DESCRICAO, '')");
    if (departamentos)
        descricao += QStringLiteral("|| Coalesce(Dp.DESCRICAO, '')");
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("Descricao"), descricao, TFiltroTipo::TpFltr_TextoComposto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoSetor()
{
    TConsultaGenerica c;
    catalogoAtributo::definirSetor(c, QStringLiteral("ID"));
    return catalogoAtributo::textoOuZeroNaLinha(c.Execute());
}

QString TPF_Consulta::ProdutoSetorSigla()
{
    TConsultaGenerica c;
    catalogoAtributo::definirSetor(c, QStringLiteral("SIGLA"));
    return catalogoAtributo::textoOuZeroNaLinha(c.Execute());
}

int TPF_Consulta::DptoEstoqueCompra()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Dept Estoque"),
               C::Linhas({QStringLiteral("select *"), QStringLiteral("   from ESTOQUE_DEPARTAMENTO StqDpto")}), QString(),
               QString(), QStringLiteral("StqDpto.DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 200);
    TConsultaRegistroSimples::FiltrosDescricaoCodigo(c, QStringLiteral("StqDpto."));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Escola(const QString &pWhere, const QString &pTitulo)
{
    return catalogoAtributo::registro(TConsultaGenerica::PadronizaCaptionComESCPraSair(
                                  TConstrucaoConsulta::Titulo(pTitulo, QStringLiteral("Consulta de Escolas"))),
                              QStringLiteral("select * from CADASTRO_ESCOLA"), pWhere, true);
}

int TPF_Consulta::EscolaLista(const QString &pWhere, bool, const QString &pTitulo)
{
    using C = TConstrucaoConsulta;
    QString filtro = QStringLiteral("(l.TIPO = ") + QString::number(6) + QStringLiteral(") and  (l.STATUS  =") +
                     QString::number(0) + QLatin1Char(')');
    if (!pWhere.isEmpty())
        filtro = QLatin1Char('(') + pWhere + QStringLiteral(") and ") + filtro;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta de Lista Escolar")), catalogoAtributo::sqlEscolaLista(), filtro,
               QString(), QStringLiteral("ANO DESC"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddColuna(QStringLiteral("Ano"), QStringLiteral("ANO"), 100);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("TOTAL_LIQUIDO"), 100);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Ano"), QStringLiteral("ANO"), QStringLiteral("ANO"), C::Inteiro);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
