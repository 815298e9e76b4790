// Order types, delivery kinds, stock groups, products by reference of a
// supplier, brands, web meta texts, sectors, production materials, groups
// of bases, fiscal assessments, fuel codes, vehicle manufacturers and the
// monthly fiscal movement of a product.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/NotaFiscalTipos.h"
#include "ui/lookup/TConsultaComposicao.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoMovimentacao {

using C = TConstrucaoConsulta;

const QString kMeta = QStringLiteral(
    "p.DESCRICAO  ||' ; ' ||cast(coalesce(pi.META_DESCRICAO,'') as varchar(%1)) ||' ; ' || "
    "cast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(%1))");

// The invoices (printed) and the orders (closed or invoiced) that moved the
// product in the month; pPedidos restricts the orders.
QString sqlMovimento(int pProdutoID, int pMes, int pAno, const QStringList &pJoinsPedido, const QString &pCondicaoPedido)
{
    const QString produto = QString::number(pProdutoID), mes = QString::number(pMes), ano = QString::number(pAno);
    const QString competencia =
        QStringLiteral("(case when tp.ESTOQUE_ENTRADA_SAIDA = 'S' then p.DATA_EMISSAO else p.DATA_SAIDA_ENTRADA end)");
    QStringList l{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("select NF.ID, NF.DATA_COMPETENCIA, NF.ENTRADA_SAIDA, NF.NRO_NOTA, TP.DESCRICAO TIPO, "
                       "NFI.QUANTIDADE, NFI.VALOR_UNITARIO"),
        QStringLiteral("from NOTA_FISCAL NF"),
        QStringLiteral("left join NOTA_FISCAL_ITEM NFI on NF.ID = NFI.FK_NOTA_FISCAL"),
        QStringLiteral("left join PEDIDO P on NF.FK_PEDIDO = P.ID"),
        QStringLiteral("left join TIPO_PEDIDO TP on P.FK_TIPO_PEDIDO = TP.ID"),
        QStringLiteral("where NFI.FK_PRODUTO = ") + produto,
        QStringLiteral("and NF.STATUS = ") + QString::number(int(TNotaFiscalStatus::NtSt_Impresso)) +
            QStringLiteral(" --IMPRESSO"),
        QStringLiteral("and EXTRACT(MONTH FROM NF.DATA_COMPETENCIA) = ") + mes,
        QStringLiteral("and EXTRACT(YEAR FROM NF.DATA_COMPETENCIA) = ") + ano,
        QStringLiteral(") NOTAS"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("select p.ID, ") + competencia +
            QStringLiteral(" DATA_COMPETENCIA, tp.ESTOQUE_ENTRADA_SAIDA, p.NRO_PEDIDO, tp.DESCRICAO, pi.QUANTIDADE, "
                           "pi.VALOR_UNITARIO"),
        QStringLiteral("from PEDIDO p"),
        QStringLiteral("inner join TIPO_PEDIDO tp on (tp.ID = p.FK_TIPO_PEDIDO)"),
        QStringLiteral("inner join PEDIDO_ITEM pi on (pi.FK_PEDIDO = p.ID)"),
    };
    l << pJoinsPedido;
    l << QStringLiteral("where (p.STATUS IN (") + QString::number(int(TPedidoStatus::PedSt_Baixado)) +
             QStringLiteral(", ") + QString::number(int(TPedidoStatus::PedSt_Faturado)) +
             QStringLiteral(")) --BAIXADO, FATURADO")
      << QStringLiteral("and pi.FK_PRODUTO = ") + produto << pCondicaoPedido
      << QStringLiteral("and EXTRACT(MONTH FROM ") + competencia + QStringLiteral(") = ") + mes
      << QStringLiteral("and EXTRACT(YEAR FROM ") + competencia + QStringLiteral(") = ") + ano
      << QStringLiteral(") PEDIDOS") << QStringLiteral(")");
    return C::Linhas(l);
}

int movimento(const QString &pSQL)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Movimentação Fiscal do Produto [ESC para Sair]"), pSQL, QString(), QString(),
               QStringLiteral("1"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Data Competencia"), QStringLiteral("DATA_COMPETENCIA"), 180);
    c.AddColuna(QStringLiteral("Entrada/Saída"), QStringLiteral("ENTRADA_SAIDA"), 120);
    c.AddColuna(QStringLiteral("Nro Pedido/Nota"), QStringLiteral("NRO_NOTA"), 100);
    c.AddColuna(QStringLiteral("Tipo de Pedido"), QStringLiteral("TIPO"), 200);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 180);
    c.AddColuna(QStringLiteral("Valor Unit."), QStringLiteral("VALOR_UNITARIO"), 180);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

} // namespace catalogoMovimentacao

int TPF_Consulta::TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Tipo de Pedido"), QStringLiteral("select * from TIPO_PEDIDO TpPed"), pWhere,
               QString(), QStringLiteral("TpPed.ID"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("TpPed."), 500, pAddFiltro);
    c.ConsultaAutomatico = pConsultaAutomatica;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    QStringList tipos;
    for (TTipoPedidoTipo t : pTipo)
        tipos << QString::number(int(t));
    QString where = tipos.isEmpty() ? QString() : QStringLiteral("TpPed.TIPO in (") + tipos.join(QStringLiteral(", ")) +
                                                      QLatin1Char(')');
    if (!pWhere.isEmpty())
        where = where.isEmpty() ? pWhere : where + QStringLiteral(" AND ") + pWhere;
    return TipoPedido(where, false, pConsultaAutomatica);
}

int TPF_Consulta::TipoEntrega(const QString &pWhere)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Tipo de Entrega"),
                                 QStringLiteral("select * from SYS_CONTROLE_ENTREGA_TIPO Sys"), pWhere, QString(),
                                 QStringLiteral("Sys.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString(), 350, false);
    c.AddColuna(QStringLiteral("Tipo"), QStringLiteral("TIPO"), 200);
    TConsultaRegistroSimples::FiltrosDescricaoCodigo(c, QStringLiteral("Sys."));
    c.AddGetText(QStringLiteral("TIPO"), &TPF_Consulta::TipoEntregaGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::GrupoEstoque(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta Grupo de Estoque"),
               C::Linhas({QStringLiteral("Select cgei.*, cge.DESCRICAO LKP_GRUPO, cad.RAZAO_SOCIAL LKP_EMPRESA"),
                          QStringLiteral("from CADASTRO_GRUPO_ESTOQUE_ITEM cgei"),
                          QStringLiteral("inner join CADASTRO_GRUPO_ESTOQUE cge on cge.ID = cgei.FK_CADASTRO_GRUPO_ESTOQUE"),
                          QStringLiteral("inner join CADASTRO cad on cad.ID = cgei.FK_EMPRESA")}),
               pWhere, QString(), QStringLiteral("ID desc"), QStringLiteral("FK_CADASTRO_GRUPO_ESTOQUE"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("FK_CADASTRO_GRUPO_ESTOQUE"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("LKP_GRUPO"), 300);
    c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("LKP_EMPRESA"), 300);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("cgei .FK_CADASTRO_GRUPO_ESTOQUE"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("LKP_GRUPO"), QStringLiteral("cge  .DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Empresa"), QStringLiteral("LKP_EMPRESA"), QStringLiteral("Cad  .RAZAO_SOCIAL"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    const QString referencia = QStringLiteral("referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0");
    QString filtro = referencia;
    if (!pWhere.trimmed().isEmpty()) {
        // The supplier's ID arrives as text: it goes in quoted, for the
        // database to convert, so no text can change the statement.
        QString fornecedor;
        TPF_DataBase::FiltraNro(fornecedor, QStringLiteral("PF.FK_FORNECEDOR"), LiteralSQL(pWhere.trimmed()),
                                TNumericoFiltro::Igual);
        filtro = fornecedor + QStringLiteral(" and ") + referencia;
    }
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral(" Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.ESTOQUE_MAXIMO, Pm.DESCRICAO MARCA"),
                          QStringLiteral("from PRODUTO Pr"),
                          QStringLiteral("left join PRODUTO_MARCA        PM on    (PM.ID = PR.FK_PRODUTO_MARCA)"),
                          QStringLiteral("left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = PR.ID)")}),
               filtro, QString(), QStringLiteral("3"), QStringLiteral("REFERENCIA"));
    c.AddColuna(QStringLiteral("Cód. Int."), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), 410);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 410);
    c.AddFiltro(QStringLiteral("Cód. Int."), QStringLiteral("ID"), QStringLiteral("Pr.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("DESCRICAO"), QStringLiteral("Pm.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::Marca(const QString &pTitulo)
{
    return ProdutoMarca(pTitulo);
}

int TPF_Consulta::MetaDescricao()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Meta Descrição e Meta Palavra Chave"),
               C::Linhas({QStringLiteral("select p.id,"), catalogoMovimentacao::kMeta.arg(2000) + QStringLiteral(" META_DESCRICAO_CONC,"),
                          QStringLiteral("cast(coalesce(pi.META_DESCRICAO,'') as varchar(2000)) META_D,"),
                          QStringLiteral("cast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(2000)) META_P,"),
                          QStringLiteral("p.DESCRICAO"), QStringLiteral("from PRODUTO p"),
                          QStringLiteral("left join PRODUTO_INFO_ADICIONAIS pi on (pi.FK_PRODUTO = p.ID)")}),
               QString(), QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 200);
    c.AddColuna(QStringLiteral("Meta Descrição"), QStringLiteral("META_D"), 300);
    c.AddColuna(QStringLiteral("Meta Palavra Chave"), QStringLiteral("META_P"), 300);
    c.AddFiltro(QStringLiteral("Descrição/Meta"), QStringLiteral("META_DESCRICAO_CONC"), catalogoMovimentacao::kMeta.arg(1200),
                C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Setor()
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Setor"),
               QStringLiteral("select ProSe.ID,ProSe.SIGLA,ProSe.DESCRICAO from PRODUTO_SETOR ProSe"), QString(),
               QString(), QStringLiteral("ProSe.DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Sigla"), QStringLiteral("SIGLA"), 35);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    TConsultaRegistroSimples::FiltrosDescricaoCodigo(c, QStringLiteral("ProSe."));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::MateriaPrima(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Matéria Prima"),
               C::Linhas({QStringLiteral("select pk.ID, pi.FK_PRODUTO, pro.DESCRICAO, (pi.QUANTIDADE*opi.QUANTIDADE) "
                                         "quantidade from ORDEM_PRODUCAO op"),
                          QStringLiteral("left join ORDEM_PRODUCAO_ITEM opi on (opi.FK_ORDEM_PRODUCAO = op.ID)"),
                          QStringLiteral("left join PRODUTO_KIT pk on (pk.FK_PRODUTO = opi.FK_PRODUTO)"),
                          QStringLiteral("left join PRODUTO_KIT_ITEM pi on (pi.FK_PRODUTO_KIT = pk.ID)"),
                          QStringLiteral("left join PRODUTO pro on (pro.id = pi.FK_PRODUTO)")}),
               pWhere, QString(), QStringLiteral("pk.ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("FK_PRODUTO"), 53);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"), 150);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("quantidade"), 150);
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::MPGrupoBases(const QString &)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Grupo de Bases"), QStringLiteral("select MPB.* from MP_BASE MPB"), QString(),
               QString(), QStringLiteral("MPB.GRUPO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Nome Grupo"), QStringLiteral("GRUPO"), 200);
    c.AddColuna(QStringLiteral("Alias Principal"), QStringLiteral("ALIAS"), 180);
    c.AddFiltro(QStringLiteral("Nome Grupo"), QStringLiteral("GRUPO"), QStringLiteral("MPB.GRUPO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("MPB.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Alias"), QStringLiteral("ALIAS"), QStringLiteral("MPB.ALIAS"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Apuracao(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Apurações"),
               C::Linhas({QStringLiteral("select RA.*,"), QStringLiteral("  (Cad.RAZAO_SOCIAL)LKP_EMPRESA"),
                          QStringLiteral("from REPN_APURACAO RA"),
                          QStringLiteral("inner join CADASTRO Cad on (Cad.ID = RA.FK_EMPRESA)")}),
               pWhere, QString(), QStringLiteral("ID desc"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("LKP_EMPRESA"), 260);
    c.AddColuna(QStringLiteral("Data Ini."), QStringLiteral("DATA_INI"), 120);
    c.AddColuna(QStringLiteral("Data Fim."), QStringLiteral("DATA_FIM"), 120);
    c.AddFiltro(QStringLiteral("Empresa"), QStringLiteral("LKP_EMPRESA"), QStringLiteral("Cad.RAZAO_SOCIAL"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("RA.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::CodigoCombustivelANP(const QString &pFieldResult)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta Tabela de combustível ANP"), QStringLiteral("Select * from COMBUSTIVEL_TABELA_ANP"),
               QString(), QString(), QStringLiteral("ID"),
               pFieldResult.isEmpty() ? QStringLiteral("ID") : pFieldResult);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("CODIGO"), 100);
    c.AddColuna(QStringLiteral("PRODUTO"), QStringLiteral("PRODUTO"), 530);
    c.AddColuna(QStringLiteral("Família"), QStringLiteral("FAMILIA"), 100);
    c.AddColuna(QStringLiteral("Grupo"), QStringLiteral("GRUPO"), 100);
    c.AddColuna(QStringLiteral("SubGrupo"), QStringLiteral("SUBGRUPO"), 100);
    c.AddColuna(QStringLiteral("SubSubGrupo"), QStringLiteral("SUB_SUBGRUPO"), 150);
    c.AddFiltro(QStringLiteral("Id"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Inteiro);
    for (const auto &[descricao, campo] :
         {std::pair{QStringLiteral("Produto"), QStringLiteral("PRODUTO")}, {QStringLiteral("Família"), QStringLiteral("FAMILIA")},
          {QStringLiteral("Grupo"), QStringLiteral("GRUPO")}, {QStringLiteral("SubGrupo"), QStringLiteral("SUBGRUPO")},
          {QStringLiteral("SubSubGrupo"), QStringLiteral("SUB_SUBGRUPO")},
          {QStringLiteral("Unidade Grandeza"), QStringLiteral("UNIDADE_GRANDEZA")},
          {QStringLiteral("Unidade Medida SIMP"), QStringLiteral("UNIDADE_MEDIDA_SIMP")}})
        c.AddFiltro(descricao, campo, campo, C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Montadora(const QString &)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Montadoras"), QStringLiteral("select * from OS_AUTO_MONTADORA"),
                                 QString(), QString(), QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::MovimentacaoFiscalProdutoComercioMensal(int, int pProdutoID, int pMes, int pAno)
{
    return catalogoMovimentacao::movimento(catalogoMovimentacao::sqlMovimento(
        pProdutoID, pMes, pAno, {},
        QStringLiteral("and tp.TIPO = ") + QString::number(int(TTipoPedidoTipo::TpPedTp_AjusteFiscal)) +
            QStringLiteral(" --AJUSTE FISCAL")));
}

int TPF_Consulta::MovimentacaoFiscalProdutoIndustriaMensal(int, int pProdutoID, int pMes, int pAno)
{
    return catalogoMovimentacao::movimento(catalogoMovimentacao::sqlMovimento(
        pProdutoID, pMes, pAno,
        {QStringLiteral("left join ORDEM_PRODUCAO op on (p.ID = op.FK_PEDIDO_ENTRADA)"),
         QStringLiteral("left join ORDEM_PRODUCAO_ITEM OPI on (p.id = opi.FK_PEDIDO_SAIDA)")},
        QStringLiteral("and ((tp.ESTOQUE_ENTRADA_SAIDA = 'S' and opi.FK_PEDIDO_SAIDA is not null) or "
                       "(coalesce(tp.ESTOQUE_ENTRADA_SAIDA, '') <> 'S' and op.FK_PEDIDO_ENTRADA is not null))")));
}

void TPF_Consulta::TipoEntregaGetText(TField &Sender, QString &Text, bool)
{
    TConsultaRegistroSimples::Legenda(Sender, Text, QStringLiteral("TIPO"),
                               {QStringLiteral("Nenhum"), QStringLiteral("Retira na Loja"), QStringLiteral("Entrega Própria"),
                                QStringLiteral("Transportadora")});
}

void TPF_Consulta::StatusEncomendaGetText(TField &Sender, QString &Text, bool)
{
    TConsultaRegistroSimples::Legenda(Sender, Text, QStringLiteral("LKP_STATUS_ENCOMENDA"),
                               {QStringLiteral("Aguardando"), QStringLiteral("Entregue"), QStringLiteral("Cancelado")});
}
