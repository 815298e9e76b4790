#include "ui/links/T_DynamicLabel.h"

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/EstoqueTipos.h"
#include "platform/widgets/TEdits.h"
#include "ui/links/TMapasRegistro.h"
#include "ui/links/T_DynamicLabelOpEsp.h"
#include "ui/links/T_Validacao.h"

#include <QEvent>

namespace {

int inteiro(const QString &pTexto)
{
    bool ok = false;
    const int n = pTexto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString textoDe(const TCustomEdit *pEdit)
{
    return pEdit ? pEdit->Text() : QString();
}

} // namespace

T_DynamicLabel::T_DynamicLabel(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-703);
    SetGlyph(TIconesFonte::Lapis);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_DynamicLabel::SetSistema(int pIDSistema)
{
    FSistema = TMapasRegistro::IndiceSistema(pIDSistema);
}

void T_DynamicLabel::RzBtnEdVisible(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setVisible(!w->isHidden());
}

void T_DynamicLabel::RzBtnEdEnabled(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setEnabled(w->isEnabled());
}

bool T_DynamicLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The edit's own class is asked first: while it is being destroyed it is
    // only a QWidget, and the guarded pointer must not be read as an edit.
    auto *edit = qobject_cast<TRzButtonEdit *>(pObjeto);
    if (edit && edit == BtnEdit.data() &&
        (pEvento->type() == QEvent::ShowToParent || pEvento->type() == QEvent::HideToParent))
        RzBtnEdVisible(pObjeto);
    return TcxLabel::eventFilter(pObjeto, pEvento);
}

QString T_DynamicLabel::FormName()
{
    return formName(textoDe(BtnEdit));
}

QString T_DynamicLabel::porGancho(TRelDinamicoTipoLkp pTipo)
{
    using R = TRelDinamicoTipoLkp;
    switch (pTipo) {
    case R::RelDinTpLkp_ClienteFornecedor:
    case R::RelDinTpLkp_Cadastros:
    case R::RelDinTpLkp_EmpresaClienteFornecedor: {
        if (!OperacaoCadastro)
            return {};
        TTipoCadastro tipo = TTipoCadastro::TpCad_Cliente;
        OperacaoCadastro(FID, tipo);
        switch (tipo) {
        case TTipoCadastro::TpCad_Empresa: return QStringLiteral("TfCad_Empresa");
        case TTipoCadastro::TpCad_Cliente: return QStringLiteral("TfCad_Cliente");
        case TTipoCadastro::TpCad_Fornecedor: return QStringLiteral("TfCad_Fornecedor");
        case TTipoCadastro::TpCad_Transportadora: return QStringLiteral("TfCad_Transportadora");
        case TTipoCadastro::TpCad_Contabilidade: return QStringLiteral("TfCad_Contabilidade");
        case TTipoCadastro::TpCad_Vendedor:
        case TTipoCadastro::TpCad_Funcionario: return QStringLiteral("TfCad_Funcionario");
        default: return {};
        }
    }
    case R::RelDinTpLkp_EmpresaTransportadora: {
        if (!OperacaoCadastro)
            return {};
        TTipoCadastro tipo = TTipoCadastro::TpCad_Transportadora;
        OperacaoCadastro(FID, tipo);
        if (tipo == TTipoCadastro::TpCad_Empresa)
            return QStringLiteral("TfCad_Empresa");
        if (tipo == TTipoCadastro::TpCad_Transportadora)
            return QStringLiteral("TfCad_Transportadora");
        return {};
    }
    case R::RelDinTpLkp_ProdutoGradeProduto: {
        if (!OperacaoProduto)
            return {};
        TTipoProduto tipo = TTipoProduto::TpProd_Produto;
        OperacaoProduto(FID, tipo);
        if (tipo == TTipoProduto::TpProd_ProdutoGrade) {
            FValorTipo = 9998;
            return QStringLiteral("TfCad_ProdutoGrade");
        }
        return QStringLiteral("TfCad_Produto");
    }
    case R::RelDinTpLkp_ServicoProduto: {
        if (!OperacaoProdutoTipo)
            return {};
        TProdutoTipo tipo = TProdutoTipo::PrTp_Servico;
        OperacaoProdutoTipo(FID, tipo);
        return tipo == TProdutoTipo::PrTp_Servico ? QStringLiteral("TfCad_Servico") : QStringLiteral("TfCad_Produto");
    }
    case R::RelDinTpLkp_TipoEntrega:
        if (ValidaCadastro)
            ValidaCadastro();
        return QStringLiteral("TfCad_ControleEntrega");
    case R::RelDinTpLkp_TerminalNumero:
        FValorTipo = LLabel ? LLabel->text() : QString();
        return QStringLiteral("TfCad_TerminalPDV");
    default: return {};
    }
}

QString T_DynamicLabel::formName(const QString &pTexto)
{
    FValorTipo = QVariant();
    int valor = inteiro(pTexto);
    FID = valor;
    TRelDinamicoTipoLkp tipo = TipoLookup;
    QString texto = pTexto;
    const QString gancho = T_DynamicLabelOpEsp::PerguntarDinamico(tipo, texto, valor);
    if (!gancho.isEmpty())
        return gancho;
    QString nome = TMapasRegistro::FormPorTipo(TipoLookup, pTexto, FValorTipo);
    if (nome.isEmpty())
        nome = porGancho(TipoLookup);
    nome = nome.toUpper();
    if (FSistema == quint8(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer)
        && TipoLookup == TRelDinamicoTipoLkp::RelDinTpLkp_Produto) {
        // A product that is not found or has no meal kind keeps the general
        // product screen.
        const QVariant refeicao = TBaseDadosPadrao::BD()->GetLookup(inteiro(pTexto), QStringLiteral("ID"),
                                                                    QStringLiteral("PRODUTO"),
                                                                    QStringLiteral("TIPO_REFEICAO"));
        bool ok = false;
        const int tipoRefeicao = refeicao.toString().trimmed().toInt(&ok);
        if (!refeicao.isNull() && ok) {
            const QString porRefeicao = TMapasRegistro::FormPorRefeicao(tipoRefeicao, false);
            if (!porRefeicao.isEmpty())
                nome = porRefeicao.toUpper();
        }
    }
    return nome;
}

std::pair<int, QVariant> T_DynamicLabel::ChaveEntregue(const QString &pFormName, int pID, const QVariant &pValor,
                                                       const QString &pTexto)
{
    const QString nome = pFormName.toUpper();
    const bool cest = nome == QLatin1String("TFCAD_CEST");
    const bool classificacao = nome == QLatin1String("TFCAD_CLASSIFICACAOFISCAL");
    if (classificacao && !pValor.isNull() && pValor.toInt() == 1)
        return {pID, pValor};
    if (cest || classificacao)
        return {0, pTexto};
    return {pID, pValor};
}

void T_DynamicLabel::Clicar()
{
    const QString texto = textoDe(BtnEdit);
    FID = inteiro(texto);
    if (texto.isEmpty())
        return;
    const QString nome = formName(texto);
    if (nome.isEmpty())
        return;
    const auto [chave, valor] = ChaveEntregue(nome, FID, FValorTipo, texto);
    TAberturaRegistro::Abrir(nome, chave, valor, true);
}

// --- the data-bound edit's icon ---------------------------------------------

T_DynamicLabelDb::T_DynamicLabelDb(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-703);
    SetGlyph(TIconesFonte::Lapis);
    OnClick = [this](QObject *) { Clicar(); };
}

QString T_DynamicLabelDb::FormName()
{
    FValorTipo = QVariant();
    const QString texto = textoDe(FBtnEdit);
    FID = inteiro(texto);
    return TMapasRegistro::FormPorTipo(FTipoLookup, texto, FValorTipo).toUpper();
}

void T_DynamicLabelDb::Clicar()
{
    const QString texto = textoDe(FBtnEdit);
    const QString nome = FormName();
    if (nome.isEmpty())
        return;
    const auto [chave, valor] = T_DynamicLabel::ChaveEntregue(nome, FID, FValorTipo, texto);
    TAberturaRegistro::Abrir(nome, chave, valor, false);
}
