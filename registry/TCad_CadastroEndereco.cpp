#include "registry/TCad_CadastroEndereco.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TBaseDadosCEP.h"
#include "core/data/TPF_DataBase.h"
#include "core/shell/InternetStatus.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_String.h"
#include "core/util/TPF_Validacao.h"
#include "platform/dataset/TField.h"
#include "registry/TCad_Cliente.h"
#include "registry/T_CEPCorreiosApi.h"
#include "access/T_EMail.h"

#include <typeinfo>

namespace {

bool Igual(const TField *f, const QVariant &v)
{
    const QVariant atual = f->Value();
    if (atual.isNull() || v.isNull())
        return atual.isNull() == v.isNull();
    return atual == f->Coerce(v);
}

// Assigns only a different value: the change rules feed each other and a
// write that changes nothing must end the chain.
void Poe(TField *f, const QVariant &v)
{
    if (!Igual(f, v))
        f->SetValue(v);
}

} // namespace

// ---------------------------------------------------------------- set-up

void TCad_CadastroEndereco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    auto &def = DefTabela();
    def.TableName = QStringLiteral("CADASTRO_ENDERECO");
    def.Generator = QStringLiteral("GEN_CADASTRO_ENDERECO");
    def.GeneratorField = QStringLiteral("ID");
    SetChavePrimaria({QStringLiteral("ID")});
    def.FieldKeyMaster = QStringLiteral("ID");
    def.FieldKeyDetail = QStringLiteral("FK_CADASTRO");
    def.SQL_Select =
        QStringList{QStringLiteral("select"),
                    QStringLiteral("Ed.*,"),
                    QStringLiteral("(Mun.CODIGO_MUNICIPIO) LKP_MUNICIPIO_CODIGO, (Mun.MUNICIPIO) LKP_MUNICIPIO,"),
                    QStringLiteral("(Pa.CODIGO) LKP_PAIS_CODIGO, (Pa.DESCRICAO)LKP_PAIS from CADASTRO_ENDERECO Ed"),
                    QStringLiteral("left join UF_MUNICIPIO_IBGE Mun on (Mun.ID = Ed.FK_UF_MUNICIPIO_IBGE)"),
                    QStringLiteral("left join PAISES Pa on (Pa.ID = Ed.FK_PAISES)"),
                    QStringLiteral("where Ed.FK_CADASTRO   = :FK_CADASTRO"),
                    QStringLiteral("and   Ed.TIPO_ENDERECO = ") + QString::number(int(vTipoEndereco))}
            .join(u'\r');
    const auto S = TFieldType::ftString;
    const auto I = TFieldType::ftInteger;
    AddCampoLookup(QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("ID"), QStringLiteral("MUNICIPIO"),
                   QStringLiteral("FK_UF_MUNICIPIO_IBGE"), QStringLiteral("LKP_MUNICIPIO"), S, 50);
    AddCampoLookup(QStringLiteral("PAISES"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("FK_PAISES"), QStringLiteral("LKP_PAIS"), S, 50);
    AddCampoLookup(QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("ID"), QStringLiteral("CODIGO_MUNICIPIO"),
                   QStringLiteral("FK_UF_MUNICIPIO_IBGE"), QStringLiteral("LKP_MUNICIPIO_CODIGO"), I, 0);
    AddCampoLookup(QStringLiteral("PAISES"), QStringLiteral("ID"), QStringLiteral("CODIGO"),
                   QStringLiteral("FK_PAISES"), QStringLiteral("LKP_PAIS_CODIGO"), I, 0);
    AddCampoLookup(QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("ID"),
                   QStringLiteral("LKP_MUNICIPIO_CODIGO"), QStringLiteral("FK_UF_MUNICIPIO_IBGE"), I, 0);
    AddCampoLookup(QStringLiteral("PAISES"), QStringLiteral("CODIGO"), QStringLiteral("ID"),
                   QStringLiteral("LKP_PAIS_CODIGO"), QStringLiteral("FK_PAISES"), I, 0);
}

void TCad_CadastroEndereco::CriaDtSet()
{
    TBaseSistema::CriaDtSet();
}

void TCad_CadastroEndereco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *ds = DtSet();
    ds->OnNewRecord = [this](TDataSet &d) { DtSetNewRecord(d); };
    ds->BeforePost = [this](TDataSet &d) { DtSetBeforePost(d); };
    Campo(QStringLiteral("CEP"))->SetEditMask(QStringLiteral("!99999-999;0; "));
    for (const char *fone : {"FONE", "FONE_OUTRO", "CELULAR", "WHATSAPP"})
        Campo(QString::fromLatin1(fone))->SetEditMask(QStringLiteral("!(99)99999-9999;1; "));
    for (const char *nome :
         {"CIDADE", "PAIS", "CELULAR", "WHATSAPP", "FONE_OUTRO", "UF", "LKP_MUNICIPIO", "LKP_PAIS", "CEP"}) {
        TField *f = Campo(QString::fromLatin1(nome));
        f->OnChange = [this, anterior = f->OnChange](TField &s) {
            if (anterior)
                anterior(s);
            FieldOnChange(s);
        };
    }
    for (const char *nome : {"CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA", "FONE_PREFERENCIAL"}) {
        TField *f = Campo(QString::fromLatin1(nome));
        f->OnGetText = [this](TField &s, QString &t, bool d) { DtSetOnGetText(s, t, d); };
        f->OnSetText = [this](TField &s, const QString &t) { DtSetOnSetText(s, t); };
    }
    FValidar = true;
}

// ---------------------------------------------------------------- new row and captions

void TCad_CadastroEndereco::DtSetNewRecord(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    Campo(QStringLiteral("TIPO_ENDERECO"))->SetAsInteger(int(vTipoEndereco));
    Campo(QStringLiteral("NUMERO"))->Clear();
}

void TCad_CadastroEndereco::DtSetOnGetText(TField &Sender, QString &Text, bool DisplayText)
{
    Q_UNUSED(DisplayText);
    if (Sender.IsNull())
        return;
    const QStringList &legendas = Sender.FieldName().compare(u"FONE_PREFERENCIAL", Qt::CaseInsensitive) == 0
                                      ? CadastroTipos::FonePreferencial()
                                      : CadastroTipos::Operadoras();
    const int i = Sender.AsInteger();
    Text = i >= 0 && i < legendas.size() ? legendas.at(i) : QString();
}

void TCad_CadastroEndereco::DtSetOnSetText(TField &Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender.Clear();
        return;
    }
    const QStringList &legendas = Sender.FieldName().compare(u"FONE_PREFERENCIAL", Qt::CaseInsensitive) == 0
                                      ? CadastroTipos::FonePreferencial()
                                      : CadastroTipos::Operadoras();
    Sender.SetAsInteger(int(legendas.indexOf(Text)));
}

// ---------------------------------------------------------------- field rules

void TCad_CadastroEndereco::AtribuiSemEvento(TField *pCampo, const QVariant &pValor)
{
    auto handler = std::move(pCampo->OnChange);
    pCampo->OnChange = nullptr;
    try {
        pCampo->SetValue(pValor);
    } catch (...) {
        pCampo->OnChange = std::move(handler);
        throw;
    }
    pCampo->OnChange = std::move(handler);
}

void TCad_CadastroEndereco::FieldOnChange(TField &Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (DtSet()->Status() != TDtSetStatus::DtSetSt_Browsing || Sender.IsNull())
        return;
    const QString nome = Sender.FieldName().toUpper();
    if (nome == u"CEP") {
        QString cep = TPF_String::GetNumber(Sender.AsString());
        while (cep.size() < 8)
            cep.prepend(u'0');
        AtribuiSemEvento(&Sender, cep);
    } else if (nome == u"CIDADE") {
        ResolveMunicipio();
    } else if (nome == u"PAIS") {
        ResolvePais();
    } else if (nome == u"LKP_PAIS") {
        Poe(Campo(QStringLiteral("PAIS")), Sender.Value());
    } else if (nome == u"LKP_MUNICIPIO") {
        Poe(Campo(QStringLiteral("CIDADE")), Sender.Value());
    } else if (nome == u"UF") {
        AplicaUF();
    } else if (nome == u"CELULAR" || nome == u"FONE_OUTRO" || nome == u"WHATSAPP") {
        // An empty mask stays as it is: formatting it would give "() -", which
        // the save rules no longer see as an empty phone.
        if (TPF_String::GetNumber(Sender.AsString()).isEmpty())
            return;
        const QString formatado = TPF_Validacao::setFoneMask(Sender.AsString(), false);
        if (formatado != Sender.AsString())
            AtribuiSemEvento(&Sender, formatado);
    }
}

void TCad_CadastroEndereco::ResolveMunicipio()
{
    const QString uf = Campo(QStringLiteral("UF"))->AsString().trimmed();
    const QVariant id =
        DataBase()->GetLookup(Campo(QStringLiteral("CIDADE"))->AsString().toUpper(), QStringLiteral("UPPER(MUNICIPIO)"),
                              QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("ID"),
                              QStringLiteral("UF = ") + TPF_DataBase::LiteralTexto(uf), Transaction(), true);
    if (!id.isNull())
        Poe(Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE")), id);
}

void TCad_CadastroEndereco::ResolvePais()
{
    TField *fk = Campo(QStringLiteral("FK_PAISES"));
    if (!fk->IsNull())
        return;
    Poe(fk,
        DataBase()->GetLookup(Campo(QStringLiteral("PAIS"))->AsString().toUpper(), QStringLiteral("UPPER(DESCRICAO)"),
                              QStringLiteral("PAISES"), QStringLiteral("ID"), QString(), Transaction(), true));
}

QVariant TCad_CadastroEndereco::IdBrasil()
{
    return DataBase()->GetLookup(QStringLiteral("BRASIL"), QStringLiteral("DESCRICAO"), QStringLiteral("PAISES"),
                                 QStringLiteral("ID"), QString(), Transaction(), true);
}

void TCad_CadastroEndereco::AplicaUF()
{
    TField *fk = Campo(QStringLiteral("FK_PAISES"));
    const QVariant brasil = IdBrasil();
    if (Campo(QStringLiteral("UF"))->AsString().trimmed() != u"EX") {
        Poe(fk, brasil);
    } else if (!brasil.isNull() && !fk->IsNull() && fk->AsInteger() == brasil.toInt()) {
        fk->Clear();
        Campo(QStringLiteral("LKP_PAIS_CODIGO"))->FocusControl();
    }
}

// ---------------------------------------------------------------- postal code

void TCad_CadastroEndereco::ColocaCep()
{
    TField *cepCampo = Campo(QStringLiteral("CEP"));
    if (cepCampo->IsNull())
        return;
    const QString cep = cepCampo->AsString().remove(u'-');
    TEndereco endereco;
    try {
        endereco = TBaseDadosCEP::BD()->RetornaEndereco(cep);
    } catch (...) {
        if (!GetGInternetStatus())
            throw;
    }
    if (endereco.Endereco.trimmed().isEmpty()) {
        if (!GetGInternetStatus())
            return;
        endereco = T_CEPCorreiosApi::RetornaEndereco(cep);
        if (endereco.Endereco.trimmed().isEmpty())
            return;
    }
    TAbsDtSet *ds = DtSet();
    if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert) {
        if (ds->IsEmpty())
            Incluir();
        else
            Editar();
    }
    auto poe = [this](const char *campo, const QString &valor) {
        if (!valor.trimmed().isEmpty())
            Campo(QString::fromLatin1(campo))->SetAsString(valor);
    };
    poe("TIPO", endereco.Tipo);
    poe("LOGRADOURO", endereco.Endereco);
    poe("BAIRRO", endereco.Bairro);
    poe("UF", endereco.UF);
    poe("PAIS", QStringLiteral("BRASIL"));
    poe("CIDADE", endereco.Cidade);
}

// ---------------------------------------------------------------- save rules

bool TCad_CadastroEndereco::ValidaFaturamentoCompleto()
{
    if (Campo(QStringLiteral("TIPO_ENDERECO"))->AsInteger() != int(TEnderecoTipo::EndTp_Fatura))
        return false;
    QObject *dono = Owner();
    if (!dono || typeid(*dono) != typeid(TCad_Cliente))
        return false;
    if (static_cast<TCad_Cliente *>(dono)->Campo(QStringLiteral("STATUS"))->AsInteger() !=
        int(TCadastroStatus::CadSt_Ativo))
        return false;
    TSysCfgGeralFiscal *fiscal = GSysCfg()->Geral()->Fiscal();
    return fiscal->NotaFiscalModeloA1 || fiscal->NotaFiscalModelo55;
}

void TCad_CadastroEndereco::DtSetBeforePost(TDataSet &DataSet)
{
    Q_UNUSED(DataSet);
    if (DtSet()->Status() != TDtSetStatus::DtSetSt_Browsing || !FValidar)
        return;
    auto recusa = [this](const char *campo, const QString &mensagem) {
        Campo(QString::fromLatin1(campo))->FocusControl();
        throw TExceptionValidacao(mensagem);
    };
    const QString contatoEmail = Campo(QStringLiteral("CONTATO_EMAIL"))->AsString();
    if (!contatoEmail.trimmed().isEmpty() && !T_EMail::ValidarEmail(contatoEmail))
        recusa("CONTATO_EMAIL", QStringLiteral("O E-Mail digitado no campo Contato E-Mail é inválido!"));
    const QString uf = Campo(QStringLiteral("UF"))->AsString();
    if (!TPF_Validacao::UFValido(uf))
        throw TExceptionValidacao(QStringLiteral("UF do Endereço Invalido"));
    if (ValidaFaturamentoCompleto()) {
        auto valido = [this](const char *campo, const QString &mensagem) {
            TPF_DataBase::FieldValid(Campo(QString::fromLatin1(campo)), mensagem, true);
        };
        const QString msgCep = QStringLiteral("Por Favor Preencha o CEP !");
        if (TPF_String::GetNumber(Campo(QStringLiteral("CEP"))->AsString()).trimmed().size() < 8)
            recusa("CEP", msgCep);
        valido("CEP", msgCep);
        valido("LOGRADOURO", QStringLiteral("Por Favor Preencha o Endereço!"));
        if (Campo(QStringLiteral("NUMERO"))->IsNull())
            recusa("NUMERO", QStringLiteral("Por Favor Preencha o Numero!"));
        valido("BAIRRO", QStringLiteral("Por Favor Preencha o Bairro!"));
        valido("UF", QStringLiteral("Por Favor Preencha o Estado!"));
        if (uf != u"EX") {
            valido("CIDADE", QStringLiteral("Por Favor Preencha a Cidade!"));
            valido("FK_UF_MUNICIPIO_IBGE", QStringLiteral("Por Favor Preencha a Cidade!"));
        }
        valido("PAIS", QStringLiteral("Por Favor Preencha o Pais!"));
        valido("FK_PAISES", QStringLiteral("Por Favor Preencha o Pais!"));
    }
    TField *whatsapp = Campo(QStringLiteral("WHATSAPP"));
    const QString w = whatsapp->AsString().trimmed();
    if (whatsapp->IsNull() || w.isEmpty() || w == u"(  )     -")
        whatsapp->SetValue(Campo(QStringLiteral("CELULAR"))->Value());
}

// ---------------------------------------------------------------- kinds

void TCad_CadastroEnderecoFaturamento::CreateBefore()
{
    SetTipoEndereco(TEnderecoTipo::EndTp_Fatura);
    TCad_CadastroEndereco::CreateBefore();
}

void TCad_CadastroEnderecoFaturamento::CreateAfter()
{
    TCad_CadastroEndereco::CreateAfter();
    for (const char *nome : {"CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA"}) {
        TField *f = Campo(QString::fromLatin1(nome));
        f->OnGetText = [this](TField &s, QString &t, bool d) { DtSetOperadoraOnGetText(s, t, d); };
        f->OnSetText = [this](TField &s, const QString &t) { DtSetOperadoraOnSetText(s, t); };
    }
}

void TCad_CadastroEnderecoFaturamento::DtSetNewRecord(TDataSet &DataSet)
{
    TCad_CadastroEndereco::DtSetNewRecord(DataSet);
}

void TCad_CadastroEnderecoFaturamento::DtSetBeforePost(TDataSet &DataSet)
{
    TCad_CadastroEndereco::DtSetBeforePost(DataSet);
}

void TCad_CadastroEnderecoFaturamento::DtSetOperadoraOnGetText(TField &Sender, QString &Text, bool DisplayText)
{
    DtSetOnGetText(Sender, Text, DisplayText);
}

void TCad_CadastroEnderecoFaturamento::DtSetOperadoraOnSetText(TField &Sender, const QString &Text)
{
    DtSetOnSetText(Sender, Text);
}

void TCad_CadastroEnderecoCobranca::CreateBefore()
{
    SetTipoEndereco(TEnderecoTipo::EndTp_Cobranca);
    TCad_CadastroEndereco::CreateBefore();
}

void TCad_CadastroEnderecoCobranca::CreateAfter()
{
    TCad_CadastroEndereco::CreateAfter();
    for (const char *nome : {"CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA"}) {
        TField *f = Campo(QString::fromLatin1(nome));
        f->OnGetText = [this](TField &s, QString &t, bool d) { DtSetOperadoraOnGetText(s, t, d); };
        f->OnSetText = [this](TField &s, const QString &t) { DtSetOperadoraOnSetText(s, t); };
    }
}

void TCad_CadastroEnderecoCobranca::DtSetOperadoraOnGetText(TField &Sender, QString &Text, bool DisplayText)
{
    DtSetOnGetText(Sender, Text, DisplayText);
}

void TCad_CadastroEnderecoCobranca::DtSetOperadoraOnSetText(TField &Sender, const QString &Text)
{
    DtSetOnSetText(Sender, Text);
}
