#pragma once
// Fills a company being registered from public CNPJ lookup services: the
// legal and trade names into the party row and the address into its
// billing address. Four providers are asked in a fixed order (ReceitaWS,
// CNPJ.ws, Minha Receita, BrasilAPI); the first that answers with data
// wins. A provider that is unreachable, refuses the number or answers
// without data is skipped; when none answers the user gets a notice.
//
// Provider hosts are installation settings: KELVOR_CNPJ_RECEITAWS_URL,
// KELVOR_CNPJ_CNPJWS_URL, KELVOR_CNPJ_MINHARECEITA_URL and
// KELVOR_CNPJ_BRASILAPI_URL (each a scheme and host, optionally a path).

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class TCad_Cadastro;
class TCad_CadastroEnderecoFaturamento;

// What a provider answers, every text as the service gave it.
struct TDadosCNPJ
{
    QString RazaoSocial;
    QString Fantasia;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString CEP;
    QString Bairro;
    QString Cidade;
    QString UF;
};

enum class TACBrCNPJProvedorWS : int { cwsReceitaWS, cwsCNPJWS, cwsMinhaReceita, cwsBrasilAPI };

// One public CNPJ lookup service.
class IProvedorConsultaCNPJ
{
public:
    virtual ~IProvedorConsultaCNPJ() = default;
    // True when the service answered with data for the number (given as
    // stored, with its punctuation); raises on transport failures.
    virtual bool Consulta(const QString &pCNPJ, TDadosCNPJ &pDados) = 0;
};

// The web client of each provider, its host read from its setting.
std::unique_ptr<IProvedorConsultaCNPJ> CriaProvedorConsultaCNPJ(TACBrCNPJProvedorWS pProvedor);

class TOtr_ConsultaCNPJReceita : public QObject
{
public:
    // pOwner is the party controller; its last billing-address child, when
    // there is one, receives the address.
    explicit TOtr_ConsultaCNPJReceita(TCad_Cadastro *pOwner);
    ~TOtr_ConsultaCNPJReceita() override;

    // The providers in the order they are asked.
    static QList<TACBrCNPJProvedorWS> Provedores();

    void Execute();

private:
    void Preenche(const TDadosCNPJ &pDados);

    TCad_Cadastro *FCadastro = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
};
