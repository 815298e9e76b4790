#include "access/TLoginCredencialAutomatica.h"

#include "access/T_Login.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kUUID = QStringLiteral("UUID");
const QString kChave = QStringLiteral("CHAVE");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

TLoginCredencialAutomatica::TAmbiente &ambiente()
{
    return TLoginCredencialAutomatica::Ambiente();
}

QString normal(const QString &s)
{
    return s.trimmed().toUpper();
}

bool iguais(const QString &a, const QString &b)
{
    return normal(a) == normal(b);
}

QString valorJSON(const QJsonObject &o, const QString &chave)
{
    return o.value(chave).toString();
}

QString chave()
{
    return ambiente().Chave();
}

// The credential key of this user when the installation sets none: random,
// made once, kept in the owner-only per-user store.
QString chavePorUsuario()
{
    IRegistroCredencial &registro = *ambiente().Registro;
    const QString global = QStringLiteral("*");
    QString valor = registro.Ler(global, kChave);
    if (valor.trimmed().isEmpty()) {
        valor = TPF_Criptografia::GetRandomPassword(32, 1);
        registro.Gravar(global, kChave, valor);
    }
    return valor;
}

QJsonArray carregaCredenciais()
{
    QFile arquivo(TLoginCredencialAutomatica::CaminhoCredencial());
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return {};
    try {
        const QByteArray texto = arquivo.readAll();
        if (texto.isEmpty())
            return {};
        const QByteArray json = TPF_Criptografia::DescriptografarAES256(texto, chave().toUtf8());
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        return doc.isArray() ? doc.array() : QJsonArray();
    } catch (...) {
        return {};
    }
}

void gravaCredenciais(const QJsonArray &pLista)
{
    const QString caminho = TLoginCredencialAutomatica::CaminhoCredencial();
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
        throw TExceptionErroInterno(QStringLiteral("Nao foi possivel criar o diretorio da credencial automatica."));
    const QByteArray texto = TPF_Criptografia::CriptografarAES256(
        QJsonDocument(pLista).toJson(QJsonDocument::Compact), chave().toUtf8());
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || !arquivo.setPermissions(kSoDono) || arquivo.write(texto) != texto.size()
        || !arquivo.commit())
        throw TExceptionErroInterno(arquivo.errorString());
}

int localizaCredencial(const QJsonArray &pLista, const QString &pSistema)
{
    for (int i = 0; i < pLista.size(); ++i)
        if (iguais(valorJSON(pLista.at(i).toObject(), QStringLiteral("Sistema")), pSistema))
            return i;
    return -1;
}

bool removeCredencial(QJsonArray &pLista, const QString &pSistema)
{
    bool removeu = false;
    for (int i = pLista.size() - 1; i >= 0; --i)
        if (iguais(valorJSON(pLista.at(i).toObject(), QStringLiteral("Sistema")), pSistema)) {
            pLista.removeAt(i);
            removeu = true;
        }
    return removeu;
}

QString leUUIDRegistro()
{
    try {
        const QString cifrado = ambiente().Registro->Ler(ambiente().Sistema(), kUUID);
        if (cifrado.trimmed().isEmpty())
            return {};
        return TPF_Criptografia::DescriptografarAES256Silencioso(cifrado, chave()).trimmed();
    } catch (...) {
        return {};
    }
}

void gravaUUIDRegistro(const QString &pUUID)
{
    ambiente().Registro->Gravar(ambiente().Sistema(), kUUID, TPF_Criptografia::CriptografarAES256(pUUID, chave()));
}

// Checks an entry against the running context; true when it may be used.
bool credencialValida(const QJsonObject &e, const QString &pAlias)
{
    static const QStringList obrigatorias{QStringLiteral("Sistema"), QStringLiteral("NomePC"),
                                          QStringLiteral("UsuarioPC"), QStringLiteral("AliasBase"),
                                          QStringLiteral("Usuario"), QStringLiteral("Tipo"),
                                          QStringLiteral("Data"), kUUID};
    for (const QString &c : obrigatorias)
        if (valorJSON(e, c).trimmed().isEmpty())
            return false;
    if (valorJSON(e, QStringLiteral("Senha")).isEmpty())
        return false;
    const QString uuid = leUUIDRegistro();
    if (uuid.isEmpty())
        return false;
    const TLoginCredencialAutomatica::TAmbiente &a = ambiente();
    if (!iguais(valorJSON(e, QStringLiteral("Sistema")), a.Sistema())
        || !iguais(valorJSON(e, QStringLiteral("NomePC")), a.NomePC())
        || !iguais(valorJSON(e, QStringLiteral("UsuarioPC")), a.UsuarioPC())
        || !iguais(valorJSON(e, QStringLiteral("AliasBase")), pAlias) || !iguais(valorJSON(e, kUUID), uuid))
        return false;
    const QDate data = QDate::fromString(valorJSON(e, QStringLiteral("Data")).trimmed(), kFormatoData);
    return data.isValid() && a.Hoje() <= data.addDays(TLoginCredencialAutomatica::DiasValidade);
}

} // namespace

// --- the per-user store -------------------------------------------------

TRegistroCredencialArquivo::TRegistroCredencialArquivo(QString pArquivo) : FArquivo(std::move(pArquivo)) {}

QString TRegistroCredencialArquivo::ArquivoPadrao()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Kelvor Sistemas/LoginAutomatico.ini");
}

QString TRegistroCredencialArquivo::Ler(const QString &pPrograma, const QString &pNome)
{
    if (!QFileInfo::exists(FArquivo))
        return {};
    QSettings ini(FArquivo, QSettings::IniFormat);
    return ini.value(pPrograma + u'/' + pNome).toString();
}

void TRegistroCredencialArquivo::Gravar(const QString &pPrograma, const QString &pNome, const QString &pValor)
{
    if (!QDir().mkpath(QFileInfo(FArquivo).absolutePath()))
        throw TExceptionErroInterno(QStringLiteral("Nao foi possivel criar o diretorio da credencial automatica."));
    {
        QSettings ini(FArquivo, QSettings::IniFormat);
        ini.setValue(pPrograma + u'/' + pNome, pValor);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar %1.").arg(FArquivo));
    }
    QFile::setPermissions(FArquivo, kSoDono);
}

void TRegistroCredencialArquivo::Excluir(const QString &pPrograma)
{
    if (!QFileInfo::exists(FArquivo))
        return;
    QSettings ini(FArquivo, QSettings::IniFormat);
    ini.remove(pPrograma);
    ini.sync();
}

// --- the credential -----------------------------------------------------

TLoginCredencialAutomatica::TAmbiente TLoginCredencialAutomatica::AmbientePadrao()
{
    TAmbiente a;
    a.Sistema = [] { return TPF_Sistema::getNomeSistema(); };
    a.NomePC = [] { return TPF_Sistema::GeNomeComputador(); };
    a.UsuarioPC = [] { return TPF_Sistema::GetUsuarioWindows(); };
    a.Hoje = [] { return QDate::currentDate(); };
    a.Chave = [] {
        const QString configurada = qEnvironmentVariable("KELVOR_CHAVE_CREDENCIAL");
        return configurada.isEmpty() ? chavePorUsuario() : configurada;
    };
    a.Registro = std::make_shared<TRegistroCredencialArquivo>(TRegistroCredencialArquivo::ArquivoPadrao());
    a.Login = &T_Login::Login;
    return a;
}

TLoginCredencialAutomatica::TAmbiente &TLoginCredencialAutomatica::Ambiente()
{
    static TAmbiente a = AmbientePadrao();
    return a;
}

QString TLoginCredencialAutomatica::CaminhoCredencial()
{
    return PathSistema() + QStringLiteral("prefer.dat");
}

bool TLoginCredencialAutomatica::CredencialExiste()
{
    return localizaCredencial(carregaCredenciais(), Ambiente().Sistema()) >= 0;
}

bool TLoginCredencialAutomatica::Salvar(const QString &pAliasBase, const QString &pUsuario, const QString &pSenha,
                                        TLoginTipoPass pTipoLogin)
{
    try {
        const TAmbiente &a = Ambiente();
        const QString sistema = a.Sistema().trimmed();
        const QString pc = a.NomePC().trimmed();
        const QString usuarioPC = a.UsuarioPC().trimmed();
        if (sistema.isEmpty() || pc.isEmpty() || usuarioPC.isEmpty() || pAliasBase.trimmed().isEmpty()
            || pUsuario.trimmed().isEmpty() || pSenha.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Dados insuficientes para salvar a credencial."));
        const QString uuid = TPF_Sistema::GetUID();
        gravaUUIDRegistro(uuid);
        QJsonArray lista = carregaCredenciais();
        removeCredencial(lista, sistema);
        lista.append(QJsonObject{
            {QStringLiteral("Sistema"), sistema},
            {QStringLiteral("NomePC"), pc},
            {QStringLiteral("UsuarioPC"), usuarioPC},
            {QStringLiteral("AliasBase"), pAliasBase},
            {QStringLiteral("Usuario"), pUsuario},
            {QStringLiteral("Senha"), pSenha},
            {QStringLiteral("Tipo"), pTipoLogin == TLoginTipoPass::TpPassCodigo ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("Data"), a.Hoje().toString(kFormatoData)},
            {kUUID, uuid},
        });
        gravaCredenciais(lista);
        return true;
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(ExceptionMessage(e));
    }
}

bool TLoginCredencialAutomatica::LoginAuto(const QString &pAlias, int pIndex)
{
    try {
        const QJsonArray lista = carregaCredenciais();
        const int i = localizaCredencial(lista, Ambiente().Sistema());
        if (i < 0)
            return false;
        const QJsonObject e = lista.at(i).toObject();
        if (credencialValida(e, pAlias)) {
            const bool porCodigo = valorJSON(e, QStringLiteral("Tipo")).trimmed() == QStringLiteral("1");
            const QString usuario = valorJSON(e, QStringLiteral("Usuario"));
            const QString senha = valorJSON(e, QStringLiteral("Senha"));
            TUsuarioVO *atual = TDadosGerais::Instance()->UsuarioAtual();
            atual->ID = 0;
            atual->Nome = porCodigo ? QString() : usuario;
            atual->Senha = porCodigo ? QString() : senha;
            atual->Codigo = porCodigo ? usuario : QString();
            const TLoginTipoPass tipo = porCodigo ? TLoginTipoPass::TpPassCodigo : TLoginTipoPass::TpPass_User;
            if (Ambiente().Login(tipo, TLoginTipo::LgnTabela, usuario, senha, pIndex))
                return true;
        }
    } catch (...) {
    }
    try {
        Excluir();
    } catch (...) {
    }
    return false;
}

void TLoginCredencialAutomatica::Excluir()
{
    const QString sistema = Ambiente().Sistema();
    QJsonArray lista = carregaCredenciais();
    if (removeCredencial(lista, sistema)) {
        if (lista.isEmpty())
            QFile::remove(CaminhoCredencial());
        else
            gravaCredenciais(lista);
    }
    Ambiente().Registro->Excluir(sistema);
}
