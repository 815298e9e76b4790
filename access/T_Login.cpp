#include "access/T_Login.h"

#include "access/TOtr_Usuario.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosCEP.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/shell/T_SysController.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/types/TPF_Versao.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Geral.h"
#include "core/util/TPF_Sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

std::function<std::unique_ptr<IFormLogin>(bool)> T_Login::FabricaFormLogin;
std::function<void(QObject *, const std::exception &)> T_Login::TratadorExcecao;
std::function<void()> T_Login::AoCarregarCores;

namespace {

int gPropagandaIndice = 0;

const QString kSecaoTema = QStringLiteral("TEMA");

const TCfcDatabase &base(int indice)
{
    const QList<TCfcDatabase> &bases = GCfcDatabases();
    if (indice < 0 || indice >= bases.size())
        throw TExceptionValidacao(QStringLiteral("Selecione a base de dados!"));
    return bases.at(indice);
}

// The password of a base: its own, else the installation's default.
QString senhaDaBase(const TCfcDatabase &b)
{
    return b.Senha.trimmed().isEmpty() ? T_Login::SenhaBancoPadrao() : b.Senha;
}

// Validates the typed values kept in the session's logged user and, for an
// accepted user, fills the session (steps shared by Login and LoginInterno).
bool validarEPreencher(TLoginTipoPass pTipoPass, TLoginTipo pTipo, bool pCarregaConfiguracao, bool pCarregaCores,
                       bool pDevolveCodigo)
{
    TUsuarioVO *atual = TDadosGerais::Instance()->UsuarioAtual();
    QString usuario, senha, codigo;
    if (pTipoPass == TLoginTipoPass::TpPass_User) {
        usuario = atual->Nome;
        senha = atual->Senha;
    } else {
        codigo = atual->Codigo;
    }
    int id = 0;
    const bool valido = TOtr_Usuario::ValidaUsuario(usuario, senha, codigo, id, pTipo);
    if (!valido || TOtr_Usuario::StatusUsuario(id, pTipo) != 0)
        return false;

    atual->ID = id;
    if (atual->OldID == 0)
        atual->OldID = id;
    atual->Nome = usuario;
    atual->Senha = senha;
    if (pDevolveCodigo)
        atual->Codigo = codigo;
    atual->Tipo = TOtr_Usuario::TipoUsuario(id, pTipo);
    atual->TipoInt = static_cast<int>(atual->Tipo);
    T_Login::CarregaDadosUsuario();
    if (pCarregaConfiguracao) {
        TSysCfgLoader *loader = GSysCfgLoader();
        if (T_Login::TratadorExcecao)
            loader->SetOnError(T_Login::TratadorExcecao);
        loader->Load(GSysCfg());
    }
    if (pCarregaCores)
        T_Login::CarregaCores(atual->ID);
    T_Login::RegistraUltimoLogin(atual->ID, atual->Nome, atual->Tipo);
    return true;
}

// The company's point-of-sale layout; a setting that cannot be read counts
// as the classic one.
bool layoutPDVNewTouch()
{
    try {
        return GSysCfg()->Empresa(TDadosGerais::Instance()->EmpresaID())->LayoutPDV
               == TModeloLayoutPDV::TML_PDV_NewTouch;
    } catch (...) {
        return false;
    }
}

bool dashboardPermitido()
{
    return TPF_Geral::SistemaCompativelDashboard2()
           && TPF_Versao::GetCurrentVersionInformation().LegalCopyright == QStringLiteral("KelvorGenerico");
}

quint32 cor(TField *f)
{
    return f ? quint32(f->Value().toLongLong()) : 0;
}

// The [TEMA] keys of "Tema.ini" that a theme row sets, in writing order.
using ChavesTema = QList<QPair<QString, QString>>;

// Fills the current theme from one theme row (the cursor of pSQL) and
// collects the keys that record it in "Tema.ini".
void aplicarTema(TAbsSQL *pSQL, ChavesTema &pTema)
{
    TCoresSistema &cores = GCoresSistema();
    auto campo = [pSQL](const char *nome) { return pSQL->FieldByName(QString::fromLatin1(nome)); };
    const int tipoLinha = campo("TIPO")->Value().toInt();
    const int tema = campo("TEMA")->Value().toInt();

    if (dashboardPermitido() && tipoLinha == static_cast<int>(TSysTheme::TSysTheme_Dashboard2)) {
        pTema.append({QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S")});
        const int indice = TTemasSistema::IsDashboard(tema) ? tema : TTemasSistema::DashboardPadrao;
        pTema.append({QStringLiteral("TIPO"), QString::number(indice)});
        const TCoresSistema &t = TTemasSistema::Tema(indice);
        cores.Tipo = TSysTheme::TSysTheme_Dashboard2;
        cores.CorTitulo = t.CorTitulo;
        cores.CorFundo = t.CorFundo;
        cores.CorBotaoPrincipal = t.CorBotaoPrincipal;
        cores.CorBotaoSecundario = t.CorBotaoSecundario;
        cores.CorBotaoOutros = t.CorBotaoOutros;
        cores.CorBotaoPadrao = t.CorBotaoPadrao;
        cores.CorFont = t.CorFont;
        cores.CorFontTitulo = t.CorFontTitulo;
        cores.FontName = t.FontName;
        cores.ModeloNavegacao = t.ModeloNavegacao;
        cores.CorNotificacao = t.CorNotificacao;
        cores.CorFontSecundaria = t.CorFontSecundaria;
        cores.CorFonteBotaoPrincipal = t.CorFonteBotaoPrincipal;
        cores.CorFonteBotaoSecundario = t.CorFonteBotaoSecundario;
        cores.CorFonteBotaoOutros = t.CorFonteBotaoOutros;
        cores.CorFonteBotaoPadrao = t.CorFonteBotaoPadrao;
        cores.CorCard = t.CorCard;
        cores.CorFonteBotaoPrincipalDesabilitado = t.CorFonteBotaoPrincipalDesabilitado;
        cores.CorFonteBotaoSecundarioDesabilitado = t.CorFonteBotaoSecundarioDesabilitado;
        cores.CorFonteBotaoOutrosDesabilitado = t.CorFonteBotaoOutrosDesabilitado;
        cores.CorFonteBotaoPadraoDesabilitado = t.CorFonteBotaoPadraoDesabilitado;
        cores.CorReadOnly = t.CorReadOnly;
        cores.CorFontInvertida = t.CorFontInvertida;
        cores.CorDestaque = t.CorDestaque;
        cores.CorFundoEdit = t.CorFundoEdit;
        cores.CorFonteTituloDesabilitado = t.CorFonteTituloDesabilitado;
        cores.CorFontMenuPrincipal = t.CorFontMenuPrincipal;
        cores.CorFontLabelDestaque = t.CorFontLabelDestaque;
        cores.CorFocoEdit = t.CorFocoEdit;
        return;
    }

    // Classic: the colours of the row itself.
    if (tema < 0) {
        pTema.append({QStringLiteral("TIPO"), QStringLiteral("0")});
    } else {
        pTema.append({QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("N")});
        pTema.append({QStringLiteral("TIPO"), QString::number(tema)});
    }
    cores.Tipo = TSysTheme::TSysTheme_Padrao;
    cores.ThemaAvancado = campo("NOME_TEMA_AVANCADO")->AsString();
    cores.CorTitulo = cor(campo("COR_TITULO"));
    cores.CorFundo = cor(campo("COR_FUNDO"));
    cores.CorBotaoPrincipal = cor(campo("COR_BOTAO_PRINCIPAL"));
    cores.CorBotaoSecundario = cor(campo("COR_BOTAO_SECUNDARIO"));
    cores.CorBotaoOutros = cor(campo("COR_BOTAO_OUTROS"));
    cores.CorBotaoPadrao = cor(campo("COR_BOTAO_PADRAO"));
    cores.CorFont = cor(campo("COR_FONT"));
    cores.CorFontTitulo = cor(campo("COR_FONT_TITULO"));
    cores.CorFontSecundaria = cor(campo("COR_FONT_SECUNDARIA"));
    cores.CorNotificacao = cor(campo("COR_NOTIFICACAO"));
    cores.FontName = campo("ESTILO_FONT")->AsString();
    cores.Flat = true;
    cores.ModeloNavegacao = campo("MODELO_NAVEGACAO")->Value().toInt() == 1 ? TNavegacao::TNav_Lista
                                                                            : TNavegacao::TNav_Aba;
    cores.CorCard = 0xFFFFFF;
    cores.CorDestaque = cor(campo("COR_DESTAQUE"));
}

// The theme is recorded for the next start only where the product folder can
// take it: an unusable folder was already reported once at start-up, and the
// theme still applies to this session.
void gravarArquivoTema(const ChavesTema &pChaves)
{
    if (!FalhaPastaGravavel(PathSistema()).isEmpty())
        return;
    QDir().mkpath(QFileInfo(T_Login::ArquivoTema()).absolutePath());
    TIniFile tema(T_Login::ArquivoTema());
    for (const auto &[chave, valor] : pChaves)
        tema.WriteString(kSecaoTema, chave, valor);
}

} // namespace

QString T_Login::SenhaBancoPadrao()
{
    return ConstanteEmbutidaC();
}

QString T_Login::ArquivoTema()
{
    return PathSistema() + QStringLiteral("Tema.ini");
}

void T_Login::INICIALIZAR()
{
    gPropagandaIndice = int(QRandomGenerator::global()->bounded(4));
}

int T_Login::PropagandaIndice()
{
    return gPropagandaIndice;
}

bool T_Login::ExecutarLogin(TLoginTipo pLoginTipo, int pTipoPass)
{
    T_SysController::GetInstance()->EventStart(T_SysControlledEvents::SysCntrlldEv_LoginBefore);
    {
        if (!FabricaFormLogin)
            throw TExceptionErroInterno(
                TExceptionErroInterno::MensagemErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel));
        std::unique_ptr<IFormLogin> form =
            FabricaFormLogin(GCoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2);
        form->SetLoginTipo(pLoginTipo);
        form->SetCarregaCores(true);
        form->SetModoCodigo(pTipoPass == 1);
        if (pLoginTipo == TLoginTipo::LgnBancoDadosDireto)
            ConectarDireto(form->BaseSelecionada());
        else if (!form->Executar())
            return false;
    }
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    bd->SetUserContexto();
    const QVariant tabelas =
        bd->GetLookup(QStringLiteral("NOTA_FISCAL_HOMOLOGACAO"), QStringLiteral("RDB$RELATION_NAME"),
                      QStringLiteral("RDB$RELATIONS"), QStringLiteral("count(*)"));
    TDadosGerais::Instance()->HomologacaoOnly = tabelas.toInt() == 1;
    T_SysController::GetInstance()->EventStart(T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    return true;
}

bool T_Login::Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                    int pBaseIndex)
{
    QString conta = UsuarioBanco();
    QString senhaConta;
    if (pTipo == TLoginTipo::LgnBancoDados) {
        conta = pUser;
        senhaConta = pSenha;
    } else {
        senhaConta = senhaDaBase(base(pBaseIndex));
    }
    if (!ConexaoBD(pBaseIndex, conta, senhaConta))
        return false;
    const bool aceito = pTipo == TLoginTipo::LgnBancoDados || validarEPreencher(pTipoPass, pTipo, true, true, false);
    if (aceito)
        TPF_Sistema::SetFormatSettingPtBR();
    return aceito;
}

bool T_Login::LoginInterno(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                           bool pCarregaCores)
{
    Q_UNUSED(pUser);
    Q_UNUSED(pSenha);
    const bool aceito = pTipo == TLoginTipo::LgnBancoDados || validarEPreencher(pTipoPass, pTipo, false, pCarregaCores, true);
    if (aceito)
        TPF_Sistema::SetFormatSettingPtBR();
    return aceito;
}

bool T_Login::ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord)
{
    const TCfcDatabase &b = base(pBDIndex);
    TDadosGerais *dados = TDadosGerais::Instance();
    dados->DataBaseIniAlias = b.Alias;
    bool conectado = TBaseDadosPadrao::BD()->Conectar(b.Porta, b.IP, b.Path, pBDUser, pBDPassWord, QString(),
                                                      QStringLiteral("N"));
    if (conectado && !b.CEPIP.trimmed().isEmpty() && !b.CEPPath.trimmed().isEmpty())
        conectado = TBaseDadosCEP::BD()->Conectar(b.Porta, b.CEPIP, b.CEPPath, pBDUser, pBDPassWord, QString(),
                                                  QStringLiteral("N"));
    if (conectado) {
        if (b.EmpresaDefaultId != 0) {
            dados->SetEmpresaID(b.EmpresaDefaultId);
            dados->ConfiguracaoOriginalIniEmpresa = b.EmpresaDefaultId;
        } else {
            dados->ConfiguracaoOriginalIniEmpresa = dados->EmpresaID();
        }
    }
    return conectado;
}

void T_Login::GetBaseDadosDefault(QObject *pComboBox)
{
    if (!pComboBox)
        return;
    const int indice = TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"),
                                                QStringLiteral("0"))
                           .trimmed()
                           .toInt();
    pComboBox->setProperty("currentIndex", indice);
    if (pComboBox->property("currentIndex").toInt() < 0) {
        pComboBox->setProperty("currentIndex", 0);
        TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
    }
}

void T_Login::ConectarDireto(int pBaseIndex)
{
    const QList<TCfcDatabase> &bases = GCfcDatabases();
    const QString senha = senhaDaBase(bases.value(pBaseIndex));
    TUsuarioVO *atual = TDadosGerais::Instance()->UsuarioAtual();
    atual->ID = 0;
    atual->Nome = UsuarioBanco();
    atual->Senha = senha;
    int indice = GCfcBaseDefault() - 1;
    while (indice >= 0 && indice >= bases.size())
        --indice;
    if (indice < 0)
        indice = 0;
    ConexaoBD(indice, UsuarioBanco(), senha);
    TDadosGerais::Instance()->IndexBase = indice;
}

void T_Login::CarregaDadosUsuario()
{
    TUsuarioVO *atual = TDadosGerais::Instance()->UsuarioAtual();
    const QVariantList v = TBaseDadosPadrao::BD()->GetLookup(
        atual->ID, QStringLiteral("SU.ID"),
        QStringLiteral("SYS_USUARIO SU\rleft join CADASTRO Cad on Cad.ID = SU.FK_FUNCIONARIO"),
        QStringList{QStringLiteral("SU.FK_EMPRESA"), QStringLiteral("SU.FK_FUNCIONARIO"),
                    QStringLiteral("Coalesce(Cad.CHK_VENDEDOR,'N')"), QStringLiteral("Cad.TIPO_VENDEDOR"),
                    QStringLiteral("(select first 1 c.ID from SYS_CORES c where c.FK_USUARIO = su.id) as FK_CORES")},
        QString(), nullptr, false);
    atual->Empresa = v.value(0);
    atual->Funcionario = v.value(1);
    atual->FuncionarioInt = v.value(1).isNull() ? 0 : v.value(1).toInt();
    atual->Vendedor = v.value(2).toString() == QStringLiteral("S");
    atual->TipoVendedor = v.value(3).isNull() ? 0 : v.value(3).toInt();
    atual->TipoVendedorInt = atual->TipoVendedor;
    atual->CoresID = v.value(4);
    if (atual->Empresa.isNull() || atual->Empresa.toInt() == 0)
        atual->Empresa = TDadosGerais::Instance()->EmpresaID();
}

void T_Login::RegistraUltimoLogin(int pIDUsuario, const QString &pNome, TUsuarioTipo pTipo)
{
    TBaseDadosPadrao::BD()->ExecuteSQLSegundoPlano(
        nullptr,
        QStringLiteral("UPDATE SYS_USUARIO SET DATA_HORA_ULTIMO_LOGIN = CURRENT_TIMESTAMP, MODULO = :MODULO "
                       "where id = :ID"),
        {TOtr_Usuario::ValorVerificacao(pNome, QString(), pTipo), pIDUsuario});
}

void T_Login::CarregaCores(int pIDUser)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    tr->EmTransacao([&] {
        if (TDadosGerais::Instance()->UsuarioAtual()->CoresID.isNull()) {
            sql->SQL().SetText(QStringLiteral("select first 1 * from SYS_CORES_PARAMETROS"));
        } else {
            sql->SQL().SetText(QStringLiteral("select first 1 * from SYS_CORES where FK_USUARIO = :FK_USUARIO"));
            sql->ParamByName(QStringLiteral("FK_USUARIO")).SetValue(pIDUser);
        }
        sql->ExecQuery();
        if (sql->Active() && !sql->IsEmpty()) {
            ChavesTema chaves{{QStringLiteral("UTILIZA_TOUCH_NEW"),
                                layoutPDVNewTouch() ? QStringLiteral("S") : QStringLiteral("N")}};
            aplicarTema(sql.get(), chaves);
            gravarArquivoTema(chaves);
            const QByteArray imagem = sql->FieldByName(QStringLiteral("IMAGEM_FUNDO"))->AsBytes();
            if (!imagem.trimmed().isEmpty()) {
                auto figura = std::make_shared<QImage>();
                if (figura->loadFromData(imagem))
                    GCoresSistema().ImagemInicial = figura;
            }
        }
        sql->Close();
    });
    if (AoCarregarCores)
        AoCarregarCores();
}
