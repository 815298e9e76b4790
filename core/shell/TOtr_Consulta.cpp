#include "core/shell/TOtr_Consulta.h"

#include "core/types/Constante.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TOtr_Consulta::GetIniStr(const QString &Section, const QString &Ident, const QString &Default)
{
    return TIniFile(ArquivoPesquisaIni()).ReadString(Section, Ident, Default);
}

void TOtr_Consulta::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    // The interface memory is a convenience: an unusable product folder was
    // reported once at start-up, and the session goes on without remembering.
    if (!FalhaPastaGravavel(PathSistema()).isEmpty())
        return;
    CriaPesquisaIni();
    TIniFile(ArquivoPesquisaIni()).WriteString(Section, Ident, Valor);
}

bool TOtr_Consulta::GetIniBool(const QString &pSecao, const QString &pChave, bool pDefault)
{
    // Written "1" or "0"; any whole number other than 0 is true. "S"/"N",
    // which earlier versions of this program wrote, still read as they meant.
    const QString valor = GetIniStr(pSecao, pChave, QString()).trimmed().toUpper();
    bool numero = false;
    const int n = valor.toInt(&numero);
    if (numero)
        return n != 0;
    if (valor == QStringLiteral("S"))
        return true;
    if (valor == QStringLiteral("N"))
        return false;
    return pDefault;
}

void TOtr_Consulta::SetIniBool(const QString &pSecao, const QString &pChave, bool pValor)
{
    SetIniStr(pSecao, pChave, pValor ? QStringLiteral("1") : QStringLiteral("0"));
}

void TOtr_Consulta::CriaPesquisaIni()
{
    const QString arquivo = ArquivoPesquisaIni();
    if (QFileInfo::exists(arquivo))
        return;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    TIniFile(arquivo).WriteString(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
}
