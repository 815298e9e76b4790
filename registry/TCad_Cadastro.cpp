#include "registry/TCad_Cadastro.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Sistema.h"
#include "core/util/TPF_String.h"
#include "core/util/TPF_Validacao.h"
#include "platform/dataset/TField.h"
#include "registry/TCad_CadastroEndereco.h"
#include "registry/TCad_CadastroFiscal.h"
#include "access/TCad_Usuario.h"
#include "registry/TOtr_ConsultaCNPJReceita.h"
#include "registry/TOtr_NotaFiscalEletronicaConsultaCadastro.h"
#include "core/util/TPF_Imagem.h"
#include "registry/T_CadastroTipos.h"
#include "access/T_EMail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>
#include <QImageReader>

namespace {

const QStringList &CamposComLegenda()
{
    static const QStringList l{QStringLiteral("FISICA_JURIDICA"),      QStringLiteral("STATUS"),
                               QStringLiteral("REGIME_APURACAO_ICMS"), QStringLiteral("TIPO_COBRANCA"),
                               QStringLiteral("CONTRIBUINTE_ICMS"),    QStringLiteral("TIPO_PROPRIETARIO"),
                               QStringLiteral("STATUS_APROVACAO"),     QStringLiteral("CHK_PRODUTOR_RURAL")};
    return l;
}

// The caption lists whose code is the caption's position, and what an
// unknown caption stores: -1, or nothing (the field keeps its value).
struct ListaIndexada
{
    const QStringList &(*Legendas)();
    bool DesconhecidaGravaMenosUm;
};

const ListaIndexada *ListaDoCampo(const QString &campo)
{
    using namespace CadastroTipos;
    static const QHash<QString, ListaIndexada> listas{
        {QStringLiteral("STATUS"), {&Status, false}},
        {QStringLiteral("REGIME_APURACAO_ICMS"), {&RegimeApuracaoIcms, true}},
        {QStringLiteral("LKP_SIT_ESP_IND"), {&SituacaoEspecial, true}},
        {QStringLiteral("LKP_NAT_JUR_IND"), {&NaturezaJuridica, true}},
        {QStringLiteral("TIPO_PROPRIETARIO"), {&TipoProprietario, true}},
        {QStringLiteral("STATUS_APROVACAO"), {&StatusAprovacao, true}},
    };
    auto it = listas.constFind(campo);
    return it == listas.constEnd() ? nullptr : &it.value();
}

// Puts a child controller into edit, or insert when it has no row, unless
// it is in one of them already.
void EditaOuInclui(TBaseSistema *c)
{
    const TDataSetState estado = c->DtSet()->State();
    if (estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert)
        return;
    if (c->DtSet()->IsEmpty())
        c->Incluir();
    else
        c->Editar();
}

QString Legenda(const QStringList &legendas, int pos, const QVariant &valor)
{
    return pos >= 0 && pos < legendas.size() ? legendas.at(pos) : valor.toString();
}

} // namespace

void TCad_Cadastro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    auto &def = DefTabela();
    def.TableName = QStringLiteral("CADASTRO");
    SetChavePrimaria({QStringLiteral("ID")});
    def.Generator = QStringLiteral("GEN_CADASTRO_ID");
    def.GeneratorField = QStringLiteral("ID");
    def.SQL_Select = QStringLiteral(
        "select\r  Cad.*,\r  (Vend. RAZAO_SOCIAL)Lkp_VENDEDOR,\r  (VenEx. RAZAO_SOCIAL)Lkp_VENDEDOR_EXTERNO,\r"
        "  (Trans.RAZAO_SOCIAL)Lkp_TRANSPORTADORA,\r  (Emp.FANTASIA)LKP_EMPRESA,\r  (Usu.NOME)LKP_USUARIO,\r"
        "  (UsuApr.NOME) LKP_USUARIO_APROVACAO,\r  (RamoAtividade.DESCRICAO) LKP_RAMO_ATIVIDADE,\r"
        "  (FatPr.DESCRICAO)   Lkp_FATURA_PRAZO,\r  (TabPr.DESCRICAO)   Lkp_TABELA_PRECO,\r"
        "  (TabPrECM.DESCRICAO)   LKP_ECM_TABELA_PRECO,\r  (Reg.DESCRICAO)     Lkp_Regiao,\r"
        "  (CadGrp.DESCRICAO)  Lkp_EmpresasGrupo,\r  (CCusto.NOME)       Lkp_CentroCusto,\r"
        "  (SELECT LIST(DISTINCT DESCRICAO,',') FROM CADASTRO_GRUPO_VENDA Gr\r"
        "  INNER JOIN CADASTRO_GRUPO_VENDA_ITEM GrIt on GrIt.FK_CADASTRO_GRUPO_VENDA=Gr.ID and "
        "GrIt.FK_CADASTRO=Cad.id)LKP_LISTA_GRUPO_VENDA\r"
        "from CADASTRO Cad\r"
        "Left join CADASTRO_RAMO_ATIVIDADE RamoAtividade on (Cad.FK_CAD_RAMO_ATIVIDADE = RamoAtividade.ID)\r"
        "Left join CADASTRO Vend      on (Cad.FK_VENDEDOR       = Vend.ID)\r"
        "Left join CADASTRO VenEx     on (Cad.FK_REPRESENTANTE  = VenEx.ID)\r"
        "Left join CADASTRO Trans     on (Cad.FK_TRANSPORTADORA = Trans.ID)\r"
        "Left join CADASTRO Emp       on (Cad.FK_EMPRESA        = Emp.ID)\r"
        "Left join SYS_USUARIO Usu    on (Cad.FK_USUARIO        = Usu.ID)\r"
        "Left join FATURA_PRAZO FatPr on (Cad.FK_FATURA_PRAZO   = FatPr.ID)\r"
        "Left join TABELA_PRECO TabPr on (Cad.FK_TABELA_PRECO   = TabPr.ID)\r"
        "Left join TABELA_PRECO TabPrECM on (Cad.FK_ECM_TABELA_PRECO   = TabPrECM.ID)\r"
        "Left join Regiao Reg         on (Cad.FK_REGIAO         = Reg.ID)\r"
        "Left join CADASTRO_GRUPO CadGrp on (Cad.FK_CADASTRO_GRUPO = CadGrp.ID)\r"
        "Left join CAD_CONTAS_ITEM CCusto on (Cad.FK_CAD_CONTAS_ITEM = CCusto.ID)\r"
        "Left join SYS_USUARIO UsuApr     on (Cad.FK_USUARIO_APROVACAO  = UsuApr.ID)\r"
        "where Cad.ID = :ID");

    const auto S = TFieldType::ftString;
    const QString vendedorAtivo = QStringLiteral("CHK_VENDEDOR ='S' and STATUS = ") + QString::number(1);
    AddCampoLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("FK_VENDEDOR"), QStringLiteral("LKP_VENDEDOR"), S, 80, vendedorAtivo, true,
                   TTipoLookup::TpLk_Vendedor);
    AddCampoLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("FK_REPRESENTANTE"), QStringLiteral("LKP_VENDEDOR_EXTERNO"), S, 80, vendedorAtivo,
                   true, TTipoLookup::TpLk_Vendedor);
    AddCampoLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("FK_TRANSPORTADORA"), QStringLiteral("Lkp_TRANSPORTADORA"), S, 80,
                   QStringLiteral("CHK_TRANSPORTADORA ='S'"), true, TTipoLookup::TpLk_Transportadora);
    AddCampoLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("FK_EMPRESA"), QStringLiteral("LKP_EMPRESA"), S, 80,
                   QStringLiteral("CHK_EMPRESA ='S'"), true, TTipoLookup::TpLk_Empresa);
    AddCampoLookup(QStringLiteral("CADASTRO_RAMO_ATIVIDADE"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_CAD_RAMO_ATIVIDADE"), QStringLiteral("LKP_RAMO_ATIVIDADE"), S, 80, QString(),
                   true);
    AddCampoLookup(QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"), QStringLiteral("NOME"),
                   QStringLiteral("FK_USUARIO"), QStringLiteral("LKP_USUARIO"), S, 80, QString(), true);
    AddCampoLookup(QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"), QStringLiteral("NOME"),
                   QStringLiteral("FK_USUARIO_APROVACAO"), QStringLiteral("LKP_USUARIO_APROVACAO"), S, 80, QString(),
                   true);
    AddCampoLookup(QStringLiteral("FATURA_PRAZO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_FATURA_PRAZO"), QStringLiteral("Lkp_FATURA_PRAZO"), S, 30,
                   QStringLiteral("(status = ") + QString::number(0) + QStringLiteral(")"), true);
    AddCampoLookup(QStringLiteral("TABELA_PRECO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_TABELA_PRECO"), QStringLiteral("Lkp_TABELA_PRECO"), S, 20,
                   QStringLiteral("STATUS = ") + QString::number(0), true);
    AddCampoLookup(QStringLiteral("TABELA_PRECO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_ECM_TABELA_PRECO"), QStringLiteral("LKP_ECM_TABELA_PRECO"), S, 20, QString(),
                   true);
    AddCampoLookup(QStringLiteral("REGIAO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_REGIAO"), QStringLiteral("Lkp_Regiao"), S, 50, QString(), true);
    AddCampoLookup(QStringLiteral("CADASTRO_GRUPO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_CADASTRO_GRUPO"), QStringLiteral("Lkp_EmpresasGrupo"), S, 50, QString(), true);
    AddCampoLookup(QStringLiteral("CAD_CONTAS_ITEM"), QStringLiteral("ID"), QStringLiteral("NOME"),
                   QStringLiteral("FK_CAD_CONTAS_ITEM"), QStringLiteral("Lkp_CentroCusto"), S, 50,
                   QStringLiteral("(STATUS <> ") + QString::number(1) + QStringLiteral(")"), true,
                   TTipoLookup::TpLk_CentroCusto);
}

void TCad_Cadastro::CriaCamposExtras(TAbsDtSet &pDtSet)
{
    TBaseSistema::CriaCamposExtras(pDtSet);
    if (!pDtSet.FieldDefs().Find(QStringLiteral("LKP_LISTA_GRUPO_VENDA")))
        pDtSet.FieldDefs().Add(QStringLiteral("LKP_LISTA_GRUPO_VENDA"), TFieldType::ftString, 100);
}

void TCad_Cadastro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    int empresa = 0;
    if (TSysCfg *cfg = GSysCfg(); cfg && cfg->Geral())
        empresa = cfg->Geral()->CfgDefault()->EmpresaId;
    FOtr_NfeConsCad = new TOtr_NotaFiscalEletronicaConsultaCadastro(this, empresa);

    TAbsDtSet *ds = DtSet();
    ds->OnNewRecord = [this](TDataSet &d) { DtSetNewRecord(d); };
    ds->BeforePost = [this](TDataSet &d) { DtSetBeforePost(d); };
    ds->BeforeEdit = [this](TDataSet &d) { DtSetBeforeEdit(d); };
    ds->OnAfterSendReg = [this](TAbsDtSet &d, TRegStatus st) { DtSetAfterSendReg(d, st); };
    for (const char *campo : {"FISICA_JURIDICA", "CNPJ_CPF"})
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField &f) { CNPJ_CPFOnChange(f); };
    for (const QString &campo : CamposComLegenda()) {
        TField *f = Campo(campo);
        f->OnGetText = [this](TField &s, QString &t, bool d) { DtSetOnGetText(s, t, d); };
        f->OnSetText = [this](TField &s, const QString &t) { DtSetOnSetText(s, t); };
    }
    Campo(QStringLiteral("INSCRICAO_SUFRAMA"))->SetEditMask(QStringLiteral("999999999"));
    Campo(QStringLiteral("RNTRC"))->SetEditMask(QStringLiteral("99999999"));
}

void TCad_Cadastro::SetConsultaCadastro(TOtr_NotaFiscalEletronicaConsultaCadastro *pConsulta)
{
    delete FOtr_NfeConsCad;
    FOtr_NfeConsCad = pConsulta;
    if (pConsulta)
        pConsulta->setParent(this);
}

bool TCad_Cadastro::RegrasAtivas() const
{
    return DtSet()->Status() == TDtSetStatus::DtSetSt_Browsing;
}

QString TCad_Cadastro::Texto(const char *pCampo)
{
    return Campo(QString::fromLatin1(pCampo))->AsString();
}

void TCad_Cadastro::Recusa(const char *pCampo, const QString &pMensagem)
{
    Campo(QString::fromLatin1(pCampo))->FocusControl();
    throw TExceptionValidacao(pMensagem);
}

bool TCad_Cadastro::NumeroPreenchido(const TField *pCampo)
{
    if (pCampo->IsNull())
        return false;
    const QString t = pCampo->AsString().trimmed();
    return !t.isEmpty() && t != MascaraVaziaCNPJ() && t != MascaraVaziaCPF();
}

bool TCad_Cadastro::CampoValido(const QString &pCampo, const QString &pMensagem)
{
    return TPF_DataBase::FieldValid(Campo(pCampo), pMensagem, true);
}

// ---------------------------------------------------------------- new row

void TCad_Cadastro::DtSetNewRecord(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    if (!RegrasAtivas())
        return;
    auto poe = [this](const char *campo, const QVariant &v) { Campo(QString::fromLatin1(campo))->SetValue(v); };
    poe("STATUS", int(TCadastroStatus::CadSt_Ativo));
    poe("DATA_CADASTRO", DataBase()->GetDateTime());
    poe("FISICA_JURIDICA", QStringLiteral("J"));
    for (const char *c : {"CHK_FUNCIONARIO", "CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_EMPRESA",
                          "CHK_PRODUTOR_RURAL"})
        poe(c, QStringLiteral("N"));
    poe("CONTRIBUINTE_ICMS", 9);
    for (const char *c : {"CHK_VENDEDOR", "CHK_CONTABILIDADE", "CHK_ECOMMERCE"})
        poe(c, QStringLiteral("N"));
    poe("REGIME_APURACAO_ICMS", 0);
    poe("FK_FATURA_PRAZO", QVariant());
    poe("FK_TABELA_PRECO", QVariant());
    int usuario = 0, empresa = 0;
    if (TDadosGerais::Exists()) {
        usuario = TDadosGerais::Instance()->UsuarioAtual()->ID;
        empresa = TDadosGerais::Instance()->EmpresaID();
    }
    poe("FK_USUARIO", usuario > 0 ? QVariant(usuario) : QVariant());
    poe("FK_EMPRESA", empresa > 0 ? QVariant(empresa) : QVariant());
    poe("NAO_VALIDAR", QStringLiteral("N"));
    poe("TIPO_COBRANCA", -1);
    poe("CHK_SINCRONIZAR_REP", QStringLiteral("N"));
    for (const char *c : {"SITE_NEWSLETTER", "SITE_APPROVED", "SITE_STATUS"})
        poe(c, 0);
    const bool aprovacao = GSysCfg()->Geral()->UtilizaAprovacaoCliente == TUtilizaAprovacaoCliente::TUtlAprCl_Sim;
    poe("STATUS_APROVACAO", int(aprovacao ? TCadastroStatusAprovacao::TCdStAprv_PreCadastro
                                          : TCadastroStatusAprovacao::TCdStAprv_Aprovado));
}

void TCad_Cadastro::DtSetBeforeEdit(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
}

// ---------------------------------------------------------------- captions

void TCad_Cadastro::DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText)
{
    Q_UNUSED(DisplayText);
    if (Sender.IsNull())
        return;
    using namespace CadastroTipos;
    const QString nome = Sender.FieldName().toUpper();
    const QVariant v = Sender.Value();
    if (nome == u"FISICA_JURIDICA") {
        const QString c = Sender.AsString();
        Text = c == u"J" ? PessoaTipo().at(0) : c == u"F" ? PessoaTipo().at(1) : c;
    } else if (nome == u"CHK_PRODUTOR_RURAL") {
        const QString c = Sender.AsString();
        Text = c == u"S" ? SimNao().at(0) : c == u"N" ? SimNao().at(1) : c;
    } else if (nome == u"CONTRIBUINTE_ICMS") {
        Text = Legenda(ContribuinteIcms(), ContribuinteIcmsCodigos().indexOf(Sender.AsInteger()), v);
    } else if (nome == u"TIPO_COBRANCA") {
        Text = Legenda(TipoCobranca(), Sender.AsInteger() + 1, v);
    } else if (const ListaIndexada *l = ListaDoCampo(nome)) {
        Text = Legenda(l->Legendas(), Sender.AsInteger(), v);
    } else {
        Text = Sender.AsString();
    }
}

void TCad_Cadastro::DtSetOnSetText(TField &Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender.Clear();
        return;
    }
    using namespace CadastroTipos;
    const QString nome = Sender.FieldName().toUpper();
    if (nome == u"FISICA_JURIDICA") {
        Sender.SetAsString(Text.left(1));
    } else if (nome == u"CHK_PRODUTOR_RURAL") {
        const int pos = SimNao().indexOf(Text);
        if (pos >= 0)
            Sender.SetAsString(pos == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    } else if (nome == u"CONTRIBUINTE_ICMS") {
        const int pos = ContribuinteIcms().indexOf(Text);
        if (pos >= 0)
            Sender.SetAsInteger(ContribuinteIcmsCodigos().at(pos));
    } else if (nome == u"TIPO_COBRANCA") {
        const int pos = TipoCobranca().indexOf(Text);
        if (pos >= 0)
            Sender.SetAsInteger(pos - 1);
    } else if (const ListaIndexada *l = ListaDoCampo(nome)) {
        const int pos = l->Legendas().indexOf(Text);
        if (pos >= 0)
            Sender.SetAsInteger(pos);
        else if (l->DesconhecidaGravaMenosUm)
            Sender.SetAsInteger(-1);
    } else {
        Sender.SetAsString(Text);
    }
}

// ---------------------------------------------------------------- kind and number

void TCad_Cadastro::CNPJ_CPFOnChange(TField &Sender)
{
    const QString nome = Sender.FieldName().toUpper();
    if (nome == u"FISICA_JURIDICA") {
        const QString tipo = Sender.AsString();
        if (tipo == u"F")
            Campo(QStringLiteral("CNPJ_CPF"))->SetEditMask(QStringLiteral("999.999.999-99;1; "));
        else if (tipo == u"J")
            Campo(QStringLiteral("CNPJ_CPF"))->SetEditMask(QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    }
    if (!RegrasAtivas())
        return;
    if (nome == u"FISICA_JURIDICA") {
        if (Sender.AsString() == u"F")
            Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->SetAsInteger(Texto("CHK_PRODUTOR_RURAL") == u"S" ? 1 : 9);
        return;
    }
    if (nome != u"CNPJ_CPF")
        return;
    if (Texto("NAO_VALIDAR") != u"S" && NumeroPreenchido(&Sender))
        Valida_CPF_CNPJ();
    ConsultaAutomaticaCNPJ();
}

void TCad_Cadastro::ConsultaAutomaticaCNPJ()
{
    if (!TPF_Validacao::CNPJ_CPF_Valido(Texto("CNPJ_CPF")))
        return;
    if (DtSet()->State() != TDataSetState::dsInsert)
        return;
    if (!Owner() || !Owner()->isWidgetType())
        return;
    if (Texto("FISICA_JURIDICA") != u"J")
        return;
    if (FilhosDoTipo<TCad_CadastroEnderecoFaturamento>().isEmpty())
        return;
    const int fonte = GSysCfg()->Geral()->ConsultaAutomaticaCNPJ;
    if (fonte != 1 && fonte != 2 && fonte != 3)
        return;
    if (fonte != 2 && ConsultaRegistroContribuintes())
        return;
    if (fonte == 1)
        return;
    TOtr_ConsultaCNPJReceita consulta(this);
    consulta.Execute();
}

bool TCad_Cadastro::ConsultaRegistroContribuintes()
{
    if (!FOtr_NfeConsCad || !FOtr_NfeConsCad->Consultar())
        return false;
    QString uf;
    const auto enderecos = FilhosDoTipo<TCad_CadastroEnderecoFaturamento>();
    if (!enderecos.isEmpty())
        uf = enderecos.last()->Campo(QStringLiteral("UF"))->AsString().trimmed();
    TInformacoesCadastro info;
    FOtr_NfeConsCad->Consulta(info, TPF_String::GetNumber(Texto("CNPJ_CPF")), uf);
    if (info.FCNPJ.isEmpty() && info.FCPF.isEmpty())
        return false;
    PreencheDoRegistro(info);
    return true;
}

void TCad_Cadastro::PreencheDoRegistro(const TInformacoesCadastro &pInfo)
{
    const auto fiscais = FilhosDoTipo<TCad_CadastroFiscal>();
    if (pInfo.FCNAE != 0 && !fiscais.isEmpty()) {
        TCad_CadastroFiscal *fiscal = fiscais.last();
        EditaOuInclui(fiscal);
        fiscal->Campo(QStringLiteral("LKP_CNAE_CODIGO"))
            ->SetAsString(TPF_Validacao::CNAESetMask(QString::number(pInfo.FCNAE)));
    }
    if (pInfo.FxNome.trimmed().isEmpty())
        return;
    Campo(QStringLiteral("FANTASIA"))
        ->SetAsString(pInfo.FxFant.trimmed().isEmpty() ? pInfo.FxNome : pInfo.FxFant);
    Campo(QStringLiteral("INSCRICAO_RG"))->SetAsString(pInfo.FIE);
    Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(pInfo.FxNome);
    Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->SetAsInteger(pInfo.FxRegApur);

    TCad_CadastroEnderecoFaturamento *end = FilhosDoTipo<TCad_CadastroEnderecoFaturamento>().last();
    EditaOuInclui(end);
    end->Campo(QStringLiteral("CEP"))->SetAsString(pInfo.FCep);
    end->Campo(QStringLiteral("UF"))->SetAsString(pInfo.FUF);
    end->Campo(QStringLiteral("LOGRADOURO"))->SetAsString(pInfo.FxLgr);
    end->Campo(QStringLiteral("COMPLEMENTO"))->SetAsString(pInfo.FxCpl);
    end->Campo(QStringLiteral("BAIRRO"))->SetAsString(pInfo.FxBairro);
    end->Campo(QStringLiteral("LKP_MUNICIPIO_CODIGO"))->SetAsString(QString::number(pInfo.FcMun));
    const QString numero = TPF_String::GetNumber(pInfo.Fnro);
    if (!numero.isEmpty())
        end->Campo(QStringLiteral("NUMERO"))->SetAsInteger(numero.toInt());
}

void TCad_Cadastro::Valida_CPF_CNPJ()
{
    CampoValido(QStringLiteral("CNPJ_CPF"), QStringLiteral("É necessário que se informe o CNPJ/CPF"));
    const QString numero = Texto("CNPJ_CPF");
    if (Texto("FISICA_JURIDICA") == u"J") {
        if (!TPF_Validacao::CNPJValido(numero))
            Recusa("CNPJ_CPF", QStringLiteral("CNPJ Inválido!"));
    } else if (!TPF_Validacao::CPFValido(numero)) {
        Recusa("CNPJ_CPF", QStringLiteral("CPF Inválido!"));
    }
}

int TCad_Cadastro::EncontraCNPJ_CPF(const QString &pCNPJ, TDataSetState pState)
{
    Q_UNUSED(pState);
    const QVariant id = Campo(QStringLiteral("ID"))->Value();
    const QString condicao = QStringLiteral("ID <> ") + QString::number(id.isNull() ? 0 : id.toLongLong());
    return DataBase()
        ->GetLookup(pCNPJ, QStringLiteral("CNPJ_CPF"), QStringLiteral("CADASTRO"), QStringLiteral("ID"), condicao,
                    nullptr, true)
        .toInt();
}

// ---------------------------------------------------------------- save rules

void TCad_Cadastro::DtSetBeforePost(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    if (!RegrasAtivas() || DtSet()->RegSt() == TRegStatus::RegSt_Deleting)
        return;
    CampoValido(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("É Necessario que se informe a Razão Social"));
    const QString tipo = Texto("FISICA_JURIDICA");
    if (!tipo.startsWith(u'J') && !tipo.startsWith(u'F'))
        Recusa("FISICA_JURIDICA", QStringLiteral("Tipo(Fisica/Juridica) preenchido incorretamente"));
    const bool produtor = Texto("CHK_PRODUTOR_RURAL") == u"S";
    if (tipo == u"F")
        Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->SetAsInteger(produtor ? 1 : 9);
    TField *ie = Campo(QStringLiteral("INSCRICAO_RG"));
    if (ie->AsString() == u"ISENTO" && !produtor)
        ie->Clear();
    const int contribuinte = Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->AsInteger();
    if (tipo == u"J" && ie->IsNull() && contribuinte == 1)
        throw TExceptionValidacao(
            QStringLiteral("O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual isento!\r"
                           "Preencha a Inscrição Estadual, ou altere o Tipo de Contribuinte ICMS. "));
    if (produtor) {
        if (tipo == u"J")
            throw TExceptionValidacao(
                QStringLiteral("Quando o cadastro é \"Produtor Rural\" é necessario que seja Pessoa Fisica!"));
        if (ie->IsNull() || ie->AsString().trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral(
                "Quando o cadastro é \"Produtor Rural\" é necessario informar uma Inscrição Estadual Valida"));
    }
    if (Texto("NAO_VALIDAR") != u"S") {
        const QVariant nulo = DataBase()->GetLookup(1, QStringLiteral("1"), QStringLiteral("PARAMETROS"),
                                                    QStringLiteral("CPF_CNPJ_NULO"), QString(), nullptr, true);
        if (nulo.toString() == u"N" || NumeroPreenchido(Campo(QStringLiteral("CNPJ_CPF"))))
            Valida_CPF_CNPJ();
        const auto enderecos = FilhosDoTipo<TCad_CadastroEnderecoFaturamento>();
        if (!enderecos.isEmpty()) {
            TField *uf = enderecos.last()->Campo(QStringLiteral("UF"));
            if (uf->IsNull()) {
                uf->FocusControl();
                throw TExceptionValidacao(QStringLiteral("Informe o Estado para validar a inscrição estadual!"));
            }
            if (contribuinte == 1) {
                CampoValido(QStringLiteral("INSCRICAO_RG"), QStringLiteral("Informe a I.E./R.G."));
                if (ie->AsString() != u"ISENTO" && (tipo == u"J" || produtor) &&
                    !TPF_Validacao::InscricaoValida(TPF_String::GetNumber(ie->AsString()), uf->AsString().trimmed()))
                    Recusa("INSCRICAO_RG", QStringLiteral("Inscrição estadual inválida!"));
            }
        }
    }
    if (Campo(QStringLiteral("STATUS"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Informe o Status do Cadastro!"));
    const QString rntrc = Texto("RNTRC");
    if (!rntrc.trimmed().isEmpty() && TPF_String::GetNumber(rntrc).size() < 8)
        throw TExceptionValidacao(QStringLiteral("RNTRC inválido!"));
    const QString email = Texto("E_MAIL");
    if (!email.trimmed().isEmpty() && !T_EMail::ValidarEmail(email))
        Recusa("E_MAIL", QStringLiteral("O E-Mail digitado no campo  E-Mail é inválido!"));
    const QString alternativo = Texto("E_MAIL_ALTERNATIVO");
    if (!alternativo.isEmpty()) {
        const QString erro = QStringLiteral("O E-Mail digitado no campo  E-Mail Alternativo é inválido!");
        if (alternativo.contains(u',')) {
            for (QString item : alternativo.split(u',')) {
                item.remove(u',').remove(u' ');
                if (!item.trimmed().isEmpty() && !T_EMail::ValidarEmail(item))
                    Recusa("E_MAIL_ALTERNATIVO", erro);
            }
        } else if (!T_EMail::ValidarEmail(alternativo)) {
            Recusa("E_MAIL_ALTERNATIVO", erro);
        }
    }
}

// ---------------------------------------------------------------- after the save

void TCad_Cadastro::DtSetAfterSendReg(TAbsDtSet &Sender, TRegStatus pRegstatus)
{
    Q_UNUSED(Sender);
    if (pRegstatus == TRegStatus::RegSt_Editing)
        InativaUsuarioDoFuncionario();
}

void TCad_Cadastro::InativaUsuarioDoFuncionario()
{
    const QVariant party = Campo(QStringLiteral("ID"))->Value();
    TAbsDataBase *db = DataBase();
    const QVariant usuario = db->GetLookup(party, QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("SYS_USUARIO"),
                                           QStringLiteral("ID"), QString(), Transaction(), true);
    const QVariant status = db->GetLookup(party, QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("SYS_USUARIO"),
                                          QStringLiteral("STATUS"), QString(), Transaction(), true);
    if (usuario.isNull() || status.isNull())
        return;
    if (status.toInt() == 1 || Campo(QStringLiteral("STATUS"))->AsInteger() != int(TCadastroStatus::CadSt_Inativo))
        return;
    // Written in the party's own transaction: a failed save keeps the user as it was.
    std::unique_ptr<TCad_Usuario> cadUsuario(TBase::Criar<TCad_Usuario>(Transaction()));
    cadUsuario->LoadFromDB({usuario});
    cadUsuario->Editar();
    cadUsuario->Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
    cadUsuario->Gravar();
    cadUsuario->SendToDB();
    db->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
}

// ---------------------------------------------------------------- picture

void TCad_Cadastro::CarregaImagem(const QString &pPath)
{
    QImageReader leitor(pPath, QFileInfo(pPath).suffix().toUpper() == u"PNG" ? "png" : "jpeg");
    leitor.setAutoTransform(true);
    const QSize tamanho = leitor.size();
    int largura = tamanho.width();
    if (!tamanho.isValid()) {
        const QImage imagem = leitor.read();
        largura = imagem.width();
    } else if (leitor.transformation() & QImageIOHandler::TransformationRotate90) {
        largura = tamanho.height();
    }
    if (largura < 600)
        throw TExceptionValidacao(QStringLiteral("São permitidas apenas imagens com largura a partir de 600!"));
    const QString destino = TPF_Imagem::ImageenConvert(pPath, 600, true);
    try {
        CarregaImagem(destino, QStringLiteral("FOTO"));
    } catch (...) {
        QFile::remove(destino);
        throw;
    }
    QFile::remove(destino);
}

void TCad_Cadastro::CarregaImagem(const QString &pPath, const QString &pField)
{
    TPF_Imagem::ImageSaveToDB(pPath, Campo(pField));
}
