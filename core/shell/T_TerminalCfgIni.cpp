#include "core/shell/T_TerminalCfgIni.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSecaoTerminal = QStringLiteral("TERMINAL");

QString arquivoTerminal()
{
    return TDadosGerais::Instance()->PathTerminalIni;
}

TAbsDataBase *baseTerminal(TAbsDataBase *pDb)
{
    return pDb ? pDb : TBaseDadosPadrao::BD();
}

QVariant idDoTerminal(TAbsDataBase *pDb, const QString &pChave, int pValor)
{
    return baseTerminal(pDb)->GetLookup(pValor, pChave, QStringLiteral("TERMINAL"), QStringLiteral("ID"));
}

} // namespace

void T_TerminalCfgIni::CriaTerminalIni(int pCodTerminal)
{
    QDir().mkpath(PathSistema());
    const QString arquivo = arquivoTerminal();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    TIniFile ini(arquivo);
    ini.WriteInteger(kSecaoTerminal, QStringLiteral("TERMINAL_ID"), pCodTerminal);
    if (!QFile::exists(arquivo))
        throw TExceptionValidacao(QStringLiteral("Não foi possível criar o arquivo do terminal: ") + arquivo);
}

int T_TerminalCfgIni::GetIniCodigo(TAbsDataBase *pDb)
{
    const QString arquivo = arquivoTerminal();
    if (!QFile::exists(arquivo))
        return 0;
    TIniFile ini(arquivo);
    const int id = ini.ReadInteger(kSecaoTerminal, QStringLiteral("TERMINAL_ID"), 0);
    if (id != 0)
        return id;
    const int codigo = ini.ReadInteger(kSecaoTerminal, QStringLiteral("TERMINAL"), 0);
    if (codigo == 0)
        return 0;
    const QVariant encontrado = idDoTerminal(pDb, QStringLiteral("COD_TERMINAL"), codigo);
    if (encontrado.isNull())
        return 0;
    ini.WriteInteger(kSecaoTerminal, QStringLiteral("TERMINAL_ID"), encontrado.toInt());
    return encontrado.toInt();
}

bool T_TerminalCfgIni::VerificaExistenciaArquivo(bool pCheckID, TAbsDataBase *pDb)
{
    if (!QFile::exists(arquivoTerminal()))
        return false;
    if (!pCheckID)
        return true;
    const int id = GetIniCodigo(pDb);
    return !idDoTerminal(pDb, QStringLiteral("ID"), id).isNull();
}

int T_TerminalCfgIni::GetIniInt(const QString &Section, const QString &Ident, int Valor)
{
    return TIniFile(arquivoTerminal()).ReadInteger(Section, Ident, Valor);
}

void T_TerminalCfgIni::SetIniInt(const QString &Section, const QString &Ident, int Valor)
{
    TIniFile(arquivoTerminal()).WriteInteger(Section, Ident, Valor);
}

void T_TerminalCfgIni::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    TIniFile(arquivoTerminal()).WriteString(Section, Ident, Valor);
}
