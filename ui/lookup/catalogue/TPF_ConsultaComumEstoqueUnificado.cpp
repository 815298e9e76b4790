// Products by internal code without prices, service groups, lots, unified
// stock groups and company stock groups, promotions, the batch price-update
// history, requisition base origins, shelf replenishments, returnable
// containers and gift vouchers.

#include "ui/lookup/catalogue/TPF_Consulta.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoEstoque {

using C = TConstrucaoConsulta;

const QString kHistorico = QStringLiteral("Histórico de Atualização em Lote");

// "ID" and pCampo under "Cód." and "Descricao", no filters.
int codigoDescricao(const QString &pCaption, const QString &pSelect, const QString &pWhere, const QString &pCampo)
{
    TConsultaGenerica c;
    C::Definir(c, pCaption, pSelect, pWhere, QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cód."), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Descricao"), pCampo, 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// One half of the unified stock group: its member products, or its main
// product marked "Sim".
QStringList selecaoUnificada(const QString &pMaster, const QString &pJoinProduto, const QString &pCod)
{
    QStringList l{QStringLiteral("select (CTL.DESCRICAO)UNIFICADO, (PR.DESCRICAO)PRODUTO, ('") + pMaster +
                      QStringLiteral("')MASTER, (CTL.ID)IDESTOQUE, (PR.REFERENCIA)REFERENCIA, max(CB.CODIGO_BARRA) "
                                     "CODIGO_BARRA, (PR.ID)INTERNO"),
                  QStringLiteral("from PRODUTO_CTL_EST CTL")};
    l << pJoinProduto
      << QStringLiteral("left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = PR.ID) and (CB.COD_BAR_CAIXA <> 'S')")
      << QStringLiteral("WHERE CTL.ID = ") + pCod << QStringLiteral("GROUP BY 1,2,4,5,7");
    return l;
}

} // namespace catalogoEstoque

QString TPF_ConsultaComum::ProdutoIDSemPreco(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    const QString ativo = QStringLiteral("(Pr.STATUS = 0) and (PR.TIPO <>") + QString::number(1) + QStringLiteral(") ");
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               QStringLiteral("select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO from PRODUTO Pr"),
               pWhere.trimmed().isEmpty() ? ativo : JuntaFragmento(pWhere, QStringLiteral(" and  ") + ativo), QString(),
               QStringLiteral("1"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cód. Int."), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddFiltro(QStringLiteral("Cód. Int."), QStringLiteral("ID"), QStringLiteral("Pr.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    return ParaTexto(c.Execute());
}

int TPF_ConsultaComum::ProdutoServicoGrupo(const QString &pWhere)
{
    return catalogoEstoque::codigoDescricao(QStringLiteral("Consulta de Grupo de Servico"),
                                    QStringLiteral("select * from PRODUTO_SERVICO_GRUPO"), pWhere,
                                    QStringLiteral("DESCRICAO"));
}

int TPF_ConsultaComum::ProdutoLote(const QString &pWhere)
{
    return catalogoEstoque::codigoDescricao(QStringLiteral("Consulta de Lote de Produto"),
                                    QStringLiteral("select * from PRODUTO_LOTE"), pWhere, QStringLiteral("NRO_LOTE"));
}

QString TPF_ConsultaComum::EstoqueUnificado(int pCod)
{
    using C = TConstrucaoConsulta;
    const QString cod = QString::number(pCod);
    QStringList sql = catalogoEstoque::selecaoUnificada(
        QStringLiteral("Não"),
        C::Linhas({QStringLiteral("left join PRODUTO_CTL_EST_ITEM CTLI on (CTLI.FK_PRODUTO_CTL_EST = CTL.ID)"),
                   QStringLiteral("left join PRODUTO PR on (PR.ID = CTLI.FK_PRODUTO)")}),
        cod);
    sql << QStringLiteral("UNION")
        << catalogoEstoque::selecaoUnificada(QStringLiteral("Sim"),
                                     QStringLiteral("left join PRODUTO PR ON (CTL.FK_PRODUTO_MASTER = PR.ID)"), cod);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Estoque Unificado - (ESC) para sair"), C::Linhas(sql), QString(),
               QString(), QStringLiteral("1,2"), QStringLiteral("UNIFICADO"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("IDESTOQUE"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("UNIFICADO"), 150);
    c.AddColuna(QStringLiteral("Cód. Interno"), QStringLiteral("INTERNO"), 50);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("PRODUTO"), 200);
    c.AddColuna(QStringLiteral("Principal"), QStringLiteral("MASTER"), 30);
    c.DestacarProdutoPrincipal = true;
    c.FDBGridDrawColumnCell = DestaqueProdutoPrincipal();
    return ParaTexto(c.Execute());
}

QString TPF_ConsultaComum::EmpresaUnificada(int pCod)
{
    using C = TConstrucaoConsulta;
    const QString ativo = QString::number(int(TCadastroStatus::CadSt_Ativo));
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Grupo de Estoque  - (ESC) para sair"),
               C::Linhas({QStringLiteral("select (GP.DESCRICAO)DESCRICAO,(CAD.RAZAO_SOCIAL)RAZAO, (GP.ID)IDGRUPO, "
                                         "(CAD.ID)IDEMPRESA from CADASTRO_GRUPO_ESTOQUE_ITEM GPI"),
                          QStringLiteral("INNER JOIN CADASTRO_GRUPO_ESTOQUE GP ON (GP.ID = GPI.FK_CADASTRO_GRUPO_ESTOQUE)"),
                          QStringLiteral("INNER JOIN CADASTRO CAD ON (GPI.FK_EMPRESA = CAD.ID)")}),
               pCod != 0 ? QStringLiteral("GP.ID = ") + QString::number(pCod) + QStringLiteral(" AND CAD.STATUS = ") + ativo
                         : QStringLiteral("CAD.STATUS = ") + ativo,
               QString(), QStringLiteral("1,2"), QStringLiteral("DESCRICAO"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("IDGRUPO"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 250);
    c.AddColuna(QStringLiteral("Emp. ID"), QStringLiteral("IDEMPRESA"), 50);
    c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("RAZAO"), 250);
    return ParaTexto(c.Execute());
}

int TPF_ConsultaComum::PedidoPromocao(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Promoções"), QStringLiteral("select * from PEDIDO_PROMOCAO"), pWhere,
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto);
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::HistoricoLotePreco(const QString &pWhere, const QString &pTitulo)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, catalogoEstoque::kHistorico),
               C::Linhas({QStringLiteral("SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME"),
                          QStringLiteral("FROM PRODUTO_PRECO_LOTE_ATU A")}),
               pWhere, QString(), QStringLiteral("DATA_HORA DESC"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("Data/Hora"), QStringLiteral("DATA_HORA"), 200);
    c.AddColuna(QStringLiteral("Usuário"), QStringLiteral("NOME"), 100);
    c.ConsultaAutomatico = true;
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, catalogoEstoque::kHistorico),
               C::Linhas({QStringLiteral("SELECT fk_tabela_preco, (SELECT DESCRICAO FROM TABELA_PRECO T WHERE "
                                         "T.ID=FK_TABELA_PRECO) TABELA"),
                          QStringLiteral("FROM PRODUTO_PRECO_HISTORICO")}),
               pWhere, QStringLiteral("FK_TABELA_PRECO"), QString(), QStringLiteral("FK_TABELA_PRECO"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("FK_TABELA_PRECO"), 80);
    c.AddColuna(QStringLiteral("TABELA PRECO"), QStringLiteral("TABELA"), 200);
    c.ConsultaAutomatico = true;
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::BaseOrigem()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Tipos de Base"),
                                 QStringLiteral("select * from REQUISICAO_BASEORIGEM"), QString(), QString(),
                                 QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    return ParaInteiro(c.Execute());
}

int TPF_Consulta::Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, pTitulo,
               C::Linhas({QStringLiteral("select R.id, (Rep.NOME)LKP_REPOSITOR, (Sol.NOME)LKP_SOLICITADOR, R.data_hora"),
                          QStringLiteral("from REPOSICAO R"),
                          QStringLiteral("left join SYS_USUARIO Rep on (Rep.ID = R.FK_USUARIO_REPOSITOR)"),
                          QStringLiteral("left join SYS_USUARIO Sol on (Sol.ID = R.FK_USUARIO_SOLICITADOR)"),
                          QStringLiteral("left join CADASTRO Emp on (Emp.ID = R.FK_EMPRESA)")}),
               pWhere, QString(), QStringLiteral("data_hora desc"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("id"), 50);
    c.AddColuna(QStringLiteral("Repositor"), QStringLiteral("LKP_REPOSITOR"), 225);
    c.AddColuna(QStringLiteral("Solicitador"), QStringLiteral("LKP_SOLICITADOR"), 225);
    c.AddColuna(QStringLiteral("Data/Hora"), QStringLiteral("data_hora"), 125);
    if (pAddFiltro) {
        c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("R.ID"), C::Inteiro);
        c.AddFiltro(QStringLiteral("Repositor"), QStringLiteral("NOME"), QStringLiteral("REP.NOME"), C::Texto);
        c.AddFiltro(QStringLiteral("Solicitador"), QStringLiteral("NOME"), QStringLiteral("SOL.NOME"), C::Texto);
        c.AddFiltro(QStringLiteral("Data/Hora"), QStringLiteral("data_hora"), QStringLiteral("cast(R.data_hora as date)"),
                    TFiltroTipo::TpFltr_DataPeriodo);
    }
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Vasilhame(const QString &pWhere)
{
    // The list kind goes with the caller's text into the condition the
    // dialog puts after its where, so typed filters narrow the same rows.
    QString where = QStringLiteral("PL.TIPO = ") + QString::number(7);
    if (!pWhere.trimmed().isEmpty())
        TPF_DataBase::Filtro(where, pWhere);
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Vasilhames"),
                                 QStringLiteral("select PL.* from PRODUTO_LISTA PL"), where, QString(),
                                 QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString());
    c.ConsultaAutomatico = true;
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ValePresente(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Lote de Vale Presente"),
               C::Linhas({QStringLiteral("Select VP.*, (Pro.DESCRICAO)LKP_PRODUTO"), QStringLiteral("from VALE_PRESENTE VP"),
                          QStringLiteral("inner join PRODUTO Pro on (Pro.ID = VP.FK_PRODUTO)")}),
               pWhere, QString(), QStringLiteral("ID desc"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("LKP_PRODUTO"), 300);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("VP .ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("VP .DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Produto"), QStringLiteral("LKP_PRODUTO"), QStringLiteral("Pro.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ValePresenteLote(const QString &)
{
    return 0;
}
