#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/NotaFiscalModelo.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TDBGrid.h"
#include "ui/TPF_Interface.h"
#include "ui/lookup/TConsultaGenerica.h"

#include <QPainter>

namespace {

const QString kSelectCadastro = QStringLiteral("select Cad.* from CADASTRO Cad");
const QString kMascaraCPF = QStringLiteral("999.999.999-99;1; ");
const QString kMascaraCNPJ = QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ");

// Stand-in until the account integrations arrive: nobody is linked.
class TGoogleNaoVinculado : public IGoogleContatos
{
public:
    bool UsuarioVinculado(int) override { return false; }
    void Autenticar(int) override {}
    void SetExibirProgress(bool) override {}
    void SincronizarContatos() override {}
};

void colunasCadastro(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
}

void filtrosCadastro(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"),
                TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"),
                TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, kMascaraCPF);
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, kMascaraCNPJ);
}

void definir(TConsultaGenerica &c, const QString &pCaption, const QString &pSelect, const QString &pFiltro,
             const QString &pOrdem, const QString &pResult = QStringLiteral("ID"))
{
    c.vDefinicao.FormCaption = pCaption;
    c.vDefinicao.SQLSelect = pSelect;
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLOrdem = pOrdem;
    c.vDefinicao.FieldResult = pResult;
}

// Code and description of a simple registry table.
int consultaDescricao(const QString &pCaption, const QString &pSelect, const QString &pFiltro = QString())
{
    TConsultaGenerica c;
    definir(c, pCaption, pSelect, pFiltro, QStringLiteral("DESCRICAO"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"),
                TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// The time-clock lookups: ID and a description, no filters.
int consultaREP(const QString &pCaption, const QString &pSelect, const QString &pCampoDescricao,
                const QString &pFiltro = QString())
{
    TConsultaGenerica c;
    definir(c, pCaption, pSelect, pFiltro, QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Descricao"), pCampoDescricao, 300);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

} // namespace

// ---- shared --------------------------------------------------------------

QString TPF_ConsultaComum::CondicaoPapeis(const TCadastroTipos &pTipos, bool pComFornecedor)
{
    const std::pair<TCadastroTipo, const char *> papeis[] = {
        {TCadastroTipo::CadTp_Empresa, "Cad.CHK_EMPRESA"},
        {TCadastroTipo::CadTp_Cliente, "Cad.CHK_CLIENTE"},
        {TCadastroTipo::CadTp_Representante, "Cad.CHK_VENDEDOR"},
        {TCadastroTipo::CadTp_Fornecedor, "Cad.CHK_FORNECEDOR"},
        {TCadastroTipo::CadTp_Funcionario, "Cad.CHK_FUNCIONARIO"},
        {TCadastroTipo::CadTp_Transportadora, "Cad.CHK_TRANSPORTADORA"},
        {TCadastroTipo::CadTp_Contabilidade, "Cad.CHK_CONTABILIDADE"},
    };
    QString r;
    for (const auto &[tipo, coluna] : papeis) {
        if (!pTipos.Contem(tipo) || (tipo == TCadastroTipo::CadTp_Fornecedor && !pComFornecedor))
            continue;
        TPF_DataBase::FiltraStr(r, QString::fromLatin1(coluna), QStringLiteral("S"), false);
    }
    return r.isEmpty() ? r : QLatin1Char('(') + r + QLatin1Char(')');
}

int TPF_ConsultaComum::CadastroPorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos,
                                        const QString &pWhere)
{
    QString where = CondicaoPapeis(pCadastroTipos, true);
    if (!pWhere.isEmpty())
        TPF_DataBase::Filtro(where, pWhere, true);
    return Cadastro(pTitulo, where, true, false, true, nullptr, false, false);
}

int TPF_ConsultaComum::FuncionarioContabilidadePorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return FuncionarioContabilidade(pTitulo, CondicaoPapeis(pCadastroTipos, false), true, false);
}

QString TPF_ConsultaComum::JuntaFragmento(const QString &pWhere, const QString &pFragmento)
{
    const bool separado = pWhere.isEmpty() || pWhere.endsWith(QLatin1Char(' ')) || pWhere.endsWith(QLatin1Char(')')) ||
                          pFragmento.startsWith(QLatin1Char(' '));
    return separado ? pWhere + pFragmento : pWhere + QLatin1Char(' ') + pFragmento;
}

int TPF_ConsultaComum::ParaInteiro(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull())
        return 0;
    return pValor.toInt();
}

QString TPF_ConsultaComum::ParaTexto(const QVariant &pValor)
{
    if (!pValor.isValid() || pValor.isNull())
        return QString();
    return pValor.toString();
}

TDBGridDrawColumnCell TPF_ConsultaComum::DestaqueLinha(const QString &pMarcador, const QString &pValor,
                                                       const QColor &pCor, const QColor &pCorSelecionada)
{
    return [pMarcador, pValor, pCor, pCorSelecionada](TDBGrid &Sender, QPainter *Painter,
                                                      const QStyleOptionViewItem &Option, int Row,
                                                      const TColumn &Column, bool &Handled) {
        TDataSet *ds = Sender.DataSet();
        if (!ds || !ds->Active())
            return;
        const TField *marcador = ds->FindField(pMarcador);
        const bool marcada = marcador && ds->ValueAt(Row, marcador->Index()).toString() == pValor;
        const TCoresSistema &tema = TPF_Interface::CoresSistema();
        const bool dashboard = tema.Tipo == TSysTheme::TSysTheme_Dashboard2;
        QColor fundo = marcada ? pCor : dashboard ? QColor::fromRgb(tema.CorFundo) : QColor(255, 255, 255);
        if (Option.state & QStyle::State_Selected)
            fundo = marcada ? pCorSelecionada : Option.palette.color(QPalette::Highlight).lighter(170);
        Painter->save();
        Painter->fillRect(Option.rect, fundo);
        Painter->setPen(QColor(0, 0, 0));
        int coluna = 0;
        const auto &colunas = Sender.VisibleColumns();
        while (coluna < colunas.size() && &colunas.at(coluna) != &Column)
            ++coluna;
        const QString texto = Sender.Modelo()->index(Row, coluna).data(Qt::DisplayRole).toString();
        const TField *campo = Sender.Modelo()->CampoDaColuna(coluna);
        Qt::Alignment alinhamento = Qt::AlignLeft;
        if (campo && campo->Alignment() == TAlignment::taRightJustify)
            alinhamento = Qt::AlignRight;
        else if (campo && campo->Alignment() == TAlignment::taCenter)
            alinhamento = Qt::AlignHCenter;
        Painter->drawText(Option.rect.adjusted(3, 0, -3, 0), int(alinhamento | Qt::AlignVCenter), texto);
        Painter->restore();
        Handled = true;
    };
}

TDBGridDrawColumnCell TPF_ConsultaComum::DestaqueNegativado()
{
    return DestaqueLinha(QStringLiteral("NEGATIVADO"), QStringLiteral("S"), QColor(255, 149, 149), QColor(255, 149, 149));
}

TDBGridDrawColumnCell TPF_ConsultaComum::DestaqueProdutoPrincipal()
{
    return DestaqueLinha(QStringLiteral("MASTER"), QStringLiteral("Sim"), QColor(255, 149, 9), QColor(255, 149, 9));
}

TDBGridDrawColumnCell TPF_ConsultaComum::DestaqueEmailGoogle()
{
    return DestaqueLinha(QStringLiteral("GOOGLE"), QStringLiteral("S"), QColor(192, 220, 192), QColor(107, 173, 107));
}

std::shared_ptr<IGoogleContatos> &TPF_ConsultaComum::Google()
{
    static std::shared_ptr<IGoogleContatos> g = std::make_shared<TGoogleNaoVinculado>();
    return g;
}

std::function<int()> &TPF_ConsultaComum::UsuarioAtual()
{
    static std::function<int()> f = [] { return 0; };
    return f;
}

// ---- statements ----------------------------------------------------------

QString TPF_ConsultaComum::SQLNegativado()
{
    return QStringList{QString(),
                       QStringLiteral("select "),
                       QStringLiteral("  (case"),
                       QStringLiteral("    when (select first 1 n.OPERACAO OPERACAO"),
                       QStringLiteral("      from CADASTRO_NEGATIVACAO n"),
                       QStringLiteral("      where n.FK_CADASTRO = Cad.ID"),
                       QStringLiteral("      order by n.DATA_HORA desc"),
                       QStringLiteral("    ) = ") + QString::number(0),
                       QStringLiteral("    then 'S'"),
                       QStringLiteral("    else 'N'"),
                       QStringLiteral("  end) NEGATIVADO"),
                       QStringLiteral("  ,Cad.*"),
                       QStringLiteral("from CADASTRO Cad")}
        .join(QLatin1Char('\r'));
}

QString TPF_ConsultaComum::SQLCadastroEMail()
{
    // ID is text in the union: the contacts' ids carry a "G" in front.
    return QStringList{QStringLiteral("SELECT distinct TEMP.* FROM ("),
                       QStringLiteral("SELECT 'N' GOOGLE,"),
                       QStringLiteral("cast(cad.ID as varchar(20)) ID,"),
                       QStringLiteral("cad.CNPJ_CPF,"),
                       QStringLiteral("cad.RAZAO_SOCIAL,"),
                       QStringLiteral("cad.E_MAIL,"),
                       QStringLiteral("cad.STATUS"),
                       QStringLiteral("FROM cadastro cad"),
                       QStringLiteral("UNION ALL"),
                       QStringLiteral("SELECT 'S' GOOGLE,"),
                       QStringLiteral("'G'||ID ID,"),
                       QStringLiteral("'' AS CNPJ_CPF,"),
                       QStringLiteral("master.NOME AS RAZAO_SOCIAL,"),
                       QStringLiteral("(SELECT FIRST 1 ed.DADO FROM EMAIL_GOOGLE_DETALHE ed"),
                       QStringLiteral("  WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID"),
                       QStringLiteral("  AND ed.TIPO = ") + QString::number(0),
                       QStringLiteral(" ORDER BY ed.DADO) AS E_MAIL,"),
                       QStringLiteral("1 AS STATUS"),
                       QStringLiteral("FROM EMAIL_GOOGLE_MASTER master"),
                       QStringLiteral("WHERE EXISTS (SELECT 1 FROM EMAIL_GOOGLE_DETALHE ed"),
                       QStringLiteral("  WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID"),
                       QStringLiteral("  AND ed.TIPO = ") + QString::number(0) + QStringLiteral(")"),
                       QStringLiteral(") AS temp")}
        .join(QLatin1Char('\r'));
}

QString TPF_ConsultaComum::SQLClienteCredito()
{
    const QString entrada = QString::number(1), trocaDevolucao = QString::number(8);
    const QString baixado = QString::number(2), faturado = QString::number(4), origem = QString::number(0),
                  credito = QString::number(0);
    return QStringList{
        QStringLiteral("select CAD.ID, CAD.RAZAO_SOCIAL,"),
        QStringLiteral("  (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0))LKP_VALOR"),
        QStringLiteral("from CADASTRO Cad"),
        QStringLiteral("left join (select P.FK_CADASTRO LKP_CLIENTE,"),
        QStringLiteral("    sum(case when Cx.ENTRADA_SAIDA = ") + entrada + QStringLiteral(" then Cx.VALOR else -Cx.VALOR end) VALOR"),
        QStringLiteral("  from CAIXA_ITEM Cx"),
        QStringLiteral("  inner join PEDIDO P on P.ID = Cx.FK_PEDIDO"),
        QStringLiteral("  inner join TIPO_PAGAMENTO Tp on Tp.ID = Cx.FK_TIPO_PAGAMENTO"),
        QStringLiteral("  where Tp.TIPO = ") + trocaDevolucao + QStringLiteral(" and P.STATUS in (") + baixado +
            QStringLiteral(", ") + faturado + QStringLiteral(")"),
        QStringLiteral("  group by P.FK_CADASTRO) Tr on Tr.LKP_CLIENTE = Cad.ID"),
        QStringLiteral("left join (select Ct.FK_CADASTRO LKP_CLIENTE2,"),
        QStringLiteral("    sum(case when Ct.TIPO = ") + credito + QStringLiteral(" then Ct.VALOR else -Ct.VALOR end) VALOR"),
        QStringLiteral("  from CONTA_CREDITO Ct"),
        QStringLiteral("  where Ct.ORIGEM = ") + origem,
        QStringLiteral("  group by Ct.FK_CADASTRO"),
        QStringLiteral("  having sum(case when Ct.TIPO = ") + credito + QStringLiteral(" then Ct.VALOR else -Ct.VALOR end) > 0"),
        QStringLiteral("  ) Cr on Cr.LKP_CLIENTE2 = Cad.ID"),
        QStringLiteral("where (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0)) > 0"),
        QStringLiteral("Order by CAD.RAZAO_SOCIAL")}
        .join(QLatin1Char('\r'));
}

// ---- members -------------------------------------------------------------

int TPF_ConsultaComum::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction,
                                bool pListarAtivoInativo, bool pDestacarNegativado)
{
    QString where = pWhere;
    if (!pListarAtivoInativo)
        TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.STATUS"),
                                double(pAtivo ? TCadastroStatus::CadSt_Ativo : TCadastroStatus::CadSt_Inativo),
                                TNumericoFiltro::Igual);
    TConsultaGenerica c;
    definir(c, pTitulo, pDestacarNegativado ? SQLNegativado() : kSelectCadastro, where,
            QStringLiteral("Cad.RAZAO_SOCIAL"));
    colunasCadastro(c);
    if (pAddFiltro)
        filtrosCadastro(c);
    c.ConsultaAutomatico = pConsultaAutomatica;
    if (pDestacarNegativado) {
        c.DestacarNegativado = true;
        c.FDBGridDrawColumnCell = DestaqueNegativado();
    }
    return ParaInteiro(c.Execute(pTransaction));
}

int TPF_ConsultaComum::Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return CadastroPorTipos(pTitulo, pCadastroTipos, QString());
}

int TPF_ConsultaComum::Empresa()
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), {TCadastroTipo::CadTp_Empresa});
}

int TPF_ConsultaComum::Cliente()
{
    return Cadastro(QStringLiteral("Consulta de Cliente"), {TCadastroTipo::CadTp_Cliente});
}

int TPF_ConsultaComum::Vendedor(int pTipoVendedor, int pEmpresa)
{
    QString where;
    if (pTipoVendedor != 255)
        TPF_DataBase::FiltraNro(where, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), TNumericoFiltro::Igual);
    if (pEmpresa != 0)
        TPF_DataBase::Filtro(where, QStringLiteral("(FK_EMPRESA is null or FK_Empresa = ") + QString::number(pEmpresa) +
                                        QLatin1Char(')'));
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes"),
                            {TCadastroTipo::CadTp_Representante}, where);
}

int TPF_ConsultaComum::VendedorInterno(int pTipoVendedor)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), TNumericoFiltro::Igual);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes Internos"),
                            {TCadastroTipo::CadTp_Representante}, where);
}

int TPF_ConsultaComum::VendedorExterno(int pTipoVendedor)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), TNumericoFiltro::Igual);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes Externos"),
                            {TCadastroTipo::CadTp_Representante}, where);
}

int TPF_ConsultaComum::Contabilista()
{
    QString where;
    TPF_DataBase::Filtro(where, QStringLiteral("Cad.CHK_CONTABILIDADE = 'S'"));
    return Cadastro(QStringLiteral("Consulta de Contabilista"), where, true, false, true, nullptr, false, false);
}

int TPF_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                                bool pConsultaAutomatica)
{
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.STATUS"), double(TCadastroStatus::CadSt_Ativo),
                            TNumericoFiltro::Igual);
    TConsultaGenerica c;
    definir(c, pTitulo, kSelectCadastro, where, QStringLiteral("Cad.RAZAO_SOCIAL"));
    colunasCadastro(c);
    c.AddColuna(QStringLiteral("Contabilidade"), QStringLiteral("CHK_CONTABILIDADE"), 70);
    c.AddColuna(QStringLiteral("Funcionário"), QStringLiteral("CHK_FUNCIONARIO"), 70);
    if (pAddFiltro)
        filtrosCadastro(c);
    c.ConsultaAutomatico = pConsultaAutomatica;
    return ParaInteiro(c.Execute());
}

int TPF_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return FuncionarioContabilidadePorTipos(pTitulo, pCadastroTipos);
}

int TPF_ConsultaComum::FuncionarioBancoHoras(const QString &pWhere)
{
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("Cad.STATUS"), double(TCadastroStatus::CadSt_Ativo),
                            TNumericoFiltro::Igual);
    TPF_DataBase::Filtro(where, QStringLiteral("Cad.CHK_FUNCIONARIO = 'S' "));
    TConsultaGenerica c;
    definir(c, QStringLiteral("Consulta de Funcionários"),
            QStringList{kSelectCadastro,
                        QStringLiteral("inner join CADASTRO_FUNCIONARIO Fun on Fun.FK_CADASTRO = Cad.ID"),
                        QStringLiteral("left join REPN_HORARIO Hor on Fun.FK_REPN_HORARIO = Hor.ID")}
                .join(QLatin1Char('\r')),
            where, QStringLiteral("Cad.RAZAO_SOCIAL"));
    colunasCadastro(c);
    filtrosCadastro(c);
    c.ConsultaAutomatico = true;
    return ParaInteiro(c.Execute());
}

QString TPF_ConsultaComum::CadastroEMail(const QString &pWhere)
{
    if (IGoogleContatos *g = Google().get()) {
        const int usuario = UsuarioAtual() ? UsuarioAtual()() : 0;
        if (g->UsuarioVinculado(usuario)) {
            g->Autenticar(usuario);
            g->SetExibirProgress(true);
            g->SincronizarContatos();
        }
    }
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("TEMP.STATUS"), double(TCadastroStatus::CadSt_Ativo),
                            TNumericoFiltro::Igual);
    TConsultaGenerica c;
    definir(c, QStringLiteral("Consulta"), SQLCadastroEMail(), where, QStringLiteral("RAZAO_SOCIAL"),
            QStringLiteral("E_MAIL"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("E-Mail"), QStringLiteral("E_MAIL"), 260);
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"),
                TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("E-Mail"), QStringLiteral("E_MAIL"), QStringLiteral("E_MAIL"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, kMascaraCPF);
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ_CPF"),
                TFiltroTipo::TpFltr_ComMascara, kMascaraCNPJ);
    c.DestacarEmailGoogle = true;
    c.FDBGridDrawColumnCell = DestaqueEmailGoogle();
    return ParaTexto(c.Execute());
}

int TPF_ConsultaComum::EmpresasGrupo()
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("CadGr.STATUS"), QStringLiteral("1"), TNumericoFiltro::Igual);
    return consultaDescricao(QStringLiteral("Consulta de Grupo de Empresas"),
                             QStringLiteral("select CadGr.* from CADASTRO_GRUPO CadGr"), where);
}

int TPF_ConsultaComum::VendaGrupo()
{
    return consultaDescricao(QStringLiteral("Consulta de Grupo de Venda"),
                             QStringLiteral("select CadGr.* from CADASTRO_GRUPO_VENDA CadGr"));
}

int TPF_ConsultaComum::Departamento()
{
    return consultaDescricao(QStringLiteral("Consulta de Departamentos"), QStringLiteral("select * from CADASTRO_DEPARTAMENTO"));
}

int TPF_ConsultaComum::Funcao()
{
    return consultaDescricao(QStringLiteral("Consulta de Funções"), QStringLiteral("select * from CADASTRO_FUNCAO"));
}

int TPF_ConsultaComum::HorarioREP()
{
    return consultaREP(QStringLiteral("Consulta de Horário - REP"), QStringLiteral("SELECT * FROM REPN_HORARIO"),
                       QStringLiteral("DESCRICAO"));
}

int TPF_ConsultaComum::RelogioREP()
{
    return consultaREP(QStringLiteral("Consulta de REP"), QStringLiteral("SELECT * FROM REPN"), QStringLiteral("DESCRICAO"));
}

int TPF_ConsultaComum::UsuarioREP(const QString &pWhere)
{
    return consultaREP(QStringLiteral("Consulta de USUARIOS REP"),
                       QStringLiteral("SELECT REP.ID,CAD.RAZAO_SOCIAL FROM REPN_USUARIO REP INNER JOIN CADASTRO CAD ON "
                                      "CAD.ID = REP.FK_FUNCIONARIO "),
                       QStringLiteral("RAZAO_SOCIAL"), pWhere);
}

int TPF_ConsultaComum::HExtraREP()
{
    return consultaREP(QStringLiteral("Consulta de TABELA DE HORAS EXTRAS"),
                       QStringLiteral("SELECT ID,DESCRICAO FROM REPN_TABELA_HEXTRA "), QStringLiteral("DESCRICAO"));
}

int TPF_ConsultaComum::ClienteCredito()
{
    TConsultaGenerica c;
    definir(c, QStringLiteral("CREDITO DE CLIENTES"), SQLClienteCredito(), QString(), QString());
    c.AddColuna(QStringLiteral("Cod."), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Saldo Credito"), QStringLiteral("LKP_VALOR"), 150);
    c.ConsultaAutomatico = true;
    return ParaInteiro(c.Execute());
}

void TPF_ConsultaComum::ModeloDocumentoGetText(TField &Sender, QString &Text, bool)
{
    if (Sender.FieldName().compare(QStringLiteral("LKP_MODELO"), Qt::CaseInsensitive) != 0)
        return;
    if (Sender.IsNull()) {
        Text = QStringLiteral("INDEFINIDO");
        return;
    }
    const int v = Sender.AsInteger();
    const QString codigo = NotaFiscalModeloCodigo(v);
    Text = codigo.isEmpty() ? QString::number(v) : codigo;
}
