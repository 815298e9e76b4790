#pragma once
// The plain records every area exchanges: permission modules, menu bindings,
// the bases of the installation INI file, theme colours, discount rules and
// order log rows.

#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TFormClass.h"
#include "core/types/TipoComum.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QImage;
class QObject;
class QWidget;

// A text of at most N characters, as the fixed-size columns of SYS_MODULO
// hold them: longer values are cut on assignment so that what is compared or
// written always fits.
template <int N>
class TShortString
{
public:
    TShortString() = default;
    TShortString(const QString &value) : FValue(value.left(N)) {}
    TShortString(const char *value) : FValue(QString::fromUtf8(value).left(N)) {}
    TShortString &operator=(const QString &value)
    {
        FValue = value.left(N);
        return *this;
    }
    operator const QString &() const { return FValue; }
    const QString &toString() const { return FValue; }
    static constexpr int Capacity = N;
    bool operator==(const TShortString &other) const { return FValue == other.FValue; }
    bool operator==(const QString &other) const { return FValue == other; }

private:
    QString FValue;
};

// One permission module; mirrors a row of SYS_MODULO.
struct TSysModulo
{
    TShortString<5> CODIGO;
    TShortString<80> DESCRICAO;
    TShortString<50> MODULO; // the form class name or executable name the permission guards
    TTipoModulo TIPO = TTipoModulo::TpMdl_Sistema;
    TTipoModuloGrupo GRUPO = TTipoModuloGrupo::TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo SUBGRUPO = TTipoModuloSubGrupo::TpMdlSbGrp_Cadastro;
    TTipoModuloSistemaTipo SISTEMA = TTipoModuloSistemaTipo::TpMdlSis_QuillonServer;
    TTipoModuloPermissao PERMISSAO = TTipoModuloPermissao::PrmssMdl_Acesso;
    QString REFERENTE;
};

// One menu binding: the form class a menu entry opens and the slot that holds
// the open form of that class.
struct TMenuRec
{
    TFormClass FormClass;
    QObject *Menu = nullptr;
    QPointer<QWidget> *FormVariavel = nullptr;
};

// One database base of "Kelvor.ini".
struct TCfcDatabase
{
    int EmpresaDefaultId = 0;
    int Porta = 0;
    QString Senha; // decrypted; never logged or shown
    QString Alias;
    QString IP;
    QString Path;
    QString CEPIP;
    QString CEPPath;
    QString BackupPath;
    QString TerminalPath;
};

struct TFieldMasterDetail
{
    QString MasterField;
    QString DetailField;
};

struct TRegistro
{
    int ID = 0;
    QString Nome;
};

struct TRecordPadrao
{
    QString DESCRICAO;
    int CODIGO = 0;
};
using TArrayOfRecordPadrao = QList<TRecordPadrao>;

struct TRecordInformacoesVeiculos
{
    QString CODIGO;
    QString DESCRICAO;
};

// One dynamic-report menu entry with the permission module it creates.
struct TSysRelatorio
{
    int ID = 0;
    bool SYS_KELVOR = false;
    bool LIBERADO = false;
    int FK_CLIENTE = 0;
    int FK_RELATORIO_ITEM = 0;
    QString NAVEGACAO_MENU;
    QString DESCRICAO;
    TShortString<80> PERMISSAO_DESCRICAO;
    TShortString<50> PERMISSAO_MODULO;
    TTipoModulo PERMISSAO_TIPO = TTipoModulo::TpMdl_Sistema;
    TTipoModuloGrupo PERMISSAO_GRUPO = TTipoModuloGrupo::TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo PERMISSAO_SUBGRUPO = TTipoModuloSubGrupo::TpMdlSbGrp_Cadastro;
    TTipoModuloSistemaTipo PERMISSAO_SISTEMA = TTipoModuloSistemaTipo::TpMdlSis_QuillonServer;
};

// One entry of the parameter search.
struct TParamPesq
{
    QString LabelCaption;
    QObject *Component = nullptr;
    QString SpeedButtonName;
    QString SpeedButtonTitle;
    QString SpeedButtonText;
    QString Caminho;
    TAbaTipo AbaTipo = TAbaTipo::TAbaTp_Geral;
};

// Theme colours (32-bit RGB values) and layout of the form framework. Its Tipo
// decides between the dashboard and the classic main form.
struct TCoresSistema
{
    TSysTheme Tipo = TSysTheme::TSysTheme_Padrao;
    QString ThemaAvancado;
    int ThemaAvancadoOpcao = 0;
    QString Descricao;
    quint32 CorTitulo = 0;
    quint32 CorFundo = 0;
    quint32 CorBotaoPrincipal = 0;
    quint32 CorBotaoSecundario = 0;
    quint32 CorBotaoOutros = 0;
    quint32 CorBotaoPadrao = 0;
    quint32 CorFont = 0;
    quint32 CorFontTitulo = 0;
    quint32 CorFontSecundaria = 0;
    quint32 CorNotificacao = 0;
    QString FontName;
    std::shared_ptr<QImage> ImagemInicial; // start picture of the main window, or none
    TNavegacao ModeloNavegacao = TNavegacao::TNav_Aba;
    int KeyboardSize = 0;
    bool Flat = false;
    quint32 CorFonteBotaoPrincipal = 0;
    quint32 CorFonteBotaoSecundario = 0;
    quint32 CorFonteBotaoOutros = 0;
    quint32 CorFonteBotaoPadrao = 0;
    quint32 CorCard = 0;
    quint32 CorFonteBotaoPrincipalDesabilitado = 0;
    quint32 CorFonteBotaoSecundarioDesabilitado = 0;
    quint32 CorFonteBotaoOutrosDesabilitado = 0;
    quint32 CorFonteBotaoPadraoDesabilitado = 0;
    quint32 CorReadOnly = 0;
    quint32 CorFontInvertida = 0;
    quint32 CorDestaque = 0;
    quint32 CorFundoEdit = 0;
    quint32 CorFonteTituloDesabilitado = 0;
    quint32 CorFontMenuPrincipal = 0;
    quint32 CorFontLabelDestaque = 0;
    quint32 CorFocoEdit = 0;
    bool ThemeActive = false;
    QString ThemeQuillonSkinName;
    int ThemeQuillonChangeColor = 0;
    int ThemeQuillonSaturation = 0;
    int ThemeQuillonOption = 0;
    bool ThemeQuillonAnimation = false;
};

// One automatic discount rule, a row of PEDIDO_DESCONTO.
struct TRecordPedidoDesconto
{
    int EMPRESA = 0;
    int ID = 0;
    TPedidoDesconto TIPO = TPedidoDesconto::TPdDs_LeveXpagueY;
    int PRODUTO = 0;
    double QTD_LEVE = 0, QTD_PAGUE = 0, QTD_ACIMA = 0, QTD_DESCONTO = 0, QTD_TRTB = 0;
    int TB_ORIGEM = 0, TB_DESTINO = 0;
    double PC_DESCONTO = 0;
    QDateTime HORA_INICIAL, HORA_FINAL;
    int TB_DESC_GERAL = 0, TB_ORGM_VARIEDADE = 0, TB_VARIEDADE = 0, QTD_VARIEDADE = 0;
    bool SEMANAL = false, CHK_DOMINGO = false, CHK_SEGUNDA = false, CHK_TERCA = false, CHK_QUARTA = false,
         CHK_QUINTA = false, CHK_SEXTA = false, CHK_SABADO = false;
    double XVALOR_VALOR = 0;
    int XVALOR_ORIGEM = 0, XVALOR_DESTINO = 0;
    double MULTI_QUANTIDADE = 0, MULTI_QUANTIDADE_PAGAR = 0, MULTI_VALOR_FIXO = 0, MULTI_DESCONTO_FIXO = 0,
           MULTI_DESCONTO_VARIAVEL = 0;
};

struct TPedidoDesconto_MultiProd_Produto
{
    int PRODUTO_ID = 0;
    QString PRODUTO;
};

struct TPedidoDesconto_MultiProd_Main
{
    int ID = 0;
    int LIMITE_POR_PEDIDO = 0;
    TPedidoDesconto TIPO = TPedidoDesconto::TPdDs_LeveXpagueY;
    QDateTime DATA_INICIAL, DATA_FINAL;
    double QUANTIDADE = 0, QUANTIDADE_PAGAR = 0, QUANTIDADE_BRINDE = 0, VALOR_FIXO = 0, DESCONTO_FIXO = 0,
           DESCONTO_VARIAVEL = 0, DESCONTO_ACIMADEX = 0;
    int FK_PRODUTO_BRINDE = 0;
    QList<TPedidoDesconto_MultiProd_Produto> PRODUTOS;
    QList<TPedidoDesconto_MultiProd_Produto> BRINDES;
};

struct TDescontoProduto
{
    int IDProduto = 0;
    int IDEmpresa = 0;
    QString DescricaoDesconto;
};

// One step of the per-company sales process.
struct TProcessosVendaOrdem
{
    TTipoControleProcessoVenda Tipo = TTipoControleProcessoVenda::TTpCtrlPrVn_ProcessoInicial;
    TUtilizaProcVenda Utiliza = TUtilizaProcVenda::TUtlProcVenda_Sim;
    int Ordem = 0;
    QVariant StatusPadraoInicio; // order situation id or Null
    QVariant StatusPadraoSucesso;
    QVariant StatusPadraoErro;
    TTipoSeparacaoProcVenda TipoSeparacao = TTipoSeparacaoProcVenda::TTpSpProcVenda_Simples;
    TImpressaoNFeConferencia TipoImprNFe = TImpressaoNFeConferencia::TImprNC_Nao;
    TImpressaoEtqConferencia TipoImprETQ = TImpressaoEtqConferencia::TImprEC_ImprimePre;
};

// The result of an OAuth authorisation.
struct TRetornoAutorizacao
{
    QString Token;
    QString AuthorizationCodeVerifier;
    QString TokenUrl;
};

// One order log row.
struct TPedidoLog
{
    int ID = 0;
    QVariant FK_Pedido;
    QVariant DataHora;
    int Tipo = 0;
    int Status = 0;
    QVariant FK_Usuario;
    QVariant FK_PedidoSituacao;
    QVariant ProcessoStatus;
    QString EmailEnviado;
    QVariant Observacao;
    QString WhatsAppEnviado;
};
