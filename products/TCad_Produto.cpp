#include "products/TCad_Produto.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Validacao.h"
#include "platform/dataset/TField.h"
#include "products/TCad_ProdutoCodigoBarra.h"
#include "products/T_ProdutoTipos.h"
#include "ui/TPF_Mensagem.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace ProdutoTipos;

namespace {

const QString MascaraVaziaCNPJ = QStringLiteral(".   .   /    -");
const QString MascaraVaziaCPF = QStringLiteral(".   .   -");
const QString MsgSelecioneIpi = QStringLiteral("Selecione um IPI de classificação Fiscal!");
const QString MsgReferenciaCadastrada = QStringLiteral("Referencia já cadastrada!");

QString Condicao(const char *pTexto, int pValor)
{
    return QString::fromLatin1(pTexto) + QString::number(pValor) + QStringLiteral(")");
}

bool Vazio(const TField *f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty();
}

bool Escolhido(const QVariant &v)
{
    return !v.isNull() && v.isValid() && v.toString() != u"0" && !v.toString().isEmpty();
}

const QStringList &CamposComLegenda()
{
    static const QStringList l{QStringLiteral("TIPO"),
                               QStringLiteral("TIPO_REFEICAO"),
                               QStringLiteral("STATUS"),
                               QStringLiteral("STATUS_MOBILE"),
                               QStringLiteral("SITEMERCADO_STATUS"),
                               QStringLiteral("VALIDADE_TIPO"),
                               QStringLiteral("PRODUCAO_STATUS"),
                               QStringLiteral("IND_ESCALA_TIPO"),
                               QStringLiteral("FATOR_CONVERSAO_TIPO"),
                               QStringLiteral("SITE_UTILIZA"),
                               QStringLiteral("CONTROLA_LOTE_SERIE")};
    return l;
}

bool CampoSimNao(const QString &pCampo)
{
    return pCampo == u"SITE_UTILIZA" || pCampo == u"CONTROLA_LOTE_SERIE";
}

} // namespace

TEscolhasFiscaisProduto &TEscolhasFiscaisProduto::Padrao()
{
    static TEscolhasFiscaisProduto padrao;
    return padrao;
}

// ---------------------------------------------------------------- definition

void TCad_Produto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FValidar = true;
    FAdicionarInfo = true;
    auto &def = DefTabela();
    def.TableName = QStringLiteral("PRODUTO");
    SetChavePrimaria({QStringLiteral("ID")});
    def.Generator = QStringLiteral("GEN_PRODUTO");
    def.GeneratorField = QStringLiteral("ID");

    const bool departamento = GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->DepartamentoUtiliza;
    const QString dp = departamento ? QStringLiteral("|| coalesce(' -> ' || DP.DESCRICAO, '') ") : QString();
    def.SQL_Select =
        QStringLiteral("select\r  Pr.*,\r  un.ID, un.Sigla LKP_Unidade,\r  un2.ID, un2.Sigla LKP_Unidade_2,\r"
                       "  sg.ID, (sg.ID||' - '||sg.DESCRICAO)LKP_SUBGRUPO,\r"
                       "  gr.ID, (gr.ID||' - '||gr.DESCRICAO) LKP_GRUPO,\r"
                       "  (coalesce(SG.DESCRICAO, '') || coalesce(' -> ' || GR.DESCRICAO, '')")
        + dp
        + QStringLiteral(
            ") LKP_DEPTO_GRUPO_SUBGRUPO,\r"
            "  co.ID, (co.CODIGO || ' - ' ||co.DESCRICAO) LKP_PRODUTO_COR,\r"
            "  tm.ID, tm.TAMANHO        LKP_PRODUTO_TAMANHO,\r"
            "  SG.FK_PRODUTO_GRUPO      CODGRUPO,\r"
            "  ClsFsc.CODIGO            LKP_CF_COD,\r"
            "  ClsFsc.CLASSIFICACAO     LKP_CF,\r"
            "  Mar.ID, Mar.DESCRICAO    LKP_PRODUTO_MARCA,\r"
            "  Esp.DESCRICAO            LKP_PRODUTO_ESPECIFICACAO,\r"
            "  CSim.DESCRICAO           LKP_CLASSIFICACAO_SEM_SIMILAR,\r"
            "  CFI.DESCRICAO            LKP_CLASS_IPI_DESC,\r"
            "  Cest.CODIGO              LKP_CEST_COD,\r"
            "  Cest.DESCRICAO           LKP_CEST,\r"
            "  Usr.NOME                 LKP_USUARIO,\r"
            "  (case when (CadCtaIt.Codigo < 10)\r"
            "   then (CadCta.ID )||'.'|| '0'||(CadCtaIt.Codigo)\r"
            "   else (CadCta.ID ||'.'||CadCtaIt.Codigo)\r"
            "   end)                    LKP_CAD_CONTAS_ITEM_CODIGO ,\r"
            " CadCtaIt.NOME             LKP_CAD_CONTAS_ITEM_NOME,\r"
            " Vas.ID                    FK_VASILHAME,\r"
            " Vas.DESCRICAO             LKP_VASILHAME\r"
            "from PRODUTO Pr\r"
            "left join PRODUTO_UNIDADE UN on  (UN.ID = pr.FK_PRODUTO_UNIDADE)\r"
            "left join PRODUTO_UNIDADE UN2 on (UN2.ID = pr.FK_PRODUTO_UNIDADE_2)\r"
            "left join PRODUTO_SUBGRUPO SG on (SG.ID = pr.FK_PRODUTO_SUBGRUPO)\r"
            "left join PRODUTO_GRUPO GR on    (GR.ID = SG.FK_PRODUTO_GRUPO)\r"
            "left join PRODUTO_DEPARTAMENTO DP on (DP.ID = GR.FK_PRODUTO_DEPARTAMENTO)\r"
            "left join PRODUTO_COR CO on      (CO.ID = pr.FK_PRODUTO_COR)\r"
            "left join PRODUTO_TAMANHO TM on  (TM.ID = pr.FK_PRODUTO_TAMANHO)\r"
            "left join CLASSIFICACAO_FISCAL ClsFsc on (ClsFsc.ID  = PR.FK_CLASSIFICACAO_FISCAL)\r"
            "left join PRODUTO_MARCA Mar       on     (Mar.ID = PR.FK_PRODUTO_MARCA)\r"
            "left join PRODUTO_ESPECIFICACAO Esp on (Esp.ID = pr.FK_PRODUTO_ESPECIFICACAO)\r"
            "left join CLASSIFICACAO_SEM_SIMILAR CSim on (CSim.ID = pr.FK_CLASSIFICACAO_SEM_SIMILAR)\r"
            "left join CLASSIFICACAO_FISCAL_IPI CFI on (CFI.ID = pr.FK_CLASSIFICACAO_IPI)\r"
            "left join CAD_CONTAS_ITEM CadCtaIt on (CadCtaIt.ID = Pr.fk_centro_custo)\r"
            "left join CAD_CONTAS CadCta on (CadCta.id = CadCtaIt.fk_cad_contas)\r"
            "left join CEST       Cest   on (Cest.ID = Pr.FK_CEST)\r"
            "left join SYS_USUARIO Usr   on (pr.FK_USUARIO_DIGITACAO = Usr.ID)\r"
            "left join PRODUTO_LISTA Vas on (Vas.ID = (select first 1 PL.ID from PRODUTO_LISTA PL\r"
            "                                          inner join PRODUTO_LISTA_ITEM PLI ON PLI.FK_PRODUTO_LISTA = "
            "PL.ID\r"
            "                                          Where (PL.TIPO = ")
        + QString::number(PrLstImp_Vasilhame)
        + QStringLiteral(")\r                                          And (PLI.FK_PRODUTO = PR.ID)))\r"
                         "where Pr.ID = :ID");

    const auto S = TFieldType::ftString;
    const auto I = TFieldType::ftInteger;
    const QString nenhuma;
    const QString e1 = QStringLiteral("(ID||' - '||DESCRICAO)");
    const QString e4 = QStringLiteral("(CODIGO || ' - ' ||DESCRICAO)");
    const QString c1 = Condicao(" (status = ", 0);
    const QString c2 = Condicao("CHAR_LENGTH(CLASSIFICACAO)=8 and (status = ", 0);
    const QString c3 = Condicao("(ci.STATUS <> ", 1);
    const QString e2 = QStringLiteral(
        "PRODUTO_SUBGRUPO PSG\rLEFT JOIN PRODUTO_GRUPO        PG ON PSG.FK_PRODUTO_GRUPO = PG.ID\r"
        "LEFT JOIN PRODUTO_DEPARTAMENTO PD ON PG.FK_PRODUTO_DEPARTAMENTO = PD.ID");
    const QString e3 = QStringLiteral("(coalesce(PSG.DESCRICAO, '') || coalesce(' -> ' || PG.DESCRICAO, '')")
        + (departamento ? QStringLiteral(" || coalesce(' -> ' || PD.DESCRICAO, '')") : QString())
        + QStringLiteral(")");
    const QString e5 = QStringLiteral("CAD_CONTAS_ITEM ci inner join CAD_CONTAS c on (c.ID = ci.FK_CAD_CONTAS)");
    const QString e6 = QStringLiteral("(case when (Ci.Codigo <10)\rthen (C.ID )||'.'|| '0'||(CI.Codigo)\r"
                                      "else (C.ID ||'.'||CI.Codigo)\rend)");
    auto lk = [this](const QString &tabela, const QString &chave, const QString &resultado, const char *local,
                     const char *campo, TFieldType tipo, int tamanho, bool requerido, const QString &condicao,
                     TTipoLookup tipoLk = TTipoLookup::TpLk_Generico) {
        AddCampoLookup(tabela, chave, resultado, QString::fromLatin1(local), QString::fromLatin1(campo), tipo,
                       tamanho, condicao, requerido, tipoLk);
    };
    const QString id = QStringLiteral("ID");
    const QString un = QStringLiteral("PRODUTO_UNIDADE"), sigla = QStringLiteral("SIGLA");
    lk(un, id, sigla, "FK_PRODUTO_UNIDADE", "LKP_UNIDADE", S, 6, true, nenhuma);
    lk(un, sigla, id, "LKP_UNIDADE", "FK_PRODUTO_UNIDADE", I, 0, true, nenhuma);
    lk(un, id, sigla, "FK_PRODUTO_UNIDADE_2", "LKP_UNIDADE_2", S, 6, true, nenhuma);
    lk(un, sigla, id, "LKP_UNIDADE_2", "FK_PRODUTO_UNIDADE_2", I, 0, true, nenhuma);
    const QString sg = QStringLiteral("PRODUTO_SUBGRUPO"), gr = QStringLiteral("PRODUTO_GRUPO");
    lk(sg, id, e1, "FK_PRODUTO_SUBGRUPO", "LKP_SUBGRUPO", S, 80, true, nenhuma);
    lk(sg, e1, id, "LKP_SUBGRUPO", "FK_PRODUTO_SUBGRUPO", I, 0, true, nenhuma);
    lk(sg, id, QStringLiteral("FK_PRODUTO_GRUPO"), "FK_PRODUTO_SUBGRUPO", "CODGRUPO", S, 80, true, nenhuma);
    lk(gr, id, e1, "CODGRUPO", "LKP_GRUPO", S, 80, true, nenhuma);
    lk(gr, e1, id, "LKP_GRUPO", "CODGRUPO", I, 0, true, nenhuma);
    lk(e2, QStringLiteral("PSG.ID"), e3, "FK_PRODUTO_SUBGRUPO", "LKP_DEPTO_GRUPO_SUBGRUPO", S, 100, true, nenhuma);
    const QString cf = QStringLiteral("CLASSIFICACAO_FISCAL");
    lk(cf, id, QStringLiteral("CODIGO"), "FK_CLASSIFICACAO_FISCAL", "LKP_CF_COD", S, 1, false, c1);
    lk(cf, id, QStringLiteral("CLASSIFICACAO"), "FK_CLASSIFICACAO_FISCAL", "LKP_CF", S, 8, true, c2);
    lk(cf, QStringLiteral("CLASSIFICACAO"), id, "LKP_CF", "FK_CLASSIFICACAO_FISCAL", S, 8, true, c2);
    const QString cest = QStringLiteral("CEST");
    lk(cest, id, QStringLiteral("CODIGO"), "FK_CEST", "LKP_CEST_COD", S, 9, true, nenhuma);
    lk(cest, QStringLiteral("CODIGO"), id, "LKP_CEST_COD", "FK_CEST", I, 0, true, nenhuma);
    lk(cest, id, QStringLiteral("cast(substring(DESCRICAO from 1 for 200) as varchar(200))"), "FK_CEST", "LKP_CEST",
       S, 200, true, nenhuma);
    lk(QStringLiteral("CLASSIFICACAO_SEM_SIMILAR"), id, QStringLiteral("DESCRICAO "), "FK_CLASSIFICACAO_SEM_SIMILAR",
       "LKP_CLASSIFICACAO_SEM_SIMILAR", TFieldType::ftMemo, 0, true, nenhuma);
    const QString desc = QStringLiteral("DESCRICAO");
    lk(QStringLiteral("PRODUTO_MARCA"), id, desc, "FK_PRODUTO_MARCA", "LKP_PRODUTO_MARCA", S, 50, true, nenhuma);
    lk(QStringLiteral("PRODUTO_MARCA"), desc, id, "LKP_PRODUTO_MARCA", "FK_PRODUTO_MARCA", I, 0, true, nenhuma);
    lk(QStringLiteral("PRODUTO_COR"), id, e4, "FK_PRODUTO_COR", "LKP_PRODUTO_COR", S, 90, true, nenhuma);
    lk(QStringLiteral("PRODUTO_COR"), e4, id, "LKP_PRODUTO_COR", "FK_PRODUTO_COR", I, 0, true, nenhuma);
    const QString tam = QStringLiteral("TAMANHO");
    lk(QStringLiteral("PRODUTO_TAMANHO"), id, tam, "FK_PRODUTO_TAMANHO", "LKP_PRODUTO_TAMANHO", S, 50, true,
       nenhuma);
    lk(QStringLiteral("PRODUTO_TAMANHO"), tam, id, "LKP_PRODUTO_TAMANHO", "FK_PRODUTO_TAMANHO", I, 0, true,
       nenhuma);
    const QString esp = QStringLiteral("PRODUTO_ESPECIFICACAO");
    lk(esp, id, desc, "FK_PRODUTO_ESPECIFICACAO", "LKP_PRODUTO_ESPECIFICACAO", S, 50, true, nenhuma);
    lk(esp, desc, id, "LKP_PRODUTO_ESPECIFICACAO", "FK_PRODUTO_ESPECIFICACAO", I, 0, true, nenhuma);
    lk(QStringLiteral("CLASSIFICACAO_FISCAL_IPI"), id, desc, "FK_CLASSIFICACAO_IPI", "LKP_CLASS_IPI_DESC", S, 50,
       true, nenhuma);
    lk(QStringLiteral("SYS_USUARIO"), id, QStringLiteral("NOME"), "FK_USUARIO_DIGITACAO", "LKP_USUARIO", S, 80, true,
       nenhuma);
    const QString ciId = QStringLiteral("ci.ID");
    lk(e5, ciId, e6, "FK_CENTRO_CUSTO", "LKP_CAD_CONTAS_ITEM_CODIGO", S, 30, true, c3, TTipoLookup::TpLk_CentroCusto);
    lk(e5, e6, ciId, "LKP_CAD_CONTAS_ITEM_CODIGO", "FK_CENTRO_CUSTO", S, 30, true, c3, TTipoLookup::TpLk_CentroCusto);
    lk(QStringLiteral("CAD_CONTAS_ITEM ci"), ciId, QStringLiteral("ci.NOME"), "FK_CENTRO_CUSTO",
       "LKP_CAD_CONTAS_ITEM_NOME", S, 30, true, c3, TTipoLookup::TpLk_CentroCusto);
}

void TCad_Produto::CriaCamposExtras(TAbsDtSet &pDtSet)
{
    TBaseSistema::CriaCamposExtras(pDtSet);
    // The container is read by the select but written by SetVasilhame, not
    // by the row's own insert or update.
    if (!pDtSet.FieldDefs().Find(QStringLiteral("FK_VASILHAME")))
        pDtSet.FieldDefs().Add(QStringLiteral("FK_VASILHAME"), TFieldType::ftInteger, 0);
    if (!pDtSet.FieldDefs().Find(QStringLiteral("LKP_VASILHAME")))
        pDtSet.FieldDefs().Add(QStringLiteral("LKP_VASILHAME"), TFieldType::ftString, 80);
}

void TCad_Produto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *ds = DtSet();
    ds->OnNewRecord = [this](TDataSet &d) { DtSetNewRecord(d); };
    ds->BeforePost = [this](TDataSet &d) { DtSetBeforePost(d); };
    ds->OnAfterSendReg = [this](TAbsDtSet &d, TRegStatus st) { DtSetAfterSendReg(d, st); };
    OnChangeNCM = nullptr;
    OnChangeCest = nullptr;
    for (const char *campo : {"FK_CLASSIFICACAO_FISCAL", "FK_CLASSIFICACAO_IPI", "LKP_CEST", "FATOR_CONVERSAO",
                              "FK_VASILHAME", "IND_ESCALA_CNPJ", "TIPO", "ID", "CUSTO"}) {
        TField *f = F(campo);
        // The NCM and IPI rules refresh their lookups themselves, after
        // clearing what depends on them.
        const bool refrescaProprio = qstrcmp(campo, "FK_CLASSIFICACAO_FISCAL") == 0
            || qstrcmp(campo, "FK_CLASSIFICACAO_IPI") == 0;
        auto anterior = refrescaProprio ? TField::TFieldNotifyEvent() : f->OnChange;
        f->OnChange = [this, anterior](TField &s) {
            if (anterior)
                anterior(s);
            FieldOnChange(s);
        };
    }
    F("IND_ESCALA_CNPJ")->SetEditMask(QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    F("TEMPO_PREPARO")->SetEditMask(QStringLiteral("99:99"));
    for (const QString &campo : CamposComLegenda()) {
        TField *f = Campo(campo);
        f->OnGetText = [this](TField &s, QString &t, bool d) { DtSetOnGetText(s, t, d); };
        f->OnSetText = [this](TField &s, const QString &t) { DtSetOnSetText(s, t); };
    }
}

// ---------------------------------------------------------------- helpers

bool TCad_Produto::RegrasAtivas() const
{
    return DtSet()->Status() == TDtSetStatus::DtSetSt_Browsing;
}

TField *TCad_Produto::F(const char *pCampo)
{
    return Campo(QString::fromLatin1(pCampo));
}

void TCad_Produto::Recusa(const char *pCampo, const QString &pMensagem)
{
    if (pCampo)
        F(pCampo)->FocusControl();
    throw TExceptionValidacao(pMensagem);
}

QVariant TCad_Produto::Lookup(const QVariant &pChave, const char *pChaveCampo, const char *pTabela,
                              const char *pCampo, const QString &pCondicao)
{
    return DataBase()->GetLookup(pChave, QString::fromLatin1(pChaveCampo), QString::fromLatin1(pTabela),
                                 QString::fromLatin1(pCampo), pCondicao, nullptr, true);
}

// ---------------------------------------------------------------- new row

void TCad_Produto::DtSetNewRecord(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    auto poe = [this](const char *campo, const QVariant &v) { F(campo)->SetValue(v); };
    poe("FK_PRODUTO_SUBGRUPO", QVariant());
    poe("PESO_BRUTO", 0);
    poe("PESO_LIQUIDO", 0);
    poe("STATUS", 0);
    poe("VALOR_MINIMO_VENDA", 0);
    poe("QTDE_MINIMA_VENDA", 0);
    poe("QTDE_MAXIMA_VENDA", 0);
    poe("ESTOQUE_MAXIMO", 0);
    poe("FATOR_CONVERSAO", 1);
    poe("CUSTO", 0);
    poe("DATA_CADASTRO", QDateTime::currentDateTime());
    poe("FK_PRODUTO_MARCA", QVariant());
    poe("SUBSTITUICAO_TRIB_RETIDO", QStringLiteral("N"));
    poe("FK_PRODUTO_UNIDADE", QVariant());
    poe("FK_PRODUTO_UNIDADE_2", QVariant());
    poe("UTILIZA_BALANCA_PESO", QStringLiteral("N"));
    poe("SITE_UTILIZA", QStringLiteral("N"));
    poe("CONTROLA_LOTE_SERIE", QStringLiteral("S"));
    poe("VALIDADE_TIPO", ValidadeIndeterminada);
    poe("VALIDADE_DIAS", 0);
    poe("TIPO_REFEICAO", 0);
    poe("PRODUCAO_STATUS", 0);
    poe("IMPRIME_COZINHA", QStringLiteral("S"));
    int usuario = 0, empresa = 0;
    if (TDadosGerais::Exists()) {
        usuario = TDadosGerais::Instance()->UsuarioAtual()->ID;
        empresa = TDadosGerais::Instance()->EmpresaID();
    }
    poe("FK_USUARIO_DIGITACAO", usuario > 0 ? QVariant(usuario) : QVariant());
    poe("DATA_HORA_DIGITACAO", DataBase()->GetDateTime());
    poe("REVISAO", QStringLiteral("N"));
    poe("SITEMERCADO_STATUS", 2);
    // The company's fiscal profile: its own registry row carries the flag.
    const QVariant industrial = Lookup(empresa, "ID", "CADASTRO", "CHK_INDUSTRIAL");
    poe("TIPO", int(industrial.toString() == u"S" ? PrTp_Acabado : PrTp_Revenda));
}

// ---------------------------------------------------------------- captions

void TCad_Produto::DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText)
{
    Q_UNUSED(DisplayText);
    if (Sender.IsNull())
        return;
    const QString nome = Sender.FieldName().toUpper();
    if (CampoSimNao(nome)) {
        const QString c = Sender.AsString();
        Text = c == u"S" ? QStringLiteral("Sim") : c == u"N" ? QStringLiteral("Não") : QString();
        return;
    }
    if (const QStringList *l = LegendasDoCampo(nome)) {
        const int pos = Sender.AsInteger();
        // A code outside the list has no caption to show.
        Text = pos >= 0 && pos < l->size() ? l->at(pos) : QString();
    }
}

void TCad_Produto::DtSetOnSetText(TField &Sender, const QString &Text)
{
    if (Sender.IsNull() && Text.isEmpty())
        return;
    const QString nome = Sender.FieldName().toUpper();
    if (CampoSimNao(nome)) {
        if (Text == u"Sim")
            Sender.SetAsString(QStringLiteral("S"));
        else if (Text == u"Não")
            Sender.SetAsString(QStringLiteral("N"));
        return;
    }
    if (const QStringList *l = LegendasDoCampo(nome)) {
        // A text that is none of the captions would give -1, which no
        // column knows: the field keeps its value.
        const int pos = l->indexOf(Text);
        if (pos >= 0)
            Sender.SetAsInteger(pos);
    }
}

// ---------------------------------------------------------------- field changes

void TCad_Produto::FieldOnChange(TField &Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    const QString nome = Sender.FieldName().toUpper();
    if (nome == u"ID") {
        if (!Sender.IsNull() && Sender.AsInteger() != 0) {
            const QString ref = ReferenciaAutomatica ? ReferenciaAutomatica(*this) : QString();
            if (!ref.isEmpty())
                F("REFERENCIA")->SetAsString(ref);
            else if (Vazio(F("REFERENCIA")))
                F("REFERENCIA")->Clear();
        }
        return;
    }
    if (!RegrasAtivas())
        return;
    if (nome == u"FK_CLASSIFICACAO_FISCAL") {
        TrocaNCM(Sender);
    } else if (nome == u"LKP_CEST") {
        VerificaCestDaNCM();
    } else if (nome == u"FK_CLASSIFICACAO_IPI") {
        DtSet()->FieldOnChangeDefault(Sender);
    } else if (nome == u"TIPO") {
        const int tipo = Sender.AsInteger();
        if (DtSet()->State() == TDataSetState::dsInsert && !Sender.IsNull()
            && (tipo == PrTp_Servico || tipo == PrTp_Consumo))
        {
            F("ID")->SetAsInteger(DataBase()->GetAutoIncrement(QStringLiteral("GEN_PRODUTO")));
            // A service or consumable gets its code at once and an internal
            // barcode equal to it.
            for (TCad_ProdutoCodigoBarra *barras : FilhosDoTipo<TCad_ProdutoCodigoBarra>()) {
                barras->Incluir();
                barras->Campo(QStringLiteral("CODIGO_BARRA"))->SetAsString(F("ID")->AsString());
            }
        }
    } else if (nome == u"FATOR_CONVERSAO") {
        if (Sender.IsNull() || Sender.AsFloat() == 0)
            Sender.SetAsFloat(1);
    } else if (nome == u"IND_ESCALA_CNPJ") {
        const QString cnpj = Sender.AsString();
        if (!Vazio(&Sender) && cnpj.trimmed() != MascaraVaziaCNPJ && !TPF_Validacao::CNPJ_CPF_Valido(cnpj))
            Recusa("IND_ESCALA_CNPJ", QStringLiteral("CNPJ Inválido"));
    } else if (nome == u"FK_VASILHAME") {
        TrocaVasilhame();
    }
}

void TCad_Produto::TrocaNCM(TField &Sender)
{
    F("FK_CLASSIFICACAO_IPI")->Clear();
    F("FK_CLASSIFICACAO_SEM_SIMILAR")->Clear();
    F("FK_CEST")->Clear();
    DtSet()->FieldOnChangeDefault(Sender);
    const int tipo = F("TIPO")->AsInteger();
    if (tipo != PrTp_RevendaGrade && tipo != PrTp_AcabadoGrade && FAdicionarInfo) {
        SetClassificacaoIPI();
        SetClassificacaoSemSimilar();
        SetClassificacaoCest();
    }
    if (OnChangeNCM)
        OnChangeNCM(*this);
    TField *ncm = F("FK_CLASSIFICACAO_FISCAL");
    if (OnChangeClassFiscal && !ncm->IsNull() && ncm->AsInteger() > 0) {
        OnChangeClassFiscal(*this, ncm->Value());
        if (FExitChange)
            return;
    }
}

void TCad_Produto::VerificaCestDaNCM()
{
    TField *cest = F("LKP_CEST");
    if (!cest->IsNull()) {
        const QVariant achou = Lookup(F("FK_CLASSIFICACAO_FISCAL")->Value(), "FK_CLASSIFICACAO",
                                      "CLASSIFICACAO_FISCAL_CEST", "ID",
                                      QStringLiteral("FK_CEST = ") + QString::number(F("FK_CEST")->AsInteger()));
        if (achou.isNull()) {
            F("FK_CEST")->Clear();
            F("LKP_CEST_COD")->FocusControl();
            TPF_Mensagem::Aviso(QStringLiteral("Esse CEST não pertence à classificação fiscal selecionada!"));
        }
    }
    if (OnChangeCest)
        OnChangeCest(*this);
}

void TCad_Produto::TrocaVasilhame()
{
    TField *vas = F("FK_VASILHAME");
    const QVariant descricao =
        vas->IsNull() ? QVariant()
                      : Lookup(vas->Value(), "ID", "PRODUTO_LISTA PL", "DESCRICAO",
                               QStringLiteral("TIPO = ") + QString::number(PrLstImp_Vasilhame));
    if (vas->IsNull() || descricao.isNull()) {
        // Clearing the key comes back here; the guard ends that round.
        if (FLimpandoVasilhame)
            return;
        FLimpandoVasilhame = true;
        vas->Clear();
        F("LKP_VASILHAME")->Clear();
        FLimpandoVasilhame = false;
        return;
    }
    F("LKP_VASILHAME")->SetValue(descricao);
}

// ---------------------------------------------------------------- NCM pickers

void TCad_Produto::SetClassificacaoIPI()
{
    const QVariant ncm = F("FK_CLASSIFICACAO_FISCAL")->Value();
    const int quantos =
        Lookup(ncm, "FK_CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL_IPI", "COUNT(*)").toInt();
    if (quantos > 1) {
        if (!Escolhas.ClassificacaoFiscalIpi)
            return;
        QVariant escolha = Escolhas.ClassificacaoFiscalIpi(ncm.toInt());
        while (!Escolhido(escolha)) {
            TPF_Mensagem::Aviso(MsgSelecioneIpi);
            escolha = Escolhas.ClassificacaoFiscalIpi(ncm.toInt());
        }
        F("FK_CLASSIFICACAO_IPI")->SetValue(escolha);
    } else if (quantos == 1) {
        const QVariant unico = Lookup(ncm, "FK_CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL_IPI", " first 1 ID");
        if (!Escolhido(unico))
            TPF_Mensagem::Aviso(MsgSelecioneIpi);
        else
            F("FK_CLASSIFICACAO_IPI")->SetValue(unico);
    }
}

void TCad_Produto::SetClassificacaoSemSimilar()
{
    const QVariant ncm = F("FK_CLASSIFICACAO_FISCAL")->Value();
    const QVariant existe =
        Lookup(ncm, "FK_CLASSIFICACAO", "CLASSIFICACAO_SEM_SIMILAR", "ID", QStringLiteral("STATUS =0"));
    TField *campo = F("FK_CLASSIFICACAO_SEM_SIMILAR");
    if (existe.isNull() || !Escolhas.ClassificacaoSemSimilar) {
        campo->Clear();
        return;
    }
    const QVariant escolha = Escolhas.ClassificacaoSemSimilar(ncm.toInt());
    campo->SetValue(Escolhido(escolha) ? escolha : QVariant());
}

void TCad_Produto::SetClassificacaoCest()
{
    const QVariant ncm = F("FK_CLASSIFICACAO_FISCAL")->Value();
    const int quantos = F("TIPO")->AsInteger() == PrTp_Servico
        ? 0
        : Lookup(ncm, "FK_CLASSIFICACAO", "CLASSIFICACAO_FISCAL_CEST", "Count(ID)").toInt();
    TField *codigo = F("LKP_CEST_COD");
    if (quantos < 1 || !Escolhas.Cest) {
        codigo->Clear();
        return;
    }
    const QString titulo = F("ID")->AsString() + QStringLiteral(" - ") + F("DESCRICAO")->AsString();
    const QVariant escolha = Escolhas.Cest(ncm.toInt(), titulo);
    codigo->SetValue(Escolhido(escolha) ? escolha : QVariant());
}

// ---------------------------------------------------------------- container and delivery platform

void TCad_Produto::SetVasilhame()
{
    TAbsDataBase *db = DataBase();
    const QVariant produto = F("ID")->Value();
    const QVariant item = Lookup(produto, "FK_PRODUTO", "PRODUTO_LISTA_ITEM PLI", "ID",
                                 QStringLiteral("(EXISTS(SELECT PL.ID FROM PRODUTO_LISTA PL WHERE "
                                                "PLI.FK_PRODUTO_LISTA = PL.ID AND PL.TIPO = ")
                                     + QString::number(PrLstImp_Vasilhame) + QStringLiteral("))"));
    if (F("CHK_VASILHAME")->AsString() == u"S") {
        if (item.isNull()) {
            db->ExecuteSQL(Transaction(),
                           QStringLiteral("INSERT INTO PRODUTO_LISTA_ITEM\r(ID, FK_PRODUTO_LISTA, FK_PRODUTO)\r"
                                          "VALUES (:ID, :FK_PRODUTO_LISTA, :FK_PRODUTO)"),
                           {db->GetAutoIncrement(QStringLiteral("GEN_PRODUTO_LISTA_ITEM"), Transaction()),
                            F("FK_VASILHAME")->Value(), produto});
        } else {
            db->ExecuteSQL(Transaction(),
                           QStringLiteral("UPDATE PRODUTO_LISTA_ITEM SET FK_PRODUTO_LISTA = :FK_PRODUTO_LISTA "
                                          "where ID = :ID"),
                           {F("FK_VASILHAME")->Value(), item});
        }
    } else if (!item.isNull()) {
        db->ExecuteSQL(Transaction(), QStringLiteral("DELETE FROM PRODUTO_LISTA_ITEM WHERE ID = :ID"), {item});
    }
}

void TCad_Produto::DesvincularIfood(int pProduto)
{
    DataBase()->ExecuteSQL(Transaction(), QStringLiteral("DELETE FROM IFOOD_PRODUTO_IMPORTADO WHERE FK_PRODUTO = :ID"),
                           {pProduto});
}

QString TCad_Produto::VerificarStatusIfood()
{
    const QVariant v = Lookup(F("ID")->Value(), "FK_PRODUTO", "IFOOD_PRODUTO_IMPORTADO", "ID");
    return v.isNull() ? QStringLiteral("Não") : QStringLiteral("Sim");
}

bool TCad_Produto::VerificaStrings(const QString &pParametro)
{
    const QVariant usa = DataBase()->GetLookup(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PARAMETROS"),
                                               QStringLiteral("UTILIZA_REFERENCIA"), QString(), nullptr, true);
    auto jaCadastrada = [&] {
        return !Lookup(pParametro.toUpper(), "REFERENCIA", "PRODUTO", "ID").isNull();
    };
    if (usa.toString() == u"N") {
        if (jaCadastrada())
            throw TExceptionValidacao(QStringLiteral("Referencia já Cadastrada!"));
        return true;
    }
    static const QRegularExpression sigla(QStringLiteral("^[A-Za-z]{0,3}$"));
    if (!sigla.match(pParametro).hasMatch())
        throw TExceptionValidacao(QStringLiteral("A Sigla deve conter 3 ou menos letras. Exemplo: ABC"));
    if (!pParametro.trimmed().isEmpty() && jaCadastrada())
        throw TExceptionValidacao(QStringLiteral("Referencia já Cadastrada!"));
    return true;
}

// ---------------------------------------------------------------- before post

void TCad_Produto::DefineCustoOrigem(int pOrigem)
{
    DataBase()->ExecuteSQL(
        nullptr, QStringLiteral("Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION','ORIGEM_CUSTO',:ORIGCUSTO)"),
        {pOrigem});
}

void TCad_Produto::SendToDB()
{
    // The origin labels only this product's writes: a later cost change on
    // the same attachment must not be logged as coming from the register.
    try {
        TBaseSistema::SendToDB();
    } catch (...) {
        DefineCustoOrigem(0);
        throw;
    }
    DefineCustoOrigem(0);
}

void TCad_Produto::AtribuiCodigoPeso()
{
    TField *codigo = F("CODIGO_PESO");
    const QString balanca = F("UTILIZA_BALANCA_PESO")->AsString();
    if (balanca == u"N") {
        codigo->Clear();
        return;
    }
    // A new row's integer columns may start at 0, which is no scale code.
    if (balanca != u"S" || (!codigo->IsNull() && codigo->AsInteger() != 0))
        return;
    TAbsDataBase *db = DataBase();
    Transaction()->StartTransaction();
    try {
        const QVariant menor = db->GetLookup(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PRODUTO"),
                                             QStringLiteral("Min(CODIGO_PESO)"), QString(), Transaction(), false);
        if (menor.isNull()) {
            codigo->SetAsInteger(99999);
        } else if (menor.toInt() != 1) {
            codigo->SetAsInteger(menor.toInt() - 1);
        } else {
            int n = 2;
            for (;; ++n) {
                const QVariant usado = db->GetLookup(n, QStringLiteral("CODIGO_PESO"), QStringLiteral("PRODUTO"),
                                                     QStringLiteral("CODIGO_PESO"), QString(), Transaction(), false);
                if (usado.isNull() || usado.toInt() == 0)
                    break;
            }
            codigo->SetAsInteger(n);
        }
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

void TCad_Produto::DtSetBeforePost(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    if (F("STATUS")->AsInteger() == 1)
        return;
    DefineCustoOrigem(TCustoOrigem_CadastroProduto);
    AtribuiCodigoPeso();
    if (!RegrasAtivas() || DtSet()->RegSt() == TRegStatus::RegSt_Deleting || !FValidar)
        return;
    ValidaRegistro();
}

void TCad_Produto::ValidaReferencia()
{
    TField *ref = F("REFERENCIA");
    if (Vazio(ref))
        return;
    const QString valor = ref->AsString();
    if (!Lookup(valor, "REFERENCIA", "PRODUTO", "ID", QStringLiteral("ID<>") + F("ID")->AsString()).isNull())
        Recusa(nullptr, MsgReferenciaCadastrada);
    if (!Lookup(valor.left(15).trimmed(), "REFERENCIA", "PRODUTO_GRADE", "ID").isNull())
        Recusa(nullptr, MsgReferenciaCadastrada);
    if (!Lookup(valor.left(20).trimmed(), "CODIGO_COMBO", "PRODUTO_COMBO", "ID").isNull())
        Recusa(nullptr,
               QStringLiteral("A referencia do produto não pode ser igual ao código de um Combo cadastrado!"));
}

void TCad_Produto::ValidaLimites()
{
    struct Limite
    {
        const char *Campo;
        const char *Nulo;
        const char *Negativo; // nullptr: only null is refused
    };
    static const Limite limites[] = {
        {"VALOR_MINIMO_VENDA", "Valor Mínimo de Venda não pode ser nulo !",
         "Valor Mínimo de Venda não pode ser negativo !"},
        {"QTDE_MINIMA_VENDA", "Quantidade Mínima de Venda não pode ser nula !",
         "Quantidade Mínima de Venda não pode ser negativa !"},
        {"QTDE_MAXIMA_VENDA", "Quantidade Máxima de Venda não pode ser nula !",
         "Quantidade Máxima de Venda não pode ser negativa !"},
        {"ESTOQUE_MAXIMO", "Estoque Máximo não pode ser nulo !", "Estoque Máximo não pode ser negativo !"},
        {"DESCONTO_MAXIMO", "Desconto Máximo não pode ser nulo !", nullptr},
    };
    for (const Limite &l : limites) {
        TField *f = F(l.Campo);
        if (f->IsNull())
            Recusa(nullptr, QString::fromUtf8(l.Nulo));
        if (l.Negativo && f->AsFloat() < 0)
            Recusa(l.Campo, QString::fromUtf8(l.Negativo));
    }
}

void TCad_Produto::ValidaRegistro()
{
    if (F("SITE_UTILIZA")->AsString() == u"S" && F("PESO_BRUTO")->AsFloat() <= 0)
        Recusa(nullptr, QStringLiteral("Por favor, informe Peso Bruto maior que zero !"));
    ValidaReferencia();
    if (Vazio(F("DESCRICAO")))
        Recusa("DESCRICAO", QStringLiteral("O campo Descrição não pode estar em branco !"));
    const int tipo = F("TIPO")->AsInteger();
    bool modelos = false;
    if (TSysCfg *cfg = GSysCfg(); cfg && cfg->Geral()) {
        const auto *fiscal = cfg->Geral()->Fiscal();
        modelos = fiscal->NotaFiscalModeloA1 || fiscal->NotaFiscalModelo55 || fiscal->NotaFiscalConsumidor65;
    }
    if (modelos && tipo != PrTp_Servico && F("LKP_CF")->IsNull() && F("TIPO_REFEICAO")->AsInteger() != TpRf_Cortesia)
        Recusa("LKP_CF", QStringLiteral("A Classificação Fiscal não pode estar em branco!"));
    if (F("FK_PRODUTO_UNIDADE")->IsNull() && tipo != PrTp_Servico)
        Recusa("FK_PRODUTO_UNIDADE", QStringLiteral("O campo Unidade não pode estar em branco !"));
    if (F("VALIDADE_TIPO")->AsInteger() != ValidadeIndeterminada && F("VALIDADE_DIAS")->AsInteger() < 1)
        Recusa("VALIDADE_DIAS", QStringLiteral("O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\r"
                                               "de validade for Garantia ou Validade!"));
    if (F("CUSTO")->AsFloat() < 0)
        Recusa(nullptr, QStringLiteral("o campo \"Último valor de compra\" não pode ser negativo!"));
    if (F("CUSTO_DOLAR")->AsFloat() < 0)
        Recusa(nullptr, QStringLiteral("o campo \"Custo U$\" não pode ser negativo!"));
    if (F("CHK_VASILHAME")->AsString() == u"S" && F("FK_VASILHAME")->IsNull())
        Recusa(nullptr, QStringLiteral("Selecione o vasilhame do produto!"));
    const double flex = F("DESCONTO_FLEX_MAXIMO")->AsFloat();
    if (flex > 100)
        Recusa(nullptr, QStringLiteral("O desconto flex não pode ser maior do que 100%"));
    if (flex < 0)
        Recusa(nullptr, QStringLiteral("O desconto flex não pode ser menor do que 0"));
    if (F("EMBALAGEM_QUANT_ITENS")->IsNull())
        Recusa(nullptr, QStringLiteral("Embalagem inválida!"));
    if (F("IND_ESCALA_TIPO")->AsInteger() == NtIndEsc_ProduzidoEscalaNAORelevante
        && !F("IND_ESCALA_TIPO")->IsNull()) {
        const QString cnpj = F("IND_ESCALA_CNPJ")->AsString().trimmed();
        if (cnpj.isEmpty() || cnpj == MascaraVaziaCNPJ || cnpj == MascaraVaziaCPF)
            Recusa(nullptr, QStringLiteral("Por favor preencha o CNPJ do fabricante!"));
    }
    ValidaLimites();
}

// ---------------------------------------------------------------- after send

void TCad_Produto::DtSetAfterSendReg(TAbsDtSet &Sender, TRegStatus pRegstatus)
{
    Q_UNUSED(Sender);
    if (pRegstatus == TRegStatus::RegSt_Deleting)
        return;
    TAbsDataBase *db = DataBase();
    const QVariant id = F("ID")->Value();
    if (Vazio(F("OBSERVACAO")))
        db->ExecuteSQL(Transaction(), QStringLiteral("update PRODUTO SET OBSERVACAO = NULL where  ID = :ID"), {id});
    const bool usaReferencia = GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->ProdutoReferenciaUtiliza;
    if (!usaReferencia && Vazio(F("REFERENCIA")) && ReferenciaAutomatica) {
        const QString ref = ReferenciaAutomatica(*this);
        if (!ref.isEmpty())
            db->ExecuteSQL(Transaction(), QStringLiteral("update PRODUTO SET REFERENCIA = :REFERENCIA where  ID = :ID"),
                           {ref, id});
    }
}
