#include "app/BaseDemonstracao.h"

#include "access/TOtr_Usuario.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/TIniFile.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"
#include "schema/SchemaDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace {

void executar(FbConnection &c, FbTransaction &tr, const QString &sql, const QVariantList &params)
{
    FbStatement st(&c);
    st.Prepare(&tr, sql);
    for (int i = 0; i < params.size(); ++i)
        st.SetParam(i, params[i]);
    st.Execute(&tr);
}

void popular(const QString &arquivo)
{
    FbConnection c;
    FbConnectParams params;
    params.Database = arquivo;
    params.User = QStringLiteral("SYSDBA");
    params.Password = ConstanteEmbutidaD();
    c.Open(params);
    FbTransaction tr(&c);
    tr.Start();
    try {
        executar(c, tr,
                 QStringLiteral("insert into EMPRESA (ID, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, ATIVO) values (?, ?, ?, ?, 'S')"),
                 {1, QStringLiteral("Empresa Demonstração Ltda"), QStringLiteral("Demonstração"),
                  QStringLiteral("00.000.000/0001-91")});
        // The login fields upper-case what is typed: the hash is of the
        // upper-cased password.
        const QString salt = TPF_Criptografia::GerarSalt();
        const QString nome = QString::fromLatin1(BaseDemonstracao::Usuario);
        executar(c, tr,
                 QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SENHA, NEW_SALT, "
                                "FK_EMPRESA, MODULO) values (gen_id(GEN_SYS_USUARIO, 1), ?, 0, 1, 1, ?, ?, 1, ?)"),
                 {nome, TOtr_Usuario::HashSenha(QString::fromLatin1(BaseDemonstracao::Senha).toUpper(), salt), salt,
                  TOtr_Usuario::ValorVerificacao(nome, QString(), TUsuarioTipo::UsTp_Administrador)});
        tr.Commit();
    } catch (...) {
        tr.RollbackQuietly();
        throw;
    }
    c.Close();
}

} // namespace

QString BaseDemonstracao::ArquivoBase(const QString &pPasta)
{
    return QFileInfo(pPasta + QStringLiteral("/dados/DEMONSTRACAO.FDB")).absoluteFilePath();
}

QString BaseDemonstracao::ArquivoEmConstrucao(const QString &pPasta)
{
    return ArquivoBase(pPasta) + QStringLiteral(".criando");
}

QString BaseDemonstracao::ArquivoAssinatura(const QString &pPasta)
{
    return ArquivoBase(pPasta) + QStringLiteral(".esquema");
}

namespace {

QString assinaturaGravada(const QString &pPasta)
{
    QFile f(BaseDemonstracao::ArquivoAssinatura(pPasta));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

void gravarAssinatura(const QString &pPasta)
{
    QSaveFile f(BaseDemonstracao::ArquivoAssinatura(pPasta));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(SchemaDatabase::Assinatura().toLatin1());
        f.commit();
    }
}

// Whether the installation's INI still points at the demonstration base: a
// base the user configured himself is never touched.
bool iniApontaDemonstracao(const QString &pIni, const QString &pArquivo)
{
    const TIniFile kelvor(pIni);
    const QString caminho = kelvor.ReadString(QStringLiteral("BASE_01"), QStringLiteral("DADOS_PATH"), QString());
    return !caminho.isEmpty() && QFileInfo(caminho).absoluteFilePath() == pArquivo;
}

// A demonstration base built by an older program lacks this program's tables:
// it is set aside under a dated name (what was typed into it is kept) and a
// new one is built in its place.
void afastarDesatualizada(const QString &pPasta)
{
    const QString arquivo = BaseDemonstracao::ArquivoBase(pPasta);
    if (!QFileInfo::exists(arquivo) || assinaturaGravada(pPasta) == SchemaDatabase::Assinatura())
        return;
    const QString anterior =
        arquivo + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
        QStringLiteral(".anterior");
    if (!QFile::rename(arquivo, anterior))
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível renovar a base de demonstração \"%1\": o arquivo está em uso.").arg(arquivo));
}

void construir(const QString &pPasta)
{
    const QString arquivo = BaseDemonstracao::ArquivoBase(pPasta);
    const QString emConstrucao = BaseDemonstracao::ArquivoEmConstrucao(pPasta);
    const QString pastaDados = QFileInfo(arquivo).absolutePath();
    const QString falha = FalhaPastaGravavel(pastaDados);
    if (!falha.isEmpty())
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível criar a base de demonstração na pasta \"%1\": %2.").arg(pastaDados, falha));
    // Built under another name and renamed only when complete: a run killed
    // half-way leaves no base that a later run would take as made.
    SchemaDatabase::Create(emConstrucao, QStringLiteral("SYSDBA"), ConstanteEmbutidaD());
    try {
        popular(emConstrucao);
    } catch (...) {
        QFile::remove(emConstrucao);
        throw;
    }
    if (std::rename(QFile::encodeName(emConstrucao).constData(), QFile::encodeName(arquivo).constData()) != 0) {
        const int erro = errno;
        QFile::remove(emConstrucao);
        throw TExceptionErroInterno(QStringLiteral("Não foi possível criar a base de demonstração \"%1\": %2.")
                                        .arg(arquivo, CausaFalhaArquivo(erro)));
    }
    gravarAssinatura(pPasta);
}

} // namespace

void BaseDemonstracao::Preparar(const QString &pPasta)
{
    // What a run stopped half-way left behind is never adopted.
    QFile::remove(ArquivoEmConstrucao(pPasta));

    const QString arquivo = ArquivoBase(pPasta);
    const QString ini = pPasta + QStringLiteral("/Kelvor.ini");
    if (QFileInfo::exists(ini)) {
        if (iniApontaDemonstracao(ini, arquivo) && QFileInfo::exists(arquivo)) {
            afastarDesatualizada(pPasta);
            if (!QFileInfo::exists(arquivo))
                construir(pPasta);
        }
        return;
    }
    // A wrong key setting stops the first run before anything is built.
    const QString chave = ConstanteEmbutidaA();
    afastarDesatualizada(pPasta);
    if (!QFileInfo::exists(arquivo))
        construir(pPasta);

    // Written last: its presence says the base is complete. It holds the
    // encrypted password of the base, so only its owner may read it.
    const QString temporario = ini + QStringLiteral(".novo");
    QFile::remove(temporario);
    {
        TIniFile kelvor(temporario, TIniFile::TAcesso::SomenteDono);
        kelvor.WriteInteger(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 1);
        kelvor.WriteInteger(QStringLiteral("GERAL"), QStringLiteral("BASE_DEFAULT"), 1);
        kelvor.WriteInteger(QStringLiteral("GERAL"), QStringLiteral("EMPRESA_DEFAULT"), 1);
        kelvor.WriteString(QStringLiteral("BASE_01"), QStringLiteral("DADOS_ALIAS"), QStringLiteral("Demonstração"));
        kelvor.WriteString(QStringLiteral("BASE_01"), QStringLiteral("DADOS_IP"), QString());
        kelvor.WriteString(QStringLiteral("BASE_01"), QStringLiteral("DADOS_PATH"), arquivo);
        kelvor.WriteInteger(QStringLiteral("BASE_01"), QStringLiteral("EMPRESA_DEFAULT"), 1);
        kelvor.WriteString(QStringLiteral("BASE_01"), QStringLiteral("FIREBIRD_CRYPTO_AES"),
                           TPF_Criptografia::CriptografarAES256(ConstanteEmbutidaD(), chave));
    }
    if (!QFile::rename(temporario, ini)) {
        QFile::remove(temporario);
        throw TExceptionErroInterno(QStringLiteral("Não foi possível criar o arquivo de configuração \"%1\".").arg(ini));
    }
}
