#pragma once
// The codes of the party records and their captions. Coded columns are
// shown and typed as captions; the caption lists hold the captions in code
// order (TIPO_COBRANCA starts at -1, CONTRIBUINTE_ICMS uses 1, 2 and 9).

#include "core/types/CadastroTipos.h"
#include "core/types/ComercialTipos.h"

#include <QString>
#include <QStringList>

enum class TPessoaTipo : int { PsTp_Juridico, PsTp_Fisico };
enum class TCadastroStatusAprovacao : int { TCdStAprv_Aprovado, TCdStAprv_NaoAprovado, TCdStAprv_PreCadastro };


enum class TEnderecoFiscalTipo : int { EndFiscTp_Retirada, EndFiscTp_LocalEntrega };

enum class TIndSituacaoEspecial : int
{
    CadTp_Nenhum,
    CadTp_Abertura,
    CadTp_Cisao,
    CadTp_Fusao,
    CadTp_Incorporacao,
    CadTp_Encerramento
};

enum class TIndNaturezaPessJuridica : int { CadTp_SociedadeEmp, CadTp_SociedadeCprtv, CadTp_EntSjtPis };


namespace CadastroTipos {

const QStringList &PessoaTipo();          // 'J', 'F'
const QStringList &ContribuinteIcms();    // codes 1, 2, 9
const QStringList &Status();              // 0..2
const QStringList &TipoCobranca();        // -1..5
const QStringList &RegimeApuracaoIcms();  // 0..4
const QStringList &SituacaoEspecial();    // 0..5
const QStringList &NaturezaJuridica();    // 0..2
const QStringList &TipoProprietario();    // 0..2
const QStringList &StatusAprovacao();     // 0..2
const QStringList &SimNao();              // 'S', 'N'
const QStringList &Operadoras();          // 0..5
const QStringList &FonePreferencial();    // 0..3

// The stored code of each CONTRIBUINTE_ICMS caption, in caption order.
const QList<int> &ContribuinteIcmsCodigos();

// The 28 state codes in the order the state boxes list them.
const QStringList &UFs();

} // namespace CadastroTipos
