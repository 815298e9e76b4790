#pragma once
// The party search behind the registry grids: persons and companies with
// their billing address and employee data, either ranked by relevance for
// key words (ChaveConsulta not empty; active parties only) or filtered
// field by field. Typed words and texts reach the statement only as quoted
// literals with their quotes doubled. Every property is reset after Abrir.

#include "core/entity/TBasePesquisaCursor.h"
#include "core/types/ArrayTypes.h"
#include "core/types/TipoComum.h"
#include "registry/T_CadastroTipos.h"

#include <QString>

class TCns_Cadastro : public TBasePesquisa
{
public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int Qualquer = 255;

    TArrayOfString ChaveConsulta;
    int ID = 0;
    QString CNPJ_CPF;
    QString Razao;
    TStringFiltro RazaoTipo = TStringFiltro::Contem;
    QString Fantasia;
    QString Cidade;
    QString Logradouro;
    QString UF;
    QString Fones;
    int Status = Qualquer;     // TCadastroStatus, or Qualquer
    int Negativado = Qualquer; // TNegativacaoTipo, or Qualquer
    int RepresentanteID = 0;
    int VendedorInternoID = 0;
    int VendedorExternoID = 0;
    TConsultaOrdem Ordem = TConsultaOrdem::CnsOrdem_Descricao;
    bool FiltraGrupoVenda = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    // The key words cut into alternative groups at "OU" and ";".
    QList<TArrayOfString> Grupos() const;
    // The relevance sum of one word (without the address terms).
    static QString TermosRelevancia(const QString &pPalavra);

protected:
    bool ModoChave() const;
};
