#include "registry/TOtr_ConsultaCNPJReceita.h"
#include "core/data/TAbsDtSet.h"
#include "core/util/THttpRequisicao.h"
#include "core/util/TPF_String.h"
#include "core/util/TPF_Validacao.h"
#include "platform/dataset/TField.h"
#include "registry/TCad_Cadastro.h"
#include "registry/TCad_CadastroEndereco.h"
#include "ui/TPF_Mensagem.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

constexpr int TempoLimiteMs = 20000;

QString Texto(const QJsonObject &o, const char *membro)
{
    const QJsonValue v = o.value(QLatin1String(membro));
    if (v.isDouble())
        return QString::number(v.toDouble(), 'f', 0);
    return v.toString();
}

// A provider reached with GET <host><path prefix><14 characters>; the
// answer is a JSON object that the subclass reads.
class TProvedorHttp : public IProvedorConsultaCNPJ
{
public:
    TProvedorHttp(const char *pConfiguracao, const char *pPadrao) : FConfiguracao(pConfiguracao), FPadrao(pPadrao) {}

    bool Consulta(const QString &pCNPJ, TDadosCNPJ &pDados) override
    {
        // The number is checked before any request, as the services would
        // refuse it anyway.
        if (!TPF_Validacao::CNPJValido(pCNPJ))
            return false;
        QString base = qEnvironmentVariable(FConfiguracao).trimmed();
        if (base.isEmpty())
            base = QString::fromLatin1(FPadrao);
        if (!base.endsWith(u'/'))
            base += u'/';
        const QString numero = TPF_String::GetNumbersAndLetters(pCNPJ);
        const THttpResposta r = THttpRequisicao::Executar("GET", QUrl(base + numero), QByteArray(), QByteArray(),
                                                          TempoLimiteMs, {{"Accept", "application/json"}});
        if (!r.Ok())
            return false;
        const QJsonDocument doc = QJsonDocument::fromJson(r.Corpo);
        if (!doc.isObject())
            return false;
        return Le(doc.object(), pDados) && !pDados.RazaoSocial.trimmed().isEmpty();
    }

protected:
    virtual bool Le(const QJsonObject &o, TDadosCNPJ &d) = 0;

private:
    const char *FConfiguracao;
    const char *FPadrao;
};

class TProvedorReceitaWS : public TProvedorHttp
{
public:
    TProvedorReceitaWS() : TProvedorHttp("KELVOR_CNPJ_RECEITAWS_URL", "https://receitaws.com.br/v1/cnpj/") {}

protected:
    bool Le(const QJsonObject &o, TDadosCNPJ &d) override
    {
        if (Texto(o, "status").compare(u"ERROR", Qt::CaseInsensitive) == 0)
            return false;
        d.RazaoSocial = Texto(o, "nome");
        d.Fantasia = Texto(o, "fantasia");
        d.Endereco = Texto(o, "logradouro");
        d.Numero = Texto(o, "numero");
        d.Complemento = Texto(o, "complemento");
        d.CEP = Texto(o, "cep");
        d.Bairro = Texto(o, "bairro");
        d.Cidade = Texto(o, "municipio");
        d.UF = Texto(o, "uf");
        return true;
    }
};

class TProvedorCNPJWS : public TProvedorHttp
{
public:
    TProvedorCNPJWS() : TProvedorHttp("KELVOR_CNPJ_CNPJWS_URL", "https://publica.cnpj.ws/cnpj/") {}

protected:
    bool Le(const QJsonObject &o, TDadosCNPJ &d) override
    {
        const QJsonObject e = o.value(QLatin1String("estabelecimento")).toObject();
        d.RazaoSocial = Texto(o, "razao_social");
        d.Fantasia = Texto(e, "nome_fantasia");
        d.Endereco = (Texto(e, "tipo_logradouro") + u' ' + Texto(e, "logradouro")).trimmed();
        d.Numero = Texto(e, "numero");
        d.Complemento = Texto(e, "complemento");
        d.CEP = Texto(e, "cep");
        d.Bairro = Texto(e, "bairro");
        d.Cidade = Texto(e.value(QLatin1String("cidade")).toObject(), "nome");
        d.UF = Texto(e.value(QLatin1String("estado")).toObject(), "sigla");
        return true;
    }
};

// Minha Receita and BrasilAPI answer with the same members.
class TProvedorDadosAbertos : public TProvedorHttp
{
public:
    using TProvedorHttp::TProvedorHttp;

protected:
    bool Le(const QJsonObject &o, TDadosCNPJ &d) override
    {
        d.RazaoSocial = Texto(o, "razao_social");
        d.Fantasia = Texto(o, "nome_fantasia");
        d.Endereco = (Texto(o, "descricao_tipo_de_logradouro") + u' ' + Texto(o, "logradouro")).trimmed();
        d.Numero = Texto(o, "numero");
        d.Complemento = Texto(o, "complemento");
        d.CEP = Texto(o, "cep");
        d.Bairro = Texto(o, "bairro");
        d.Cidade = Texto(o, "municipio");
        d.UF = Texto(o, "uf");
        return true;
    }
};

} // namespace

std::unique_ptr<IProvedorConsultaCNPJ> CriaProvedorConsultaCNPJ(TACBrCNPJProvedorWS pProvedor)
{
    switch (pProvedor) {
    case TACBrCNPJProvedorWS::cwsReceitaWS:
        return std::make_unique<TProvedorReceitaWS>();
    case TACBrCNPJProvedorWS::cwsCNPJWS:
        return std::make_unique<TProvedorCNPJWS>();
    case TACBrCNPJProvedorWS::cwsMinhaReceita:
        return std::make_unique<TProvedorDadosAbertos>("KELVOR_CNPJ_MINHARECEITA_URL", "https://minhareceita.org/");
    case TACBrCNPJProvedorWS::cwsBrasilAPI:
        return std::make_unique<TProvedorDadosAbertos>("KELVOR_CNPJ_BRASILAPI_URL",
                                                       "https://brasilapi.com.br/api/cnpj/v1/");
    }
    return nullptr;
}

TOtr_ConsultaCNPJReceita::TOtr_ConsultaCNPJReceita(TCad_Cadastro *pOwner) : QObject(pOwner), FCadastro(pOwner)
{
    for (QObject *filho : pOwner->children())
        if (auto *e = dynamic_cast<TCad_CadastroEnderecoFaturamento *>(filho))
            FEndereco = e;
}

TOtr_ConsultaCNPJReceita::~TOtr_ConsultaCNPJReceita() = default;

QList<TACBrCNPJProvedorWS> TOtr_ConsultaCNPJReceita::Provedores()
{
    return {TACBrCNPJProvedorWS::cwsReceitaWS, TACBrCNPJProvedorWS::cwsCNPJWS, TACBrCNPJProvedorWS::cwsMinhaReceita,
            TACBrCNPJProvedorWS::cwsBrasilAPI};
}

void TOtr_ConsultaCNPJReceita::Execute()
{
    for (TACBrCNPJProvedorWS p : Provedores()) {
        try {
            TDadosCNPJ dados;
            const QString cnpj = FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
            if (!CriaProvedorConsultaCNPJ(p)->Consulta(cnpj, dados))
                continue;
            Preenche(dados);
            return;
        } catch (...) {
            // Any failure of one provider, also while filling, moves on to the next.
        }
    }
    TPF_Mensagem::Aviso(QStringLiteral("Nenhum provedor retornou dados para o CNPJ informado."));
}

void TOtr_ConsultaCNPJReceita::Preenche(const TDadosCNPJ &pDados)
{
    const QString razao = pDados.RazaoSocial.trimmed();
    const QString fantasia = pDados.Fantasia.trimmed();
    FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(razao);
    FCadastro->Campo(QStringLiteral("FANTASIA"))->SetAsString(fantasia.isEmpty() ? razao : fantasia);
    if (!FEndereco)
        return;
    const TDataSetState estado = FEndereco->DtSet()->State();
    if (estado != TDataSetState::dsEdit && estado != TDataSetState::dsInsert) {
        if (FEndereco->DtSet()->IsEmpty())
            FEndereco->Incluir();
        else
            FEndereco->Editar();
    }
    auto poe = [this](const char *campo, const QString &valor) {
        FEndereco->Campo(QString::fromLatin1(campo))->SetAsString(valor.trimmed());
    };
    poe("CEP", pDados.CEP);
    poe("LOGRADOURO", pDados.Endereco);
    bool inteiro = false;
    const int numero = pDados.Numero.trimmed().toInt(&inteiro);
    if (inteiro)
        FEndereco->Campo(QStringLiteral("NUMERO"))->SetAsInteger(numero);
    poe("COMPLEMENTO", pDados.Complemento);
    poe("BAIRRO", pDados.Bairro);
    poe("UF", pDados.UF);
    poe("CIDADE", pDados.Cidade);
    poe("LKP_MUNICIPIO", pDados.Cidade);
}
