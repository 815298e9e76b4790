#include "core/data/TPF_DataBaseKelvor.h"

#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/util/THttpRequisicao.h"
#include "core/util/TPF_Criptografia.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <mutex>
#include <optional>

namespace {

std::mutex gDbKelvorMutex;
std::optional<TParametrosDbKelvor> gDbKelvorParametros;

const char *const kDbKelvorAliases[] = {
    "KELVOR_PRINCIPAL", "KELVOR_SECUNDARIO", "KELVOR_TERCIARIO", "KELVOR_QUATERNARIO", "KELVOR_RELATORIOS",
    "KELVOR_ATUALIZACOES", "KELVOR_SUPORTE", "KELVOR_HOMOLOGACAO", "KELVOR_CONTINGENCIA",
};

QString dbKelvorAmbiente(const char *nome, const QString &padrao)
{
    const QString valor = qEnvironmentVariable(nome);
    return valor.isEmpty() ? padrao : valor;
}

// An INI text held in memory, read the way the profile functions read a
// file: section and key names without regard to case, the value trimmed and
// one pair of enclosing quotes dropped.
class DbKelvorIniMemoria
{
public:
    explicit DbKelvorIniMemoria(const QString &texto)
    {
        QString secao;
        for (QString linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            linha = linha.trimmed();
            if (linha.isEmpty() || linha.startsWith(u';'))
                continue;
            if (linha.startsWith(u'[')) {
                const qsizetype fim = linha.indexOf(u']');
                secao = (fim > 0 ? linha.mid(1, fim - 1) : linha.mid(1)).trimmed().toUpper();
                continue;
            }
            const qsizetype igual = linha.indexOf(u'=');
            if (igual <= 0)
                continue;
            const QString chave = secao + u'\n' + linha.left(igual).trimmed().toUpper();
            if (FValores.contains(chave))
                continue;  // the first occurrence wins, as in the profile functions
            QString valor = linha.mid(igual + 1).trimmed();
            if (valor.size() >= 2 && ((valor.startsWith(u'"') && valor.endsWith(u'"'))
                                      || (valor.startsWith(u'\'') && valor.endsWith(u'\''))))
                valor = valor.mid(1, valor.size() - 2);
            FValores.insert(chave, valor);
        }
    }

    QString Texto(const QString &secao, const QString &chave, const QString &padrao) const
    {
        return FValores.value(secao.toUpper() + u'\n' + chave.toUpper(), padrao);
    }

    int Inteiro(const QString &secao, const QString &chave, int padrao) const
    {
        bool ok = false;
        const int v = Texto(secao, chave, QString()).toInt(&ok);
        return ok ? v : padrao;
    }

private:
    QHash<QString, QString> FValores;
};

TCfcDatabase dbKelvorLerBase(const DbKelvorIniMemoria &ini, const QString &secao, const TParametrosDbKelvor &p)
{
    TCfcDatabase db;
    db.Porta = ini.Inteiro(secao, "FIREBIRD_PORTA", 3050);
    const QString aes256 = ini.Texto(secao, "FIREBIRD_CRYPTO_AES", QString()).trimmed();
    const QString aes = ini.Texto(secao, "FIREBIRD_CRYPTO", QString()).trimmed();
    if (!aes256.isEmpty())
        db.Senha = TPF_Criptografia::DescriptografarAES256(aes256, p.ChaveAES256);
    else if (!aes.isEmpty())
        db.Senha = TPF_Criptografia::DesCriptografarAES(aes, p.ChaveAES);
    else
        db.Senha = ini.Texto(secao, "FIREBIRD_OPCAO", p.SenhaPadrao);
    db.Alias = ini.Texto(secao, "DADOS_ALIAS", QString());
    db.IP = ini.Texto(secao, "DADOS_IP", QString());
    db.Path = ini.Texto(secao, "DADOS_PATH", QString());
    db.CEPIP = ini.Texto(secao, "CEP_IP", QString());
    db.CEPPath = ini.Texto(secao, "CEP_PATH", QString());
    return db;
}

QString dbKelvorSecaoBase(int i)
{
    return QStringLiteral("BASE_%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Downloads and opens the list; network, HTTP and decryption errors reach
// the caller.
QString dbKelvorBaixar(const QString &url, const TParametrosDbKelvor &p)
{
    const THttpResposta r = THttpRequisicao::Get(QUrl(url));
    if (!r.Ok())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Não foi possível baixar a lista de bases de dados: %1")
                .arg(r.Erro.isEmpty() ? QStringLiteral("HTTP %1").arg(r.Status) : r.Erro));
    return TPF_Criptografia::DescriptografarAES256(QString::fromLatin1(r.Corpo).trimmed(), p.ChaveAES256);
}

// 0 to limite - 1, from the parameters' source when there is one; a value
// out of range from it is a programming fault and never picks a wrong server.
quint32 dbKelvorSorteio(const TParametrosDbKelvor &p, quint32 limite)
{
    const quint32 n = p.Sorteio ? p.Sorteio(limite) : QRandomGenerator::global()->bounded(limite);
    Q_ASSERT(n < limite);
    return n % limite;
}

} // namespace

TParametrosDbKelvor TPF_DataBaseKelvor::Parametros()
{
    {
        std::lock_guard lock(gDbKelvorMutex);
        if (gDbKelvorParametros)
            return *gDbKelvorParametros;
    }
    TParametrosDbKelvor p;
    p.UrlBasesKelvor = dbKelvorAmbiente("KELVOR_URL_BASES_KELVOR",
                                        QStringLiteral("https://arquivos.kelvor.com.br/bases/bases_kelvor.dat"));
    p.UrlBaseFiscal = dbKelvorAmbiente("KELVOR_URL_BASE_FISCAL",
                                       QStringLiteral("https://arquivos.kelvor.com.br/bases/base_fiscal.dat"));
    p.ChaveAES256 = ConstanteEmbutidaA();
    p.ChaveAES = ConstanteEmbutidaB();
    p.SenhaPadrao = ConstanteEmbutidaD();
    return p;
}

void TPF_DataBaseKelvor::SetParametros(const TParametrosDbKelvor &pParametros)
{
    std::lock_guard lock(gDbKelvorMutex);
    gDbKelvorParametros = pParametros;
}

void TPF_DataBaseKelvor::LimparParametros()
{
    std::lock_guard lock(gDbKelvorMutex);
    gDbKelvorParametros.reset();
}

QString TPF_DataBaseKelvor::AliasServidor(TDataBaseKelvor pBase)
{
    const int i = int(pBase);
    return i >= 0 && i < int(std::size(kDbKelvorAliases)) ? QString::fromLatin1(kDbKelvorAliases[i]) : QString();
}

TCfcDatabase TPF_DataBaseKelvor::LerSecao(const QString &pIniTexto, const QString &pAlias, bool pEscolhaAleatoria)
{
    const TParametrosDbKelvor p = Parametros();
    const DbKelvorIniMemoria ini(pIniTexto);
    const int n = ini.Inteiro("GERAL", "QTDE_BASE", 1);
    // With no match the section is "BASE_" alone: every key absent, so every
    // value is its default.
    QString secao = QStringLiteral("BASE_");
    if (pEscolhaAleatoria) {
        if (n >= 1)
            secao = dbKelvorSecaoBase(1 + int(dbKelvorSorteio(p, quint32(n))));
    } else if (!pAlias.isEmpty()) {
        for (int i = 1; i <= n; ++i)
            if (ini.Texto(dbKelvorSecaoBase(i), "DADOS_ALIAS", QString()) == pAlias)
                secao = dbKelvorSecaoBase(i);  // the last match wins
    }
    return dbKelvorLerBase(ini, secao, p);
}

TCfcDatabase TPF_DataBaseKelvor::GetConfigDbKelvor(quint8 pBase)
{
    const TParametrosDbKelvor p = Parametros();
    const QString ini = dbKelvorBaixar(p.UrlBasesKelvor, p);
    TDataBaseKelvor servidor = TDataBaseKelvor(pBase);
    if (pBase == QualquerServidor)
        servidor = TDataBaseKelvor(dbKelvorSorteio(p, 4));
    return LerSecao(ini, AliasServidor(servidor), false);
}

TCfcDatabase TPF_DataBaseKelvor::GetConfigDbBaseFiscal()
{
    const TParametrosDbKelvor p = Parametros();
    return LerSecao(dbKelvorBaixar(p.UrlBaseFiscal, p), QString(), true);
}
