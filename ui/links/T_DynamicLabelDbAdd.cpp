#include "ui/links/T_DynamicLabelDbAdd.h"

#include "access/TPF_ControleUsuario.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TFieldDataLink.h"
#include "ui/TPF_Mensagem.h"
#include "ui/links/TCadastroSimplificado.h"
#include "ui/links/T_Validacao.h"

T_DynamicLabelDbAdd::T_DynamicLabelDbAdd(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-705);
    SetGlyph(TIconesFonte::Mais);
    OnClick = [this](QObject *) { Clicar(); };
}

std::function<bool(const QString &)> &T_DynamicLabelDbAdd::PermissaoModulo()
{
    static std::function<bool(const QString &)> f = [](const QString &pModulo) {
        return TPF_ControleUsuario::Permissao(TPF_ControleUsuario::ProcuraModulo(pModulo));
    };
    return f;
}

void T_DynamicLabelDbAdd::Clicar()
{
    const auto dataSet = [this]() -> TDataSet * {
        if (!FBtnEdit || !FBtnEdit->DataSource())
            return nullptr;
        return TFieldDataLink::ResolverDataSet()(FBtnEdit->DataSource());
    };
    TDataSet *ds = dataSet();
    if (!ds || (ds->State() != TDataSetState::dsInsert && ds->State() != TDataSetState::dsEdit)) {
        TPF_Mensagem::Toast(
            QStringLiteral("Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!"));
        return;
    }
    const TSimplificadoTipoLkpEntrada entrada = TCadastroSimplificado::Entrada()(FTipoLookup);
    if (!PermissaoModulo()(entrada.Modulo))
        throw Exception(QStringLiteral("Usuário sem permissão para acessar a tela!"));
    int tipo = 0;
    if (entrada.GetFieldValor) {
        tipo = entrada.GetFieldValor().toInt();
        if ((tipo == 0 && entrada.TipoConsulta == QLatin1String("MestreDetalhe"))
            || (tipo == 255 && entrada.TipoConsulta == QLatin1String("Tipo"))) {
            TPF_Mensagem::Toast(QStringLiteral("Não é possível abrir o cadastro para este tipo!"));
            return;
        }
    }
    FValorTipo = tipo;
    if (FTipoLookup == TCadSimpTipoLkp::TpLkp_GrupoFiscal
        && !(T_Validacao::ConfirmarSupervisor() && T_Validacao::ConfirmarSupervisor()()))
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar este formulario!"));
    const TCadastroSimplificadoResultado r = TCadastroSimplificado::Abrir()(FTipoLookup, tipo);
    if (r.ModalResult != 1)
        return;
    // The screen may have been closed or rebound while the form was open.
    if (!FBtnEdit || !FBtnEdit->DataSource())
        return;
    ds = dataSet();
    TField *campo = ds ? ds->FindField(FBtnEdit->DataField()) : nullptr;
    if (!campo)
        return;
    if (FTipoLookup == TCadSimpTipoLkp::TpLkp_CentroCusto)
        campo->SetAsString(r.CCusto);
    else
        campo->SetAsInteger(r.IDGerado);
    FID = r.IDGerado;
}
