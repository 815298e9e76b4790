#include "core/types/CarregaIniSistema.h"

#include "core/shell/T_SysController.h"
#include "core/types/Constante.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/FormatSettings.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/util/TPF_Criptografia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kGeral = QStringLiteral("GERAL");

bool simNao(const TIniFile &ini, const QString &key)
{
    // Only "S" is true; "s" and anything else count as false.
    return ini.ReadString(kGeral, key, QStringLiteral("N")) == QStringLiteral("S");
}

QString senhaDaBase(const TIniFile &ini, const QString &section)
{
    const QString aes = ini.ReadString(section, QStringLiteral("FIREBIRD_CRYPTO_AES"), QString()).trimmed();
    if (!aes.isEmpty())
        return TPF_Criptografia::DescriptografarAES256(aes, ConstanteEmbutidaA());
    const QString antiga = ini.ReadString(section, QStringLiteral("FIREBIRD_CRYPTO"), QString()).trimmed();
    if (!antiga.isEmpty())
        return TPF_Criptografia::DesCriptografarAES(antiga, ConstanteEmbutidaB());
    return ini.ReadString(section, QStringLiteral("FIREBIRD_OPCAO"), ConstanteEmbutidaD());
}

// A file that cannot be read, or that is no text at all, would otherwise be
// taken as empty: every base with default values and the login failing later
// without naming the file. Both are reported here with the file and the cause.
void verificarArquivoIni(const QString &caminho)
{
    const QString falha = FalhaArquivoLegivel(caminho);
    if (!falha.isEmpty())
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível ler o arquivo de configuração \"%1\": %2.").arg(caminho, falha));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível ler o arquivo de configuração \"%1\": %2.")
                                        .arg(caminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    int linha = 1;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n')
            ++linha;
        else if ((b < 0x20 && b != '\r' && b != '\t') || b == 0x7F)
            throw TExceptionErroInterno(
                QStringLiteral("O arquivo de configuração \"%1\" está danificado: a linha %2 não é texto.")
                    .arg(caminho)
                    .arg(linha));
    }
}

} // namespace

QList<TCfcDatabase> &GCfcDatabases()
{
    static QList<TCfcDatabase> bases;
    return bases;
}

int &GCfcBaseDefault()
{
    static int base = 0;
    return base;
}

QString CaminhoIniSistema()
{
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString exact = folder + QStringLiteral("/Kelvor.ini");
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList others = QDir(folder).entryList({QStringLiteral("Kelvor.ini")}, QDir::Files);
    return others.isEmpty() ? exact : folder + u'/' + others.first();
}

QString NomeSecaoBase(int pNumero)
{
    return QStringLiteral("BASE_%1").arg(pNumero, 2, 10, QLatin1Char('0'));
}

void CarregaIniSistema()
{
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    CarregaIniSistema(CaminhoIniSistema());
}

void CarregaIniSistema(const QString &pCaminhoIni)
{
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    if (!QFileInfo(pCaminhoIni).isFile())
        throw TExceptionErroInterno(QStringLiteral("Arquivo de configuração não localizado!"));
    verificarArquivoIni(pCaminhoIni);

    TIniFile ini(pCaminhoIni);
    TDadosGerais *dados = TDadosGerais::Instance();

    const int count = ini.ReadInteger(kGeral, QStringLiteral("QTDE_BASE"), 1);
    GCfcBaseDefault() = ini.ReadInteger(kGeral, QStringLiteral("BASE_DEFAULT"), 0);
    dados->SetEmpresaID(ini.ReadInteger(kGeral, QStringLiteral("EMPRESA_DEFAULT"), 0));
    dados->CasasDecimaisControleInterno = 0;

    dados->SistemaMFE = simNao(ini, QStringLiteral("SISTEMA_MFE"));
    dados->CertificadoPATH = ini.ReadString(kGeral, QStringLiteral("CERTIFICADO_PATH"), QString());
    dados->CertificadoPASS = ini.ReadString(kGeral, QStringLiteral("CERTIFICADO_PASS"), QString());
    dados->LoginTipoIni = ini.ReadInteger(kGeral, QStringLiteral("LOGIN_TIPO"), 0);
    dados->HomologacaoPix = simNao(ini, QStringLiteral("HOMOLOGACAO_PIX"));
    dados->HomologacaoBoleto = simNao(ini, QStringLiteral("HOMOLOGACAO_BOLETO"));
    dados->GeraLogBoleto = simNao(ini, QStringLiteral("LOG_BOLETO"));
    dados->HomologacaoAPIUtil = simNao(ini, QStringLiteral("HOMOLOGACAO_APIUTIL"));
    dados->HomologacaoTEFKelvor = ini.ReadInteger(kGeral, QStringLiteral("HOMOLOGACAO_TEFKELVOR"), 0);
    dados->CasasDecimaisIPI = qint16(ini.ReadInteger(kGeral, QStringLiteral("CASAS_DECIMAIS_IPI"), 2));

    // Built whole before it replaces the list, so a failure leaves no half list.
    QList<TCfcDatabase> bases;
    for (int i = 1; i <= count; ++i) {
        const QString section = NomeSecaoBase(i);
        TCfcDatabase base;
        base.EmpresaDefaultId = ini.ReadInteger(section, QStringLiteral("EMPRESA_DEFAULT"), 0);
        base.Porta = ini.ReadInteger(section, QStringLiteral("FIREBIRD_PORTA"), 3050);
        base.Senha = senhaDaBase(ini, section);
        base.Alias = ini.ReadString(section, QStringLiteral("DADOS_ALIAS"), QString());
        base.IP = ini.ReadString(section, QStringLiteral("DADOS_IP"), QString());
        base.Path = ini.ReadString(section, QStringLiteral("DADOS_PATH"), QString());
        base.CEPIP = ini.ReadString(section, QStringLiteral("CEP_IP"), QString());
        base.CEPPath = ini.ReadString(section, QStringLiteral("CEP_PATH"), QString());
        base.BackupPath = ini.ReadString(section, QStringLiteral("BACKUP_PATH"), QString());
        base.TerminalPath = ini.ReadString(section, QStringLiteral("TERMINAL_PATH"), QString());
        bases << base;
    }
    GCfcDatabases() = bases;

    SetMascaraValor(QStringLiteral(",0.") + QString(2, u'0'));
    dados->GeralCasasDecimais = 2;

    T_SysController::GetInstance()->EventStart(T_SysControlledEvents::SysCntrlldEv_LoadIni);
}
