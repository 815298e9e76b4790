#include "access/TPF_ControleUsuario.h"

#include "access/TOtr_RelatorioDinamico.h"
#include "access/TOtr_Usuario.h"
#include "access/TPermissaoMapeada.h"
#include "access/TSysModulos.h"
#include "access/T_LoginSecundario.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgUsuarios.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"

#include "platform/db/FbError.h"

#include <QHash>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>

std::function<void(const QString &)> TPF_ControleUsuario::Aviso;
std::function<void(const QString &)> TPF_ControleUsuario::MensagemErro;
std::function<TSysCfg *()> TPF_ControleUsuario::Configuracao = [] { return GSysCfg(); };

namespace {

// An installation setting of a credential pair: both parts or nothing.
QStringList parDeConfiguracao(const char *usuario, const char *senha)
{
    return {qEnvironmentVariable(usuario), qEnvironmentVariable(senha)};
}

} // namespace

std::function<QStringList()> TPF_ControleUsuario::CredenciaisSuperAdministrador = [] {
    return parDeConfiguracao("KELVOR_SUPER_ADMIN_USUARIO", "KELVOR_SUPER_ADMIN_SENHA");
};
std::function<QStringList()> TPF_ControleUsuario::CredenciaisAdministradorConflito = [] {
    return parDeConfiguracao("KELVOR_ADMIN_CONFLITO_USUARIO", "KELVOR_ADMIN_CONFLITO_SENHA");
};

namespace {

const QString kModuloNaoEncontradoBase =
    QStringLiteral("Modulo não encontrado na Base de Dados, contate a KELVOR SISTEMAS");
const QString kModuloNaoEncontradoLista = QStringLiteral("Modulo não encontrado na Lista, contate a KELVOR SISTEMAS");
const QString kModuloNaoEncontrado = QStringLiteral("Modulo não encontrado, contate a KELVOR SISTEMAS");
const QString kUsuarioInativo = QStringLiteral("Usuário inativo!");
const QString kAcessoRestrito = QStringLiteral("ACESSO RESTRITO!");

void avisar(const QString &texto)
{
    if (TPF_ControleUsuario::Aviso)
        TPF_ControleUsuario::Aviso(texto);
}

void mostrarErro(const QString &texto)
{
    if (TPF_ControleUsuario::MensagemErro)
        TPF_ControleUsuario::MensagemErro(texto);
}

QString mensagemDe(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception &e) {
        return ExceptionMessage(e);
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

// The record of the last check, a component of the thread's database object.
class TPermissaoUltima : public QObject
{
public:
    explicit TPermissaoUltima(QObject *pOwner) : QObject(pOwner) { setObjectName(QStringLiteral("FUltimaPermicao")); }
    TPermissaoUltimaDados Dados;
};

TPermissaoUltima *ultimaPermissao(bool pCriar)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    for (QObject *filho : bd->children())
        if (auto *ultima = dynamic_cast<TPermissaoUltima *>(filho))
            return ultima;
    return pCriar ? new TPermissaoUltima(bd) : nullptr;
}

TSysModulo moduloVazio()
{
    TSysModulo m;
    m.SISTEMA = static_cast<TTipoModuloSistemaTipo>(0);
    return m;
}

QString nomeMapeado(const QString &pNomeModulo)
{
    return TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo).toUpper();
}

TSysPermicao valorDoTipo(const TRecPermissoes &r, TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPermissaoTipo::TPrmssTp_Novo:
        return r.Novo;
    case TPermissaoTipo::TPrmssTp_Editar:
        return r.Editar;
    case TPermissaoTipo::TPrmssTp_Excluir:
        return r.Excluir;
    case TPermissaoTipo::TPrmssTp_Acesso:
        break;
    }
    return r.Acesso;
}

QString colunaDoTipo(TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPermissaoTipo::TPrmssTp_Novo:
        return QStringLiteral("PERMISSAO_NOVO");
    case TPermissaoTipo::TPrmssTp_Editar:
        return QStringLiteral("PERMISSAO_EDITAR");
    case TPermissaoTipo::TPrmssTp_Excluir:
        return QStringLiteral("PERMISSAO_EXCLUIR");
    case TPermissaoTipo::TPrmssTp_Acesso:
        break;
    }
    return QStringLiteral("PERMISSAO");
}

// The user's rights from the cache; nullopt for an administrator.
std::optional<TSysPermicao> direitoArmazenado(int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    TSysCfg *configuracao = TPF_ControleUsuario::Configuracao ? TPF_ControleUsuario::Configuracao() : nullptr;
    if (!configuracao)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Configuração do sistema não carregada."));
    TSysCfgUsuarios *usuario = configuracao->Usuario(pIDUsuario);
    if (usuario->UsuarioTipo == TUsuarioTipo::UsTp_Administrador)
        return std::nullopt;
    const auto it = usuario->PermissaoLista.constFind(pModulo.MODULO.toString().toUpper());
    if (it == usuario->PermissaoLista.constEnd())
        throw TExceptionValidacao(kModuloNaoEncontradoBase);
    return valorDoTipo(it.value(), pTipo);
}

bool inativo(int pIDUsuario)
{
    return TOtr_Usuario::StatusUsuario(pIDUsuario, TLoginTipo::LgnTabela) == 1;
}

// The supervisor confirmation of a right that needs an administrator's
// login. The confirmer's own right is read from the database, so a confirmer
// whose right needs a login again is refused.
bool permissaoPorLoginSecundario(const TSysModulo &pModulo, TPermissaoTipo pTipo, int &pUsuarioAdmin)
{
    const int confirmador = T_LoginSecundario::Execute(pModulo, QStringLiteral("Login: ADMINISTRADOR"), QString());
    if (confirmador == 0)
        return false;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const QVariant tipo =
        bd->GetLookup(confirmador, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("TIPO"));
    if (tipo.toInt() == int(TUsuarioTipo::UsTp_Administrador)) {
        if (inativo(confirmador))
            throw TExceptionValidacao(kUsuarioInativo);
        pUsuarioAdmin = confirmador;
        return true;
    }
    const QVariant moduloId = bd->GetLookup(pModulo.MODULO.toString().toUpper(), QStringLiteral("upper(MODULO)"),
                                            QStringLiteral("SYS_MODULO"), QStringLiteral("ID"));
    if (moduloId.isNull())
        throw TExceptionValidacao(kModuloNaoEncontrado);
    if (inativo(confirmador))
        throw TExceptionValidacao(kUsuarioInativo);
    const QVariant valor = bd->GetLookup(confirmador, QStringLiteral("FK_USUARIO"), QStringLiteral("SYS_USUARIO_MODULO"),
                                         colunaDoTipo(pTipo),
                                         QStringLiteral("FK_MODULO = ") + QString::number(moduloId.toLongLong()));
    if (valor.isNull() || valor.toInt() != int(TSysPermicao::SysPerc_Sim))
        return false;
    pUsuarioAdmin = confirmador;
    return true;
}

int usuarioLogado()
{
    return TDadosGerais::Instance()->UsuarioAtual()->ID;
}

bool confirmarCredenciais(const QStringList &pPar, const QString &pCaption)
{
    // An installation that has not set the pair must not accept blank fields.
    const QString usuario = pPar.value(0).trimmed();
    const QString senha = pPar.value(1).trimmed();
    if (usuario.isEmpty() || senha.isEmpty())
        return false;
    return T_LoginSecundario::Execute(pCaption, usuario, senha, QString());
}

} // namespace

// ---------------------------------------------------------------- decisions

bool TPF_ControleUsuario::Permissao(int pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin, bool pSuperAdmin,
                                    TPermissaoTipo pTipo)
{
    TPermissaoUltima *ultima = nullptr;
    try {
        ultima = ultimaPermissao(true);
        ultima->Dados.FModulo = pModulo;
        ultima->Dados.FUser = pIDUsuario;
        ultima->Dados.FUserAdmin = 0;

        const std::optional<TSysPermicao> valor = direitoArmazenado(pIDUsuario, pModulo, pTipo);
        if (!valor)
            return true;
        ultima->Dados.FResult = *valor;
        switch (*valor) {
        case TSysPermicao::SysPerc_Sim:
        case TSysPermicao::SysPerc_NaoSeAplica:
            return true;
        case TSysPermicao::SysPerc_Nao:
            return false;
        case TSysPermicao::SysPerc_Login: {
            if (pSuperAdmin)
                return true;
            if (!pPermicaoAdmin)
                return false;
            int admin = 0;
            const bool confirmado = permissaoPorLoginSecundario(pModulo, pTipo, admin);
            if (confirmado)
                ultima->Dados.FUserAdmin = admin;
            return confirmado;
        }
        }
        return false;
    } catch (...) {
        if (ultima)
            ultima->Dados.FResult = TSysPermicao::SysPerc_Nao;
        avisar(mensagemDe(std::current_exception()));
        return false;
    }
}

bool TPF_ControleUsuario::Permissao(const TSysModulo &pModulo)
{
    return Permissao(usuarioLogado(), pModulo, true, false, TPermissaoTipo::TPrmssTp_Acesso);
}

bool TPF_ControleUsuario::Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return Permissao(usuarioLogado(), pModulo, true, false, pTipo);
}

bool TPF_ControleUsuario::Permissao(int pIDUsuario, const TSysModulo &pModulo)
{
    return Permissao(pIDUsuario, pModulo, true, false, TPermissaoTipo::TPrmssTp_Acesso);
}

bool TPF_ControleUsuario::Permissao(const QString &pNomeModulo, const QList<TSysModulo> &pModulos)
{
    return Permissao(usuarioLogado(), pNomeModulo, pModulos);
}

bool TPF_ControleUsuario::Permissao(int pIDUsuario, const QString &pNomeModulo, const QList<TSysModulo> &pModulos)
{
    TSysModulo modulo;
    try {
        modulo = ProcuraModulo(pNomeModulo, pModulos);
    } catch (...) {
        mostrarErro(mensagemDe(std::current_exception()));
        return false;
    }
    return Permissao(pIDUsuario, modulo);
}

TSysPermicao TPF_ControleUsuario::PermissaoTipo(int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    try {
        return direitoArmazenado(pIDUsuario, pModulo, pTipo).value_or(TSysPermicao::SysPerc_Sim);
    } catch (...) {
        mostrarErro(mensagemDe(std::current_exception()));
        return TSysPermicao::SysPerc_Nao;
    }
}

TSysPermicao TPF_ControleUsuario::PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return PermissaoTipo(usuarioLogado(), pModulo, pTipo);
}

bool TPF_ControleUsuario::PermissaoClasse(const QString &pClassName)
{
    if (GSysModulosExcecoes().contains(pClassName))
        return true;
    if (Permissao(pClassName, GSysModulos()))
        return true;
    avisar(kAcessoRestrito);
    return false;
}

bool TPF_ControleUsuario::PermissaoAdministrador()
{
    return confirmarCredenciais(CredenciaisSuperAdministrador ? CredenciaisSuperAdministrador() : QStringList(),
                                QStringLiteral("Login: Super Administrador"));
}

bool TPF_ControleUsuario::PermissaoAdministradorConflito()
{
    return confirmarCredenciais(
        CredenciaisAdministradorConflito ? CredenciaisAdministradorConflito() : QStringList(),
        QStringLiteral("Login: Administrador de Conflitos"));
}

TPermissaoUltimaDados TPF_ControleUsuario::UltimaPermissao()
{
    const TPermissaoUltima *ultima = ultimaPermissao(false);
    if (ultima)
        return ultima->Dados;
    TPermissaoUltimaDados vazio;
    vazio.FModulo = moduloVazio();
    return vazio;
}

// ---------------------------------------------------------------- lookups

TSysModulo TPF_ControleUsuario::ProcuraModulo(const QString &pNomeModulo, const QList<TSysModulo> &pModulos)
{
    if (pModulos.isEmpty())
        return moduloVazio();
    const QString nome = nomeMapeado(pNomeModulo);
    for (const TSysModulo &m : pModulos)
        if (m.MODULO.toString().toUpper() == nome)
            return m;
    throw TExceptionRecursoNaoDisponivel(kModuloNaoEncontradoLista);
}

bool TPF_ControleUsuario::ModuloExiste(const QString &pNomeModulo, const QList<TSysModulo> &pModulos)
{
    const QString nome = nomeMapeado(pNomeModulo);
    return std::any_of(pModulos.cbegin(), pModulos.cend(),
                       [&nome](const TSysModulo &m) { return m.MODULO.toString().toUpper() == nome; });
}

TSysModulo TPF_ControleUsuario::ProcuraModulo(const QString &pNomeModulo)
{
    const QString nome = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo);
    TSysModulo modulo = moduloVazio();
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    tr->EmTransacao([&] {
        q->SQL().SetText(QStringLiteral("select trim(MODULO) MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, "
                                        "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS from SYS_MODULO "
                                        "where trim(MODULO) = :MODULO"));
        q->ParamByName(QStringLiteral("MODULO")).SetValue(nome);
        q->Open();
        if (!q->IsEmpty()) {
            auto campo = [&q](const char *n) { return q->FieldByName(QString::fromLatin1(n)); };
            modulo.DESCRICAO = campo("DESCRICAO")->AsString();
            modulo.MODULO = campo("MODULO")->AsString();
            modulo.TIPO = static_cast<TTipoModulo>(campo("TIPO")->AsInteger());
            modulo.GRUPO = static_cast<TTipoModuloGrupo>(campo("GRUPO")->AsInteger());
            modulo.SUBGRUPO = static_cast<TTipoModuloSubGrupo>(campo("SUBGRUPO")->AsInteger());
            modulo.PERMISSAO = static_cast<TTipoModuloPermissao>(campo("PERMISSAO_MODULO")->AsInteger());
            modulo.REFERENTE = campo("PERMISSOES_REFERENCIADAS")->AsString();
        }
        q->Close();
    });
    return modulo;
}

// ---------------------------------------------------------------- synchronisation

namespace {

struct TLinhaSysModulo
{
    qint64 Id = 0;
    QString Descricao;
    QVariant Tipo, Grupo, SubGrupo, PermissaoModulo;
    QString Sistema;
    QString Referente;
};

QString marcaSistema(const TSysModulo &m)
{
    return QLatin1Char('[') + QString::number(int(m.SISTEMA)) + QLatin1Char(']');
}

bool mesmaOrdem(const QVariant &pColuna, int pValor)
{
    return !pColuna.isNull() && pColuna.toInt() == pValor;
}

bool difere(const TSysModulo &m, const TLinhaSysModulo &l)
{
    return m.DESCRICAO.toString().trimmed().toUpper() != l.Descricao.trimmed().toUpper()
           || !mesmaOrdem(l.Tipo, int(m.TIPO)) || !mesmaOrdem(l.Grupo, int(m.GRUPO))
           || !mesmaOrdem(l.SubGrupo, int(m.SUBGRUPO)) || !l.Sistema.contains(marcaSistema(m))
           || !mesmaOrdem(l.PermissaoModulo, int(m.PERMISSAO))
           || m.REFERENTE.trimmed().toUpper() != l.Referente.trimmed().toUpper();
}

QVariant referente(const TSysModulo &m)
{
    return m.REFERENTE.trimmed().isEmpty() ? QVariant() : QVariant(m.REFERENTE);
}

// Firebird reports a clash with another program's transaction as a lock
// conflict, an update conflict or a deadlock; older messages said "Recurso
// bloqueado!".
bool recursoBloqueado(const Exception &e)
{
    if (const auto *fb = dynamic_cast<const EFbError *>(&e); fb && fb->IsLockConflict())
        return true;
    return e.Message().contains(QStringLiteral("Recurso bloqueado!"));
}

QHash<QString, TLinhaSysModulo> lerSysModulo(TAbsQuery *q)
{
    q->SQL().SetText(QStringLiteral("select ID, upper(trim(MODULO)) MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, "
                                    "SISTEMA, PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS from SYS_MODULO"));
    q->Open();
    QHash<QString, TLinhaSysModulo> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString modulo = q->FieldByName(QStringLiteral("MODULO"))->AsString();
        if (linhas.contains(modulo))
            continue;
        TLinhaSysModulo l;
        l.Id = q->FieldByName(QStringLiteral("ID"))->Value().toLongLong();
        l.Descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        l.Tipo = q->FieldByName(QStringLiteral("TIPO"))->Value();
        l.Grupo = q->FieldByName(QStringLiteral("GRUPO"))->Value();
        l.SubGrupo = q->FieldByName(QStringLiteral("SUBGRUPO"))->Value();
        l.Sistema = q->FieldByName(QStringLiteral("SISTEMA"))->AsString();
        l.PermissaoModulo = q->FieldByName(QStringLiteral("PERMISSAO_MODULO"))->Value();
        l.Referente = q->FieldByName(QStringLiteral("PERMISSOES_REFERENCIADAS"))->AsString();
        linhas.insert(modulo, l);
    }
    q->Close();
    return linhas;
}

void atualizar(TAbsSQL *sql, const TSysModulo &m, const TLinhaSysModulo &l)
{
    const QString marca = marcaSistema(m);
    sql->SQL().SetText(QStringLiteral(
        "UPDATE SYS_MODULO SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, GRUPO = :GRUPO, SUBGRUPO = :SUBGRUPO, "
        "SISTEMA = :SISTEMA, PERMISSAO_MODULO = :PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS = "
        ":PERMISSOES_REFERENCIADAS WHERE ID = :ID"));
    sql->ParamByName(QStringLiteral("ID")).SetValue(l.Id);
    sql->ParamByName(QStringLiteral("DESCRICAO")).SetValue(m.DESCRICAO.toString().trimmed().toUpper());
    sql->ParamByName(QStringLiteral("TIPO")).SetValue(int(m.TIPO));
    sql->ParamByName(QStringLiteral("GRUPO")).SetValue(int(m.GRUPO));
    sql->ParamByName(QStringLiteral("SUBGRUPO")).SetValue(int(m.SUBGRUPO));
    sql->ParamByName(QStringLiteral("SISTEMA")).SetValue(l.Sistema.contains(marca) ? l.Sistema : l.Sistema + marca);
    sql->ParamByName(QStringLiteral("PERMISSAO_MODULO")).SetValue(int(m.PERMISSAO));
    sql->ParamByName(QStringLiteral("PERMISSOES_REFERENCIADAS")).SetValue(referente(m));
    sql->ExecQuery();
}

void inserir(TAbsDataBase *pBase, TAbsTransaction *tr, TAbsSQL *sql, const TSysModulo &m)
{
    const int id = pBase->GetAutoIncrement(QStringLiteral("GEN_SYS_MODULO"), tr);
    sql->SQL().SetText(QStringLiteral(
        "INSERT INTO SYS_MODULO (ID, DESCRICAO, MODULO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO, "
        "PERMISSOES_REFERENCIADAS)\nVALUES (:ID, :DESCRICAO, :MODULO, :TIPO, :GRUPO, :SUBGRUPO, :SISTEMA, "
        ":PERMISSAO_MODULO, :PERMISSOES_REFERENCIADAS)"));
    sql->ParamByName(QStringLiteral("ID")).SetValue(id);
    sql->ParamByName(QStringLiteral("DESCRICAO")).SetValue(m.DESCRICAO.toString().toUpper());
    sql->ParamByName(QStringLiteral("MODULO")).SetValue(m.MODULO.toString().trimmed());
    sql->ParamByName(QStringLiteral("TIPO")).SetValue(int(m.TIPO));
    sql->ParamByName(QStringLiteral("GRUPO")).SetValue(int(m.GRUPO));
    sql->ParamByName(QStringLiteral("SUBGRUPO")).SetValue(int(m.SUBGRUPO));
    sql->ParamByName(QStringLiteral("SISTEMA")).SetValue(marcaSistema(m));
    sql->ParamByName(QStringLiteral("PERMISSAO_MODULO")).SetValue(int(m.PERMISSAO));
    sql->ParamByName(QStringLiteral("PERMISSOES_REFERENCIADAS")).SetValue(referente(m));
    sql->ExecQuery();
}

QPointer<QThread> gUltimoSegundoPlano;

// The worker's whole job on a connection of its own; nothing of it reaches
// the user or the log.
void sincronizarEmSegundoPlano(const TConexao &pConexao, const QList<TSysModulo> &pModulos)
{
    try {
        TAbsDataBase base(nullptr);
        try {
            if (base.Conectar(pConexao)) {
                TPF_ControleUsuario::SincronizaModulos(&base, pModulos);
                if (TOtr_RelatorioDinamico::ContaTabelaSysRelatorio(&base) > 0)
                    TPF_ControleUsuario::SincronizaModulos(&base,
                                                           TOtr_RelatorioDinamico::GetModulosRelatorioDinamico(&base));
            }
        } catch (...) {
        }
        base.Desconectar();
    } catch (...) {
    }
}

} // namespace

bool TPF_ControleUsuario::SincronizaModulos(TAbsDataBase *pBase, const QList<TSysModulo> &pModulos)
{
    std::unique_ptr<TAbsTransaction> tr(pBase->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
    QString emProcesso;
    try {
        tr->StartTransaction();
        const QHash<QString, TLinhaSysModulo> linhas = lerSysModulo(q.get());
        for (const TSysModulo &m : pModulos) {
            emProcesso = m.MODULO.toString();
            const auto linha = linhas.constFind(m.MODULO.toString().trimmed().toUpper());
            if (linha == linhas.constEnd())
                inserir(pBase, tr.get(), sql.get(), m);
            else if (difere(m, linha.value()))
                atualizar(sql.get(), m, linha.value());
        }
        tr->Commit();
        return true;
    } catch (Exception &e) {
        e.SetMessage(e.Message() + QStringLiteral("\nModulo: ") + emProcesso);
        try {
            tr->Rollback();
        } catch (...) {
        }
        if (recursoBloqueado(e))
            return false;
        throw;
    } catch (...) {
        try {
            tr->Rollback();
        } catch (...) {
        }
        throw;
    }
}

bool TPF_ControleUsuario::VerificaModulos(const QList<TSysModulo> &pModulos, bool pInAnonymousThread)
{
    if (pInAnonymousThread)
        return VerificaModulosSegundoPlano(pModulos);
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const bool resultado = SincronizaModulos(bd, pModulos);
    if (TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio())
        SincronizaModulos(bd, TOtr_RelatorioDinamico::GetModulosRelatorioDinamico());
    return resultado;
}

bool TPF_ControleUsuario::VerificaModulosSegundoPlano(const QList<TSysModulo> &pModulos)
{
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    const QList<TSysModulo> copia(pModulos.cbegin(), pModulos.cend());
    QThread *worker = QThread::create([conexao, copia] { sincronizarEmSegundoPlano(conexao, copia); });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    gUltimoSegundoPlano = worker;
    worker->start();
    return true;
}

QThread *TPF_ControleUsuario::UltimoSegundoPlano()
{
    return gUltimoSegundoPlano.data();
}
